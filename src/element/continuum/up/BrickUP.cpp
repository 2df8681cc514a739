/*
 * Builds the eight-node u-p brick and its B-bar variant, which differ in their tag and in the
 * kinematics object they hand to the shared protected constructor. That constructor checks
 * nothing: the public ones that are given a material call takeMaterial afterwards, and the default
 * ones take no material. Responses, printing and the record go through shared brick helpers, with
 * the labels and texts supplied here, while the drawing is put together face by face.
 */
#include "element/continuum/up/BrickUP.h"
#include "element/continuum/up/MeanDilatationFluid.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/ElementOutput.h"
#include "element/continuum/BrickShapes.h"
#include "element/continuum/Isoparametric.h"
#include "material/Members.h"

namespace velmora {

BrickUP::BrickUP(int tag, int classTag, const NodeTags& nodeTags,
                 std::unique_ptr<Kinematics> geometry, const PoreFluid& fluid,
                 const Vec3& bodyForce)
    : PoreFluidBrick(fluid, tag, classTag, nodeTags, std::move(geometry), Mass::Consistent,
                     bodyForce) {}

BrickUP::BrickUP()
    : BrickUP(0, classTag, {}, std::make_unique<Isoparametric<Hex8, quadrature::gauss2x2x2>>(), {},
              {}) {}

BrickUP::BrickUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                 const PoreFluid& fluid, const Vec3& bodyForce)
    : BrickUP(tag, classTag, nodeTags,
              std::make_unique<Isoparametric<Hex8, quadrature::gauss2x2x2>>(), fluid, bodyForce) {
    // This call stays out of the protected constructor because getClassType is virtual: while that
    // constructor runs it would answer "BrickUP" for a BBarBrickUP too, and the messages would
    // name the wrong element.
    takeMaterial(material);
}

void BrickUP::takeMaterial(const NDMaterial& material) {
    // The negated comparison refuses a NaN modulus along with zero and negative ones.
    if (!(fluid.bulk > 0))
        fatalError(getClassType(), "::constructor - the fluid bulk modulus must be positive\n");
    if (!copyMaterial(material, "ThreeDimensional"))
        fatalError(getClassType(),
                   "::constructor - failed to get a material of type: ThreeDimensional\n");
}

std::unique_ptr<Response> BrickUP::setResponse(Words words, VLM_Stream& output) {
    return brickResponse(words, output, nullptr, [](ElementOutput& description, int size) {
        return description.nodalColumns({"P1", "P2", "P3", "Pp"}).vector(Forces, size);
    });
}

int BrickUP::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    // Mode -n needs n columns of eigenvectors: with two columns, -2 is there, but -3 < -2 marks
    // the third as lacking. Node 0 answers for all eight.
    const bool lacksMode = displayMode < 0 && (!node(0).hasEigenvectors() ||
                                               displayMode < -node(0).getEigenvectors().noCols());
    const Matrix positions = displayedPositions(displayMode, fact);
    Vector atNodes(Hex8::numNodes);
    if (displayMode == 1 || displayMode == 2) {
        const Vector atPoints = componentAtPoints(&NDMaterial::getStress, displayMode);
        // The Gauss points have an order of their own, so pointInCorner gives the point that
        // belongs to node a.
        for (int a = 0; a < atNodes.Size(); ++a)
            atNodes(a) = atPoints(pointInCorner(a));
    } else if (!lacksMode) {
        // No stress is asked for here, so the corners share one value; a lacking mode leaves the
        // vector as it was made.
        atNodes += 1.0;
    }
    int result = 0;
    // A corner lies on three faces and has the same value on each, since atNodes was filled
    // beforehand.
    for (const auto& face : brickFaces) {
        Matrix corners(4, 3);
        Vector values(4);
        for (int i = 0; i < 4; ++i) {
            for (int k = 0; k < 3; ++k)
                corners(i, k) = positions(face[i], k);
            values(i) = atNodes(face[i]);
        }
        result += renderer.drawPolygon(corners, values, 0, 0);
    }
    return result;
}

void BrickUP::Print(VLM_Stream& stream, int flag) {
    printBrick(stream, flag, "#Brick\n", std::string("Eight Node ") + getClassType() + " \n");
}

int BrickUP::transfer(Transfer& io) {
    return transferBrick(io, "WARNING FourNodeQuadUP::recvSelf() - failed to receive Vector\n");
}

// classTag is here the 51 of this class, which hides the 46 inherited from BrickUP.
BBarBrickUP::BBarBrickUP()
    : BrickUP(0, classTag, {},
              std::make_unique<MeanDilatationFluid<Hex8, quadrature::gauss2x2x2>>(), {}, {}) {}

BBarBrickUP::BBarBrickUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                         const PoreFluid& fluid, const Vec3& bodyForce)
    : BrickUP(tag, classTag, nodeTags,
              std::make_unique<MeanDilatationFluid<Hex8, quadrature::gauss2x2x2>>(), fluid,
              bodyForce) {
    takeMaterial(material);
}

} // namespace velmora
