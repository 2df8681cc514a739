#include "core/stream/StandardStream.h"

#include "core/stream/HeldMessages.h"

#include "core/Error.h"
#include "core/Vector.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

namespace velmora {
namespace {

std::string* heldMessages = nullptr; ///< where the message stream keeps its text, if anywhere

} // namespace

std::string* holdMessagesInto(std::string* buffer) {
    return std::exchange(heldMessages, buffer);
}

void HeldMessages::release() {
    holdMessagesInto(previous);
    theErrorStream << text;
    text.clear();
}

struct StandardStream::Log {
    std::ofstream file;
    bool echo = true;
};

StandardStream::StandardStream(int indentSize)
    : VLM_Stream(classTag), indentSize(std::max(indentSize, 1)) {}

StandardStream::~StandardStream() = default;

int StandardStream::setFile(std::string_view fileName, OpenMode mode, bool echo) {
    log.reset();
    std::ofstream file(std::string(fileName),
                       mode == OpenMode::Append ? std::ios::app : std::ios::trunc);
    if (!file) {
        *this << "WARNING - StandardStream::setFile() - could not open file " << fileName << "\n";
        return -1;
    }
    log = std::make_unique<Log>(std::move(file), echo);
    return 0;
}

bool StandardStream::logText(std::string_view text) {
    if (!log)
        return true;
    log->file << text << std::flush;
    return log->echo;
}

TextListener* StandardStream::setListener(TextListener* newListener) {
    return std::exchange(listener, newListener);
}

int StandardStream::tag(std::string_view name, std::string_view value) {
    indent() << name << " " << value << "\n";
    ++numIndent;
    return 0;
}

int StandardStream::tag(std::string_view name) {
    indent() << name << "\n";
    ++numIndent;
    return 0;
}

int StandardStream::endTag() {
    --numIndent;
    return 0;
}

int StandardStream::attr(std::string_view name, std::string_view value) {
    indent() << name << " = " << value << "\n";
    return 0;
}

int StandardStream::write(const Vector& row) {
    indent() << row;
    return 0;
}

void StandardStream::writeText(std::string_view text) {
    if (text.empty())
        return;
    if (this == &theErrorStream && heldMessages) {
        heldMessages->append(text);
        return;
    }
    if (!logText(text))
        return;
    // Every standard stream shows where the messages do.
    TextListener* reader = listener ? listener : theErrorStream.listener;
    if (!reader) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        return;
    }
    reader->textWritten(text);
    if (text.back() == '\n')
        reader->lineCompleted();
}

VLM_Stream& StandardStream::indent() {
    return *this << std::string(std::max(numIndent, 0) * indentSize, ' ');
}

} // namespace velmora
