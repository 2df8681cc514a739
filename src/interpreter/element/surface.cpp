/*
 * Builds elements for faces and for acoustic or boundary regions from command words. The number of
 * words is checked first, with an upper limit as well as a lower one, so surplus words are an
 * error here and not ignored. Then the tag and the nodes are read, followed by whatever the type
 * needs: a pressure, a set of reals, a material tag or nothing. Materials come from the model
 * builder and must be defined earlier. The new element is returned to the caller, who owns it.
 */
#include "element/continuum/surface/AC3D8.h"
#include "element/continuum/surface/ASI3D8.h"
#include "element/continuum/surface/AV3D4.h"
#include "element/continuum/surface/SurfaceLoad.h"
#include "element/continuum/surface/VS3D4.h"
#include "interpreter/Banner.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/model/TclModelBuilder.h"

namespace velmora {

namespace {

std::unique_ptr<Element> VLM_SurfaceLoad(Arguments& args) {
    printBanner("SurfaceLoad element - a uniform pressure on a quadrilateral face");
    args.check(args.remaining() == 6, "Want: element SurfaceLoad eleTag?  iNode? jNode? kNode? "
                                      "lNode? pressure?\n");
    const auto [tag, iNode, jNode, kNode, lNode] =
        args.integers<5>("WARNING invalid integer data: element SurfaceLoadElement", "\n");
    const double pressure = args.real("WARNING invalid data: element SurfaceLoad ", tag, "\n");
    return std::make_unique<SurfaceLoad>(tag, SurfaceLoad::NodeTags{iNode, jNode, kNode, lNode},
                                         pressure);
}

std::unique_ptr<Element> VLM_VS3D4QuadWithSensitivity(Arguments& args) {
    // Taken before the first read, because the number of remaining words shrinks as they are read.
    // Both the check and the loop below depend on the full count.
    const int count = args.remaining();
    args.check(count >= 9 && count <= 11,
               "element Vs3D4 incorrect num args .. between 9 and 11 expected\n");
    const auto [tag, nd1, nd2, nd3, nd4] =
        args.integers<5>("element Vs3D4 error reading first 5 integers\n");
    VS3D4QuadWithSensitivity::Parameters p;
    args.setContext("element Vs3D4 error reading last few doubles for element", tag, "\n");
    // The first five words are integers, so count - 5 reals follow. With 9 words these are E, G,
    // rho and R; a tenth sets alphaN and an eleventh alphaT. Fields without a word keep their
    // defaults. The order of the list is the order of the words.
    for (int i = 0; double* field : {&p.E, &p.G, &p.rho, &p.R, &p.alphaN, &p.alphaT})
        if (i++ < count - 5)
            *field = args.real();
    args.setContext();
    // Its springs divide by R, and its dashpots take square roots.
    args.check(p.R != 0 && p.E >= 0 && p.G >= 0 && p.rho >= 0, "element Vs3D4 ", tag,
               " - R must not be 0, and E, G and rho not negative\n");
    return std::make_unique<VS3D4QuadWithSensitivity>(
        tag, VS3D4QuadWithSensitivity::NodeTags{nd1, nd2, nd3, nd4}, p);
}

// Needs exactly ten integers: the tag is word 0, the nodes are words 1 to 8 and the material is
// word 9.
std::unique_ptr<Element> VLM_AC3D8HexWithSensitivity(Arguments& args) {
    args.check(args.remaining() == 10, "element AC3D8Hex needs 10 words: eleTag? node1? ... "
                                       "node8? matTag?\n");
    const auto words = args.integers<10>("element AC3D8Hex error reading integers\n");
    const int tag = words[0], matTag = words[9];
    const NDMaterial& material =
        args.found(args.builder().getNDMaterial(matTag), "command: element AC3D8Hex ", tag,
                   " - no NDMaterial with tag ", matTag, " exists\n");
    AC3D8HexWithSensitivity::NodeTags nodes;
    // The end of the range is not copied, so begin() + 9 stops after word 8 and leaves out the
    // material tag.
    std::copy(words.begin() + 1, words.begin() + 9, nodes.begin());
    return std::make_unique<AC3D8HexWithSensitivity>(tag, nodes, material);
}

// Needs exactly six integers: the tag, four nodes and the material. An unknown material ends the
// command before an element is made.
std::unique_ptr<Element> VLM_AV3D4QuadWithSensitivity(Arguments& args) {
    args.check(args.remaining() == 6, "element AV3D4Quad incorrect num args .. 6 expected\n");
    const auto [tag, nd1, nd2, nd3, nd4, matTag] =
        args.integers<6>("element AV3D4Quad error reading integers\n");
    const NDMaterial& material =
        args.found(args.builder().getNDMaterial(matTag), "command: element AC3D8Hex ", tag,
                   " - no NDMaterial with tag ", matTag, " exists\n");
    return std::make_unique<AV3D4QuadWithSensitivity>(
        tag, AV3D4QuadWithSensitivity::NodeTags{nd1, nd2, nd3, nd4}, material);
}

// Takes the tag and eight nodes, and no material.
std::unique_ptr<Element> VLM_ASI3D8QuadWithSensitivity(Arguments& args) {
    args.check(args.remaining() == 9, "element ASI3D8Quad incorrect num args .. 9 expected\n");
    const auto words = args.integers<9>("element ASI3D8Quad error reading first 9 integers\n");
    ASI3D8QuadWithSensitivity::NodeTags nodes;
    // The nodes fill the rest of the words, so the copy runs to the end: nine words less the tag
    // are eight nodes, and the array must have room for them.
    std::copy(words.begin() + 1, words.end(), nodes.begin());
    return std::make_unique<ASI3D8QuadWithSensitivity>(words[0], nodes);
}

} // namespace

std::span<const ElementType> surfaceTypes() {
    // The table has to outlive the call because the span points into it, hence static.
    static const ElementType types[] = {
        {{"SurfaceLoad"}, VLM_SurfaceLoad},          {{"VS3D4"}, VLM_VS3D4QuadWithSensitivity},
        {{"AC3D8"}, VLM_AC3D8HexWithSensitivity},    {{"AV3D4"}, VLM_AV3D4QuadWithSensitivity},
        {{"ASI3D8"}, VLM_ASI3D8QuadWithSensitivity},
    };
    return types;
}

} // namespace velmora
