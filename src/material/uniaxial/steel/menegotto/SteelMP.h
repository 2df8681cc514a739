#pragma once

#include "core/Notice.h"
#include "material/SensitivityHistory.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct SteelMPParameters {
    double fy = 0;
    double E0 = 0;
    double b = 0;      ///< the asymptotes have slope b E0
    double r0 = 20;    ///< curvature after no excursion
    double CR1 = 18.5; ///< the curvature is r0 - CR1 xi / (xi + CR2) after xi yield strains
    double CR2 = 0.15;
    double a1 = 0; ///< the asymptotes shift by a1 fy per yield strain of the largest extreme ...
    double a2 = 0; ///< ... beyond a2 yield strains
};

struct SteelMPState : UniaxialState {
    double minStrain = 0; ///< the smallest strain at a reversal
    double maxStrain = 0; ///< the largest
    int loading = 0;      ///< 0 virgin, 1 towards the positive asymptote, -1 the negative
    double epsTarget = 0; ///< where the elastic line from the reversal meets the asymptote
    double sigTarget = 0;
    double epsRev = 0; ///< the last reversal
    double sigRev = 0;
    double epsFar = 0; ///< the extreme of the side the branch heads to, at the reversal

    bool operator==(const SteelMPState&) const = default;
};

/// Menegotto-Pinto steel with the isotropic shift of Filippou, Popov and Bertero, and the direct
/// differentiation of its stress for fy, E0 and b, through the reversal and target points that
/// its history carries. A reversal is recognised against the committed direction only.
class SteelMP final : public UniaxialLaw<SteelMP, SteelMPParameters, SteelMPState> {
public:
    static constexpr int classTag = 1989;
    static constexpr const char* classType = "UnknownMovableObject";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    SteelMP() = default;
    SteelMP(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E0; }
    int revertToStart() override;

    int setParameter(Words words, Parameter& parameter) override;
    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getStrainSensitivity(int gradIndex) override;
    double getInitialTangentSensitivity(int) override { return derivatives().E0; }
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    /// A recorder asks for the sensitivity at every step, with or without a history.
    Notice noHistory;

    /// The derivatives of the strain, the stress and the points of the branch.
    struct Sensitivities {
        double strain = 0;
        double stress = 0;
        double minStrain = 0;
        double maxStrain = 0;
        double epsFar = 0;
        double epsTarget = 0;
        double sigTarget = 0;
        double epsRev = 0;
        double sigRev = 0;
    };

    void determineState();
    State initialState() const;
    double yieldStrain() const { return parameters.fy / parameters.E0; }
    double shift(double extreme) const;
    void followCurve();
    static ParameterTable<Parameters> namedParameters();
    void parametersChanged() { revertToStart(); }

    /// The derivatives of the trial state along the case that made it.
    Sensitivities differentiate(double strainGradient, const Sensitivities& history) const;

    SensitivityHistory<Sensitivities, State> sensitivityHistory;
};

} // namespace velmora
