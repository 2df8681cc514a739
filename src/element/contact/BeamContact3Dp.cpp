/*
 * Computes the penalty contact between a solid's node and the cylindrical surface of a beam.
 * connect() sets up the geometry, then each update() turns the trial displacements into a gap and
 * two slips, decides whether contact acts and passes the strains to the friction material. The
 * tangent and the resisting force combine the centre line's gradients with the penalty and the
 * material's answer. commitState() moves the projection and settles the flags that the next
 * updates rely on, so a change of contact state takes full effect only after a commit.
 */
#include "element/contact/BeamContact3Dp.h"

#include "core/Information.h"
#include "domain/Node.h"
#include "domain/response/ElementResponse.h"
#include "element/RecordFailure.h"
#include "element/contact/ContactParts.h"
#include "material/nd/contact/ContactMaterial3D.h"

namespace velmora {

namespace {

/// The projection's own tolerance, on the residual per unit length.
constexpr double projectionTolerance = 1e-10;
constexpr int numDOF = BeamCenterline3D::numDOF;

} // namespace

// The stress size matches the four strain components that update() hands over: gap, two slips and
// normal force.
const BeamPenaltyContact::Kind BeamContact3Dp::kind{.classTag = classTag,
                                                    .name = "BeamContact3Dp",
                                                    .materialType = "ContactMaterial3D",
                                                    .materialMessage = "of type Contact3D",
                                                    .stressSize = 4};

BeamContact3Dp::BeamContact3Dp(int tag, const Parameters& p, const CrdTransf& transformation,
                               const NDMaterial& original)
    : BeamPenaltyContact(tag, kind, p.nodes, original, p.penalty, p.cSwitch),
      crdTransf(transformation.getCopy3d()) {
    if (!crdTransf)
        fatalError("Error: BeamContact3Dp::BeamContact3Dp: could not create copy of coordinate "
                   "transformation object\n");
    centerline.radius = p.radius;
}

// The order is first beam node, second beam node, slave, as in the element's node list.
BeamCenterline3D::Displacements BeamContact3Dp::displacements() const {
    return {node(0).getTrialDisp(), node(1).getTrialDisp(), node(2).getTrialDisp()};
}

// Runs in a fixed order: the transformation must be initialized before its axes can be read, and
// the centre line must be measured before the slave is projected on it. A negative return means
// that the element could not be set up.
int BeamContact3Dp::connect() {
    if (const int result = checkNodeDOFs(*this, "BeamContact3Dp", {6, 6, 3}); result < 0)
        return result;
    // The short-circuit matters: a default-constructed element has no transformation until a
    // record brings one, and the axes are asked for only after a successful initialize().
    if (!crdTransf || crdTransf->initialize(&node(0), &node(1)) != 0 ||
        !BeamCenterline3D::axesOf(*crdTransf))
        return fail(-1,
                    "BeamContact3Dp::setDomain(): Error initializing coordinate transformation\n");
    const auto coordinates = [&](int index) { return Vec3::leading(node(index).getCrds()); };
    if (!centerline.measure(coordinates(0), coordinates(1), coordinates(2)))
        return fail(-1, "BeamContact3Dp::setDomain() - the beam nodes of element ", getTag(),
                    " share the same coordinates\n");
    // A committed or received state keeps its projection; start() would replace it and recompute
    // the flags.
    if (hasHistory)
        centerline.resume();
    else
        start();
    // Needed on both branches, because the material must hold the metric of the current projection
    // before update() sends it slips.
    settleMetric();
    return 0;
}

void BeamContact3Dp::settleMetric() {
    static_cast<ContactMaterial3D&>(*material).setMetricTensor(centerline.metric());
}

// Relies on connect() having checked the axes, which are dereferenced here without a test.
// gapClosed is read and not set, so it must already hold the starting choice made from cSwitch.
void BeamContact3Dp::start() {
    centerline.start(*BeamCenterline3D::axesOf(*crdTransf), displacements(), projectionTolerance);
    flags.projectionInside = centerline.isInside();
    flags.contactOn = flags.gapClosed && flags.projectionInside;
    slip = {};
}

// Mixes trial and committed data: the gap is the trial one, while gapClosed and projectionInside
// stay as the last commit or start left them. This keeps those two flags from flipping between
// iterations of one step.
int BeamContact3Dp::update() {
    const auto u = displacements();
    centerline.setTrial(u);
    flags.contactOn = centerline.gap < closingGap() && flags.projectionInside;
    // Without contact the gap is taken as zero, so neither the normal force nor the material sees
    // an open distance.
    if (!flags.contactOn)
        centerline.gap = 0;
    // When the slave closes the gap during a step, contactOn is true but gapClosed is still false,
    // so the normal force stays zero until a commit. With penalty 1e6 and a gap of -1e-4 in closed
    // contact the force is -100: compression is negative.
    normalForce = flags.gapClosed ? penalty * centerline.gap : 0;
    slip = flags.contactOn ? centerline.slip(u) : std::array<double, 2>{};
    // The material takes compression as positive, hence the sign change: a normal force of -100
    // goes in as 100. Later code counts on this order, with slips at 1 and 2 and the normal force
    // at 3.
    std::array strain{centerline.gap, slip[0], slip[1], -normalForce};
    return material->setTrialStrain(Vector(strain.data(), 4));
}

// The projection is committed first, since the metric and the flags are read from it. The flags
// set here govern the whole next step. A failure of the base class is only reported; the return
// value is the material's.
int BeamContact3Dp::commitState() {
    centerline.commit(displacements(), projectionTolerance);
    settleMetric();
    flags.gapClosed = centerline.gap < closingGap();
    flags.projectionInside = centerline.isInside();
    flags.contactOn = flags.gapClosed && flags.projectionInside;
    hasHistory = true;
    if (Element::commitState() != 0)
        report("BeamContact3Dp::commitState () - failed in base class");
    return material->commitState();
}

// resetFlags() has to come first: start() combines the gapClosed it restores with the new
// projection. The metric follows the projection, as in connect() and commitState().
int BeamContact3Dp::revertToStart() {
    resetFlags();
    start();
    settleMetric();
    return material->revertToStart();
}

// Differentiates getResistingForce(). Bn points against the gap's gradient, so the derivative of
// -penalty * gap is penalty * Bn, which gives both the normal term and the factor on C(1, 3) and
// C(2, 3). Those friction terms have no mirrored partner, so the matrix is in general not
// symmetric.
const Matrix& BeamContact3Dp::getTangentStiff() const {
    Matrix& stiffness = workMatrix();
    if (!flags.contactOn)
        return stiffness;
    const Matrix& C = material->getTangent();
    const Vector& Bn = centerline.Bn;
    const auto& [Bs1, Bs2] = centerline.Bs;
    // Both cross terms take C(2, 1), and the coupling with the normal force is added in any state.
    for (int i = 0; i < numDOF; ++i)
        for (int j = 0; j < numDOF; ++j)
            stiffness(i, j) = penalty * Bn(i) * Bn(j) + Bs1(i) * C(1, 1) * Bs1(j) +
                              (Bs2(i) * Bs1(j) + Bs1(i) * Bs2(j)) * C(2, 1) +
                              Bs2(i) * C(2, 2) * Bs2(j) +
                              penalty * (Bs1(i) * C(1, 3) + Bs2(i) * C(2, 3)) * Bn(j);
    return stiffness;
}

// normalForce is negative in compression, so its minus sign gives a positive multiple of Bn. In a
// step that has just closed the gap the first term is zero, while the tangential stresses still
// enter.
const Vector& BeamContact3Dp::getResistingForce() const {
    Vector& forces = workVector();
    if (!flags.contactOn)
        return forces;
    const Vector& stress = material->getStress();
    for (int i = 0; i < numDOF; ++i)
        forces(i) = -normalForce * centerline.Bn(i) + stress(1) * centerline.Bs[0](i) +
                    stress(2) * centerline.Bs[1](i);
    return forces;
}

std::unique_ptr<Response> BeamContact3Dp::setResponse(Words words, VLM_Stream&) {
    const std::string_view word = wordAt(words, 0);
    // The size given for each request must equal the length of the vector that getResponse() fills
    // for the same ID.
    const auto response = [&](ResponseID id, int size) {
        return std::make_unique<ElementResponse>(*this, id, Vector(size));
    };
    if (isOneOf(word, "force", "forces"))
        return response(SlaveForce, 3);
    if (isOneOf(word, "frictionforce", "frictionforces"))
        return response(FrictionForce, 3);
    if (isOneOf(word, "forcescalar", "forcescalars"))
        return response(ForceScalars, 3);
    if (isOneOf(word, "masterforce", "masterforces"))
        return response(MasterForce, 6);
    if (isOneOf(word, "mastermoment", "mastermoments"))
        return response(MasterMoment, 6);
    if (isOneOf(word, "masterreaction", "masterreactions"))
        return response(MasterReaction, 12);
    if (word == "slip")
        return response(Slip, 2);
    report("BeamContact3Dp::setResponse(const char **argv, int argc, VLM_Stream &eleInfo): ", word,
           " unknown request\n");
    return nullptr;
}

int BeamContact3Dp::getResponse(int responseID, Information& info) {
    const Vector& stress = material->getStress();
    switch (responseID) {
    // The slave's three translations follow the six DOFs of each beam node, so they start at 12.
    case SlaveForce: return answerReaction(*this, dofRange<3>(12), info);
    case FrictionForce: {
        // Stresses 1 and 2 are components along the surface directions; weighting the
        // contravariant base vectors with them gives the friction force as a vector in space.
        const Vec3 force =
            stress(1) * centerline.contravariant[0] + stress(2) * centerline.contravariant[1];
        return info.setVector(Vector{force[0], force[1], force[2]});
    }
    case ForceScalars: return info.setVector(Vector{stress(0), stress(1), stress(2)});
    case MasterForce: return answerReaction(*this, BeamCenterline3D::masterTranslations, info);
    case MasterMoment: return answerReaction(*this, BeamCenterline3D::masterRotations, info);
    case MasterReaction: return answerReaction(*this, dofRange<12>(0), info);
    case Slip: return info.setVector(Vector{slip[0], slip[1]});
    default:
        report("BeamContact3Dp::getResponse(int responseID=", responseID,
               ", Information &eleInfo):  unknown request\n");
        return -1;
    }
}

void BeamContact3Dp::Print(VLM_Stream& out, int flag) {
    out << "BeamContact3Dp, element id:  " << getTag() << "\n   Connected external nodes:  ";
    for (int nodeTag : externalNodes)
        out << nodeTag << " ";
    out << "\n   Transformation: ";
    if (crdTransf)
        crdTransf->Print(out, flag);
    out << "\n    Material: ";
    material->Print(out, flag);
    out << "\n";
}

// Sending and receiving run through the same calls, so the order and the length of the records
// must stay the same for both. Both member keys travel in the first record because the later
// transfers of the transformation and the material use them.
int BeamContact3Dp::transfer(Transfer& io) {
    const RecordFailure failure{io, "BeamContact3Dp", getTag()};
    MemberKey key = io.keyOf(material);
    MemberKey transformationKey = io.keyOf(crdTransf);
    if (io.vector(getDbTag(), tagField(), centerline.radius, penalty, cSwitch, key,
                  transformationKey) < 0)
        return failure.vector();
    if (io.member(crdTransf, transformationKey) < 0)
        return io.sending() ? failure.saying(-4, " failed to send its crdTransf\n")
                            : failure.saying(-3, "failed to receive its crdTransf\n");
    // The centre line's values come first and the two slips take the last two places; the
    // unpacking below depends on this layout.
    std::array<double, BeamCenterline3D::recordSize + 2> state{};
    centerline.save(std::span(state).first<BeamCenterline3D::recordSize>());
    std::copy(slip.begin(), slip.end(), state.end() - 2);
    if (const int result = transferRest(io, key, centerline.gap, state); result < 0)
        return result;
    // The array holds the received values only after transferRest() has succeeded, so the centre
    // line and the slips are restored last.
    if (io.receiving()) {
        centerline.load(std::span(state).first<BeamCenterline3D::recordSize>());
        std::copy(state.end() - 2, state.end(), slip.begin());
    }
    return 0;
}
} // namespace velmora
