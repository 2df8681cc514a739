#pragma once

#include "core/Error.h"
#include "core/channel/Transfer.h"

namespace velmora {

/// The `transfer` of a class that keeps no record: fails with a message that names the class.
inline int refuseTransfer(const Transfer& io, const char* name) {
    return fail(-1, name,
                io.pick("::sendSelf() - the object cannot be saved\n",
                        "::recvSelf() - the object cannot be restored\n"));
}

} // namespace velmora
