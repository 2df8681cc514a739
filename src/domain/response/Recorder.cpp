#include "domain/response/Recorder.h"

#include "core/channel/Transfer.h"

namespace velmora {

namespace {
int nextTag = 0;
}

Recorder::Recorder(int classTag) : MovableObject(classTag), TaggedObject(nextTag++) {}

int Recorder::transfer(Transfer& io) {
    return io.fail(0, "Recorder::sendSelf() - not yet implemented\n",
                   "Recorder::recvSelf() - not yet implemented\n");
}

} // namespace velmora
