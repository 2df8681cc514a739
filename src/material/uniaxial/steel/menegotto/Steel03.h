#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct Steel03Parameters {
    double fy = 0;
    double E0 = 0;
    double b = 0;   ///< hardening ratio
    double r = 0;   ///< initial curvature
    double cR1 = 0; ///< curvature degradation; below 0.1 both, a piecewise-linear rule
    double cR2 = 0;
    double a1 = 0; ///< isotropic hardening of the negative side
    double a2 = 55;
    double a3 = 0; ///< and of the positive side
    double a4 = 55;
};

struct Steel03State : UniaxialState {
    double strainMin = 0; ///< extremes where loading turned
    double strainMax = 0;
    double shiftP = 1; ///< factors on the yield strength of the two asymptotes
    double shiftN = 1;
    int loadDir = 0; ///< 0 virgin, +1 or -1
    double targetStrain = 0;
    double targetStress = 0;
    double revStrain = 0;
    double revStress = 0;
    double oppositeStrain = 0; ///< the extreme of the other side at the last reversal
    double branchR = 0;
};

/// Menegotto-Pinto steel whose curvature is recomputed at every reversal from the distance
/// between the new target and the extreme of the side it heads to, with an isotropic shift of
/// the asymptotes that grows with the strain range.
class Steel03 final : public UniaxialLaw<Steel03, Steel03Parameters, Steel03State> {
public:
    static constexpr int classTag = 23;
    static constexpr const char* classType = "Steel03";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Steel03() = default;
    Steel03(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E0; }
    int commitSensitivity(double, int, int) override { return -1; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    State initialState() const;
    double rDegrade(double excursion) const;
    double yieldStrain() const { return parameters.fy / parameters.E0; }
};

} // namespace velmora
