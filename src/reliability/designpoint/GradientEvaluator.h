#pragma once

#include "core/Vector.h"

#include <memory>
#include <string>

namespace velmora {

class Domain;
class FunctionEvaluator;
class LimitStateFunction;
class Parameter;
class ReliabilityDomain;
class SensitivityAlgorithm;

/// The factor of the finite-difference steps by default: each random variable moves by its
/// standard deviation over the factor, any other parameter by its own perturbation times the
/// default over the factor.
constexpr double defaultPerturbationFactor = 1000.0;

/// The gradient of the active limit-state function with respect to every parameter of the
/// structural domain, indexed by the parameter's position, at the current parameter values. A
/// gradient expression stored with the limit-state function for a parameter's tag takes the
/// place of the numerical derivative.
class GradientEvaluator {
public:
    GradientEvaluator(ReliabilityDomain& reliabilityDomain,
                      std::shared_ptr<FunctionEvaluator> functionEvaluator);
    virtual ~GradientEvaluator() = default;

    /// g is the value at the current point; negative, after a message, on failure.
    virtual int computeGradient(double g) = 0;
    /// Valid until the next `computeGradient`.
    const Vector& getGradient() const { return grad_g; }

protected:
    /// The active limit-state function, or null after a message.
    LimitStateFunction* activeFunction(const char* className) const;
    /// The value of a stored gradient expression; NaN on failure, with the expression E back.
    double evaluateGradientExpression(const std::string& gradient, const std::string& E,
                                      const char* className);
    /// (g at the value + h, without running the model unless asked) - g) / h, h the parameter's
    /// perturbation times the scale; the parameter gets its value back whatever happens. NaN on
    /// failure.
    double forwardDifference(Domain& domain, Parameter& parameter, const std::string& E, double g,
                             bool runModel, double scale, const char* className);

    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    Vector grad_g;
};

/// Forward differences: each parameter in turn is moved by its perturbation, scaled by the
/// default perturbation factor over the given one, and the model is run again.
class FiniteDifferenceGradient final : public GradientEvaluator {
public:
    FiniteDifferenceGradient(std::shared_ptr<FunctionEvaluator> functionEvaluator,
                             ReliabilityDomain& reliabilityDomain, Domain& domain,
                             double perturbationFactor = defaultPerturbationFactor);

    int computeGradient(double g) override;
    double getPerturbationFactor() const { return perturbationFactor; }

private:
    Domain& theDomain;
    double perturbationFactor;
};

/// Gradients from the response sensitivities of the finite-element analysis: the chain through
/// every response parameter, dg/dr dr/dp, plus the explicit partial of g by each random
/// variable and plain parameter. Needs the sensitivity algorithm, which it follows without
/// keeping it alive.
class ImplicitGradient final : public GradientEvaluator {
public:
    ImplicitGradient(std::shared_ptr<FunctionEvaluator> functionEvaluator,
                     ReliabilityDomain& reliabilityDomain, Domain& domain,
                     std::weak_ptr<SensitivityAlgorithm> sensitivityAlgorithm);

    /// Fails, after a message, when the sensitivity algorithm is gone.
    int computeGradient(double g) override;

private:
    Domain& theDomain;
    std::weak_ptr<SensitivityAlgorithm> theSensAlgo;
    Vector dg;
};

} // namespace velmora
