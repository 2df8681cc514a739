#include "element/continuum/Brick.h"
#include "element/continuum/FourNodeQuad.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/model/TclModelBuilder.h"

namespace velmora {

namespace {

constexpr const char* refusedByDomain = "WARNING could not add element to the domain\n";

/// Checks the number of words and reads the tag, which from then on follows every failure.
int beginElement(Arguments& args, const char* label, int numWords, const char* usage) {
    args.require(numWords, "WARNING insufficient arguments\n", args.echo(), "Want: element ", label,
                 " eleTag? ", usage, "\n");
    const int tag = args.integer("WARNING invalid ", label, " eleTag\n");
    args.setContext(label, " element: ", tag, "\n");
    return tag;
}

std::array<int, 4> readQuadNodes(Arguments& args) {
    return {args.integer("WARNING invalid iNode\n"), args.integer("WARNING invalid jNode\n"),
            args.integer("WARNING invalid kNode\n"), args.integer("WARNING invalid lNode\n")};
}

Vec3 readBodyForce(Arguments& args, int dimension) {
    Vec3 bodyForce;
    for (int k = 0; k < dimension; ++k)
        bodyForce[k] = args.optionalReal(0, "WARNING invalid b", k + 1, "\n");
    return bodyForce;
}

const NDMaterial& findMaterial(const Arguments& args, int matTag, const char* label) {
    return args.found(args.builder().getNDMaterial(matTag), "WARNING material not found\n", label,
                      matTag, "\n");
}

void TclModelBuilder_addFourNodeQuad(Arguments& args) {
    args.check(args.ndm() == 2 && args.ndf() == 2,
               "WARNING -- model dimensions and/or nodal DOF not compatible with quad element\n");
    const int tag = beginElement(args, "FourNodeQuad", 8,
                                 "iNode? jNode? kNode? lNode? thk? type? matTag? "
                                 "<pressure? rho? b1? b2?>");
    const auto nodes = readQuadNodes(args);
    PlaneParameters parameters;
    parameters.thickness = args.real("WARNING invalid thickness\n");
    const std::string_view type = args.word();
    const int matTag = args.integer("WARNING invalid matID\n");
    parameters.pressure = args.optionalReal(0, "WARNING invalid pressure\n");
    parameters.rho = args.optionalReal(0, "WARNING invalid rho\n");
    parameters.bodyForce = readBodyForce(args, 2);
    const NDMaterial& material = findMaterial(args, matTag, "Material: ");
    addElement(args, std::make_unique<FourNodeQuad>(tag, nodes, material, type, parameters),
               refusedByDomain);
}

void TclModelBuilder_addBrick(Arguments& args) {
    const int tag = beginElement(
        args, "Brick", 10, "Node1? Node2? Node3? Node4? Node5? Node6? Node7? Node 8? matTag?");
    Brick::NodeTags nodes;
    for (int a = 0; a < std::ssize(nodes); ++a)
        nodes[a] = args.integer("WARNING invalid Node", a + 1, "\n");
    const NDMaterial& material =
        findMaterial(args, args.integer("WARNING invalid matTag\n"), "material tag: ");
    const Vec3 bodyForce = readBodyForce(args, 3);
    if (args[1] != "stdBrick")
        fatalError("WARNING element ", args[1], " type not recognized\n");
    addElement(args, std::make_unique<Brick>(tag, nodes, material, bodyForce), refusedByDomain);
}

} // namespace

std::span<const ElementType> continuumTypes() {
    static const ElementType types[] = {
        {{"quad", "stdQuad"}, TclModelBuilder_addFourNodeQuad},
        {{"stdBrick", "flBrick"}, TclModelBuilder_addBrick},
    };
    return types;
}

} // namespace velmora
