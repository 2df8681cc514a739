/*
 * Implements the standard eight-node brick on top of the shared continuum element. The constructor
 * chooses displacement-based kinematics and copies the material to the Gauss points, after which
 * the base class integrates stiffness, mass and forces. Loads end up as factors on the body force,
 * which the base subtracts when it forms the resisting force. Drawing and printing read the
 * stresses and strains that the materials hold at that moment.
 */
#include "element/continuum/Brick.h"

#include "core/channel/Transfer.h"
#include "domain/display/Renderer.h"
#include "domain/loads/ElementalLoad.h"
#include "element/continuum/Isoparametric.h"

namespace velmora {

Brick::Brick(int tag, const NodeTags& nodeTags, const Vec3& bodyForce)
    : ContinuumElement(tag, classTag, nodeTags,
                       std::make_unique<Isoparametric<Hex8, quadrature::gauss2x2x2>>(),
                       Mass::Consistent, bodyForce) {}

Brick::Brick(int tag, const NodeTags& nodeTags, const NDMaterial& material, const Vec3& bodyForce)
    : Brick(tag, nodeTags, bodyForce) {
    if (!copyMaterial(material, "ThreeDimensional"))
        fatalError("Brick::constructor - failed to get a material of type: ThreeDimensional\n");
}

int Brick::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    load.getData(type, loadFactor);
    // This type carries its own factors for each direction, which the base class reads from the
    // load's data; the brick type below has just the one load factor.
    if (type == ElementalLoad::Type::SelfWeight)
        return ContinuumElement::addLoad(load, loadFactor);
    if (type != ElementalLoad::Type::BrickSelfWeight)
        return fail(-1, "Brick::addLoad() - ele with tag: ", getTag(),
                    " does not deal with load type: ", type, "\n");
    addSelfWeight({loadFactor, loadFactor, loadFactor});
    return 0;
}

int Brick::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    // Mode -2 needs two eigenvector columns at the first node, which stands for the whole element.
    const bool lacksMode = displayMode < 0 && (!node(0).hasEigenvectors() ||
                                               displayMode < -node(0).getEigenvectors().noCols());
    Vector values(Hex8::numNodes);
    if (displayMode == 1 || displayMode == 2) {
        // Values come in the order of the Gauss points, but the drawing is by node. pointInCorner
        // gives each node the point nearest to it, and nothing is extrapolated to the corner.
        const Vector atPoints = componentAtPoints(&NDMaterial::getStress, displayMode);
        for (int a = 0; a < values.Size(); ++a)
            values(a) = atPoints(pointInCorner(a));
    } else if (!lacksMode)
        values += 1.0;
    return renderer.drawCube(displayedPositions(displayMode, fact), values, getTag(), 0);
}

void Brick::printForPostProcessing(VLM_Stream& stream) const {
    stream << "#Brick\n";
    for (const Node* each : getNodePtrs()) {
        stream << "#NODE";
        // Coordinates come before displacements on one line, so a node with three of each writes
        // six numbers.
        for (const Vector* values : {&each->getCrds(), &each->getDisp()})
            for (const double value : *values)
                stream << " " << value;
        stream << "\n";
    }
    printAverages(stream);
}

void Brick::Print(VLM_Stream& stream, int flag) {
    if (flag == postProcessingFlag) {
        printForPostProcessing(stream);
        return;
    }
    stream << "Standard Eight Node Brick \n"
           << "Element Number: " << getTag() << "\n"
           << "Nodes: " << externalNodes << "Material Information : \n ";
    // One material is enough here, as the constructor gives the points copies of the same one.
    laws[0]->Print(stream, flag);
    stream << "\n" << getTag();
    for (const int nodeTag : externalNodes)
        stream << " " << nodeTag;
    stream << "\n";
    // The resisting force reads the nodes, which the element has only once it belongs to a domain.
    if (getDomain())
        stream << "Resisting Force (no inertia): " << getResistingForce();
}

int Brick::transfer(Transfer& io) {
    LawKeys keys = keysOfLaws(io);
    if (const int result = io.id(getDbTag(), keys, externalNodes, tagField(), rayleigh.any());
        result < 0)
        return failure(io).of("ID", result);
    // Rayleigh factors and body force share one vector, so both ends must list them in the same
    // order.
    if (io.vector(getDbTag(), rayleigh, bodyForceFields()) < 0)
        return io.fail(-1, "Brick::sendSelf() - failed to send double data\n",
                       "Brick::recvSelf() - failed to recv double data\n");
    return transferLaws(io, keys);
}

} // namespace velmora
