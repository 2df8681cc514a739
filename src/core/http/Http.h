#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct HttpReply {
    int status = 0;
    std::string body;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Sends one GET request over a connection of its own. Gives nothing when the server cannot be
/// reached, stalls, or sends a reply that is malformed or cut short. The path must be encoded.
std::optional<HttpReply> httpGet(const std::string& host, std::string_view path, unsigned port);

/// Percent-encodes every character but letters, digits, "-._~" and those in `kept`.
std::string percentEncoded(std::string_view text, std::string_view kept = {});

} // namespace velmora
