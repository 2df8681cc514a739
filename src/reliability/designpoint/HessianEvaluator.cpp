/*
 * Builds the matrix of second derivatives of the active limit-state function from repeated model
 * runs. Base values and steps are saved first, then one parameter is moved for a diagonal term and
 * two for a mixed term, with a full evaluation at each point. The forward value of every parameter
 * is kept for the later mixed terms, which saves runs. A NaN from an evaluation restores the
 * parameters and ends the work with -1.
 */
#include "reliability/designpoint/HessianEvaluator.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/parameter/Parameter.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/ReliabilityDomain.h"

#include <cmath>
#include <limits>
#include <vector>

namespace velmora {

FiniteDifferenceHessian::FiniteDifferenceHessian(
    std::shared_ptr<FunctionEvaluator> functionEvaluator, ReliabilityDomain& reliabilityDomain,
    Domain& domain, double perturbationFactor)
    : HessianEvaluator(reliabilityDomain, std::move(functionEvaluator)), theDomain(domain),
      perturbationFactor(perturbationFactor) {}

// Order matters: the variables take the current parameter values, the model runs with them, and
// then the expression is evaluated on the new response.
double FiniteDifferenceHessian::evaluate() {
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    FunctionEvaluator& evaluator = *theFunctionEvaluator;
    if (evaluator.setVariables() < 0) {
        report("ERROR FiniteDifferenceHessian -- error setting variables in namespace", "\n");
        return notANumber;
    }
    if (evaluator.runAnalysis() < 0) {
        report("ERROR FiniteDifferenceHessian -- error running analysis", "\n");
        return notANumber;
    }
    const int tag = theReliabilityDomain.getTagOfActiveLimitStateFunction();
    const LimitStateFunction* function = theReliabilityDomain.getLimitStateFunctionPtr(tag);
    if (!function) {
        report("ERROR FiniteDifferenceHessian -- limit-state function with tag ", tag,
               " does not exist\n");
        return notANumber;
    }
    evaluator.setExpression(function->getExpression());
    return evaluator.evaluateExpression();
}

int FiniteDifferenceHessian::formHessian() {
    const int np = theDomain.getNumParameters();
    if (H.noRows() != np)
        H.resize(np, np);
    H.Zero();
    // Each move is made from these saved values and not from the current one, so rounding does not
    // build up over many moves.
    std::vector<double> values(static_cast<std::size_t>(np)), steps(values), plus(values.size());
    for (int i = 0; i < np; ++i) {
        const Parameter& parameter = *theDomain.getParameterFromIndex(i);
        values[static_cast<std::size_t>(i)] = parameter.getValue();
        steps[static_cast<std::size_t>(i)] =
            parameter.getPerturbation() * (defaultPerturbationFactor / perturbationFactor);
    }
    auto set = [&](int i, double offset) {
        theDomain.updateParameter(*theDomain.getParameterFromIndex(i),
                                  values[static_cast<std::size_t>(i)] + offset);
    };
    // Every parameter gets its value back, whatever happens.
    auto restore = [&] {
        for (int i = 0; i < np; ++i)
            set(i, 0.0);
    };

    const double c = evaluate();
    // Nothing has been moved yet, so there is nothing to restore.
    if (std::isnan(c))
        return -1;
    for (int i = 0; i < np; ++i) {
        const double hi = steps[static_cast<std::size_t>(i)];
        set(i, hi);
        const double gPlus = evaluate();
        set(i, -hi);
        const double gMinus = evaluate();
        set(i, 0.0);
        if (std::isnan(gPlus) || std::isnan(gMinus)) {
            restore();
            // H is partly filled at this point and must not be used.
            return -1;
        }
        plus[static_cast<std::size_t>(i)] = gPlus;
        H(i, i) = (gPlus - 2.0 * c + gMinus) / hi / hi;
        // Staying below i guarantees that plus[j] has been computed; the upper half is filled by
        // symmetry.
        for (int j = 0; j < i; ++j) {
            const double hj = steps[static_cast<std::size_t>(j)];
            set(j, hj);
            set(i, hi);
            const double gBoth = evaluate();
            set(j, 0.0);
            set(i, 0.0);
            if (std::isnan(gBoth)) {
                restore();
                return -1;
            }
            // For g = x y at (1, 2) with both steps 0.1: (2.31 - 2.2 - 2.1 + 2) / 0.1 / 0.1 = 1,
            // the exact mixed derivative.
            H(i, j) = H(j, i) = (gBoth - plus[static_cast<std::size_t>(j)] - gPlus + c) / hi / hj;
        }
    }
    return 0;
}

} // namespace velmora
