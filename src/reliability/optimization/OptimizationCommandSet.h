#pragma once

#include "reliability/optimization/OptimizationDomain.h"

namespace velmora {

class Domain;

/// What the optimization commands share: the optimization domain, and the structural domain in
/// which the positioners find what they position.
class OptimizationCommandSet {
public:
    explicit OptimizationCommandSet(Domain& structuralDomain)
        : theStructuralDomain(structuralDomain) {}
    OptimizationCommandSet(const OptimizationCommandSet&) = delete;
    OptimizationCommandSet& operator=(const OptimizationCommandSet&) = delete;

    Domain& getStructuralDomain() const { return theStructuralDomain; }
    OptimizationDomain& getOptimizationDomain() { return theOptimizationDomain; }

private:
    Domain& theStructuralDomain;
    OptimizationDomain theOptimizationDomain;
};

} // namespace velmora
