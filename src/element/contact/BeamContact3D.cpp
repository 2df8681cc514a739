/*
 * Holds a slave node on the surface of a beam in space with a Lagrange multiplier. A coordinate
 * transformation gives the beam's local axes, a BeamCenterline3D does the geometry, and the
 * results are copied into the kinematics of the MultiplierContact base. The surface has to be
 * measured successfully first, since that initialises the transformation whose axes
 * startProjection uses without a check. Each trial then renews the gap and, in contact, the slips,
 * while the frame, gradients and surface metric change only with a projection.
 */
#include "element/contact/BeamContact3D.h"

#include "domain/Node.h"
#include "domain/response/Response.h"
#include "element/RecordFailure.h"
#include "element/contact/ContactParts.h"
#include "material/nd/contact/ContactMaterial3D.h"

namespace velmora {

const MultiplierContact::Kind BeamContact3D::kind{.classTag = classTag,
                                                  .name = "BeamContact3D",
                                                  .dimension = 3,
                                                  .materialType = "ContactMaterial3D",
                                                  .startsClosed = true,
                                                  .multiplierDiagonal = 0,
                                                  .releaseBeyondStrength = false};

BeamContact3D::BeamContact3D() : MultiplierContact(0, kind, std::array<int, numNodes>{}) {}

BeamContact3D::BeamContact3D(int tag, const Parameters& p, const CrdTransf& transformation,
                             const NDMaterial& original)
    : MultiplierContact(tag, kind, p.nodes, original, {p.gapTol, p.forceTol}),
      crdTransf(transformation.getCopy3d()), cSwitch(p.cSwitch) {
    if (!crdTransf)
        fatalError("Error: BeamContact3d::BeamContact3d: could not create copy of coordinate "
                   "transformation object\n");
    centerline.radius = p.radius;
    setStartsClosed(cSwitch == 0);
}

BeamCenterline3D::Displacements BeamContact3D::displacements() const {
    return {node(0).getTrialDisp(), node(1).getTrialDisp(), node(2).getTrialDisp()};
}

std::optional<double> BeamContact3D::measureSurface() {
    // The order matters: axesOf finds no axes until the transformation has been initialised.
    if (!crdTransf || crdTransf->initialize(&node(0), &node(1)) != 0 ||
        !BeamCenterline3D::axesOf(*crdTransf)) {
        report("BeamContact3D::setDomain(): Error initializing coordinate transformation\n");
        return std::nullopt;
    }
    if (!centerline.measure(coordinates(0), coordinates(1), coordinates(2))) {
        reportCoincident(1, 2);
        return std::nullopt;
    }
    // A fixed 1 whatever the beam's length, where BeamContact2D returns the length of its segment.
    return 1.0;
}

void BeamContact3D::settleKinematics() {
    kinematics.normal = centerline.normal;
    kinematics.slipDirections = centerline.contravariant;
    // The centre line keeps Bn as minus the gradient of the gap, while the kinematics hold the
    // gradient itself, hence the sign: a Bn entry of 0.5 becomes -0.5. The slip gradients carry
    // over unchanged.
    for (int dof = 0; dof < BeamCenterline3D::numDOF; ++dof) {
        kinematics.gapGradient(dof) = -centerline.Bn(dof);
        for (int a = 0; a < 2; ++a)
            kinematics.slipGradients[a](dof) = centerline.Bs[a](dof);
    }
    // The slips are contravariant components, so their length depends on the metric, and the
    // material needs the one from this same projection: with a metric of diag(4, 1), slips of 0.1
    // and 0 make a slide of 0.2. The cast rests on the material type named in kind.
    static_cast<ContactMaterial3D&>(*material).setMetricTensor(centerline.metric());
}

int BeamContact3D::startProjection() {
    centerline.start(*BeamCenterline3D::axesOf(*crdTransf), displacements(), tolerances.tolGap);
    closedOnlyIfInside(centerline.isInside());
    settleKinematics();
    slip = {};
    return 0;
}

void BeamContact3D::measure() {
    const auto u = displacements();
    centerline.setTrial(u);
    kinematics.gap = centerline.gap;
    // A closed contact takes the new slips, a releasing one clears the recorded pair but leaves
    // kinematics.slip alone, and in the remaining case both stay as they were.
    if (isClosed()) {
        slip = centerline.slip(u);
        kinematics.slip = {slip[0], slip[1]};
    } else if (isReleasing()) {
        slip = {};
    }
}

std::optional<bool> BeamContact3D::commitProjection() {
    centerline.commit(displacements(), tolerances.tolGap);
    settleKinematics();
    // The test is strict: a projection landing exactly on either beam node counts as outside.
    return centerline.isInside();
}

int BeamContact3D::resumeProjection() {
    // Fails when the transformation has no axes, before the centre line or the kinematics are
    // touched.
    if (!BeamCenterline3D::axesOf(*crdTransf))
        return -1;
    centerline.resume();
    settleKinematics();
    return 0;
}

std::unique_ptr<Response> BeamContact3D::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces"))
        return sizedResponse(SlaveForce, 3);
    if (isOneOf(word, "masterforce", "masterforces"))
        return sizedResponse(MasterForce, 6);
    if (isOneOf(word, "mastermoment", "mastermoments"))
        return sizedResponse(MasterMoment, 6);
    if (isOneOf(word, "masterreaction", "masterreactions"))
        return sizedResponse(MasterReaction, 12);
    if (word == "slip")
        return sizedResponse(Slip, 2);
    auto response = MultiplierContact::setResponse(words, output);
    if (!response)
        report("BeamContact3D::setResponse(const char **argv, int argc, VLM_Stream &eleInfo): ",
               word, " unknown request\n");
    return response;
}

int BeamContact3D::getResponse(int responseID, Information& info) {
    switch (responseID) {
    // Each beam node has three translations, then three rotations, so forces pick DOFs 0 to 2 and
    // 6 to 8, moments the three after each, and the slave starts at 12.
    case SlaveForce: return answerReaction(*this, dofRange<3>(12), info);
    case MasterForce: return answerReaction(*this, BeamCenterline3D::masterTranslations, info);
    case MasterMoment: return answerReaction(*this, BeamCenterline3D::masterRotations, info);
    case MasterReaction: return answerReaction(*this, dofRange<12>(0), info);
    case Slip: return info.setVector(Vector{slip[0], slip[1]});
    default: break;
    }
    const int result = MultiplierContact::getResponse(responseID, info);
    if (result < 0)
        report("BeamContact3D::getResponse(int responseID=", responseID,
               ", Information &eleInfo):  unknown request\n");
    return result;
}

int BeamContact3D::transfer(Transfer& io) {
    MemberKey key = io.keyOf(material);
    MemberKey transformationKey = io.keyOf(crdTransf);
    if (io.vector(getDbTag(), tagField(), centerline.radius, tolerances.tolGap, tolerances.tolForce,
                  cSwitch, key, transformationKey) < 0)
        return failure(io).vector();
    if (io.receiving())
        startsClosed = cSwitch == 0;
    // The two slips ride behind the centre line's 75 numbers, at indices 75 and 76.
    std::array<double, BeamCenterline3D::recordSize + 2> state{};
    centerline.save(std::span(state).first<BeamCenterline3D::recordSize>());
    state[BeamCenterline3D::recordSize] = slip[0];
    state[BeamCenterline3D::recordSize + 1] = slip[1];
    if (const int result = transferRest(io, key, state); result < 0)
        return result;
    if (io.receiving()) {
        centerline.load(std::span(state).first<BeamCenterline3D::recordSize>());
        slip = {state[BeamCenterline3D::recordSize], state[BeamCenterline3D::recordSize + 1]};
    }
    // Needs the key exchanged in the first vector, so it cannot move ahead of that.
    if (io.member(crdTransf, transformationKey) < 0)
        return io.sending() ? failure(io).saying(-4, " failed to send its crdTransf\n")
                            : failure(io).saying(-3, "failed to receive its crdTransf\n");
    return 0;
}

} // namespace velmora
