#pragma once

#include "material/uniaxial/concrete/membrane/MembraneConcrete.h"

namespace velmora {

/// The membrane concrete whose softening coefficient 5.8/sqrt(-fpc (1 + 400 e1/eta)) divides the
/// perpendicular strain by the wall variable eta.
class ConcreteZ01 final : public MembraneConcrete<ConcreteZ01> {
public:
    static constexpr int classTag = 43;
    static constexpr MembraneConcreteVariant variant{.name = "ConcreteZ01",
                                                     .hysteresisFactor = 2,
                                                     .softenedByAngle = false,
                                                     .linearStart = false,
                                                     .checksPeak = false};

    ConcreteZ01() = default;
    ConcreteZ01(int tag, const Parameters& parameters) : MembraneConcrete(tag, parameters) {
        revertToStart();
    }

    double getInitialTangent() const override { return 2 * parameters.fpc / parameters.epsc0; }
};

} // namespace velmora
