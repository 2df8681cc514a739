#pragma once

#include "core/channel/Channel.h"
#include "core/platform/Socket.h"

namespace velmora {

class SocketAddress final : public ChannelAddress {
public:
    explicit SocketAddress(const Endpoint& endpoint) : endpoint(endpoint) {}

    Type getType() const override { return Type::Socket; }

    Endpoint endpoint;
};

/// A channel to one other program over the network. A record travels as the bytes of its entries,
/// in the host's byte order and with no framing, so both ends must know what comes next.
class SocketChannel : public Channel {
public:
    unsigned getPortNumber() const { return localPort; }
    std::string addressText() override;

    int sendMsg(int dbTag, int commitTag, const Message& message) override;
    int recvMsg(int dbTag, int commitTag, Message& message) override;
    int sendMatrix(int dbTag, int commitTag, const Matrix& matrix) override;
    int recvMatrix(int dbTag, int commitTag, Matrix& matrix) override;
    int sendVector(int dbTag, int commitTag, const Vector& vector) override;
    int recvVector(int dbTag, int commitTag, Vector& vector) override;
    int sendID(int dbTag, int commitTag, const ID& id) override;
    int recvID(int dbTag, int commitTag, ID& id) override;

protected:
    /// Port 0 lets the system choose. A failed bind is reported now and fails the set-up later.
    SocketChannel(Socket::Kind kind, unsigned port);

    virtual bool sendBytes(std::span<const std::byte> bytes) = 0;
    virtual bool receiveBytes(std::span<std::byte> bytes) = 0;

    /// Reports "TCP_Socket::operation() - reason", or its like, and gives -1.
    int failure(const char* operation, const char* reason) const;
    /// Null, after a message, for an address of another type.
    const SocketAddress* asSocketAddress(const ChannelAddress& address) const;

    /// Exchanges the value 1 with the peer, which tells whether its byte order is ours.
    template <class Probe>
    int checkByteOrder(bool speakFirst) {
        const Probe own = 1;
        Probe other = 0;
        const auto speak = [&] { return sendBytes(std::as_bytes(std::span(&own, 1))); };
        const auto listen = [&] {
            return receiveBytes(std::as_writable_bytes(std::span(&other, 1)));
        };
        if (!(speakFirst ? speak() && listen() : listen() && speak()))
            return failure("setUpConnection", "could not exchange the endianness probe\n");
        return other == own ? 0 : failure("setUpConnection", "the peer has another byte order\n");
    }

    Socket socket;
    std::optional<Endpoint> remote;

private:
    const char* className() const;
    int send(const char* operation, std::span<const std::byte> bytes);
    int receive(const char* operation, std::span<std::byte> bytes);

    Socket::Kind kind;
    unsigned localPort = 0;
};

} // namespace velmora
