// The commands that switch the reliability commands on and off.

#include "interpreter/reliability/ReliabilityCommands.h"

namespace velmora {

namespace {

/// Accepted for scripts that give it, and does nothing; it says so, since its name promises a
/// new value.
void updateParameterValueCommand(Arguments&) {
    report("WARNING updateParameterValue does nothing: updateParameter gives a parameter a new "
           "value\n");
}

Commands parameterValueCommands() {
    static const Command commands[] = {{"updateParameterValue", updateParameterValueCommand}};
    return commands;
}

/// The reliability commands, in the order in which they are registered.
std::vector<Commands> reliabilityTopics() {
    return {randomVariableCommands(),  reliabilityModelCommands(),  randomProcessCommands(),
            designPointCommands(),     analysisComponentCommands(), timeInvariantAnalysisCommands(),
            responseSurfaceCommands(), reliabilityQueries(),        timeVariantAnalysisCommands(),
            parameterValueCommands()};
}

void reliabilityCommand(Arguments& args) {
    std::unique_ptr<ReliabilityCommandSet>& commands =
        args.interpreter().state<ReliabilityState>().commands;
    args.check(!commands, "WARNING reliability - the reliability commands are already loaded; ",
               "wipeReliability unloads them\n");
    commands = std::make_unique<ReliabilityCommandSet>(args.domain());
    for (Commands topic : reliabilityTopics())
        args.interpreter().addCommands(topic, Interpreter::Refusals::asResult);
}

void wipeReliabilityCommand(Arguments& args) {
    std::unique_ptr<ReliabilityCommandSet>& commands =
        args.interpreter().state<ReliabilityState>().commands;
    if (!commands)
        return;
    refuseWhileAnalysing(args, "wipeReliability", "the random variables and their parameters");
    for (Commands topic : reliabilityTopics())
        args.interpreter().removeCommands(topic);
    commands->getReliabilityDomain().removeParameterTies();
    commands.reset();
}

} // namespace

Commands reliabilitySwitches() {
    static const Command commands[] = {
        {"reliability", reliabilityCommand},
        {"wipeReliability", wipeReliabilityCommand},
    };
    return commands;
}

} // namespace velmora
