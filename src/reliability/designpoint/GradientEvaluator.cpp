#include "reliability/designpoint/GradientEvaluator.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/parameter/Parameter.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/ReliabilityDomain.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
}

GradientEvaluator::GradientEvaluator(ReliabilityDomain& reliabilityDomain,
                                     std::shared_ptr<FunctionEvaluator> functionEvaluator)
    : theReliabilityDomain(reliabilityDomain), theFunctionEvaluator(std::move(functionEvaluator)) {}

LimitStateFunction* GradientEvaluator::activeFunction(const char* className) const {
    const int tag = theReliabilityDomain.getTagOfActiveLimitStateFunction();
    LimitStateFunction* function = theReliabilityDomain.getLimitStateFunctionPtr(tag);
    if (!function)
        report("ERROR ", className, " -- limit-state function with tag ", tag, " does not exist\n");
    return function;
}

double GradientEvaluator::evaluateGradientExpression(const std::string& gradient,
                                                     const std::string& E, const char* className) {
    FunctionEvaluator& evaluator = *theFunctionEvaluator;
    evaluator.setExpression(gradient);
    double value = notANumber;
    if (evaluator.setVariables() < 0)
        report("ERROR ", className, " -- error setting variables in namespace", "\n");
    else
        value = evaluator.evaluateExpression();
    evaluator.setExpression(E);
    return value;
}

double GradientEvaluator::forwardDifference(Domain& domain, Parameter& parameter,
                                            const std::string& E, double g, bool runModel,
                                            const char* className) {
    FunctionEvaluator& evaluator = *theFunctionEvaluator;
    const double h = parameter.getPerturbation();
    const double value = parameter.getValue();
    if (runModel)
        domain.updateParameter(parameter, value + h);
    else
        parameter.setValue(value + h);
    double perturbed = notANumber;
    if (evaluator.setVariables() < 0) {
        report("ERROR ", className, " -- error setting variables in namespace", "\n");
    } else if (runModel && evaluator.runAnalysis() < 0) {
        report("ERROR ", className, " -- error running analysis", "\n");
    } else {
        evaluator.setExpression(E);
        perturbed = evaluator.evaluateExpression();
    }
    if (runModel)
        domain.updateParameter(parameter, value);
    else
        parameter.setValue(value);
    return (perturbed - g) / h;
}

FiniteDifferenceGradient::FiniteDifferenceGradient(
    std::shared_ptr<FunctionEvaluator> functionEvaluator, ReliabilityDomain& reliabilityDomain,
    Domain& domain)
    : GradientEvaluator(reliabilityDomain, std::move(functionEvaluator)), theDomain(domain) {}

int FiniteDifferenceGradient::computeGradient(double g) {
    const int n = theDomain.getNumParameters();
    if (grad_g.Size() != n)
        grad_g.resize(n);
    grad_g.Zero();
    const LimitStateFunction* function = activeFunction("FiniteDifferenceGradient");
    if (!function)
        return -1;
    const std::string E = function->getExpression();
    for (int i = 0; i < n; ++i) {
        Parameter& parameter = *theDomain.getParameterFromIndex(i);
        const std::string* gradient = function->getGradientExpression(parameter.getTag());
        const double value =
            gradient
                ? evaluateGradientExpression(*gradient, E, "FiniteDifferenceGradient")
                : forwardDifference(theDomain, parameter, E, g, true, "FiniteDifferenceGradient");
        if (std::isnan(value))
            return -1;
        grad_g(i) = value;
    }
    return 0;
}

} // namespace velmora
