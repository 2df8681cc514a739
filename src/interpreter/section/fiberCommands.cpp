/*
 * Implements the commands that a fiber block's script may call. Each one finds the open block,
 * reads its words and adds a patch, a layer or a single fiber to the block's representation.
 * Patches and layers are stored as shapes and divided into fibers only when the section is built,
 * whereas single fibers are made at once and so need their material to exist already. For patches
 * and layers, a table picks the reader from the type word.
 */
#include "interpreter/section/FiberBlock.h"

#include <climits>

namespace velmora {

namespace {

using Materials = FiberBlock::Materials;
using PatchType = CreationRow<Patch>;
using LayerType = CreationRow<ReinfLayer>;

constexpr const char* tooFewWords = "WARNING invalid number of parameters: ";

// The usage of the subcommand is the standing context of these readers.

int readInteger(Arguments& args, const char* name, int least = INT_MIN) {
    return args.integerIn(least, INT_MAX, "WARNING invalid ", name, ": ");
}

double readReal(Arguments& args, const char* name) {
    return args.real("WARNING invalid ", name, ": ");
}

SectionPoint readPoint(Arguments& args, const char* yName, const char* zName) {
    // Braces guarantee evaluation from left to right, so y is read before z. As arguments of an
    // ordinary function call, the two reads could happen in either order.
    return {readReal(args, yName), readReal(args, zName)};
}

constexpr const char* quadUsage = "patch quad matTag numSubdivIJ numSubdivJK ";
constexpr const char* vertexUsage = "yVertI zVertI yVertJ zVertJ yVertK zVertK yVertL zVertL\n";

/// Reads the material and the subdivisions; the vertices come next.
std::array<int, 3> readQuadGrid(Arguments& args) {
    // An error in the grid shows the full usage; once the grid is read, the context is shortened
    // to the vertices.
    args.setContext(quadUsage, vertexUsage);
    const std::array grid{readInteger(args, "matTag"), readInteger(args, "numSubdivIJ"),
                          readInteger(args, "numSubdivJK")};
    args.setContext("...", vertexUsage);
    return grid;
}

SectionPoint readVertex(Arguments& args) {
    return readPoint(args, "Coordinate y", "Coordinate z");
}

std::unique_ptr<Patch> readQuadPatch(Arguments& args) {
    // Three grid words and four vertices of two coordinates make 11.
    args.require(11, tooFewWords, quadUsage, vertexUsage);
    const auto [materialTag, numIJ, numJK] = readQuadGrid(args);
    Quadrilateral vertices;
    for (SectionPoint& vertex : vertices)
        vertex = readVertex(args);
    return std::make_unique<QuadPatch>(materialTag, numIJ, numJK, vertices);
}

std::unique_ptr<Patch> readRectangularPatch(Arguments& args) {
    args.require(7, tooFewWords, quadUsage, "yVertI zVertI yVertK zVertK\n");
    const auto [materialTag, numIJ, numJK] = readQuadGrid(args);
    const SectionPoint I = readVertex(args);
    const SectionPoint K = readVertex(args);
    return std::make_unique<QuadPatch>(materialTag, numIJ, numJK,
                                       Quadrilateral{I, {K.y, I.z}, K, {I.y, K.z}});
}

std::unique_ptr<Patch> readCircularPatch(Arguments& args) {
    args.setContext("patch circ matTag numSubdivCirc numSubdivRad yCenter zCenter intRad extRad "
                    "startAng endAng\n");
    // The usage is already the context at this point, so the message does not repeat it. The nine
    // words are three integers and six reals.
    args.require(9, tooFewWords);
    const int materialTag = readInteger(args, "matTag");
    const int numCirc = readInteger(args, "numSubdivCirc");
    const int numRad = readInteger(args, "numSubdivRad");
    // Designated initializers are evaluated in the order written, which has to match the order of
    // the words.
    const CircPatch::Shape shape{
        .center = readPoint(args, "yCenter", "zCenter"),
        .internalRadius = readReal(args, "intRad"),
        .externalRadius = readReal(args, "extRad"),
        .initialAngle = readReal(args, "startAng"),
        .finalAngle = readReal(args, "endAng"),
    };
    return std::make_unique<CircPatch>(materialTag, numCirc, numRad, shape);
}

// The table is built on the first call and then shared by the command and by the list of
// spellings. Both objects are static, so references to them outlive the call.
const TypeTable<PatchType>& patchTypes() {
    static const PatchType types[] = {
        {{"quad", "quadr"}, readQuadPatch},
        {{"rect", "rectangular"}, readRectangularPatch},
        {{"circ"}, readCircularPatch},
    };
    static const TypeTable<PatchType> table{types};
    return table;
}

void TclPatchCommand(Arguments& args) {
    const FiberBlock& block = FiberBlock::current(args, "patch");
    const std::string_view word = args.word("WARNING need to specify a patch type \n");
    // The type word is consumed first, so the chosen routine starts at the material tag.
    const auto patch =
        args.found(patchTypes().find(word), "WARNING patch type is not available\n").routine(args);
    while (args.more())
        args.skipUnknown();
    // A patch whose corners run clockwise, or whose angles or radii decrease, takes its area from
    // the section, as a hole may be made on purpose; but it is seldom meant.
    if (const double area = patch->getArea(); area < 0)
        report("WARNING section ", block.getTag(), ": patch ",
               block.representation().getPatches().size() + 1, " (", word, ") has the signed area ",
               area,
               word == "circ" ? ", its angles or radii decreasing" : ", its corners clockwise",
               ": its fibres take negative areas from the section\n");
    block.representation().addPatch(*patch);
}

ReinfLayer::Bars readBars(Arguments& args) {
    return {.materialID = readInteger(args, "matTag"),
            .count = readInteger(args, "numReinfBars", 0),
            .area = readReal(args, "reinfBarArea")};
}

std::unique_ptr<ReinfLayer> readStraightLayer(Arguments& args) {
    constexpr const char* usage = "layer straight matTag numReinfBars reinfBarArea ";
    constexpr const char* points = "yStartPt zStartPt yEndPt zEndPt\n";
    // Three words for the bars and two points make 7.
    args.require(7, tooFewWords, usage, points);
    args.setContext(usage, " ", points);
    const ReinfLayer::Bars bars = readBars(args);
    const SectionPoint start = readPoint(args, "yStartPt", "zStartPt");
    const SectionPoint end = readPoint(args, "yEndPt", "zEndPt");
    return std::make_unique<StraightReinfLayer>(bars, start, end);
}

std::unique_ptr<ReinfLayer> readCircularLayer(Arguments& args) {
    constexpr const char* usage = "layer circ matTag numReinfBars reinfBarArea yCenter zCenter ";
    // Six words run up to the radius; the angles are optional and not counted.
    args.require(6, tooFewWords, usage, "arcRadius <startAng endAng>\n");
    args.setContext(usage, "radius startAng endAng\n");
    const ReinfLayer::Bars bars = readBars(args);
    const SectionPoint center = readPoint(args, "yCenter", "zCenter");
    const double radius = readReal(args, "radius");
    // The angles are used only as a pair. With one word left, the constructor without angles is
    // chosen and the caller skips that word.
    if (args.remaining() < 2)
        return std::make_unique<CircReinfLayer>(bars, center, radius);
    const double startAngle = readReal(args, "startAng");
    const double endAngle = readReal(args, "endAng");
    return std::make_unique<CircReinfLayer>(bars, center, radius, startAngle, endAngle);
}

const TypeTable<LayerType>& layerTypes() {
    static const LayerType types[] = {
        {{"straight"}, readStraightLayer},
        {{"circ"}, readCircularLayer},
    };
    static const TypeTable<LayerType> table{types};
    return table;
}

void TclLayerCommand(Arguments& args) {
    const FiberBlock& block = FiberBlock::current(args, "patch");
    const std::string_view word = args.word("WARNING need to specify a layer type \n");
    const auto layer =
        args.found(layerTypes().find(word), "WARNING reinforcing layer type is not available\n")
            .routine(args);
    while (args.more())
        args.skipUnknown();
    block.representation().addReinLayer(*layer);
}

/// The place and the material tag of a single fiber.
std::pair<FiberPlace, int> readFiber(Arguments& args, const char* command, const char* only) {
    // Set before the count is checked, so that too few words also show the usage.
    args.setContext(command, " yLoc zLoc area matTag\n");
    args.require(4, "WARNING invalid num args: ");
    // z has to be given even in a plane model, because the four words are read by position.
    const FiberPlace place{readReal(args, "yLoc"), readReal(args, "zLoc"), readReal(args, "area")};
    const int materialTag = readInteger(args, "matTag");
    while (args.more())
        args.skipUnknown(command);
    // `makeFiber` tells only 2 from the rest, so other dimensions have to be stopped here.
    if (args.ndm() != 2 && args.ndm() != 3)
        fatalError("WARNING ", command, " command for FiberSection ", only, " 2 or 3d \n");
    return {place, materialTag};
}

void TclFiberCommand(Arguments& args) {
    const FiberBlock& block = FiberBlock::current(args, "fiber");
    const auto [place, materialTag] = readFiber(args, "fiber", "only for");
    FiberSectionRepr& representation = block.representation();
    const char* materialName = block.materials == Materials::ND ? "NDMaterial" : "UniaxialMaterial";
    // The number of fibers stored so far becomes the tag, so single fibers are tagged 0, 1, 2 in
    // script order. The argument is evaluated before `addFiber` runs, so the new fiber is not
    // counted.
    representation.addFiber(block.makeFiber(representation.getNumFibers(), block.materials,
                                            materialTag, place, materialName));
}

void TclHFiberCommand(Arguments& args) {
    const FiberBlock& block = FiberBlock::current(args, "Hfiber");
    const auto [place, materialTag] = readFiber(args, "Hfiber", "only fo");
    FiberSectionRepr& representation = block.representation();
    // Hfibers are counted apart from the other fibers, so their tags start at 0 as well. Their
    // material is looked up among the uniaxial ones even when the block's own fibers use ND
    // materials.
    representation.addHFiber(block.makeFiber(representation.getNumHFibers(), Materials::Uniaxial,
                                             materialTag, place, "Hmaterial"));
}

} // namespace

// The lambdas put off building the type tables until the spellings are asked for.
Commands fiberCommands() {
    static const Command commands[] = {
        {"patch", TclPatchCommand, [] { return patchTypes().spellings(); }},
        {"layer", TclLayerCommand, [] { return layerTypes().spellings(); }},
        {"fiber", TclFiberCommand},
        {"Hfiber", TclHFiberCommand},
    };
    return commands;
}

} // namespace velmora
