/*
 * Turns each record operation into one plain run of bytes: messages, matrices, vectors and IDs are
 * viewed in place and handed to the virtual sendBytes or receiveBytes of the TCP or UDP class. The
 * tags are dropped on the way, so the receiver must ask for records in the order and sizes in
 * which they were sent. A false result becomes a reported -1.
 */
#include "core/channel/SocketChannel.h"

#include "core/Error.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/channel/Message.h"

namespace velmora {
namespace {

template <class Entries>
auto entriesOf(Entries& entries) {
    // This is a view and not a copy, so a receive through it writes straight into the object. It
    // needs the entries, a Matrix's too, to lie contiguously.
    return std::span(entries.begin(), entries.end());
}

std::span<std::byte> bytesOf(const Message& message) {
    return std::as_writable_bytes(std::span(message.getData(), message.getSize()));
}

} // namespace

SocketChannel::SocketChannel(Socket::Kind kind, unsigned port) : socket(kind), kind(kind) {
    // Giving the class name as the operation makes the message read "TCP_Socket::TCP_Socket() -
    // could not bind local address".
    if (!socket.bind(port))
        failure(className(), "could not bind local address\n");
    // Read back from the socket because with port 0 only the system knows the number that
    // addressText must announce.
    localPort = socket.localPort();
}

const char* SocketChannel::className() const {
    return kind == Socket::Kind::Stream ? "TCP_Socket" : "UDP_Socket";
}

int SocketChannel::failure(const char* operation, const char* reason) const {
    return fail(-1, className(), "::", operation, "() - ", reason);
}

const SocketAddress* SocketChannel::asSocketAddress(const ChannelAddress& address) const {
    // The pointer form of the cast gives null for another address type, where a reference cast
    // would throw.
    const auto* socketAddress = dynamic_cast<const SocketAddress*>(&address);
    if (!socketAddress)
        report(className(), "::setNextAddress() - a ", className(), " can only communicate with a ",
               className(), " address given is not of type SocketAddress\n");
    return socketAddress;
}

std::string SocketChannel::addressText() {
    // The first number tells the kind of socket. A stream on port 8080 gives " 1  ", the local
    // address, then " 8080 ".
    return (kind == Socket::Kind::Stream ? " 1  " : " 2  ") + localAddressText() + " " +
           std::to_string(localPort) + " ";
}

int SocketChannel::send(const char* operation, std::span<const std::byte> bytes) {
    return sendBytes(bytes) ? 0 : failure(operation, "the connection is lost\n");
}

int SocketChannel::receive(const char* operation, std::span<std::byte> bytes) {
    return receiveBytes(bytes) ? 0 : failure(operation, "the data did not arrive in full\n");
}

int SocketChannel::sendMsg(int, int, const Message& message) {
    return send("sendMsg", bytesOf(message));
}

int SocketChannel::recvMsg(int, int, Message& message) {
    return receive("recvMsg", bytesOf(message));
}

int SocketChannel::sendMatrix(int, int, const Matrix& matrix) {
    return send("sendMatrix", std::as_bytes(entriesOf(matrix)));
}

int SocketChannel::recvMatrix(int, int, Matrix& matrix) {
    return receive("recvMatrix", std::as_writable_bytes(entriesOf(matrix)));
}

int SocketChannel::sendVector(int, int, const Vector& vector) {
    return send("sendVector", std::as_bytes(entriesOf(vector)));
}

int SocketChannel::recvVector(int, int, Vector& vector) {
    return receive("recvVector", std::as_writable_bytes(entriesOf(vector)));
}

int SocketChannel::sendID(int, int, const ID& id) {
    return send("sendID", std::as_bytes(entriesOf(id)));
}

int SocketChannel::recvID(int, int, ID& id) {
    return receive("recvID", std::as_writable_bytes(entriesOf(id)));
}

} // namespace velmora
