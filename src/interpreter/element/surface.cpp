#include "element/continuum/surface/SurfaceLoad.h"
#include "interpreter/Banner.h"
#include "interpreter/element/ElementType.h"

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

} // namespace

std::span<const ElementType> surfaceTypes() {
    static const ElementType types[] = {
        {{"SurfaceLoad"}, VLM_SurfaceLoad},
    };
    return types;
}

} // namespace velmora
