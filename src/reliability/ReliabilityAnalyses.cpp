/*
 * Drives static and transient analyses step by step for the reliability code. Each step first
 * advances the analysis model, then performs any set-up that is due, and only then solves through
 * takeStep. A negative result ends the run, is reported and is returned to the caller. The
 * transient driver also tells an optional evaluator how its steps ended.
 */
#include "reliability/ReliabilityAnalyses.h"

#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"
#include "domain/Domain.h"
#include "reliability/randomvibration/GFunEachStepEvaluator.h"

namespace velmora {

ReliabilityStaticAnalysis::ReliabilityStaticAnalysis(Domain& domain,
                                                     const AnalysisComponents& components,
                                                     StaticIntegrator& integrator)
    : IncrementalAnalysis("ReliabilityStaticAnalysis", domain, components, integrator),
      staticIntegrator(&integrator) {}

// The pointer here and the integrator linked in the base must change together, or newStep would go
// on using the old one. The integrator is borrowed and must outlive its use here.
int ReliabilityStaticAnalysis::setIntegrator(StaticIntegrator& integrator) {
    staticIntegrator = &integrator;
    linkIntegrator(integrator);
    requireSetUp();
    return 0;
}

// A static step has no time increment, so the argument is ignored; analyze passes 0.0.
int ReliabilityStaticAnalysis::newStep(double) {
    return staticIntegrator->newStep();
}

int ReliabilityStaticAnalysis::analyze(int numSteps) {
    for (int step = 0; step < numSteps; ++step) {
        // At this point takeStep has not run, so a failure is undone on the domain directly rather
        // than through revertStep.
        if (theAnalysisModel.newStepDomain(0.0) < 0) {
            report("ReliabilityStaticAnalysis::analyze() - the AnalysisModel failed");
            reportStep(step);
            theDomain.revertToLastCommit();
            return newStepFailed;
        }
        if (setUpIfNeeded() < 0)
            return fail(setUpFailed,
                        "ReliabilityStaticAnalysis::analyze() - domainChanged failed at step ",
                        step, " of ", numSteps, "\n");
        // The negative code is passed on unchanged, so the caller can tell which stage of the step
        // failed.
        if (const int result = takeStep(0.0); result < 0) {
            reportStepFailure(result);
            reportStep(step);
            revertStep();
            return result;
        }
    }
    return 0;
}

ReliabilityDirectIntegrationAnalysis::ReliabilityDirectIntegrationAnalysis(
    Domain& domain, const AnalysisComponents& components, TransientIntegrator& integrator)
    : IncrementalAnalysis("ReliabilityDirectIntegrationAnalysis", domain, components, integrator),
      transientIntegrator(&integrator) {}

int ReliabilityDirectIntegrationAnalysis::setIntegrator(TransientIntegrator& integrator) {
    transientIntegrator = &integrator;
    linkIntegrator(integrator);
    requireSetUp();
    return 0;
}

int ReliabilityDirectIntegrationAnalysis::newStep(double dT) {
    return transientIntegrator->newStep(dT);
}

// Completes a message that the caller has begun, and supplies its line end.
void ReliabilityDirectIntegrationAnalysis::reportTime() const {
    report(" at time ", theDomain.getCurrentTime(), "\n");
}

int ReliabilityDirectIntegrationAnalysis::analyze(int numSteps, double dT) {
    // Step numbers restart at 0 in each call, so records of an earlier run are dropped before new
    // ones arrive.
    if (eachStep)
        eachStep->clear();
    for (int step = 0; step < numSteps; ++step) {
        // Step 0 is reported too: a run of 250 steps prints 0, 100 and 200.
        if (step % 100 == 0)
            report("step ", step, "\n");
        if (theAnalysisModel.newStepDomain(dT) < 0) {
            report("ReliabilityDirectIntegrationAnalysis::analyze() - the AnalysisModel failed");
            reportTime();
            theDomain.revertToLastCommit();
            recordStep(step, false);
            return newStepFailed;
        }
        if (setUpIfNeeded() < 0)
            return fail(setUpFailed, "ReliabilityDirectIntegrationAnalysis::analyze() - ",
                        "domainChanged failed at step ", step, " of ", numSteps, "\n");
        if (const int result = takeStep(dT); result < 0) {
            reportStepFailure(result);
            // A sensitivity failure is located by step number, other failures by the domain's
            // time. The time is read before revertStep gets to change the state.
            if (result == sensitivityFailed)
                reportStep(step);
            else
                reportTime();
            revertStep();
            // Recorded after the revert, so the evaluator is called with the failed step already
            // undone.
            recordStep(step, false);
            return result;
        }
        recordStep(step, true);
    }
    return 0;
}

// The evaluator is optional, and the check here lets analyze call this without testing for null.
void ReliabilityDirectIntegrationAnalysis::recordStep(int step, bool converged) {
    if (eachStep)
        eachStep->recordStep(step, converged);
}

} // namespace velmora
