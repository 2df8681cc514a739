/*
 * Turns the words of a contact element command into an element: the table at the end pairs command
 * names with readers, and a reader checks the words, reads them and constructs the object. Words
 * are consumed from left to right, so the order of the reads is the syntax of the command. Some
 * readers pass their element to addElement themselves; the others return it as a unique_ptr, and
 * these call useApiMessages before they read a word. No reader tests a status after a read or a
 * check, so a failure has to leave the reader from inside Arguments.
 */
#include "element/contact/BeamContact2D.h"
#include "element/contact/BeamContact2Dp.h"
#include "element/contact/BeamContact3D.h"
#include "element/contact/BeamContact3Dp.h"
#include "element/contact/BeamEndContact3D.h"
#include "element/contact/BeamEndContact3Dp.h"
#include "element/contact/NodeContact.h"
#include "element/contact/QuadBeamEmbedContact.h"
#include "element/contact/SegmentContact.h"
#include "element/contact/SimpleContact2D.h"
#include "element/contact/SimpleContact3D.h"
#include "interpreter/Banner.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/element/ZeroLengthArguments.h"
#include "interpreter/model/TclModelBuilder.h"

#include <limits>
#include <string_view>

namespace velmora {

namespace {

// C++ evaluates the arguments before it makes the call, so peek still shows the word that real is
// about to take, and the message quotes the offending word and not its successor.
double readNamedReal(Arguments& args, const char* prefix, const char* name) {
    return args.real(prefix, "WARNING invalid ", name, " ", args.peek(), "\n");
}

/// Reads "Kn Kt fs".
PenaltyContact::Friction readFriction(Arguments& args, const char* prefix) {
    // The reads stand inside braces, where C++ guarantees evaluation from left to right. As plain
    // function arguments they could run in any order, and Kn could receive the word meant for Kt.
    return {readNamedReal(args, prefix, "Kn"), readNamedReal(args, prefix, "Kt"),
            readNamedReal(args, prefix, "fs")};
}

// The normal belongs to the command: -normal looks like an option, but the reader fails without
// it.
void TclModelBuilder_addZeroLengthContact2D(Arguments& args) {
    constexpr const char* prefix = "ZeroLengthContact2D::";
    constexpr const char* usage =
        "- element ZeroLengthContact2D eleTag? iNode? jNode? Kn? Kt? fs? -normal Nx? Ny?";
    // The nine words are the tag, two nodes, three friction numbers, the flag itself and the two
    // components of the normal.
    args.require(9, prefix, "WARNING too few arguments want ", usage);
    const auto [tag, nodes] = readZeroLengthHead(args, prefix, "\n");
    const auto friction = readFriction(args, prefix);
    args.check(args.accept("-normal"), prefix, " expecting ", usage, " \n");
    const auto [Nx, Ny] =
        args.reals<2>(prefix, " invalid -normal value for ele ", tag, usage, " \n");
    addElement(args, std::make_unique<ZeroLengthContact2D>(tag, nodes, friction, Vec3{Nx, Ny}));
}

// Reads the same head and friction as the 2D command, then a cohesion word c and a direction in
// place of the normal.
void TclModelBuilder_addZeroLengthContact3D(Arguments& args) {
    constexpr const char* prefix = "ZeroLengthContact3D::";
    args.require(8, prefix,
                 "WARNING too few arguments want - element ZeroLengthContact3D eleTag? iNode? "
                 "jNode? Kn? Kt? fs? c? dir?");
    const auto [tag, nodes] = readZeroLengthHead(args, prefix, "\n");
    auto friction = readFriction(args, prefix);
    // readFriction leaves c alone because the 2D command has no such word, so it is filled in here
    // and friction cannot be const.
    friction.c = readNamedReal(args, prefix, "c");
    const int direction = args.integer(prefix, "WARNING invalid direction ", args.peek(), "\n");
    Vec3 origin;
    // The origin is read only for the cylinder direction and only if both coordinates can be
    // there. With a single word left that word is not read, and the origin keeps its initial
    // value, just as for the other directions. The braces again fix the order, X before Y.
    if (direction == ZeroLengthContact3D::Cylinder && args.remaining() >= 2)
        origin = {readNamedReal(args, prefix, "originX"), readNamedReal(args, prefix, "originY")};
    addElement(args,
               std::make_unique<ZeroLengthContact3D>(tag, nodes, friction, direction, origin));
}

// Passes its element to addElement itself, as the two readers above do, and so returns nothing.
// The tag is read first because the messages for the later words quote it.
void VLM_ZeroLengthImpact3D(Arguments& args) {
    printBanner("ZeroLengthImpact3D: pounding between two nodes with a bilinear impact law");
    constexpr const char* usage =
        "Want: element zeroLengthImpact3D tag? iNode? jNode? direction? initGap? frictionRatio? "
        "Kt? Kn? Kn2? Delta_y? cohesion?\n";
    args.require(11, "WARNING insufficient arguments\n", usage);
    const int tag = args.integer("WARNING ZeroLengthImpact3D tag\n");
    ZeroLengthImpact3D::Parameters p;
    p.nodes[0] = args.integer("WARNING ZeroLengthImpact3D 1st node ", tag, "\n");
    p.nodes[1] = args.integer("WARNING ZeroLengthImpact3D 2nd node ", tag, "\n");
    p.direction = args.integer("WARNING ZeroLengthImpact3D direction ", tag, "\n");
    // The direction is tested as soon as it is read, so a wrong one is reported before any fault
    // in the seven numbers that follow.
    args.check(ZeroLengthContact3D::isDirection(p.direction),
               "WARNING ZeroLengthImpact3D:incorrect direction ", p.direction,
               ": the contact directions are 0, 1, 2 and 3\n");
    p.initialGap = args.real("WARNING ZeroLengthImpact3D intial gap input ", tag, "\n");
    p.frictionRatio = args.real("WARNING ZeroLengthImpact3D frictionRatio ", tag, "\n");
    // The tangential stiffness comes before the normal one here, the reverse of the order in
    // readFriction, so that helper cannot be used for this command.
    p.Ktangent = args.real("WARNING ZeroLengthImpact3D Ktangent ", tag, "\n");
    p.Knormal = args.real("WARNING ZeroLengthImpact3D Knormal ", tag, "\n");
    p.Kn2 = args.real("WARNING ZeroLengthImpact3D Kn2 Input ", tag, "\n");
    p.Delta_y = args.real("WARNING ZeroLengthImpact3D Delta_y Input ", tag, "\n");
    p.cohesion = args.real("WARNING ZeroLengthImpact3D cohesion ", tag, "\n");
    addElement(args, std::make_unique<ZeroLengthImpact3D>(tag, p));
}

/// Reads the number of nodes in a chain. Two such numbers can be added without overflow.
int readChainLength(Arguments& args, const char* name) {
    // A count below 1 is refused, so neither chain can be empty. With a 32-bit int the upper limit
    // is 536870911; two such counts plus the 3 that the callers add give 1073741825, which still
    // fits.
    return args.integerIn(1, std::numeric_limits<int>::max() / 4, name,
                          "::WARNING invalied sNdNum \n");
}

// Reads the three numbers that end both node-to-segment commands. They are stored through the
// pointers in the order of the list, so the list has to follow the usage line.
void readSegmentFriction(Arguments& args, const char* name, SegmentContact::Parameters& p) {
    args.read({&p.Kn, &p.Kt, &p.phi}, name, "::WARNING invalid Kn,Kt or phi\n");
}

// The command carries its own lengths: both counts must be read before the number of node tags is
// known, and the friction numbers come after the last node.
std::unique_ptr<Element> VLM_ZeroLengthContactNTS2D(Arguments& args) {
    constexpr const char* name = "ZeroLengthContactNTS2D";
    constexpr const char* usage = "- element ZeroLengthContactNTS2D eleTag? -sNdNum sNode? -mNdNum "
                                  "mNode? -Nodes Nodes? Kn? Kt? phi? \n";
    // Each flag is mandatory and has a fixed place. A missing one is answered with the whole usage
    // line and not with the name of the flag.
    const auto expect = [&](const char* flag) {
        args.check(args.accept(flag), name, ":: expecting ", usage);
    };
    printBanner("ZeroLengthContactNTS2D: node-to-segment frictional contact");
    args.useApiMessages();

    SegmentContact::Parameters p;
    const int tag = args.integer(name, "::WARNING invalied eleTag \n");
    expect("-sNdNum");
    p.sNdNum = readChainLength(args, name);
    expect("-mNdNum");
    p.mNdNum = readChainLength(args, name);
    // This test has to wait for the two counts. With 2 and 3 nodes it asks for 2 + 3 + 3 = 8
    // words, where the added 3 stands for Kn, Kt and phi.
    args.require(p.sNdNum + p.mNdNum + 3, name,
                 "::WARNING too few arguments want - element zeroLengthContactNTS2D $tag -sNdNum "
                 "$sNdNum -mNdNum $mNdNum -Nodes $Nodes $Kn $Kt $phi");
    expect("-Nodes");
    // Both chains arrive in one flat list, so counts of 2 and 3 read five tags in one go. The
    // counts travel beside the list in p, since the list alone does not show where one chain ends.
    p.nodes = args.integers(p.sNdNum + p.mNdNum, name, ":: invalid Nodes number value for -Nodes ",
                            tag, usage);
    readSegmentFriction(args, name, p);
    return std::make_unique<ZeroLengthContactNTS2D>(tag, p);
}

// Follows the same path as the reader above, with the -dof group added between the counts and the
// nodes.
std::unique_ptr<Element> VLM_ZeroLengthInterface2D(Arguments& args) {
    constexpr const char* name = "ZeroLengthInterface2D";
    constexpr const char* usage = "element zeroLengthInterface2D eleTag? -sNdNum sNdNum? -mNdNum "
                                  "mNdNum? -dof sdof? mdof? -Nodes Nodes? Kn? Kt? phi? \n";
    printBanner("ZeroLengthInterface2D: node-to-segment frictional contact");
    args.useApiMessages();

    SegmentContact::Parameters p;
    const int tag = args.integer(name, "::WARNING invalid eleTag \n");
    args.check(args.accept("-sNdNum"), name, ":: expecting -sNdNum \n");
    p.sNdNum = readChainLength(args, name);
    args.check(args.accept("-mNdNum"), name, ":: expecting -mNdNum\n");
    p.mNdNum = readChainLength(args, name);
    // One flag introduces two numbers, first sdof and then mdof. Both are stored as given, without
    // a range check here.
    args.check(args.accept("-dof"), name, ":: expecting -sdof in ", usage);
    p.sdof = args.integer(name, "::WARNING invalied sDOF\n");
    p.mdof = args.integer(name, "::WARNING invalied mDOF\n");
    args.require(p.sNdNum + p.mNdNum + 3, name, "::WARNING too few arguments ", usage);
    args.check(args.accept("-Nodes"), name, ":: expecting -Nodes\n");
    p.nodes = args.integers(p.sNdNum + p.mNdNum, name,
                            ":: not enough node tags provided for ele: ", tag, "\n");
    readSegmentFriction(args, name, p);
    return std::make_unique<ZeroLengthInterface2D>(tag, p);
}

/// Finds the material `matTag` of element `tag`.
const NDMaterial& findMaterial(Arguments& args, std::string_view name, int tag, int matTag) {
    return args.found(args.builder().getNDMaterial(matTag), "WARNING element ", name, " ", tag,
                      "\n Material: ", matTag, "not found\n");
}

/// `masterWords` name the master nodes in the usage line.
template <class Type>
std::unique_ptr<Element> readSimpleContact(Arguments& args, const std::string& name,
                                           const char* masterWords) {
    printBanner(name + " element: frictional contact with a Lagrange multiplier");
    args.useApiMessages();
    // The count must match exactly, because these commands have no optional words. The 4 covers
    // the tag, the material tag and the two tolerances, so a numNodes of 4 makes 8 words.
    args.check(args.remaining() == Type::numNodes + 4, "Invalid #args,  want: element ", name,
               " eleTag? ", masterWords, " slaveNode? lambdaNode? matTag? tolGap? tolForce?\n");
    // The integers lie side by side in the command: the tag first, then the nodes, then the
    // material tag. That is why front and back of the array give the two tags whatever numNodes
    // is.
    const auto tags = args.integers<Type::numNodes + 2>("WARNING invalid integer data: element ",
                                                        name, "Element\n");
    const int tag = tags.front();
    const int matTag = tags.back();
    MultiplierContact::Tolerances tolerances;
    args.read({&tolerances.tolGap, &tolerances.tolForce}, "WARNING invalid data: element ", name,
              " ", tag, "\n");
    const auto& material = findMaterial(args, name, tag, matTag);
    // The subspan skips the tag and stops before the material tag, which leaves the nodes. It is a
    // view into the local array tags and not a copy. The word template is required because the
    // type of the span depends on Type.
    return std::make_unique<Type>(tag, std::span(tags).template subspan<1, Type::numNodes>(),
                                  material, tolerances);
}

// The words for the master nodes serve only the usage message; the number of nodes read comes from
// SimpleContact2D::numNodes.
std::unique_ptr<Element> VLM_SimpleContact2D(Arguments& args) {
    return readSimpleContact<SimpleContact2D>(args, "SimpleContact2D", "iNode? jNode?");
}

std::unique_ptr<Element> VLM_SimpleContact3D(Arguments& args) {
    return readSimpleContact<SimpleContact3D>(args, "SimpleContact3D",
                                              "iNode? jNode? kNode? lNode?");
}

/// Each word left is read as the initial contact flag, so that the last one counts.
int readContactFlag(Arguments& args, const char* name, int tag) {
    // The flag is optional: with no word left the loop does not run and 0 is returned, while the
    // words 0 1 give 1. The loop uses up the rest of the command, so callers must have read
    // everything else first.
    int flag = 0;
    while (args.more())
        flag = args.integer("WARNING invalid initial contact flag: element ", name, " ", tag, "\n");
    return flag;
}

// The beam readers below share one pattern: a minimum word count, the leading integers in one
// read, the real numbers, and the optional contact flag last.
std::unique_ptr<Element> VLM_BeamContact2D(Arguments& args) {
    printBanner(
        "BeamContact2D element: beam-to-solid frictional contact with a Lagrange multiplier");
    args.useApiMessages();
    args.require(9, "Invalid #args, want: element BeamContact2D eleTag? iNode? jNode? slaveNode? "
                    "lambdaNode? matTag? width? gapTol? forceTol? <cSwitch>?\n");
    // All six integers are read by one call, and peek is evaluated before it starts. A failure at
    // a later integer therefore still quotes the first word, the tag.
    const auto tags =
        args.integers<6>("WARNING invalid integer data: element BeamContact2D ", args.peek(), "\n");
    const int tag = tags[0];
    BeamContact2D::Parameters p;
    // Position 0 holds the tag and position 5 the material tag, with the nodes in between. The 6,
    // the 5 and numNodes depend on one another and have to change together.
    std::copy_n(tags.begin() + 1, BeamContact2D::numNodes, p.nodes.begin());
    args.read({&p.width, &p.gapTol, &p.forceTol}, "WARNING invalid data: element BeamContact2D ",
              tag, "\n");
    // The lookup comes after the real numbers, so an invalid number is reported before a missing
    // material.
    const auto& material = findMaterial(args, "BeamContact2D", tag, tags[5]);
    p.cSwitch = readContactFlag(args, "BeamContact2D", tag);
    return std::make_unique<BeamContact2D>(tag, p, material);
}

// The penalty version takes no lambda node and has one penalty in place of the two tolerances, so
// its minimum is 7 words and its material tag sits at position 4.
std::unique_ptr<Element> VLM_BeamContact2Dp(Arguments& args) {
    printBanner("BeamContact2Dp element: beam-to-solid frictional contact with a penalty");
    args.useApiMessages();
    args.require(7, "Invalid #args, want: element BeamContact2Dp eleTag? iNode? jNode? slaveNode? "
                    "matTag? width? penalty? <cSwitch>?\n");
    const auto tags = args.integers<5>("WARNING invalid integer data: element BeamContact2Dp ",
                                       args.peek(), "\n");
    const int tag = tags[0];
    BeamContact2Dp::Parameters p;
    std::copy_n(tags.begin() + 1, BeamContact2Dp::numNodes, p.nodes.begin());
    args.read({&p.width, &p.penalty}, "WARNING invalid data: element BeamContact2Dp ", tag, "\n");
    const auto& material = findMaterial(args, "BeamContact2Dp", tag, tags[4]);
    p.cSwitch = readContactFlag(args, "BeamContact2Dp", tag);
    return std::make_unique<BeamContact2Dp>(tag, p, material);
}

// End contact takes neither a material nor a friction value; the command is five integers, three
// real numbers and the optional flag.
std::unique_ptr<Element> VLM_BeamEndContact3D(Arguments& args) {
    printBanner("BeamEndContact3D element: beam-end contact with a Lagrange multiplier");
    args.useApiMessages();
    args.require(8, "Invalid #args, want: element BeamEndContact3D eleTag? iNode? jNode? "
                    "slaveNode? lambdaNode? radius? gapTol? forceTol <cFlag>?\n");
    const auto [tag, iNode, jNode, slaveNode, lambdaNode] = args.integers<5>(
        "WARNING invalid integer data: element BeamEndContact3D ", args.peek(), "\n");
    // The tags are matched to the members by position, so their order here must follow the order
    // in which Parameters declares its nodes.
    BeamEndContact3D::Parameters p{iNode, jNode, slaveNode, lambdaNode};
    args.read({&p.radius, &p.gapTol, &p.forceTol},
              "WARNING invalid double data: element BeamEndContact3D ", tag, "\n");
    p.cFlag = readContactFlag(args, "BeamEndContact3D", tag);
    return std::make_unique<BeamEndContact3D>(tag, p);
}

// Without the lambda node and with one penalty for the two tolerances, the minimum falls from 8
// words to 6.
std::unique_ptr<Element> VLM_BeamEndContact3Dp(Arguments& args) {
    printBanner("BeamEndContact3Dp element: beam-end contact with a penalty");
    args.useApiMessages();
    args.require(6, "Invalid #args, want: element BeamEndContact3Dp eleTag? iNode? jNode? sNode? "
                    "radius? penalty? <cFlag>?\n");
    const auto [tag, iNode, jNode, slaveNode] = args.integers<4>(
        "WARNING invalid integer data: element BeamEndContact3Dp ", args.peek(), "\n");
    BeamEndContact3Dp::Parameters p{iNode, jNode, slaveNode};
    args.read({&p.radius, &p.penalty}, "WARNING invalid double data: element BeamEndContact3Dp ",
              tag, "\n");
    p.cFlag = readContactFlag(args, "BeamEndContact3Dp", tag);
    return std::make_unique<BeamEndContact3Dp>(tag, p);
}

// Takes a friction coefficient directly and looks up no material. The seven integers are the tag,
// four nodes of the quadrilateral and two of the beam.
std::unique_ptr<Element> VLM_QuadBeamEmbedContact(Arguments& args) {
    printBanner("QuadBeamEmbedContact element: a beam embedded in a quadrilateral with friction");
    args.useApiMessages();
    args.require(10, "Want: QuadBeamEmbedContact tag? Qnd1? Qnd2? Qnd3? Qnd4? Bnd1? Bnd2? radius? "
                     "fricCoeff? normalPenalty? <tangentialPenalty?> \n");
    const auto tags =
        args.integers<7>("WARNING invalid integer data: element QuadBeamEmbedContact\n");
    QuadBeamEmbedContact::Parameters p;
    std::copy_n(tags.begin() + 1, QuadBeamEmbedContact::numNodes, p.nodes.begin());
    constexpr const char* invalid = "WARNING invalid data: element QuadBeamEmbedContact\n";
    args.read({&p.radius, &p.fricCoeff, &p.normalPenalty}, invalid);
    // The tangential penalty falls back on the normal one, which must therefore be read first. If
    // the command ends after a normal penalty of 1e6, both are 1e6.
    p.tangentialPenalty = args.optionalReal(p.normalPenalty, invalid);
    return std::make_unique<QuadBeamEmbedContact>(tags[0], p);
}

/// Reads the radius, which must be positive, of a beam in space.
double readBeamRadius(Arguments& args, const char* name, int tag) {
    const double radius = args.real("WARNING invalid data: element ", name, " ", tag, "\n");
    // Written as radius > 0, the test refuses zero and negative values and also a NaN, for which
    // every ordered comparison is false.
    args.check(radius > 0, "WARNING element ", name, " ", tag, ": the radius must be positive\n");
    return radius;
}

/// Reads "crdTransf? matTag?" and finds both.
std::pair<const CrdTransf&, const NDMaterial&> readBeamParts(Arguments& args, const char* name,
                                                             int tag) {
    const auto [transfTag, matTag] =
        args.integers<2>("WARNING invalid integer data: element ", name, "Element", tag, "\n");
    // The braces make the transformation the first lookup, so it is the one reported if both are
    // missing. The pair holds references, so callers work with the registered objects and not with
    // copies.
    return {args.found(getCrdTransf(transfTag), "WARNING element ", name, " ", tag,
                       "\n coordTransf: ", transfTag, "not found\n"),
            findMaterial(args, name, tag, matTag)};
}

// The radius stands between the nodes and the last two tags, so the integers cannot be read in one
// go: five come first, then the radius, then the pair in readBeamParts.
std::unique_ptr<Element> VLM_BeamContact3D(Arguments& args) {
    constexpr const char* name = "BeamContact3D";
    printBanner(
        "BeamContact3D element: beam-to-solid frictional contact with a Lagrange multiplier");
    args.useApiMessages();
    args.require(10, "Invalid #args,  want: element BeamContact3D eleTag?  iNode? jNode? "
                     "slaveNode? lambdaNode? radius? crdTransf? matTag? tolGap? tolF? "
                     "<cSwitch>?\n");
    const auto tags =
        args.integers<5>("WARNING invalid integer data: element BeamContact3DElement\n");
    const int tag = tags[0];
    BeamContact3D::Parameters p;
    std::copy_n(tags.begin() + 1, BeamContact3D::numNodes, p.nodes.begin());
    p.radius = readBeamRadius(args, name, tag);
    const auto [transformation, material] = readBeamParts(args, name, tag);
    args.read({&p.gapTol, &p.forceTol}, "WARNING invalid data: element BeamContact3D ", tag, "\n");
    p.cSwitch = readContactFlag(args, name, tag);
    return std::make_unique<BeamContact3D>(tag, p, transformation, material);
}

// Differs from the reader above by having no lambda node and by one penalty in place of two
// tolerances, which brings the minimum from 10 words to 8.
std::unique_ptr<Element> VLM_BeamContact3Dp(Arguments& args) {
    constexpr const char* name = "BeamContact3Dp";
    printBanner("BeamContact3Dp element: beam-to-solid frictional contact with a penalty");
    args.useApiMessages();
    args.require(8, "Invalid #args,  want: element BeamContact3Dp eleTag?  iNode? jNode? "
                    "slaveNode? radius? crdTransf? matTag? penalty? <cSwitch>?\n");
    const auto tags =
        args.integers<4>("WARNING invalid integer data: element BeamContact3DpElement\n");
    const int tag = tags[0];
    BeamContact3Dp::Parameters p;
    std::copy_n(tags.begin() + 1, BeamContact3Dp::numNodes, p.nodes.begin());
    p.radius = readBeamRadius(args, name, tag);
    const auto [transformation, material] = readBeamParts(args, name, tag);
    p.penalty = args.real("WARNING invalid data: element BeamContact3Dp ", tag, "\n");
    p.cSwitch = readContactFlag(args, name, tag);
    return std::make_unique<BeamContact3Dp>(tag, p, transformation, material);
}

} // namespace

// This is the only way to reach the readers from outside, as they sit in an unnamed namespace. The
// table is static because the returned span does not own its rows; a local array would be gone on
// return. A row with two names gives one reader two spellings.
std::span<const ElementType> contactTypes() {
    static const ElementType types[] = {
        {{"zeroLengthContact2D"}, TclModelBuilder_addZeroLengthContact2D},
        {{"zeroLengthContact3D"}, TclModelBuilder_addZeroLengthContact3D},
        {{"zeroLengthImpact3D"}, VLM_ZeroLengthImpact3D},
        {{"zeroLengthContactNTS2D"}, VLM_ZeroLengthContactNTS2D},
        {{"zeroLengthInterface2D"}, VLM_ZeroLengthInterface2D},
        {{"SimpleContact2D", "SimpleContact2d"}, VLM_SimpleContact2D},
        {{"SimpleContact3D", "SimpleContact3d"}, VLM_SimpleContact3D},
        {{"BeamContact2D", "BeamContact2d"}, VLM_BeamContact2D},
        {{"BeamContact2Dp", "BeamContact2dp"}, VLM_BeamContact2Dp},
        {{"BeamEndContact3D", "BeamEndContact3d"}, VLM_BeamEndContact3D},
        {{"BeamEndContact3Dp", "BeamEndContact3dp"}, VLM_BeamEndContact3Dp},
        {{"QuadBeamEmbedContact"}, VLM_QuadBeamEmbedContact},
        {{"BeamContact3D", "BeamContact3d"}, VLM_BeamContact3D},
        {{"BeamContact3Dp", "BeamContact3dp"}, VLM_BeamContact3Dp},
    };
    return types;
}

} // namespace velmora
