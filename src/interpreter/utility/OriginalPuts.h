#pragma once

#include "interpreter/CommandState.h"

#include <tcl.h>

namespace velmora {

/// Tcl's own `puts`, which ours calls for a named channel. Scripts know it as `oldputs`, but they
/// also give that name to ours when they wrap it.
struct OriginalPuts : CommandState {
    Tcl_ObjCmdProc* procedure = nullptr;
};

} // namespace velmora
