// The commands that set up and run the time-variant reliability analyses. The set-up commands
// share their rules: each first empties its own slot, so that one that fails leaves it empty,
// and every message it prints ends with a line end.

#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/randomvibration/FOSeriesSimulation.h"

#include <sstream>

namespace velmora {

namespace {

/// Empties the slot of the command before it reads anything.
template <class T>
std::shared_ptr<T>& emptied(std::shared_ptr<T>& slot) {
    slot.reset();
    return slot;
}

/// Fails the command with the message, which gets a line end when it has none.
template <class... Parts>
[[noreturn]] void refuse(const Arguments& args, const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    std::string message = text.str();
    if (message.empty() || message.back() != '\n')
        message += '\n';
    args.fail(message);
}

template <class... Parts>
void require(const Arguments& args, bool condition, const Parts&... parts) {
    if (!condition)
        refuse(args, parts...);
}

/// A number after an option, or the refusal.
template <class... Parts>
int integerOption(Arguments& args, const Parts&... parts) {
    const std::optional<int> value = args.tryInteger();
    require(args, value.has_value(), parts...);
    return *value;
}

template <class... Parts>
double realOption(Arguments& args, const Parts&... parts) {
    const std::optional<double> value = args.tryReal();
    require(args, value.has_value(), parts...);
    return *value;
}

void foseriesCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    std::shared_ptr<FOSeriesSimulation>& slot = emptied(commands.slots().theFOSeriesSimulation);
    int maxSim = 10000, checkInterval = 100, analysisType = -1;
    double eps = 0.05;
    bool twoSide = false, print = false;
    for (args.seek(1); args.more();) {
        if (args.accept("-maxsim"))
            maxSim = integerOption(args, "ERROR: invalid input maxsim to FOSeriesSimulation \n");
        else if (args.accept("-interval"))
            checkInterval =
                integerOption(args, "ERROR: invalid input interval to FOSeriesSimulation \n");
        else if (args.accept("-analysis"))
            analysisType =
                integerOption(args, "ERROR: invalid input analysis to FOSeriesSimulation \n");
        else if (args.accept("-eps"))
            eps = realOption(args, "ERROR: invalid input eps to FOSeriesSimulation \n");
        else if (args.accept("-twoside"))
            twoSide = true;
        else if (args.accept("-print"))
            print = true;
        else
            refuse(args, "ERROR: Invalid input to FOSeriesSimulation: ", args.peek());
    }
    require(args, analysisType >= 0 && analysisType <= 2,
            "ERROR: analysisType must be either of 0, 1, or 2");
    slot = std::make_shared<FOSeriesSimulation>(maxSim, checkInterval, eps, twoSide, analysisType,
                                                print);
}

} // namespace

Commands timeVariantAnalysisCommands() {
    static const Command commands[] = {
        {"foseries", foseriesCommand},
    };
    return commands;
}

} // namespace velmora
