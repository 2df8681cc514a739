/*
 * Presses a slave node off the surface of a plane beam segment with a penalty spring and adds
 * friction from the contact material. An update measures gap and slip, decides whether the contact
 * acts, and hands gap, slip and normal force to the material; the stiffness and force methods read
 * that result, so they belong after an update. A commit moves the projection to the new state and
 * settles whether it lies within the segment, which the following updates rely on. The spring
 * force is negative in compression, while the material receives it with the sign turned.
 */
#include "element/contact/BeamContact2Dp.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/response/ElementResponse.h"
#include "element/RecordFailure.h"
#include "element/contact/ContactParts.h"

namespace velmora {

namespace {

/// The projection's own tolerance, on the residual per unit length.
constexpr double projectionTolerance = 1e-10;

} // namespace

const BeamPenaltyContact::Kind BeamContact2Dp::kind{.classTag = classTag,
                                                    .name = "BeamContact2Dp",
                                                    .materialType = "ContactMaterial2D",
                                                    .materialMessage = "ContactMaterial2D",
                                                    .stressSize = 3};

BeamContact2Dp::BeamContact2Dp(int tag, const Parameters& p, const NDMaterial& original)
    : BeamPenaltyContact(tag, kind, p.nodes, original, p.penalty, p.cSwitch) {
    segment.radius = p.width / 2;
}

int BeamContact2Dp::connect() {
    if (const int result = checkNodeDOFs(*this, "BeamContact2Dp", {3, 3, 2}); result < 0)
        return result;
    if (!segment.measure(Vec3::leading(node(Node1).getCrds(), 2),
                         Vec3::leading(node(Node2).getCrds(), 2),
                         Vec3::leading(node(Slave).getCrds(), 2)))
        return fail(-1, "BeamContact2Dp::setDomain() - the beam nodes of element ", getTag(),
                    " share the same coordinates\n");
    material->setContactArea(segment.length());
    // An element with committed history keeps its stored projection; start would project afresh
    // and set the contact flags anew.
    if (hasHistory)
        segment.resume();
    else
        start();
    return 0;
}

BeamSegment2D::EndRotations BeamContact2Dp::endRotations() const {
    return {node(Node1).getTrialDisp()(2), node(Node2).getTrialDisp()(2)};
}

// Relies on gapClosed being set already: it is read here, not worked out from the gap, so a slave
// lying off the surface can still start in contact.
void BeamContact2Dp::start() {
    segment.start(endRotations(), projectionTolerance);
    flags.projectionInside = segment.isInside();
    flags.contactOn = flags.gapClosed && flags.projectionInside;
}

int BeamContact2Dp::update() {
    const auto position = [&](int index) {
        return Vec3::leading(node(index).getCrds(), 2) +
               Vec3::leading(node(index).getTrialDisp(), 2);
    };
    segment.setTrial(position(Node1), position(Node2), position(Slave), endRotations());
    // The inside flag dates from the last projection, so a slave sliding past a beam end keeps its
    // contact until the next commit. With a radius of 0.25, a gap under 2.5e-7 counts as closed,
    // which keeps a slave resting on the surface in contact despite round-off.
    flags.contactOn = segment.gap < closingGap() && flags.projectionInside;
    // A penalty of 1e6 and a gap of -0.001 give -1000, which goes to the material below as +1000.
    normalForce = flags.contactOn ? penalty * segment.gap : 0;
    // Beyond the tensile strength there is no normal force, though the spring stays.
    if (normalForce > material->getTensileStrength())
        normalForce = 0;
    std::array strain{segment.gap, flags.contactOn ? segment.slip : 0.0, -normalForce};
    return material->setTrialStrain(Vector(strain.data(), 3));
}

int BeamContact2Dp::commitState() {
    flags.projectionInside = segment.commit(endRotations(), projectionTolerance);
    flags.gapClosed = segment.gap < closingGap();
    flags.contactOn = flags.gapClosed && flags.projectionInside;
    hasHistory = true;
    if (Element::commitState() != 0)
        report("BeamContact2Dp::commitState() - failed in base class");
    return material->commitState();
}

int BeamContact2Dp::revertToStart() {
    // The flags are reset first because start reads gapClosed.
    resetFlags();
    start();
    return material->revertToStart();
}

const Matrix& BeamContact2Dp::getTangentStiff() const {
    Matrix& stiffness = workMatrix();
    if (!flags.contactOn)
        return stiffness;
    const Matrix& C = material->getTangent();
    const Vector& Bn = segment.Bn;
    const Vector& Bs = segment.Bs;
    // This is the derivative of normalForce * Bn + friction * Bs. Friction varies with the slip
    // through C(1, 1) and with the normal force through C(1, 2); the material sees that force as
    // -penalty * gap, so the coupling term is subtracted. It pairs Bs(i) with Bn(j) only, so the
    // matrix is generally unsymmetric when C(1, 2) is not zero.
    for (int i = 0; i < BeamSegment2D::numDOF; ++i)
        for (int j = 0; j < BeamSegment2D::numDOF; ++j)
            stiffness(i, j) = C(1, 1) * Bs(i) * Bs(j) + penalty * Bn(i) * Bn(j) -
                              penalty * C(1, 2) * Bs(i) * Bn(j);
    return stiffness;
}

const Vector& BeamContact2Dp::getResistingForce() const {
    Vector& forces = workVector();
    if (!flags.contactOn)
        return forces;
    const double friction = material->getStress()(1);
    for (int dof = 0; dof < BeamSegment2D::numDOF; ++dof)
        forces(dof) = normalForce * segment.Bn(dof) + friction * segment.Bs(dof);
    return forces;
}

std::unique_ptr<Response> BeamContact2Dp::setResponse(Words words, VLM_Stream&) {
    const std::string_view word = wordAt(words, 0);
    const auto response = [&](ResponseID id, int size) {
        return std::make_unique<ElementResponse>(*this, id, Vector(size));
    };
    if (isOneOf(word, "force", "forces"))
        return response(SlaveForce, 2);
    if (isOneOf(word, "frictionforce", "frictionforces"))
        return response(FrictionForce, 2);
    if (isOneOf(word, "forcescalar", "forcescalars"))
        return response(ForceScalars, 2);
    if (isOneOf(word, "masterforce", "masterforces"))
        return response(MasterForce, 6);
    if (word == "gap")
        return response(Gap, 1);
    report("BeamContact2Dp::setResponse(const char **argv, int argc, VLM_Stream &eleInfo): ", word,
           " unknown recorder request\n");
    return nullptr;
}

int BeamContact2Dp::getResponse(int responseID, Information& info) {
    const Vector& stress = material->getStress();
    switch (responseID) {
    case SlaveForce: return answerReaction(*this, dofRange<2>(6), info);
    // Friction as a plane vector along the segment's tangent: a stress(1) of 5 on a tangent of
    // (0.6, 0.8) gives (3, 4).
    case FrictionForce:
        return info.setVector(
            Vector{stress(1) * segment.tangent[0], stress(1) * segment.tangent[1]});
    case ForceScalars: return info.setVector(Vector{stress(0), stress(1)});
    case MasterForce: return answerReaction(*this, dofRange<6>(0), info);
    case Gap: return info.setVector(Vector{segment.gap});
    default:
        report("BeamContact2Dp::getResponse(int responseID = ", responseID,
               ", Information &eleInfo);  unknown request\n");
        return -1;
    }
}

void BeamContact2Dp::Print(VLM_Stream& out, int) {
    out << "BeamContact2Dp, element id:  " << getTag() << "\n   Connected external nodes:  ";
    for (int nodeTag : externalNodes)
        out << nodeTag << " ";
}

int BeamContact2Dp::transfer(Transfer& io) {
    MemberKey key = io.keyOf(material);
    if (io.vector(getDbTag(), tagField(), segment.radius, penalty, cSwitch, key) < 0)
        return RecordFailure{io, kind.name, getTag()}.vector();
    std::array<double, BeamSegment2D::recordSize> state{};
    segment.save(state);
    // The gap travels beside the segment's record, and the key must have gone through in the
    // vector above.
    if (const int result = transferRest(io, key, segment.gap, state); result < 0)
        return result;
    if (io.receiving())
        segment.load(state);
    return 0;
}

} // namespace velmora
