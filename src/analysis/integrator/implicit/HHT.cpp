/*
 * Supplies the transfer and printing for the HHT family; `ImplicitScheme` does the stepping, and
 * the classes differ in which weights they expose.
 */
#include "analysis/integrator/implicit/HHT.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

int HHT::transfer(Transfer& io) {
    return transferFields(io, parameters.alphaF, parameters.beta, parameters.gamma);
}

void HHT::printDetails(VLM_Stream& stream) const {
    parameters.printWithOneAlpha(stream);
    printCoefficients(stream);
}

int HHTGeneralized::transfer(Transfer& io) {
    return transferWithParameters(io);
}

void HHTGeneralized::printDetails(VLM_Stream& stream) const {
    parameters.print(stream);
    printCoefficients(stream);
}

GeneralizedAlpha::GeneralizedAlpha(const AlphaParameters& parameters)
    : ImplicitScheme({"GeneralizedAlpha", classTag}, parameters) {
    reports.commitDomain = -4;
    reports.printIndent = "\t ";
}

int GeneralizedAlpha::transfer(Transfer& io) {
    // The names bind by position, so they must follow the order of the members of
    // `AlphaParameters`. They are references, so that a transfer works on the parameters
    // themselves. The order in which the fields travel is separate and puts alphaF first.
    auto& [alphaM, alphaF, beta, gamma] = parameters;
    return transferFields(io, alphaF, alphaM, beta, gamma);
}

void GeneralizedAlpha::printDetails(VLM_Stream& stream) const {
    const auto& [alphaM, alphaF, beta, gamma] = parameters;
    stream << "  alphaF: " << alphaF << "  alphaM: " << alphaM << "  beta: " << beta
           << "  gamma: " << gamma << "\n";
    printCoefficients(stream);
}

} // namespace velmora
