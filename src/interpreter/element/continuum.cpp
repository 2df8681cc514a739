/*
 * Builds plane and solid continuum elements from the words of a command, through readers that the
 * table at the end pairs with command names. Most readers follow one path: test the model's
 * dimensions, read the tag and nodes, read the remaining words in their fixed order, look up the
 * material, and pass the new element to addElement. The tag is stored as context in the Arguments
 * object early on, which lets later messages stay short. Coupled elements with a pore fluid share
 * a second set of helpers for their fluid words. The two readers at the end of the file return
 * their element instead of adding it.
 */
#include "element/continuum/BbarBrick.h"
#include "element/continuum/Brick.h"
#include "element/continuum/FourNodeQuad.h"
#include "element/continuum/Twenty_Node_Brick.h"
#include "element/continuum/plane/ConstantPressureVolumeQuad.h"
#include "element/continuum/plane/EnhancedQuad.h"
#include "element/continuum/plane/FourNodeQuad3d.h"
#include "element/continuum/plane/NineNodeMixedQuad.h"
#include "element/continuum/plane/Tri31.h"
#include "element/continuum/sensitivity/BbarBrickWithSensitivity.h"
#include "element/continuum/sensitivity/FourNodeQuadWithSensitivity.h"
#include "element/continuum/up/BrickUP.h"
#include "element/continuum/up/FourNodeQuadUP.h"
#include "element/continuum/up/NineFourNodeQuadUP.h"
#include "element/continuum/up/TwentyEightNodeBrickUP.h"
#include "interpreter/Banner.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/model/TclModelBuilder.h"

namespace velmora {

namespace {

// The readers that call addElement themselves pass this as its last argument, so they all report a
// refusal in the same words.
constexpr const char* refusedByDomain = "WARNING could not add element to the domain\n";

/// Checks the number of words and reads the tag, which from then on follows every failure.
int beginElement(Arguments& args, const char* label, int numWords, const char* usage) {
    // numWords counts the required words from the tag onwards, without the optional ones. The test
    // comes before any read, so a command that is too short is answered with the usage line and
    // not with a complaint about one word.
    args.require(numWords, "WARNING insufficient arguments\n", args.echo(), "Want: element ", label,
                 " eleTag? ", usage, "\n");
    const int tag = args.integer("WARNING invalid ", label, " eleTag\n");
    // The context can be set only once the tag is known, so the message for an invalid tag has to
    // name the element by itself.
    args.setContext(label, " element: ", tag, "\n");
    return tag;
}

// Takes up to dimension components, and a missing one counts as 0. The words are positional: in a
// plane, a single word -9.81 gives b1 = -9.81 and b2 = 0, and b2 cannot be given without b1.
// Components beyond dimension keep their initial value.
Vec3 readBodyForce(Arguments& args, int dimension) {
    Vec3 bodyForce;
    for (int k = 0; k < dimension; ++k)
        bodyForce[k] = args.optionalReal(0, "WARNING invalid b", k + 1, "\n");
    return bodyForce;
}

// Here label is the text printed in front of the material tag and not the name of the element,
// which the context already supplies.
const NDMaterial& findMaterial(const Arguments& args, int matTag, const char* label) {
    return args.found(args.builder().getNDMaterial(matTag), "WARNING material not found\n", label,
                      matTag, "\n");
}

/// Checks the number of words, reads the tag, which then follows every failure, and then the nodes,
/// which the messages name by `labels`.
template <std::size_t N>
std::array<int, N> readTagAndNodes(Arguments& args, const char* label, int numWords,
                                   const char* usage, const std::array<const char*, N>& labels,
                                   int& tag) {
    // The tag goes out through a reference because the return value is the array of nodes. N is
    // deduced from labels, so the list of labels decides how many nodes are read, and numWords has
    // to agree with it.
    tag = beginElement(args, label, numWords, usage);
    std::array<int, N> nodes{};
    for (std::size_t a = 0; a < N; ++a)
        nodes[a] = args.integer("WARNING invalid ", labels[a], "\n");
    return nodes;
}

/// The labels of `N` nodes that the messages name alike.
template <std::size_t N>
std::array<const char*, N> sameLabels(const char* label) {
    std::array<const char*, N> labels;
    labels.fill(label);
    return labels;
}

// Used by the four-node plane readers. It fixes both the number of nodes and the name each one has
// in a message.
constexpr std::array<const char*, 4> quadNodeLabels = {"iNode", "jNode", "kNode", "lNode"};

/// The messages of the model checks name the element by the word that asked for it.
void checkPlaneModel(Arguments& args) {
    // Both numbers must match exactly: a two-dimensional model with three unknowns per node is
    // refused here, and that is the model the u-p readers for four nodes ask for.
    args.check(args.ndm() == 2 && args.ndf() == 2,
               "WARNING -- model dimensions and/or nodal DOF not compatible with ", args[1],
               " element\n");
}

/// "quad" and "quadWithSensitivity", which the messages name by `label`.
template <class Quad>
void addFourNodeQuad(Arguments& args, const char* label) {
    // The model is tested before a word is read, so a wrong model is reported even if the command
    // is also too short.
    checkPlaneModel(args);
    int tag = 0;
    // The 8 words are the tag, four nodes, thickness, type and material tag; the four in angle
    // brackets may be missing.
    const auto nodes = readTagAndNodes(args, label, 8,
                                       "iNode? jNode? kNode? lNode? thk? type? matTag? "
                                       "<pressure? rho? b1? b2?>",
                                       quadNodeLabels, tag);
    PlaneParameters parameters;
    parameters.thickness = args.real("WARNING invalid thickness\n");
    // The count above already guarantees that this word exists, so no message is given. Its
    // content is not tested here but passed on to the element.
    const std::string_view type = args.word();
    const int matTag = args.integer("WARNING invalid matID\n");
    // The optional words are recognised by position alone. The words 0 2 after the material tag
    // mean pressure 0, rho 2 and no body force, so a density cannot be given without a pressure
    // before it.
    parameters.pressure = args.optionalReal(0, "WARNING invalid pressure\n");
    parameters.rho = args.optionalReal(0, "WARNING invalid rho\n");
    parameters.bodyForce = readBodyForce(args, 2);
    // The material is looked up after the optional words, so an invalid number among them is
    // reported before a missing material.
    const NDMaterial& material = findMaterial(args, matTag, "Material: ");
    addElement(args, std::make_unique<Quad>(tag, nodes, material, type, parameters),
               refusedByDomain);
}

// Both commands for this quadrilateral run the same template. Only the class that is built and the
// name in the messages differ.
void TclModelBuilder_addFourNodeQuad(Arguments& args) {
    addFourNodeQuad<FourNodeQuad>(args, "FourNodeQuad");
}

void TclModelBuilder_addFourNodeQuadWithSensitivity(Arguments& args) {
    addFourNodeQuad<FourNodeQuadWithSensitivity>(args, "FourNodeQuadWithSensitivity");
}

// The command has no thickness, type or optional words, so the material tag follows the nodes
// directly and 6 words are enough.
void TclModelBuilder_addConstantPressureVolumeQuad(Arguments& args) {
    checkPlaneModel(args);
    int tag = 0;
    const auto nodes = readTagAndNodes(args, "ConstantPressureVolumeQuad", 6,
                                       "iNode? jNode? kNode? lNode? matTag?", quadNodeLabels, tag);
    const int matTag = args.integer("WARNING invalid matID\n");
    const NDMaterial& material = findMaterial(args, matTag, "Material: ");
    addElement(args, std::make_unique<ConstantPressureVolumeQuad>(tag, nodes, material),
               refusedByDomain);
}

// Takes a type like the quad command but no thickness, and the type stands right after the nodes.
void TclModelBuilder_addEnhancedQuad(Arguments& args) {
    checkPlaneModel(args);
    int tag = 0;
    const auto nodes = readTagAndNodes(
        args, "EnhancedQuad", 7, "iNode? jNode? kNode? lNode? type? matTag? ", quadNodeLabels, tag);
    const std::string_view type = args.word();
    const int matTag = args.integer("WARNING invalid matID\n");
    const NDMaterial& material = findMaterial(args, matTag, "Material: ");
    addElement(args, std::make_unique<EnhancedQuad>(tag, nodes, material, type), refusedByDomain);
}

// Nine labels make readTagAndNodes read nine nodes, and with the tag and the material tag that
// gives the 11 words. The order of the labels is the order of the nodes in the command, with the
// centre node last.
void TclModelBuilder_addNineNodeMixedQuad(Arguments& args) {
    checkPlaneModel(args);
    int tag = 0;
    const auto nodes = readTagAndNodes(
        args, "NineNodeMixedQuad", 11,
        "iNode? jNode? kNode? lNode? mNode, nNode, pNode, qNode, centerNode  matTag?",
        std::array<const char*, 9>{"iNode", "jNode", "kNode", "lNode", "mNode", "nNode", "pNode",
                                   "qNode", "centerNode"},
        tag);
    const int matTag = args.integer("WARNING invalid matID\n");
    const NDMaterial& material = findMaterial(args, matTag, "Material: ");
    addElement(args, std::make_unique<NineNodeMixedQuad>(tag, nodes, material), refusedByDomain);
}

/// The words of a u-p element after its nodes, up to its body force: the thickness in a plane,
/// the material's tag, the fluid and the body force.
struct FluidWords {
    // Solid commands have no word for the thickness, so there it stays at 1, and the solid readers
    // do not use it.
    double thickness = 1;
    int matTag = 0;
    PoreFluid fluid;
    Vec3 bodyForce;
};

// Reads the stretch that the u-p commands have in common. In a plane the words 0.5 3 2.2e6 1 1e-4
// 1e-5 give thickness 0.5, material 3, bulk modulus 2.2e6, density 1, the two permeabilities and a
// zero body force. In space the thickness is absent and there are three permeabilities.
FluidWords readFluidWords(Arguments& args, int dimension) {
    static constexpr const char* planeMessages[] = {"WARNING invalid lateral permeability\n",
                                                    "WARNING invalid vertical permeability\n"};
    static constexpr const char* spaceMessages[] = {"WARNING invalid permeability_x\n",
                                                    "WARNING invalid permeability_y\n",
                                                    "WARNING invalid permeability_z\n"};
    FluidWords words;
    if (dimension == 2)
        words.thickness = args.real("WARNING invalid thickness\n");
    words.matTag = args.integer("WARNING invalid matID\n");
    words.fluid.bulk = args.real("WARNING invalid fluid bulk modulus\n");
    words.fluid.rho = args.real("WARNING invalid fluid mass density\n");
    // dimension must be 2 or 3, as the message tables have just two and three entries. The
    // conditional picks the table before it is indexed, so the third pass in space never touches
    // planeMessages.
    for (int k = 0; k < dimension; ++k)
        words.fluid.permeability[k] =
            args.real(dimension == 2 ? planeMessages[k] : spaceMessages[k]);
    // The body force is optional and comes last in this stretch, so a reader that takes more
    // optional words must read them after this function returns.
    words.bodyForce = readBodyForce(args, dimension);
    return words;
}

/// The material of a u-p element, whose fluid must resist compression.
const NDMaterial& findFluidMaterial(Arguments& args, const FluidWords& words) {
    // The lookup comes first, so a missing material is reported before an unsuitable bulk modulus.
    // The comparison refuses 0, negative values and NaN alike. By then the fluid words have all
    // been read, so a malformed number is reported ahead of both.
    const NDMaterial& material = findMaterial(args, words.matTag, "Material: ");
    args.check(words.fluid.bulk > 0, "WARNING the fluid bulk modulus must be positive\n");
    return material;
}

/// The usage lists a type that is not read: the skeleton is always in plane strain.
/// "quadUP" and "bbarQuadUP".
void TclModelBuilder_addFourNodeQuadUP(Arguments& args) {
    // The plane u-p commands for four nodes need three unknowns per node, one more than
    // checkPlaneModel accepts, so that helper does not fit here.
    args.check(args.ndm() == 2 && args.ndf() == 3,
               "WARNING -- model dimensions and/or nodal DOF not compatible with ",
               args[1] == "quadUP" ? std::string_view("QuadUP") : args[1], " element\n");
    constexpr const char* usage = "iNode? jNode? kNode? lNode? thk? type? matTag? bulk? rho? "
                                  "perm_x? perm_y? <b1? b2? pressure? dM? dK?>";
    const bool bbar = args[1] == "bbarQuadUP";
    // The bbar command is tested here first so that its usage line shows the name the user typed;
    // beginElement would print BBarFourNodeQuadUP. Both tests use 11, so the second one cannot
    // fail for this command.
    if (bbar)
        args.require(11, "WARNING insufficient arguments\n", args.echo(),
                     "Want: element bbarQuadUP eleTag? ", usage, "\n");
    int tag = 0;
    const auto nodes = readTagAndNodes(args, bbar ? "BBarFourNodeQuadUP" : "FourNodeQuadUP", 11,
                                       usage, quadNodeLabels, tag);
    const FluidWords words = readFluidWords(args, 2);
    const PoreFluid& fluid = words.fluid;
    // The element takes its plane data and its fluid as separate arguments, so the thickness and
    // body force are copied over from words. The density is the one given for the fluid and
    // appears in both.
    PlaneParameters parameters;
    parameters.thickness = words.thickness;
    parameters.rho = fluid.rho;
    parameters.bodyForce = words.bodyForce;
    // The pressure comes after b1 and b2 here, whereas the quad command has it before them. It can
    // be read only after readFluidWords has taken the body force.
    parameters.pressure = args.optionalReal(0, "WARNING invalid pressure\n");
    const NDMaterial& material = findFluidMaterial(args, words);
    // Both classes receive the same arguments, so a change to one call normally belongs in the
    // other as well.
    if (bbar)
        addElement(args,
                   std::make_unique<BBarFourNodeQuadUP>(tag, nodes, material, "PlaneStrain",
                                                        parameters, fluid),
                   refusedByDomain);
    else
        addElement(args,
                   std::make_unique<FourNodeQuadUP>(tag, nodes, material, "PlaneStrain", parameters,
                                                    fluid),
                   refusedByDomain);
}

/// The usage lists a type that is not read: the skeleton is always in plane strain.
void TclModelBuilder_addNineFourNodeQuadUP(Arguments& args) {
    // Only the dimension is compared here, unlike in the four-node reader, which also requires a
    // fixed number of unknowns per node.
    args.check(args.ndm() == 2,
               "WARNING -- model dimensions not compatible with 9-4-NodeQuadUP element\n");
    int tag = 0;
    const auto labels = sameLabels<9>("Node");
    // The 16 words are the tag, nine nodes, thickness, material tag, bulk modulus, density and two
    // permeabilities.
    const auto nodes = readTagAndNodes(args, "FourNodeQuadUP", 16,
                                       "Node1? ... Node9? thk? type? matTag? bulk? rho? perm_x? "
                                       "perm_y? <b1? b2? pressure? dM? dK?>",
                                       labels, tag);
    const FluidWords words = readFluidWords(args, 2);
    const NDMaterial& material = findFluidMaterial(args, words);
    // This element takes thickness, fluid and body force one by one, not as PlaneParameters.
    addElement(args,
               std::make_unique<NineFourNodeQuadUP>(tag, nodes, material, "PlaneStrain",
                                                    words.thickness, words.fluid, words.bodyForce),
               refusedByDomain);
}

/// "brickUP" and "bbarBrickUP": the skeleton of each is in three dimensions.
void TclModelBuilder_addBrickUP(Arguments& args) {
    // In space the solid has three displacements, and the fluid adds one unknown, so the model
    // must have four per node.
    args.check(args.ndm() == 3 && args.ndf() == 4,
               "WARNING -- model dimensions and/or nodal DOF not compatible with ", args[1],
               " element\n");
    // The word typed by the user selects both the name used in the messages and the class built
    // below; everything read in between is the same for the two commands.
    const bool bbar = args[1] == "bbarBrickUP";
    int tag = 0;
    const auto labels = sameLabels<8>("Node number");
    // The 15 words are the tag, eight nodes, material tag, bulk modulus, density and three
    // permeabilities. No thickness is counted, in line with readFluidWords for dimension 3.
    const auto nodes =
        readTagAndNodes(args, bbar ? "BBarBrickUP" : "brickUP", 15,
                        "N1? N2? N3? N4? N5? N6? N7? N8? matTag? bulk? rhof? perm_x? "
                        "perm_y? perm_z? <b1? b2? b3?>",
                        labels, tag);
    const FluidWords words = readFluidWords(args, 3);
    const NDMaterial& material = findFluidMaterial(args, words);
    if (bbar)
        addElement(
            args, std::make_unique<BBarBrickUP>(tag, nodes, material, words.fluid, words.bodyForce),
            refusedByDomain);
    else
        addElement(args,
                   std::make_unique<BrickUP>(tag, nodes, material, words.fluid, words.bodyForce),
                   refusedByDomain);
}

// The command lists only 20 nodes. With the tag, the material tag, two fluid numbers and three
// permeabilities that makes 27 words.
void TclModelBuilder_addTwentyEightNodeBrickUP(Arguments& args) {
    args.check(args.ndm() == 3, "WARNING -- model dimensions and/or nodal DOF not compatible with "
                                "20_8_BrickUP element\n");
    int tag = 0;
    // The nodes share one label, so a message for a bad node does not say which of the twenty it
    // was.
    const auto labels = sameLabels<20>("Node number");
    const auto nodes = readTagAndNodes(args, "20_8_BrickUP", 27,
                                       "N1? N2? N3? N4? N5? N6? N7? N8? N9? N10? N11? N12? N13? "
                                       "N14? N15? N16? N17? N18? N19? N20? matTag? bulk? rhof? "
                                       "perm_x? perm_y? perm_z? <b1? b2? b3?>",
                                       labels, tag);
    const FluidWords words = readFluidWords(args, 3);
    const NDMaterial& material = findFluidMaterial(args, words);
    addElement(args,
               std::make_unique<TwentyEightNodeBrickUP>(tag, nodes, material, words.fluid,
                                                        words.bodyForce),
               refusedByDomain);
}

// Has the same node list as the reader above but no fluid, so it reads the material tag and body
// force directly. That leaves 22 required words.
void TclModelBuilder_addTwentyNodeBrick(Arguments& args) {
    args.check(args.ndm() == 3, "WARNING -- model dimensions and/or nodal DOF not compatible with "
                                "20NodeBrick element\n");
    int tag = 0;
    const auto labels = sameLabels<20>("Node number");
    const auto nodes = readTagAndNodes(args, "20NodeBrick", 22,
                                       "N1? N2? N3? N4? N5? N6? N7? N8? N9? N10? N11? N12? N13? "
                                       "N14? N15? N16? N17? N18? N19? N20? matTag? <b1? b2? b3?>",
                                       labels, tag);
    const int matTag = args.integer("WARNING invalid matID\n");
    const Vec3 bodyForce = readBodyForce(args, 3);
    const NDMaterial& material = findMaterial(args, matTag, "Material: ");
    addElement(args, std::make_unique<Twenty_Node_Brick>(tag, nodes, material, bodyForce),
               refusedByDomain);
}

// Reads its nodes in its own loop instead of through readTagAndNodes, because its messages number
// them: the label is a + 1, so the third node is reported as Node3.
void TclModelBuilder_addBrick(Arguments& args) {
    const int tag = beginElement(
        args, "Brick", 10, "Node1? Node2? Node3? Node4? Node5? Node6? Node7? Node 8? matTag?");
    Brick::NodeTags nodes;
    for (int a = 0; a < std::ssize(nodes); ++a)
        nodes[a] = args.integer("WARNING invalid Node", a + 1, "\n");
    // The tag is read while the arguments are evaluated, so the lookup is over before the first
    // body force word is touched. A missing material is therefore reported before a bad body
    // force, the other way round from the 20-node reader.
    const NDMaterial& material =
        findMaterial(args, args.integer("WARNING invalid matTag\n"), "material tag: ");
    const Vec3 bodyForce = readBodyForce(args, 3);
    // One reader serves several commands, and args[1], the element name in the command, selects
    // the class. The choice is made only now because tag, nodes, material and body force are read
    // alike for each class.
    if (args[1] == "bbarBrick")
        addElement(args, std::make_unique<BbarBrick>(tag, nodes, material, bodyForce),
                   refusedByDomain);
    else if (args[1] == "bbarBrickWithSensitivity")
        addElement(args,
                   std::make_unique<BbarBrickWithSensitivity>(tag, nodes, material, bodyForce),
                   refusedByDomain);
    else if (args[1] == "stdBrick")
        addElement(args, std::make_unique<Brick>(tag, nodes, material, bodyForce), refusedByDomain);
    else
        fatalError("WARNING element ", args[1], " type not recognized\n");
}

/// Reads the optional pressure, rho, b1 and b2 that are given; 0.0 for the others.
template <class... Message>
void readPlaneOptions(Arguments& args, PlaneParameters& parameters, const Message&... message) {
    // The list of pointers sets the order of the words. With 10 2 as the remaining words, pressure
    // becomes 10, rho becomes 2 and both body force components become 0. The third component is
    // not touched, and one message serves all four.
    for (double* value : {&parameters.pressure, &parameters.rho, &parameters.bodyForce[0],
                          &parameters.bodyForce[1]})
        *value = args.optionalReal(0, message...);
}

// Returns the element instead of passing it to addElement. It sets no context, so the messages
// have to name the element themselves, and it does not test the dimensions of the model.
std::unique_ptr<Element> VLM_Tri31(Arguments& args) {
    printBanner("Tri31 - constant strain triangle");
    args.useApiMessages();
    // The 7 words are the tag, three nodes, thickness, type and material tag.
    args.require(7, "Invalid #args, want: element element Tri31 eleTag? iNode? jNode? kNode? thk? "
                    "type? matTag? <pressure? rho? b1? b2?>\n");
    const auto [tag, iNode, jNode, kNode] =
        args.integers<4>("WARNING invalid integer data: element Tri31\n");
    PlaneParameters parameters;
    parameters.thickness = args.real("WARNING invalid thickness data: element Tri31 ", tag, "\n");
    const std::string_view type = args.word(
        "WARNING invalid type, want: PlaneStress or PlaneStrain  element Tri31 ", tag, "\n");
    const int matTag = args.integer("WARNING invalid integer data: element Tri31\n");
    // Looks the material up directly and not through findMaterial, whose message leaves the
    // element's tag to the context that is not set here.
    const NDMaterial& material =
        args.found(args.builder().getNDMaterial(matTag), "WARNING element Tri31 ", tag, "\n",
                   " Material: ", matTag, "not found\n");
    // The optional words come after the lookup, so a missing material is reported before an
    // invalid optional number, the reverse of the quad command.
    readPlaneOptions(args, parameters, "WARNING invalid optional data: element Tri31 ", tag, "\n");
    return std::make_unique<Tri31>(tag, Tri31::NodeTags{iNode, jNode, kNode}, material, type,
                                   parameters);
}

/// A blank element for a restore comes from the broker, not from a command without words.
std::unique_ptr<Element> VLM_FourNodeQuad3d(Arguments& args) {
    // Follows the steps of the Tri31 reader with a fourth node, but prints no banner.
    args.useApiMessages();
    args.require(8, "ERROR - FourNodeQuad3d not enough args provided, want: element FourNodeQuad3d "
                    "tag? iNode? jNode? kNode? lNode? thickness? type? matID? <p? rho? b1? b2?>\n");
    const auto [tag, iNode, jNode, kNode, lNode] =
        args.integers<5>("WARNING element FourNodeQuad3d : invalid element data\n");
    PlaneParameters parameters;
    parameters.thickness =
        args.real("WARNING element FourNodeQuad3d : invalid thickness for element: ", tag, "\n");
    const std::string_view type =
        args.word("WARNING element FourNodeQuad3d : invalid pType for element: ", tag, "\n");
    const int matTag =
        args.integer("WARNING element FourNodeQuad3d : invalid matTag for element: ", tag, "\n");
    const NDMaterial& material =
        args.found(args.builder().getNDMaterial(matTag), "WARNING material with tag ", matTag,
                   "not found for element ", tag, "\n");
    // The three arguments after parameters together form one message, which the helper repeats for
    // whichever of the four values is invalid.
    readPlaneOptions(args, parameters,
                     "WARNING element FourNodeQuad3d : invalid optional args for element: ", tag,
                     "\n");
    // The nodes are placed by position, so the order read from the command, iNode to lNode, is the
    // order the element receives.
    return std::make_unique<FourNodeQuad3d>(
        tag, FourNodeQuad3d::NodeTags{iNode, jNode, kNode, lNode}, material, type, parameters);
}

} // namespace

// Several names in one row share a reader, and the reader may then look at args[1] to tell them
// apart, as the brick and u-p readers do. A new name in such a row thus needs a look at the reader
// too. The array is static because the span only refers to it and has to stay valid after the
// return.
std::span<const ElementType> continuumTypes() {
    static const ElementType types[] = {
        {{"quad", "stdQuad"}, TclModelBuilder_addFourNodeQuad},
        {{"quadWithSensitivity"}, TclModelBuilder_addFourNodeQuadWithSensitivity},
        {{"Tri31", "tri31"}, VLM_Tri31},
        {{"quad3d", "Quad3d"}, VLM_FourNodeQuad3d},
        {{"bbarQuad", "mixedQuad"}, TclModelBuilder_addConstantPressureVolumeQuad},
        {{"enhancedQuad"}, TclModelBuilder_addEnhancedQuad},
        {{"nineNodeMixedQuad", "nineNodeQuad"}, TclModelBuilder_addNineNodeMixedQuad},
        {{"quadUP", "bbarQuadUP"}, TclModelBuilder_addFourNodeQuadUP},
        {{"9_4_QuadUP"}, TclModelBuilder_addNineFourNodeQuadUP},
        {{"stdBrick", "bbarBrick", "bbarBrickWithSensitivity", "flBrick"},
         TclModelBuilder_addBrick},
        {{"brickUP", "bbarBrickUP"}, TclModelBuilder_addBrickUP},
        {{"20_8_BrickUP"}, TclModelBuilder_addTwentyEightNodeBrickUP},
        {{"20NodeBrick"}, TclModelBuilder_addTwentyNodeBrick},
    };
    return types;
}

} // namespace velmora
