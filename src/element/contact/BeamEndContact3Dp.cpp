/*
 * Computes a frictionless penalty contact between a slave node and the end face of a beam.
 * connect() measures the face, update() derives the gap and the normal force from the trial
 * displacements, and the stiffness and force methods apply them to the end node and the slave.
 * commitState() decides whether the gap counts as closed and whether the slave lies within the
 * face. update() reads these two flags but leaves them alone, so they hold for a whole step.
 */
#include "element/contact/BeamEndContact3Dp.h"

#include "core/Information.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/response/ElementResponse.h"
#include "element/RecordFailure.h"
#include "element/contact/ContactParts.h"

namespace velmora {

BeamEndContact3Dp::BeamEndContact3Dp(int tag, const Parameters& p)
    : FixedNodeElement(tag, classTag, std::array{p.iNode, p.slaveNode}), jNode(p.jNode),
      penalty(p.penalty), cFlag(p.cFlag) {
    face.radius = p.radius;
    contactOn = gapClosed = cFlag == 0;
}

int BeamEndContact3Dp::connect() {
    if (const int result = checkNodeDOFs(*this, "BeamEndContact3Dp", {6, 3}); result < 0)
        return result;
    // The far node only defines the axis and is not among the element's nodes, so it has to exist
    // in the domain under its tag.
    const Node* other = getDomain()->getNode(jNode);
    if (!other)
        return fail(-1, "WARNING BeamEndContact3Dp::setDomain() - no node with tag: ", jNode, "\n");
    if (!face.measure(Vec3::leading(node(End).getCrds()), Vec3::leading(other->getCrds()),
                      Vec3::leading(node(Slave).getCrds())))
        return fail(-1, "BeamEndContact3Dp::setDomain() - the beam nodes of element ", getTag(),
                    " share the same coordinates\n");
    // After a commit or a received record the flags and the committed normal must survive, and
    // start() would overwrite them.
    if (!hasHistory)
        start();
    return 0;
}

// Takes gapClosed as it stands, so the constructor or revertToStart() must have set it from cFlag
// before.
void BeamEndContact3Dp::start() {
    face.start();
    projectionInside = face.isInside();
    contactOn = gapClosed && projectionInside;
}

int BeamEndContact3Dp::update() {
    face.setTrial(node(End).getTrialDisp(),
                  Vec3::leading(node(Slave).getCrds()) + Vec3::leading(node(Slave).getTrialDisp()));
    // Combines the trial gap with the inside flag of the last commit or start.
    contactOn = face.gap < closingGap() && projectionInside;
    // Zeroing the gap makes the force below vanish even if gapClosed is still set from the last
    // commit.
    if (!contactOn)
        face.setGap(0);
    // With penalty 1e5 and a gap of -0.001 the force is -100, negative in compression. If the gap
    // closes only within this step, gapClosed is still false and the force stays zero until the
    // commit.
    normalForce = gapClosed ? penalty * face.gap : 0;
    return 0;
}

// A failure of the base class is reported but does not change the return value. Together with the
// committed normal, the flags set here are all that later trials need from the past, which is why
// going back to the last commit needs no work.
int BeamEndContact3Dp::commitState() {
    gapClosed = face.gap < closingGap();
    projectionInside = face.isInside();
    face.commit();
    contactOn = gapClosed && projectionInside;
    hasHistory = true;
    if (Element::commitState() != 0)
        report("BeamEndContact3Dp::commitState() - failed in base class");
    return 0;
}

// The flags are reset before start(), which combines gapClosed with the projection. Clearing
// hasHistory lets a later connect() begin from the coordinates again.
int BeamEndContact3Dp::revertToStart() {
    contactOn = gapClosed = cFlag == 0;
    hasHistory = false;
    normalForce = 0;
    start();
    return 0;
}

const Matrix& BeamEndContact3Dp::getTangentStiff() const {
    Matrix& stiffness = workMatrix();
    if (!contactOn)
        return stiffness;
    const Vec3& n = face.normal;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The blocks of a node with itself are positive and those between the two nodes
            // negative, so moving both nodes by the same amount gives no force. For a normal of
            // (1, 0, 0) and penalty 1e5, entries (0, 0) and (6, 6) are 1e5, while (0, 6) and (6,
            // 0) are -1e5. The end node's rotations, DOFs 3 to 5, get no stiffness.
            const double a = penalty * n[i] * n[j];
            stiffness(i, j) = stiffness(6 + i, 6 + j) = a;
            stiffness(i, 6 + j) = stiffness(6 + i, j) = -a;
        }
    return stiffness;
}

const Vector& BeamEndContact3Dp::getResistingForce() const {
    Vector& forces = workVector();
    if (!contactOn)
        return forces;
    // The two nodes get equal and opposite forces: with a normal force of -100, the end node's
    // entries are 100 times the normal and the slave's -100 times.
    for (int k = 0; k < 3; ++k) {
        forces(k) = -normalForce * face.normal[k];
        forces(6 + k) = normalForce * face.normal[k];
    }
    return forces;
}

std::unique_ptr<Response> BeamEndContact3Dp::setResponse(Words words, VLM_Stream&) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces"))
        return std::make_unique<ElementResponse>(*this, SlaveForce, Vector(3));
    if (isOneOf(word, "masterforce", "masterforces"))
        return std::make_unique<ElementResponse>(*this, MasterForce, Vector(6));
    report("BeamEndContact3Dp::setResponse(const char **argv, int argc, VLM_Stream &eleInfo): ",
           word, " unknown request\n");
    return nullptr;
}

int BeamEndContact3Dp::getResponse(int responseID, Information& info) {
    // Unknown IDs have to be turned away first, because the choice below treats everything but
    // SlaveForce as MasterForce.
    if (responseID != SlaveForce && responseID != MasterForce) {
        report("BeamEndContact3Dp::getResponse(int responseID = ", responseID,
               ", Information &eleInfo);  unknown request\n");
        return -1;
    }
    return responseID == SlaveForce ? answerReaction(*this, dofRange<3>(6), info)
                                    : answerReaction(*this, dofRange<6>(0), info);
}

void BeamEndContact3Dp::Print(VLM_Stream& out, int) {
    out << "BeamEndContact3Dp, element id:  " << getTag() << "\n   Connected external nodes:  ";
    for (int nodeTag : externalNodes)
        out << nodeTag << " ";
}

int BeamEndContact3Dp::transfer(Transfer& io) {
    const RecordFailure failure{io, "BeamEndContact3Dp", getTag()};
    if (io.vector(getDbTag(), tagField(), face.radius, penalty, jNode, cFlag) < 0)
        return failure.vector();
    if (io.id(getDbTag(), externalNodes) < 0)
        return failure.id();
    // The undeformed points and normal are not recorded, as connect() measures them again.
    // hasHistory travels along so that connect() keeps the received flags and committed normal.
    if (io.vector(getDbTag(), contactOn, gapClosed, projectionInside, hasHistory, normalForce,
                  face.gap, face.committedNormal) < 0)
        return failure.vector();
    return 0;
}

} // namespace velmora
