#pragma once

#include "core/Vector.h"

#include <memory>

namespace velmora {

class Domain;
class FunctionEvaluator;
class LimitStateFunction;
class ProbabilityTransformation;
class ReliabilityDomain;

/// Runs the model at a point: the value of each random variable goes to the parameter it is
/// mapped to, the evaluator takes the variables, runs the analysis and evaluates the active
/// limit-state function.
class ModelAtPoint {
public:
    ModelAtPoint(ReliabilityDomain& reliabilityDomain, Domain& domain,
                 std::shared_ptr<FunctionEvaluator> evaluator,
                 std::shared_ptr<ProbabilityTransformation> transformation);

    /// Puts x into the model. A random variable without a parameter is passed over, or, where
    /// `stopAtUnmapped`, ends the loop; the index of the first such variable, -1 when none.
    int putValues(const Vector& x, bool stopAtUnmapped = false);
    /// Puts x(u) into the model; false when u cannot be transformed.
    bool apply(const Vector& u);
    /// The model run; false when it fails.
    bool run();
    /// The active limit-state function, null when its tag names none.
    const LimitStateFunction* activeFunction() const;
    /// The active limit-state function after a run.
    double value();

    ReliabilityDomain& reliabilityDomain() { return theReliabilityDomain; }
    ProbabilityTransformation& transformation() { return *theTransformation; }
    FunctionEvaluator& evaluator() { return *theEvaluator; }

private:
    ReliabilityDomain& theReliabilityDomain;
    Domain& theDomain;
    std::shared_ptr<FunctionEvaluator> theEvaluator;
    std::shared_ptr<ProbabilityTransformation> theTransformation;
};

} // namespace velmora
