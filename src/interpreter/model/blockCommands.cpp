// `block2D` and `block3D`: mesh a block with nodes, and with elements made by `element`.

#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/constraint/Pressure_Constraint.h"
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/model/Block.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// Also keeps the products of node and cell counts in `Block` well within the range of int.
constexpr int mostNodes = 10'000'000;

/// What tells the two commands apart.
struct BlockKind {
    int dimension;
    const char* usage;
    const char* invalidNumber;
    const char* numberOutOfBounds;
    const char* invalidCoordinate;
};

constexpr BlockKind planeBlock{2,
                               "WARNING block2D numX? numY? startNode? startEle? eleType? eleArgs?",
                               " : invalid node tag: ", " : invalid node tag out of bounds [1,9]: ",
                               " : invalid node coordinate for node: "};

constexpr BlockKind solidBlock{
    3, "WARNING block3D numX? numY? numZ? startNode? startEle? eleType? eleArgs?",
    " : invalid node id in node args: ", " : node tag out of bounds [1, 27]: ",
    " : invalid coordinate in node args: "};

// The two views refer to words of the command, so a request must not outlive the arguments it was
// read from. For a plane block the third division stays 0, which is how `Block` recognises one.
struct MeshRequest {
    Block::GridIndex divisions{};
    int startNode = 0, startEle = 0;
    std::string_view eleType, eleArgs;
};

// Reads the leading words in the order of the usage text. What follows them is left for the
// caller.
MeshRequest readRequest(Arguments& args, const BlockKind& kind) {
    constexpr const char* names[] = {"numX", "numY", "numZ"};
    MeshRequest request;
    // The number of nodes over the directions read so far.
    int numNodes = 1;
    for (int axis = 0; axis < kind.dimension; ++axis) {
        const int divisions = args.integerIn(1, std::numeric_limits<int>::max(), kind.usage,
                                             " : invalid ", names[axis], ": ", args.peek(), "\n");
        // Dividing the limit, rather than multiplying the counts, cannot overflow. After numX =
        // 999 there are 1000 nodes per row, so numY may be at most 10000000 / 1000 - 1 = 9999.
        args.check(divisions <= mostNodes / numNodes - 1, kind.usage, " : ", names[axis], " ",
                   divisions, " makes more than ", mostNodes,
                   " nodes, the most that a block makes\n");
        request.divisions[axis] = divisions;
        numNodes *= divisions + 1;
    }
    // Leaves room above the first tag for one tag per node, so `startNode + node` cannot overflow.
    // The same bound serves the elements, because a block has fewer cells than nodes.
    const auto readFirstTag = [&](const char* name) {
        using Limits = std::numeric_limits<int>;
        return args.integerIn(Limits::min(), Limits::max() - numNodes, kind.usage, " : invalid ",
                              name, ": ", args.peek(), "\n");
    };
    request.startNode = readFirstTag("startNode");
    request.startEle = readFirstTag("startEle");
    request.eleType = args.word();
    request.eleArgs = args.word();
    return request;
}

// Reads the list of block nodes, each a number followed by `ndm` coordinates. Entries that are not
// mentioned stay empty, and `Block` derives them from the corners.
std::vector<std::optional<Block::Point>> readBlockNodes(Arguments& args, const BlockKind& kind) {
    const int ndm = args.ndm();
    args.check(ndm <= 3, kind.usage, " : model dimension (ndm) must be at most 3\n");
    // Kept for the messages, since reading the list moves past this word.
    const std::string_view text = args.peek();
    const WordList list = args.list(kind.usage, " : invalid number of node args: ", text, "\n");

    std::vector<std::optional<Block::Point>> nodes(Block::numBlockNodes(kind.dimension));
    // The inner list is read with the same checks as a command line. `list` is declared outside
    // the loop because `items` refers to its words.
    for (Arguments items(args.interpreter(), list.words(), 0); items.more();) {
        items.require(ndm + 1, kind.usage, " : invalid number of node args: ", text, "\n");
        const std::string_view word = items.peek();
        const int number = items.integer(kind.usage, kind.invalidNumber, word, "\n");
        items.check(number >= 1 && number <= std::ssize(nodes), kind.usage, kind.numberOutOfBounds,
                    word, "\n");
        // Script numbers start at 1, the vector at 0. The new point starts as zeros, so with two
        // dimensions its third coordinate is 0. A number given twice keeps the later point.
        Block::Point& point = nodes[number - 1].emplace();
        for (int axis = 0; axis < ndm; ++axis)
            point[axis] = items.real(kind.usage, kind.invalidCoordinate, word, "\n");
    }
    // Corners cannot be derived, as the other nodes are means of them.
    for (int corner = 0; corner < Block::numCorners(kind.dimension); ++corner)
        args.check(nodes[corner].has_value(), "Warning : in Block", kind.dimension,
                   "D, block node ", corner, " is not defined.  No Generation will take place.\n");
    while (args.more())
        args.skipUnknown(args[0]);
    return nodes;
}

/// Fills the domain with a mesh, and takes out again what it has made when it cannot finish.
class Mesher {
public:
    Mesher(Arguments& args, const MeshRequest& request, const Block& block)
        : args(args), request(request), block(block) {}

    // The counters record how far the mesh got, so the same clean-up serves a failure at any node
    // or element. The exception goes on to the caller afterwards.
    void run() {
        try {
            addNodes();
            addElements();
        } catch (...) {
            takeBack();
            throw;
        }
    }

private:
    void addNodes() {
        // The counter moves on only after a node was added. A node refused because its tag is
        // taken is therefore not counted, and `takeBack` leaves the domain's earlier node alone.
        for (Vector coordinates(args.ndm()); numNodes < block.getNumNodes(); ++numNodes) {
            const Block::Point point = block.getNodalCoords(numNodes);
            for (int axis = 0; axis < coordinates.Size(); ++axis)
                coordinates(axis) = point[axis];
            const int tag = request.startNode + numNodes;
            args.check(args.domain().addNode(std::make_unique<Node>(tag, args.ndf(), coordinates)),
                       "WARNING failed to add node to the domain\nnode: ", tag, "\n");
        }
    }

    /// The element's own words are script text, so that variables in them are substituted.
    void addElements() {
        // Runs after all nodes exist, since the elements name them by tag. As with the nodes, an
        // element whose command fails is not counted.
        for (; numElements < block.getNumElements(); ++numElements) {
            // For a grid with 3 nodes per row and both first tags 1, the first four-node cell has
            // grid nodes 0, 1, 4, 3, so its command carries element tag 1 and node tags 1, 2, 5,
            // 4, then the element's own words.
            std::string script = "element " + std::string(request.eleType) + " " +
                                 std::to_string(request.startEle + numElements) + " ";
            for (int node : block.getElementNodes(numElements))
                script += " " + std::to_string(request.startNode + node) + " ";
            args.evaluate(script.append(request.eleArgs));
        }
    }

    /// A fluid element gives its nodes pressure constraints, which go with the nodes.
    void takeBack() {
        // Undoes the work backwards, elements before nodes, so that no element remains on a node
        // already removed. Decrementing before use turns each count into the offset of the last
        // item made.
        Domain& domain = args.domain();
        while (numElements > 0)
            domain.removeElement(request.startEle + --numElements);
        while (numNodes > 0) {
            const int tag = request.startNode + --numNodes;
            domain.removeNode(tag);
            domain.removePressure_Constraint(tag);
        }
    }

    // References only, so the mesher must not outlive the command that runs it.
    Arguments& args;
    const MeshRequest& request;
    const Block& block;
    int numNodes = 0, numElements = 0;
};

// Looks for the option between the request and the block nodes. It counts only when exactly three
// words remain: the option, its value and the node list. Otherwise nothing is consumed and cells
// have four nodes.
int readNodesPerElement(Arguments& args, const Block::GridIndex& divisions) {
    if (args.remaining() != 3 || !args.accept("-numEleNodes"))
        return 4;
    constexpr const char* invalid = " -numEleNodes numNodes?: invalid numNodes: ";
    const int count = args.integer(planeBlock.usage, invalid, args.peek(), "\n");
    args.check(count == 4 || count == 9, planeBlock.usage, invalid, args.previous(),
               " 4 or 9 only\n");
    // A nine-node cell covers two intervals each way: numX = 4 makes two cells per row, while numX
    // = 5 would leave the last interval without one.
    args.check(count == 4 || (divisions[0] % 2 == 0 && divisions[1] % 2 == 0), planeBlock.usage,
               " -numEleNodes 9: numX and numY MUST BOTH BE EVEN\n");
    return count;
}

void block2DCommand(Arguments& args) {
    args.check(args.ndm() >= 2, planeBlock.usage, " : model dimension (ndm) must be at leat 2 \n");
    // Six words named in the usage, and the list of block nodes.
    args.require(7,
                 "WARNING incorrect numer of args :block2D numX? numY? startNode? startEle? "
                 "eleType? eleArgs?",
                 "\n");
    const MeshRequest request = readRequest(args, planeBlock);
    const int nodesPerElement = readNodesPerElement(args, request.divisions);
    // The node list is the last thing read, and the block is complete before the mesher starts, so
    // an input error found up to here leaves the domain as it was.
    const Block block(request.divisions, readBlockNodes(args, planeBlock), nodesPerElement);
    Mesher(args, request, block).run();
}

void block3DCommand(Arguments& args) {
    args.check(args.ndm() >= 3, solidBlock.usage, " : model dimension (ndm) must be at least 3\n");
    args.require(8, solidBlock.usage, " : incorrect number of args\n");
    const MeshRequest request = readRequest(args, solidBlock);
    // All three divisions are at least 1 here, so the block is never taken for a plane one, and
    // its cells have the 8 corners as nodes.
    const Block block(request.divisions, readBlockNodes(args, solidBlock), Block::numCorners(3));
    Mesher(args, request, block).run();
}

} // namespace

Commands blockCommands() {
    // Static, so that the table still exists after the function has returned it.
    static const Command commands[] = {
        {"block2D", block2DCommand},
        {"block3D", block3DCommand},
    };
    return commands;
}

} // namespace velmora
