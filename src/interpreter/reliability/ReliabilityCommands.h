#pragma once

#include "core/stream/HeldMessages.h"
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/Interpreter.h"
#include "interpreter/reliability/ReliabilityState.h"

#include <string>

namespace velmora {

/// The reliability domain, for the commands that exist only while it does. A command that a
/// script renamed outlives `wipeReliability`, and then fails.
inline ReliabilityDomain& theReliabilityDomain(const Arguments& args) {
    return args.found(args.interpreter().state<ReliabilityState>().domain(), "WARNING ", args[0],
                      " - the reliability commands have been wiped\n");
}

/// The command set, for the commands that exist only while it does.
inline ReliabilityCommandSet& theCommandSet(const Arguments& args) {
    return args.found(args.interpreter().state<ReliabilityState>().commands.get(), "WARNING ",
                      args[0], " - the reliability commands have been wiped\n");
}

/// A number of a result as Tcl writes its own doubles: every digit that tells it from its
/// neighbours, at most 17 significant ones, and a point where it is integral, so that a script
/// reads back the same double.
std::string tclNumber(double value);

/// Fails where an analysis could not be run, with the message, which the analysis's own have
/// preceded, as the command's result, and the analysis's reason after it where it gives one.
inline void failUnlessRan(const Arguments& args, bool ran, std::string_view message,
                          std::string_view reason = {}) {
    if (!ran) {
        // Without a reason of its own, the analysis's is the last message that it wrote.
        const std::string cause = reason.empty() ? lastCopiedMessage() : std::string(reason);
        args.setResult("ERROR: " + std::string(message) + (cause.empty() ? "" : ": " + cause));
        args.fail("ERROR: ", message, " \n");
    }
}

Commands randomVariableCommands();
Commands reliabilityModelCommands();
Commands randomProcessCommands();
Commands reliabilityQueries();
Commands analysisComponentCommands();
Commands designPointCommands();
Commands timeInvariantAnalysisCommands();
Commands responseSurfaceCommands();
Commands timeVariantAnalysisCommands();

} // namespace velmora
