/*
 * Carries a point of the reliability analysis into the model and reads the limit-state function
 * back. The usual path is apply, which maps u to x and stores x in the parameters, then run, then
 * value. None of the three calls another, so the caller keeps that order. The two domains are held
 * by reference and must outlive the object, while evaluator and transformation are shared.
 */
#include "reliability/ModelAtPoint.h"

#include "domain/Domain.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/Realisation.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/transformation/ProbabilityTransformation.h"

namespace velmora {

ModelAtPoint::ModelAtPoint(ReliabilityDomain& reliabilityDomain, Domain& domain,
                           std::shared_ptr<FunctionEvaluator> evaluator,
                           std::shared_ptr<ProbabilityTransformation> transformation)
    : theReliabilityDomain(reliabilityDomain), theDomain(domain),
      theEvaluator(std::move(evaluator)), theTransformation(std::move(transformation)) {}

int ModelAtPoint::putValues(const Vector& x, bool stopAtUnmapped) {
    return applyRealisation(theReliabilityDomain, theDomain, x, stopAtUnmapped);
}

bool ModelAtPoint::apply(const Vector& u) {
    Vector x(u.Size());
    // A failed transformation returns before putValues, so no value of x reaches the model.
    if (theTransformation->transform_u_to_x(u, x) < 0)
        return false;
    putValues(x);
    return true;
}

bool ModelAtPoint::run() {
    // The variables go to the evaluator before the analysis, which is not started when setting
    // them fails.
    return theEvaluator->setVariables() >= 0 && theEvaluator->runAnalysis() >= 0;
}

const LimitStateFunction* ModelAtPoint::activeFunction() const {
    return theReliabilityDomain.getLimitStateFunctionPtr(
        theReliabilityDomain.getTagOfActiveLimitStateFunction());
}

double ModelAtPoint::value() {
    // Without an active function the evaluator keeps the expression it had.
    if (const LimitStateFunction* function = activeFunction())
        theEvaluator->setExpression(function->getExpression());
    return theEvaluator->evaluateExpression();
}

} // namespace velmora
