/*
 * Carries records as UDP datagrams to and from one peer, cutting long ones into pieces by the same
 * rule in both directions. choosePeer fixes the peer, at construction or through setNextAddress,
 * and setUpConnection then trades a one-byte greeting with it. UDP may lose or reorder datagrams,
 * and nothing here resends or sorts them.
 */
#include "core/channel/UDP_Socket.h"

#include <algorithm>

namespace velmora {
namespace {

template <class Byte, class Move>
bool inDatagrams(std::span<Byte> bytes, Move move) {
    // A record of 20000 bytes moves as 9126, 9126 and 1748. An empty one moves no datagram, so the
    // receiver waits for none.
    while (!bytes.empty()) {
        const std::size_t size = std::min(bytes.size(), UDP_Socket::largestDatagram);
        if (!move(bytes.first(size)))
            return false;
        bytes = bytes.subspan(size);
    }
    return true;
}

} // namespace

UDP_Socket::UDP_Socket(unsigned port, const char* host, bool checkEndianness)
    : SocketChannel(Socket::Kind::Datagram, 0), checkEndianness(checkEndianness) {
    // The result is dropped here; a failure leaves remote empty, which setUpConnection reports.
    choosePeer(Endpoint::resolve(host, port));
}

bool UDP_Socket::choosePeer(const std::optional<Endpoint>& peer) {
    // The system then drops other senders' datagrams, and reports a peer whose port is closed.
    if (!peer || !socket.connect(*peer))
        return false;
    // Set only after connect succeeds, so a failed change of peer keeps the earlier endpoint here.
    remote = peer;
    return true;
}

int UDP_Socket::setUpConnection() {
    std::byte greeting[] = {std::byte{'a'}};
    // The answer overwrites the greeting, and its value is not compared.
    if (!remote || !sendBytes(greeting) || !receiveBytes(greeting))
        return failure("setUpConnection", "could not connect\n");
    return checkEndianness ? checkByteOrder<std::uint8_t>(true) : 0;
}

int UDP_Socket::setNextAddress(const ChannelAddress& address) {
    const SocketAddress* next = asSocketAddress(address);
    if (!next)
        return -1;
    return choosePeer(next->endpoint) ? 0 : failure("setNextAddress", "could not connect\n");
}

int UDP_Socket::recvMsgUnknownSize(int, int, Message&) {
    return failure("recvMsgUnknownSize", "not implemented yet.");
}

bool UDP_Socket::sendBytes(std::span<const std::byte> bytes) {
    return inDatagrams(bytes, [this](auto piece) { return socket.sendAll(piece); });
}

bool UDP_Socket::receiveBytes(std::span<std::byte> bytes) {
    // Each piece must arrive as one datagram of exactly the expected size; a shorter one or an
    // error fails the whole record.
    return inDatagrams(bytes,
                       [this](auto piece) { return socket.receiveSome(piece) == piece.size(); });
}

} // namespace velmora
