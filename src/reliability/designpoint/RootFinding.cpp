/*
 * Walks from a given point along a straight line until the limit-state function is close to zero,
 * by the secant method. Each trial point is turned into values of the random variables, written to
 * the model's parameters, analysed and evaluated, and two successive values of g give the next
 * step. The model is shared with the caller and stays at the last point tried. Failure comes back
 * as an empty vector, which the caller tells from a point by its size.
 */
#include "reliability/designpoint/RootFinding.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/Realisation.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {
// Does for functions that return a vector what `fail` does for those that return a code: the
// message goes out and the empty vector marks the failure.
template <class... Parts>
Vector noPoint(const Parts&... parts) {
    report(parts...);
    return Vector();
}
} // namespace

SecantRootFinding::SecantRootFinding(ReliabilityDomain& reliabilityDomain, Domain& domain,
                                     std::shared_ptr<ProbabilityTransformation> transformation,
                                     std::shared_ptr<FunctionEvaluator> functionEvaluator,
                                     int maxIter, double tol, double maxStepLength)
    : theReliabilityDomain(reliabilityDomain), theDomain(domain),
      theProbabilityTransformation(std::move(transformation)),
      theFunctionEvaluator(std::move(functionEvaluator)), maxIter(maxIter), tol(tol),
      maxStepLength(maxStepLength) {}

// The given g is taken as the value at `point`, so the first step needs no analysis. A step c
// moves the point by -c along the unit vector of p; with p the gradient, a positive step therefore
// lowers g.
Vector SecantRootFinding::findLimitStateSurface(int space, double g, const Vector& p,
                                                const Vector& point) {
    constexpr const char* prefix = "GFunVisualizationAnalysis::analyze() - ";
    ReliabilityDomain& domain = theReliabilityDomain;
    FunctionEvaluator& evaluator = *theFunctionEvaluator;
    const int n = domain.getNumberOfRandomVariables();
    if (p.Size() != n || point.Size() != n || p.Norm() == 0.0)
        return noPoint("SecantRootFinding::findLimitStateSurface() - ", "\n",
                       " the direction and the point must be given for every random variable.",
                       "\n");
    // The tolerance is relative to the starting g unless that is nearly zero: with g = 8 and tol =
    // 0.001 the search accepts |G| < 0.008, with g = 0.00001 it accepts |G| < 0.001.
    const double gScale = std::fabs(g) > 1e-4 ? g : 1.0;
    Vector d = p;
    d *= 1.0 / d.Norm();

    // The first step and the step limit.
    double stepLimit = maxStepLength;
    // A length in x has the units of the variables, so the limit is scaled. With d = (0.6, 0.8)
    // and deviations (0.1, 2) the ratios are 6 and 0.4: the first variable leads and the limit is
    // 0.1 maxStepLength.
    if (space == 1) {
        int leading = -1;
        double largest = 0.0;
        for (int k = 0; k < n; ++k) {
            const double ratio = d(k) / domain.getRandomVariablePtrFromIndex(k)->getStdv();
            if (ratio > largest) {
                largest = ratio;
                leading = k;
            }
        }
        if (leading >= 0)
            stepLimit = maxStepLength * domain.getRandomVariablePtrFromIndex(leading)->getStdv();
    }

    const LimitStateFunction* function =
        domain.getLimitStateFunctionPtr(domain.getTagOfActiveLimitStateFunction());
    if (!function)
        return noPoint("SecantRootFinding::findLimitStateSurface() - ", "\n",
                       " the active limit-state function does not exist.", "\n");
    Vector q = point, qPrevious = point, x(n);
    double G = g, Gprevious = g, c = stepLimit, cPrevious = stepLimit;
    // The limit state at q; NaN after a message where it has none. `analysisFailed` tells a point
    // whose model could not be analysed, which a shorter step may avoid.
    bool analysisFailed = false;
    const auto evaluateAt = [&]() {
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        analysisFailed = false;
        if (space == 1)
            x = q;
        else if (theProbabilityTransformation->transform_u_to_x(q, x) < 0) {
            report(prefix, "\n", " could not transform from u to x and compute Jacobian.", "\n");
            return none;
        }
        for (int k = 0; k < n; ++k) {
            const int position = domain.getParameterIndexFromRandomVariableIndex(k);
            if (position < 0) {
                report(prefix, "\n", " random variable with tag ",
                       domain.getRandomVariablePtrFromIndex(k)->getTag(), " has no parameter.",
                       "\n");
                return none;
            }
            if (theDomain.updateParameter(*theDomain.getParameterFromIndex(position), x(k)) < 0) {
                report(prefix, "\n", " the model refuses the trial point.", "\n");
                return none;
            }
        }
        // The parameters must all hold the trial values by now. A failure here is the one kind
        // that the loop below answers with a shorter step.
        if (evaluator.setVariables() < 0 || evaluator.runAnalysis() < 0) {
            analysisFailed = true;
            return none;
        }
        evaluator.setExpression(function->getExpression());
        return evaluator.evaluateExpression();
    };
    for (long i = 1; maxIter >= 0 && i <= static_cast<long>(maxIter) + 1; ++i) {
        if (i > 1) {
            // A step onto a point whose analysis fails is halved from the point before, as the
            // design-point search halves its own.
            for (int back = 0;; ++back) {
                G = evaluateAt();
                if (!std::isnan(G))
                    break;
                if (!analysisFailed)
                    return Vector();
                if (back == maxStepBacks)
                    return noPoint(prefix, "\n",
                                   " could not run analysis to evaluate limit-state function. ",
                                   "\n", " at the point x = ", describeRealisation(x), "\n");
                report("WARNING SecantRootFinding -- the analysis fails at the point x = ",
                       describeRealisation(x), ": the step to it is halved", "\n");
                c *= 0.5;
                // The secant slope divides by the distance really travelled, so the halved length
                // replaces the old one. Ten halvings bring a step down to 1/1024 of its length.
                cPrevious = c;
                q = qPrevious;
                q.addVector(1.0, d, -c);
            }
        }
        if (std::fabs(G / gScale) < tol)
            return q;
        if (i == maxIter) {
            report("WARNING: Projection scheme failed to find surface...", "\n");
            continue;
        }
        if (i > 1) {
            // From g = 4, a step of 1 to G = -1 gives a slope of -5 and c = -0.2, back to the root
            // of the line. Equal values of G make the slope zero and c infinite, which is caught
            // next.
            c = -G / ((G - Gprevious) / cPrevious);
            if (!std::isfinite(c))
                return noPoint("SecantRootFinding::findLimitStateSurface() - ", "\n",
                               " the secant step is not finite.", "\n");
            if (std::fabs(c) > stepLimit)
                c = c > 0.0 ? stepLimit : -stepLimit;
        }
        // Point, value and step are saved together, since the next slope and any halving start
        // from this point.
        qPrevious = q;
        q.addVector(1.0, d, -c);
        Gprevious = G;
        cPrevious = c;
    }
    // Off the surface: no point.
    return Vector();
}

} // namespace velmora
