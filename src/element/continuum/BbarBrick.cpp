/*
 * Adapts the shared continuum element to an eight-node brick whose volume strain is averaged over
 * the element. The constructors hand the base class the kinematics and then a material for the
 * Gauss points; strains, stiffness, mass and forces are left to the base. What is added here is
 * the brick's self-weight, drawing, printing and exchange of state. The exchange has a fixed
 * order: integers, then numbers, then materials.
 */
#include "element/continuum/BbarBrick.h"

#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/loads/ElementalLoad.h"
#include "element/continuum/AssumedDilatation.h"
#include "element/continuum/Isoparametric.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

// Assigns no material, so the caller must follow with takeMaterial or receive the materials
// through transfer.
BbarBrick::BbarBrick(int tag, int classTag, const NodeTags& nodeTags, const Vec3& bodyForce)
    : ContinuumElement(
          tag, classTag, nodeTags,
          std::make_unique<Isoparametric<Hex8, quadrature::gauss2x2x2, MeanDilatation<Hex8>>>(),
          Mass::Consistent, bodyForce) {}

BbarBrick::BbarBrick(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                     const Vec3& bodyForce)
    : BbarBrick(tag, classTag, nodeTags, bodyForce) {
    takeMaterial(material, "BbarBrick");
}

void BbarBrick::takeMaterial(const NDMaterial& material, const char* className) {
    if (!copyMaterial(material, "ThreeDimensional"))
        fatalError(className,
                   "::constructor - failed to get a material of type: ThreeDimensional\n");
}

int BbarBrick::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    load.getData(type, loadFactor);
    if (type == ElementalLoad::Type::SelfWeight)
        return ContinuumElement::addLoad(load, loadFactor);
    if (type != ElementalLoad::Type::BrickSelfWeight)
        return IntegratedElement::addLoad(load, loadFactor);
    // Equal factors scale the whole body force: (0, 0, -20) with a load factor of 0.5 adds (0, 0,
    // -10) to what earlier self-weight loads gave.
    addSelfWeight({loadFactor, loadFactor, loadFactor});
    return 0;
}

int BbarBrick::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    // A negative mode -n asks for eigenvector n, so -3 with two columns is lacking.
    // hasEigenvectors is tested first, so that getEigenvectors is read only when it holds.
    const bool lacksMode = displayMode < 0 && (!node(0).hasEigenvectors() ||
                                               displayMode < -node(0).getEigenvectors().noCols());
    const Matrix positions = displayedPositions(displayMode, fact);
    Vector values(4);
    if (!lacksMode)
        values += 1.0;
    int result = 0;
    for (const auto& face : brickFaces) {
        Matrix corners(4, 3);
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k)
                corners(i, k) = positions(face[i], k);
        result += renderer.drawPolygon(corners, values, 0, 0);
    }
    return result;
}

void BbarBrick::Print(VLM_Stream& stream, int flag) {
    printBrickSummary(stream, flag, "Volume/Pressure Eight Node BbarBrick \n");
}

int BbarBrick::transfer(Transfer& io) {
    LawKeys keys = keysOfLaws(io);
    if (const int result = io.id(getDbTag(), keys, externalNodes, tagField()); result < 0)
        return failure(io).of("ID", result);
    // bodyForceFields views the member itself, so received numbers land in it directly.
    if (io.vector(getDbTag(), rayleigh, bodyForceFields()) < 0)
        return io.fail(-1, "BbarBrick::sendSelf() - failed to send double data\n",
                       "BbarBrick::recvSelf() - failed to recv double data\n");
    return transferLaws(io, keys);
}

} // namespace velmora
