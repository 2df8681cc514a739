/*
 * Computes a limit-state value from the displacements that an analyzer run leaves in the domain.
 * The expression is kept as text and turned into a linear form on first need, while a threshold or
 * coefficients set from outside take the place of its parts. An evaluation reads the current state
 * of the domain and starts no run itself, so the analysis has to be run first. Sensitivity and
 * per-step calls go straight to the analyzer.
 */
#include "reliability/outcrossing/AnalyzerEvaluator.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/parameter/Parameter.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/outcrossing/Analyzer.h"

namespace velmora {

AnalyzerEvaluator::AnalyzerEvaluator(std::shared_ptr<Analyzer> analyzer,
                                     ReliabilityDomain& reliabilityDomain, Domain& domain,
                                     std::shared_ptr<ExpressionScope> scope,
                                     std::unique_ptr<FunctionEvaluator> results)
    : theAnalyzer(std::move(analyzer)), theReliabilityDomain(reliabilityDomain), theDomain(domain),
      scope(std::move(scope)), results(std::move(results)) {}

// The cached linear form is dropped only when the text differs, so setting the same expression
// repeatedly costs no new linearisation.
int AnalyzerEvaluator::setExpression(std::string_view text) {
    if (!expression || *expression != text) {
        expression = std::string(text);
        linear.reset();
    }
    return 0;
}

// Fails when no expression was set. With both a threshold and coefficients given, this is never
// reached and no expression is needed.
const LinearLimitState& AnalyzerEvaluator::linearForm() {
    if (!linear) {
        if (!expression)
            fatalError("AnalyzerEvaluator::evaluateExpression -- must set the expression before ",
                       "trying to evaluate", "\n");
        linear = linearize(*expression, *scope);
    }
    return *linear;
}

double AnalyzerEvaluator::getThreshold() {
    return threshold ? *threshold : linearForm().constant;
}

// The given coefficients are a borrowed pointer, so the caller's vector must outlive its use here.
// Setting null brings back the terms of the expression.
const std::vector<PerformanceFunctionCoeff>& AnalyzerEvaluator::terms() {
    return coefficients ? *coefficients : linearForm().coefficients;
}

double AnalyzerEvaluator::evaluateExpression() {
    const double g = evaluateExpressionAfter(lookAhead);
    ++numberOfEvaluations;
    return g;
}

bool AnalyzerEvaluator::runsThroughTime() const {
    return theAnalyzer->isDynamic();
}

double AnalyzerEvaluator::evaluateExpressionAfter(double dt) {
    // g = threshold - response, so dg/dt is minus the rate of the response.
    const double g = getThreshold() - linearResponse(terms(), theDomain);
    // First-order look-ahead. With threshold 5, response 3, response rate 2 and dt 0.1, g is 2 and
    // the result is 2 - 0.1 * 2 = 1.8. A dt of zero skips reading the rates altogether.
    return dt == 0.0 ? g : g - dt * linearResponseRate(terms(), theDomain);
}

int AnalyzerEvaluator::runAnalysis() {
    // The realisation as the parameters of the random variables hold it.
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    Vector x(n);
    for (int k = 0; k < n; ++k) {
        // A negative position means the variable has no parameter to read, so its entry is left as
        // constructed.
        const int position = theReliabilityDomain.getParameterIndexFromRandomVariableIndex(k);
        if (position >= 0)
            x(k) = theDomain.getParameterFromIndex(position)->getValue();
    }
    // A step count that was set wins even when it is 0, since the test is for presence and not for
    // value.
    const int steps = nsteps ? *nsteps : theAnalyzer->getNumSteps();
    // Only a negative code counts as failure; zero and positive results are accepted.
    if (theAnalyzer->analyzeX(x, steps) < 0)
        return fail(-1, "AnalyzerEvaluator::runAnalysis - the analysis of ", steps,
                    " steps failed\n");
    return 0;
}

double AnalyzerEvaluator::getDt() {
    return theAnalyzer->getDelta();
}

void AnalyzerEvaluator::activateSensitivity() {
    theAnalyzer->activateSensitivity();
}

void AnalyzerEvaluator::inactivateSensitivity() {
    theAnalyzer->inactivateSensitivity();
}

void AnalyzerEvaluator::setGFunEachStepEvaluator(GFunEachStepEvaluator* evaluator) {
    theAnalyzer->setGFunEachStepEvaluator(evaluator);
}

void AnalyzerEvaluator::inactivatesetGFunEachStepEvaluator() {
    theAnalyzer->inactivatesetGFunEachStepEvaluator();
}

const Matrix* AnalyzerEvaluator::getEachStepResult() {
    return theAnalyzer->getEachStepResult();
}

const Matrix* AnalyzerEvaluator::getEachStepConvFlag() {
    return theAnalyzer->getEachStepConvFlag();
}

} // namespace velmora
