#include "element/transformation/CorotCrdTransf3d.h"

#include "core/channel/Transfer.h"
#include "element/transformation/ChordFrame.h"

namespace velmora {

namespace {

constexpr int numBasic = 6, numDOF = 12;
/// Its place among the local deformations.
constexpr int elongation = 6;

using Triad = Eigen::Map<Eigen::Quaterniond>;
using ConstTriad = Eigen::Map<const Eigen::Quaterniond>;

Eigen::Vector3d toEigen(const Vec3& v) {
    return {v[0], v[1], v[2]};
}

/// The rotation that takes the global axes to the unit axes x, y and x × y.
Eigen::Quaterniond orientationOf(const Vec3& x, const Vec3& y) {
    Eigen::Matrix3d axes;
    axes << toEigen(x), toEigen(y), toEigen(crossProduct(x, y));
    return Eigen::Quaterniond(axes);
}

void reportNoRates(const char* operation) {
    report("WARNING CorotCrdTransf3d::", operation,
           "() - has not been implemented yet. Returning zeros.\n");
}

/// The basic deformations that go with the six end angles and the elongation.
void toBasic(const double* angles, double stretch, double* basic) {
    const double values[] = {stretch,    angles[1],  angles[4],
                             -angles[2], -angles[5], angles[3] - angles[0]};
    std::copy(std::begin(values), std::end(values), basic);
}

/// The moments that are conjugate to the six end angles.
ChordFrame::Angles toEndMoments(const Vector& q) {
    return ChordFrame::Angles{-q(5), q(1), -q(3), q(5), q(2), -q(4)};
}

} // namespace

const ChordCrdTransf::Kind CorotCrdTransf3d::kind{.classTag = classTag,
                                                  .className = "CorotCrdTransf3d",
                                                  .dimension = 3,
                                                  .axesRoutine = "getElementLengthAndOrientation"};

CorotCrdTransf3d::CorotCrdTransf3d() : ChordCrdTransf(0, kind) {}

CorotCrdTransf3d::CorotCrdTransf3d(int tag, const Vector& vecxzPlane, const Vector& offsetI,
                                   const Vector& offsetJ)
    : ChordCrdTransf(tag, kind, offsetI, offsetJ) {
    if (vecxzPlane.Size() == 3)
        vecxz = Vec3::leading(vecxzPlane);
    else
        report("CorotCrdTransf3d::CorotCrdTransf3d:  Vector that defines local xz plane is "
               "invalid\nSize must be 3\n. Using (0,0,1)");
    if (hasOffsets()) {
        report("CorotCrdTransf3d::CorotCrdTransf3d: rigid joint zones not implemented yet\n"
               "Using zero values\n");
        offsets[I].Zero();
        offsets[J].Zero();
    }
}

CorotCrdTransf3d::State CorotCrdTransf3d::undeformedState() const {
    State state;
    for (Quaternion& triad : state.triads)
        Triad(triad.data()) = orientationOf(axes[0], axes[1]);
    return state;
}

int CorotCrdTransf3d::initialize(Node* nodeI, Node* nodeJ) {
    // A fresh copy starts anew; an object that was received or initialized before has its triads.
    const bool hasTriads = initialDispRead && committed.triads[I] != Quaternion{};
    const Vec3 formerChord = axes[0];
    if (const int result = ChordCrdTransf::initialize(nodeI, nodeJ); result < 0)
        return result;
    if (!hasTriads)
        trial = committed = undeformedState();
    else if (formerChord != axes[0])
        turnTriadsFrom(formerChord);
    deformedLength = L;
    chordDirection = axes[0];
    compatibility = initialCompatibility;
    return 0;
}

void CorotCrdTransf3d::turnTriadsFrom(const Vec3& formerChord) {
    const Vec3 y = crossProduct(vecxz, formerChord);
    const Eigen::Quaterniond former = orientationOf(formerChord, y / y.norm());
    const Eigen::Quaterniond change = former.conjugate() * orientationOf(axes[0], axes[1]);
    for (State* state : {&trial, &committed})
        for (Quaternion& triad : state->triads)
            Triad(triad.data()) *= change;
}

int CorotCrdTransf3d::update() {
    const Vector& ug = trialDisplacements();
    const Vec3 translation = endTranslation(J, ug) - endTranslation(I, ug);
    const Vec3 chord = L * axes[0] + translation;
    if (chord.isZero())
        return fail(-2, "\nCorotCrdTransf3d::update: 0 deformed length\n");
    // Ends that translate alike keep the chord of the start, as `initialize` gave it: formed
    // anew, its length and direction round to 1e-16 off.
    const bool apart = !translation.isZero();
    deformedLength = apart ? chord.norm() : L;
    chordDirection = apart ? chord / deformedLength : axes[0];

    for (End end : {I, J})
        followNode(end, rotation(end, ug));

    const ChordFrame frame = currentFrame();
    previousLocalDefs = trial.localDefs;
    // Where neither the chord nor the triads have left the start, the member is not deformed:
    // the angles between them, formed from the triads' quaternions, round to 1e-16, which a
    // member of 1e30, whose ends a tie moves alike, turns into moments beside which the rest is
    // lost.
    const State start = apart ? State{} : undeformedState();
    if (!apart && trial.triads == start.triads)
        ChordFrame::Angles::Map(trial.localDefs.data()).setZero();
    else
        ChordFrame::Angles::Map(trial.localDefs.data()) = frame.angles();
    // Ln - L = (Ln² - L²) / (Ln + L), which keeps its digits under small strains.
    trial.localDefs[elongation] = translation.dot(L * axes[0] + chord) / (deformedLength + L);
    buildBasicToGlobal(frame);
    return 0;
}

void CorotCrdTransf3d::followNode(End end, const Vec3& nodalRotation) {
    const Vec3 increment = nodalRotation - trial.rotations[end];
    trial.rotations[end] = nodalRotation;
    if (const double angle = increment.norm(); angle != 0) {
        Triad triad(trial.triads[end].data());
        triad = (Eigen::AngleAxisd(angle, toEigen(increment / angle)) * triad).normalized();
    }
}

void CorotCrdTransf3d::buildBasicToGlobal(const ChordFrame& frame) {
    toBasicMap(frame.angleGradients().data(), compatibility);
}

void CorotCrdTransf3d::toBasicMap(const double* angles, Matrix& result) const {
    std::array<double, numDOF> stretches{};
    for (int k = 0; k < 3; ++k) {
        stretches[k] = -chordDirection[k];
        stretches[numNodeDOF() + k] = chordDirection[k];
    }
    for (int dof = 0; dof < result.noCols(); ++dof)
        toBasic(angles + 6 * dof, stretches[dof], result.column(dof));
}

ChordFrame CorotCrdTransf3d::currentFrame() const {
    return {ConstTriad(trial.triads[I].data()), ConstTriad(trial.triads[J].data()),
            toEigen(chordDirection), deformedLength};
}

int CorotCrdTransf3d::commitState() {
    committed = trial;
    return 0;
}

int CorotCrdTransf3d::revertToLastCommit() {
    trial = committed;
    return update();
}

int CorotCrdTransf3d::revertToStart() {
    committed = undeformedState();
    return revertToLastCommit();
}

const Vector& CorotCrdTransf3d::basicChange(Vector& result, const LocalDeformations& from,
                                            const LocalDeformations& to) {
    LocalDeformations change;
    std::transform(to.begin(), to.end(), from.begin(), change.begin(), std::minus());
    toBasic(change.data(), change[elongation], result.data());
    return result;
}

const Vector& CorotCrdTransf3d::getBasicTrialDisp() const {
    static Vector result(numBasic);
    return basicChange(result, {}, trial.localDefs);
}

const Vector& CorotCrdTransf3d::getBasicIncrDisp() const {
    static Vector result(numBasic);
    return basicChange(result, committed.localDefs, trial.localDefs);
}

const Vector& CorotCrdTransf3d::getBasicIncrDeltaDisp() const {
    static Vector result(numBasic);
    return basicChange(result, previousLocalDefs, trial.localDefs);
}

const Vector& CorotCrdTransf3d::getBasicTrialVel() const {
    reportNoRates("getBasicTrialVel");
    return zeros(getNumBasic());
}

const Vector& CorotCrdTransf3d::getBasicTrialAccel() const {
    reportNoRates("getBasicTrialAccel");
    return zeros(getNumBasic());
}

const Vector& CorotCrdTransf3d::getGlobalResistingForce(const Vector& q, const Vector& p0) const {
    static Vector forces(numDOF);
    forces.addMatrixTransposeVector(0.0, compatibility, q, 1.0);
    addFixedEndForces(forces, p0);
    return forces;
}

const Matrix& CorotCrdTransf3d::getGlobalStiffMatrix(const Matrix& kb, const Vector& q) const {
    // K = Tᵀ kb dv/du + d(Tᵀ)/du q: the derivative of the global forces Tᵀ q, whose map T takes
    // the mean triad to turn by half of each node's spin, when the basic forces follow the exact
    // basic deformations.
    static Matrix deformationRates(numBasic, numDOF);
    const ChordFrame::Linearization linearization = currentFrame().linearize(toEndMoments(q), q(0));
    toBasicMap(linearization.angles.data(), deformationRates);
    Matrix& stiffness = globalMatrix();
    stiffness.addMatrixTripleProduct(0.0, compatibility, kb, deformationRates, 1.0);
    ChordFrame::Stiffness::Map(stiffness.data()) += linearization.forces;
    return stiffness;
}

// What the basic forces add is of their own size, which double precision keeps beside them.
bool CorotCrdTransf3d::addStiffnessOfLoads(const Vector& loads,
                                           std::span<const long double> displacements,
                                           std::span<long double> forces) const {
    const ChordFrame::Stiffness geometric =
        currentFrame().linearize(toEndMoments(loads), loads(0)).forces;
    for (std::size_t first = 0; first < displacements.size(); first += numDOF)
        for (int row = 0; row < numDOF; ++row)
            for (int col = 0; col < numDOF; ++col)
                forces[first + row] += geometric(row, col) * displacements[first + col];
    return true;
}

const Vector& CorotCrdTransf3d::getBasicDisplSensitivity(int gradIndex) const {
    // A rotation's sensitivity turns the triad about the fixed axes, as an increment does.
    static Matrix deformationRates(numBasic, numDOF);
    static Vector result(numBasic);
    toBasicMap(currentFrame().linearize(ChordFrame::Angles::Zero(), 0).angles.data(),
               deformationRates);
    result.addMatrixVector(0.0, deformationRates, displacementSensitivities(gradIndex), 1.0);
    return result;
}

const Vector& CorotCrdTransf3d::getBasicDisplTotalSensitivity(int gradIndex) const {
    return getBasicDisplSensitivity(gradIndex);
}

void CorotCrdTransf3d::Print(VLM_Stream& out, int) {
    printType(out);
    out << "\tvAxis: " << Vector(vecxz.data(), 3);
    printOffsetRows(out);
}

int CorotCrdTransf3d::transfer(Transfer& io) {
    if (io.vector(getDbTag(), committed.localDefs, committed.triads, axes[0], vecxz, offsets,
                  committed.rotations, Unused{}, initialDisp, L, deformedLength, tagField()) < 0)
        return io.fail(-1, " CorotCrdTransf3d::sendSelf() - data could not be sent\n",
                       " CorotCrdTransf3d::recvSelf() - data could not be received\n");
    if (io.receiving()) {
        trial = committed;
        initialDispRead = true;
    }
    return 0;
}

} // namespace velmora
