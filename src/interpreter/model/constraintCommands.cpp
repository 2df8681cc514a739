// Supports and ties. Scripts count degrees of freedom from 1, constraints from 0.

#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/RigidLinks.h"
#include "domain/constraint/SP_Constraint.h"
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/model/TclModelBuilder.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

// Fixes the chosen degrees of freedom of one node at zero. The number of flags on the line sets
// how many are considered: `fix 4 1 1 0` has five words, so count is 3, and constraints go on dofs
// 0 and 1 of node 4. The node may have more dofs than flags, which only earns a warning.
void fixCommand(Arguments& args) {
    const int count = args.size() - 2;
    const int tag =
        args.integer("WARNING invalid nodeId - fix nodeId ", count, " [0,1] conditions\n");
    ID fixities(count);
    for (int dof = 0; dof < count; ++dof)
        fixities(dof) = args.integer("WARNING invalid fixity ", dof + 1, " - fix ", tag, " ", count,
                                     " fixities\n");
    const Node& node =
        args.found(args.domain().getNode(tag), "WARNING fix - node ", tag, " does not exist\n");
    if (count < node.getNumberDOF())
        report("WARNING fix - node ", tag, " has ", node.getNumberDOF(), " dofs and only ", count,
               " fixities; the others stay free\n");

    // The flags and the node have been checked by now, so a mistyped flag is met before the first
    // constraint is added. A constraint the domain refuses is reported, and the loop goes on to
    // the remaining dofs.
    for (int dof = 0; dof < count; ++dof) {
        // Any nonzero flag fixes the dof, not only 1.
        if (fixities(dof) == 0)
            continue;
        auto constraint = std::make_unique<SP_Constraint>(tag, dof, 0.0, true);
        // The tag is read before the pointer is moved into the domain, as the pointer is empty
        // afterwards. The tags that were added make up the command's result, separated by spaces.
        const int constraintTag = constraint->getTag();
        if (args.domain().addSP_Constraint(std::move(constraint)))
            args.appendResult(std::to_string(constraintTag) + " ");
        else
            report("WARNING could not add SP_Constraint to domain using fix command - node may "
                   "already be constrained\n");
    }
}

/// `fixX`, `fixY` and `fixZ`.
template <int Axis>
void fixPlaneCommand(Arguments& args) {
    constexpr const char* axis = std::array{"x", "y", "z"}[Axis];
    constexpr const char* name = std::array{"fixX", "fixY", "fixZ"}[Axis];
    // The option is looked for in the second last place because the number of flags must be known
    // before they are read. `fixX 0.0 1 1 0 -tol 1e-6` has seven words, giving 7 - 4 = 3 flags;
    // without the option it has five, giving 5 - 2 = 3.
    const bool hasTolerance = args[args.size() - 2] == "-tol";
    const int count = args.size() - (hasTolerance ? 4 : 2);

    const double coordinate = args.real("WARNING invalid ", axis, "Crd - ", name, " ", axis, "Loc ",
                                        count, " [0,1] conditions\n");
    ID fixities(count);
    for (int dof = 0; dof < count; ++dof)
        fixities(dof) = args.integer("WARNING invalid fixity ", dof + 1, " - ", name, " ",
                                     coordinate, " ", count, " fixities\n");
    // The tolerance is an absolute distance along the axis, in the units of the coordinates.
    double tolerance = 1e-10;
    if (args.accept("-tol"))
        tolerance = args.real("WARNING invalid tol specified - ", name, " ", coordinate, "\n");
    // This call does the fixing. The loop after it adds no constraint: it goes over the nodes
    // again only to warn of those with more dofs than flags, and of a plane that holds no node.
    args.domain().addSP_Constraint(Axis, coordinate, fixities, tolerance);
    bool anyNode = false;
    for (const Node& node : args.domain().getNodes()) {
        const Vector& position = node.getCrds();
        // A node with fewer coordinates than the axis needs, such as a plane node under `fixZ`, is
        // passed over before its position is indexed. The comparison is negated so that a distance
        // that is not a number also counts as off the plane.
        if (Axis >= position.Size() || !(std::abs(position(Axis) - coordinate) <= tolerance))
            continue;
        anyNode = true;
        if (count < node.getNumberDOF())
            report("WARNING ", name, " - node ", node.getTag(), " has ", node.getNumberDOF(),
                   " dofs and only ", count, " fixities; the others stay free\n");
    }
    if (!anyNode)
        report("WARNING ", name, " - no node lies at ", axis, " = ", coordinate, ", within ",
               tolerance, ": nothing is fixed\n");
}

// Prescribes a value for one dof of a node within a load pattern, whereas `fix` adds its
// constraints to the domain without naming a pattern.
void spCommand(Arguments& args) {
    args.require(3, "WARNING bad command - want: sp nodeId dofID value", args.echo());
    const int tag =
        args.integer("WARNING invalid nodeId: ", args.peek(), " -  sp nodeId dofID value\n");
    // A missing node is not refused yet. Its dof count is wanted for the range of dofID, so maxNDF
    // stands in for it, and the node itself is demanded further down, once the other words and the
    // pattern have been dealt with.
    const Node* node = args.domain().getNode(tag);
    const int numDOF = node != nullptr ? node->getNumberDOF() : TclModelBuilder::maxNDF;
    const int dof = args.integerIn(1, numDOF, "WARNING invalid dofId: ", args.peek(), " -  sp ",
                                   tag, " dofID value\n");
    const double value =
        args.real("WARNING invalid value: ", args.peek(), " -  sp ", tag, " dofID value\n");

    bool isConstant = false;
    std::optional<int> patternTag;
    while (args.more()) {
        if (args.accept("-const"))
            isConstant = true;
        else if (args.accept("-pattern"))
            patternTag = args.integer("WARNING invalid patternTag - sp ", tag, " dofID value\n");
        else
            args.skipUnknown();
    }
    // Without `-pattern` the builder's current pattern is used. It must be set and must also still
    // be found in the domain; the test of patternTag comes first so that an empty one is not
    // dereferenced.
    if (!patternTag) {
        patternTag = args.builder().currentPatternTag;
        args.check(patternTag && args.domain().getLoadPattern(*patternTag) != nullptr,
                   "WARNING no current pattern - sp ", tag, " dofID value\n");
    }

    args.found(node, "WARNING sp - node ", tag, " does not exist\n");
    auto constraint = std::make_unique<SP_Constraint>(tag, dof - 1, value, isConstant);
    args.check(args.domain().addSP_Constraint(std::move(constraint), *patternTag),
               "WARNING could not add SP_Constraint to domain ", args.echo());
}

struct TiedNodes {
    int retained, constrained;
};

TiedNodes readTiedNodes(Arguments& args, const char* usage) {
    // The members of a braced list are evaluated from left to right, so the retained node is read
    // before the constrained one. Arguments of an ordinary function call would not have that
    // guarantee.
    return {args.integer("WARNING invalid RnodeID: ", args.peek(), usage),
            args.integer("WARNING invalid CnodeID: ", args.peek(), usage)};
}

// Ties dofs in pairs: entry i of `constrained` follows entry i of `retained` with factor 1. Both
// lists hold dofs counted from 0 and must be equally long, as the identity matrix takes its size
// from `retained`.
void addEqualDOF(Arguments& args, TiedNodes nodes, const ID& retained, const ID& constrained) {
    Matrix identity(retained.Size(), retained.Size());
    for (int i = 0; i < retained.Size(); ++i)
        identity(i, i) = 1.0;
    // The nodes are passed retained first but the dof lists constrained first, so swapping either
    // pair would still compile and tie the wrong way round.
    auto constraint = std::make_unique<MP_Constraint>(nodes.retained, nodes.constrained,
                                                      std::move(identity), constrained, retained);
    const int tag = constraint->getTag();
    args.check(args.domain().addMP_Constraint(std::move(constraint)),
               "WARNING could not add equalDOF MP_Constraint to domain ", args.echo());
    args.setResult(tag);
}

void equalDOFCommand(Arguments& args) {
    constexpr const char* usage = " equalDOF RnodeID? CnodeID? DOF1? DOF2? ...";
    args.require(3, "WARNING bad command - want:", usage, args.echo());
    const TiedNodes nodes = readTiedNodes(args, usage);
    // All the words after the two nodes are taken as dofs, so this command has no options.
    // `equalDOF 2 3 1 2` ties dofs 0 and 1 of node 3 to the same dofs of node 2.
    ID dofs(args.remaining());
    for (int i = 0; i < dofs.Size(); ++i) {
        const int dof = args.integer("WARNING invalid dofID: ", args.peek(), usage);
        args.check(dof >= 1, "WARNING invalid dofID: ", args.previous(), " must be >= 1", "\n");
        dofs(i) = dof - 1;
    }
    addEqualDOF(args, nodes, dofs, dofs);
}

void equalDOFMixedCommand(Arguments& args) {
    constexpr const char* usage = " equalDOF RnodeID? CnodeID? numDOF? RDOF1? CDOF1? ...";
    args.require(3,
                 "WARNING bad command - want: equalDOFmixed RnodeID? CnodeID? numDOF? RDOF1? "
                 "CDOF1? ... ...",
                 args.echo());
    const TiedNodes nodes = readTiedNodes(args, usage);
    // The upper limit is the number of whole pairs after the count itself. In `equalDOF_Mixed 1 2
    // 2 1 3 2 1` five words remain here, so at most (5 - 1) / 2 = 2 pairs; they give retained {0,
    // 1} and constrained {2, 0}. With no pair at all the range 1 to 0 is empty.
    const int count = args.integerIn(1, (args.remaining() - 1) / 2,
                                     "WARNING invalid numDOF: ", args.peek(), usage);
    ID retained(count);
    ID constrained(count);
    for (int i = 0; i < count; ++i) {
        const int retainedDOF = args.integer("WARNING invalid dofID: ", args.peek(), usage);
        const int constrainedDOF = args.integer("WARNING invalid dofID: ", args.peek(), usage);
        args.check(retainedDOF >= 1 && constrainedDOF >= 1,
                   "WARNING invalid dofID: ", args.peek(-2), " must be >= 1", "\n");
        retained(i) = retainedDOF - 1;
        constrained(i) = constrainedDOF - 1;
    }
    while (args.more())
        args.skipUnknown();
    addEqualDOF(args, nodes, retained, constrained);
}

void rigidLinkCommand(Arguments& args) {
    constexpr const char* usage = "WARNING rigidLink linkType? rNode? cNode?";
    args.require(3, usage, "\n");
    const std::string_view type = args.word();
    const int retained = args.integer(usage, " - could not read rNode \n");
    const int constrained = args.integer(usage, " - could not read CNode \n");
    const bool isBar = type == "-bar" || type == "bar";
    if (!isBar && type != "-beam" && type != "beam")
        args.fail(usage, " - unrecognised link type (-bar, -beam) \n");
    while (args.more())
        args.skipUnknown();
    // Both helpers return 0 on success. No message is passed with a failure here.
    if (isBar)
        args.check(RigidRod(args.domain(), retained, constrained) == 0);
    else
        args.check(RigidBeam(args.domain(), retained, constrained) == 0);
}

void rigidDiaphragmCommand(Arguments& args) {
    constexpr const char* usage = "WARNING rigidDiaphragm perpDirn? rNode? <cNodes?>";
    // Only the direction and the retained node are required, so the list of constrained nodes may
    // be empty.
    args.require(2, usage, "\n");
    const int direction =
        args.count(std::numeric_limits<int>::max(), usage, " - could not read perpDirn \n");
    const int retained = args.integer(usage, " - could not read rNode \n");
    const ID constrained = args.integers(args.remaining(), usage, " - could not read a cNode \n");
    // The direction is counted from 1 in the script and from 0 by the helper: 3 is passed as 2.
    args.check(RigidDiaphragm(args.domain(), retained, constrained, direction - 1) == 0);
}

// Adds no constraint; the command only reports.
void mpCommand(Arguments&) {
    report("WARNING - TclCommand_addMP() not yet implemented\n");
}

} // namespace

Commands constraintCommands() {
    static const Command commands[] = {
        {"fix", fixCommand},
        {"fixX", fixPlaneCommand<0>},
        {"fixY", fixPlaneCommand<1>},
        {"fixZ", fixPlaneCommand<2>},
        {"sp", spCommand},
        {"equalDOF", equalDOFCommand},
        {"equalDOF_Mixed", equalDOFMixedCommand},
        {"rigidLink", rigidLinkCommand},
        {"rigidDiaphragm", rigidDiaphragmCommand},
        {"mp", mpCommand},
    };
    return commands;
}

} // namespace velmora
