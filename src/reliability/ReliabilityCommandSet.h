#pragma once

#include "reliability/ReliabilityDomain.h"

namespace velmora {

class Domain;

/// What the reliability commands share while they exist: the reliability domain over the
/// structural one, and the components and analyses that the commands build. Each is held here
/// and lent to those that use it.
class ReliabilityCommandSet {
public:
    explicit ReliabilityCommandSet(Domain& structuralDomain)
        : theStructuralDomain(structuralDomain), theReliabilityDomain(structuralDomain) {}
    ReliabilityCommandSet(const ReliabilityCommandSet&) = delete;
    ReliabilityCommandSet& operator=(const ReliabilityCommandSet&) = delete;

    Domain& getStructuralDomain() const { return theStructuralDomain; }
    ReliabilityDomain& getReliabilityDomain() { return theReliabilityDomain; }

private:
    Domain& theStructuralDomain;
    ReliabilityDomain theReliabilityDomain;
};

} // namespace velmora
