/*
 * Numbers recorders as they are made and remembers for each whether a write has failed, until
 * checkOutput asks.
 */
#include "domain/response/Recorder.h"

#include "core/channel/Transfer.h"

#include <utility>

namespace velmora {

namespace {
int nextTag = 0;
}

Recorder::Recorder(int classTag) : MovableObject(classTag), TaggedObject(nextTag++) {}

int Recorder::noteWrite(int status) {
    // A later success does not clear an earlier loss.
    if (status >= 0)
        return 0;
    outputLost = true;
    return -1;
}

bool Recorder::checkOutput(std::span<const std::unique_ptr<Recorder>> recorders, bool flush) {
    bool complete = true;
    for (const auto& recorder : recorders) {
        if (!recorder)
            continue;
        // Flushing comes before the mark is read, so a failed flush counts in this same check.
        if (flush)
            recorder->noteWrite(recorder->flushOutput());
        // Reading clears the mark, and the loop goes on after a loss so that no recorder carries
        // an old one into the next check.
        if (std::exchange(recorder->outputLost, false))
            complete = false;
    }
    return complete;
}

int Recorder::transfer(Transfer& io) {
    return io.fail(0, "Recorder::sendSelf() - not yet implemented\n",
                   "Recorder::recvSelf() - not yet implemented\n");
}

} // namespace velmora
