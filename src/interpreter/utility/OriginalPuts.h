#pragma once

#include "interpreter/CommandState.h"

#include <tcl.h>

namespace velmora {

/// Tcl's own `puts`, which ours calls for a named channel. Scripts know it as `oldputs`, but they
/// also give that name to ours when they wrap it.
struct OriginalPuts : CommandState {
    Tcl_ObjCmdProc* procedure = nullptr;
    /// Whether text without a channel goes to the error stream, and so to the console and the log
    /// file; without a console it goes to `stdout`, as in any Tcl shell, whose `StandardChannel`
    /// gives it to the log file.
    bool toErrorStream = true;
};

} // namespace velmora
