#pragma once

#include "core/Vector.h"
#include "reliability/analysis/ReliabilityAnalysis.h"

#include <optional>
#include <vector>

namespace velmora {

class FindDesignPointAlgorithm;
class FunctionEvaluator;
class ProbabilityTransformation;
class ReliabilityDomain;

/// The FORM results of one limit-state function: alpha, the gradients in u and x and beta.
class FORMStorage final : public ReliabilityStorage {
public:
    const char* getClassType() const override { return "FORM"; }
    /// 0, or -1 after a message for a name it does not keep.
    int setVariable(const char* name, Information& information) override;
    /// 0 with the value, or -1: a vector that was never set, or an unknown name.
    int getVariable(const char* name, Information& information) override;

private:
    std::optional<Vector>* vectorNamed(const char* name);

    std::optional<Vector> alphaFORM, gradientUFORM, gradientXFORM;
    /// The curvature that the search measured, none where its last step measured none.
    std::optional<Vector> curvatureFORM;
    double betaFORM = 0.0;
};

/// First-order reliability: for every limit-state function the design point, beta = alpha . u
/// and pf1 = 1 - Phi(beta), written to a report and to the result arrays. A function whose
/// design point the search does not find has no beta: its report says so, and its results are
/// left out of the arrays, where an earlier run's are removed.
class FORMAnalysis final : public ReliabilityAnalysis {
public:
    FORMAnalysis(ReliabilityDomain& domain, std::shared_ptr<FindDesignPointAlgorithm> search,
                 std::shared_ptr<FunctionEvaluator> evaluator,
                 std::shared_ptr<ProbabilityTransformation> transformation, std::string fileName,
                 int relSensTag);

    /// 0 once run; negative when the report cannot be opened.
    int analyze() override;
    /// 0, or -1 without such a limit-state function or stored vector.
    int getStorageVariable(const char* name, int lsfTag, Vector& result);
    /// The limit-state functions of the last run whose design point was not found, in domain
    /// order.
    const std::vector<int>& getFunctionsWithoutDesignPoint() const { return withoutDesignPoint; }
    /// False for a limit-state function of the last run whose design point was not found.
    bool hasDesignPoint(int lsfTag) const;

private:
    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<FindDesignPointAlgorithm> theFindDesignPointAlgorithm;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    std::string fileName;
    int relSensTag;
    int numLsf = 0;
    std::vector<FORMStorage> theStorage;
    std::vector<int> withoutDesignPoint;
};

} // namespace velmora
