#pragma once

#include "core/Notice.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct SteelMPFParameters {
    double sigyieldp = 0; ///< yield strength in tension
    double sigyieldn = 0; ///< yield strength in compression, a magnitude
    double E0 = 0;
    double bp = 0; ///< hardening ratios of the tension and compression asymptotes
    double bn = 0;
    double R0 = 0; ///< initial curvature, reduced by cR1 and cR2 with the plastic excursion
    double cR1 = 0;
    double cR2 = 0;
    double a1 = 0; ///< compression yield stress grows by a1 fyn per yield strain beyond a2
    double a2 = 1;
    double a3 = 0; ///< tension yield stress grows by a3 fyp per yield strain beyond a4
    double a4 = 1;
};

/// Start and target of a Menegotto-Pinto branch.
struct MPFBranch {
    double revStrain = 0;
    double revStress = 0;
    double targetStrain = 0;
    double targetStress = 0;
};

struct SteelMPFState : UniaxialState {
    int loadDir = 0; ///< 0 virgin, +1 or -1 the direction of loading
    double prevPosR = 0;
    double prevNegR = 0;
    int posNoRejoin = 0; ///< 1 forbids the positive-going branch to rejoin the previous one
    int negNoRejoin = 0;
    MPFBranch pos;     ///< the current positive-going branch
    MPFBranch neg;     ///< the current negative-going branch
    MPFBranch prevPos; ///< the positive-going branch before it
    MPFBranch prevNeg;
    double strainMin = 0; ///< where loading last turned from negative to positive, at its least
    double strainMax = 0; ///< where loading last turned from positive to negative, at its most
    double posR = 0;
    double negR = 0;
    int reversalCount = 0;
};

/// Menegotto-Pinto steel with distinct yield strengths and hardening in tension and compression,
/// isotropic hardening of the yield stress from the largest excursion of the other side, a
/// curvature that falls with the plastic excursion and never rises again, and a memory of one
/// branch per direction that a branch rejoins after a small inner cycle.
class SteelMPF final : public UniaxialLaw<SteelMPF, SteelMPFParameters, SteelMPFState> {
public:
    static constexpr int classTag = 91;
    static constexpr const char* classType = "SteelMPF";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    SteelMPF() = default;
    SteelMPF(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E0; }
    int commitSensitivity(double, int, int) override { return -1; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    /// The parameters and the state of one direction of loading.
    struct Side;
    Side side(State& state, double direction) const;

    /// -1 where the committed point leaves no branch to the strain.
    int determineState();
    void startVirgin();
    void continueBranch(double direction);
    int reverse(double direction);
    State initialState() const;

    Notice noBranch;
};

} // namespace velmora
