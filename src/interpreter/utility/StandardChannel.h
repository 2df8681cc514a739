#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct Tcl_ChannelType;
struct Tcl_Interp;

namespace velmora {

/// Stands in for Tcl's `stdout` or `stderr` while it lives, and hands on each write as it is made,
/// unbuffered. The log file of `logFile` keeps what is written as well, in the same order as the
/// messages, so that the IDE and the batch driver log the same bytes.
class StandardChannel {
    struct Link;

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

    /// While one lives, where Tcl's `stdout` is one of these with a file of its own for children,
    /// that file is the process's descriptor 1 too, and the channel names 1 to Tcl, so that a child
    /// started meanwhile finds the channel under 1, as a shell's child finds its terminal. Tcl sets
    /// up a child's errors after its output, and errors sent to `stdout` then go where its output
    /// goes: into the result of `exec`, or into the file of the output, as in any shell. Tcl has
    /// started its children when it returns, so that the process writes nothing to 1 meanwhile.
    class ChildrenStart {
    public:
        ChildrenStart();
        ~ChildrenStart();
        ChildrenStart(const ChildrenStart&) = delete;
        ChildrenStart& operator=(const ChildrenStart&) = delete;

    private:
        Link* link = nullptr;
        /// The process's own descriptor 1, or -1 where it had none.
        int savedOutput = -1;
    };

private:
    static const Tcl_ChannelType type;

    static int output(void* instance, const char* bytes, int count, int* errorCode);
    static int handle(void* instance, int direction, void** handle);
    static int close(void* instance, Tcl_Interp*);

    Tcl_Interp* interp;
    int kind;
    std::shared_ptr<Link> link;
};

} // namespace velmora
