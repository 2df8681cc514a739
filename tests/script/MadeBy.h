#pragma once

#include "interpreter/Command.h"

namespace velmora {

/// `madeBy command` names the object that the command, a list of words, has made: the one of its
/// tag, or the one in the place that it fills, such as the algorithm. The name is empty while
/// there is none, and another once the object is replaced. `madeBy` alone lists the commands that
/// it knows.
Commands madeByCommands();

} // namespace velmora
