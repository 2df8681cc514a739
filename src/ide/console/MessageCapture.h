#pragma once

#include "core/stream/StandardStream.h"

#include <functional>
#include <streambuf>
#include <string>
#include <utility>

namespace velmora {

/// Collects, while it lives, what is written to `theErrorStream`, `std::cout` and `std::cerr`.
class MessageCapture final : private TextListener, private std::streambuf {
public:
    explicit MessageCapture(std::function<void()> onLineCompleted);
    ~MessageCapture() override;

    /// The text since the last call.
    std::string take() { return std::exchange(text, {}); }

private:
    void textWritten(std::string_view written) override { text += written; }
    void lineCompleted() override { onLineCompleted(); }
    int_type overflow(int_type character) override;

    std::function<void()> onLineCompleted;
    std::string text;
    TextListener* savedListener;
    std::streambuf* savedOutputBuffer;
    std::streambuf* savedErrorBuffer;
};

} // namespace velmora
