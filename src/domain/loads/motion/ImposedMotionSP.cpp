/*
 * Ties one DOF of a node to a ground motion that is found by tag through the domain and its load
 * pattern. Each applyConstraint looks up node, pattern and motion again, keeps the displacement
 * for getValue, and hands all three ground values to imposeRates, where the derived class decides
 * what is written to the node.
 */
#include "domain/loads/motion/ImposedMotionSP.h"

#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/loads/motion/GroundMotion.h"
#include "domain/loads/pattern/LoadPattern.h"

namespace velmora {

GroundMotionSP::GroundMotionSP(int classTag, int nodeTag, int dof, int patternTag,
                               int groundMotionTag)
    : SP_Constraint(nodeTag, dof, classTag), groundMotionTag(groundMotionTag),
      patternTag(patternTag) {}

// Unlike applyConstraint, this reports nothing when a lookup fails, so imposesRates can ask before
// the constraint is in a domain and get false.
const GroundMotion* GroundMotionSP::findMotion() const {
    const LoadPattern* pattern = getDomain() ? getDomain()->getLoadPattern(patternTag) : nullptr;
    return pattern ? pattern->getMotion(groundMotionTag) : nullptr;
}

int GroundMotionSP::applyConstraint(double time) {
    const auto refuse = [this](int code, const auto&... reason) {
        return fail(code, getClassType(), "::applyConstraint() - ", reason...);
    };
    Node* node = getDomain() ? getDomain()->getNode(getNodeTag()) : nullptr;
    if (!node)
        return refuse(-1, "node ", getNodeTag(), " does not exist\n");
    // The DOF counts from 0, so a node with 3 DOFs takes 0 to 2. imposeRates uses the number as an
    // index without another check.
    if (getDOF_Number() < 0 || getDOF_Number() >= node->getNumberDOF())
        return refuse(-2, "dof number ", getDOF_Number(), " at node ", getNodeTag(),
                      " not valid\n");
    // The domain cannot be null here, because the node was found through it.
    const LoadPattern* pattern = getDomain()->getLoadPattern(patternTag);
    if (!pattern)
        return refuse(-3, "no load pattern\n");
    GroundMotion* motion = pattern->getMotion(groundMotionTag);
    if (!motion)
        return refuse(-4, "no ground motion\n");

    const Vector& ground = motion->getDispVelAccel(time);
    // Until a first call gets this far, getValue returns 0; a refused call leaves the previous
    // displacement in place.
    displacement = ground(GroundMotion::Disp);
    return imposeRates(*node, ground);
}

void GroundMotionSP::Print(VLM_Stream& out, int) {
    out << getClassType() << ": " << getTag() << "\t Node: " << getNodeTag()
        << " DOF: " << getDOF_Number() << "\n";
}

int GroundMotionSP::transfer(Transfer& io) {
    if (SP_Constraint::transfer(io) < 0)
        return fail(-1, getClassType(), io.pick("::sendSelf()", "::recvSelf()"),
                    " - base SP_Constraint class failed\n");
    // Only the tags follow the base data; the displacement is set again by the next
    // applyConstraint.
    if (io.id(getDbTag(), groundMotionTag, patternTag) < 0)
        return fail(-1, io.pick(getClassType(), "ImposedMotionSP"),
                    "::sendSelf() - failed to send extra data\n");
    return 0;
}

bool ImposedMotionSP::imposesRates() const {
    const GroundMotion* motion = findMotion();
    return motion && motion->hasAccelRecord();
}

int ImposedMotionSP::imposeRates(Node& node, const Vector& ground) {
    // The whole trial vector is copied and one entry replaced, so the node's other DOFs keep their
    // velocities when it is written back.
    theNodeResponse = node.getTrialVel();
    theNodeResponse(getDOF_Number()) = ground(GroundMotion::Vel);
    if (node.setTrialVel(theNodeResponse) < 0)
        return -1;
    theNodeResponse = node.getTrialAccel();
    theNodeResponse(getDOF_Number()) = ground(GroundMotion::Accel);
    return node.setTrialAccel(theNodeResponse);
}

} // namespace velmora
