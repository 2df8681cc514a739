/*
 * Lists the beam and column elements that have a `BlankClass` entry, elastic ones first, then
 * those built on sections. `ComponentElement2d` is included although its header lies with the
 * lumped elements.
 */
#include "element/frame/elastic/ElasticBeam2d.h"
#include "element/frame/elastic/ElasticBeam3d.h"
#include "element/frame/elastic/ElasticTimoshenkoBeam.h"
#include "element/frame/elastic/ModElasticBeam2d.h"
#include "element/frame/sectioned/DispBeamColumn2d.h"
#include "element/frame/sectioned/DispBeamColumn2dInt.h"
#include "element/frame/sectioned/DispBeamColumn2dThermal.h"
#include "element/frame/sectioned/DispBeamColumn2dWithSensitivity.h"
#include "element/frame/sectioned/DispBeamColumn3d.h"
#include "element/frame/sectioned/DispBeamColumn3dWithSensitivity.h"
#include "element/frame/sectioned/ForceBeamColumn2d.h"
#include "element/frame/sectioned/ForceBeamColumn3d.h"
#include "element/frame/sectioned/ForceBeamColumnCBDI2d.h"
#include "element/frame/sectioned/ForceBeamColumnWarping2d.h"
#include "element/lumped/ComponentElement2d.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable frameClasses() {
    // Variants are types in their own right: `DispBeamColumn2d` needs one entry, and its thermal,
    // `Int` and sensitivity forms one more each. A new variant therefore has to be added by hand,
    // along with the header that declares it.
    static constexpr BlankClass classes[] = {
        blank<ElasticBeam2d>(),
        blank<ElasticBeam3d>(),
        blank<ModElasticBeam2d>(),
        blank<ElasticTimoshenkoBeam2d>(),
        blank<ElasticTimoshenkoBeam3d>(),
        blank<DispBeamColumn2d>(),
        blank<DispBeamColumn3d>(),
        blank<DispBeamColumn2dThermal>(),
        blank<DispBeamColumn2dInt>(),
        blank<DispBeamColumn2dWithSensitivity>(),
        blank<DispBeamColumn3dWithSensitivity>(),
        blank<ForceBeamColumn2d>(),
        blank<ForceBeamColumn3d>(),
        blank<ForceBeamColumnCBDI2d>(),
        blank<ForceBeamColumnWarping2d>(),
        blank<ComponentElement2d>(),
    };
    // The entries are static, so they remain valid after the function returns.
    return classes;
}

} // namespace velmora
