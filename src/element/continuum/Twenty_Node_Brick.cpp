/*
 * Sets up a solid element of twenty nodes and 27 integration points on the continuum base, which
 * does the integration. What is added here is the choice of shape and rule, the density behind the
 * body force, the brick's own self-weight load and the layout of its record.
 */
#include "element/continuum/Twenty_Node_Brick.h"

#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/loads/ElementalLoad.h"
#include "element/continuum/Isoparametric.h"

namespace velmora {

Twenty_Node_Brick::Twenty_Node_Brick(int tag, const NodeTags& nodeTags, const Vec3& bodyForce)
    : ContinuumElement(tag, classTag, nodeTags,
                       std::make_unique<Isoparametric<Hex20, quadrature::gauss3x3x3ByNodes>>(),
                       Mass::Consistent, bodyForce) {}

// The private constructor sets up the geometry without laws, which is all that the blank form
// needs; this one then copies the material to the points.
Twenty_Node_Brick::Twenty_Node_Brick(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                                     const Vec3& bodyForce)
    : Twenty_Node_Brick(tag, nodeTags, bodyForce) {
    if (!copyMaterial(material, "ThreeDimensional"))
        fatalError("Twenty_Node_Brick::constructor - failed to get a material of type: "
                   "ThreeDimensional\n");
}

// Reads the point's law directly, so the laws must be in place before any body force is formed.
double Twenty_Node_Brick::bodyForceDensity(int point) const {
    return laws[point]->getRho();
}

int Twenty_Node_Brick::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    load.getData(type, loadFactor);
    if (type == ElementalLoad::Type::SelfWeight)
        return ContinuumElement::addLoad(load, loadFactor);
    if (type != ElementalLoad::Type::BrickSelfWeight)
        return fail(-1,
                    "Twenty_Node_Brick::addLoad - load type unknown for truss with tag: ", getTag(),
                    "\n");
    // This load type carries no direction of its own, so one factor scales all three components.
    addSelfWeight({loadFactor, loadFactor, loadFactor});
    return 0;
}

void Twenty_Node_Brick::Print(VLM_Stream& stream, int flag) {
    printBrick(stream, flag, "#20NodeBrick\n", "20NodeBrick Twenty_Node_Brick \n");
}

/// The keys of the laws, the node tags and the tag; after them the Rayleigh factors and the body
/// force, which a blank made by the broker has not.
int Twenty_Node_Brick::transfer(Transfer& io) {
    LawKeys keys = keysOfLaws(io);
    // The keys travel ahead of the laws because `transferLaws` needs them.
    if (const int result = io.id(getDbTag(), keys, externalNodes, tagField()); result < 0)
        return failure(io).of("ID", result);
    if (const int result = io.vector(getDbTag(), rayleigh, bodyForceFields()); result < 0)
        return failure(io).of("Vector", result);
    return transferLaws(io, keys);
}

} // namespace velmora
