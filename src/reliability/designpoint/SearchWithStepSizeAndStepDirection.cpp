/*
 * Searches for the design point, the point of the limit-state surface nearest the origin of the
 * standard normal space, by iterating from a start point. Each pass analyses the model, evaluates
 * g and its gradient, and tests for convergence; otherwise a direction and a step size move u, and
 * x and the model's parameters follow. u, x and the parameters have to stay in step, so each
 * change of u is followed by a transformation and an update. The components are exchangeable and
 * share the model and the evaluator with the search. The results stay in members for the caller to
 * read.
 */
#include "reliability/designpoint/SearchWithStepSizeAndStepDirection.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/parameter/Parameter.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/Realisation.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/designpoint/GradientEvaluator.h"
#include "reliability/designpoint/ReliabilityConvergenceCheck.h"
#include "reliability/designpoint/SearchDirection.h"
#include "reliability/designpoint/StepSizeRule.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {
constexpr const char* searchPrefix = "SearchWithStepSizeAndStepDirection::doTheActualSearch() - ";
constexpr const char* gradientPrefix =
    "SearchWithStepSizeAndStepDirection::gradientStandardNormal() - ";

int searchFailure(const char* reason) {
    return fail(-1, searchPrefix, "\n", reason, "\n");
}

// Shared by the two ways to run out: no iteration allowed at all, and a last iteration that has
// not converged.
int maximumIterations() {
    return fail(-1, "Maximum number of iterations was reached before convergence.", "\n");
}
} // namespace

SearchWithStepSizeAndStepDirection::SearchWithStepSizeAndStepDirection(
    int maxNumIter, ReliabilityDomain& reliabilityDomain, Domain& domain, Components components,
    int printFlag, std::string fileNamePrint)
    : theReliabilityDomain(reliabilityDomain), theDomain(domain), components(std::move(components)),
      maxNumIter(maxNumIter), printFlag(printFlag),
      fileNamePrint(printFlag != 0 ? std::move(fileNamePrint) : std::string()) {}

SearchWithStepSizeAndStepDirection::~SearchWithStepSizeAndStepDirection() = default;

// Vectors and matrices that already fit are cleared too, so no value of an earlier search survives
// into this one.
void SearchWithStepSizeAndStepDirection::resize(int n) {
    for (Vector* vector : {&x, &u, &alpha, &gamma, &gradientInStandardNormalSpace,
                           &gradientInXSpace, &uOld, &alphaOld, &searchDirection, &step}) {
        if (vector->Size() != n)
            vector->resize(n);
        vector->Zero();
    }
    for (Matrix* matrix : {&jacobian_u_x, &jacobian_x_u}) {
        if (matrix->noRows() != n)
            matrix->resize(n, n);
        matrix->Zero();
    }
}

// Writes x to the model through `parameterPositions`, which must be filled first. It stops at the
// first refusal, when the variables before it have already moved.
int SearchWithStepSizeAndStepDirection::updateParameters() {
    for (int k = 0; k < x.Size(); ++k)
        if (theDomain.updateParameter(*theDomain.getParameterFromIndex(parameterPositions[k]),
                                      x(k)) < 0)
            return -1;
    return 0;
}

// Returns 1 when a point is accepted, and otherwise a negative code: `evaluationFailed` where a
// parameter, g or its gradient cannot be had, -1 for other failures.
int SearchWithStepSizeAndStepDirection::findDesignPoint() {
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    FunctionEvaluator& evaluator = *components.functionEvaluator;
    evaluator.initializeNumberOfEvaluations();
    components.stepSizeRule->initialize();
    resize(n);
    curvatureEstimate = 0.0;
    // The counter is a member because `analyseTrialPoint` and `accept` need to know whether there
    // is a previous point.
    i = 1;
    numberOfSensAna = numberOfEvaluations = 0;
    Gfirst = gLast = 0.0;
    check1Init = check2Init = check1Conv = check2Conv = 0.0;

    // Every random variable is read and moved through its parameter.
    parameterPositions.assign(static_cast<std::size_t>(n), -1);
    // All positions are looked up before the first parameter is moved, so a variable without one
    // ends the search with the model untouched.
    for (int k = 0; k < n; ++k) {
        const int position = theReliabilityDomain.getParameterIndexFromRandomVariableIndex(k);
        if (position < 0)
            return fail(evaluationFailed,
                        "SearchWithStepSizeAndStepDirection::findDesignPoint() - ", "\n",
                        " random variable with tag ",
                        theReliabilityDomain.getRandomVariablePtrFromIndex(k)->getTag(),
                        " has no parameter.", "\n");
        parameterPositions[static_cast<std::size_t>(k)] = position;
    }

    for (int k = 0; k < n; ++k)
        x(k) = theReliabilityDomain.getRandomVariablePtrFromIndex(k)->getStartValue();
    if (startPoint && startPoint->Size() == n)
        x = *startPoint;
    // A given start point serves one search. One of the wrong size is dropped without a message,
    // and the start values of the variables are used.
    startPoint.reset();
    if (updateParameters() < 0)
        return searchFailure(" the model refuses the start point.");

    if (components.probabilityTransformation->transform_x_to_u(u) < 0)
        return fail(-1, "SearchWithStepSizeAndStepDirection::findDesignPoint() - ", "\n",
                    " could not transform from x to u.", "\n");

    if (maxNumIter < 1)
        return maximumIterations();

    const int activeTag = theReliabilityDomain.getTagOfActiveLimitStateFunction();
    const LimitStateFunction* function = theReliabilityDomain.getLimitStateFunctionPtr(activeTag);
    if (!function)
        return fail(-1, "SearchWithStepSizeAndStepDirection::findDesignPoint() - ", "\n",
                    " limit-state function with tag ", activeTag, " does not exist.", "\n");

    // A rule that tries its steps evaluates g at their points as the search itself does; x and
    // the parameters are those of the last trial until the step is taken.
    components.stepSizeRule->setTrialEvaluation([this, &evaluator, function](const Vector& at) {
        // Each failure becomes NaN, so a step size rule can tell a point without a limit state
        // from any real value of g.
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        if (components.probabilityTransformation->transform_u_to_x(at, x) < 0 ||
            updateParameters() < 0)
            return none;
        if (evaluator.setVariables() < 0 || evaluator.runAnalysis() < 0)
            return none;
        evaluator.setExpression(function->getExpression());
        return evaluator.evaluateExpression();
    });
    // The callback refers to this search and the rule can outlive the call, so the destructor
    // removes it on whichever return ends the search.
    struct Forget {
        StepSizeRule& rule;
        ~Forget() { rule.setTrialEvaluation(nullptr); }
    } forget{*components.stepSizeRule};

    for (i = 1; i <= maxNumIter; ++i) {
        // This may pull u and x back towards the previous point, so g and the gradient are taken
        // after it.
        if (analyseTrialPoint(evaluator) < 0)
            return -1;
        evaluator.setExpression(function->getExpression());
        const double g = evaluator.evaluateExpression();
        if (std::isnan(g)) {
            searchFailure(" could not evaluate the limit-state function.");
            return evaluationFailed;
        }

        // A search that fails reports the point it reached and its evaluations, not what the
        // search of the function before left.
        gLast = g;
        if (i == 1) {
            Gfirst = g;
            if (printFlag != 0)
                report(" Limit-state function value at start point, g=", g, "\n", " STEP #0: ");
            // The scale must be in place before the first convergence check below.
            components.convergenceCheck->setScaleValue(g);
        }

        // Besides the gradient this sets alpha and dx/du at the current u, which `accept` relies
        // on.
        const int gradientResult = gradientStandardNormal(g);
        // Read after the gradient, so that evaluations made for it with the same evaluator are
        // counted, and before the test, so that a failure reports them as well.
        numberOfEvaluations = evaluator.getNumberOfEvaluations();
        if (gradientResult < 0) {
            searchFailure(" could not compute gradient in standard normal space.");
            report(" at the point x = ", describeRealisation(x), " of step ", i - 1, "\n");
            return gradientResult;
        }

        const int converged =
            components.convergenceCheck->check(u, g, gradientInStandardNormalSpace);
        check1Conv = components.convergenceCheck->getCheck1();
        check2Conv = components.convergenceCheck->getCheck2();
        if (i == 1) {
            check1Init = check1Conv;
            check2Init = check2Conv;
        }
        // The negative results tell which criterion is missing; here they all mean another step.
        if (converged > 0)
            return accept(g);

        // The last allowed iteration that has not converged ends the search without a point.
        if (i == maxNumIter)
            break;

        // Saved before u moves: a failed analysis halves the step back towards uOld, and `accept`
        // measures the curvature from both.
        uOld = u;
        alphaOld = alpha;
        if (printFlag != 0)
            report(" STEP #", i, ": ");
        if (components.searchDirection->computeSearchDirection(i, u, g,
                                                               gradientInStandardNormalSpace) < 0)
            return searchFailure(" could not compute search direction. ");
        searchDirection = components.searchDirection->getSearchDirection();
        if (searchDirection.Size() != n)
            return searchFailure(" could not compute search direction. ");

        // A result of 0 from the rule makes this step the last of the iteration. A positive one
        // moves u as well, but the rule is then asked again from the new u, with g and the
        // gradient still those of the start of the iteration.
        for (;;) {
            const int rc = components.stepSizeRule->computeStepSize(
                u, gradientInStandardNormalSpace, g, searchDirection, i, 0);
            if (rc < 0)
                return searchFailure(" could not compute step size. ");
            u.addVector(1.0, searchDirection, components.stepSizeRule->getStepSize());
            // The trials of the rule may have left x and the parameters at another point, so both
            // are set again from the u that was taken.
            if (components.probabilityTransformation->transform_u_to_x(u, x) < 0)
                return searchFailure(" could not transform from u to x.");
            // A point outside the domain of a law of the model has no limit state.
            if (updateParameters() < 0)
                return searchFailure(" the model refuses the trial point.");
            if (rc == 0)
                break;
        }
    }
    return maximumIterations();
}

// Analyses the model at the current point and shortens the step while the analysis fails. The
// start point has no previous point to fall back on, so a failure there is final.
int SearchWithStepSizeAndStepDirection::analyseTrialPoint(FunctionEvaluator& evaluator) {
    for (int back = 0;; ++back) {
        // A failure to set the variables is not a matter of the step length, so it is not retried.
        if (evaluator.setVariables() < 0)
            return fail(-1,
                        "ERROR SearchWithStepSizeAndStepDirection -- error setting variables in "
                        "namespace",
                        "\n");
        if (evaluator.runAnalysis() >= 0)
            return 0;
        // The model of a point whose analysis failed stands where the analysis stopped: its g
        // is not that of the point, and the point is no design point.
        if (i == 1 || back == maxStepBacks)
            return fail(-1, "ERROR SearchWithStepSizeAndStepDirection -- error running analysis",
                        "\n", " at the point x = ", describeRealisation(x), " of step ", i - 1,
                        ", which is no design point.", "\n");
        report("WARNING SearchWithStepSizeAndStepDirection -- the analysis fails at the point x = ",
               describeRealisation(x), " of step ", i - 1, ": the step to it is halved", "\n");
        // The midpoint of u and uOld: from uOld = (0, 0) and u = (4, 0) the tries are (2, 0), (1,
        // 0), (0.5, 0). The step really taken can thus be shorter than the rule's, which is why
        // `accept` uses u - uOld.
        u.addVector(0.5, uOld, 0.5);
        if (components.probabilityTransformation->transform_u_to_x(u, x) < 0)
            return searchFailure(" could not transform from u to x.");
        if (updateParameters() < 0)
            return searchFailure(" the model refuses the trial point.");
    }
}

// Completes the results at the converged point. alpha and dx/du must come from the gradient at
// this same u, so no step may lie between.
int SearchWithStepSizeAndStepDirection::accept(double g) {
    report("Design point found!", "\n");
    if (components.probabilityTransformation->getJacobian_u_to_x(u, jacobian_u_x) < 0)
        return searchFailure(" could not transform from u to x.");

    // gamma(k) = |row k of dx/du| (J_u_x^T alpha)(k), normalised.
    const Vector t = jacobian_u_x.transposeTimes(alpha);
    // For independent normal variables the scaling cancels: with dx/du = 2 the row norm is 2, t is
    // alpha / 2 and gamma equals alpha. Dependence between the variables makes the two differ.
    for (int k = 0; k < gamma.Size(); ++k) {
        double rowNorm = 0.0;
        for (int j = 0; j < gamma.Size(); ++j)
            rowNorm += jacobian_x_u(k, j) * jacobian_x_u(k, j);
        gamma(k) = std::sqrt(rowNorm) * t(k);
    }
    if (const double norm = gamma.Norm(); norm > 0.0)
        gamma *= 1.0 / norm;

    gLast = g;
    numberOfEvaluations = components.functionEvaluator->getNumberOfEvaluations();

    // The turn of alpha over the last step, per unit length of the step across alpha; positive
    // where the surface bends away from the origin, so that alpha turns against the step. A step
    // along alpha, or none, turns it by nothing that tells a curvature: NaN. The point that is
    // the surface of one random variable has none.
    curvatureEstimate = u.Size() == 1 ? 0.0 : std::numeric_limits<double>::quiet_NaN();
    // Two points are needed, so a search that converges at its start point keeps the NaN.
    if (i > 1 && u.Size() > 1) {
        step = u;
        step -= uOld;
        Vector across = step;
        // alphaOld has unit length, so this removes the part of the step along it and leaves the
        // part in the old tangent plane.
        across.addVector(1.0, alphaOld, -alphaOld.dot(step));
        Vector turn = alpha;
        turn -= alphaOld;
        const double length = across.Norm();
        // The bound is relative to the whole step, so it does not depend on how close the search
        // is to the end. A zero step fails it as well, since 0 is not greater than 0.
        if (length > minimumAcross * step.Norm()) {
            // The difference of two unit vectors is a chord of length 2 sin(angle / 2):
            // perpendicular ones give 1.414 and an angle of pi / 2. The limit of 1 keeps rounding
            // from making the arcsine NaN.
            const double angle = 2.0 * std::asin(std::min(turn.Norm() / 2.0, 1.0));
            curvatureEstimate = angle / length;
            // On a circle of radius 3 about the origin alpha turns with the step, so the estimate
            // is near -1/3.
            if (turn.dot(across) > 0.0)
                curvatureEstimate = -curvatureEstimate;
        }
    }
    return 1;
}

// Takes the gradient of g from the model's parameters to x, and by the chain rule to u. The call
// is counted even if it fails, and its negative code is passed on by the search.
int SearchWithStepSizeAndStepDirection::gradientStandardNormal(double g) {
    ++numberOfSensAna;
    if (components.gradientEvaluator->computeGradient(g) < 0)
        return fail(evaluationFailed, gradientPrefix, "\n",
                    " could not compute gradients of the limit-state function. ", "\n");
    const Vector& gradient = components.gradientEvaluator->getGradient();
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    // The evaluator's gradient is indexed by parameter, and the model may order its parameters
    // differently from the random variables.
    for (int k = 0; k < n; ++k)
        gradientInXSpace(k) = gradient(parameterPositions[static_cast<std::size_t>(k)]);
    if (components.probabilityTransformation->getJacobian_x_to_u(jacobian_x_u) < 0)
        return fail(-1, gradientPrefix, "\n", " could not transform Jacobian from x to u.", "\n");
    // The factor 0.0 discards the gradient of the previous iteration. For x = 10 + 2u and dg/dx =
    // -3 the result is -6, and alpha is 1.
    gradientInStandardNormalSpace.addMatrixTransposeVector(0.0, jacobian_x_u, gradientInXSpace,
                                                           1.0);
    const double norm = gradientInStandardNormalSpace.Norm();
    if (norm == 0.0)
        return fail(-1, gradientPrefix, "\n", " the norm of the gradient is zero. ", "\n");
    alpha = gradientInStandardNormalSpace;
    alpha *= -1.0 / norm;
    return 0;
}

} // namespace velmora
