#pragma once

#include "core/Vector.h"
#include "core/stream/RowStream.h"

#include <memory>

namespace velmora {

class Channel;

/// Sends each row to another program, as a message of doubles whose first entry is the row size.
///
/// A message is always one longer than the row size last announced, 0 at first. One whose first
/// entry is another size announces that size, and -1 there ends the stream.
class TCP_Stream final : public RowStream {
public:
    static constexpr int classTag = 8;

    TCP_Stream(int port, std::string_view address, bool checkEndianness = false);
    ~TCP_Stream() override;

    /// False when the connection could not be made, or has been lost; every row then fails.
    bool isConnected() const { return socket != nullptr; }

    using VLM_Stream::write;
    int write(const Vector& row) override;
    int transfer(Transfer&) override { return -1; }

private:
    int send(int firstEntry, const char* what);

    Vector buffer;
    std::unique_ptr<Channel> socket;
};

} // namespace velmora
