#pragma once

#include "reliability/analysis/ReliabilityAnalysis.h"

#include <vector>

namespace velmora {

class FORMAnalysis;
class FindCurvatures;
class FunctionEvaluator;
class ReliabilityDomain;

/// Second-order reliability after FORM: the principal curvatures at each design point correct
/// the first-order probability by the improved Breitung formula,
/// pf2 = (1 - Phi(beta)) prod (1 + psi kappa_j)^-1/2 with psi = phi(beta) / Phi(-beta)
/// (Hohenbichler and Rackwitz, 1988).
class SORMAnalysis final : public ReliabilityAnalysis {
public:
    SORMAnalysis(ReliabilityDomain& domain, std::shared_ptr<FunctionEvaluator> evaluator,
                 std::shared_ptr<FORMAnalysis> formAnalysis,
                 std::shared_ptr<FindCurvatures> curvatures, std::string fileName);

    /// 0, or -1 after a message; functions done before a failure keep their results.
    int analyze() override;
    /// The limit-state functions of the last run that have no FORM design point, and so no
    /// second-order estimate, in domain order.
    const std::vector<int>& getFunctionsWithoutDesignPoint() const { return withoutDesignPoint; }

private:
    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::shared_ptr<FORMAnalysis> theFORMAnalysis;
    std::shared_ptr<FindCurvatures> theFindCurvatures;
    std::string fileName;
    std::vector<int> withoutDesignPoint;
};

} // namespace velmora
