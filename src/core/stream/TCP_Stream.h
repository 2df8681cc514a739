#pragma once

#include "core/Vector.h"
#include "core/stream/VLM_Stream.h"

#include <memory>

namespace velmora {

class Channel;

/// Sends each row to another program, as a message of doubles whose first entry is the row size.
///
/// A message is always one longer than the row size last announced, 0 at first. One whose first
/// entry is another size announces that size, and -1 there ends the stream.
class TCP_Stream final : public VLM_Stream {
public:
    static constexpr int classTag = 8;

    TCP_Stream(int port, std::string_view address, bool checkEndianness = false);
    ~TCP_Stream() override;

    /// False when the connection could not be made, or has been lost; every row then fails.
    bool isConnected() const { return socket != nullptr; }

    using VLM_Stream::attr;
    using VLM_Stream::write;
    int tag(std::string_view, std::string_view) override { return 0; }
    int tag(std::string_view) override { return 0; }
    int endTag() override { return 0; }
    int attr(std::string_view, std::string_view) override { return 0; }
    int write(const Vector& row) override;
    int transfer(Transfer&) override { return -1; }

private:
    void writeText(std::string_view) override {}
    int send(int firstEntry, const char* what);

    Vector buffer;
    std::unique_ptr<Channel> socket;
};

} // namespace velmora
