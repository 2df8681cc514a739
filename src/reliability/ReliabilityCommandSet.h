#pragma once

#include "domain/random/RandomNumberGenerator.h"
#include "reliability/ReliabilityDomain.h"

#include <memory>

namespace velmora {

class Analyzer;
class CrossingRateAnalyzer;
class Domain;
class FORMAnalysis;
class FOSeriesSimulation;
class FindCurvatures;
class FirstPassageAnalyzer;
class FindDesignPointAlgorithm;
class FunctionEvaluator;
class GradientEvaluator;
class HessianEvaluator;
class InitialPointBuilder;
class InitialStaticAnalysis;
class MeritFunctionCheck;
class MonteCarloResponseAnalysis;
class PolakHeSearchDirectionAndMeritFunction;
class ProbabilityTransformation;
class ReliabilityAnalysis;
class ReliabilityConvergenceCheck;
class RootFinding;
class RandomVibrationAnalysis;
class RandomVibrationSimulation;
class SQPsearchDirectionMeritFunctionAndHessian;
class SearchDirection;
class StepSizeRule;
class SystemAnalysis;

/// The components that the commands choose, one of each kind. Each slot shares its object with
/// the components and analyses built from it, so that replacing or emptying a slot never leaves
/// anything pointing at a destroyed object; an object in two slots is one object.
struct ReliabilitySlots {
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    std::shared_ptr<StepSizeRule> theStepSizeRule;
    std::shared_ptr<SearchDirection> theSearchDirection;
    /// The object of `theSearchDirection` when it is of that type.
    std::shared_ptr<PolakHeSearchDirectionAndMeritFunction> thePolakHeSearchDirection;
    std::shared_ptr<SQPsearchDirectionMeritFunctionAndHessian> theSQPSearchDirection;
    std::shared_ptr<MeritFunctionCheck> theMeritFunctionCheck;
    std::shared_ptr<RootFinding> theRootFindingAlgorithm;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    std::shared_ptr<ReliabilityConvergenceCheck> theReliabilityConvergenceCheck;
    std::shared_ptr<HessianEvaluator> theHessianEvaluator;
    std::shared_ptr<FindCurvatures> theFindCurvatures;
    std::shared_ptr<FindDesignPointAlgorithm> theFindDesignPointAlgorithm;
    std::shared_ptr<FORMAnalysis> theFORMAnalysis;
    std::shared_ptr<ReliabilityAnalysis> theFOSMAnalysis;
    std::shared_ptr<ReliabilityAnalysis> theGFunVisualizationAnalysis;
    std::shared_ptr<ReliabilityAnalysis> theOutCrossingAnalysis;
    std::shared_ptr<ReliabilityAnalysis> theSORMAnalysis;
    std::shared_ptr<SystemAnalysis> theSystemAnalysis;
    std::shared_ptr<ReliabilityAnalysis> theImportanceSamplingAnalysis;
    std::shared_ptr<ReliabilityAnalysis> theOrthogonalSamplingAnalysis;
    std::shared_ptr<MonteCarloResponseAnalysis> theMonteCarloResponseAnalysis;
    std::shared_ptr<Analyzer> theAnalyzer;
    std::shared_ptr<InitialStaticAnalysis> theInitialStaticAnalysis;
    std::shared_ptr<InitialPointBuilder> theInitialPointBuilder;
    std::shared_ptr<CrossingRateAnalyzer> theCrossingRateAnalyzer;
    std::shared_ptr<FOSeriesSimulation> theFOSeriesSimulation;
    std::shared_ptr<FirstPassageAnalyzer> theFirstPassageAnalyzer;
    std::shared_ptr<RandomVibrationSimulation> theRandomVibrationSimulation;
    std::shared_ptr<RandomVibrationAnalysis> theRandomVibrationAnalysis;
};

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
    const std::shared_ptr<RandomNumberGenerator>& sharedRandomNumberGenerator() const {
        return theRandomNumberGenerator;
    }
    void setRandomNumberGenerator(std::shared_ptr<RandomNumberGenerator> generator) {
        theRandomNumberGenerator = std::move(generator);
    }
    ReliabilitySlots& slots() { return theSlots; }

    /// The set-up check of the analyses: the filters, modulating functions and spectra must be
    /// tagged 1 to n; then an empty transformation and search direction get their defaults, the
    /// transformation only where no correlation would go unseen. 0, or -1 after a message with
    /// no default installed.
    int checkReliabilityInput();
    /// The transformation of the slot. An empty slot gets the independent one, with its notice,
    /// in a domain without correlations; with correlations it stays empty, and the result is
    /// null after a message, since the independent one would analyse another model.
    ProbabilityTransformation* defaultTransformation();

private:
    Domain& theStructuralDomain;
    ReliabilityDomain theReliabilityDomain;
    std::shared_ptr<RandomNumberGenerator> theRandomNumberGenerator;
    // Emptied before the reliability domain goes, which the components refer to.
    ReliabilitySlots theSlots;
};

} // namespace velmora
