#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

/// The end of the messages that a console or a script's driver has shown since a command began.
/// A command that gives the reason of its refusal as its result has shown that reason as its last
/// messages just before: it is shown once, and the result stays what a script reads.
class ShownMessages {
public:
    /// What stays of the messages: a reason is read from their end, and a long run writes on.
    static constexpr std::size_t kept = 8192;

    void clear() { tail.clear(); }
    void add(std::string_view text);
    /// Whether `reason`, blanks and line ends around it aside, is the whole of the messages or
    /// the lines at their end.
    bool endWith(std::string_view reason) const;

private:
    std::string tail;
};

} // namespace velmora
