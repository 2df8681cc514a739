/*
 * Builds fiber elements that lie over a quadrilateral or a brick, from commands whose length is
 * fixed. Both builders follow one path: print the banner, check the exact word count, read the
 * integers and then the reals, look up the material and return the element for the caller to add.
 */
#include "element/continuum/overlay/FiberOverlay.h"
#include "interpreter/Banner.h"
#include "interpreter/element/ElementType.h"

namespace velmora {

namespace {

std::unique_ptr<Element> VLM_Quad4FiberOverlay(Arguments& args) {
    printBanner("Quad4FiberOverlay element - a fiber across a quadrilateral");
    // remaining() counts the words after the type name: the tag, 4 nodes, matTag, the area, B1 and
    // B2 make 9.
    args.check(args.remaining() == 9, "Want: Quad4FiberOverlay tag? nd1? nd2? nd3? nd4? matTag? "
                                      "CrossSectionArea? B1?  B2? \n");
    const auto [tag, nd1, nd2, nd3, nd4] =
        args.integers<5>("WARNING invalid integer data: element Quad4FiberOverlay", "\n");
    // Read apart from the other integers so that its error message can name the element's tag.
    const int matTag =
        args.integer("WARNING element Quad4FiberOverlay: invalid matTag for element: ", tag, "\n");
    const auto [area, B1, B2] =
        args.reals<3>("WARNING invalid data: element Quad4FiberOverlay ", tag, "\n");
    const UniaxialMaterial& material =
        args.found(getUniaxialMaterial(matTag), "WARNING material with tag ", matTag,
                   "not found for element ", tag, "\n");
    return std::make_unique<Quad4FiberOverlay>(tag, std::array{nd1, nd2, nd3, nd4}, material, area,
                                               B1, B2);
}

std::unique_ptr<Element> VLM_Brick8FiberOverlay(Arguments& args) {
    printBanner("Brick8FiberOverlay element - a fiber through a brick");
    // The tag, 8 nodes, matTag, the area and B1 to B4 make 15.
    args.check(args.remaining() == 15,
               "Want: Brick8FiberOverlay tag? nd1? nd2? nd3? nd4? nd5? nd6? nd7? nd8? matTag? "
               "AreaFiber? B1? B2? B3? B4?\n");
    // Nine integers in one go: the tag at index 0 and the nodes at 1 to 8.
    const auto words =
        args.integers<9>("WARNING invalid integer data: element Brick8FiberOverlay", "\n");
    const int tag = words[0];
    const int matTag =
        args.integer("WARNING element Brick8FiberOverlay: invalid matTag for element: ", tag, "\n");
    const auto [area, B1, B2, B3, B4] =
        args.reals<5>("WARNING invalid data: element Brick8FiberOverlay ", tag, "\n");
    const UniaxialMaterial& material =
        args.found(getUniaxialMaterial(matTag), "WARNING material with tag ", matTag,
                   "not found for element ", tag, "\n");
    std::array<int, 8> nodes;
    // Skips the tag and fills all eight entries; the array has no values before this copy, and its
    // size must stay one less than that of `words`.
    std::copy(words.begin() + 1, words.end(), nodes.begin());
    return std::make_unique<Brick8FiberOverlay>(tag, nodes, material, area,
                                                std::array{B1, B2, B3, B4});
}

} // namespace

std::span<const ElementType> overlayTypes() {
    static const ElementType types[] = {
        {{"Quad4FiberOverlay"}, VLM_Quad4FiberOverlay},
        {{"Brick8FiberOverlay"}, VLM_Brick8FiberOverlay},
    };
    return types;
}

} // namespace velmora
