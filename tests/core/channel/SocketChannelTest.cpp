#include "core/channel/Message.h"
#include "core/channel/TCP_Socket.h"
#include "core/channel/UDP_Socket.h"
#include "core/stream/TCP_Stream.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"

#include <array>
#include <future>
#include <numeric>

namespace velmora {
namespace {

constexpr const char* loopback = "127.0.0.1";

template <class Values>
bool sendRaw(Socket& socket, const Values& values) {
    return socket.sendAll(std::as_bytes(std::span(values)));
}

/// A bare socket that a channel on the port talks to.
Socket peerOf(unsigned port, Socket socket) {
    EXPECT_TRUE(socket.connect(*Endpoint::resolve(loopback, port)));
    return socket;
}

Vector counting(int size) {
    Vector values(size);
    std::iota(values.begin(), values.end(), 1.0);
    return values;
}

TEST(TCP_Socket, CarriesRecordsLongerThanTheNetworkBuffers) {
    TCP_Socket server(0, true);
    TCP_Socket client(server.getPortNumber(), "localhost", true, 1);
    const Vector sent = counting(1'000'000);
    auto sender = std::async(std::launch::async, [&] {
        return client.setUpConnection() + client.sendVector(0, 0, sent) +
               client.sendID(0, 0, ID{7, -8});
    });
    Vector received(sent.Size());
    ID id(2);
    EXPECT_EQ(server.setUpConnection(), 0);
    EXPECT_EQ(server.recvVector(0, 0, received), 0);
    EXPECT_EQ(server.recvID(0, 0, id), 0);
    EXPECT_EQ(sender.get(), 0);
    EXPECT_TRUE(received == sent);
    EXPECT_EQ(id, (ID{7, -8}));
}

TEST(TCP_Socket, HasNoFramingAndFailsWhenThePeerHangsUp) {
    ErrorCapture errors;
    TCP_Socket channel(0);
    std::optional peer = peerOf(channel.getPortNumber(), Socket(Socket::Kind::Stream));
    ASSERT_EQ(channel.setUpConnection(), 0);

    Matrix matrix(2, 2);
    sendRaw(*peer, std::array{1.0, 3.0, 2.0, 4.0});
    EXPECT_EQ(channel.recvMatrix(0, 0, matrix), 0);
    EXPECT_EQ(matrix(0, 1), 2.0);

    char text[] = "######";
    Message message(text, 6);
    sendRaw(*peer, std::string_view("ok\n"));
    EXPECT_EQ(channel.recvMsgUnknownSize(0, 0, message), 0);
    EXPECT_STREQ(text, "ok\n");
    sendRaw(*peer, std::string_view("too long\n"));
    EXPECT_EQ(channel.recvMsgUnknownSize(0, 0, message), -1);

    peer.reset();
    Vector values(1'000'000);
    EXPECT_EQ(channel.recvVector(0, 0, values), -1);
    EXPECT_EQ(channel.sendVector(0, 0, values), -1);
    EXPECT_TRUE(errors.contains("TCP_Socket::sendVector() - the connection is lost"));
}

TEST(TCP_Socket, ReportsAFailedSetUp) {
    ErrorCapture errors;
    TCP_Socket channel(0, true);
    const unsigned port = channel.getPortNumber();
    EXPECT_EQ(TCP_Socket(port).setUpConnection(), -1);
    EXPECT_TRUE(errors.contains("TCP_Socket::TCP_Socket() - could not bind local address"));

    Socket bigEndian = peerOf(port, Socket(Socket::Kind::Stream));
    sendRaw(bigEndian, std::array<char, 4>{0, 0, 0, 1});
    EXPECT_EQ(channel.setUpConnection(), -1);
    EXPECT_TRUE(errors.contains("another byte order"));

    EXPECT_EQ(TCP_Socket(port, loopback).setUpConnection(), -1);
    EXPECT_EQ(TCP_Socket(70000, loopback).setUpConnection(), -1);
}

TEST(UDP_Socket, SplitsRecordsAndTakesOnlyWholeOnesFromItsPeer) {
    ErrorCapture errors;
    Socket bound(Socket::Kind::Datagram);
    ASSERT_TRUE(bound.bind(0));
    UDP_Socket channel(bound.localPort(), loopback, true);
    std::optional peer = peerOf(channel.getPortNumber(), std::move(bound));
    Socket stranger = peerOf(channel.getPortNumber(), Socket(Socket::Kind::Datagram));
    sendRaw(*peer, std::array{'b'});
    sendRaw(*peer, std::array{'\1'});
    ASSERT_EQ(channel.setUpConnection(), 0);

    const Vector sent = counting(1141);
    EXPECT_EQ(channel.sendVector(0, 0, sent), 0);
    sendRaw(stranger, std::vector<char>(9126));
    std::vector<std::byte> buffer(20000);
    for (const std::size_t size : {1, 1, 9126, 2}) {
        ASSERT_EQ(peer->receiveSome(buffer), size);
        if (size > 1)
            peer->sendAll(std::span(buffer).first(size));
    }
    Vector echo(sent.Size());
    EXPECT_EQ(channel.recvVector(0, 0, echo), 0);
    EXPECT_TRUE(echo == sent);

    sendRaw(*peer, std::array{1.0});
    EXPECT_EQ(channel.recvVector(0, 0, echo), -1);
    peer.reset();
    EXPECT_EQ(channel.setUpConnection(), -1);
}

TEST(UDP_Socket, TwoChannelsExchangeRecordsInBothDirections) {
    // Neither end knows the other's port before both exist, so the first is pointed afterwards.
    UDP_Socket first(1, loopback, true);
    UDP_Socket second(first.getPortNumber(), loopback, true);
    const SocketAddress secondAddress(*Endpoint::resolve(loopback, second.getPortNumber()));
    ASSERT_EQ(first.setNextAddress(secondAddress), 0);
    auto answer = std::async(std::launch::async, [&] {
        Vector received(2000);
        const int result = second.setUpConnection() + second.recvVector(0, 0, received);
        return result == 0 ? second.sendVector(0, 0, 2 * received) : result;
    });
    ASSERT_EQ(first.setUpConnection(), 0);
    const Vector sent = counting(2000);
    EXPECT_EQ(first.sendVector(0, 0, sent), 0);
    Vector doubled(sent.Size());
    EXPECT_EQ(first.recvVector(0, 0, doubled), 0);
    EXPECT_EQ(answer.get(), 0);
    EXPECT_TRUE(doubled == 2 * sent);
}

TEST(TCP_Stream, AnnouncesEachNewRowSizeAndEndsWithAMark) {
    TCP_Socket server(0);
    auto rows = std::async(std::launch::async, [port = server.getPortNumber()] {
        TCP_Stream stream(port, loopback);
        return stream.write(Vector{1, 2, 3}) + stream.write(Vector()) +
               stream.write(Vector{4, 5, 6}) + stream.write(Vector{7, 8, 9, 10, 11});
    });
    ASSERT_EQ(server.setUpConnection(), 0);
    // Each message is as long as the row size last announced, plus one.
    const std::vector<Vector> expected = {
        {3}, {3, 1, 2, 3}, {3, 4, 5, 6}, {5, 4, 5, 6}, {5, 7, 8, 9, 10, 11}, {-1, 7, 8, 9, 10, 11},
    };
    for (const Vector& message : expected) {
        Vector received(message.Size());
        ASSERT_EQ(server.recvVector(0, 0, received), 0);
        EXPECT_EQ(received, message);
    }
    EXPECT_EQ(rows.get(), 0);

    ErrorCapture errors;
    TCP_Stream unconnected(server.getPortNumber(), loopback);
    EXPECT_FALSE(unconnected.isConnected());
    EXPECT_EQ(unconnected.write(Vector{1}), -1);
    EXPECT_TRUE(errors.contains("TCP_Stream - Failed to set up connection"));
}

} // namespace
} // namespace velmora
