/*
 * Carries gamma, the one parameter its constructor takes, through a transfer, and prints it with
 * the coefficients c2 and c3.
 */
#include "analysis/integrator/explicit/NewmarkExplicit.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

int NewmarkExplicit::transfer(Transfer& io) {
    return transferFields(io, parameters.gamma);
}

void NewmarkExplicit::printDetails(VLM_Stream& stream) const {
    stream << "  gamma: " << parameters.gamma << "\n";
    stream << "  c2: " << c2 << "  c3: " << c3 << "\n";
}

} // namespace velmora
