#pragma once

#include "reliability/analysis/ReliabilityAnalysis.h"

#include <memory>
#include <string>

namespace velmora {

class FindDesignPointAlgorithm;
class FunctionEvaluator;
class GradientEvaluator;
class ReliabilityDomain;

/// The mean rate at which a dynamic response crosses out of the safe domain at a series of time
/// points, by a design-point search at each, and from the rates the upper bound and the Poisson
/// approximation of the probability of excursion during the whole duration, with the mean and
/// variance of the time spent failed. Mode 1 takes the crossing probability of an interval
/// littleDt from the linearisations of two searches; mode 2 (Koo) shifts the design-point
/// direction by littleDt along the pulses of a discretised excitation, one random variable per
/// pulse impulseFreq steps apart, in list order, and uses the closed form of a small interval.
class OutCrossingAnalysis final : public ReliabilityAnalysis {
public:
    enum Mode { twoSearches = 1, koo = 2 };

    struct Parameters {
        int mode = twoSearches;
        int stepsToStart = 0, stepsToEnd = 0, sampleFreq = 1, impulseFreq = 0;
        double littleDt = 0.01;
        /// Kept; the analysis does not use it.
        double integralTolerance = 1e-10;
        /// Kept; the analysis does not use it.
        bool useFirstDesignPoint = false;
    };

    OutCrossingAnalysis(ReliabilityDomain& reliabilityDomain,
                        std::shared_ptr<FunctionEvaluator> functionEvaluator,
                        std::shared_ptr<GradientEvaluator> gradientEvaluator,
                        std::shared_ptr<FindDesignPointAlgorithm> search, Parameters parameters,
                        std::string fileName);

    /// 0 once it has run, whatever the searches found; -1 after a message when the time points,
    /// the time step or the pulse spacing cannot make a grid.
    int analyze() override;

private:
    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    std::shared_ptr<FindDesignPointAlgorithm> theFindDesignPointAlgorithm;
    Parameters parameters;
    std::string fileName;
};

} // namespace velmora
