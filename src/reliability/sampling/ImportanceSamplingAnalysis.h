#pragma once

#include "core/Vector.h"
#include "reliability/ModelAtPoint.h"
#include "reliability/analysis/ReliabilityAnalysis.h"

#include <memory>
#include <string>

namespace velmora {

class Domain;
class FunctionEvaluator;
class ProbabilityTransformation;
class RandomNumberGenerator;
class ReliabilityDomain;

/// Samples in standard normal space around the start point: by its mode the failure
/// probability of every limit-state function (importance sampling with a normal density of
/// spread samplingStdv), the mean, spread and correlation of the limit-state values, or the
/// values of every sample written to the report. With printFlag 2 a restart file keeps the
/// estimates after every sample and the next run goes on from them.
class ImportanceSamplingAnalysis final : public ReliabilityAnalysis {
public:
    enum Type { failureProbability = 1, responseStatistics = 2, saveGvalues = 3 };

    ImportanceSamplingAnalysis(ReliabilityDomain& reliabilityDomain, Domain& structuralDomain,
                               std::shared_ptr<ProbabilityTransformation> transformation,
                               std::shared_ptr<FunctionEvaluator> evaluator,
                               std::shared_ptr<RandomNumberGenerator> generator,
                               int numberOfSimulations, double targetCOV, double samplingStdv,
                               int printFlag, std::string fileName, int analysisTypeTag);

    /// 0 once the report is written; -1 after a message when the mode is unknown, the report
    /// cannot be opened, or a draw, a transformation or an evaluation fails.
    int analyze() override;
    /// The samples of the last run, restored ones included.
    int getNumberOfSimulations() const { return numberOfSamples; }

private:
    /// Puts x into the model and the evaluator; false after a message when a random variable
    /// has no parameter or the variables cannot be set.
    bool applyPoint(const Vector& x, bool& failed);

    struct Estimates;
    /// Where a restart file of the failure probability mode holds them, the sample to go on
    /// from, the seed and the estimates so far.
    void readRestart(const std::string& name, long long& k, int& seed, Estimates& estimates,
                     bool& failureOccurred) const;
    /// The results of every limit-state function, then their correlations where the mode has them.
    void writeResults(ReliabilityReport& output, const Estimates& estimates) const;

    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    ModelAtPoint model;
    std::shared_ptr<RandomNumberGenerator> theRandomNumberGenerator;
    int numberOfSimulations;
    double targetCOV, samplingStdv;
    int printFlag;
    std::string fileName;
    int analysisTypeTag;
    int numberOfSamples = 0;
};

} // namespace velmora
