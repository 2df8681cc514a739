#pragma once

#include "core/stream/VLM_Stream.h"

#include <memory>

namespace velmora {

/// Takes a `StandardStream`'s text in place of the standard error output: the console does, and so
/// do tests.
class TextListener {
public:
    virtual void textWritten(std::string_view text) = 0;
    /// The text just written ended a line.
    virtual void lineCompleted() {}

protected:
    ~TextListener() = default;
};

/// The stream of messages. It writes to the standard error output or to a listener, and to a log
/// file when one is set.
class StandardStream final : public VLM_Stream {
public:
    static constexpr int classTag = 2;

    explicit StandardStream(int indentSize = 2);
    ~StandardStream() override;

    /// Starts a log file, closing the previous one. Without `echo` the text goes there alone.
    int setFile(std::string_view fileName, OpenMode mode = OpenMode::Overwrite, bool echo = true);
    /// Copies text that is shown elsewhere to the log file, when one is set. False when the log is
    /// set not to echo, so that the text goes there alone.
    bool logText(std::string_view text);
    /// Gives the previous listener back; none means the standard error output.
    TextListener* setListener(TextListener* newListener);

    using VLM_Stream::attr;
    using VLM_Stream::write;
    int setFloatField(FloatField) override { return 0; }
    int tag(std::string_view name, std::string_view value) override;
    int tag(std::string_view name) override;
    int endTag() override;
    int attr(std::string_view name, std::string_view value) override;
    int write(const Vector& row) override;
    int transfer(Transfer&) override { return 0; }

private:
    struct Log;

    void writeText(std::string_view text) override;
    VLM_Stream& indent();

    std::unique_ptr<Log> log;
    TextListener* listener = nullptr;
    int indentSize;
    int numIndent = -1;
};

} // namespace velmora
