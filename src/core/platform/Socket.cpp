#include "core/platform/Socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <limits>
#include <utility>

namespace velmora {
namespace {

constexpr unsigned highestPort = std::numeric_limits<std::uint16_t>::max();

/// An endpoint in the form that the system calls read and fill.
struct SystemAddress {
    sockaddr_in value{};
    socklen_t length = sizeof(sockaddr_in);

    explicit SystemAddress(const Endpoint& endpoint = {}) {
        value.sin_family = AF_INET;
        value.sin_addr.s_addr = htonl(endpoint.address);
        value.sin_port = htons(endpoint.port);
    }

    sockaddr* get() { return reinterpret_cast<sockaddr*>(&value); }
    Endpoint endpoint() const { return {ntohl(value.sin_addr.s_addr), ntohs(value.sin_port)}; }
};

template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

template <class Value>
bool setOption(int descriptor, int level, int name, const Value& value) {
    return setsockopt(descriptor, level, name, &value, sizeof value) == 0;
}

} // namespace

std::optional<Endpoint> Endpoint::resolve(const std::string& host, unsigned port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (port > highestPort || getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;
    const auto address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return Endpoint{ntohl(address), static_cast<std::uint16_t>(port)};
}

std::string localAddressText() {
    std::array<char, NI_MAXHOST> name{};
    if (gethostname(name.data(), name.size() - 1) != 0)
        return {};
    const auto local = Endpoint::resolve(name.data(), 0);
    if (!local)
        return {};
    std::array<char, INET_ADDRSTRLEN> text{};
    const SystemAddress address(*local);
    inet_ntop(AF_INET, &address.value.sin_addr, text.data(), text.size());
    return text.data();
}

Socket::Socket(Kind kind)
    : descriptor(
          ::socket(AF_INET, (kind == Kind::Stream ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0)) {
    // Lets a script that is run again listen on the port its last run has just closed.
    if (kind == Kind::Stream)
        setOption(descriptor, SOL_SOCKET, SO_REUSEADDR, 1);
}

Socket::Socket(Socket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    std::swap(descriptor, other.descriptor);
    return *this;
}

Socket::~Socket() {
    close();
}

void Socket::close() {
    if (descriptor >= 0)
        ::close(std::exchange(descriptor, -1));
}

bool Socket::bind(unsigned port) {
    SystemAddress local({INADDR_ANY, static_cast<std::uint16_t>(port)});
    if (port <= highestPort && ::bind(descriptor, local.get(), local.length) == 0)
        return true;
    close();
    return false;
}

bool Socket::connect(const Endpoint& remote) {
    SystemAddress address(remote);
    return uninterrupted([&] { return ::connect(descriptor, address.get(), address.length); }) == 0;
}

bool Socket::listen() {
    return ::listen(descriptor, 1) == 0;
}

std::optional<Endpoint> Socket::accept() {
    SystemAddress peer;
    const int connection =
        uninterrupted([&] { return accept4(descriptor, peer.get(), &peer.length, SOCK_CLOEXEC); });
    if (connection < 0)
        return std::nullopt;
    close();
    descriptor = connection;
    return peer.endpoint();
}

unsigned Socket::localPort() const {
    SystemAddress local;
    return getsockname(descriptor, local.get(), &local.length) == 0 ? local.endpoint().port : 0;
}

bool Socket::setNoDelay(int value) {
    return setOption(descriptor, IPPROTO_TCP, TCP_NODELAY, value);
}

void Socket::setTimeout(int seconds) {
    const timeval limit{seconds, 0};
    setOption(descriptor, SOL_SOCKET, SO_RCVTIMEO, limit);
    setOption(descriptor, SOL_SOCKET, SO_SNDTIMEO, limit);
}

bool Socket::sendAll(std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const auto sent = uninterrupted(
            [&] { return ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (sent <= 0)
            return false;
        bytes = bytes.subspan(sent);
    }
    return true;
}

bool Socket::receiveAll(std::span<std::byte> bytes) {
    while (!bytes.empty()) {
        const std::size_t received = receiveSome(bytes).value_or(0);
        if (received == 0)
            return false;
        bytes = bytes.subspan(received);
    }
    return true;
}

std::optional<std::size_t> Socket::receiveSome(std::span<std::byte> buffer) {
    const auto received =
        uninterrupted([&] { return ::recv(descriptor, buffer.data(), buffer.size(), 0); });
    if (received < 0)
        return std::nullopt;
    return received;
}

std::optional<std::size_t> Socket::receiveFrom(std::span<std::byte> buffer, Endpoint& sender) {
    SystemAddress from;
    const auto received = uninterrupted([&] {
        return ::recvfrom(descriptor, buffer.data(), buffer.size(), 0, from.get(), &from.length);
    });
    if (received < 0)
        return std::nullopt;
    sender = from.endpoint();
    return received;
}

} // namespace velmora
