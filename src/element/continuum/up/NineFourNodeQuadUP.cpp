/*
 * Builds the quad whose nine nodes carry displacements while only its four corners carry pressure,
 * and routes its loads, responses, parameters and record. The kinematics defined here pair the
 * quadratic shape with the bilinear one of the corners, each with its own Gauss rule. Since the
 * nodes differ in their DOFs, code that walks over them has to tell corners from the rest. The
 * record is a vector, then the ids, then the materials, in the same order for sending and
 * receiving.
 */
#include "element/continuum/up/NineFourNodeQuadUP.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/ElementOutput.h"
#include "element/continuum/up/CornerPressure.h"
#include "material/Members.h"

#include <string>

namespace velmora {

namespace {

using quadrature::g3, quadrature::w3, quadrature::w3centre;

/// The 3 x 3 Gauss points in the order of the nine nodes: corners, middles of the sides, centre.
constexpr QuadraturePoint gauss3x3ByNodes[] = {
    {{-g3, -g3}, w3* w3},    {{g3, -g3}, w3* w3},      {{g3, g3}, w3* w3},
    {{-g3, g3}, w3* w3},     {{0, -g3}, w3centre* w3}, {{g3, 0}, w3* w3centre},
    {{0, g3}, w3centre* w3}, {{-g3, 0}, w3* w3centre}, {{0, 0}, w3centre* w3centre}};

// The corners come first in the node order, so nodes 0 to 3 have a pressure and nodes 4 to 8 have
// none.
constexpr int numCorners = 4;

/// The nine-node quad with the bilinear pressure of its corners.
using NineFourKinematics = CornerPressure<Quad9, gauss3x3ByNodes, Quad4, quadrature::gauss2x2>;

} // namespace

NineFourNodeQuadUP::NineFourNodeQuadUP(int tag, const NodeTags& nodeTags, double thickness,
                                       const PoreFluid& fluid, const Vec3& bodyForce)
    : PoreFluidQuad(fluid, tag, classTag, nodeTags, std::make_unique<NineFourKinematics>(),
                    Mass::Consistent, bodyForce),
      thickness(thickness) {}

// The thickness is 0 and no material is copied, so this element cannot be used until transfer has
// filled it.
NineFourNodeQuadUP::NineFourNodeQuadUP() : NineFourNodeQuadUP(0, {}, 0, {}, {}) {}

NineFourNodeQuadUP::NineFourNodeQuadUP(int tag, const NodeTags& nodeTags,
                                       const NDMaterial& material, std::string_view type,
                                       double thickness, const PoreFluid& fluid,
                                       const Vec3& bodyForce)
    : NineFourNodeQuadUP(tag, nodeTags, thickness, fluid, bodyForce) {
    // Only this constructor checks the modulus; the one it delegates to also serves the default
    // constructor, whose fluid is empty.
    if (!(fluid.bulk > 0))
        fatalError("NineFourNodeQuadUP::NineFourNodeQuadUP -- the fluid bulk modulus must be "
                   "positive\n");
    if (!copyMaterial(material, type))
        fatalError(
            "NineFourNodeQuadUP::NineFourNodeQuadUP -- failed to get a copy of material model\n");
}

int NineFourNodeQuadUP::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    // Called for the type alone: the data it returns are not used.
    load.getData(type, loadFactor);
    // Self-weight is the one load taken, and it goes straight to ContinuumElement with the factor.
    if (type == ElementalLoad::Type::SelfWeight)
        return ContinuumElement::addLoad(load, loadFactor);
    return fail(-1, "NineFourNodeQuadUP::addLoad - load type unknown for ele with tag: ", getTag(),
                "\n");
}

std::unique_ptr<Response> NineFourNodeQuadUP::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    ElementOutput description(*this, output, "NineFOurNodeQuadUP");
    const int size = getNumDOF();
    if (isOneOf(word, "force", "forces")) {
        // The columns are named one by one because their number varies with the node: the four
        // corners give three each and the other five give two, 4 * 3 + 5 * 2 = 22 in all. Node 4
        // ends with Pp_4, and node 5 has just P1_5 and P2_5.
        for (int a = 0; a < getNumExternalNodes(); ++a) {
            const std::string node = std::to_string(a + 1);
            description.column("P1_" + node).column("P2_" + node);
            if (a < numCorners)
                description.column("Pp_" + node);
        }
        return description.vector(Forces);
    }
    if (isOneOf(word, "stiff", "stiffness"))
        return description.matrix(Stiffness, size, size);
    if (word == "mass")
        return description.matrix(Mass, size, size);
    if (word == "damp")
        return description.matrix(Damping, size, size);
    if (isOneOf(word, "material", "integrPoint"))
        return setPointResponse(wordsAfter(words, 1), output);
    return nullptr;
}

int NineFourNodeQuadUP::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case Forces: return info.setVector(getResistingForce());
    case Stiffness: return info.setMatrix(getTangentStiff());
    case Mass: return info.setMatrix(getMass());
    case Damping: return info.setMatrix(getDamp());
    default: return -1;
    }
}

int NineFourNodeQuadUP::setParameter(Words words, Parameter& parameter) {
    // Refused before the base class sees it; every other word is passed on unchanged.
    if (wordAt(words, 0) == "pressure")
        return -1;
    return PoreFluidQuad::setParameter(words, parameter);
}

void NineFourNodeQuadUP::Print(VLM_Stream& stream, int flag) {
    // No surface pressure is kept here, so the printout is given none.
    printQuad(stream, flag, std::nullopt);
}

/// The record of its kind, then the displacements that strain nothing.
int NineFourNodeQuadUP::transfer(Transfer& io) {
    // A view of the kinematics' own values: they end the vector when sending and are overwritten
    // in place when receiving.
    const std::span<double> rest = kinematics->restingDisplacements();
    if (const int result =
            io.vector(getDbTag(), tagField(), thickness, fluid.rho, bodyForceFields(), Unused{1},
                      rayleigh, fluid.bulk, fluid.permeability[0], fluid.permeability[1], rest);
        result < 0)
        return failure(io).beforeTag("Vector", result);
    // The keys must exist before the ids are exchanged, since they travel with the node tags and
    // then tell transferLaws which materials to send or make.
    LawKeys keys = keysOfLaws(io);
    if (const int result = io.id(getDbTag(), keys, externalNodes); result < 0)
        return failure(io).of("ID", result);
    // The resting displacements have just been read, so the element is marked as joined to its
    // nodes already.
    if (io.receiving())
        joined = true;
    return transferLaws(io, keys);
}

} // namespace velmora
