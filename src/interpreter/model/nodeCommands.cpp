/*
 * Turns the `node` and `mass` script commands into nodes and nodal masses of the domain. A new
 * node is filled with its options while the command still owns it and is handed to the domain
 * last, so a faulty option leaves the domain without it. Both commands read masses through the
 * same helpers, which make a diagonal matrix from one number per degree of freedom.
 */
#include "domain/Domain.h"
#include "domain/Node.h"
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/model/TclModelBuilder.h"

namespace velmora {

namespace {

/// One value for each degree of freedom; a wrong one is reported with its position.
Vector readNodalValues(Arguments& args, int tag, int count, const char* invalid) {
    Vector values(count);
    for (int i = 0; i < count; ++i)
        values(i) = args.real(invalid, "node: ", tag, ", dof: ", i + 1, "\n");
    return values;
}

Matrix readMass(Arguments& args, int tag, int count) {
    const Vector diagonal = readNodalValues(args, tag, count, "WARNING invalid nodal mass term\n");
    Matrix mass(count, count);
    // Only the diagonal is written, which relies on a new Matrix starting at zero. The values 5 5
    // 0 give a 3 by 3 matrix without coupling between dofs.
    for (int i = 0; i < count; ++i)
        mass(i, i) = diagonal(i);
    return mass;
}

void readNodeOptions(Arguments& args, Node& node) {
    const int tag = node.getTag();
    const int ndf = node.getNumberDOF();
    // Makes sure that enough words remain before an option starts to read its values.
    const auto require = [&](int count, const char* terms) {
        args.require(count, "WARNING incorrect number of nodal ", terms, "\nnode: ", tag, "\n");
    };
    while (args.more()) {
        if (args.accept("-mass")) {
            require(ndf, "mass terms");
            node.setMass(readMass(args, tag, ndf));
        } else if (args.accept("-dispLoc")) {
            // The display location has one value per coordinate, so it is counted by ndm and not
            // by ndf like the other options.
            require(args.ndm(), "display location terms, need ndm");
            node.setDisplayCrds(readNodalValues(args, tag, args.ndm(), ""));
        } else if (args.accept("-disp")) {
            require(ndf, "disp terms");
            node.setTrialDisp(readNodalValues(args, tag, ndf, "WARNING invalid nodal disp term\n"));
            // Committing at once makes the given displacement the node's starting state and not
            // just a trial. Velocities are treated alike, so the two options may come in either
            // order.
            node.commitState();
        } else if (args.accept("-vel")) {
            require(ndf, "vel terms");
            node.setTrialVel(readNodalValues(args, tag, ndf, "WARNING invalid nodal vel term\n"));
            node.commitState();
        } else {
            args.skipUnknown();
        }
    }
}

void nodeCommand(Arguments& args) {
    constexpr const char* usage = "Want: node nodeTag? [ndm coordinates?] <-mass [ndf values?]>\n";
    constexpr const char* axes[] = {"X", "Y", "Z"};
    const int ndm = args.ndm();
    args.require(1 + ndm, "WARNING insufficient arguments\n", args.echo(), usage);
    const int tag = args.integer("WARNING invalid nodeTag\n", usage);
    // Checked before the coordinates are read, because the loop indexes three axis names.
    args.check(ndm <= 3, "WARNING invalid ndm\nnode: ", tag, "\n");

    Vector coordinates(ndm);
    for (int i = 0; i < ndm; ++i)
        coordinates(i) = args.real("WARNING invalid ", axes[i], "Coordinate\nnode: ", tag, "\n");
    int ndf = args.ndf();
    // Accepted only directly after the coordinates: the node is built with this number, and the
    // options after it count their values by it. With `-ndf 2`, `-mass` takes two values whatever
    // the builder's default is.
    if (args.accept("-ndf"))
        ndf = args.integerIn(1, TclModelBuilder::maxNDF,
                             "WARNING invalid nodal ndf given for node ", tag, "\n");

    auto node = std::make_unique<Node>(tag, ndf, std::move(coordinates));
    readNodeOptions(args, *node);
    args.check(args.domain().addNode(std::move(node)),
               "WARNING failed to add node to the domain\nnode: ", tag, "\n");
}

void massCommand(Arguments& args) {
    const int tag =
        args.integer("WARNING invalid nodeId: ", args.peek(), " - mass nodeId [ndf values?]\n");
    // The matrix takes its size from the number of values given: `mass 4 10 10 0` makes a 3 by 3
    // one. The limit is tested first, so a longer list is refused before a matrix is made.
    const bool accepted = args.remaining() <= TclModelBuilder::maxNDF &&
                          args.domain().setMass(readMass(args, tag, args.remaining()), tag) == 0;
    args.check(accepted, "WARNING failed to set mass at node ", tag, "\n");
}

} // namespace

Commands nodeCommands() {
    static const Command commands[] = {
        {"node", nodeCommand},
        {"mass", massCommand},
    };
    return commands;
}

} // namespace velmora
