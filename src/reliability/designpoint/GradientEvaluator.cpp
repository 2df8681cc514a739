/*
 * Computes the gradient of the active limit-state function, either by running the model again for
 * each moved parameter or by the chain rule over response sensitivities. Both ways prefer a stored
 * gradient expression and otherwise fall back on the shared forward difference, which moves a
 * parameter, evaluates g and puts the value back. They work on one function evaluator, whose
 * variables and expression are shared state, so the order of setting variables, running and
 * evaluating matters. NaN carries a failure up from the helpers, and computeGradient turns it into
 * a negative return.
 */
#include "reliability/designpoint/GradientEvaluator.h"

#include "analysis/driver/SensitivityAlgorithm.h"
#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/parameter/NodeResponseParameter.h"
#include "domain/parameter/Parameter.h"
#include "element/frame/TriadRotations.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/ReliabilityDomain.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace velmora {

namespace {
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
}

GradientEvaluator::GradientEvaluator(ReliabilityDomain& reliabilityDomain,
                                     std::shared_ptr<FunctionEvaluator> functionEvaluator)
    : theReliabilityDomain(reliabilityDomain), theFunctionEvaluator(std::move(functionEvaluator)) {}

// className is there for the message alone, so that the user sees which evaluator asked.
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
    // Stays NaN if the variables cannot be set, which is how the caller learns of the failure.
    double value = notANumber;
    if (evaluator.setVariables() < 0)
        report("ERROR ", className, " -- error setting variables in namespace", "\n");
    else
        value = evaluator.evaluateExpression();
    // Reached on both paths, so the evaluator holds the limit-state expression again even after a
    // failure.
    evaluator.setExpression(E);
    return value;
}

double GradientEvaluator::forwardDifference(Domain& domain, Parameter& parameter,
                                            const std::string& E, double g, bool runModel,
                                            double scale, const char* className) {
    FunctionEvaluator& evaluator = *theFunctionEvaluator;
    const double h = parameter.getPerturbation() * scale;
    // A difference from a value that is not the quantity's would leave the model at another. A
    // limit-state function has no variable of such a parameter, and so does not depend on it.
    if (const std::string why = parameter.whyValueUnknown(); !why.empty()) {
        // Without a model run this is the explicit partial derivative, which is zero here. With a
        // run there is no base value to step from, so the whole gradient has to fail.
        if (!runModel)
            return 0.0;
        report("ERROR ", className, " -- parameter ", parameter.getTag(), " has no value: ", why,
               "\n");
        return notANumber;
    }
    const double value = parameter.getValue();
    // When the model is to run, the new value must reach it through the domain; for the explicit
    // partial it is enough that the parameter object holds it while the variables are set.
    if (!runModel)
        parameter.setValue(value + h);
    else if (domain.updateParameter(parameter, value + h) < 0) {
        // What took the value gives it back.
        domain.updateParameter(parameter, value);
        report("ERROR ", className, " -- the model refuses parameter ", parameter.getTag(), " at ",
               value + h, "\n");
        return notANumber;
    }
    // Failures below leave this at NaN instead of returning, so that the parameter gets its value
    // back first.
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
    // A NaN in perturbed passes through the quotient and becomes the failure result. With g = 5, a
    // perturbed value of 5.02 and h = 0.01 the derivative is 2.
    return (perturbed - g) / h;
}

FiniteDifferenceGradient::FiniteDifferenceGradient(
    std::shared_ptr<FunctionEvaluator> functionEvaluator, ReliabilityDomain& reliabilityDomain,
    Domain& domain, double perturbationFactor)
    : GradientEvaluator(reliabilityDomain, std::move(functionEvaluator)), theDomain(domain),
      perturbationFactor(perturbationFactor) {}

int FiniteDifferenceGradient::computeGradient(double g) {
    const int n = theDomain.getNumParameters();
    if (grad_g.Size() != n)
        grad_g.resize(n);
    // Cleared before the lookup, so an absent function leaves a zero vector of the right size and
    // not the gradient of an earlier call.
    grad_g.Zero();
    const LimitStateFunction* function = activeFunction("FiniteDifferenceGradient");
    if (!function)
        return -1;
    const std::string E = function->getExpression();
    for (int i = 0; i < n; ++i) {
        Parameter& parameter = *theDomain.getParameterFromIndex(i);
        const std::string* gradient = function->getGradientExpression(parameter.getTag());
        // The scale converts the parameter's own perturbation, which is based on the default
        // factor, to the chosen one: a factor of 500 gives 1000 / 500 = 2, so a perturbation of
        // 0.02 becomes a step of 0.04.
        const double value =
            gradient ? evaluateGradientExpression(*gradient, E, "FiniteDifferenceGradient")
                     : forwardDifference(theDomain, parameter, E, g, true,
                                         defaultPerturbationFactor / perturbationFactor,
                                         "FiniteDifferenceGradient");
        // Entries before i are already filled and the rest are zero, so the gradient must not be
        // used after a negative return.
        if (std::isnan(value))
            return -1;
        grad_g(i) = value;
    }
    return 0;
}

ImplicitGradient::ImplicitGradient(std::shared_ptr<FunctionEvaluator> functionEvaluator,
                                   ReliabilityDomain& reliabilityDomain, Domain& domain,
                                   std::weak_ptr<SensitivityAlgorithm> sensitivityAlgorithm)
    : GradientEvaluator(reliabilityDomain, std::move(functionEvaluator)), theDomain(domain),
      theSensAlgo(std::move(sensitivityAlgorithm)) {}

int ImplicitGradient::computeGradient(double g) {
    // The local shared pointer keeps the algorithm alive until this call ends, although the
    // evaluator itself does not own it.
    const std::shared_ptr<SensitivityAlgorithm> algorithm = theSensAlgo.lock();
    if (!algorithm)
        return fail(-1, "ERROR ImplicitGradient -- Need a DDM sensitivity algorithm to compute ",
                    "the gradients", "\n");
    // Sensitivities computed at each step are those of the analysis just run: computing them
    // again would take its last step a second time.
    if (!algorithm->shouldComputeAtEachStep() && algorithm->computeGradients() < 0)
        return fail(-1, "ERROR ImplicitGradient -- the sensitivity algorithm failed", "\n");
    const int n = theDomain.getNumParameters();
    if (grad_g.Size() != n)
        grad_g.resize(n);
    grad_g.Zero();
    if (dg.Size() != n)
        dg.resize(n);
    dg.Zero();
    const LimitStateFunction* function = activeFunction("ImplicitGradient");
    if (!function)
        return -1;
    // Two passes follow. The first fills dg and can fail; the second adds into grad_g, which
    // therefore is still all zero if the first one fails.
    const std::string E = function->getExpression();

    // The explicit dependence of g on each parameter, without running the model.
    for (int k = 0; k < n; ++k) {
        Parameter& parameter = *theDomain.getParameterFromIndex(k);
        const bool response = std::strcmp(parameter.getType(), "FEResponse") == 0;
        if (response)
            parameter.update(0.0);
        const std::string* gradient = function->getGradientExpression(parameter.getTag());
        const double value = gradient ? evaluateGradientExpression(*gradient, E, "ImplicitGradient")
                                      : forwardDifference(theDomain, parameter, E, g, false, 1.0,
                                                          "ImplicitGradient");
        if (response)
            parameter.update(0.0);
        if (std::isnan(value)) {
            // The parameters have their values back, but the evaluator's variables may still hold
            // a moved one.
            theFunctionEvaluator->setVariables();
            return -1;
        }
        dg(k) = value;
    }
    // The last difference set the variables at a moved value; this brings them in line with the
    // restored parameters.
    theFunctionEvaluator->setVariables();

    // Random variables and plain parameters enter directly; responses by their sensitivities.
    for (int k = 0; k < n; ++k) {
        const Parameter& parameter = *theDomain.getParameterFromIndex(k);
        if (std::strcmp(parameter.getType(), "FEResponse") != 0) {
            // Added and not assigned, because response parameters at other positions contribute to
            // the same entry.
            grad_g(k) += dg(k);
            continue;
        }
        // The extra note is made just for nodal responses that have a node and really enter g,
        // that is, whose partial is not zero.
        if (const auto* nodal = dynamic_cast<const NodeResponseParameter*>(&parameter);
            nodal && nodal->getNode() && dg(k) != 0)
            noteTriadRotationGradient(theDomain, *nodal->getNode(), nodal->getDOF());
        // Sensitivities are looked up by gradient index, while the result is stored by parameter
        // position, and the two need not be equal. For g = 10 - r the weight dg(k) of r is -1, so
        // a parameter with dr/dp = 0.5 receives -0.5.
        for (int j = 0; j < n; ++j)
            grad_g(j) +=
                parameter.getSensitivity(theDomain.getParameterFromIndex(j)->getGradIndex()) *
                dg(k);
    }
    return 0;
}

} // namespace velmora
