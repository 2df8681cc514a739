/*
 * Supplies the geometry of a frictionless contact between a slave node and a beam's end face to a
 * base class that handles the multiplier. measureSurface() stores the undeformed geometry,
 * startProjection() sets the first state, and measure() follows the trial displacements. The last
 * two copy the face's normal, gap and gap gradient into the base's kinematics, which must be
 * refreshed whenever the face moves.
 */
#include "element/contact/BeamEndContact3D.h"

#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/response/Response.h"
#include "element/RecordFailure.h"
#include "element/contact/ContactParts.h"

namespace velmora {

const MultiplierContact::Kind BeamEndContact3D::kind{.classTag = classTag,
                                                     .name = "BeamEndContact3D",
                                                     .dimension = 3,
                                                     .materialType = nullptr,
                                                     .startsClosed = true,
                                                     .multiplierDiagonal = 0,
                                                     .releaseBeyondStrength = false};

BeamEndContact3D::BeamEndContact3D()
    : MultiplierContact(0, kind, std::array<int, numNodes>{}, {}) {}

BeamEndContact3D::BeamEndContact3D(int tag, const Parameters& p)
    : MultiplierContact(tag, kind, std::array{p.iNode, p.slaveNode, p.lambdaNode},
                        {p.gapTol, p.forceTol}),
      jNode(p.jNode), cFlag(p.cFlag) {
    face.radius = p.radius;
    // Replaces the default of the kind, which starts closed, with the choice made by this
    // element's flag.
    setStartsClosed(cFlag == 0);
}

// The far beam node is not one of the element's own nodes, so it is looked up in the domain by
// tag. An empty result reports failure, either for a missing node or for beam nodes that coincide.
std::optional<double> BeamEndContact3D::measureSurface() {
    const Node* other = getDomain()->getNode(jNode);
    if (!other) {
        report("WARNING BeamEndContact3D::setDomain() - no node with tag: ", jNode, "\n");
        return std::nullopt;
    }
    if (!face.measure(coordinates(End), Vec3::leading(other->getCrds()), coordinates(Slave))) {
        reportCoincident(1, 2);
        return std::nullopt;
    }
    return 1.0;
}

// The gap grows when the slave moves along the normal and shrinks when the end node does. For a
// normal of (1, 0, 0) the gradient is -1 at DOF 0 and +1 at DOF 6. DOFs 3 to 5, the end node's
// rotations, get no entry, so the gradient carries no moment.
void BeamEndContact3D::settleKinematics() {
    kinematics.normal = face.normal;
    kinematics.gap = face.gap;
    for (int k = 0; k < 3; ++k) {
        kinematics.gapGradient(k) = -face.normal[k];
        kinematics.gapGradient(6 + k) = face.normal[k];
    }
}

int BeamEndContact3D::startProjection() {
    face.start();
    // The starting flag alone is not enough for contact: the slave's projection must also lie
    // within the face's radius.
    closedOnlyIfInside(face.isInside());
    settleKinematics();
    return 0;
}

void BeamEndContact3D::measure() {
    face.setTrial(node(End).getTrialDisp(), position(Slave));
    settleKinematics();
}

// Fixes the normal that the next trials take the twist about, and tells the base whether the
// slave's projection lies on the face.
std::optional<bool> BeamEndContact3D::commitProjection() {
    face.commit();
    return face.isInside();
}

std::unique_ptr<Response> BeamEndContact3D::setResponse(Words words, VLM_Stream&) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces"))
        return sizedResponse(SlaveForce, 3);
    if (isOneOf(word, "masterforce", "masterforces"))
        return sizedResponse(MasterForce, 6);
    report("BeamEndContact3D::setResponse(const char **argv, int argc, VLM_Stream &eleInfo): ",
           word, " unknown request\n");
    return nullptr;
}

int BeamEndContact3D::getResponse(int responseID, Information& info) {
    switch (responseID) {
    // The slave's DOFs start at 6, after the six of the end node.
    case SlaveForce: return answerReaction(*this, dofRange<3>(6), info);
    case MasterForce: return answerReaction(*this, dofRange<6>(0), info);
    default:
        report("BeamEndContact3D::getResponse(int responseID = ", responseID,
               ", Information &eleInfo);  unknown request\n");
        return -1;
    }
}

int BeamEndContact3D::transfer(Transfer& io) {
    // The record carries only whether the element starts open, so any nonzero cFlag arrives as 1.
    bool startsOpen = cFlag != 0;
    if (io.vector(getDbTag(), tagField(), 12.0, face.radius, tolerances.tolGap, tolerances.tolForce,
                  startsOpen, jNode) < 0)
        return failure(io).vector();
    // cFlag and the base's startsClosed express the same choice and have to be restored together.
    if (io.receiving()) {
        cFlag = startsOpen ? 1 : 0;
        startsClosed = !startsOpen;
    }
    // Of the face's state only the committed normal is handed on here; measureSurface() takes the
    // undeformed points from the nodes again.
    return transferRest(io, face.committedNormal);
}

} // namespace velmora
