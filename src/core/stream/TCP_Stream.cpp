#include "core/stream/TCP_Stream.h"

#include "core/Error.h"
#include "core/channel/TCP_Socket.h"

namespace velmora {

TCP_Stream::TCP_Stream(int port, std::string_view address, bool checkEndianness)
    : RowStream(classTag), buffer(1),
      socket(std::make_unique<TCP_Socket>(port, std::string(address).c_str(), checkEndianness)) {
    if (socket->setUpConnection() < 0) {
        report("TCP_Stream - Failed to set up connection\n");
        socket.reset();
    }
}

TCP_Stream::~TCP_Stream() {
    constexpr int endMark = -1;
    send(endMark, "close signal");
}

int TCP_Stream::write(const Vector& row) {
    if (row.Size() == 0)
        return 0;
    if (row.Size() + 1 != buffer.Size()) {
        if (send(row.Size(), "new size") < 0)
            return -1;
        buffer.resize(row.Size() + 1);
    }
    std::copy(row.begin(), row.end(), buffer.begin() + 1);
    return send(row.Size(), "data");
}

int TCP_Stream::send(int firstEntry, const char* what) {
    if (!socket)
        return -1;
    buffer(0) = firstEntry;
    if (socket->sendVector(0, 0, buffer) >= 0)
        return 0;
    // After part of a message nothing that follows could be understood.
    socket.reset();
    return fail(-1, "TCP_Stream - failed to send ", what, "\n");
}

} // namespace velmora
