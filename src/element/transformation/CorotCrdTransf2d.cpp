/*
 * Measures a plane member's elongation and end rotations from its current chord, and carries basic
 * forces and stiffness back to the global DOFs. update() sets the chord and the trial deformations
 * from the nodal displacements; forces, stiffness, rates and sensitivities then read that chord,
 * so update() has to follow a change of displacements before they are asked for. Velocities,
 * accelerations, stiffness and sensitivities share one step, rateOf(), which splits a relative
 * translation into a change of the chord's length and of its angle.
 */
#include "element/transformation/CorotCrdTransf2d.h"

#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "domain/Node.h"

#include <numbers>

namespace velmora {

namespace {

// Bounds for the stack arrays and for the matrix with warping: two nodes of four DOFs, and an
// elongation with a rotation and a warping at each end.
constexpr int largestNumDOF = 8, largestNumBasic = 5;
/// The basic moment at end I; that at end J follows the warping at I when there is one.
constexpr int momentI = 1;

/// `angle` plus the whole turns that bring it nearest to `reference`.
double nearestTurn(double angle, double reference) {
    // For angle -3.1 and reference 3.2, the quotient 6.3 / 6.283 rounds to 1 and the result is
    // 3.183.
    constexpr double turn = 2 * std::numbers::pi;
    return angle + turn * std::round((reference - angle) / turn);
}

} // namespace

const ChordCrdTransf::Kind CorotCrdTransf2d::kind{.classTag = classTag,
                                                  .className = "CorotCrdTransf2d",
                                                  .dimension = 2,
                                                  .hasShapeSensitivity = true,
                                                  .lengthRoutine = "compElemtLengthAndOrien"};

CorotCrdTransf2d::CorotCrdTransf2d() : CorotCrdTransf2d(0, kind) {}

CorotCrdTransf2d::CorotCrdTransf2d(int tag, const Vector& offsetI, const Vector& offsetJ)
    : CorotCrdTransf2d(tag, kind, offsetI, offsetJ) {}

// The base is built first, so getNumBasic() already knows the kind; trial has to stay declared
// ahead of the two members copied from it.
CorotCrdTransf2d::CorotCrdTransf2d(int tag, const Kind& kind)
    : ChordCrdTransf(tag, kind), trial(getNumBasic()), committed(trial), previous(trial) {}

CorotCrdTransf2d::CorotCrdTransf2d(int tag, const Kind& kind, const Vector& offsetI,
                                   const Vector& offsetJ)
    : ChordCrdTransf(tag, kind, offsetI, offsetJ), trial(getNumBasic()), committed(trial),
      previous(trial) {}

int CorotCrdTransf2d::momentJ() const {
    return hasWarping() ? 3 : 2;
}

// Gives 2 and 5 with three DOFs per node, 2 and 6 with four; the warping DOF, where there is one,
// comes right after.
int CorotCrdTransf2d::rotationDOF(End end) const {
    return end * numNodeDOF() + 2;
}

Vector& CorotCrdTransf2d::basicVector(Vector& result, double axial, double turn,
                                      const Vector& ug) const {
    // Both ends lose the same chord rotation, so a rigid turn of the member leaves no end
    // rotation.
    const double atI = ug(rotationDOF(I)) - turn, atJ = ug(rotationDOF(J)) - turn;
    if (hasWarping())
        return result = {axial, atI, ug(rotationDOF(I) + 1), atJ, ug(rotationDOF(J) + 1)};
    return result = {axial, atI, atJ};
}

// The base has to run first, as the chord starts with its L; the direction falls back to the
// initial local axes through the defaults of Chord.
int CorotCrdTransf2d::initialize(Node* nodeI, Node* nodeJ) {
    const int result = ChordCrdTransf::initialize(nodeI, nodeJ);
    chord = {L};
    return result;
}

int CorotCrdTransf2d::update() {
    const Vector& ug = trialDisplacements();
    const Vec3 translation = relativeTranslation(ug);
    const Vec3 current = Vec3(L) + translation;
    const double Ln = current.norm();
    // Leaves before chord, previous or trial is touched, so a failed update keeps the last state
    // and nothing is divided by zero.
    if (Ln == 0)
        return fail(hasWarping() ? -1 : -2, "\n", className(),
                    "::compElemtLengthAndOrientWRTLocalSystem: 0 length\n");
    chord = {Ln, current / Ln, Vec3(-current[1], current[0]) / Ln};

    // atan2 knows the angle only within one turn, so the mean nodal rotation picks the turn. With
    // both nodes and the chord turned by 3.5, atan2 gives -2.783; one turn more gives 3.5 and end
    // rotations of 0 instead of 6.283.
    const double meanRotation = (ug(rotationDOF(I)) + ug(rotationDOF(J))) / 2;
    const double angle = nearestTurn(std::atan2(current[1], current[0]), meanRotation);
    // Ln - L = (Ln² - L²) / (Ln + L), which keeps its digits under small strains.
    const double elongation = translation.dot(Vec3(L) + current) / (Ln + L);
    previous = trial;
    basicVector(trial, elongation, angle, ug);
    return 0;
}

int CorotCrdTransf2d::commitState() {
    committed = trial;
    return 0;
}

// update() moves the committed values into previous and forms trial anew from the displacements,
// so trial matches committed only if the nodes have gone back before this call.
int CorotCrdTransf2d::revertToLastCommit() {
    trial = committed;
    return update();
}

int CorotCrdTransf2d::revertToStart() {
    committed.Zero();
    return revertToLastCommit();
}

const Vector& CorotCrdTransf2d::getBasicIncrDisp() const {
    // One static serves all objects: the next call, on whichever member, overwrites the vector
    // returned here.
    static Vector result;
    result = trial;
    return result -= committed;
}

const Vector& CorotCrdTransf2d::getBasicIncrDeltaDisp() const {
    static Vector result;
    result = trial;
    return result -= previous;
}

// A chord of length 2 along (1, 0) with translation rate (0.3, 0.4) lengthens at 0.3 and turns at
// 0.4 / 2 = 0.2.
CorotCrdTransf2d::ChordRate CorotCrdTransf2d::rateOf(const Vec3& translation) const {
    return {chord.along.dot(translation), chord.across.dot(translation) / chord.length};
}

CorotCrdTransf2d::ChordRate CorotCrdTransf2d::rateOf(const ShapeChange& change) const {
    // As the initial axes turn, the relative translation (a, b) changes by (b, -a) times the angle.
    const Vec3 translation = relativeTranslation(trialDisplacements());
    return rateOf(Vec3(change.length) + change.angle * Vec3(translation[1], -translation[0]));
}

// basicVector is linear in the elongation, the turn and the nodal values, so it holds for their
// rates as well.
Vector& CorotCrdTransf2d::basicRates(Vector& result, const ChordRate& rate,
                                     const Vector& ug) const {
    return basicVector(result, rate.length, rate.angle, ug);
}

const Vector& CorotCrdTransf2d::getBasicTrialVel() const {
    static Vector result;
    const Vector& velocities = gather(&Node::getTrialVel);
    return basicRates(result, rateOf(relativeTranslation(velocities)), velocities);
}

const Vector& CorotCrdTransf2d::getBasicTrialAccel() const {
    static Vector result;
    const ChordRate speed = rateOf(relativeTranslation(gather(&Node::getTrialVel)));
    const Vector& accelerations = gather(&Node::getTrialAccel);
    ChordRate rate = rateOf(relativeTranslation(accelerations));
    // The centripetal and Coriolis terms of polar coordinates.
    rate.length += chord.length * speed.angle * speed.angle;
    // With length 2, lengthening at 0.5 and turning at 3, the length gains 2 * 9 = 18 and the
    // angle loses 2 * 0.5 * 3 / 2 = 1.5.
    rate.angle -= 2 * speed.length * speed.angle / chord.length;
    return basicRates(result, rate, accelerations);
}

const Vector& CorotCrdTransf2d::getGlobalResistingForce(const Vector& q, const Vector& p0) const {
    static WorkArea<Vector> work;
    Vector& forces = work.zeroed(getNumDOF());
    const double shear = (q(momentI) + q(momentJ())) / chord.length;
    forces(rotationDOF(I)) = q(momentI);
    forces(rotationDOF(J)) = q(momentJ());
    if (hasWarping()) {
        forces(rotationDOF(I) + 1) = q(momentI + 1);
        forces(rotationDOF(J) + 1) = q(momentJ() + 1);
    }
    // Moving across the chord lowers both end rotations by 1 / length, hence the minus on the
    // shear. For q = (10, 4, 2) and length 2 the shear is 3 and the force 10 along less 3 across.
    addEndForcePair(forces, q(0) * chord.along - shear * chord.across);
    addFixedEndForces(forces, p0);
    return forces;
}

// Each column of translationMap is the relative translation for a unit of one DOF. Both spans need
// room for getNumDOF() values.
void CorotCrdTransf2d::chordRates(std::span<double> r, std::span<double> z) const {
    for (int dof = 0; dof < getNumDOF(); ++dof) {
        const ChordRate rate = rateOf(Vec3(translationMap(0, dof), translationMap(1, dof)));
        r[dof] = rate.length;
        z[dof] = rate.angle;
    }
}

// What the basic forces add is of their own size, which double precision keeps beside them.
bool CorotCrdTransf2d::addStiffnessOfLoads(const Vector& loads,
                                           std::span<const long double> displacements,
                                           std::span<long double> forces) const {
    const int numDOF = getNumDOF();
    std::array<double, largestNumDOF> r, z;
    chordRates(r, z);
    const long double axial = loads(0) * chord.length;
    const long double shear = (loads(momentI) + loads(momentJ())) / chord.length;
    // Displacements and forces hold one or more vectors end to end, numDOF values each. The
    // product needs only the two sums along and turn, not the matrix; it has to agree with the
    // geometric terms in getGlobalStiffMatrix.
    for (std::size_t first = 0; first < displacements.size(); first += numDOF) {
        const long double* u = displacements.data() + first;
        long double along = 0, turn = 0;
        for (int dof = 0; dof < numDOF; ++dof) {
            along += r[dof] * u[dof];
            turn += z[dof] * u[dof];
        }
        for (int dof = 0; dof < numDOF; ++dof)
            forces[first + dof] +=
                z[dof] * (axial * turn + shear * along) + r[dof] * (shear * turn);
    }
    return true;
}

const Matrix& CorotCrdTransf2d::getGlobalStiffMatrix(const Matrix& kb, const Vector& q) const {
    // r and z are the derivatives of the chord's length and angle by the global DOFs.
    const int numDOF = getNumDOF();
    static Matrix plain(3, 6), warped(largestNumBasic, largestNumDOF);
    Matrix& compatibility = hasWarping() ? warped : plain;
    std::array<double, largestNumDOF> r, z;
    chordRates(r, z);
    for (int dof = 0; dof < numDOF; ++dof) {
        for (int row = 0; row < getNumBasic(); ++row)
            compatibility(row, dof) = initialCompatibility(row, dof);
        // These rows replace the initial ones, which held for the undeformed chord; only the
        // warping rows, if there are any, stay as copied.
        compatibility(0, dof) = r[dof];
        compatibility(momentI, dof) = (dof == rotationDOF(I) ? 1 : 0) - z[dof];
        compatibility(momentJ(), dof) = (dof == rotationDOF(J) ? 1 : 0) - z[dof];
    }

    Matrix& stiffness = globalMatrix();
    stiffness.addMatrixTripleProduct(0.0, compatibility, kb, 1.0);
    // The geometric part, with q held fixed: r changes by length * z times the turn, and z by -(r
    // * turn + z * stretch) / length, which gives the symmetric sum below.
    const double shear = (q(momentI) + q(momentJ())) / chord.length;
    for (int j = 0; j < numDOF; ++j)
        for (int i = 0; i < numDOF; ++i)
            stiffness(i, j) +=
                q(0) * chord.length * z[i] * z[j] + shear * (r[i] * z[j] + z[i] * r[j]);
    return stiffness;
}

const Vector& CorotCrdTransf2d::getBasicTrialDispShapeSensitivity() const {
    static Vector result;
    const ShapeChange change = shapeChange();
    const ChordRate rate = rateOf(change);
    // The elongation is Ln - L, so the growth of L itself comes off; the nodal rotations are
    // fixed, so both ends lose the chord's turn.
    result = {rate.length - change.length, -rate.angle, -rate.angle};
    // The list reads the three old values before the assignment resizes the vector; warping does
    // not depend on the shape.
    if (hasWarping())
        result = {result(0), result(1), 0, result(2), 0};
    return result;
}

const Vector& CorotCrdTransf2d::getBasicDisplTotalSensitivity(int gradIndex) const {
    static Vector result;
    // The qualified name bypasses an override in a derived class. The reference stays valid, as
    // that function has its own static.
    const Vector& shapePart = CorotCrdTransf2d::getBasicTrialDispShapeSensitivity();
    const Vector& dug = displacementSensitivities(gradIndex);
    return basicRates(result, rateOf(relativeTranslation(dug)), dug) += shapePart;
}

const Vector& CorotCrdTransf2d::getGlobalResistingForceShapeSensitivity(const Vector& q,
                                                                        const Vector& p0,
                                                                        int) const {
    static WorkArea<Vector> work;
    Vector& forces = work.zeroed(getNumDOF());
    const ShapeChange change = shapeChange();
    const ChordRate rate = rateOf(change);
    // The chord's turn in space: that of the initial axes plus that of the chord within them.
    const double turn = change.angle + rate.angle;
    const double shear = (q(momentI) + q(momentJ())) / chord.length;
    // The derivative of q(0) * along - shear * across with q fixed: along turns towards across,
    // across towards -along, and the shear falls as the chord lengthens. The moments do not
    // change, so their entries stay zero.
    addEndForcePair(forces, shear * turn * chord.along +
                                (q(0) * turn + shear * rate.length / chord.length) * chord.across);
    addTurningFixedEndForces(forces, p0, change.angle);
    return forces;
}

void CorotCrdTransf2d::Print(VLM_Stream& out, int) {
    printType(out);
    printOffsetRows(out);
}

// One list serves sending and receiving, so its order is the message format. The chord is not in
// it; initialize() and update() form it.
int CorotCrdTransf2d::transfer(Transfer& io) {
    if (io.vector(getDbTag(), committed, offsets, initialDisp, tagField()) < 0)
        return io.fail(-1, " CorotCrdTransf2d::sendSelf() - data could not be sent\n",
                       " CorotCrdTransf2d::recvSelf() - data could not be received\n");
    if (io.receiving()) {
        trial = committed;
        initialDispRead = true;
    }
    return 0;
}

} // namespace velmora
