/*
 * Passes the subdomain's latest external response to the solver, has it solve for the internal
 * unknowns, and updates the integrator with the system's X. `setLinks` must come first.
 */
#include "analysis/decomposition/DomainDecompAlgo.h"

#include "analysis/decomposition/Subdomain.h"
#include "analysis/equations/DomainSolver.h"
#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/Error.h"

namespace velmora {

void DomainDecompAlgo::setLinks(IncrementalIntegrator& integrator, LinearSOE& system,
                                DomainSolver& solver, Subdomain& subdomain) {
    theIntegrator = &integrator;
    theLinearSOE = &system;
    theSolver = &solver;
    theSubdomain = &subdomain;
}

int DomainDecompAlgo::solveCurrentStep() {
    // Checking one pointer is enough, because `setLinks` sets all four from references.
    if (!theSubdomain)
        return fail(-1, "DomainDecompAlgo::solveCurrentStep() no links have been set\n");
    // The external values must be in place before the internal solve; if either fails, the
    // integrator is not updated.
    if (theSolver->setComputedxExt(theSubdomain->getLastExternalSysResponse()) < 0 ||
        theSolver->solveXint() < 0)
        return -1;
    return theIntegrator->update(theLinearSOE->getX());
}

} // namespace velmora
