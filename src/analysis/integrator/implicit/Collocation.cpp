/*
 * Supplies the transfer and printing for two collocation schemes, whose stepping is done by
 * `ImplicitScheme`.
 */
#include "analysis/integrator/implicit/Collocation.h"

namespace velmora {

int Collocation::transfer(Transfer& io) {
    return transferFields(io, theta, parameters.beta, parameters.gamma);
}

void Collocation::printDetails(VLM_Stream& stream) const {
    printTheta(stream);
    printCoefficients(stream);
}

// Beta 1/6 and gamma 1/2 stand for an acceleration linear in time. The default theta of 0 does not
// pass `checkParameters`; a positive one must replace it first.
WilsonTheta::WilsonTheta(double theta)
    : ImplicitScheme({"WilsonTheta", classTag}, CollocationParameters{theta, 1.0 / 6.0, 0.5}) {
    reports.update.wrongSizeText = "Vectors of incompatable size ";
    reports.sendPrefix = "";
    reports.printIndent = "\t ";
}

int WilsonTheta::transfer(Transfer& io) {
    return transferFields(io, theta);
}

void WilsonTheta::printDetails(VLM_Stream& stream) const {
    printTheta(stream);
    printCoefficients(stream);
}

} // namespace velmora
