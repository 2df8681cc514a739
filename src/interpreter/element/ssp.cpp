/*
 * Builds quadrilateral and brick elements from command words, each shape with a variant that also
 * takes the data of a pore fluid. The required words are read in a fixed order, and the optional
 * loads at the end fall back to 0. The material is looked up by tag in the model builder, so it
 * has to be defined before the element. The fluid variants check two of their numbers before the
 * element is constructed. The caller owns the element that is returned.
 */
#include "element/ssp/SSPbrick.h"
#include "element/ssp/SSPbrickUP.h"
#include "element/ssp/SSPquad.h"
#include "element/ssp/SSPquadUP.h"
#include "interpreter/Banner.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/model/TclModelBuilder.h"

namespace velmora {

namespace {

// Needs eight words: six integers, the type word and the thickness. The type is not checked here
// but handed to the constructor as it was written.
std::unique_ptr<Element> VLM_SSPquad(Arguments& args) {
    printBanner("SSPquad element - stabilized single-point quadrilateral");
    args.useApiMessages();
    args.require(8, "Invalid #args, want: element SSPquad eleTag? iNode? jNode? kNode? lNode? "
                    "matTag? type? thickness? <b1? b2?>?\n");
    // The argument peek() is evaluated before the integers are read, so the message shows the
    // first word, the tag, even when a later one is bad.
    const auto [tag, iNode, jNode, kNode, lNode, matTag] =
        args.integers<6>("WARNING invalid integer data: element SSPquad ", args.peek(), "\n");
    const std::string_view type = args.word();
    const double thickness =
        args.real("WARNING invalid thickness data: element SSPquad ", tag, "\n");
    const NDMaterial& material =
        args.found(args.builder().getNDMaterial(matTag), "WARNING element SSPquad ", tag,
                   "\n Material: ", matTag, "not found\n");
    args.setContext("WARNING invalid optional data: element SSPquad ", tag, "\n");
    // The braces matter: a braced list is evaluated from left to right, so the first word is b1
    // and the second b2. Arguments in parentheses would have no fixed order.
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
    // Two body forces have words in this command, so the two entries are named one by one. The
    // loop after it takes as many words as there are edge pressures.
    for (double* value : {&parameters.bodyForce[0], &parameters.bodyForce[1]})
        *value = args.optionalReal(0);
    for (double& pressure : parameters.edgePressures)
        pressure = args.optionalReal(0);
    // The context serves the optional reads above. It is emptied here because the checks below
    // bring complete messages of their own.
    args.setContext("");
    // Written as a test for what is allowed, so a value that is not a number fails it as well.
    args.check(fluid.bulk > 0, "WARNING element SSPquadUP ", tag,
               ": the fluid bulk modulus fBulk must be positive\n");
    // Porosity is e / (1 + e), which has no value at e = -1. With e = 0.6 it is 0.375.
    args.check(parameters.voidRatio > -1, "WARNING element SSPquadUP ", tag,
               ": the void ratio e must be above -1\n");
    return std::make_unique<SSPquadUP>(tag, SSPquadUP::NodeTags{iNode, jNode, kNode, lNode},
                                       material, parameters, fluid);
}

/// The optional values that are given are read, in order; the others are 0.
std::unique_ptr<Element> VLM_SSPbrick(Arguments& args) {
    printBanner("SSPbrick element - stabilized single-point brick");
    args.useApiMessages();
    args.require(10, "Invalid #args, want: element SSPbrick eleTag? iNode? jNode? kNode? lNode? "
                     "mNode? nNode? pNode? qNode? matTag? <b1? b2? b3?>\n");
    const auto [tag, i, j, k, l, m, n, p, q, matTag] =
        args.integers<10>("WARNING invalid integer data: element SSPbrick ", args.peek(), "\n");
    const NDMaterial& material =
        args.found(args.builder().getNDMaterial(matTag), "WARNING element SSPbrick ", tag,
                   "\n Material: ", matTag, "not found\n");
    args.setContext("WARNING invalid optional data: element SSPbrick ", tag, "\n");
    // Braced for the same reason as in SSPquad, to read from left to right. With "0 -9.81" left,
    // b1 is 0, b2 is -9.81 and b3 falls back to 0.
    const Vec3 bodyForce{args.optionalReal(0), args.optionalReal(0), args.optionalReal(0)};
    return std::make_unique<SSPbrick>(tag, SSPbrick::NodeTags{i, j, k, l, m, n, p, q}, material,
                                      bodyForce);
}

/// The optional values that are given are read, in order; the others are 0.
std::unique_ptr<Element> VLM_SSPbrickUP(Arguments& args) {
    printBanner("SSPbrickUP element - stabilized single-point brick of a saturated soil");
    args.useApiMessages();
    args.require(17, "Invalid #args, want: element SSPbrickUP eleTag? iNode? jNode? kNode? lNode? "
                     "mNode? nNode? pNode? qNode? matTag? fBulk? fDen? k1? k2? k3? e? alpha? <b1? "
                     "b2? b3?>\n");
    const auto [tag, i, j, k, l, m, n, p, q, matTag] =
        args.integers<10>("WARNING invalid integer data: element SSPbrickUP ", args.peek(), "\n");
    const NDMaterial& material =
        args.found(args.builder().getNDMaterial(matTag), "WARNING element SSPbrickUP ", tag,
                   "\n Material: ", matTag, "not found\n");
    SSPbrickUP::Parameters parameters;
    PoreFluid fluid;
    // The pointers follow the order of the words in the usage text: fBulk, fDen, k1 to k3, e and
    // alpha. One cannot be moved without the other.
    args.read({&fluid.bulk, &fluid.rho, &fluid.permeability[0], &fluid.permeability[1],
               &fluid.permeability[2], &parameters.voidRatio, &parameters.alpha},
              "WARNING invalid double data: element SSPbrickUP ", tag, "\n");
    args.setContext("WARNING invalid optional data: element SSPbrickUP ", tag, "\n");
    for (double& value : parameters.bodyForce)
        value = args.optionalReal(0);
    args.setContext("");
    args.check(fluid.bulk > 0, "WARNING element SSPbrickUP ", tag,
               ": the fluid bulk modulus fBulk must be positive\n");
    args.check(parameters.voidRatio > -1, "WARNING element SSPbrickUP ", tag,
               ": the void ratio e must be above -1\n");
    return std::make_unique<SSPbrickUP>(tag, SSPbrickUP::NodeTags{i, j, k, l, m, n, p, q}, material,
                                        parameters, fluid);
}

} // namespace

std::span<const ElementType> sspTypes() {
    // Static, since the span that is returned refers to this array.
    static const ElementType types[] = {
        {{"SSPquad", "SSPQuad"}, VLM_SSPquad},
        {{"SSPquadUP", "SSPQuadUP"}, VLM_SSPquadUP},
        {{"SSPbrick", "SSPBrick"}, VLM_SSPbrick},
        {{"SSPbrickUP", "SSPBrickUP"}, VLM_SSPbrickUP},
    };
    return types;
}

} // namespace velmora
