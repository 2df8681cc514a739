/*
 * Caps the size of each iteration's displacement increment before the implicit scheme applies it.
 * The classes share `correct` and differ in their parameters and in what the commit does to nodes
 * and elements.
 */
#include "analysis/integrator/hybrid/IncrLimit.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

int IncrLimitScheme::correct(const Vector& deltaU) {
    const double norm = deltaU.pNorm(rule.normType);
    scaledDeltaU = deltaU;
    // Scaling keeps the direction: with limit 0.1 and the 2-norm, (0.3, 0.4) has norm 0.5 and
    // becomes (0.06, 0.08). The test against 0 prevents a division by zero should the limit be
    // negative.
    if (norm > 0.0 && norm > rule.limit)
        scaledDeltaU *= rule.limit / norm;
    return ImplicitScheme::correct(scaledDeltaU);
}

void IncrLimitScheme::printRule(VLM_Stream& stream) const {
    stream << "  limit: " << rule.limit << "  normType: " << rule.normType << "\n";
}

NewmarkHSIncrLimit::NewmarkHSIncrLimit(const AlphaParameters& parameters,
                                       const IncrementLimit& rule)
    : IncrLimitScheme({"NewmarkHSIncrLimit", classTag}, parameters, rule) {
    // `finishStep` returns early, so the nodes and elements keep what the last iteration gave
    // them.
    atCommit = AtCommit::Nothing;
}

int NewmarkHSIncrLimit::checkParameters() const {
    // A limit of 0 is refused, since it would scale every increment to nothing.
    return checkParametersAnd("limit", rule.limit);
}

int NewmarkHSIncrLimit::transfer(Transfer& io) {
    return transferFields(io, parameters.gamma, parameters.beta, rule.limit, rule.normType);
}

void NewmarkHSIncrLimit::printDetails(VLM_Stream& stream) const {
    parameters.printGammaAndBeta(stream);
    printCoefficients(stream);
    printRule(stream);
}

int HHTHSIncrLimit::transfer(Transfer& io) {
    return transferWithParameters(io, rule.limit, rule.normType);
}

void HHTHSIncrLimit::printDetails(VLM_Stream& stream) const {
    parameters.print(stream);
    printCoefficients(stream);
    printRule(stream);
}

CollocationHSIncrLimit::CollocationHSIncrLimit(const CollocationParameters& collocation,
                                               const IncrementLimit& rule)
    : IncrLimitScheme({"CollocationHSIncrLimit", classTag}, collocation, rule) {
    // The commit sets the nodes to the end of the step but leaves the elements at the last
    // iteration.
    updateElementsInIterationsOnly();
}

int CollocationHSIncrLimit::transfer(Transfer& io) {
    return transferFields(io, theta, parameters.beta, parameters.gamma, rule.limit, rule.normType);
}

void CollocationHSIncrLimit::printDetails(VLM_Stream& stream) const {
    printTheta(stream);
    printRule(stream);
    printCoefficients(stream);
}

} // namespace velmora
