#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct Steel02Parameters {
    double fy = 0;
    double E0 = 0;
    double b = 0;       ///< hardening modulus over E0
    double R0 = 15;     ///< initial sharpness of the transition
    double cR1 = 0.925; ///< cR1 and cR2 blunt it with the plastic excursion
    double cR2 = 0.15;
    double a1 = 0; ///< the compression asymptote grows by the factor a1 ...
    double a2 = 1; ///< ... at a strain range of 2 a2 yield strains
    double a3 = 0; ///< as a1, in tension
    double a4 = 1; ///< as a2, in tension
    double sigInit = 0;
};

struct Steel02State : UniaxialState {
    enum class Branch { Virgin, Increasing, Decreasing, Prestressed };

    double minStrain = 0;       ///< the smallest strain at a reversal
    double maxStrain = 0;       ///< the largest strain at a reversal
    double extremeStrain = 0;   ///< the one of these two that the branch heads for
    double asymptoteStrain = 0; ///< where the two asymptotes of the branch meet
    double asymptoteStress = 0;
    double reversalStrain = 0; ///< where the branch began
    double reversalStress = 0;
    Branch branch = Branch::Virgin;
};

/// Giuffré-Menegotto-Pinto steel with the isotropic hardening of Filippou, Popov and Bertero. Each
/// branch curves from the last reversal point round the intersection of the elastic line and the
/// hardening asymptote. The reported strain includes the offset that gives the initial stress.
class Steel02 final : public UniaxialLaw<Steel02, Steel02Parameters, Steel02State> {
public:
    static constexpr int classTag = 26;
    static constexpr const char* classType = "Steel02";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Steel02() = default;
    Steel02(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    State initialState() const;
    void startFirstBranch(double direction);
    void reverse(double direction);
    void followBranch();
    double yieldStrain() const { return parameters.fy / parameters.E0; }
    double initialStrain() const;

    static constexpr bool copiesStartAnew = true;
};

} // namespace velmora
