#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct ConcreteDParameters {
    double fcr = 0;  ///< compressive strength, negative
    double epcr = 0; ///< strain there, negative
    double ft = 0;   ///< tensile strength, positive
    double eptr = 0; ///< strain there, positive
    double Ec = 0;
    double alphac = 0;  ///< of the descending branch in compression
    double alphat = 0;  ///< the same in tension
    double cesp = 0.25; ///< factors of the plastic strain
    double etap = 1.15;
};

struct ConcreteDState : UniaxialState {
    int unloadFlag = 0; ///< 1 on the secant through the plastic strain
    double damageC = 0, damageT = 0;
    double damageCp = 0; ///< compression damage of the secant, net of the plastic part
    double damage = 0;
    double epsPl = 0;
    double epsCMax = 0; ///< the most compressive strain of a damage step
    double epsTMax = 0; ///< the largest opening beyond the plastic strain of a damage step
};

/// Damage concrete: compression and tension damage grow on the loading paths after the
/// Chinese code's curves, a plastic strain grows with the compression damage, and unloading and
/// reloading follow the damaged secant through it. Compression is negative; no sign is changed.
class ConcreteD final : public UniaxialLaw<ConcreteD, ConcreteDParameters, ConcreteDState> {
public:
    static constexpr int classTag = 0;
    static constexpr const char* classType = "ConcreteD";

    static LimitTable<Parameters> parameterLimits();
    /// The curves rise to their peaks, the modulus above the secants to them, and fall beyond.
    static RuleTable<Parameters> parameterRules();

    ConcreteD() = default;
    ConcreteD(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.Ec; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    void followSecant();
    void damageInCompression();
    void damageInTension();
};

} // namespace velmora
