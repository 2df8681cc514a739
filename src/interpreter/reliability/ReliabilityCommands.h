#pragma once

#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/Interpreter.h"
#include "interpreter/reliability/ReliabilityState.h"

namespace velmora {

/// The reliability domain, for the commands that exist only while it does.
inline ReliabilityDomain& theReliabilityDomain(const Arguments& args) {
    return *args.interpreter().state<ReliabilityState>().domain();
}

Commands randomVariableCommands();
Commands reliabilityModelCommands();
Commands randomProcessCommands();
Commands reliabilityQueries();

} // namespace velmora
