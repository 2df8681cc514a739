#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora {

/// An IPv4 address and a port, both in host byte order. Address 0 is any local interface.
struct Endpoint {
    std::uint32_t address = 0;
    std::uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;

    /// Looks up a host name or dotted address; nothing if it is unknown or the port is no port.
    static std::optional<Endpoint> resolve(const std::string& host, unsigned port);
};

/// The dotted IPv4 address of this machine; empty when its name does not resolve.
std::string localAddressText();

/// An IPv4 socket of the operating system, closed with the object. Calls block and resume after a
/// signal; a peer that has gone makes them fail and never raises SIGPIPE.
class Socket {
public:
    enum class Kind { Stream, Datagram };

    explicit Socket(Kind kind);
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    /// Binds to every interface; port 0 lets the system choose. The socket is closed on failure.
    bool bind(unsigned port);
    bool connect(const Endpoint& remote);
    bool listen();
    /// Waits for one connection and becomes that connection; gives the peer.
    std::optional<Endpoint> accept();

    unsigned localPort() const;
    bool setNoDelay(int value);
    /// Makes a connect, send or receive fail when it has stalled for that long.
    void setTimeout(int seconds);

    bool sendAll(std::span<const std::byte> bytes);
    bool receiveAll(std::span<std::byte> bytes);
    /// The number of bytes received: 0 once the peer has closed, nothing after an error. A
    /// datagram socket takes one datagram, cut to the buffer.
    std::optional<std::size_t> receiveSome(std::span<std::byte> buffer);
    /// The same, and where the datagram came from, for a socket that answers any sender.
    std::optional<std::size_t> receiveFrom(std::span<std::byte> buffer, Endpoint& sender);

private:
    void close();

    int descriptor = -1;
};

} // namespace velmora
