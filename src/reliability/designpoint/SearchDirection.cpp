/*
 * Computes the direction in which the design-point search moves from u in the standard normal
 * space, by four methods. The caller first has the direction computed from u, g and the gradient,
 * and reads the stored vector after a result of 0. Two of the classes also judge a trial step, and
 * for this they use values kept from their last direction, so `check` belongs after
 * `computeSearchDirection` at the same point. The gradient projection method instead hands the
 * correction onto the surface to a root finder.
 */
#include "reliability/designpoint/SearchDirection.h"

#include "core/Error.h"
#include "reliability/designpoint/RootFinding.h"
#include "reliability/designpoint/StepSizeRule.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// alpha = -grad/|grad|, d = (g/|grad| + alpha.u) alpha - u.
int HLRFSearchDirection::computeSearchDirection(int, const Vector& u, double g,
                                                const Vector& gradU) {
    const double norm = gradU.Norm();
    // Without a gradient there is no tangent plane. The vector of the previous call stays in
    // place, so the caller has to heed the -1.
    if (norm == 0.0)
        return fail(-1, "HLRFSearchDirection::computeSearchDirection() - ", "\n",
                    " the norm of the gradient is zero. ", "\n");
    alpha = gradU;
    alpha *= -1.0 / norm;
    searchDirection = alpha;
    // The factor is the signed distance from the origin to the tangent plane along alpha. For u =
    // (1, 0), g = 2 and gradient (-1, 0), alpha is (1, 0), the distance 2 + 1 = 3 and the
    // direction (2, 0).
    searchDirection *= g / norm + alpha.dot(u);
    searchDirection -= u;
    return 0;
}

} // namespace velmora

namespace velmora {

int PolakHeSearchDirectionAndMeritFunction::computeSearchDirection(int stepNumber, const Vector& u,
                                                                   double g, const Vector& gradU) {
    if (stepNumber == 1 && (g > 15.0 || g < 2.0))
        report("WARNING: The start value of the limit-state function is outside ", "\n",
               " the ideal range for fastest convergence of the Polak-He algorithm. ", "\n");
    // The subproblem minimises q t^2 + l t + h for t between 0 and 1, where t weighs u against the
    // gradient. q equals |u - grad|^2 / (2 delta), so a positive delta keeps it from being
    // negative; h is the value at t = 0 and l + q + h that at t = 1.
    const double gPlus = std::max(g, 0.0);
    const double uu = u.dot(u), gg = gradU.dot(gradU), ug = u.dot(gradU);
    const double q = uu / (2.0 * delta) + gg / (2.0 * delta) - ug / delta;
    const double l = gamma * gPlus - (gPlus - g) + ug / delta - gg / delta;
    const double h = gg / (2.0 * delta) + (gPlus - g);
    if (q < 0.0)
        return fail(-1, "ERROR: PolakHeSearchDirectionAndMeritFunction::computeSearchDirection() ",
                    "\n", " the quadratic term is negative! ", "\n");
    double weightU = 0.0, weightGradient = 1.0;
    bool interior = false;
    // With q almost zero the vertex -l / (2q) would be a division by nearly nothing, and a vertex
    // outside 0 to 1 is no valid weight. In both cases the smaller end value decides below.
    if (q >= 1e-9) {
        const double t = -l / (2.0 * q);
        if (t >= 0.0 && t <= 1.0) {
            // theta is minus the minimum, and it reaches zero at the design point. With gamma =
            // delta = 1, g = 0, u = (1, 0) and gradient (-1, 0): q = 2, l = -2, h = 0.5, so t =
            // 0.5, theta = 0 and the direction vanishes.
            theta = -(q * t * t + l * t + h);
            weightU = t;
            weightGradient = 1.0 - t;
            interior = true;
        }
    }
    if (!interior) {
        if (h < l + q + h) {
            theta = -h;
            weightU = 0.0;
            weightGradient = 1.0;
        } else {
            theta = -(l + q + h);
            weightU = 1.0;
            weightGradient = 0.0;
        }
    }
    searchDirection = u;
    searchDirection *= -weightU;
    searchDirection.addVector(1.0, gradU, -weightGradient);
    return 0;
}

int PolakHeSearchDirectionAndMeritFunction::check(const Vector& u_old, double g_old, const Vector&,
                                                  double stepSize, const Vector& stepDirection,
                                                  double g_new, int) {
    if (alpha == 0.0)
        report("ERROR: PolakHeSearchDirectionAndMeritFunction::check()", "\n",
               " the alpha factor is not set! ", "\n");
    Vector u_new = u_old;
    u_new.addVector(1.0, stepDirection, stepSize);
    const double gPlus = std::max(g_old, 0.0);
    const double a = 0.5 * u_new.dot(u_new) - 0.5 * u_old.dot(u_old) - gamma * gPlus;
    const double b = g_new - gPlus;
    // Both the growth of |u|^2 / 2, less gamma g+, and the change of g must stay below the bound.
    // With g_old = 2, gamma = 1, step 1, alpha = 0.5 and theta = -1 the bound is -0.5: g_new may
    // be at most 1.5 and |u|^2 / 2 may grow by at most 1.5.
    return stepSize * alpha * theta >= std::max(a, b) ? 0 : -1;
}

// This method compares steps inside `check` alone, so the 0.0 is a placeholder and not a merit to
// compare.
double PolakHeSearchDirectionAndMeritFunction::getMeritFunctionValue(const Vector&, double,
                                                                     const Vector&) {
    report("WARNING: PolakHeSearchDirectionAndMeritFunction::getMeritFunctionValue() --", "\n",
           " no explicit merit function value is computed.", "\n");
    return 0.0;
}

int PolakHeSearchDirectionAndMeritFunction::updateMeritParameters(const Vector&, double,
                                                                  const Vector&, int) {
    report("WARNING: PolakHeSearchDirectionAndMeritFunction::updateMeritParameters() --", "\n",
           " no explicit merit function value is computed.", "\n");
    return 0;
}

SQPsearchDirectionMeritFunctionAndHessian::SQPsearchDirectionMeritFunctionAndHessian(double c_bar,
                                                                                     double e_bar)
    : c_bar(c_bar), e_bar(e_bar) {
    if (c_bar < 1.0)
        report("ERROR: Parameter c_bar in SQP algorithm is invalid.", "\n");
    if (e_bar > 1.0)
        report("ERROR: Parameter e_bar in SQP algorithm is invalid.", "\n");
}

int SQPsearchDirectionMeritFunctionAndHessian::setAlpha(double factor) {
    alpha = factor;
    if (factor > 0.5)
        report("ERROR: Parameter alpha in SQP algorithm is invalid.", "\n");
    return 0;
}

int SQPsearchDirectionMeritFunctionAndHessian::computeSearchDirection(int stepNumber,
                                                                      const Vector& u, double g,
                                                                      const Vector& gradU) {
    const int n = u.Size();
    // The first step of a search clears what an earlier search left, so one object can serve
    // several searches in turn.
    if (stepNumber == 1) {
        c_k = 1.0;
        c = c_bar;
        lambda_old = 1.0;
    }
    // A change in the number of variables also restarts B as the identity, since its size must
    // match u.
    if (stepNumber == 1 || B.noRows() != n) {
        B.resize(n, n);
        B.Zero();
        for (int i = 0; i < n; ++i)
            B(i, i) = 1.0;
    }
    // [B grad; grad^T 0] s = (-u, -g).
    Matrix K(n + 1, n + 1);
    Vector r(n + 1), s(n + 1);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            K(i, j) = B(i, j);
        K(i, n) = K(n, i) = gradU(i);
        r(i) = -u(i);
    }
    r(n) = -g;
    // The last unknown is the multiplier lambda. For B the identity, u = (1, 0), g = 2 and
    // gradient (-1, 0), the solution is s = (2, 0) with lambda = 3, the same direction as the
    // HL-RF step.
    if (K.Solve(r, s) < 0)
        return fail(-1, "SQPsearchDirectionMeritFunctionAndHessian::computeSearchDirection() - ",
                    "\n", " the system of the direction is singular.", "\n");
    searchDirection.resize(n);
    for (int i = 0; i < n; ++i)
        searchDirection(i) = s(i);
    lambda = s(n);
    // A system close to singular can be solved without an error and still give infinite values or
    // NaN. The direction and lambda are already overwritten at this point, so they are of no use
    // after the -1.
    for (int i = 0; i < n + 1; ++i)
        if (!std::isfinite(s(i)))
            return fail(-1,
                        "SQPsearchDirectionMeritFunctionAndHessian::computeSearchDirection() - ",
                        "\n", " the system of the direction is singular.", "\n");

    const double dd = searchDirection.dot(searchDirection);
    // c_k keeps the smallest curvature of B met along the directions of this search; a zero
    // direction has none to offer.
    if (dd > 0.0) {
        const double ratio = B.transposeTimes(searchDirection).dot(searchDirection) / dd;
        c_k = std::min(c_k, ratio);
    }
    const double e = std::fabs(lambda - lambda_old) < 1e-9
                         ? e_bar
                         : dd / ((lambda - lambda_old) * (lambda - lambda_old));
    // The penalty is raised to a power of c_bar and does not fall during a search. With c_bar =
    // 10, c_k = 1 and e = 0.04 the product is 0.0075, its logarithm to base 10 is -2.12, k = -2
    // and c becomes at least 100.
    const double k = std::ceil(std::log((1.0 - c_k / 4.0) * (e / 4.0) * c_k) / std::log(c_bar));
    c = std::max(c, std::pow(c_bar, std::max(-k, 0.0)));
    return 0;
}

int SQPsearchDirectionMeritFunctionAndHessian::check(const Vector& u_old, double g_old,
                                                     const Vector& grad_G_old, double stepSize,
                                                     const Vector& stepDirection, double g_new,
                                                     int) {
    if (alpha == 0.0)
        report("ERROR: SQPsearchDirectionMeritFunctionAndHessian::check()", "\n",
               " the alpha factor is not set! ", "\n");
    Vector u_new = u_old;
    u_new.addVector(1.0, stepDirection, stepSize);
    // The multiplier moves with the step, from lambda_old at step 0 to lambda at a full step.
    const double lambda_s = lambda_old + stepSize * (lambda - lambda_old);
    const double meritNew = 0.5 * u_new.dot(u_new) + lambda_s * g_new + c / 2.0 * g_new * g_new;
    const double meritOld = 0.5 * u_old.dot(u_old) + lambda_old * g_old + c / 2.0 * g_old * g_old;
    // The slope of the merit function along the direction, at the old point. With u = (1, 0), g =
    // 2, gradient (-1, 0), direction (2, 0), lambda_old = 1 and c = 10 it is -40; for alpha = 0.1
    // a full step must bring the merit from 22.5 to 18.5 or less.
    Vector gradient = u_old;
    gradient.addVector(1.0, grad_G_old, lambda_old + c * g_old);
    return meritNew <= meritOld + stepSize * alpha * gradient.dot(stepDirection) ? 0 : -1;
}

double SQPsearchDirectionMeritFunctionAndHessian::getMeritFunctionValue(const Vector&, double,
                                                                        const Vector&) {
    report("WARNING: SQPsearchDirectionMeritFunctionAndHessian::getMeritFunctionValue() --", "\n",
           " no explicit merit function value is computed.", "\n");
    return 0.0;
}

int SQPsearchDirectionMeritFunctionAndHessian::updateMeritParameters(const Vector&, double,
                                                                     const Vector&, int) {
    report("WARNING: SQPsearchDirectionMeritFunctionAndHessian::updateMeritParameters() --", "\n",
           " no explicit merit function value is computed.", "\n");
    return 0;
}

GradientProjectionSearchDirection::GradientProjectionSearchDirection(
    std::shared_ptr<StepSizeRule> stepSizeRule,
    std::shared_ptr<ProbabilityTransformation> transformation,
    std::shared_ptr<FunctionEvaluator> functionEvaluator, std::shared_ptr<RootFinding> rootFinding)
    : theStepSizeRule(std::move(stepSizeRule)),
      theProbabilityTransformation(std::move(transformation)),
      theFunctionEvaluator(std::move(functionEvaluator)), theRootFinding(std::move(rootFinding)) {}

int GradientProjectionSearchDirection::computeSearchDirection(int stepNumber, const Vector& u,
                                                              double g, const Vector& gradU) {
    // The same step size rule has to serve the search, since the direction is scaled by its
    // initial step size.
    const double b = theStepSizeRule->getInitialStepSize();
    const double norm = gradU.Norm();
    if (norm == 0.0 || b == 0.0)
        return fail(-1, "GradientProjectionSearchDirection::computeSearchDirection() - ", "\n",
                    " the norm of the gradient or the initial step size is zero. ", "\n");
    Vector q = u, p;
    if (stepNumber == 1) {
        // p = u - u_HLRF.
        Vector alpha = gradU;
        alpha *= -1.0 / norm;
        Vector hlrf = alpha;
        hlrf *= g / norm + alpha.dot(u);
        p = u;
        p -= hlrf;
    } else {
        // q = u - b (I - grad grad^T / grad.grad) u.
        Vector projected = u;
        // Takes from u its part along the gradient: u = (3, 4) with gradient (0, 2) leaves (3, 0),
        // and b = 0.5 gives q = (1.5, 4). This move stays in the tangent plane, so to first order
        // it does not change g.
        projected.addVector(1.0, gradU, -gradU.dot(u) / (norm * norm));
        q.addVector(1.0, projected, -b);
        p = gradU;
    }
    // The 2 selects the standard normal space. The root finder also refuses a zero p, which on the
    // first step means that u is already the HL-RF point.
    const Vector w = theRootFinding->findLimitStateSurface(2, g, p, q);
    if (w.Size() != u.Size())
        return fail(-1, "GradientProjectionSearchDirection::computeSearchDirection() - ", "\n",
                    " the limit-state surface was not found.", "\n");
    // Dividing by b makes a step of the initial size land on w.
    searchDirection = w;
    searchDirection -= u;
    searchDirection *= 1.0 / b;
    return 0;
}

} // namespace velmora
