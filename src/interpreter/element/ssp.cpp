#include "element/ssp/SSPquad.h"
#include "interpreter/Banner.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/model/TclModelBuilder.h"

namespace velmora {

namespace {

std::unique_ptr<Element> VLM_SSPquad(Arguments& args) {
    printBanner("SSPquad element - stabilized single-point quadrilateral");
    args.useApiMessages();
    args.require(8, "Invalid #args, want: element SSPquad eleTag? iNode? jNode? kNode? lNode? "
                    "matTag? type? thickness? <b1? b2?>?\n");
    const auto [tag, iNode, jNode, kNode, lNode, matTag] =
        args.integers<6>("WARNING invalid integer data: element SSPquad ", args.peek(), "\n");
    const std::string_view type = args.word();
    const double thickness =
        args.real("WARNING invalid thickness data: element SSPquad ", tag, "\n");
    const NDMaterial& material =
        args.found(args.builder().getNDMaterial(matTag), "WARNING element SSPquad ", tag,
                   "\n Material: ", matTag, "not found\n");
    args.setContext("WARNING invalid optional data: element SSPquad ", tag, "\n");
    const Vec3 bodyForce{args.optionalReal(0), args.optionalReal(0)};
    return std::make_unique<SSPquad>(tag, SSPquad::NodeTags{iNode, jNode, kNode, lNode}, material,
                                     type, thickness, bodyForce);
}

} // namespace

std::span<const ElementType> sspTypes() {
    static const ElementType types[] = {
        {{"SSPquad", "SSPQuad"}, VLM_SSPquad},
    };
    return types;
}

} // namespace velmora
