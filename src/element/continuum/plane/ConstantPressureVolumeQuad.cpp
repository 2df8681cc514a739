/*
 * Builds a four-node quad from isoparametric kinematics with mean dilatation, and leaves its
 * strains and stiffness to the base classes. What it adds is the form asked of the material, a
 * plain drawing and the layout of its record. In `transfer` one sequence of calls serves both
 * directions, so the order of the steps is the format.
 */
#include "element/continuum/plane/ConstantPressureVolumeQuad.h"

#include "core/channel/Transfer.h"
#include "element/RecordFailure.h"
#include "element/continuum/AssumedDilatation.h"
#include "element/continuum/Isoparametric.h"

namespace velmora {

namespace {

constexpr int corners[] = {0, 1, 2, 3};

} // namespace

// Leaves the element without materials, as the default constructor needs; the public constructor
// with a material delegates here first and then fills the points.
ConstantPressureVolumeQuad::ConstantPressureVolumeQuad(int tag, const NodeTags& nodeTags)
    : BareQuad(
          tag, classTag, nodeTags,
          std::make_unique<Isoparametric<Quad4, quadrature::gauss2x2, MeanDilatation<Quad4>>>()) {}

ConstantPressureVolumeQuad::ConstantPressureVolumeQuad(int tag, const NodeTags& nodeTags,
                                                       const NDMaterial& material)
    : ConstantPressureVolumeQuad(tag, nodeTags) {
    takeMaterial(material, "AxiSymmetric2D",
                 "ConstantPressureVolumeQuad::constructor - failed to get a material of type: ");
}

int ConstantPressureVolumeQuad::displaySelf(Renderer& renderer, int displayMode, float fact,
                                            Words) {
    return drawOutline(renderer, displayMode, fact, corners, 1.0);
}

void ConstantPressureVolumeQuad::Print(VLM_Stream& stream, int flag) {
    printSummary(stream, flag, "Four Node Quad -- Mixed Pressure/Volume -- Plane Strain \n",
                 "Element Number ");
}

int ConstantPressureVolumeQuad::transfer(Transfer& io) {
    LawKeys keys = keysOfLaws(io);
    int damped = hasRayleighFactors();
    if (const int result = io.id(getDbTag(), keys, tagField(), externalNodes, damped); result < 0)
        return failure(io).of("ID", result);
    // On receipt `damped` now holds the sender's flag, not this element's own. A 0 means that no
    // vector follows, so factors left from earlier use are cleared here; a 1 means that the vector
    // must be read before the materials.
    if (damped == 0)
        rayleigh = {};
    else if (io.vector(getDbTag(), rayleigh) < 0)
        return io.fail(-1, "ConstantPressureVolumeQuad::sendSelf() - failed to send double data\n",
                       "ConstantPressureVolumeQuad::recvSelf() - failed to recv double data\n");
    return transferLaws(io, keys);
}

} // namespace velmora
