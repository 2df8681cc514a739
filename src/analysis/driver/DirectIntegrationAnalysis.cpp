/*
 * Advances a transient model through equal time steps. In each, the analysis model first moves the
 * domain on, the equations are set up if needed, the integrator's step is taken, and the recorders
 * are checked. The first stage to fail ends the run with a code that tells which it was.
 */
#include "analysis/driver/DirectIntegrationAnalysis.h"

#include "analysis/integrator/TransientIntegrator.h"
#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"
#include "domain/Domain.h"

namespace velmora {

DirectIntegrationAnalysis::DirectIntegrationAnalysis(Domain& domain,
                                                     const AnalysisComponents& components,
                                                     TransientIntegrator& integrator)
    : TransientAnalysis("DirectIntegrationAnalysis", domain, components, integrator),
      transientIntegrator(&integrator) {}

int DirectIntegrationAnalysis::setIntegrator(TransientIntegrator& integrator) {
    transientIntegrator = &integrator;
    linkIntegrator(integrator);
    // If the new integrator fails here, the call still returns 0: the set-up is marked as needed
    // again, and `analyze` meets the failure.
    if (isSetUp() && integrator.domainChanged() < 0)
        requireSetUp();
    return 0;
}

int DirectIntegrationAnalysis::newStep(double dT) {
    return transientIntegrator->newStep(dT);
}

// With `numSteps` 0 or less, only the eigen system is handed over and 0 returned.
int DirectIntegrationAnalysis::analyze(int numSteps, double dT) {
    transientIntegrator->setEigenSOE(theEigenSOE);
    for (int step = 0; step < numSteps; ++step) {
        if (!newStepDomain(dT, ""))
            return newStepFailed;
        // Follows the domain's step, so that changes made by it are set up before solving.
        if (setUpIfNeeded() < 0)
            return fail(setUpFailed,
                        "DirectIntegrationAnalysis::analyze() - domainChanged() failed\n");
        if (const int result = takeStep(dT); result < 0) {
            reportStepFailure(result);
            if (result == sensitivityFailed)
                reportStep(step);
            else
                reportTime();
            revertStep();
            return result;
        }
        if (checkRecorders() < 0)
            return commitFailed;
    }
    return 0;
}

bool DirectIntegrationAnalysis::newStepDomain(double dT, const char* where) {
    if (theAnalysisModel.newStepDomain(dT) >= 0)
        return true;
    report("DirectIntegrationAnalysis::analyze() - the AnalysisModel failed", where);
    // Reported ahead of the revert, while the domain still holds the failed step's time.
    reportTime();
    theDomain.revertToLastCommit();
    return false;
}

void DirectIntegrationAnalysis::reportTime() const {
    report(" at time ", theDomain.getCurrentTime(), "\n");
}

} // namespace velmora
