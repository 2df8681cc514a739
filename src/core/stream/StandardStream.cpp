#include "core/stream/StandardStream.h"

#include "core/stream/HeldMessages.h"

#include "core/Error.h"
#include "core/Vector.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

std::string* heldMessages = nullptr; ///< where the message stream keeps its text, if anywhere
/// The living `CopiedMessages`, innermost last.
std::vector<CopiedMessages*> messageCopies;
bool copyingMessages = true; ///< false while a `PassingMessages` lives

} // namespace

std::string* holdMessagesInto(std::string* buffer) {
    return std::exchange(heldMessages, buffer);
}

CopiedMessages::CopiedMessages() {
    messageCopies.push_back(this);
}

CopiedMessages::~CopiedMessages() {
    std::erase(messageCopies, this);
}

std::string CopiedMessages::text() const {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = copy.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return copy.substr(first, copy.find_last_not_of(blanks) - first + 1);
}

std::string CopiedMessages::lastMessage() const {
    const std::string whole = text();
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= whole.size();) {
        const std::size_t end = std::min(whole.find('\n', start), whole.size());
        lines.push_back(std::string_view(whole).substr(start, end - start));
        start = end + 1;
    }
    const auto indented = [](std::string_view line) {
        return !line.empty() && (line[0] == ' ' || line[0] == '\t');
    };
    // A message goes on over the lines that begin with a blank.
    std::size_t first = lines.size() - 1;
    while (first > 0 && indented(lines[first]))
        --first;
    // On one line, each run of blanks and line ends one blank.
    std::string message;
    bool blank = false;
    for (std::size_t i = first; i < lines.size(); ++i) {
        blank = !message.empty();
        for (const char c : lines[i]) {
            if (c == ' ' || c == '\t' || c == '\r') {
                blank = !message.empty();
                continue;
            }
            if (std::exchange(blank, false))
                message += ' ';
            message += c;
        }
    }
    return message;
}

PassingMessages::PassingMessages()
    : held(holdMessagesInto(nullptr)), copied(std::exchange(copyingMessages, false)) {}

PassingMessages::~PassingMessages() {
    holdMessagesInto(held);
    copyingMessages = copied;
}

void copyMessage(std::string_view text) {
    if (!copyingMessages)
        return;
    for (CopiedMessages* messages : messageCopies) {
        std::string& copy = messages->copy;
        copy.append(text);
        if (copy.size() > 2 * CopiedMessages::kept)
            copy.erase(0, copy.size() - CopiedMessages::kept);
    }
}

std::string lastCopiedMessage() {
    return messageCopies.empty() ? std::string() : messageCopies.back()->lastMessage();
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
    // Held text is copied when it is released, if it ever is.
    if (this == &theErrorStream)
        copyMessage(text);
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
