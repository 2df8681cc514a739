#pragma once

#include <string>

namespace velmora {

class FEM_ObjectBroker;
class ID;
class Matrix;
class Message;
class MovableObject;
class Vector;

/// The remote end of a channel.
class ChannelAddress {
public:
    enum class Type { Socket = 1 };

    virtual ~ChannelAddress() = default;
    virtual Type getType() const = 0;
};

/// A transport of records: a socket or a datastore. A datastore keys a record by its kind, its
/// size, its database tag and its commit tag; a socket delivers records in order and ignores the
/// tags. The receiver always provides an object of the size it expects.
///
/// Every operation gives 0, or a negative value on failure.
class Channel {
public:
    Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    virtual ~Channel() = default;

    /// Unique within the process, counted from 1.
    int getTag() const { return channelID; }

    /// Tells another program how to reach this channel.
    virtual std::string addressText() { return {}; }
    virtual int setUpConnection() { return 0; }
    /// Names the remote end of the operations that follow.
    virtual int setNextAddress(const ChannelAddress&) { return 0; }
    virtual const ChannelAddress* getLastSendersAddress() { return nullptr; }

    virtual bool isDatastore() const { return false; }
    /// A database tag not handed out before; 0 from a channel that needs none.
    virtual int getDbTag() { return 0; }

    int sendObj(int commitTag, MovableObject& object);
    int recvObj(int commitTag, MovableObject& object, FEM_ObjectBroker& broker);

    virtual int sendMsg(int dbTag, int commitTag, const Message& message) = 0;
    virtual int recvMsg(int dbTag, int commitTag, Message& message) = 0;
    /// Receives a text whose length the receiver does not know.
    virtual int recvMsgUnknownSize(int dbTag, int commitTag, Message& message) = 0;
    virtual int sendMatrix(int dbTag, int commitTag, const Matrix& matrix) = 0;
    virtual int recvMatrix(int dbTag, int commitTag, Matrix& matrix) = 0;
    virtual int sendVector(int dbTag, int commitTag, const Vector& vector) = 0;
    virtual int recvVector(int dbTag, int commitTag, Vector& vector) = 0;
    virtual int sendID(int dbTag, int commitTag, const ID& id) = 0;
    virtual int recvID(int dbTag, int commitTag, ID& id) = 0;

protected:
    /// Takes a new tag, so that objects no longer count on what they have sent here.
    void renewTag();

private:
    int channelID;
};

} // namespace velmora
