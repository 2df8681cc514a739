#pragma once

#include "interpreter/Command.h"

namespace velmora {

/// The commands that place the camera of a `display` recorder. They exist from the first such
/// recorder on, and do nothing while there is no current viewer.
Commands viewerCommands();

} // namespace velmora
