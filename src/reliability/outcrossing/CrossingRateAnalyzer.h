#pragma once

#include <fstream>
#include <memory>

namespace velmora {

class FindDesignPointAlgorithm;
class FunctionEvaluator;
class GradientEvaluator;
class RandomProcess;
class ReliabilityDomain;

/// The set-up for mean out-crossing rates at successive time points: the components it works
/// with, the method (1 two searches, 2 Koo), the small time increment of the rate, and the
/// random process and time step that the random-vibration analysis hands it. It holds settings
/// only; the read modes of the random-vibration analysis require one.
class CrossingRateAnalyzer {
public:
    /// Method 1 fails the running command without the reliability domain, the search or the
    /// evaluator.
    CrossingRateAnalyzer(ReliabilityDomain* reliabilityDomain,
                         std::shared_ptr<FindDesignPointAlgorithm> search,
                         std::shared_ptr<FunctionEvaluator> functionEvaluator,
                         std::shared_ptr<GradientEvaluator> gradientEvaluator, int analysisType,
                         double littleDt, bool printFlag);

    /// Borrowed: the random-vibration analysis that sets it outlives its use here.
    void setRandomProcess(const RandomProcess& process);
    void setDelta(double value) { delta = value; }

    int getAnalysisType() const { return analysisType; }
    double getLittleDt() const { return littleDt; }
    double getDelta() const { return delta; }
    double getDeltaPulse() const { return delta_Pulse; }
    bool hasSearch() const { return theFindDesignPointAlgorithm != nullptr; }

private:
    ReliabilityDomain* theReliabilityDomain;
    std::shared_ptr<FindDesignPointAlgorithm> theFindDesignPointAlgorithm;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    int analysisType;
    double littleDt;
    double delta = 0.0;
    double delta_Pulse = 0.0;
    bool printFlag;
    std::ofstream output;
};

} // namespace velmora
