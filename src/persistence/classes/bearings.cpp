/*
 * Lists the bearing elements that have a `BlankClass` entry, and with them the friction laws from
 * `FrictionLaws.h`, which have no table of their own here.
 */
#include "element/bearing/ElastomericBearingBoucWen.h"
#include "element/bearing/ElastomericBearingPlasticity.h"
#include "element/bearing/ElastomericBearingUFRP2d.h"
#include "element/bearing/ElastomericX.h"
#include "element/bearing/FPBearingPTV.h"
#include "element/bearing/FlatSlider.h"
#include "element/bearing/HDR.h"
#include "element/bearing/LeadRubberX.h"
#include "element/bearing/RJWatsonEQS.h"
#include "element/bearing/SingleFP.h"
#include "element/bearing/TFP_Bearing.h"
#include "element/bearing/TripleFrictionPendulum.h"
#include "element/friction/FrictionLaws.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable bearingClasses() {
    // The 2d and 3d forms of a bearing are distinct types, so each needs its own entry; listing
    // one does not cover the other. The entries are made at compile time and live as long as the
    // program, which lets the function return them without building anything.
    static constexpr BlankClass classes[] = {
        blank<ElastomericBearingPlasticity3d>(),
        blank<TripleFrictionPendulum>(),
        blank<ElastomericBearingPlasticity2d>(),
        blank<ElastomericBearingBoucWen2d>(),
        blank<ElastomericBearingBoucWen3d>(),
        blank<ElastomericBearingUFRP2d>(),
        blank<ElastomericX>(),
        blank<HDR>(),
        blank<LeadRubberX>(),
        blank<FlatSliderSimple2d>(),
        blank<FlatSliderSimple3d>(),
        blank<SingleFPSimple2d>(),
        blank<SingleFPSimple3d>(),
        blank<RJWatsonEQS2d>(),
        blank<RJWatsonEQS3d>(),
        blank<FPBearingPTV>(),
        blank<TFP_Bearing>(),
        blank<Coulomb>(),
        blank<VelDependent>(),
        blank<VelPressureDep>(),
        blank<VelDepMultiLinear>(),
        blank<VelNormalFrcDep>(),
    };
    return classes;
}

} // namespace velmora
