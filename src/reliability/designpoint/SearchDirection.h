#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/designpoint/MeritFunctionCheck.h"

#include <memory>

namespace velmora {

/// Where the design-point search moves from u in the standard normal space, given g(u) and its
/// gradient there; the step taken is the step size times this direction.
class SearchDirection {
public:
    virtual ~SearchDirection() = default;
    /// 0, or negative after a message.
    virtual int computeSearchDirection(int stepNumber, const Vector& u, double g,
                                       const Vector& gradU) = 0;
    virtual const Vector& getSearchDirection() const = 0;
};

/// The HL-RF step: from u to the closest point of the plane tangent to the limit state.
class HLRFSearchDirection final : public SearchDirection {
public:
    int computeSearchDirection(int stepNumber, const Vector& u, double g,
                               const Vector& gradU) override;
    const Vector& getSearchDirection() const override { return searchDirection; }

private:
    Vector searchDirection, alpha;
};

/// The direction of Polak and He's method of feasible directions, from a quadratic
/// subproblem in u and the gradient; also its own merit-function check.
class PolakHeSearchDirectionAndMeritFunction final : public SearchDirection,
                                                     public MeritFunctionCheck {
public:
    PolakHeSearchDirectionAndMeritFunction(double gamma, double delta)
        : gamma(gamma), delta(delta) {}

    int computeSearchDirection(int stepNumber, const Vector& u, double g,
                               const Vector& gradU) override;
    const Vector& getSearchDirection() const override { return searchDirection; }
    int setAlpha(double factor) {
        alpha = factor;
        return 0;
    }
    double getAlpha() const { return alpha; }
    double getTheta() const { return theta; }

    int check(const Vector& u_old, double g_old, const Vector& grad_G_old, double stepSize,
              const Vector& stepDirection, double g_new, int reschk) override;
    double getMeritFunctionValue(const Vector& u, double g, const Vector& grad_G) override;
    int updateMeritParameters(const Vector& u, double g, const Vector& grad_G, int reschk) override;

private:
    Vector searchDirection;
    double theta = 0.0, alpha = 0.0, gamma, delta;
};

/// Sequential quadratic programming: the direction solves the KKT system of the quadratic
/// model with the Hessian approximation B, which starts as the identity (the first step is
/// then the HL-RF step); also its own merit-function check on the augmented Lagrangian.
class SQPsearchDirectionMeritFunctionAndHessian final : public SearchDirection,
                                                        public MeritFunctionCheck {
public:
    /// Warns of c_bar below 1 or e_bar above 1, and keeps them.
    SQPsearchDirectionMeritFunctionAndHessian(double c_bar, double e_bar);

    int computeSearchDirection(int stepNumber, const Vector& u, double g,
                               const Vector& gradU) override;
    const Vector& getSearchDirection() const override { return searchDirection; }
    /// Warns of a factor above 0.5, and keeps it.
    int setAlpha(double factor);
    double getAlpha() const { return alpha; }
    double getPenalty() const { return c; }

    int check(const Vector& u_old, double g_old, const Vector& grad_G_old, double stepSize,
              const Vector& stepDirection, double g_new, int reschk) override;
    double getMeritFunctionValue(const Vector& u, double g, const Vector& grad_G) override;
    int updateMeritParameters(const Vector& u, double g, const Vector& grad_G, int reschk) override;

private:
    double c_bar, e_bar, alpha = 0.0;
    Vector searchDirection;
    Matrix B;
    double c_k = 1.0, c = 0.0, lambda_old = 1.0, lambda = 0.0;
};

class FunctionEvaluator;
class ProbabilityTransformation;
class RootFinding;
class StepSizeRule;

/// The step along the tangent plane, projected back onto the limit-state surface by a root
/// finder.
class GradientProjectionSearchDirection final : public SearchDirection {
public:
    GradientProjectionSearchDirection(std::shared_ptr<StepSizeRule> stepSizeRule,
                                      std::shared_ptr<ProbabilityTransformation> transformation,
                                      std::shared_ptr<FunctionEvaluator> functionEvaluator,
                                      std::shared_ptr<RootFinding> rootFinding);

    /// -1 when the root finder finds no point on the surface.
    int computeSearchDirection(int stepNumber, const Vector& u, double g,
                               const Vector& gradU) override;
    const Vector& getSearchDirection() const override { return searchDirection; }

private:
    Vector searchDirection;
    std::shared_ptr<StepSizeRule> theStepSizeRule;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::shared_ptr<RootFinding> theRootFinding;
};

} // namespace velmora
