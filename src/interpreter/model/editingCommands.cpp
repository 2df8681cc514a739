// The commands that change single values of an existing model.

#include "domain/CurrentState.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/parameter/StateParameters.h"
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/CommandState.h"
#include "interpreter/Interpreter.h"
#include "interpreter/analysis/AnalysisState.h"

#include <algorithm>
#include <string>

namespace velmora {

namespace {

// Moves one node along one axis. The elements are not visited here; `updateElementDomain` is the
// command that has them take up the new geometry.
void setNodeCoordCommand(Arguments& args) {
    constexpr const char* usage = "WARNING setNodeCoord nodeTag? dim? value? - ";
    args.require(3, "WARNING want - setNodeCoord nodeTag? dim? value?\n");
    const int tag = args.integer(usage, "could not read nodeTag? \n");
    const int axis = args.integer(usage, "could not read dim? \n");
    const double value = args.real(usage, "could not read value? \n");
    while (args.more())
        args.skipUnknown("setNodeCoord");

    Node& node = args.found(args.domain().getNode(tag), usage, "node ", tag, " does not exist\n");
    // This is a copy, so the node keeps its old position until setCrds receives the whole changed
    // vector.
    Vector coordinates = node.getCrds();
    // The axis is counted from 1 and checked against the node's own number of coordinates: a node
    // in the plane accepts 1 and 2 and refuses 3.
    args.check(axis >= 1 && axis <= coordinates.Size(), usage, "dim ", axis, " not in range\n");
    coordinates(axis - 1) = value;
    node.setCrds(coordinates);
    args.domain().matricesChanged();
}

void setNodeVelCommand(Arguments& args) {
    constexpr const char* usage = "WARNING setNodeVel nodeTag? dof? value?- ";
    args.require(3, "WARNING want - setNodeVel nodeTag? dof? value?\n");
    const int tag = args.integer(usage, "could not read nodeTag? \n");
    // The node is looked up before the dof is read, since its number of dofs is the upper limit of
    // that value.
    Node& node = args.found(args.domain().getNode(tag), "WARNING setNodeVel -- node with tag ", tag,
                            " not found\n");
    const int dof = args.integer(usage, "could not read dof? \n");
    const double value = args.real(usage, "could not read value? \n");
    args.check(dof >= 1 && dof <= node.getNumberDOF(), usage, "dof ", dof, " not in range\n");
    while (args.more())
        args.skipUnknown("setNodeVel");

    node.setInitialVel(value, dof - 1);
    // An integrator reads the nodes' velocities only when the domain has changed.
    args.domain().domainChange();
    args.domain().velocitiesGiven();
}

// Lets a script announce a change of the domain by hand. The word as typed, args[0], goes with the
// report of any surplus word.
void domainChangeCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    args.domain().domainChange();
}

// Attaches the elements to their domain again, so that they measure their nodes anew, and then
// updates their state. One failing element does not end the loop; the failures are gathered in two
// flags and reported at the end.
void updateElementDomainCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    bool allAttached = true;
    bool allUpdated = true;
    for (Element& element : args.domain().getElements()) {
        // An element that rejects its nodes is not updated, since it has no valid geometry to
        // answer for.
        if (element.setDomain(&args.domain()) != 0) {
            allAttached = false;
            continue;
        }
        // An element measured anew answers for its new geometry at once, not only after the next
        // trial of an analysis: a step that starts from its old forces converges out of
        // equilibrium.
        allUpdated &= element.update() == 0;
    }
    // This comes before the two checks because elements may have changed even when others failed,
    // and a failed check would leave the command without telling the domain.
    args.domain().matricesChanged();
    args.check(allAttached, "WARNING updateElementDomain - an element rejects its nodes\n");
    args.check(allUpdated,
               "WARNING updateElementDomain - an element failed to take its new geometry\n");
}

// The braced list evaluates its reads from left to right, so the words are taken in the order
// alphaM, betaK, betaK0, betaKc. That order must match the members of RayleighFactors; the caller
// makes sure beforehand that four words are there.
RayleighFactors readRayleighFactors(Arguments& args, const char* usage) {
    const auto read = [&](const char* name) {
        return args.real(usage, " - could not read ", name, "? \n");
    };
    return {read("alphaM"), read("betaK"), read("betaK0"), read("betaKc")};
}

void rayleighCommand(Arguments& args) {
    constexpr const char* usage = "WARNING rayleigh alphaM? betaK? betaK0? betaKc?";
    args.require(4, usage, " - not enough arguments to command\n");
    // The four factors are read before any is applied, so a mistyped last one leaves the old
    // damping in place.
    const RayleighFactors factors = readRayleighFactors(args, usage);
    while (args.more())
        args.skipUnknown("rayleigh");
    args.domain().setRayleighDampingFactors(factors);
    // This flag lives in the analysis state and not in the domain, so a command that changes
    // damping factors sets it separately.
    analysisState(args).rayleighChanged = true;
}

void setElementRayleighDampingFactorsCommand(Arguments& args) {
    constexpr const char* usage =
        "WARNING setElementRayleighDampingFactors eleTag? alphaM? betaK? betaK0? betaKc?";
    args.require(5, usage, " - not enough arguments to command\n");
    const int tag = args.integer(usage, " - could not read eleTag? \n");
    const RayleighFactors factors = readRayleighFactors(args, usage);
    while (args.more())
        args.skipUnknown("setElementRayleighDampingFactors");
    // The element is looked up after the words have been read; with an unknown tag the command
    // ends here, before the domain and the analysis are marked as changed.
    args.found(args.domain().getElement(tag), usage, " - element ", tag, " not found\n")
        .setRayleighDampingFactors(factors);
    args.domain().matricesChanged();
    analysisState(args).rayleighChanged = true;
}

void setElementRayleighFactorsCommand(Arguments& args) {
    constexpr const char* invalid = "WARNING : setElementRayleighFactors invalid ";
    args.require(5, "WARNING insufficient arguments\n", args.echo(),
                 "Want: setElementRayleighFactors elementTag?  alphaM? $betaK? $betaKinit? "
                 "$betaKcomm? \n");
    const int tag =
        args.integer("WARNING: setElementRayleighFactors invalid eleTag: ", args.peek(), " \n");
    const auto read = [&](const char* name) {
        // The peeked word is evaluated before real() starts to read, so the message quotes the
        // word that is about to be converted. The same holds for the other messages built with
        // args.peek().
        return args.real(invalid, name, ": ", args.peek(), "\n");
    };
    const RayleighFactors factors{read("alphaM"), read("betaK"), read("betaKinit"),
                                  read("betaKcomm")};
    while (args.more())
        args.skipUnknown("setElementRayleighFactors");
    Element& element = args.found(args.domain().getElement(tag), invalid, "eleTag: ", tag,
                                  " the element does not exist in the domain \n");
    // A refusal by the element is reported but does not end the command: the domain and the
    // analysis are still marked as changed.
    if (element.setRayleighDampingFactors(factors) != 0)
        report("ERROR : setElementRayleighFactors: FAILED to add damping factors for element ", tag,
               "\n");
    args.domain().matricesChanged();
    analysisState(args).rayleighChanged = true;
}

// One node with eigenvectors is enough. A domain without nodes gives false.
bool hasModeShapes(const Domain& domain) {
    for (const Node& node : domain.getNodes())
        if (node.hasEigenvectors())
            return true;
    return false;
}

/// Gives every mode of the last `eigen` the same damping ratio.
void setModalDamping(Arguments& args, bool inTangent, const char* nameInWarning) {
    args.require(1, "WARNING ", args[0], " ?factor - not enough arguments to command\n");
    // A failed eigen is told apart first, so that it gets its own message and not the one that
    // asks for `eigen` to be called.
    args.check(!args.domain().eigenFailed(), "WARNING ", args[0],
               " - the last eigen failed: there are no modes - NO MODAL DAMPING APPLIED\n");
    const int numModes = analysisState(args).numEigen;
    const bool hasModes = numModes > 0 && hasModeShapes(args.domain());
    if (!hasModes || analysisState(args).getEigenSOE() == nullptr)
        report("WARINING - ", nameInWarning,
               " - eigen command needs to be called first - NO MODAL DAMPING APPLIED\n ");
    args.check(hasModes);
    // Adding one number to the vector sets all its entries, which relies on a new Vector starting
    // at zero. With 3 modes and a factor of 0.02 it becomes {0.02, 0.02, 0.02}.
    Vector factors(numModes);
    factors += args.real("WARNING ", args[0], " ?factor - could not read the factor\n");
    while (args.more())
        args.skipUnknown(args[0]);
    args.domain().setModalDampingFactors(&factors, inTangent);
}

/// The initial-state analysis is a setting of the process, which the soils read; a model after
/// `wipe` starts outside it.
struct InitialStateState : CommandState {
    // The flag is a global and would outlive the model, so it is cleared through this hook.
    void wipe() override { theInitialStateAnalysisFlag = false; }
};

void initialStateAnalysisCommand(Arguments& args) {
    // The returned state is not used. Asking for it makes the interpreter hold one, so that a
    // later `wipe` reaches the hook that clears the flag.
    args.interpreter().state<InitialStateState>();
    const std::string_view word =
        args.word("WARNING: Incorrect number of arguments for InitialStateAnalysis command\n");
    args.check(isOneOf(word, "on", "off"),
               "WARNING: Incorrect arguments - want "
               "InitialStateAnalysis on, or InitialStateAnalysis off\n");
    const bool on = word == "on";
    while (args.more())
        args.skipUnknown("InitialStateAnalysis");
    report("InitialStateAnalysis ", on ? "ON" : "OFF", "\n");
    // With the flag still set, the displacements go back to zero and the stresses stay.
    if (!on)
        args.domain().revertToStart();
    // Adding the parameter is what switches the flag, so for `off` it has to follow revertToStart,
    // which needs the old setting.
    args.domain().addParameter(std::make_unique<InitialStateParameter>(on));
}

void setParameterCommand(Arguments& args) {
    using Selection = ElementStateParameter::Selection;
    args.check(mentions(args.peek(), "-val"), "WARNING setParameter:  -val not found \n");
    args.skip();
    const double value = args.real("WARNING setParameter: invalid parameter value\n");
    // The looser test covers -ele, -eles, -element and -eleRange at once, as all of them contain
    // -ele; the exact spelling is settled below.
    args.check(mentions(args.peek(), "-ele"),
               "WARNING setParameter: want -ele or -eleRange after the value\n");

    // All stays in force when -ele is followed by no tag, so `-val 2.0 -ele E` addresses all the
    // elements.
    Selection selection = Selection::All;
    ID tags;
    if (args.accept("-ele", "-eles", "-element")) {
        tags = args.leadingIntegers();
        // The reading of tags stops at the first word that is not an integer, normally the first
        // word of the parameter's name. A word such as 12x begins as a number, so it is refused as
        // a mistyped tag and not taken for a name.
        args.check(!beginsAsNumber(args.peek()), "WARNING setParameter - invalid element tag ",
                   args.peek(), "\n");
        if (tags.Size() > 0)
            selection = Selection::List;
        // A tag without an element is only reported; the value still goes to the others in the
        // list.
        for (const int tag : tags)
            if (!args.domain().getElement(tag))
                report("WARNING setParameter - no element with tag ", tag, "\n");
    } else if (args.accept("-eleRange")) {
        tags = args.integers(2, "WARNING setParameter: want -eleRange start? end?\n");
        // The limits may be given in either order: 8 3 is sorted to 3 8.
        std::sort(tags.begin(), tags.end());
        selection = Selection::Range;
    }
    // A parameter of tag 0 acts as it is added, and the domain leaves it with the caller: held
    // as the Parameter that addParameter takes, so that no converted pointer takes it away.
    std::unique_ptr<Parameter> parameter =
        std::make_unique<ElementStateParameter>(value, args.rest(), selection, tags);
    // The count is wanted after the pointer has been handed over, so a reference to the object is
    // kept. It stays valid because the domain leaves a parameter of tag 0 with the caller.
    const auto& given = static_cast<const ElementStateParameter&>(*parameter);
    args.domain().addParameter(std::move(parameter));
    // The count means something only now, as the parameter acts while it is being added.
    if (given.getNumTaken() == 0) {
        std::string words;
        for (std::string_view word : args.rest())
            words.append(" ").append(word);
        report("WARNING setParameter - no element selected takes", words, "\n");
    }
}

} // namespace

// The two modal damping commands share one function and differ in the inTangent value they pass
// on, true for `modalDamping` and false for `modalDampingQ`.
Commands editingCommands() {
    static const Command commands[] = {
        {"setNodeCoord", setNodeCoordCommand},
        {"setNodeVel", setNodeVelCommand},
        {"updateElementDomain", updateElementDomainCommand},
        {"rayleigh", rayleighCommand},
        {"setElementRayleighDampingFactors", setElementRayleighDampingFactorsCommand},
        {"modalDamping", [](Arguments& args) { setModalDamping(args, true, "modalDmping"); }},
        {"modalDampingQ", [](Arguments& args) { setModalDamping(args, false, "modalDampingQ"); }},
        {"InitialStateAnalysis", initialStateAnalysisCommand},
        {"setParameter", setParameterCommand},
        {"domainChange", domainChangeCommand},
    };
    return commands;
}

/// Those among them that need a builder.
Commands builderEditingCommands() {
    static const Command commands[] = {
        {"setElementRayleighFactors", setElementRayleighFactorsCommand},
    };
    return commands;
}

} // namespace velmora
