#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/randomvibration/LinearLimitState.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CrossingRateAnalyzer;
class Domain;
class FindDesignPointAlgorithm;
class FirstPassageAnalyzer;
class FunctionEvaluator;
class GradientEvaluator;
class InitialPointBuilder;
class OutCrossingResults;
class RandomProcess;
class ReliabilityConvergenceCheck;
class ReliabilityDomain;
class TimePoints;

/// The design points of the out-crossing of every limit state, linear in nodal displacements,
/// at rising threshold levels under an excitation of random pulses: each design point becomes
/// the h-function of its threshold, the excitation history that reproduces it reversed in time.
/// The points go to the result store and its binary file, the h-functions to "TELs.txt". The
/// read mode takes the points of an earlier run from the binary file instead and, when asked,
/// computes their first-passage probabilities.
class RandomVibrationAnalysis {
public:
    struct Settings {
        double startTime = 1.0, endTime = 20.0, interval = 1.0, startAnalysis = 12.0;
        double fragMin = 1.0, fragInt = 0.0;
        int numFragility = 1;
        /// 1 searches, 2 or 3 reads the file, anything else writes the header only.
        int designpoint = 1;
        bool stationary = true, mirrorimage = false, initialpoint = true, firstpassage = true;
        std::string outputFileName;
        std::optional<std::string> binaryFileName;
        bool printFlag = false;
    };

    struct Components {
        std::shared_ptr<FindDesignPointAlgorithm> search;
        std::shared_ptr<InitialPointBuilder> initialPointBuilder;
        std::shared_ptr<CrossingRateAnalyzer> crossingRateAnalyzer;
        std::shared_ptr<FirstPassageAnalyzer> firstPassageAnalyzer;
        std::shared_ptr<FunctionEvaluator> evaluator;
        std::shared_ptr<GradientEvaluator> gradientEvaluator;
        std::shared_ptr<ReliabilityConvergenceCheck> convergenceCheck;
    };

    /// Fails the running command when the evaluator gives no positive time step, or the time
    /// points or the random process cannot be made.
    RandomVibrationAnalysis(ReliabilityDomain& reliabilityDomain, Domain& domain,
                            Components components, Settings settings,
                            std::shared_ptr<ExpressionScope> scope);
    ~RandomVibrationAnalysis();

    int analyze();

    const OutCrossingResults& getResults() const { return *results; }
    /// Per limit-state function, time point by threshold level; empty without first passage.
    const std::vector<Matrix>& getFirstPassageMatrix() const { return FirstPassageMatrix; }

private:
    void designPointAnalysis();
    void RdDesignPoints();
    double AnalyzeGfun(const std::string& expression);
    void computeHfunc();
    void storeResults(int j, int iresult, int k, double threshold);
    void storeFirstPassage(int lsf, int level, int iresult);
    void writeTELs(int lsf, const Matrix& TELs, const Vector& thresholds);
    void banner(const char* title);

    ReliabilityDomain& theReliabilityDomain;
    Domain& theDomain;
    Components components;
    Settings settings;
    std::shared_ptr<ExpressionScope> scope;
    double delta;
    int numRV, numRVPos = 0, numLsf;
    double Scorg = 0.0;
    std::unique_ptr<RandomProcess> theRandomProcess;
    int NumTotalPulse = 0;
    double delta_Pulse = 0.0;
    int StartSteps = 0;
    std::unique_ptr<TimePoints> theTimePoints;
    int NumTimePoints = 0;
    Vector fragilityLevels;
    int numDesPoints = 0;
    std::unique_ptr<OutCrossingResults> results;
    std::vector<Matrix> FirstPassageMatrix;

    // The current point.
    double threshold = 0.0;
    int step = 0;
    double time = 0.0;
    Vector xDesPoint, uDesPoint, alpha, hfunc, startPoint;
    double beta = 0.0, pf = 0.0, nu = 0.0;
    int numAna = 0, numAnaIncSens = 0, numLinSearch = 0, iresult = 0;
    std::vector<PerformanceFunctionCoeff> coefficients;

    std::ofstream output, TELs, bak;
};

} // namespace velmora
