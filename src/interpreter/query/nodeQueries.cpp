/*
 * Answers script commands about nodes: their responses, modes, coordinates, masses and pressures,
 * and the bounds and tags of the whole domain. A command typically reads its words, skips the
 * surplus ones, looks up the node and only then writes the result, so a malformed word is reported
 * before a missing node. Five commands share one template that is driven by a constant
 * description. The command `reactions` computes what nodeReaction and nodeResponse later read, so
 * it has to run before them whenever the state has changed.
 */
#include "core/Notice.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/Pressure_Constraint.h"
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/CommandState.h"
#include "interpreter/Interpreter.h"
#include "interpreter/query/Answers.h"

namespace velmora {

namespace {

/// One of the commands of the form `nodeDisp nodeTag <dof>`.
struct NodalQuery {
    const char* name;
    NodeResponseType type;
    const char* entryFormat;
    // Changes the wording of the complaint about missing words and nothing else; the dof is read
    // as optional for each of these commands.
    const char* dofUsage = "<dof?>";
};

/// `nodeReaction` reads what the last `reactions` left, which it says once in a run when that was
/// for another state.
struct ReactionNotice final : CommandState {
    // Held in the interpreter's state and not in a command, so nodeReaction and nodeResponse share
    // one notice.
    Notice staleReactions;
};

// Warns and goes on: the caller still answers with the stored reactions, old as they may be.
void warnOfStaleReactions(Arguments& args) {
    if (!args.domain().reactionsAreCurrent())
        args.interpreter().state<ReactionNotice>().staleReactions.report(
            "WARNING nodeReaction - the reactions were not formed for the present state; the ",
            "command reactions forms them\n");
}

// The description is a template argument taken by reference, so it must be an object with static
// storage, as the constants at namespace scope below are. Each instance is then a plain function
// that fits the command table.
template <const NodalQuery& query>
void nodalQueryCommand(Arguments& args) {
    args.require(1, "WARNING want - ", query.name, " nodeTag? ", query.dofUsage, "\n");
    // Begins each later complaint, for nodeDisp as "WARNING nodeDisp nodeTag? dof? - ".
    const std::string usage = std::string("WARNING ") + query.name + " nodeTag? dof? - ";
    const int tag = args.integer(usage, "could not read nodeTag? \n");
    const int dof = args.optionalInteger(0, usage, "could not read dof? \n");
    while (args.more())
        args.skipUnknown(query.name);
    // Called for its check alone; the node it returns is not used. It stands before the request so
    // that a missing node is told apart from a node without this response.
    existingNode(args, tag);
    if (query.type == NodeResponseType::Reaction)
        warnOfStaleReactions(args);
    const Vector& values = args.found(args.domain().getNodeResponse(tag, query.type));
    args.check(answerEntryOrAll(args, values, dof, query.entryFormat), usage,
               "dofTag? too large\n");
}

using enum NodeResponseType;
constexpr NodalQuery displacement{"nodeDisp", Disp, wideNumberAndBlank};
constexpr NodalQuery reaction{"nodeReaction", Reaction, wideNumberAndBlank};
constexpr NodalQuery unbalance{"nodeUnbalance", Unbalance, wideNumberAndBlank};
constexpr NodalQuery velocity{"nodeVel", Vel, wideNumber};
constexpr NodalQuery acceleration{"nodeAccel", Accel, wideNumber, "dof?"};

// Unlike nodeDisp and its kin, this command requires the dof and answers a single entry, so a dof
// of 0 does not stand for the whole vector but is refused with "counts from 1".
void nodeResponseCommand(Arguments& args) {
    constexpr const char* usage = "WARNING nodeResponse nodeTag? dof? ";
    args.require(3, "WARNING want - nodeResponse nodeTag? dof? responseID?\n");
    const int tag = args.integer(usage, "- could not read nodeTag? \n");
    const int dof = args.integer(usage, "- could not read dof? \n");
    const int kind = args.integer(usage, "responseID? - could not read responseID? \n");
    while (args.more())
        args.skipUnknown("nodeResponse");
    existingNode(args, tag);
    // The number is turned into the enumeration without a range check here. If the domain has no
    // response for it, the complaint below names the number as it was typed.
    if (NodeResponseType{kind} == NodeResponseType::Reaction)
        warnOfStaleReactions(args);
    const Vector& values = args.found(args.domain().getNodeResponse(tag, NodeResponseType{kind}),
                                      usage, "responseID? - no response ", kind, "\n");
    args.check(answerEntry(args, values, dof, wideNumber), usage, "- dofTag? ",
               dof < 1 ? "counts from 1\n" : "too large\n");
}

void reactionsCommand(Arguments& args) {
    ReactionType type = ReactionType::Static;
    // The type is read only when it is the single word left. `reactions -rayleigh` gives Rayleigh,
    // but in `reactions -rayleigh x` both words are skipped as unknown and the type stays Static.
    if (args.remaining() == 1) {
        if (args.accept("-incInertia", "-dynamical", "-Dynamic", "-dynamic"))
            type = ReactionType::Dynamic;
        else if (args.accept("-rayleigh"))
            type = ReactionType::Rayleigh;
    }
    while (args.more())
        args.skipUnknown("reactions");
    // The sums stay with the domain and nothing is put into the result; scripts fetch them with
    // nodeReaction or nodeResponse.
    args.check(args.domain().calculateNodalReactions(type) >= 0,
               "WARNING reactions - the nodal reactions could not be computed\n");
}

void nodeEigenvectorCommand(Arguments& args) {
    constexpr const char* usage = "WARNING nodeEigenvector nodeTag? dof? - ";
    args.require(2, "WARNING want - nodeEigenVector nodeTag? eigenVector? <dof?>\n");
    const int tag = args.integer(usage, "could not read nodeTag? \n");
    const int mode = args.integer(usage, "could not read dof? \n");
    const int dof = args.optionalInteger(0, usage, "could not read dof? \n");
    while (args.more())
        args.skipUnknown("nodeEigenvector");
    const Node& node = args.found(args.domain().getNode(tag), usage, "node ", tag, " not found\n");
    // Tested before the mode number, so that a failed eigen is reported as such and not as a
    // number that is too large.
    args.check(!args.domain().eigenFailed(), usage, "the last eigen failed: there are no modes\n");

    const Matrix& modes = node.getEigenvectors();
    // Both bounds must hold before the column is read. A matrix without columns makes any mode
    // from 1 on too large.
    args.check(mode >= 1, usage, "eigenvector counts from 1\n");
    args.check(mode <= modes.noCols(), usage, "eigenvecor too large\n");
    // Modes count from 1 and columns from 0, so mode 2 copies column 1. The copy is needed because
    // the answer is given from a Vector, in which the dof then picks an entry.
    Vector shape(modes.noRows());
    for (int row = 0; row < shape.Size(); ++row)
        shape(row) = modes(row, mode - 1);
    args.check(answerEntryOrAll(args, shape, dof, wideNumberAndBlank), usage,
               "dofTag? too large\n");
}

void nodeCoordCommand(Arguments& args) {
    constexpr const char* usage = "WARNING nodeCoord nodeTag? dim? - could not read ";
    args.require(1, "WARNING want - nodeCoord nodeTag? <dim?>\n");
    const int tag = args.integer(usage, "nodeTag? \n");
    int axis = 0;
    // The axis is compared as text, so `2`, `Y` and `y` all give 2. Without a word the axis stays
    // 0, while any other word is an error and is not skipped; only words after a valid axis are.
    if (args.accept("X", "x", "1"))
        axis = 1;
    else if (args.accept("Y", "y", "2"))
        axis = 2;
    else if (args.accept("Z", "z", "3"))
        axis = 3;
    else
        args.check(!args.more(), usage, "dim? \n");
    while (args.more())
        args.skipUnknown("nodeCoord");
    const Node& node = existingNode(args, tag);
    // Axis 3 of a node with two coordinates ends here, in the complaint that names the axis.
    args.check(answerEntryOrAll(args, node.getCrds(), axis, wideNumber),
               "WARNING nodeCoord nodeTag? dim? - the node has no coordinate ", axis, "\n");
}

void nodeMassCommand(Arguments& args) {
    args.require(2, "WARNING want - nodeMass nodeTag? nodeDOF?\n");
    const auto [tag, dof] = args.integers<2>("WARNING nodeMass nodeTag? nodeDOF? \n");
    while (args.more())
        args.skipUnknown("nodeMass");
    const Node& node =
        args.found(args.domain().getNode(tag), "WARNING nodeMass node ", tag, " not found\n");
    // Must come before the matrix is indexed. The dof counts from 1 and the matrix from 0, and
    // only the diagonal is read: dof 2 answers the entry (1, 1).
    args.check(dof >= 1 && dof <= node.getNumberDOF(), "WARNING nodeMass dof ", dof,
               " not in range\n");
    args.setResult(wideNumber, node.getMass()(dof - 1, dof - 1));
}

void nodePressureCommand(Arguments& args) {
    args.require(1, "WARNING: want - nodePressure nodeTag?\n");
    // The arguments are evaluated before the call, so peek still shows the word that integer is
    // about to read, and the complaint quotes it.
    const int tag = args.integer("WARNING: nodePressure ", args.peek(), "\n");
    while (args.more())
        args.skipUnknown("nodePressure");
    const Pressure_Constraint* constraint = args.domain().getPressure_Constraint(tag);
    // A node without a pressure answers 0, as one that is not there does, but that one is named.
    if (constraint == nullptr && args.domain().getNode(tag) == nullptr)
        report("WARNING nodePressure - node ", tag, " does not exist\n");
    // The number is the pressure kept by the constraint with this tag, not a response of the node.
    args.setResult(wideNumber, constraint != nullptr ? constraint->getPressure() : 0.0);
}

void nodeBoundsCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown("nodeBounds");
    args.appendResult("%.6e  ", args.domain().getPhysicalBounds());
}

} // namespace

Commands nodeQueries() {
    // Static, so that the entries outlive the call. The first five names come from the
    // descriptions themselves, which keeps a command and its complaints under one name.
    static const Command commands[] = {
        {displacement.name, nodalQueryCommand<displacement>},
        {reaction.name, nodalQueryCommand<reaction>},
        {unbalance.name, nodalQueryCommand<unbalance>},
        {velocity.name, nodalQueryCommand<velocity>},
        {acceleration.name, nodalQueryCommand<acceleration>},
        {"nodeResponse", nodeResponseCommand},
        {"reactions", reactionsCommand},
        {"nodeEigenvector", nodeEigenvectorCommand},
        {"nodeCoord", nodeCoordCommand},
        {"nodeMass", nodeMassCommand},
        {"nodePressure", nodePressureCommand},
        {"nodeBounds", nodeBoundsCommand},
        {"getNodeTags", [](Arguments& args) { answerTags(args, args.domain().getNodes()); }},
    };
    return commands;
}

} // namespace velmora
