/*
 * Fetches a page with one GET request over a fresh connection, and percent-encodes text for use in
 * addresses. `httpGet` connects, sends the request and lets `ReplyReader` take the reply. The
 * reader gathers all received bytes in `text`, and `position` marks how far they have been
 * consumed, so the head, the lines and the body are cut from one buffer in turn. A failure at any
 * stage gives an empty optional, whereas an HTTP error status still comes back as a reply.
 */
#include "core/http/Http.h"

#include "core/Words.h"
#include "core/platform/Socket.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>

namespace velmora {
namespace {

constexpr int timeoutSeconds = 30;
// 256 MiB, counted over everything received, head and chunk sizes included.
constexpr std::size_t largestReply = std::size_t{256} << 20;
constexpr auto notFound = std::string::npos;

std::optional<Socket> establishHTTPConnection(const std::string& host, unsigned port) {
    Socket socket(Socket::Kind::Stream);
    if (!socket.bind(0)) {
        std::cerr << "establishHTTPConnection - could not bind local address\n";
        return std::nullopt;
    }
    socket.setTimeout(timeoutSeconds);
    const auto server = Endpoint::resolve(host, port);
    if (!server || !socket.connect(*server)) {
        std::cerr << "establishHTTPConnection - could not connect\n";
        return std::nullopt;
    }
    return socket;
}

/// The number that a text starts with, after any blanks.
std::optional<std::size_t> leadingCount(std::string_view text, int base = 10) {
    // A text of blanks alone finds no position; the minimum then removes it all, and the parse
    // fails.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    std::size_t count = 0;
    // Parsing stops at the first character that is no digit of the base: "1a;x" in base 16 gives
    // 26. A number too large for the type gives nothing.
    if (std::from_chars(text.data(), text.data() + text.size(), count, base).ec != std::errc())
        return std::nullopt;
    return count;
}

/// Takes one reply off a connection, reading no further than the reply says it reaches.
class ReplyReader {
public:
    explicit ReplyReader(Socket& socket) : socket(socket) {}

    std::optional<HttpReply> read() {
        const auto head = readHead();
        if (!head)
            return std::nullopt;
        // Chunked transfer goes before a stated length; a length that could not be parsed counts
        // as unstated.
        auto body = head->chunked  ? readChunks()
                    : head->length ? readBytes(*head->length)
                                   : readToEnd();
        if (!body)
            return std::nullopt;
        return HttpReply{head->status, std::move(*body)};
    }

private:
    struct Head {
        int status = 0;
        bool chunked = false;
        std::optional<std::size_t> length;
    };

    bool receiveMore() {
        std::array<char, 4096> buffer;
        const auto count = socket.receiveSome(std::as_writable_bytes(std::span(buffer)));
        // True only when the peer ended the connection: a failed receive holds no count and
        // compares unequal to 0. `readToEnd` depends on this difference.
        closed = count == 0;
        if (!count || closed || text.size() > largestReply)
            return false;
        text.append(buffer.data(), *count);
        return true;
    }

    std::optional<std::string> readBytes(std::size_t count) {
        // `position` never passes the end of `text`, so the unsigned difference cannot wrap.
        while (text.size() - position < count)
            if (!receiveMore())
                return std::nullopt;
        position += count;
        return text.substr(position - count, count);
    }

    /// Receives until the marker has arrived; gives its position.
    std::size_t await(std::string_view marker) {
        std::size_t from = position;
        while (true) {
            if (const std::size_t found = text.find(marker, from); found != notFound)
                return found;
            // Steps back by the marker's length, so that a marker split between two receipts is
            // still found, but never to before `position`. With 7 characters sought from position
            // 0, 10 received bytes resume at 3, and 3 bytes at 0.
            from = std::max(position + marker.size(), text.size()) - marker.size();
            if (!receiveMore())
                return notFound;
        }
    }

    std::optional<std::string> readLine() {
        const std::size_t end = await("\n");
        if (end == notFound)
            return std::nullopt;
        // The line break has already arrived, so this read cannot fail and the result needs no
        // check.
        auto line = readBytes(end + 1 - position);
        // For a bare line break nothing is found, and the wrapped index plus 1 is 0: the line
        // becomes empty, which marks the end of the head.
        line->erase(line->find_last_not_of("\r\n") + 1);
        return line;
    }

    std::optional<Head> readHead() {
        auto line = readLine();
        if (!line || !line->starts_with("HTTP/") || line->find(' ') == notFound)
            return std::nullopt;
        Head head;
        // Takes the blank and three characters, " 200" giving 200; a status that is not a number
        // becomes 0.
        head.status = static_cast<int>(leadingCount(line->substr(line->find(' '), 4)).value_or(0));
        while ((line = readLine()) && !line->empty()) {
            *line = toLowerCase(*line);
            if (line->starts_with("content-length:"))
                head.length = leadingCount(line->substr(line->find(':') + 1));
            else if (line->starts_with("transfer-encoding:"))
                head.chunked = line->find("chunked") != notFound;
        }
        // No line here means that the connection gave out before the blank line that ends the
        // head.
        return line ? std::optional(head) : std::nullopt;
    }

    std::optional<std::string> readChunks() {
        std::string body;
        while (const auto line = readLine()) {
            const auto size = leadingCount(*line, 16);
            // An unreadable size is not equal to 0, so it falls through to the failure below
            // instead of ending the body.
            if (size == 0)
                return body;
            const auto chunk = size ? readBytes(*size) : std::nullopt;
            // The extra line read consumes the line break that follows the chunk's data.
            if (!chunk || !readLine())
                break;
            body += *chunk;
        }
        return std::nullopt;
    }

    /// A body of unstated length ends with the connection, or with the end of its page.
    std::optional<std::string> readToEnd() {
        // A timeout, a receive error or an oversized reply leaves `closed` false and fails, while
        // an ended connection makes whatever arrived the body.
        if (await("</html>") == notFound && !closed)
            return std::nullopt;
        return text.substr(position);
    }

    Socket& socket;
    std::string text;
    std::size_t position = 0;
    bool closed = false;
};

} // namespace

std::optional<HttpReply> httpGet(const std::string& host, std::string_view path, unsigned port) {
    auto socket = establishHTTPConnection(host, port);
    if (!socket)
        return std::nullopt;
    // Host and path go in as given, so the caller must have encoded them. As the connection is
    // asked to stay open, the reader has to find the reply's end by itself.
    const std::string request = "GET " + std::string(path) + " HTTP/1.1\nHost:" + host +
                                "\n"
                                "Accept:text/xml,text/html\n"
                                "Accept-Language:en-us,en\n"
                                "Accept-Charset:ISO-8859-1,utf-8\n"
                                "Keep-Alive:300\n"
                                "Connection:keep-alive\n\n";
    if (!socket->sendAll(std::as_bytes(std::span(request))))
        return std::nullopt;
    return ReplyReader(*socket).read();
}

std::string percentEncoded(std::string_view text, std::string_view kept) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        // Unsigned, so that bytes from 128 up give valid digit indices: 233 is 14 * 16 + 9 and
        // becomes "%E9".
        const auto byte = static_cast<unsigned char>(character);
        if (unreserved.find(character) != notFound || kept.find(character) != notFound)
            encoded += character;
        else
            encoded += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
    }
    return encoded;
}

} // namespace velmora
