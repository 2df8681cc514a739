/*
 * Refuses copying with a message and null, and sending or receiving with a message and -1, so
 * callers must test both results.
 */
#include "domain/loads/series/RandomProcessSeries.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"

namespace velmora {

std::unique_ptr<TimeSeries> RandomProcessSeries::getCopy() const {
    report(getClassType(), "::getCopy() - not yet implemented\n");
    return nullptr;
}

int RandomProcessSeries::transfer(Transfer& io) {
    return fail(-1, getClassType(), io.pick("::sendSelf()", "::recvSelf()"),
                " - a random process cannot be sent\n");
}

} // namespace velmora
