#pragma once

#include "material/uniaxial/concrete/membrane/MembraneConcrete.h"

namespace velmora {

/// The membrane concrete for a panel whose cracks deviate from the principal directions: the
/// softening coefficient falls with the deviation angle (degrees, the fourth wall variable), the
/// ascending branch starts straight at 1.4 fpc/epsc0, and unloading and reloading keep that slope.
class ConcreteL01 final : public MembraneConcrete<ConcreteL01> {
public:
    static constexpr int classTag = 42;
    static constexpr MembraneConcreteVariant variant{.name = "ConcreteL01",
                                                     .hysteresisFactor = 1.4,
                                                     .softenedByAngle = true,
                                                     .linearStart = true,
                                                     .checksPeak = true};

    ConcreteL01() = default;
    ConcreteL01(int tag, const Parameters& parameters) : MembraneConcrete(tag, parameters) {
        revertToStart();
    }

    double getInitialTangent() const override { return 1.7 * parameters.fpc / parameters.epsc0; }
};

} // namespace velmora
