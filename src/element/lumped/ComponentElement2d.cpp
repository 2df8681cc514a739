/*
 * Computes a planar elastic beam with a rotational spring between each end and its node, hiding
 * the two inner rotations from the global system. `update` iterates on those rotations until beam
 * and spring moments balance, then condenses them out into the 2 x 2 stiffness `kb`. The force and
 * tangent methods read that state, so they rely on `update` having run for the current
 * displacements. Member loads are held as end reactions `p0` and fixed-end forces `q0`, which
 * enter the balance and the forces. `uTrial` and `uCommit` hold, in order, the first node's
 * rotation, the two inner rotations and the second node's rotation.
 */
#include "element/lumped/ComponentElement2d.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/StatusSum.h"
#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/ElementOutput.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Used both for the norm of the two moment residuals and for the norm of the last rotation
// correction.
constexpr double tolerance = 1e-10;
constexpr int maxCorrections = 10;

} // namespace

// Leaves the transformation null until `transfer` recreates it; `connect` fails while it is null.
ComponentElement2d::ComponentElement2d() : FixedNodeElement(0, classTag, {0, 0}) {}

// Takes its own copies of the transformation and the hinges. Either hinge may be null, and each
// later use tests for that.
ComponentElement2d::ComponentElement2d(int tag, const Parameters& parameters, int nd1, int nd2,
                                       const CrdTransf& transformation,
                                       const UniaxialMaterial* hinge1,
                                       const UniaxialMaterial* hinge2)
    : FixedNodeElement(tag, classTag, {nd1, nd2}), parameters(parameters),
      theCoordTransf(transformation.getCopy2d()) {
    if (!theCoordTransf)
        fatalError("ComponentElement2d::ComponentElement2d -- failed to get copy of coordinate "
                   "transformation\n");
    if (hinge1)
        end1Hinge = hinge1->getCopy();
    if (hinge2)
        end2Hinge = hinge2->getCopy();
}

int ComponentElement2d::connect() {
    for (int i = 0; i < 2; ++i)
        if (node(i).getNumberDOF() != 3)
            return fail(-1, "ComponentElement2d::setDomain -- Node ", i + 1, ": ", externalNodes(i),
                        " has incorrect number of DOF\n");
    // Initializing comes before the length is asked for, and a zero length is turned away before
    // `setStiffnessTerms` divides by it.
    if (!theCoordTransf || theCoordTransf->initialize(&node(0), &node(1)) != 0)
        return fail(-1, "ComponentElement2d::setDomain -- Error initializing coordinate "
                        "transformation\n");
    L0 = theCoordTransf->getInitialLength();
    if (L0 == 0)
        return fail(-1, "ComponentElement2d::setDomain -- Element has zero length\n");
    setStiffnessTerms();
    return 0;
}

// Needs a nonzero `L0`. The rotational terms are those of an elastic beam, so the second is twice
// the first: E I / L0 = 5 gives 10 and 20.
void ComponentElement2d::setStiffnessTerms() {
    const auto& [A, E, I, rho] = parameters;
    EAoverL = E * A / L0;
    EI2overL = 2 * E * I / L0;
    EI4overL = 4 * E * I / L0;
}

ComponentElement2d::Hinge
ComponentElement2d::stateOf(const std::unique_ptr<UniaxialMaterial>& hinge) {
    return hinge ? Hinge{hinge->getStress(), hinge->getTangent()} : Hinge{};
}

int ComponentElement2d::update() {
    // The transformation has to take in the nodes' trial displacements before its basic
    // displacements are read.
    theCoordTransf->update();
    auto [e0, f, g, d0] = uTrial;
    // The rotations of the nodes since the last trial, from their totals, so that a trial that
    // was reverted leaves no trace.
    const Vector& v = theCoordTransf->getBasicTrialDisp();
    const double dv[3] = {0, v(1) - e0, v(2) - d0};
    const double w = EI2overL, A4 = EI4overL;
    Hinge h1 = stateOf(end1Hinge), h2 = stateOf(end2Hinge);
    // The record holds the inner rotations that the last iteration reached; determined again at
    // the nodes' saved rotations they would take one more correction and move by round-off.
    if (receipt.keeps(dv[1] == 0 && dv[2] == 0)) {
        // The transferred record does not carry `kb`, so it is formed even when the iteration is
        // skipped.
        condenseSprings(h1.tangent, h2.tangent);
        return 0;
    }

    // Predictor of the inner rotations from the springs' tangents.
    const double B = 1 / ((A4 + h1.tangent) * (A4 + h2.tangent) - w * w);
    // The right side is the moment that the node's new rotation puts through the spring, less the
    // present imbalance. Solving (A4 + k1) df + w dg = C and w df + (A4 + k2) dg = D moves both
    // inner rotations at once, because the beam couples them.
    const double C = h1.tangent * dv[1] - ((2 * f + g) * w + h1.stress + q0(1));
    const double D = h2.tangent * dv[2] - ((2 * g + f) * w - h2.stress + q0(2));
    double df = (C * (A4 + h2.tangent) - D * w) * B;
    double dg = (D * (A4 + h1.tangent) - C * w) * B;
    f += df;
    g += dg;

    double R1 = 0, R2 = 0;
    // The hinges' answers to the last corrections are the ones that stand.
    StatusSum hinges;
    // Springs are evaluated before the stop test, so on leaving the loop their state belongs to
    // the f and g that are stored. At most ten corrections are made, with eleven evaluations.
    for (int i = 0;; ++i) {
        hinges = {};
        // The first spring's strain is the inner rotation less the node's, the second's the node's
        // less the inner. This difference in sense is why `h1.stress` is added to the residual and
        // `h2.stress` subtracted.
        if (end1Hinge)
            hinges += end1Hinge->setTrialStrain(f - (e0 + dv[1]), 0);
        if (end2Hinge)
            hinges += end2Hinge->setTrialStrain((d0 + dv[2]) - g, 0);
        h1 = stateOf(end1Hinge);
        h2 = stateOf(end2Hinge);
        R1 = (2 * f + g) * w + h1.stress + q0(1);
        R2 = (2 * g + f) * w - h2.stress + q0(2);
        // On the first pass the correction tested is the predictor's, so a step that barely moves
        // the inner rotations ends here.
        if (std::hypot(R1, R2) <= tolerance || std::hypot(df, dg) <= tolerance ||
            i == maxCorrections)
            break;
        // A Newton step: the residuals are solved against the matrix of the springs' current
        // tangents, then subtracted from the rotations.
        const double S = 1 / ((A4 + h1.tangent) * (A4 + h2.tangent) - w * w);
        df = ((A4 + h2.tangent) * R1 - w * R2) * S;
        dg = ((A4 + h1.tangent) * R2 - w * R1) * S;
        f -= df;
        g -= dg;
    }

    condenseSprings(h1.tangent, h2.tangent);
    uTrial = {e0 + dv[1], f, g, d0 + dv[2]};
    // Positive statuses count as success; a negative one from the last evaluation of the hinges is
    // passed on.
    return std::min(hinges.result(), 0);
}

// Eliminates the inner rotations, leaving the stiffness between the two nodes' rotations. With w =
// 10, A4 = 20 and k1 = k2 = 30, N is 1 / (50 x 50 - 100) = 1 / 2400, so the diagonal is 30 - 900 x
// 50 / 2400 = 11.25 and the coupling 900 x 10 / 2400 = 3.75. A zero tangent clears that end's row
// and column.
void ComponentElement2d::condenseSprings(double k1, double k2) {
    const double w = EI2overL, A4 = EI4overL;
    const double N = 1 / ((A4 + k1) * (A4 + k2) - w * w);
    kb(0, 0) = k1 - N * k1 * k1 * (A4 + k2);
    kb(1, 1) = k2 - N * k2 * k2 * (k1 + A4);
    kb(0, 1) = kb(1, 0) = k1 * k2 * w * N;
}

// Fills `q` with the axial force and the two end moments. The N terms add what one more linear
// correction of the inner rotations would change in the spring moments; at exact balance they
// vanish and the moments are -h1.stress and h2.stress. They also bring in loads added since the
// last `update`.
void ComponentElement2d::formBasicForces() const {
    const auto [e0, f, g, d0] = uTrial;
    const double w = EI2overL, A4 = EI4overL;
    const Hinge h1 = stateOf(end1Hinge), h2 = stateOf(end2Hinge);
    const double R1 = (2 * f + g) * w + h1.stress + q0(1);
    const double R2 = (2 * g + f) * w - h2.stress + q0(2);
    const double k1 = h1.tangent, k2 = h2.tangent;
    const double N = 1 / ((A4 + k1) * (A4 + k2) - w * w);
    q(0) = EAoverL * theCoordTransf->getBasicTrialDisp()(0) + q0(0);
    q(1) = N * k1 * ((k2 + A4) * R1 - R2 * w) - h1.stress;
    q(2) = N * k2 * ((k1 + A4) * R2 - R1 * w) + h2.stress;
}

int ComponentElement2d::commitState() {
    int result = Element::commitState();
    if (result != 0)
        report("ComponentElement2d::commitState () - failed in base class");
    // The inner rotations are committed along with the hinges, whose strains were set from them.
    uCommit = uTrial;
    result += theCoordTransf->commitState();
    for (auto* hinge : {end1Hinge.get(), end2Hinge.get()})
        if (hinge)
            hinge->commitState();
    return result;
}

int ComponentElement2d::revertToLastCommit() {
    // The next `update` measures its rotation increments from these restored values, so they have
    // to go back together with the hinges.
    uTrial = uCommit;
    for (auto* hinge : {end1Hinge.get(), end2Hinge.get()})
        if (hinge)
            hinge->revertToLastCommit();
    return theCoordTransf->revertToLastCommit();
}

int ComponentElement2d::revertToStart() {
    uCommit = uTrial = {};
    // Drops any claim to transferred rotations, which have just been set to zero.
    receipt.release();
    for (auto* hinge : {end1Hinge.get(), end2Hinge.get()})
        if (hinge)
            hinge->revertToStart();
    return theCoordTransf->revertToStart();
}

const Vector& ComponentElement2d::getResistingForce() const {
    formBasicForces();
    return theCoordTransf->getGlobalResistingForce(q, p0);
}

const Matrix& ComponentElement2d::getTangentStiff() const {
    kb3.Zero();
    kb3(0, 0) = EAoverL;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            kb3(i + 1, j + 1) = kb(i, j);
    // The transformation takes the basic forces as well as the stiffness, so `q` has to be
    // current.
    formBasicForces();
    return theCoordTransf->getGlobalStiffMatrix(kb3, q);
}

// The same condensation as `condenseSprings`, but with the hinges' initial tangents, so the result
// does not depend on `uTrial` or `kb`. An absent hinge counts as zero stiffness and its end then
// carries no moment.
const Matrix& ComponentElement2d::getInitialStiff() const {
    const double k1 = end1Hinge ? end1Hinge->getInitialTangent() : 0;
    const double k2 = end2Hinge ? end2Hinge->getInitialTangent() : 0;
    const double n = 1 / ((EI4overL + k2) * (EI4overL + k1) - EI2overL * EI2overL);
    // One matrix shared by all elements of this type, so it is filled afresh on each call.
    static Matrix kb0(3, 3);
    kb0.Zero();
    kb0(0, 0) = EAoverL;
    kb0(1, 1) = k1 - (k2 + EI4overL) * k1 * k1 * n;
    kb0(2, 2) = k2 - (k1 + EI4overL) * k2 * k2 * n;
    kb0(1, 2) = kb0(2, 1) = k1 * k2 * EI2overL * n;
    return theCoordTransf->getInitialGlobalStiffMatrix(kb0);
}

const Matrix& ComponentElement2d::getMass() const {
    mass.Zero();
    // Half the member's mass goes to the two translations of each node and none to the rotations:
    // rho = 2 over a length of 3 puts 3 on each.
    if (parameters.rho > 0) {
        const double m = parameters.rho * L0 / 2;
        mass(0, 0) = mass(1, 1) = mass(3, 3) = mass(4, 4) = m;
    }
    return mass;
}

// Loads add up in `q0` and `p0` over successive `addLoad` calls until they are cleared here.
void ComponentElement2d::zeroLoad() {
    FixedNodeElement::zeroLoad();
    q0.Zero();
    p0.Zero();
}

int ComponentElement2d::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    // Data is fetched at a factor of 1.0 and scaled below by `loadFactor`, so the factor is
    // applied once.
    const Vector& data = load.getData(type, 1.0);
    const double L = L0, factor = loadFactor;
    if (type == ElementalLoad::Type::Beam2dUniform) {
        const double wt = data(0), wa = data(1);
        // For wt = 12, a length of 2 and a factor of 1, V is 12 at each end and the fixed-end
        // moments are 12 x 2 / 6 = 4, of opposite sign.
        const double V = factor * wt * L / 2;
        p0(0) -= factor * wa * L;
        p0(1) -= V;
        p0(2) -= V;
        q0(0) -= factor * wa * L / 2;
        q0(1) -= V * L / 6;
        q0(2) += V * L / 6;
        return 0;
    }
    if (type == ElementalLoad::Type::Beam2dPoint) {
        const double P = data(0), N = data(1), x = data(2);
        // The position is a fraction of the length. A load off the member is ignored and still
        // reported as success.
        if (x < 0 || x > 1)
            return 0;
        const double a = x * L;
        p0(0) -= factor * N;
        p0(1) -= (1 - x) * factor * P;
        p0(2) -= x * factor * P;
        q0(0) -= x * factor * N;
        // With P = 16 at x = 0.25 of a length of 4, a is 1: the end reactions change by 12 and 4,
        // and the fixed-end moments by 3 x 3 x 1 x 16 / 16 = 9 here and 1 x 1 x 3 x 16 / 16 = 3 at
        // the far end.
        q0(1) -= (L - a) * (L - a) * a * factor * P / (L * L);
        q0(2) += a * a * (L - a) * factor * P / (L * L);
        return 0;
    }
    return fail(-1, "ComponentElement2d::addLoad()  -- load type unknown for element with tag: ",
                getTag(), "\n");
}

// `forces` needs six entries. The shear comes from moment balance over the initial length, equal
// and opposite at the two ends, and the member loads' reactions are added to it: moments of 6 and
// 6 over a length of 3 give 4 and -4.
void ComponentElement2d::localForces(Vector& forces) const {
    formBasicForces();
    const double V = (q(1) + q(2)) / L0;
    forces(0) = p0(0) - q(0);
    forces(1) = V + p0(1);
    forces(2) = q(1);
    forces(3) = q(0);
    forces(4) = p0(2) - V;
    forces(5) = q(2);
}

std::unique_ptr<Response> ComponentElement2d::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output, "ComponentElement2d");
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces", "globalForce", "globalForces"))
        return description.columns({"Px_1", "Py_1", "Mz_1", "Px_2", "Py_2", "Mz_2"})
            .vector(GlobalForce);
    if (isOneOf(word, "localForce", "localForces"))
        return description.columns({"N_1", "V_1", "M_1", "N_2", "V_2", "M_2"}).vector(LocalForce);
    if (isOneOf(word, "basicForce", "basicForces"))
        return description.columns({"N", "M_1", "M_2"}).vector(BasicForce);
    if (word == "hingeDefoAndForce")
        return description.columns({"end1_Defo", "end1_Force", "end2_Defo", "end2_Force"})
            .vector(HingeDefoAndForce);
    if (word == "hingeTangent")
        return description.columns({"end1_Tangent", "end2_Tangent"}).vector(HingeTangent);
    return nullptr;
}

int ComponentElement2d::getResponse(int responseID, Information& info) {
    // Called for every response, since it also refreshes `q`, which the local and basic forces
    // read.
    const Vector& global = getResistingForce();
    Vector values(responseID == HingeTangent ? 2 : responseID == HingeDefoAndForce ? 4 : 6);
    switch (responseID) {
    case GlobalForce: return info.setVector(global);
    case LocalForce: localForces(values); return info.setVector(values);
    case BasicForce: return info.setVector(q);
    case HingeDefoAndForce:
        for (int i = 0; i < 2; ++i)
            if (const auto& hinge = i == 0 ? end1Hinge : end2Hinge) {
                values(2 * i) = hinge->getStrain();
                values(2 * i + 1) = hinge->getStress();
            }
        return info.setVector(values);
    case HingeTangent:
        for (int i = 0; i < 2; ++i)
            if (const auto& hinge = i == 0 ? end1Hinge : end2Hinge)
                values(i) = hinge->getTangent();
        return info.setVector(values);
    default: return -1;
    }
}

int ComponentElement2d::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    const std::string_view word = words[0];
    auto& [A, E, I, rho] = parameters;
    // The numbers 1, 2 and 3 given here are the ones that `updateParameter` switches on, so the
    // two must change together.
    if (word == "E")
        return parameter.addObject(1, *this, E);
    if (word == "A")
        return parameter.addObject(2, *this, A);
    if (word == "I")
        return parameter.addObject(3, *this, I);
    return -1;
}

int ComponentElement2d::updateParameter(int parameterID, Information& info) {
    auto& [A, E, I, rho] = parameters;
    switch (parameterID) {
    case 1: E = info.doubleValue; break;
    case 2: A = info.doubleValue; break;
    case 3: I = info.doubleValue; break;
    default: return -1;
    }
    // The stiffness terms follow the properties, over the initial length.
    if (L0 != 0)
        setStiffnessTerms();
    return 0;
}

void ComponentElement2d::Print(VLM_Stream& s, int flag) {
    // Without nodes the forces cannot be formed, so only the element's own data is printed.
    const bool connected = !getNodePtrs().empty();
    if (connected)
        formBasicForces();
    if (flag == -1) {
        s << "EL_BEAM\t" << getTag() << "\t" << 0 << "\t" << 0 << "\t" << externalNodes(0) << "\t"
          << externalNodes(1) << "0\t0.0000000\n";
        return;
    }
    s << "\nComponentElement2d: " << getTag() << "\n"
      << "\tConnected Nodes: " << externalNodes
      << "\tCoordTransf: " << (theCoordTransf ? theCoordTransf->getTag() : 0) << "\n"
      << "\tmass density:  " << parameters.rho << "\n";
    if (!connected)
        return;
    const double V = (q(1) + q(2)) / L0;
    s << "\tEnd 1 Forces (P V M): " << p0(0) - q(0) << " " << V + p0(1) << " " << q(1) << "\n"
      << "\tEnd 2 Forces (P V M): " << q(0) << " " << p0(2) - V << " " << q(2) << "\n";
}

int ComponentElement2d::displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) {
    if (getNodePtrs().empty())
        return 0;
    const Vector v1 = displayedPosition(0, displayMode, fact);
    const Vector v2 = displayedPosition(1, displayMode, fact);
    // With no modes named, only the plain chord is drawn, without forming forces.
    if (modes.empty())
        return renderer.drawLine(v1, v2, 0.0f, 0.0f);
    // The end points lie a twentieth of the chord inside each node.
    const Vector delta = (v2 - v1) / 20;
    const Vector end1 = v1 + delta, end2 = v2 - delta;
    formBasicForces();
    const Vector& v = theCoordTransf->getBasicTrialDisp();
    int result = 0;
    const auto chord = [&](double value) {
        result += renderer.drawLine(v1, v2, static_cast<float>(value), static_cast<float>(value));
    };
    const auto ends = [&](double a, double b) {
        result += renderer.drawPoint(end1, static_cast<float>(a));
        result += renderer.drawPoint(end2, static_cast<float>(b));
    };
    // Several modes may be given and each draws over the same chord; an unknown word draws
    // nothing.
    for (const std::string_view mode : modes) {
        if (mode == "axialForce") {
            chord(q(0));
        } else if (mode == "endMoments") {
            ends(q(1), q(2));
            chord(0);
        } else if (mode == "localForces") {
            ends(q(1), q(2));
            chord(q(0));
        } else if (mode == "axialDeformation") {
            chord(v(0));
        } else if (mode == "endRotations") {
            ends(v(1), v(2));
            chord(0);
        } else if (mode == "localDeformations") {
            ends(v(1), v(2));
            chord(v(0));
        } else if (mode == "plasticDeformations") {
            ends(0, 0);
            chord(0);
        }
    }
    return result;
}

// The record keeps the documented positions; the springs' keys and the rotations follow at the
// free positions and beyond.
int ComponentElement2d::transfer(Transfer& io) {
    auto& [A, E, I, rho] = parameters;
    // Both keys and state travel in the one vector below, so a receiver knows each member's class
    // and database tag before it has to recreate that member.
    MemberKey crd = io.keyOf(theCoordTransf);
    MemberKey hinge1 = io.keyOf(end1Hinge), hinge2 = io.keyOf(end2Hinge);
    const int result =
        io.vector(getDbTag(), A, E, I, rho, hinge1.classTag, tagField(), externalNodes, crd,
                  hinge1.dbTag, hinge2.classTag, rayleigh, hinge2.dbTag, uCommit);
    if (result < 0)
        return io.fail(result, "ComponentElement2d::sendSelf -- could not send data Vector\n",
                       "ComponentElement2d::recvSelf -- could not receive data Vector\n");
    if (!io.recreate(theCoordTransf, crd))
        return io.fail(-1, "ComponentElement2d::sendSelf -- could not send CoordTransf\n",
                       "ComponentElement2d::recvSelf -- could not get a CrdTransf2d\n");
    // The transformation is recreated above before its own data is moved, and the same order of
    // calls serves sending and receiving.
    if (theCoordTransf->transfer(io) < 0)
        return io.fail(-1, "ComponentElement2d::sendSelf -- could not send CoordTransf\n",
                       "ComponentElement2d::recvSelf -- could not receive CoordTransf\n");
    if (io.optionalMember(end1Hinge, hinge1) < 0 || io.optionalMember(end2Hinge, hinge2) < 0)
        return io.fail(-1, "ComponentElement2d::sendSelf -- could not send a hinge\n",
                       "ComponentElement2d::recvSelf -- could not receive a hinge\n");
    if (io.receiving()) {
        // Only the committed rotations are in the record, so the trial ones start from them.
        // Marking the receipt lets the next `update` keep them if the nodes' rotations have not
        // changed.
        uTrial = uCommit;
        receipt.received();
    }
    // Comes last, when the transformation and the hinges are in place.
    return connectReceived(io);
}

} // namespace velmora
