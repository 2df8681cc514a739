// Builders of the fluid elements of the particle finite-element method. Every word stands at a
// fixed place of the command.

#include "element/pfem/PFEMElement2DBubble.h"
#include "element/pfem/PFEMElement3D.h"
#include "interpreter/element/ElementType.h"

namespace velmora {

namespace {

// The formulation named by the third word of a PFEMElement2D command; it selects the class that is
// built.
enum class Variant { PressureGradient, QuasiIncompressible, Bubble };

// peek() is evaluated before integer() takes the word, so the message can quote the very word that
// failed.
int readInteger(Arguments& args, const char* name, const char* type) {
    return args.integer("WARNING invalid ", name, " ", args.peek(), ": element ", type, "\n");
}

double readReal(Arguments& args, const char* name, const char* type) {
    return args.real("WARNING invalid ", name, " ", args.peek(), ": element ", type, "\n");
}

// Reads N node tags in a row. N may be at most 4, the number of names held for the messages.
template <std::size_t N>
std::array<int, N> readFluidNodes(Arguments& args, const char* type) {
    static constexpr const char* names[] = {"nd1", "nd2", "nd3", "nd4"};
    std::array<int, N> nodes;
    for (std::size_t a = 0; a < N; ++a)
        nodes[a] = readInteger(args, names[a], type);
    return nodes;
}

/// rho, mu and the body acceleration, of two components or, `inSpace`, three.
PFEMFluid readFluid(Arguments& args, const char* type, bool inSpace) {
    // In the plane b3 is not read and keeps whatever PFEMFluid gives it.
    PFEMFluid fluid;
    fluid.rho = readReal(args, "rho", type);
    fluid.mu = readReal(args, "mu", type);
    fluid.b1 = readReal(args, "b1", type);
    fluid.b2 = readReal(args, "b2", type);
    if (inSpace)
        fluid.b3 = readReal(args, "b3", type);
    return fluid;
}

void addFluidElement(Arguments& args, int tag, std::unique_ptr<Element> element) {
    addElement(args, std::move(element), "WARNING failed to add element to the domain\n",
               "element: ", tag, "\n");
}

void TclModelBuilder_addPFEMElement2D(Arguments& args) {
    constexpr const char* type = "PFEMElement2D";
    // `element`, the name, the variant, the tag, 3 nodes, rho, mu, b1 and b2 make 11; thickness
    // and kappa are the twelfth and thirteenth words.
    args.check(args.size() >= 11, "Invalid #args: want element PFEMElement2D type",
               "tag nd1 nd2 nd3 rho mu b1 b2 <thickness kappa>\n");
    const std::string_view word = args[2];
    Variant variant;
    if (isOneOf(word, "pressureGradient", "pressuregradient", "PressureGradient"))
        variant = Variant::PressureGradient;
    else if (isOneOf(word, "quasi-incompressible", "Quasi-Incompressible"))
        variant = Variant::QuasiIncompressible;
    else if (isOneOf(word, "bubble", "Bubble"))
        variant = Variant::Bubble;
    else
        args.fail("WARNNG: unknown type for PFEMElement2D \n");

    // The variant was read by its index, so the position is set by hand to the tag, word 3 counted
    // from 0.
    args.seek(3);
    const int tag = readInteger(args, "tag", type);
    const std::array<int, 3> nodes = readFluidNodes<3>(args, type);
    const PFEMFluid fluid = readFluid(args, type, false);
    // Optional words go by position, so kappa can be given only together with a thickness. A line
    // of 12 words sets the thickness and keeps the default kappa.
    const double thickness = args.size() >= 12 ? readReal(args, "thickness", type) : 1.0;
    const double kappa =
        args.size() >= 13 ? readReal(args, "kappa", type) : PFEMElement2DCompressible::defaultKappa;
    // Passes over any words beyond the thirteenth.
    args.seek(args.size());

    std::unique_ptr<Element> element;
    switch (variant) {
    case Variant::PressureGradient:
        // This variant takes no kappa: one given on the line is still read, and must be a valid
        // number, but has no effect.
        element = std::make_unique<PFEMElement2D>(tag, nodes, fluid, thickness);
        break;
    case Variant::QuasiIncompressible:
        element = std::make_unique<PFEMElement2DCompressible>(tag, nodes, fluid, thickness, kappa);
        break;
    case Variant::Bubble:
        element = std::make_unique<PFEMElement2DBubble>(tag, nodes, fluid, thickness, kappa);
        break;
    }
    addFluidElement(args, tag, std::move(element));
}

void TclModelBuilder_addPFEMElement3D(Arguments& args) {
    constexpr const char* type = "PFEMElement3D";
    // Two leading words, the tag, 4 nodes, rho, mu and three accelerations make 12. There is no
    // variant word, so reading starts at word 2.
    args.check(args.size() >= 12, "Invalid #args: want element PFEMElement3D ",
               "tag nd1 nd2 nd3 nd4 rho mu b1 b2 b3\n");
    args.seek(2);
    const int tag = readInteger(args, "tag", type);
    const std::array<int, 4> nodes = readFluidNodes<4>(args, type);
    const PFEMFluid fluid = readFluid(args, type, true);
    args.seek(args.size());
    // Tested after the words are read, so a malformed word is reported before a model of the wrong
    // dimension.
    args.check(args.ndm() == 3, "WARNING -- model dimensions and/or nodal DOF not compatible with ",
               "PFEMElement3D element\n");
    addFluidElement(args, tag, std::make_unique<PFEMElement3D>(tag, nodes, fluid));
}

} // namespace

// Each builder adds its element to the domain itself. The table is static so that the returned
// span stays valid.
std::span<const ElementType> pfemTypes() {
    static const ElementType types[] = {
        {{"PFEMElement2D"}, TclModelBuilder_addPFEMElement2D},
        {{"PFEMElement3D"}, TclModelBuilder_addPFEMElement3D},
    };
    return types;
}

} // namespace velmora
