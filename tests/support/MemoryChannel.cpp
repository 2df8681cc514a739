#include "support/MemoryChannel.h"

#include "core/Error.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/channel/Message.h"

namespace velmora {

int MemoryChannel::getDbTag() {
    // Objects keep their tags from one channel to the next, so the counter is the process's.
    static int lastDbTag = 0;
    return ++lastDbTag;
}

template <class Entries>
int MemoryChannel::store(Kind kind, int dbTag, int commitTag, const Entries& entries) {
    std::vector<double> values(entries.begin(), entries.end());
    const Key key(kind, values.size(), dbTag, commitTag);
    if (!records.insert_or_assign(key, std::move(values)).second)
        ++overwritten;
    return 0;
}

template <class Entries>
int MemoryChannel::load(Kind kind, int dbTag, int commitTag, Entries&& entries) const {
    const auto found = records.find(Key(kind, entries.end() - entries.begin(), dbTag, commitTag));
    if (found == records.end())
        return -1;
    std::copy(found->second.begin(), found->second.end(), entries.begin());
    return 0;
}

int MemoryChannel::sendMsg(int dbTag, int commitTag, const Message& message) {
    return store(Kind::Message, dbTag, commitTag, std::span(message.getData(), message.getSize()));
}

int MemoryChannel::recvMsg(int dbTag, int commitTag, Message& message) {
    return load(Kind::Message, dbTag, commitTag, std::span(message.getData(), message.getSize()));
}

int MemoryChannel::sendMatrix(int dbTag, int commitTag, const Matrix& matrix) {
    return store(Kind::Matrix, dbTag, commitTag, matrix);
}

int MemoryChannel::recvMatrix(int dbTag, int commitTag, Matrix& matrix) {
    return load(Kind::Matrix, dbTag, commitTag, matrix);
}

int MemoryChannel::sendVector(int dbTag, int commitTag, const Vector& vector) {
    return store(Kind::Vector, dbTag, commitTag, vector);
}

int MemoryChannel::recvVector(int dbTag, int commitTag, Vector& vector) {
    return load(Kind::Vector, dbTag, commitTag, vector);
}

int MemoryChannel::sendID(int dbTag, int commitTag, const ID& id) {
    return store(Kind::ID, dbTag, commitTag, id);
}

int MemoryChannel::recvID(int dbTag, int commitTag, ID& id) {
    return load(Kind::ID, dbTag, commitTag, id);
}

bool sendAndReceive(MovableObject& original, MovableObject& blank) {
    constexpr int commitTag = 1;
    MemoryChannel channel;
    if (original.getDbTag() == 0)
        original.setDbTag(channel.getDbTag());
    blank.setDbTag(original.getDbTag());
    if (original.sendSelf(commitTag, channel) < 0)
        return false;
    if (channel.numOverwritten() > 0) {
        report(original.getClassType(), " sends two records of one size under one database tag\n");
        return false;
    }
    return blank.recvSelf(commitTag, channel, theBroker()) >= 0;
}

} // namespace velmora
