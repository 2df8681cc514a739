#pragma once

#include "core/channel/SocketChannel.h"

namespace velmora {

/// A channel over one TCP connection, which `setUpConnection` accepts or makes.
class TCP_Socket final : public SocketChannel {
public:
    /// Listens on a local port.
    explicit TCP_Socket(unsigned port, bool checkEndianness = false, int noDelay = 0);
    /// Connects to a port of a host, given by name or dotted address.
    TCP_Socket(unsigned port, const char* host, bool checkEndianness = false, int noDelay = 0);

    int setUpConnection() override;
    /// Succeeds only for the peer's address.
    int setNextAddress(const ChannelAddress& address) override;
    /// Receives a text that ends in a zero byte or a line end, and leaves it zero-terminated.
    int recvMsgUnknownSize(int dbTag, int commitTag, Message& message) override;

private:
    bool sendBytes(std::span<const std::byte> bytes) override { return socket.sendAll(bytes); }
    bool receiveBytes(std::span<std::byte> bytes) override { return socket.receiveAll(bytes); }

    bool listens;
    bool checkEndianness;
    int noDelay;
};

} // namespace velmora
