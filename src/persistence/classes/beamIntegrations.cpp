/*
 * Lists the beam integration rules that have a `BlankClass` entry, from the plain point rules to
 * the hinge rules.
 */
#include "element/integration/CompositeRules.h"
#include "element/integration/DistHingeIntegration.h"
#include "element/integration/EndHingeRules.h"
#include "element/integration/GivenPointRules.h"
#include "element/integration/RegularizedHingeIntegration.h"
#include "element/integration/TabulatedRules.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable beamIntegrationClasses() {
    // An entry stands for exactly the type it names, so each hinge rule is listed separately,
    // `HingeRadauTwoBeamIntegration` beside `HingeRadauBeamIntegration`. The array is static and
    // remains after the return.
    static constexpr BlankClass classes[] = {
        blank<LobattoBeamIntegration>(),       blank<LegendreBeamIntegration>(),
        blank<RadauBeamIntegration>(),         blank<NewtonCotesBeamIntegration>(),
        blank<TrapezoidalBeamIntegration>(),   blank<CompositeSimpsonBeamIntegration>(),
        blank<UserDefinedBeamIntegration>(),   blank<LowOrderBeamIntegration>(),
        blank<HingeMidpointBeamIntegration>(), blank<HingeEndpointBeamIntegration>(),
        blank<HingeRadauBeamIntegration>(),    blank<HingeRadauTwoBeamIntegration>(),
        blank<DistHingeIntegration>(),         blank<RegularizedHingeIntegration>(),
    };
    return classes;
}

} // namespace velmora
