#pragma once

#include "domain/random/RandomNumberGenerator.h"
#include "reliability/ReliabilityDomain.h"

#include <memory>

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
    /// The generator that the sampling analyses and the simulated random processes draw from;
    /// null until one is made.
    RandomNumberGenerator* getRandomNumberGenerator() const {
        return theRandomNumberGenerator.get();
    }
    void setRandomNumberGenerator(std::shared_ptr<RandomNumberGenerator> generator) {
        theRandomNumberGenerator = std::move(generator);
    }

private:
    Domain& theStructuralDomain;
    ReliabilityDomain theReliabilityDomain;
    std::shared_ptr<RandomNumberGenerator> theRandomNumberGenerator;
};

} // namespace velmora
