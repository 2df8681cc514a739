/*
 * Computes a shear-flexible beam-column directly in the displacements of its nodes, for plane and
 * space frames alike. Connecting runs setUp(), which finds length and axes, forms the local
 * matrices and rotates them to global axes; later queries only combine these stored results. With
 * a geometric stiffness, tangent and forces add that matrix scaled by the current axial force.
 * Member loads are kept apart as local fixed-end forces, so rebuilding the matrices leaves them
 * alone. Any change of a property must be followed by setUp() before the matrices reflect it.
 */
#include "element/frame/elastic/ElasticTimoshenkoBeam.h"

#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "element/frame/LocalMatrix.h"
#include "element/frame/MemberLoad.h"

#include <cmath>

namespace velmora {

namespace {

/// a φ² + b φ + c
struct Quadratic {
    // Horner's form. The recurring (1, 2, 1) is (1 + φ)²: φ = 0.5 gives (0.5 + 2) * 0.5 + 1 =
    // 2.25.
    double operator()(double a, double b, double c) const { return (a * phi + b) * phi + c; }

    double phi;
};

bool isFinite(const Matrix& matrix) {
    return std::all_of(matrix.begin(), matrix.end(), [](double x) { return std::isfinite(x); });
}

} // namespace

ElasticTimoshenkoBeam::ElasticTimoshenkoBeam(const Kind& kind)
    : FrameElement(0, kind, {}), localFixedEndForces(layout.numDOF()) {}

ElasticTimoshenkoBeam::ElasticTimoshenkoBeam(int tag, const Kind& kind, const Member& member,
                                             const Parameters& parameters,
                                             const CrdTransf& transformation)
    : FrameElement(tag, kind, member), parameters(parameters),
      localFixedEndForces(layout.numDOF()) {
    // The copy has to come first, because chooseGeometry() reads the type of the stored
    // transformation.
    copyTransformation(transformation, "",
                       "() - failed to get copy of coordinate transformation.\n");
    chooseGeometry(getClassType());
}

void ElasticTimoshenkoBeam::chooseGeometry(const char* routine) {
    const std::string_view type = crdTransf->getClassType();
    // Decided by the prefix of the class name, so a transformation whose name starts otherwise is
    // treated as linear. A corotational one is accepted with a warning and handled like PDelta.
    geometricNonlinearity = type.starts_with("PDelta") || type.starts_with("Corot");
    if (type.starts_with("Corot"))
        report("\nWARNING ", getClassType(), "::", routine, "() - Element: ", getTag(), "\n",
               "Unsupported Corotational transformation assigned.\n",
               "Using PDelta transformation instead.\n");
}

int ElasticTimoshenkoBeam::connect() {
    return FrameElement::connect() < 0 ? -1 : setUp();
}

void ElasticTimoshenkoBeam::reportDefect(Defect defect) const {
    if (defect == Defect::Transformation)
        report(getClassType(), "::setDomain() - error initializing coordinate transformation.\n");
    else if (defect == Defect::ZeroLength)
        report(layout.inSpace() ? "WARNING " : "", getClassType(),
               "::setUp()  - element: ", getTag(), " has zero length.\n");
    else
        report(getClassType(), "::setDomain() - node ", endWith(defect) + 1, ": ",
               externalNodes(endWith(defect)), " has incorrect number of DOF (not ",
               layout.numNodeDOF, ").\n");
}

// The order is fixed: the length is a divisor in everything that follows, and toGlobal() needs the
// axes. It can be called again after a property changes, since each matrix is assigned anew.
int ElasticTimoshenkoBeam::setUp() {
    const Vec3 chord = Vec3::leading(node(1).getCrds(), layout.dimension) -
                       Vec3::leading(node(0).getCrds(), layout.dimension);
    L = chord.norm();
    if (L == 0) {
        reportDefect(Defect::ZeroLength);
        return -1;
    }
    findAxes(chord);
    formStiffness();
    initialStiff = toGlobal(localStiff);
    geometricStiff = toGlobal(localGeometricStiff);
    if (hasMass() && cMass != 0)
        massMatrix = toGlobal(consistentMass());
    else
        massMatrix = lumpedMass(hasMass() ? rho * L : 0);

    // Catches divisions by zero after the fact. A zero G or shear area makes φ infinite for a
    // bending plane with nonzero E * I; the factor 1 / (1 + φ) is then 0, and 0 times (4 + φ) is
    // not a number. With a consistent mass, a zero A does the like through rho / A.
    if (isFinite(initialStiff) && isFinite(massMatrix))
        return 0;
    return fail(-1, getClassType(), "::setUp() - element: ", getTag(),
                " has no finite stiffness or mass; check G and the areas.\n");
}

void ElasticTimoshenkoBeam::findAxes(const Vec3& chord) {
    // The rows are the local axes in global components. In the plane, y is the chord turned by 90
    // degrees: a chord of (3, 4) gives x = (0.6, 0.8) and y = (-0.8, 0.6), and the third row
    // passes the rotation through. In space the transformation replaces all three.
    Vector axes[] = {{chord[0] / L, chord[1] / L, 0}, {-chord[1] / L, chord[0] / L, 0}, {0, 0, 1}};
    if (layout.inSpace())
        crdTransf->getLocalAxes(axes[0], axes[1], axes[2]);

    globalToLocal = Matrix(getNumDOF(), getNumDOF());
    // The same 3 by 3 block repeats along the diagonal for each triple of freedoms: one per node
    // in the plane, and two in space, for translations and rotations.
    for (int first = 0; first < getNumDOF(); first += 3)
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                globalToLocal(first + row, first + col) = axes[row](col);
}

// Iz goes with Avy and Iy with Avz, because bending about one axis shears the section along the
// other. E = 200, I = 1, L = 10, G = 80 and a shear area of 3 give φ = 2400 / 24000 = 0.1. Each
// entry refers to a plane of the layout rather than copying it, so the list must not outlive the
// element.
std::vector<ElasticTimoshenkoBeam::Flexure> ElasticTimoshenkoBeam::flexures() const {
    const auto flexure = [&](const BendingPlane& plane, double I, double shearArea) {
        return Flexure{plane, I, 12 * parameters.E * I / (L * L * parameters.G * shearArea)};
    };
    std::vector<Flexure> list{flexure(layout.planes[0], parameters.Iz, parameters.Avy)};
    if (layout.inSpace())
        list.push_back(flexure(layout.planes[1], parameters.Iy, parameters.Avz));
    return list;
}

void ElasticTimoshenkoBeam::formStiffness() {
    localStiff = Matrix(getNumDOF(), getNumDOF());
    localGeometricStiff = localStiff;

    const double axial = parameters.E * parameters.A / L;
    addUncoupledTerms(localStiff, FrameLayout::axial, axial, -axial);
    if (layout.inSpace()) {
        const double torsional = parameters.G * parameters.Jx / L;
        addUncoupledTerms(localStiff, FrameLayout::twist, torsional, -torsional);
    }
    for (const auto& [plane, I, phi] : flexures()) {
        const Quadratic of{phi};
        // For φ = 0 these are the familiar 12EI/L³, 6EI/L², 4EI/L and 2EI/L. Shear flexibility
        // lowers them, and for φ above 2 the term that couples the two end rotations turns
        // negative.
        addBendingTerms(localStiff, plane, parameters.E * I / (L * L * L * (1 + phi)),
                        {12, -12, 6 * L, 6 * L, (4 + phi) * L * L, (2 - phi) * L * L});
        // Formed for an axial force of 1 and scaled by the actual one at each use. For φ = 0 the
        // terms reduce to 6/(5L), 1/10, 2L/15 and -L/30.
        addBendingTerms(localGeometricStiff, plane, 1 / (30 * L * of(1, 2, 1)),
                        {of(30, 60, 36), -of(30, 60, 36), 3 * L, 3 * L, of(2.5, 5, 4) * L * L,
                         -of(2.5, 5, 1) * L * L});
    }
}

Matrix ElasticTimoshenkoBeam::consistentMass() const {
    const double total = rho * L;
    const double density = rho / parameters.A;
    Matrix local(getNumDOF(), getNumDOF());
    addLinearInertia(local, FrameLayout::axial, total);
    if (layout.inSpace())
        addLinearInertia(local, FrameLayout::twist, density * parameters.Jx * L);

    for (const auto& [plane, I, phi] : flexures()) {
        const Quadratic of{phi};
        // The two translational terms add up to 105(1 + φ)², and the divisor is 210(1 + φ)², so
        // each end carries half the mass at any φ. For φ = 0 they are the usual 78/210 and 27/210
        // of the total.
        const BendingTerms translational{of(70, 147, 78),          of(35, 63, 27),
                                         of(35, 77, 44) * L / 4,   -of(35, 63, 26) * L / 4,
                                         of(7, 14, 8) * L * L / 4, -of(7, 14, 6) * L * L / 4};
        // Changes sign at φ = 0.2. The terms 36 and -36 cancel when both ends move alike, so
        // rotary inertia adds nothing to a rigid translation.
        const double coupling = (3 - 15 * phi) * L;
        const BendingTerms rotary{
            36, -36, coupling, coupling, of(10, 5, 4) * L * L, of(5, -5, -1) * L * L};
        addBendingTerms(local, plane, total / (210 * of(1, 2, 1)), translational);
        addBendingTerms(local, plane, density * I / (30 * L * of(1, 2, 1)), rotary);
    }
    return local;
}

Matrix ElasticTimoshenkoBeam::toGlobal(const Matrix& local) const {
    // The rows of globalToLocal are the local axes, so it brings displacements into local axes and
    // its transpose brings forces back.
    return globalToLocal.transposeTimes(local * globalToLocal);
}

EndVector ElasticTimoshenkoBeam::localDisplacements() const {
    EndVector localDisp(getNumDOF());
    // The factor 0.0 discards what the vector held, so only the rotated trial displacements
    // remain.
    localDisp.addMatrixVector(0.0, globalToLocal, gather(&Node::getTrialDisp), 1.0);
    return localDisp;
}

double ElasticTimoshenkoBeam::axialForce(const Vector& localDisp) const {
    const double elongation =
        localDisp(layout.numNodeDOF + FrameLayout::axial) - localDisp(FrameLayout::axial);
    return parameters.E * parameters.A / L * elongation;
}

const Matrix& ElasticTimoshenkoBeam::getTangentStiff() const {
    // The linear case returns the stored matrix and needs no displacements.
    if (!geometricNonlinearity)
        return initialStiff;
    Matrix& tangent = workMatrix();
    tangent = initialStiff;
    // The axial force comes from the present trial displacements, so the tangent has to be asked
    // for again after they change.
    tangent.addMatrix(1.0, geometricStiff, axialForce(localDisplacements()));
    return tangent;
}

// Sums fixed-end forces, elastic forces and, if it applies, the geometric part. The axial force is
// taken from the same displacements that the matrix multiplies, which matches the tangent.
EndVector ElasticTimoshenkoBeam::localForces() const {
    const EndVector localDisp = localDisplacements();
    EndVector forces = localFixedEndForces;
    forces.addMatrixVector(1.0, localStiff, localDisp, 1.0);
    if (geometricNonlinearity)
        forces.addMatrixVector(1.0, localGeometricStiff, localDisp, axialForce(localDisp));
    return forces;
}

const Vector& ElasticTimoshenkoBeam::getResistingForce() const {
    Vector& forces = workVector();
    // Before connection there is no rotation matrix to apply. The test lets Print() ask for forces
    // on an element that has not met its nodes.
    if (isConnected())
        forces.addMatrixTransposeVector(0.0, globalToLocal, localForces(), 1.0);
    return forces;
}

void ElasticTimoshenkoBeam::zeroLoad() {
    FrameElement::zeroLoad();
    localFixedEndForces.Zero();
}

int ElasticTimoshenkoBeam::addLoad(ElementalLoad& load, double loadFactor) {
    const auto applied = MemberLoad::read(load, loadFactor, layout);
    // Only uniform loads are taken; other shapes are refused before anything is added.
    if (!applied || applied->shape != MemberLoad::Shape::Uniform)
        return fail(-1, getClassType(), "::addLoad() - load type unknown for element: ", getTag(),
                    ".\n");

    const int j = layout.numNodeDOF;
    for (int direction = 0; direction < layout.dimension; ++direction)
        for (int first : {0, j})
            localFixedEndForces(first + direction) -= applied->force[direction] * L / 2;
    for (const BendingPlane& plane : layout.planes) {
        // The end moments are wL²/12 with opposite signs at the two ends. Shear deformation does
        // not alter them for a uniform load, so a change of properties leaves stored loads valid.
        // The plane's sign adapts them to its direction of rotation.
        const double moment = plane.sign * applied->force[plane.translation] * L * L / 12;
        localFixedEndForces(plane.rotation) -= moment;
        localFixedEndForces(j + plane.rotation) += moment;
    }
    return 0;
}

std::span<const FrameResponse> ElasticTimoshenkoBeam::responses() const {
    static const FrameResponse rows[][2] = {
        {FrameResponse::globalForce(planeFrame), FrameResponse::localForce(planeFrame)},
        {FrameResponse::globalForce(spaceFrame), FrameResponse::localForce(spaceFrame)},
    };
    return rows[layout.inSpace() ? 1 : 0];
}

// The pointers lead into this element, so a value written through them reaches the matrices only
// at the next setUp().
std::vector<FrameElement::Property> ElasticTimoshenkoBeam::properties() {
    auto& [E, G, A, Jx, Iy, Iz, Avy, Avz] = parameters;
    if (!layout.inSpace())
        return {{"E", &E}, {"G", &G}, {"A", &A}, {"Iz", &Iz}, {"Avy", &Avy}};
    return {{"E", &E},   {"G", &G},   {"A", &A},     {"J", &Jx},
            {"Iy", &Iy}, {"Iz", &Iz}, {"Avy", &Avy}, {"Avz", &Avz}};
}

int ElasticTimoshenkoBeam::updateParameter(int parameterID, Information& info) {
    const Parameters before = parameters;
    if (FrameElement::updateParameter(parameterID, info) < 0)
        return -1;
    // An unconnected element has no length yet, so the value is accepted here and tested when
    // setUp() runs on connection.
    if (!isConnected() || setUp() == 0)
        return 0;
    // The failed attempt has already overwritten the matrices, so restoring the properties is not
    // enough: they must be built again from the old values.
    parameters = before;
    setUp();
    return -1;
}

void ElasticTimoshenkoBeam::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    const auto& [E, G, A, Jx, Iy, Iz, Avy, Avz] = parameters;
    out << "Element: " << getTag() << "  type: " << getClassType()
        << "  iNode: " << externalNodes(0) << "  jNode: " << externalNodes(1) << "\n";
    out << "  E: " << E << "  G: " << G << "\n";
    out << "  A: " << A;
    if (layout.inSpace())
        out << "  Jx: " << Jx << "  Iy: " << Iy;
    out << "  Iz: " << Iz << "  Avy: " << Avy;
    if (layout.inSpace())
        out << "  Avz: " << Avz;
    // A default-constructed element may have no transformation, hence the test.
    out << "\n  coordTransf: " << (crdTransf ? crdTransf->getClassType() : "") << "\n";
    out << "  rho: " << rho << "  cMass: " << cMass << "\n";
    out << "  resisting force: " << getResistingForce() << "\n";
}

int ElasticTimoshenkoBeam::transfer(Transfer& io) {
    auto& [E, G, A, Jx, Iy, Iz, Avy, Avz] = parameters;
    MemberKey key = io.keyOf(crdTransf);
    // The section properties sit in the middle of the record, three for a plane beam and six for a
    // space beam, so sender and receiver must agree on the dimension.
    const auto record = [&](auto&... section) {
        return io.vector(getDbTag(), tagField(), externalNodes, E, G, section..., rho, cMass,
                         rayleigh, key);
    };
    const char* couldNot =
        io.pick("::sendSelf() - could not send ", "::recvSelf() - could not receive ");

    const int dataResult = layout.inSpace() ? record(A, Jx, Iy, Iz, Avy, Avz) : record(A, Iz, Avy);
    if (dataResult < 0)
        return fail(dataResult, getClassType(), couldNot, "data Vector.\n");
    if (!io.recreate(crdTransf, key))
        return fail(-1, getClassType(), "::recvSelf() - could not get a CrdTransf",
                    layout.dimension, "d.\n");
    if (const int result = crdTransf->transfer(io); result < 0)
        return fail(result, getClassType(), couldNot, "CoordTransf.\n");
    // The geometric flag is not in the record; the receiver derives it from the type of the
    // transformation it has just obtained.
    if (io.receiving())
        chooseGeometry("recvSelf");
    return reconnect(io);
}

} // namespace velmora
