/*
 * Lists the integrators that have a `BlankClass` entry: static ones first, then the implicit and
 * multistep ones, the explicit ones and last the hybrid ones. The rest of the analysis classes are
 * in `analysisClasses`.
 */
#include "analysis/integrator/explicit/AlphaOS.h"
#include "analysis/integrator/explicit/CentralDifference.h"
#include "analysis/integrator/explicit/HHTExplicit.h"
#include "analysis/integrator/explicit/KRAlphaExplicit.h"
#include "analysis/integrator/explicit/NewmarkExplicit.h"
#include "analysis/integrator/hybrid/FixedNumIter.h"
#include "analysis/integrator/hybrid/IncrLimit.h"
#include "analysis/integrator/hybrid/IncrReduct.h"
#include "analysis/integrator/implicit/Collocation.h"
#include "analysis/integrator/implicit/HHT.h"
#include "analysis/integrator/implicit/Newmark.h"
#include "analysis/integrator/implicit/Newmark1.h"
#include "analysis/integrator/multistep/BackwardDifference.h"
#include "analysis/integrator/statics/ArcLength.h"
#include "analysis/integrator/statics/DisplacementControl.h"
#include "analysis/integrator/statics/HSConstraint.h"
#include "analysis/integrator/statics/LoadControl.h"
#include "analysis/integrator/statics/MinUnbalDispNorm.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable integratorClasses() {
    // The hybrid part at the end is a full grid: `NewmarkHS`, `HHTHS` and `CollocationHS` each
    // come with `FixedNumIter`, `IncrLimit` and `IncrReduct`, and `HHTHS` also with `_TP` for all
    // three, which makes 3 * 4 = 12 entries. A type with the ending `_TP` is distinct from the one
    // without it, so both need an entry wherever both exist. All entries are constant expressions,
    // fixed at compile time.
    static constexpr BlankClass classes[] = {
        blank<ArcLength>(),
        blank<ArcLength1>(),
        blank<DisplacementControl>(),
        blank<HSConstraint>(),
        blank<LoadControl>(),
        blank<MinUnbalDispNorm>(),
        blank<Collocation>(),
        blank<WilsonTheta>(),
        blank<HHT>(),
        blank<HHT_TP>(),
        blank<HHTGeneralized>(),
        blank<HHTGeneralized_TP>(),
        blank<GeneralizedAlpha>(),
        blank<Newmark>(),
        blank<Newmark1>(),
        blank<TRBDF2>(),
        blank<TRBDF3>(),
        blank<Houbolt>(),
        blank<BackwardEuler>(),
        blank<AlphaOS>(),
        blank<AlphaOS_TP>(),
        blank<AlphaOSGeneralized>(),
        blank<AlphaOSGeneralized_TP>(),
        blank<CentralDifference>(),
        blank<CentralDifferenceAlternative>(),
        blank<CentralDifferenceNoDamping>(),
        blank<HHTExplicit>(),
        blank<HHTExplicit_TP>(),
        blank<HHTGeneralizedExplicit>(),
        blank<HHTGeneralizedExplicit_TP>(),
        blank<KRAlphaExplicit>(),
        blank<KRAlphaExplicit_TP>(),
        blank<NewmarkExplicit>(),
        blank<NewmarkHSFixedNumIter>(),
        blank<HHTHSFixedNumIter>(),
        blank<HHTHSFixedNumIter_TP>(),
        blank<CollocationHSFixedNumIter>(),
        blank<NewmarkHSIncrLimit>(),
        blank<HHTHSIncrLimit>(),
        blank<HHTHSIncrLimit_TP>(),
        blank<CollocationHSIncrLimit>(),
        blank<NewmarkHSIncrReduct>(),
        blank<HHTHSIncrReduct>(),
        blank<HHTHSIncrReduct_TP>(),
        blank<CollocationHSIncrReduct>(),
    };
    // The array is static, so no call builds it anew and its entries outlive the call.
    return classes;
}

} // namespace velmora
