/*
 * Gathers and checks the components and settings for crossing-rate computation, and computes no
 * rate itself. The constructor takes shared ownership of the search and the evaluators, while the
 * reliability domain stays a plain pointer. The pulse spacing stays 0 until a random process is
 * handed in.
 */
#include "reliability/outcrossing/CrossingRateAnalyzer.h"

#include "core/Error.h"
#include "reliability/randomvibration/RandomProcess.h"

namespace velmora {

CrossingRateAnalyzer::CrossingRateAnalyzer(ReliabilityDomain* reliabilityDomain,
                                           std::shared_ptr<FindDesignPointAlgorithm> search,
                                           std::shared_ptr<FunctionEvaluator> functionEvaluator,
                                           std::shared_ptr<GradientEvaluator> gradientEvaluator,
                                           int analysisType, double littleDt, bool printFlag)
    : theReliabilityDomain(reliabilityDomain), theFindDesignPointAlgorithm(std::move(search)),
      theFunctionEvaluator(std::move(functionEvaluator)),
      theGradientEvaluator(std::move(gradientEvaluator)), analysisType(analysisType),
      littleDt(littleDt), printFlag(printFlag) {
    // The checks look at the members, since the shared pointers passed in have been moved from.
    // They run in order, so only the first missing component is named: without both search and
    // evaluator, the message is about the search. The gradient evaluator is not checked, and other
    // analysis types skip the test entirely.
    if (analysisType == 1) {
        const char* missing = !theReliabilityDomain ? "Need theReliabilityDomain before an "
                              : !theFindDesignPointAlgorithm
                                  ? "Need theFindDesignPointAlgorithm before an "
                              : !theFunctionEvaluator ? "Need GFunEvaluator before an "
                                                      : nullptr;
        if (missing)
            fatalError(missing, "crossingrateanalyzer can be created", "\n");
    }
    if (printFlag)
        output.open("CrossingRateAnalyzer.txt", std::ios::trunc);
}

void CrossingRateAnalyzer::setRandomProcess(const RandomProcess& process) {
    // Only the number is copied, so a later change in the process's spacing is not seen until this
    // is called again.
    delta_Pulse = process.getDeltaPulse();
}

} // namespace velmora
