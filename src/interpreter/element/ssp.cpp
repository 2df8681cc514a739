#include "element/ssp/SSPquad.h"
#include "element/ssp/SSPquadUP.h"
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

/// The optional values that are given are read, in order; the others are 0.
std::unique_ptr<Element> VLM_SSPquadUP(Arguments& args) {
    printBanner("SSPquadUP element - stabilized single-point quadrilateral of a saturated soil");
    args.useApiMessages();
    args.require(13, "Invalid #args, want: element SSPquadUP eleTag? iNode? jNode? kNode? lNode? "
                     "matTag? t? fBulk? fDen? k1? k2? e? alpha? <b1? b2?> <Pup? Plow? Pleft? "
                     "Pright?>?\n");
    const auto [tag, iNode, jNode, kNode, lNode, matTag] =
        args.integers<6>("WARNING invalid integer data: element SSPquadUP ", args.peek(), "\n");
    SSPquadUP::Parameters parameters;
    PoreFluid fluid;
    args.read({&parameters.thickness, &fluid.bulk, &fluid.rho, &fluid.permeability[0],
               &fluid.permeability[1], &parameters.voidRatio, &parameters.alpha},
              "WARNING invalid double data: element SSPquadUP ", tag, "\n");
    const NDMaterial& material =
        args.found(args.builder().getNDMaterial(matTag), "WARNING element SSPquadUP ", tag,
                   "\n Material: ", matTag, "not found\n");
    args.setContext("WARNING invalid optional data: element SSPquadUP ", tag, "\n");
    for (double* value : {&parameters.bodyForce[0], &parameters.bodyForce[1]})
        *value = args.optionalReal(0);
    for (double& pressure : parameters.edgePressures)
        pressure = args.optionalReal(0);
    args.setContext("");
    args.check(fluid.bulk > 0, "WARNING element SSPquadUP ", tag,
               ": the fluid bulk modulus fBulk must be positive\n");
    args.check(parameters.voidRatio > -1, "WARNING element SSPquadUP ", tag,
               ": the void ratio e must be above -1\n");
    return std::make_unique<SSPquadUP>(tag, SSPquadUP::NodeTags{iNode, jNode, kNode, lNode},
                                       material, parameters, fluid);
}

} // namespace

std::span<const ElementType> sspTypes() {
    static const ElementType types[] = {
        {{"SSPquad", "SSPQuad"}, VLM_SSPquad},
        {{"SSPquadUP", "SSPQuadUP"}, VLM_SSPquadUP},
    };
    return types;
}

} // namespace velmora
