/*
 * Lists the classes of the analysis side for which a `BlankClass` entry exists: the model,
 * constraint handlers, numberers, solution algorithms and convergence tests. The line searches and
 * accelerators that some algorithms work with have entries of their own beside them. Integrators
 * are not here but in `integratorClasses`.
 */
#include "analysis/algorithm/Linear.h"
#include "analysis/algorithm/Newton.h"
#include "analysis/algorithm/QuasiNewton.h"
#include "analysis/algorithm/accelerator/AcceleratedNewton.h"
#include "analysis/algorithm/accelerator/Accelerators.h"
#include "analysis/algorithm/accelerator/KrylovNewton.h"
#include "analysis/algorithm/linesearch/LineSearches.h"
#include "analysis/algorithm/linesearch/NewtonLineSearch.h"
#include "analysis/decomposition/DomainDecompAlgo.h"
#include "analysis/handler/PlainHandler.h"
#include "analysis/handler/transformation/TransformationConstraintHandler.h"
#include "analysis/handler/weighted/WeightedHandlers.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/numberer/PlainNumberer.h"
#include "analysis/test/AbsoluteTests.h"
#include "analysis/test/CTestPFEM.h"
#include "analysis/test/CombinedTests.h"
#include "analysis/test/RelativeTests.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable analysisClasses() {
    // Being `constexpr`, the table is complete before any code runs, so it can be used even while
    // other globals are being initialised. It also means that `blank` has to be a constant
    // expression for each type named. The size of the array follows from the list, so a new entry
    // needs no count changed, only a declaration of its type from the headers above.
    static constexpr BlankClass classes[] = {
        blank<AnalysisModel>(),
        blank<DomainDecompAlgo>(),
        blank<PlainHandler>(),
        blank<LagrangeConstraintHandler>(),
        blank<PenaltyConstraintHandler>(),
        blank<TransformationConstraintHandler>(),
        blank<DOF_Numberer>(),
        blank<PlainNumberer>(),
        blank<Linear>(),
        blank<NewtonRaphson>(),
        blank<ModifiedNewton>(),
        blank<Broyden>(),
        blank<KrylovNewton>(),
        blank<NewtonLineSearch>(),
        blank<AcceleratedNewton>(),
        blank<InitialInterpolatedLineSearch>(),
        blank<BisectionLineSearch>(),
        blank<RegulaFalsiLineSearch>(),
        blank<SecantLineSearch>(),
        blank<KrylovAccelerator>(),
        blank<RaphsonAccelerator>(),
        blank<PeriodicAccelerator>(),
        blank<CTestNormUnbalance>(),
        blank<CTestNormDispIncr>(),
        blank<CTestEnergyIncr>(),
        blank<CTestRelativeNormUnbalance>(),
        blank<CTestRelativeNormDispIncr>(),
        blank<CTestRelativeEnergyIncr>(),
        blank<CTestRelativeTotalNormDispIncr>(),
        blank<CTestFixedNumIter>(),
        blank<NormDispAndUnbalance>(),
        blank<NormDispOrUnbalance>(),
        blank<CTestPFEM>(),
    };
    // The array is static, so it outlives the call and each call returns the same entries.
    return classes;
}

} // namespace velmora
