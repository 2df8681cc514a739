#pragma once

#include "reliability/analysis/ReliabilityAnalysis.h"

#include <vector>

namespace velmora {

class Domain;
class FunctionEvaluator;
class GradientEvaluator;
class ReliabilityDomain;

/// First-order second-moment analysis: for every limit-state function, g at the means and its
/// standard deviation from the linearisation and the covariance of the random variables, an
/// importance measure per variable, and the correlations of the limit-state functions. Nothing
/// but the report and two progress lines is written.
class FOSMAnalysis final : public ReliabilityAnalysis {
public:
    FOSMAnalysis(ReliabilityDomain& reliabilityDomain, Domain& domain,
                 std::shared_ptr<FunctionEvaluator> functionEvaluator,
                 std::shared_ptr<GradientEvaluator> gradientEvaluator, std::string fileName);

    /// 0, or -1 after a message; what was written of the report stays.
    int analyze() override;
    /// The limit-state functions of the last run whose linearised variance is not above 0, and
    /// whose standard deviation is then none, in domain order.
    const std::vector<int>& getFunctionsWithoutDeviation() const { return withoutDeviation; }

private:
    ReliabilityDomain& theReliabilityDomain;
    Domain& theDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    std::string fileName;
    std::vector<int> withoutDeviation;
};

} // namespace velmora
