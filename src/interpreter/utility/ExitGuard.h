#pragma once

#include "interpreter/CommandState.h"

#include <functional>

namespace velmora {

/// Lets a program that holds unsaved work have a say before `exit` or `quit` ends the process.
struct ExitGuard : CommandState {
    std::function<bool()> mayExit;
};

} // namespace velmora
