#pragma once

#include <functional>
#include <memory>

class QString;
struct Tcl_Interp;

namespace velmora {

/// Stands in for Tcl's `stdout` or `stderr` while it lives, and hands on each write as it is made.
/// The log file of `logFile` keeps what is written as well.
class ConsoleChannel {
public:
    /// `kind` is `TCL_STDOUT` or `TCL_STDERR`.
    ConsoleChannel(Tcl_Interp* interp, int kind, std::function<void(const QString&)> show);
    ~ConsoleChannel();
    ConsoleChannel(const ConsoleChannel&) = delete;
    ConsoleChannel& operator=(const ConsoleChannel&) = delete;

private:
    struct Link;

    static int output(void* instance, const char* bytes, int count, int* errorCode);
    static int close(void* instance, Tcl_Interp*);

    Tcl_Interp* interp;
    int kind;
    std::shared_ptr<Link> link;
};

} // namespace velmora
