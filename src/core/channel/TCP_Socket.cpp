/*
 * Carries records over one TCP stream in a role fixed at construction: a listener learns its peer
 * from accept, while a connector resolves the peer first and then connects. setUpConnection must
 * succeed before records are exchanged, and remote then holds the one endpoint that setNextAddress
 * agrees to.
 */
#include "core/channel/TCP_Socket.h"

#include "core/channel/Message.h"

namespace velmora {

TCP_Socket::TCP_Socket(unsigned port, bool checkEndianness, int noDelay)
    : SocketChannel(Socket::Kind::Stream, port), listens(true), checkEndianness(checkEndianness),
      noDelay(noDelay) {
    // Listening at once lets a peer connect before this end is ready to accept it.
    socket.listen();
}

TCP_Socket::TCP_Socket(unsigned port, const char* host, bool checkEndianness, int noDelay)
    : SocketChannel(Socket::Kind::Stream, 0), listens(false), checkEndianness(checkEndianness),
      noDelay(noDelay) {
    // An empty result is not reported here; setUpConnection checks for it before connecting.
    remote = Endpoint::resolve(host, port);
}

int TCP_Socket::setUpConnection() {
    if (listens && !(remote = socket.accept()))
        return failure("setUpConnection", "could not accept a connection\n");
    if (!listens && !(remote && socket.connect(*remote)))
        return failure("setUpConnection", "could not connect\n");
    // A refused option is reported but does not end the set-up, since it affects when data is sent
    // and not what arrives.
    if (!socket.setNoDelay(noDelay))
        failure("setUpConnection", "could not set TCP_NODELAY option\n");
    // The connecting end speaks first and the listening end answers, so they never both wait. Both
    // must enable the check, or the probe's four bytes would be taken for the start of a record.
    return checkEndianness ? checkByteOrder<std::int32_t>(!listens) : 0;
}

int TCP_Socket::setNextAddress(const ChannelAddress& address) {
    const SocketAddress* next = asSocketAddress(address);
    if (!next)
        return -1;
    if (next->endpoint == remote)
        return 0;
    return failure("setNextAddress",
                   "a TCP_Socket can only communicate with one other TCP_Socket\n");
}

int TCP_Socket::recvMsgUnknownSize(int, int, Message& message) {
    std::span<char> room(message.getData(), message.getSize());
    while (!room.empty()) {
        // An error and a connection closed by the peer, which gives 0 bytes, are handled alike.
        const std::size_t count = socket.receiveSome(std::as_writable_bytes(room)).value_or(0);
        if (count == 0)
            return failure("recvMsgUnknownSize", "the connection is lost\n");
        const char last = room[count - 1];
        room = room.subspan(count);
        // Only the last byte of a chunk is tested for the end of the text, so the sender must not
        // follow the text with more data at once.
        if (last == '\0')
            return 0;
        // The zero goes after the line end, which needs one more byte: "ab\n" fits a message of 4
        // bytes, but in one of 3 it fails as too long.
        if (last == '\n' && !room.empty()) {
            room.front() = '\0';
            return 0;
        }
    }
    return failure("recvMsgUnknownSize", "the text is longer than the message\n");
}

} // namespace velmora
