#pragma once

#include "core/Error.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

/// Makes the message stream keep what is written in `buffer`, showing and logging none of it,
/// until the previous buffer, which it gives back, is set again; none means that the text goes out.
std::string* holdMessagesInto(std::string* buffer);

/// Holds back the messages written while it lives, for a caller that may answer what they report
/// itself: they are dropped, unless `release` writes them out, and what follows it goes out too.
class HeldMessages {
public:
    HeldMessages() : previous(holdMessagesInto(&text)) {}
    ~HeldMessages() { holdMessagesInto(previous); }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    /// What has been held back so far.
    const std::string& heldText() const { return text; }
    void release();

private:
    std::string text;
    std::string* previous;
};

/// Keeps a copy of the messages written while it lives, which go out as ever, for a command that
/// gives the reason of its refusal as its result as well. Only the last `kept` characters stay,
/// since a long run may write without end and its reason comes last.
class CopiedMessages {
public:
    static constexpr std::size_t kept = 8192;

    CopiedMessages();
    ~CopiedMessages();
    CopiedMessages(const CopiedMessages&) = delete;
    CopiedMessages& operator=(const CopiedMessages&) = delete;

    /// The text copied so far, without the line ends and blanks around it.
    std::string text() const;
    /// The last message copied, on one line: its last line that begins at the margin, and the
    /// indented lines that go on from it.
    std::string lastMessage() const;

private:
    friend void copyMessage(std::string_view text);
    std::string copy;
};

/// Lets the text written while it lives go out at once, neither held by a `HeldMessages` nor
/// copied by a `CopiedMessages`: notes of progress, such as the times that a solve stamps, are no
/// part of the reason that a command gives for its refusal.
class PassingMessages {
public:
    PassingMessages();
    ~PassingMessages();
    PassingMessages(const PassingMessages&) = delete;
    PassingMessages& operator=(const PassingMessages&) = delete;

private:
    std::string* held;
    bool copied;
};

/// Writes a note of progress, which goes out as it is written and never into the reason that a
/// command gives for its refusal.
template <class... Parts>
void reportProgress(const Parts&... parts) {
    const PassingMessages passing;
    report(parts...);
}

/// Adds the text to every living `CopiedMessages`.
void copyMessage(std::string_view text);

/// The last message of the innermost `CopiedMessages`, empty if none lives.
std::string lastCopiedMessage();

} // namespace velmora
