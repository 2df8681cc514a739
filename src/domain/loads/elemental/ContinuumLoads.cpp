/*
 * Prints a continuum load's class and element, and passes its data, element and tag through one
 * vector record.
 */
#include "domain/loads/elemental/ContinuumLoads.h"

#include "core/channel/Transfer.h"

namespace velmora {

void ContinuumLoad::Print(VLM_Stream& out, int) {
    out << getClassType() << "...  element acted on: " << eleTag << "\n";
}

int ContinuumLoad::transferData(Transfer& io) {
    return checked(io, io.vector(getDbTag(), data, eleTag, tagField()));
}

} // namespace velmora
