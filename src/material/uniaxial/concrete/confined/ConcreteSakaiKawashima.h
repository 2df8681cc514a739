#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct ConcreteSakaiKawashimaParameters {
    double E0 = 0;    ///< initial modulus
    double sigCC = 0; ///< peak stress, negative
    double epsCC = 0; ///< strain there, negative
};

struct ConcreteSakaiKawashimaState : UniaxialState {
    /// The branch a trial is on.
    enum Branch {
        Envelope = 1,
        Zero = 2,          ///< beyond the plastic strain
        Unloading = 3,     ///< the unloading parabola, entered on a strain increase
        Reloading = 4,     ///< the reloading line
        ReloadingFoot = 5, ///< the parabola that starts reloading from zero stress
        Retracing = 6,     ///< the unloading parabola, retraced on a strain decrease
        Overshoot = 7,     ///< the reloading line past the unloading strain, until the envelope
    };

    int state = Envelope;
    int cycleCount = 8; ///< repeated cycles at the unloading strain
    int prevState = Envelope;
    int cycleSaved = 8;                ///< `cycleCount` before the last repeated-cycle degradation
    double epsUn = 0, sigUn = 0;       ///< where the last unloading from the envelope began
    double epsRe = 0, sigRe = 0;       ///< where the current unloading parabola began
    double epsPl = 0;                  ///< where it reaches zero stress
    double sigNew = 0;                 ///< the reloading line's stress at `epsUn`
    double Erel = 0;                   ///< its slope
    double epsStart = 0, sigStart = 0; ///< where the current reloading began
    double epsPlSaved = 0, sigRef = 0; ///< `epsPl` and `sigNew` before the last degradation
    double ampRatio = 0;

    auto history() {
        return std::tie(state, cycleCount, prevState, cycleSaved, epsUn, sigUn, epsRe, sigRe, epsPl,
                        sigNew, Erel, epsStart, sigStart, epsPlSaved, sigRef, ampRatio);
    }
};

/// Confined concrete after Sakai and Kawashima: a Popovics envelope with n from the peak,
/// parabolic unloading to a plastic strain that grows with the unloading strain, zero stress
/// beyond it, and reloading along a parabola and then a line towards a reduced stress at the
/// unloading strain. Repeated cycles of similar amplitude move the plastic strain on and lower
/// that stress. Compression is negative; tension carries nothing. The rules' constants are
/// single-precision values, as the published model tabulates them.
class ConcreteSakaiKawashima final
    : public UniaxialLaw<ConcreteSakaiKawashima, ConcreteSakaiKawashimaParameters,
                         ConcreteSakaiKawashimaState> {
public:
    static constexpr int classTag = 79;
    static constexpr const char* classType = "ConcreteSakaiKawashima";

    ConcreteSakaiKawashima() = default;
    ConcreteSakaiKawashima(int tag, const Parameters& parameters);

    static LimitTable<Parameters> parameterLimits();
    /// The envelope rises to its peak: the modulus lies above the secant to it.
    static RuleTable<Parameters> parameterRules();

    double getInitialTangent() const override { return parameters.E0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    static constexpr bool copiesStartAnew = true;

    State initialState() const { return {}; }
    void determineState();

    /// The strain grew: unloading.
    void unloadStep();
    /// The strain fell: loading or reloading.
    void loadStep();
    void startUnloadingFromEnvelope();
    void startUnloading(int from);
    void stopAtPlasticStrain();
    void degradeForRepeatedCycle(double amplitude);
    void undoDegradation();
    void startReloadingFromZero();
    void reloadToUnloadingStrain();
    void reloadPastUnloadingStrain();

    void envelope();
    void unloadingCurve();
    void reloadingFoot();
    void reloadingLine();
    void zero() { respond(0, 0); }
};

} // namespace velmora
