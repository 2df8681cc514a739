/*
 * Sets up the twenty-node brick with pressures at its corners and leaves loads, matrices and the
 * transfer record to `PoreFluidBrick`. The public constructor with a material delegates to a
 * private one that builds the kinematics, then checks the fluid and copies the material to the
 * points. The default constructor takes the same private path without either step, giving an
 * element whose state is still to be filled in.
 */
#include "element/continuum/up/TwentyEightNodeBrickUP.h"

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

// The corners are the first eight nodes. This must agree with the bound in `numDOFOfNode`, or the
// column names no longer match the force vector.
constexpr int numCorners = 8;

/// The twenty-node brick with the trilinear pressure of its corners.
using TwentyEightKinematics =
    CornerPressure<Hex20, quadrature::gauss3x3x3ByNodes, Hex8, quadrature::gauss2x2x2>;

} // namespace

TwentyEightNodeBrickUP::TwentyEightNodeBrickUP(int tag, const NodeTags& nodeTags,
                                               const PoreFluid& fluid, const Vec3& bodyForce)
    : PoreFluidBrick(fluid, tag, classTag, nodeTags, std::make_unique<TwentyEightKinematics>(),
                     Mass::Consistent, bodyForce) {}

TwentyEightNodeBrickUP::TwentyEightNodeBrickUP() : TwentyEightNodeBrickUP(0, {}, {}, {}) {}

TwentyEightNodeBrickUP::TwentyEightNodeBrickUP(int tag, const NodeTags& nodeTags,
                                               const NDMaterial& material, const PoreFluid& fluid,
                                               const Vec3& bodyForce)
    : TwentyEightNodeBrickUP(tag, nodeTags, fluid, bodyForce) {
    // The storage term divides by the bulk modulus. Written as a negated comparison, the test
    // refuses NaN as well as zero and negative values.
    if (!(fluid.bulk > 0))
        fatalError("TwentyEightNodeBrickUP::constructor - the fluid bulk modulus must be "
                   "positive\n");
    if (!copyMaterial(material, "ThreeDimensional"))
        fatalError("TwentyEightNodeBrickUP::constructor - failed to get a material of type: "
                   "ThreeDimensional\n");
}

std::unique_ptr<Response> TwentyEightNodeBrickUP::setResponse(Words words, VLM_Stream& output) {
    return brickResponse(
        words, output, "Twenty_Eight_Node_BrickUP", [this](ElementOutput& description, int) {
            // The names follow the element's DOF order, with the pressure after a corner's three
            // forces. Node 8 ends with Pp_8, node 9 has just P1_9 to P3_9, and the total is 8 * 4
            // + 12 * 3 = 68 columns.
            for (int a = 0; a < getNumExternalNodes(); ++a) {
                const std::string node = std::to_string(a + 1);
                description.column("P1_" + node).column("P2_" + node).column("P3_" + node);
                if (a < numCorners)
                    description.column("Pp_" + node);
            }
            // The ID leads back to `PoreFluidBrick::getResponse`, which computes the resisting
            // force when the response is read.
            return description.vector(Forces);
        });
}

void TwentyEightNodeBrickUP::Print(VLM_Stream& stream, int flag) {
    printBrick(stream, flag, "#20_8_BrickUP\n", "20-8 Noded TwentyEightNodeBrickUP \n");
}

/// The record of its kind: the fluid, the body force and the Rayleigh factors, then the keys of
/// the laws and the node tags.
int TwentyEightNodeBrickUP::transfer(Transfer& io) {
    return transferBrick(io, "WARNING TwentyEightNodeBrickUP::recvSelf() - failed to receive "
                             "Vector\n");
}

} // namespace velmora
