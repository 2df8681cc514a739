/*
 * Numbers channels from one counter shared by them all, starting at 1, and lets each object send
 * or receive itself through the channel.
 */
#include "core/channel/Channel.h"

#include "core/MovableObject.h"

namespace velmora {

Channel::Channel() {
    renewTag();
}

void Channel::renewTag() {
    static int numChannels = 0;
    channelID = ++numChannels;
}

int Channel::sendObj(int commitTag, MovableObject& object) {
    return object.sendSelf(commitTag, *this);
}

int Channel::recvObj(int commitTag, MovableObject& object, FEM_ObjectBroker& broker) {
    return object.recvSelf(commitTag, *this, broker);
}

} // namespace velmora
