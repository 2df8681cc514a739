/*
 * Runs the one virtual `transfer` for both directions; receiving also turns a non-negative result
 * into -1 unless `receivedEachOnce` holds.
 */
#include "core/MovableObject.h"

#include "core/channel/Transfer.h"

namespace velmora {

int MovableObject::sendSelf(int commitTag, Channel& channel) {
    Transfer io(commitTag, channel);
    return transfer(io);
}

int MovableObject::recvSelf(int commitTag, Channel& channel, FEM_ObjectBroker& broker) {
    Transfer io(commitTag, channel, broker);
    const int result = transfer(io);
    return result < 0 || io.receivedEachOnce() ? result : -1;
}

} // namespace velmora
