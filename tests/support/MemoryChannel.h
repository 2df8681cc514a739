#pragma once

#include "core/channel/Channel.h"
#include "persistence/FEM_ObjectBrokerAllClasses.h"

#include <map>
#include <tuple>
#include <vector>

namespace velmora {

/// A datastore in memory. Like the file datastore it keys a record by kind, size, database tag and
/// commit tag, so that records which would overwrite each other on disk do so here.
class MemoryChannel final : public Channel {
public:
    bool isDatastore() const override { return true; }
    int getDbTag() override;

    int sendMsg(int dbTag, int commitTag, const Message& message) override;
    int recvMsg(int dbTag, int commitTag, Message& message) override;
    int recvMsgUnknownSize(int, int, Message&) override { return -1; }
    int sendMatrix(int dbTag, int commitTag, const Matrix& matrix) override;
    int recvMatrix(int dbTag, int commitTag, Matrix& matrix) override;
    int sendVector(int dbTag, int commitTag, const Vector& vector) override;
    int recvVector(int dbTag, int commitTag, Vector& vector) override;
    int sendID(int dbTag, int commitTag, const ID& id) override;
    int recvID(int dbTag, int commitTag, ID& id) override;

    /// How many records have replaced an earlier one.
    int numOverwritten() const { return overwritten; }

private:
    enum class Kind { Message, Matrix, Vector, ID };
    using Key = std::tuple<Kind, std::size_t, int, int>;

    template <class Entries>
    int store(Kind kind, int dbTag, int commitTag, const Entries& entries);
    template <class Entries>
    int load(Kind kind, int dbTag, int commitTag, Entries&& entries) const;

    std::map<Key, std::vector<double>> records;
    int overwritten = 0;
};

/// Sends `original` through a fresh channel into `blank`. False when either side fails, or when
/// two of its records share a key.
bool sendAndReceive(MovableObject& original, MovableObject& blank);

/// What the broker makes of the object's class tag, filled with the object's records; none when
/// any step fails.
template <class Base>
std::unique_ptr<Base> roundTrip(Base& original) {
    std::unique_ptr<Base> copy = theBroker().getNew<Base>(original.getClassTag());
    return copy && sendAndReceive(original, *copy) ? std::move(copy) : nullptr;
}

} // namespace velmora
