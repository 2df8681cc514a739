/*
 * Runs a static analysis step by step and stops at the first failure. Each pass prepares the
 * model, does any set-up due, then takes the step and checks the recorders. The integrator is
 * given no time increment, so 0.0 is passed throughout.
 */
#include "analysis/driver/StaticAnalysis.h"

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"
#include "domain/Domain.h"

namespace velmora {

StaticAnalysis::StaticAnalysis(Domain& domain, const AnalysisComponents& components,
                               StaticIntegrator& integrator)
    : IncrementalAnalysis("StaticAnalysis", domain, components, integrator),
      staticIntegrator(&integrator) {}

int StaticAnalysis::setIntegrator(StaticIntegrator& integrator) {
    // Kept beside the base class's link because newStep() calls through this pointer; both must
    // change together.
    staticIntegrator = &integrator;
    linkIntegrator(integrator);
    requireSetUp();
    return 0;
}

int StaticAnalysis::newStep(double /*dT*/) {
    return staticIntegrator->newStep();
}

int StaticAnalysis::analyze(int numSteps) {
    // With numSteps of zero or less the loop is skipped and 0 is returned.
    for (int step = 0; step < numSteps; ++step) {
        if (theAnalysisModel.newStepDomain(0.0) < 0) {
            report("StaticAnalysis::analyze() - the AnalysisModel failed");
            reportStep(step);
            theDomain.revertToLastCommit();
            return newStepFailed;
        }
        if (setUpIfNeeded() < 0)
            return fail(setUpFailed, "StaticAnalysis::analyze() - domainChanged failed at step ",
                        step, " of ", numSteps, "\n");
        if (const int result = takeStep(0.0); result < 0) {
            reportStepFailure(result);
            // The number reported is an iteration count if the algorithm failed, otherwise the
            // zero-based step index.
            reportStep(result == algorithmFailed ? getAlgorithm().iterationsOfStep() : step);
            revertStep();
            return result;
        }
        // Unlike the failures above, this return reverts nothing here.
        if (checkRecorders() < 0)
            return commitFailed;
    }
    return 0;
}

} // namespace velmora
