#pragma once

#include <string>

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

} // namespace velmora
