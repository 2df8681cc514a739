#pragma once

#include "core/Error.h"

#include <string>
#include <utility>

namespace velmora {

/// Collects what is written to the error stream while it lives. The stream is one thread's: a
/// peer that a test runs in a thread of its own writes nothing there.
class ErrorCapture final : TextListener {
public:
    ErrorCapture() : previous(theErrorStream.setListener(this)) {}
    ErrorCapture(const ErrorCapture&) = delete;
    ~ErrorCapture() { theErrorStream.setListener(previous); }

    const std::string& text() const { return captured; }
    bool contains(std::string_view part) const { return captured.find(part) != std::string::npos; }
    /// The text so far, which is then forgotten.
    std::string take() { return std::exchange(captured, {}); }

private:
    void textWritten(std::string_view text) override { captured += text; }

    TextListener* previous;
    std::string captured;
};

} // namespace velmora
