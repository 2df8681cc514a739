// The optimization commands: design variables, their positioners in the model, the objective
// and the constraints. No optimizer is part of the system.

#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/Interpreter.h"
#include "reliability/optimization/OptimizationCommandSet.h"

#include <tcl.h>

namespace velmora {

namespace {

/// The optimization command set, from the first `optimization` command on; `wipe` leaves it.
struct OptimizationState : CommandState {
    // Null until the `optimization` command fills it. That command takes a pointer already set as
    // the sign that the command set exists.
    std::unique_ptr<OptimizationCommandSet> commands;
};

// Dereferences the pointer without a test. This holds because the handlers that call it are
// registered by `optimizationCommand` only after the pointer is filled.
OptimizationDomain& theOptimizationDomain(const Arguments& args) {
    return args.interpreter().state<OptimizationState>().commands->getOptimizationDomain();
}

/// A global variable's text, or none.
std::optional<std::string> globalValue(const Arguments& args, const std::string& name,
                                       const char* index = nullptr) {
    // TCL_GLOBAL_ONLY looks past the local variables of a procedure that runs the command. With a
    // null index Tcl looks up `name` itself, with "3" the element `name(3)`.
    const char* value = Tcl_GetVar2(args.interpreter().tcl(), name.c_str(), index, TCL_GLOBAL_ONLY);
    // Copied at once, because the pointer belongs to Tcl and is good only until the variable
    // changes. An empty text still counts as a value; only a null pointer becomes none.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

/// The number that the element `array(index)` holds as decimal text; other text fails, named.
double numberOf(const Arguments& args, const std::string& array, const std::string& index,
                const std::string& text) {
    const std::optional<double> value = toDouble(text);
    args.check(value.has_value(), "ERROR: ", args[0], " - ", array, "(", index, ") holds ", text,
               ", which is not a number\n");
    // Relies on `check` not returning when its condition is false, since an empty optional must
    // not be dereferenced.
    return *value;
}

/// The word after an option.
std::string optionValue(Arguments& args) {
    // The parts of the message are evaluated before `word` reads on, so `args.previous()` is still
    // the option that lacks its value.
    return std::string(args.word("WARNING ", args[0], " - ", args.previous(), " needs a value\n"));
}

// An array has no text under its bare name, so that lookup alone would call the name free. The
// elements `1` and `1,1` are the first keys that the vector and matrix options read, so finding
// either one marks the name as taken.
bool nameIsTaken(const Arguments& args, const std::string& name) {
    return globalValue(args, name) || globalValue(args, name, "1") ||
           globalValue(args, name, "1,1");
}

// Reads all options before it stores anything. An accepted variable then lives in two places: as a
// Tcl global that scripts can use, and as a `DesignVariable` in the optimization domain.
void designVariableCommand(Arguments& args) {
    // The size includes the command's own name, so 3 means a tag and one more word. Whether both
    // `-name` and `-startPt` were given is tested further down.
    args.check(args.size() >= 3, "ERROR: invalid number of arguments to designVariable command \n");
    const int tag = args.integer("ERROR: invalid input: tag \n");
    std::optional<std::string> name, start;
    double startValue = 0, lower = 0, upper = 0;
    while (args.more()) {
        const std::string_view option = args.word();
        if (option == "-name" || option == "-Name") {
            name = optionValue(args);
        } else if (option == "-startPt") {
            // `peek` keeps the word as it was typed, and `real` then consumes the same word as a
            // number. After `-startPt 1.50` the Tcl variable will hold `1.50`, while `startValue`
            // is 1.5.
            start = std::string(args.peek());
            startValue = args.real("ERROR: invalid input: startPt \n");
            // A bound that is not given equals the start value. The assignment also replaces
            // bounds read earlier, so the order counts: `-startPt 2 -lowerBound 0 -upperBound 5`
            // gives 0 and 5, while `-lowerBound 0 -startPt 2` ends with both at 2.
            lower = upper = startValue;
        } else if (option == "-lowerBound") {
            lower = args.real("ERROR: invalid input: lowerBound \n");
        } else if (option == "-upperBound") {
            upper = args.real("ERROR: invalid input: upperBound \n");
        } else {
            // Only this one word is passed over, so a value that follows an unknown option is
            // itself read as the next option.
            report("warning: unknown command: ", option, "\n");
        }
    }
    const std::string variable = name.value_or("");
    // Finds a scalar of that name. An existing array has no text here and gets through, but
    // Tcl_SetVar then returns null, because Tcl does not write a scalar over an array, and the
    // next check ends the command.
    args.check(!globalValue(args, variable), "Fatal::the variable with name: ", variable,
               " is already in system, please use another name!\n");
    // The variable is set, never evaluated, so that its name and text stay what they are.
    args.check(name && start &&
                   Tcl_SetVar(args.interpreter().tcl(), variable.c_str(), start->c_str(),
                              TCL_GLOBAL_ONLY) != nullptr,
               "Fatal::can not set varuable with name: ", variable, "in tcl command!\n");
    OptimizationDomain& domain = theOptimizationDomain(args);
    // The upper bound comes before the lower one in this argument list. Both are doubles, so the
    // compiler would not notice a swap.
    args.check(domain.addDesignVariable(std::make_unique<DesignVariable>(tag, variable, startValue,
                                                                         upper, lower, domain)),
               "ERROR: failed to add theDesignVariable variable to the domain (wrong number of "
               "arguments?)\n",
               "theDesignVariable variable: ", tag, "\n");
}

// Ties a design variable either to an existing parameter (`-parameter` and its tag) or to a
// quantity of an element, load pattern or node (the kind, the object's tag, then the words that
// name the quantity). The positioner is built only after every lookup has succeeded.
void designVariablePositionerCommand(Arguments& args) {
    const int tag = args.integer("ERROR: Invalid input tag to design variable positioner.\n");
    args.check(args.accept("-dvNum"), "ERROR: Illegal design variable specification in  ", "\n",
               " design variable positioner command. \n");
    const int dvTag = args.integer("ERROR: invalid input: dvNumber \n");
    OptimizationDomain& domain = theOptimizationDomain(args);
    // The design variable has to exist already, so `designVariable` must run before its
    // positioner.
    args.check(domain.getDesignVariable(dvTag) != nullptr,
               "ERROR:: A non-existing design variable number ", dvTag,
               " is being positioned in the model \n");
    const std::string_view kind =
        args.word("ERROR: Unknown parameter in designVariablePositioner\n");
    // Parameter and object tags are looked up in this domain, while `dvTag` belongs to the
    // optimization domain, so equal numbers in the two do not clash.
    Domain& structure =
        args.interpreter().state<OptimizationState>().commands->getStructuralDomain();

    std::unique_ptr<DesignVariablePositioner> positioner;
    if (kind == "-parameter") {
        const int parameterTag =
            args.integer("ERROR: invalid input in positioner: parameter tag \n");
        // `found` turns a null result into a failure of the command, so from here on there is a
        // reference and no further test.
        const Parameter& parameter =
            args.found(structure.getParameter(parameterTag), "ERROR: parameter with tag ",
                       parameterTag, " not found in structural domain\n");
        positioner = std::make_unique<DesignVariablePositioner>(tag, domain, dvTag, parameter);
    } else {
        // Tested before the object's tag is read, so that a wrong kind is reported as such. It
        // also means that the last arm of the selection below can only stand for `-node`.
        args.check(kind == "-element" || kind == "-loadPattern" || kind == "-node",
                   "ERROR: Unknown parameter in designVariablePositioner\n");
        const int objectTag = args.integer("ERROR: invalid input: tagOfObject \n");
        // The arms of the conditional need one common type, hence the casts to the shared base. A
        // null pointer stays null through the cast, so one check covers all three lookups.
        DomainComponent* component =
            kind == "-element" ? static_cast<DomainComponent*>(structure.getElement(objectTag))
            : kind == "-loadPattern"
                ? static_cast<DomainComponent*>(structure.getLoadPattern(objectTag))
                : static_cast<DomainComponent*>(structure.getNode(objectTag));
        // `substr(1)` drops the dash for the message: `-element` becomes `element`.
        args.check(component != nullptr, "ERROR: designVariablePositioner ", tag, " - no ",
                   kind.substr(1), " with tag ", objectTag, " in the model\n");
        // Probed first, so that a quantity that nothing recognises leaves no trace.
        Parameter probe(tag, component, args.rest());
        // The probe is a local object that is not added to the domain. A count of zero means that
        // the component took none of the words, and the command ends before a positioner exists.
        args.check(probe.getNumObjects() > 0, "ERROR: designVariablePositioner ", tag,
                   " - nothing in ", kind.substr(1), " ", objectTag, " recognises the words\n");
        // `args.rest()` is read a second time and has to give the same words that the probe was
        // tested with, so it must not use them up.
        positioner =
            std::make_unique<DesignVariablePositioner>(tag, domain, dvTag, *component, args.rest());
    }
    args.check(domain.addDesignVariablePositioner(std::move(positioner)),
               "ERROR: failed to add random variable positioner number ", tag, " to the domain.\n");
}

/// Reads a name option's value and ends the command when a global variable has the name.
std::string readName(Arguments& args, const char* what) {
    // The name is only checked and recorded. No Tcl variable is set here, unlike in
    // `designVariableCommand`.
    const std::string name = optionValue(args);
    args.check(!nameIsTaken(args, name), "Fatal: ", what, name,
               " is already been used, please change another name\n");
    return name;
}

// Collects the options, in any order, in one `Settings` object and hands it over at the end, so an
// option that fails leaves the domain as it was. An option that is not given keeps the default
// from `Settings`, and one given twice keeps its last value.
void objectiveFunctionCommand(Arguments& args) {
    // The 7 counts the command name and the tag, so at least five words must follow. Two options
    // with their values make 6 words and fail; three make 8 and pass.
    args.check(args.size() >= 7, "ERROR: invalid number of arguments to objectiveFunction command",
               "\n",
               "command: objectiveFunction 1  -name F  -GradientName G  -tclFile objective.tcl  ; "
               "# -lowerBound -1.e20 -upperBound 1.e20 - multiplier $E -state 0 -linearAdd A",
               "\n");
    const int tag = args.integer("ERROR: invalid input: tag \n");
    OptimizationDomain& domain = theOptimizationDomain(args);
    ObjectiveFunction::Settings settings;
    while (args.more()) {
        const std::string_view option = args.word();
        if (option == "-name" || option == "-Name") {
            settings.name = readName(args, "objectiveFunction Name ");
        } else if (option == "-GradientName" || option == "-gradientName") {
            settings.gradientName = readName(args, "objectiveFunction gradient Name ");
        } else if (option == "-tclFile" || option == "-TclFile") {
            settings.tclFile = optionValue(args);
        } else if (option == "-lowerBound") {
            settings.lowerBound = args.real("ERROR: invalid input: lowerBound \n");
        } else if (option == "-upperBound") {
            settings.upperBound = args.real("ERROR: invalid input: upperBound \n");
        } else if (option == "-multiplier") {
            settings.multiplier = args.real("ERROR: invalid input: multiplier \n");
        } else if (option == "-state") {
            settings.state = args.real("ERROR: invalid input: state \n");
        } else if (option == "-linearAdd") {
            const std::string array = optionValue(args);
            // A missing array is only reported, and `continue` goes on with the next option,
            // leaving `linearAdd` unset by this one. Once element 1 exists, a gap at a later index
            // fails the command instead.
            if (!globalValue(args, array, "1")) {
                report("warning: the linearAdd with name ", array, " does not exit\n");
                continue;
            }
            // The number of terms is the number of design variables at this moment, so these have
            // to be defined first. With three of them, `A(1)` to `A(3)` are required and an `A(4)`
            // is not looked at.
            const int count = domain.getNumberOfDesignVariables();
            Vector terms(count);
            for (int i = 0; i < count; ++i) {
                const std::string index = std::to_string(i + 1);
                const auto value = globalValue(args, array, index.c_str());
                args.check(value.has_value(), "ERROR: objectiveFunction ", tag, " - ", array, "(",
                           i + 1, ") does not exist\n");
                terms(i) = numberOf(args, array, index, *value);
            }
            settings.linearAdd = terms;
        } else {
            report("warning: unknown command: ", option, "\n");
        }
    }
    args.check(
        domain.addObjectiveFunction(std::make_unique<ObjectiveFunction>(tag, domain, settings)),
        "ERROR: failed to add theObjectiveFunction  to the domain (wrong number of "
        "arguments?)\n");
}

/// The consecutive elements X(1), X(2), ... of a global array; fails when there is none.
Vector readArray(Arguments& args, const std::string& array, const char* fatal) {
    std::vector<double> values;
    while (true) {
        // The number of values read so far gives the next key: none yet asks for `1`, two ask for
        // `3`. Reading stops at the first gap, so an array with the keys 1, 2 and 4 gives two
        // values.
        const std::string index = std::to_string(values.size() + 1);
        const auto value = globalValue(args, array, index.c_str());
        if (!value)
            break;
        values.push_back(numberOf(args, array, index, *value));
    }
    args.check(!values.empty(), "Fatal: ", fatal, " error!\n");
    return Vector(std::span<const double>(values));
}

// Defines a group of constraints under one tag. Bounds, states and multipliers are given as names
// of Tcl arrays, not as numbers as in `objectiveFunction`, and the length of these arrays tells
// how many constraints there are.
void constraintFunctionCommand(Arguments& args) {
    args.check(args.size() >= 6, "ERROR: invalid number of arguments to constraintFunction command",
               "\n",
               "command: constraintFunction 1  -name F1  -GradientName G1 -lowerBound  lBound1 "
               "-upperBound uBound1 -tclFile constraint1.tcl -multiplier M1 -state S1 -linearAdd "
               "A1 ",
               "\n");
    const int tag = args.integer("ERROR: invalid input: tag \n");
    OptimizationDomain& domain = theOptimizationDomain(args);
    ConstraintFunction::Settings settings;
    std::optional<int> numConstraints;
    // Every array gives the number of constraints, and all must give the same.
    const auto count = [&](int n) {
        // The first array sets the number and later ones are compared with it: lower bounds for 3
        // constraints followed by states for 2 end the command at the states.
        args.check(!numConstraints || *numConstraints == n, "ERROR: constraintFunction ", tag,
                   " - its arrays hold different numbers of constraints\n");
        numConstraints = n;
    };
    while (args.more()) {
        const std::string_view option = args.word();
        // Stores the array first and compares its length afterwards. That order is harmless, as a
        // mismatch ends the command before `settings` is used.
        const auto array = [&](std::optional<Vector>& target, const char* fatal) {
            target = readArray(args, optionValue(args), fatal);
            count(target->Size());
        };
        if (option == "-name" || option == "-Name") {
            settings.name = readName(args, "ConstraintFunction Name ");
        } else if (option == "-GradientName" || option == "-gradientName") {
            settings.gradientName = readName(args, "ConstraintFunction gradient Name ");
        } else if (option == "-tclFile" || option == "-TclFile") {
            settings.tclFile = optionValue(args);
        } else if (option == "-lowerBound") {
            array(settings.lowerBounds, "lowerBound");
        } else if (option == "-upperBound") {
            array(settings.upperBounds, "upperBound");
        } else if (option == "-state") {
            array(settings.states, "state");
        } else if (option == "-multiplier") {
            array(settings.multipliers, "lmultiplier");
        } else if (option == "-linearAdd") {
            const std::string name = optionValue(args);
            int rows = 0;
            // Rows are counted by their first column alone: with `1,1`, `2,1` and `4,1` set, the
            // count stops at 2. Gaps in the other columns are found when the terms are read.
            while (globalValue(args, name, (std::to_string(rows + 1) + ",1").c_str()))
                ++rows;
            args.check(rows > 0, "Fatal: linearAdd error!\n");
            const int columns = domain.getNumberOfDesignVariables();
            Matrix terms(rows, columns);
            for (int i = 0; i < rows; ++i) {
                for (int j = 0; j < columns; ++j) {
                    // Tcl keys count from 1 and the matrix from 0, so i = 1 and j = 2 read the key
                    // `2,3`: constraint 2, third design variable.
                    const std::string index = std::to_string(i + 1) + "," + std::to_string(j + 1);
                    const auto value = globalValue(args, name, index.c_str());
                    args.check(value.has_value(), "ERROR: constraintFunction ", tag, " - ", name,
                               "(", index, ") does not exist\n");
                    terms(i, j) = numberOf(args, name, index, *value);
                }
            }
            settings.linearAdd = terms;
            // The rows count like the length of an array, so a matrix alone is enough to give the
            // number of constraints.
            count(rows);
        } else {
            report("warning: unknown command: ", option, "\n");
        }
    }
    // The word count at the top does not ensure this: `constraintFunction 1 -name F -tclFile
    // f.tcl` has the six words but no array.
    args.check(numConstraints.has_value(), "ERROR: constraintFunction ", tag,
               " - no array gives the number of constraints\n");
    args.check(domain.addConstraintFunction(
                   std::make_unique<ConstraintFunction>(tag, *numConstraints, domain, settings)),
               "ERROR: failed to add theConstraintFunction  to the domain (wrong number of "
               "arguments?)\n");
}

// Reads the options only to report mistakes in them; the values are not kept. Even a correct
// command line ends in the failure at the bottom.
void runSNOPTAnalysisCommand(Arguments& args) {
    args.check(args.size() >= 3, "ERROR: invalid number of arguments to runSNOPTAnalysis command",
               "\n",
               "command: runSNOPTAnalysis -maxNumIter 100 -printOptPointX OptX.out -tclFileToRun "
               "tclFileToRun.tcl",
               "\n");
    while (args.more()) {
        const std::string_view option = args.word();
        if (option == "-maxNumIter" || option == "-maxnumiter")
            args.integer("ERROR: invalid input: maxNumberOfIterations \n");
        else if (option == "-printFlag" || option == "-printflag")
            args.integer("ERROR: invalid input: printFlag \n");
        else if (option == "-printOptPointX" || option == "-printoptpointx" ||
                 option == "-tclFileToRun" || option == "-TclFileToRun")
            optionValue(args);
        else
            report("warning: unknown command: ", option, "\n");
    }
    args.fail("FATAL ERROR: SNOPT NOT LINKED\n");
}

// Not offered from the start: `optimizationCommand` adds this table once the state that the
// handlers depend on exists.
Commands optimizationCommands() {
    static const Command commands[] = {
        {"designVariable", designVariableCommand},
        {"designVariablePositioner", designVariablePositionerCommand},
        {"constraintFunction", constraintFunctionCommand},
        {"objectiveFunction", objectiveFunctionCommand},
        {"runSNOPTAnalysis", runSNOPTAnalysisCommand},
    };
    return commands;
}

void optimizationCommand(Arguments& args) {
    // A reference to the pointer inside the interpreter's state, so that the assignment below
    // fills what the later commands will read.
    std::unique_ptr<OptimizationCommandSet>& commands =
        args.interpreter().state<OptimizationState>().commands;
    // A second `optimization` fails here, because the assignment below would destroy the existing
    // command set.
    args.check(!commands, "WARNING optimization - the optimization commands exist already\n");
    commands = std::make_unique<OptimizationCommandSet>(args.domain());
    args.interpreter().addCommands(optimizationCommands(), Interpreter::Refusals::asResult);
}

} // namespace

// Offers `optimization` alone; running it brings in the other five commands.
Commands optimizationSwitches() {
    static const Command commands[] = {{"optimization", optimizationCommand}};
    return commands;
}

} // namespace velmora
