/*
 * Sends, receives and prints the settings of the two explicit alpha schemes, with the set of
 * fields chosen by whether forces or states are weighted.
 */
#include "analysis/integrator/explicit/HHTExplicit.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

int HHTExplicit::transfer(Transfer& io) {
    // The variant with weighted forces is constructed with updateElemDisp false, so the flag is
    // left out here and in printDetails(); both ends of a transfer must use the same weighting.
    if (weightsForces())
        return transferFields(io, parameters.alphaF, parameters.gamma);
    return transferFields(io, parameters.alphaF, parameters.gamma, updateElemDisp);
}

void HHTExplicit::printDetails(VLM_Stream& stream) const {
    stream << "  alpha: " << parameters.alphaF << " gamma: " << parameters.gamma << "\n";
    stream << "  c2: " << c2 << " c3: " << c3 << "\n";
    if (!weightsForces())
        printUpdateElemDisp(stream);
}

int HHTGeneralizedExplicit::transfer(Transfer& io) {
    if (weightsForces())
        return transferWithParameters(io);
    return transferWithParameters(io, updateElemDisp);
}

void HHTGeneralizedExplicit::printDetails(VLM_Stream& stream) const {
    parameters.print(stream);
    printCoefficients(stream);
    if (!weightsForces())
        printUpdateElemDisp(stream);
}

} // namespace velmora
