/*
 * Ties a slave node to the surface of a plane beam segment through a Lagrange multiplier. The
 * geometry sits in a BeamSegment2D and the contact handling in the MultiplierContact base; the
 * methods here feed node positions and rotations into the segment and copy its results into the
 * base's kinematics. The gap and slip are copied at every trial, the frame and gradients only
 * after a projection, that is at a start, a commit or a resume. The gap tolerance doubles as the
 * tolerance of the projection.
 */
#include "element/contact/BeamContact2D.h"

#include "domain/Node.h"
#include "domain/response/Response.h"
#include "element/RecordFailure.h"
#include "element/contact/ContactParts.h"

namespace velmora {

const MultiplierContact::Kind BeamContact2D::kind{.classTag = classTag,
                                                  .name = "BeamContact2D",
                                                  .dimension = 2,
                                                  .materialType = "ContactMaterial2D",
                                                  .startsClosed = true,
                                                  .multiplierDiagonal = 0,
                                                  .releaseBeyondStrength = false};

BeamContact2D::BeamContact2D() : MultiplierContact(0, kind, std::array<int, numNodes>{}) {}

BeamContact2D::BeamContact2D(int tag, const Parameters& p, const NDMaterial& original)
    : MultiplierContact(tag, kind, p.nodes, original, {p.gapTol, p.forceTol}), cSwitch(p.cSwitch) {
    // The surface lies half a width from the centre line: a width of 0.5 gives a radius of 0.25.
    segment.radius = p.width / 2;
    setStartsClosed(cSwitch == 0);
}

// Ten DOFs in all: 0 to 5 for the beam nodes, 6 and 7 for the slave, 8 and 9 for the multiplier
// node. The force responses index into this order.
int BeamContact2D::checkNodes() const {
    return checkNodeDOFs({3, 3, 2, 2});
}

std::optional<double> BeamContact2D::measureSurface() {
    if (!segment.measure(coordinates(Node1), coordinates(Node2), coordinates(Slave))) {
        reportCoincident(1, 2);
        return std::nullopt;
    }
    return segment.length();
}

BeamSegment2D::EndRotations BeamContact2D::endRotations() const {
    return {node(Node1).getTrialDisp()(2), node(Node2).getTrialDisp()(2)};
}

// Has to follow each projection, or the base would go on with the normal, tangent and gradients of
// the old contact point.
void BeamContact2D::settleKinematics() {
    kinematics.normal = segment.normal;
    kinematics.slipDirections[0] = segment.tangent;
    kinematics.gapGradient = segment.Bn;
    kinematics.slipGradients[0] = segment.Bs;
}

int BeamContact2D::startProjection() {
    segment.start(endRotations(), tolerances.tolGap);
    // Comes after start, which makes the projection that isInside reports on.
    closedOnlyIfInside(segment.isInside());
    settleKinematics();
    return 0;
}

void BeamContact2D::measure() {
    segment.setTrial(position(Node1), position(Node2), position(Slave), endRotations());
    kinematics.gap = segment.gap;
    kinematics.slip = {segment.slip};
}

std::optional<bool> BeamContact2D::commitProjection() {
    const bool inside = segment.commit(endRotations(), tolerances.tolGap);
    settleKinematics();
    return inside;
}

int BeamContact2D::resumeProjection() {
    segment.resume();
    settleKinematics();
    return 0;
}

std::unique_ptr<Response> BeamContact2D::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces"))
        return sizedResponse(SlaveForce, 2);
    if (isOneOf(word, "masterforce", "masterforces"))
        return sizedResponse(MasterForce, 6);
    auto response = MultiplierContact::setResponse(words, output);
    if (!response)
        report("BeamContact2D::setResponse(const char **argv, int argc, VLM_Stream &eleInfo): ",
               word, " unknown request\n");
    return response;
}

int BeamContact2D::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case SlaveForce: return answerReaction(*this, dofRange<2>(6), info);
    case MasterForce: return answerReaction(*this, dofRange<6>(0), info);
    default: break;
    }
    const int result = MultiplierContact::getResponse(responseID, info);
    if (result < 0)
        report("BeamContact2D::getResponse(int responseID = ", responseID,
               ", Information &eleInfo);  unknown request\n");
    return result;
}

int BeamContact2D::transfer(Transfer& io) {
    MemberKey key = io.keyOf(material);
    bool startsOpen = cSwitch != 0;
    if (io.vector(getDbTag(), tagField(), 10.0, tolerances.tolGap, key.classTag, startsOpen,
                  key.dbTag, segment.radius, tolerances.tolForce) < 0)
        return failure(io).vector();
    if (io.receiving()) {
        // The flag travels as a yes or no, so a cSwitch of 2 arrives as 1, while zero stays zero.
        cSwitch = startsOpen ? 1 : 0;
        startsClosed = !startsOpen;
    }
    std::array<double, BeamSegment2D::recordSize> state{};
    // This also runs when receiving, where it only fills the buffer before transferRest; load then
    // takes the received state from it.
    segment.save(state);
    if (const int result = transferRest(io, key, state); result < 0)
        return result;
    if (io.receiving())
        segment.load(state);
    return 0;
}

} // namespace velmora
