/*
 * Couples the base quad to an `EnhancedStrain`, which holds internal parameters beside the
 * materials' own state. Commit, revert and restart therefore act on the kinematics and then on the
 * base, so that parameters and material histories stay at the same step. The record likewise
 * carries the parameters, between the ID and the optional damping factors.
 */
#include "element/continuum/plane/EnhancedQuad.h"

#include "core/channel/Transfer.h"
#include "element/RecordFailure.h"
#include "element/continuum/plane/EnhancedStrain.h"

namespace velmora {

namespace {

constexpr int corners[] = {0, 1, 2, 3};

} // namespace

// Taking the geometry as an `EnhancedStrain` is what makes the cast valid. The base is initialized
// before `enhanced`, so the reference is bound to the object that `kinematics` already owns, and
// it holds only while that object is not replaced.
EnhancedQuad::EnhancedQuad(int tag, const NodeTags& nodeTags,
                           std::unique_ptr<EnhancedStrain> geometry)
    : BareQuad(tag, classTag, nodeTags, std::move(geometry)),
      enhanced(static_cast<EnhancedStrain&>(*kinematics)) {}

EnhancedQuad::EnhancedQuad(int tag, const NodeTags& nodeTags)
    : EnhancedQuad(tag, nodeTags, std::make_unique<EnhancedStrain>()) {}

EnhancedQuad::EnhancedQuad(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                           std::string_view type)
    : EnhancedQuad(tag, nodeTags) {
    // The type is checked before the material is asked for a copy, so a form other than these four
    // plane ones ends the command even if the material could supply it.
    if (!isOneOf(type, "PlaneStrain", "PlaneStress", "PlaneStrain2D", "PlaneStress2D"))
        fatalError("EnhancedQuad::EnhancedQuad -- improper material type ", type,
                   " for EnhancedQuad\n");
    takeMaterial(material, type, "EnhancedQuad::EnhancedQuad -- failed to get a material of type ");
}

int EnhancedQuad::commitState() {
    enhanced.commit();
    return BareQuad::commitState();
}

int EnhancedQuad::revertToLastCommit() {
    enhanced.revert();
    return BareQuad::revertToLastCommit();
}

int EnhancedQuad::revertToStart() {
    enhanced.restart();
    return BareQuad::revertToStart();
}

int EnhancedQuad::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    return drawOutline(renderer, displayMode, fact, corners, std::nullopt);
}

void EnhancedQuad::Print(VLM_Stream& stream, int flag) {
    printSummary(stream, flag, "Enhanced Strain Four Node Quad \n", "Element Number: ");
}

int EnhancedQuad::transfer(Transfer& io) {
    LawKeys keys = keysOfLaws(io);
    int damped = hasRayleighFactors();
    if (const int result = io.id(getDbTag(), keys, externalNodes, tagField(), damped); result < 0)
        return failure(io).of("ID", result);
    // Travels in both directions, so on receipt it overwrites the parameters in place; the
    // kinematics is told of that just below, on the receiving side alone.
    if (const int result = io.vector(getDbTag(), enhanced.parameters()); result < 0)
        return failure(io).of("Vector", result);
    if (io.receiving())
        enhanced.received();
    if (damped == 0)
        rayleigh = {};
    else if (io.vector(getDbTag(), rayleigh, 0.0) < 0)
        return io.fail(-1, "EnahnacedQuad::sendSelf() - failed to send double data\n",
                       "EnahancesQuad::recvSelf() - failed to recv double data\n");
    return transferLaws(io, keys);
}

} // namespace velmora
