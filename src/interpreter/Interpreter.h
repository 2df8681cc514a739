#pragma once

#include "interpreter/Command.h"
#include "interpreter/CommandState.h"

#include <string>

struct Tcl_Interp;

namespace velmora {

class Domain;
class SimulationInformation;
class TclModelBuilder;

/// A Tcl interpreter with the framework's commands, and everything that those commands work on:
/// the domain, the model builder and the state of each topic. The component registries are
/// process-wide, so there is one interpreter at a time.
class Interpreter {
public:
    Interpreter();
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    /// The interpreter that packages reach through the C interface; null when there is none.
    static Interpreter* current();

    Tcl_Interp* tcl() const { return interp; }
    Domain& domain() const { return *theDomain; }
    SimulationInformation& simulationInfo() const { return *theSimulationInfo; }

    /// Null until the first `model` command.
    TclModelBuilder* builder() const { return theBuilder.get(); }
    /// Destroys the current builder, which empties the registries, and then makes the new one.
    template <class Builder, class... Values>
    void replaceBuilder(Values... values) {
        setBuilder(nullptr);
        setBuilder(std::make_unique<Builder>(*this, values...));
    }

    /// The state of a topic, a `CommandState`; it lives as long as the interpreter.
    template <class State>
    State& state() {
        return states.get<State>();
    }

    /// Closes the recorders, wipes every topic's state and empties the domain, and gives the
    /// memory that the model held back to the system. The builder and the registries stay.
    void wipe();

    /// How the commands of a topic fail: with the reason on the error stream, or, for commands
    /// whose refusals a script catches and reads, there and as their result, where they set none.
    enum class Refusals { printed, asResult };

    /// The rows must outlive their commands.
    void addCommands(Commands commands, Refusals refusals = Refusals::printed);
    void removeCommands(Commands commands);

    /// Evaluates a script in the current scope and returns Tcl's completion code.
    int evaluate(std::string_view script);
    /// The last command's result, valid until it changes.
    std::string_view result() const;
    /// Sets a variable of the current scope; false, with Tcl's message as the result, if it can't.
    bool setVariable(std::string_view name, std::string_view value);
    std::string getInterpreterCwd() const;
    /// Enters a file that a command writes in the simulation information.
    void recordOutputFile(std::string_view name) const;

    /// Sets the completion code with which the running command is about to be abandoned.
    void setFailureCode(int code) { failureCode = code; }
    /// Runs a handler, and turns every way of abandoning it into a completion code. A command that
    /// defines, discards or runs an analysis, unless another command is running it, begins a new
    /// run of the notices.
    int run(const Command& command, Arguments& args, Refusals refusals = Refusals::printed);
    /// Evaluates a script as the console gives it: it begins a new run of the notices, and its
    /// commands are given, not nested, even while a command is running this one.
    int evaluateAsGiven(std::string_view script);

private:
    int runHandler(const Command& command, Arguments& args, Refusals refusals);
    void registerInterpreterCommands();
    void setBuilder(std::unique_ptr<TclModelBuilder> builder);

    Tcl_Interp* interp;
    std::unique_ptr<SimulationInformation> theSimulationInfo;
    std::unique_ptr<Domain> theDomain;
    std::unique_ptr<TclModelBuilder> theBuilder;
    CommandStates states;
    int failureCode;
    /// How many of our commands are running, one inside another.
    int runningCommands = 0;
    /// Whether a running command, or one that it ran, has run out of memory.
    bool ranShort = false;
};

} // namespace velmora
