/*
 * Multiplies each iteration's displacement increment by a constant factor before the implicit
 * scheme applies it. The classes share `correct` and differ in their parameters and in what the
 * commit does.
 */
#include "analysis/integrator/hybrid/IncrReduct.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

int IncrReductScheme::correct(const Vector& deltaU) {
    // The solver's vector is const, so a copy is scaled. With `reduct` 0.5 an increment of 0.08
    // becomes 0.04, and the next iteration starts from there.
    scaledDeltaU = deltaU;
    scaledDeltaU *= reduct;
    return ImplicitScheme::correct(scaledDeltaU);
}

NewmarkHSIncrReduct::NewmarkHSIncrReduct(const AlphaParameters& parameters, double reduct)
    : IncrReductScheme({"NewmarkHSIncrReduct", classTag}, parameters, reduct) {
    // Makes `finishStep` return without touching the nodes or elements.
    atCommit = AtCommit::Nothing;
}

int NewmarkHSIncrReduct::checkParameters() const {
    // A factor of 0 is refused along with a zero beta or gamma: no iteration could move the
    // displacement.
    return checkParametersAnd("reduct", reduct);
}

int NewmarkHSIncrReduct::transfer(Transfer& io) {
    return transferFields(io, parameters.gamma, parameters.beta, reduct);
}

void NewmarkHSIncrReduct::printDetails(VLM_Stream& stream) const {
    parameters.printGammaAndBeta(stream);
    printCoefficients(stream);
    stream << "  reductionFactor: " << reduct << "\n";
}

int HHTHSIncrReduct::transfer(Transfer& io) {
    return transferWithParameters(io, reduct);
}

void HHTHSIncrReduct::printDetails(VLM_Stream& stream) const {
    parameters.print(stream);
    printCoefficients(stream);
    // The label depends on the weighting, so output of the two variants differs here.
    stream << (weightsForces() ? "  reduct: " : "  reductionFactor: ") << reduct << "\n";
}

CollocationHSIncrReduct::CollocationHSIncrReduct(const CollocationParameters& collocation,
                                                 double reduct)
    : IncrReductScheme({"CollocationHSIncrReduct", classTag}, collocation, reduct) {
    // The predictor only applies the loads, and the commit sets the nodes without updating the
    // elements.
    updateElementsInIterationsOnly();
}

int CollocationHSIncrReduct::transfer(Transfer& io) {
    return transferFields(io, theta, parameters.beta, parameters.gamma, reduct);
}

void CollocationHSIncrReduct::printDetails(VLM_Stream& stream) const {
    printTheta(stream);
    stream << "  reduct: " << reduct << "\n";
    printCoefficients(stream);
}

} // namespace velmora
