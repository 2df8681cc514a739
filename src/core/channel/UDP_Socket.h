#pragma once

#include "core/channel/SocketChannel.h"

namespace velmora {

/// A channel of UDP datagrams to and from one peer; datagrams of any other sender are ignored.
class UDP_Socket final : public SocketChannel {
public:
    /// A longer record is split into datagrams of this many bytes and one for the rest.
    static constexpr std::size_t largestDatagram = 9126;

    UDP_Socket(unsigned port, const char* host, bool checkEndianness = false);

    /// Greets the peer and waits for its answer.
    int setUpConnection() override;
    int setNextAddress(const ChannelAddress& address) override;
    int recvMsgUnknownSize(int dbTag, int commitTag, Message& message) override;

private:
    bool choosePeer(const std::optional<Endpoint>& peer);
    bool sendBytes(std::span<const std::byte> bytes) override;
    bool receiveBytes(std::span<std::byte> bytes) override;

    bool checkEndianness;
};

} // namespace velmora
