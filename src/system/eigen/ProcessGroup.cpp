/*
 * Combines values across processes in a star: the coordinator collects from each channel, folds
 * what arrives into its own values and sends the outcome back. The processes must call the same
 * operations in the same order, with values of equal size, or the messages no longer match.
 */
#include "system/eigen/ProcessGroup.h"

#include "core/ID.h"
#include "core/channel/Transfer.h"

#include <functional>

namespace velmora {
namespace {

int send(Channel& channel, const ID& values) {
    return channel.sendID(0, 0, values);
}
int send(Channel& channel, const Vector& values) {
    return channel.sendVector(0, 0, values);
}
int receive(Channel& channel, ID& values) {
    return channel.recvID(0, 0, values);
}
int receive(Channel& channel, Vector& values) {
    return channel.recvVector(0, 0, values);
}

/// A cooperating process hands its values in and gets the answer back. The coordinating one takes
/// each process's values, in `received`, and then hands out `answer`.
template <class Values, class Take>
int consult(const std::vector<Channel*>& channels, bool cooperating, Values& answer,
            Values& received, Take take) {
    // Sending first matches the coordinator, which reads from every channel before it answers on
    // one.
    if (cooperating)
        return send(*channels[0], answer) < 0 ? -1 : receive(*channels[0], answer);
    for (Channel* channel : channels) {
        received.resize(answer.Size());
        if (receive(*channel, received) < 0)
            return -1;
        take();
    }
    for (Channel* channel : channels)
        if (send(*channel, answer) < 0)
            return -1;
    return 0;
}

} // namespace

int ProcessGroup::transfer(Transfer& io, int dbTag) {
    int otherID = processID;
    if (io.sending() && !isCooperating()) {
        processID = 0;
        // A channel already listed keeps its number; a third new one has position 2 and becomes
        // process 3.
        const auto position =
            std::find(channels.begin(), channels.end(), &io.channel) - channels.begin();
        if (position == std::ssize(channels))
            channels.push_back(&io.channel);
        otherID = static_cast<int>(position) + 1;
    }
    if (io.id(dbTag, otherID) < 0)
        return fail(-1, "WARNING ArpackSOE::", io.pick("send", "recv"),
                    "Self() - failed to send data\n");
    if (io.receiving()) {
        processID = otherID;
        channels = {&io.channel};
    }
    return 0;
}

int ProcessGroup::findLargest(int& value) {
    // The lambda raises `value`, yet `largest` is what goes out, so this ID has to be a view of
    // it.
    ID largest(&value, 1), other;
    return consult(channels, isCooperating(), largest, other,
                   [&] { value = std::max(value, other(0)); });
}

// When a channel fails midway, the coordinator's values already hold part of the sum.
int ProcessGroup::sum(Vector& values) {
    return consult(channels, isCooperating(), values, received, [&] { values += received; });
}

bool ProcessGroup::allAgreeOn(int value) {
    // The coordinator starts at 1 and a mismatch leaves 0 for good: its 4 against 4 and 5 gives 1,
    // then 0.
    int verdict = isCooperating() ? value : 1;
    ID answer(&verdict, 1), other;
    const auto compare = [&] { verdict = verdict && other(0) == value; };
    return consult(channels, isCooperating(), answer, other, compare) >= 0 && verdict == 1;
}

} // namespace velmora
