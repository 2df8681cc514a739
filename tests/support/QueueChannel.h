#pragma once

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/channel/Channel.h"
#include "core/channel/Message.h"

#include <deque>
#include <vector>

namespace velmora {

/// One end of a connection in memory. Like a socket it delivers records in order, but it fails
/// where a socket would wait, and on a record of another size than the one expected.
class QueueChannel final : public Channel {
public:
    void connect(QueueChannel& other) {
        peer = &other;
        other.peer = this;
    }
    std::size_t numWaiting() const { return waiting.size(); }

    int sendMsg(int, int, const Message& message) override { return push(bytesOf(message)); }
    int recvMsg(int, int, Message& message) override { return pop(bytesOf(message)); }
    int recvMsgUnknownSize(int, int, Message&) override { return -1; }
    int sendMatrix(int, int, const Matrix& matrix) override { return push(matrix); }
    int recvMatrix(int, int, Matrix& matrix) override { return pop(matrix); }
    int sendVector(int, int, const Vector& vector) override { return push(vector); }
    int recvVector(int, int, Vector& vector) override { return pop(vector); }
    int sendID(int, int, const ID& id) override { return push(id); }
    int recvID(int, int, ID& id) override { return pop(id); }

private:
    static std::span<char> bytesOf(const Message& message) {
        return {message.getData(), static_cast<std::size_t>(message.getSize())};
    }

    template <class Entries>
    int push(const Entries& entries) {
        peer->waiting.emplace_back(entries.begin(), entries.end());
        return 0;
    }

    template <class Entries>
    int pop(Entries&& entries) {
        if (waiting.empty() || std::ssize(waiting.front()) != entries.end() - entries.begin())
            return -1;
        std::copy(waiting.front().begin(), waiting.front().end(), entries.begin());
        waiting.pop_front();
        return 0;
    }

    QueueChannel* peer = this;
    std::deque<std::vector<double>> waiting;
};

} // namespace velmora
