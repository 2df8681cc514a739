#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct Tcl_Interp;

namespace velmora {

/// Stands in for Tcl's `stdout` or `stderr` while it lives, and hands on each write as it is made,
/// unbuffered. The log file of `logFile` keeps what is written as well, in the same order as the
/// messages, so that the IDE and the batch driver log the same bytes.
class StandardChannel {
public:
    using Sink = std::function<void(std::string_view bytes)>;

    /// `kind` is `TCL_STDOUT` or `TCL_STDERR`. The bytes come in `encoding`, or in that of the
    /// channel that this one stands in for when it is empty, and go to the sink, or to that channel
    /// when there is none. A child process that a script sends to this channel writes to the file
    /// of that channel, or, with a sink, to `childFile`; with neither, a redirection fails.
    StandardChannel(Tcl_Interp* interp, int kind, const std::string& encoding, Sink sink = {},
                    int childFile = -1);
    ~StandardChannel();
    StandardChannel(const StandardChannel&) = delete;
    StandardChannel& operator=(const StandardChannel&) = delete;

private:
    struct Link;

    static int output(void* instance, const char* bytes, int count, int* errorCode);
    static int handle(void* instance, int direction, void** handle);
    static int close(void* instance, Tcl_Interp*);

    Tcl_Interp* interp;
    int kind;
    std::shared_ptr<Link> link;
};

} // namespace velmora
