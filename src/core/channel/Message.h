#pragma once

#include <cstddef>
#include <span>

namespace velmora {

/// A caller's byte buffer, as a channel sends or fills it.
class Message {
public:
    Message() = default;
    Message(char* data, int length) { setData(data, length); }

    void setData(char* data, int length) { bytes = {data, static_cast<std::size_t>(length)}; }
    /// Copies `end - start` bytes to the offset `start`, which must be above 0.
    int putData(const char* data, int start, int end);
    char* getData() const { return bytes.data(); }
    int getSize() const { return static_cast<int>(bytes.size()); }

private:
    std::span<char> bytes;
};

} // namespace velmora
