/*
 * Declares the algorithm that a decomposition analysis runs once the external response is known;
 * it works wholly through objects linked by `setLinks`.
 */
#pragma once

#include "analysis/algorithm/SolutionAlgorithm.h"

namespace velmora {

class DomainSolver;
class IncrementalIntegrator;
class LinearSOE;
class Subdomain;

/// Recovers a substructure's internal response from the response of its external equations.
class DomainDecompAlgo final : public SolutionAlgorithm {
public:
    static constexpr ClassFamily family = ClassFamily::DomainDecompAlgo;
    static constexpr int classTag = 1;

    DomainDecompAlgo() : SolutionAlgorithm(classTag) {}

    void setLinks(IncrementalIntegrator& integrator, LinearSOE& system, DomainSolver& solver,
                  Subdomain& subdomain);
    int solveCurrentStep();

    // The links are not sent; the receiving analysis makes them anew in `setComponents`.
    int transfer(Transfer&) override { return 0; }

private:
    // These pointers do not own their objects, which must outlive their use here.
    IncrementalIntegrator* theIntegrator = nullptr;
    LinearSOE* theLinearSOE = nullptr;
    DomainSolver* theSolver = nullptr;
    Subdomain* theSubdomain = nullptr;
};

} // namespace velmora
