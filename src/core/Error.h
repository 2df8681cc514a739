#pragma once

#include "core/stream/StandardStream.h"

#include <exception>

namespace velmora {

/// Where every message of the framework goes.
inline StandardStream theErrorStream;

/// Unwinds to the wrapper around the running command, which turns it into a script error. The
/// reason has been printed by then.
class CommandAbandoned : public std::exception {
public:
    const char* what() const noexcept override { return "command abandoned"; }
};

/// Writes the parts of a message one after the other, adding nothing.
template <class... Parts>
void report(const Parts&... parts) {
    static_cast<void>((theErrorStream << ... << parts));
}

/// Reports the message and gives `code` back, for `return fail(-1, ...)`.
template <class... Parts>
int fail(int code, const Parts&... parts) {
    report(parts...);
    return code;
}

/// Reports the message and abandons the running command.
template <class... Parts>
[[noreturn]] void fatalError(const Parts&... parts) {
    report(parts...);
    throw CommandAbandoned();
}

} // namespace velmora
