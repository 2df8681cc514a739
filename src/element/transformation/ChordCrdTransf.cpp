/*
 * Turns the positions of two nodes into the length and local axes of a straight member, and from
 * these into linear maps between nodal displacements and basic deformations. initialize must
 * succeed first: it reads the starting displacements, then the chord and axes, then fills
 * translationMap and initialCompatibility, on which the stiffness and force methods rest.
 * Displacements pass through the maps to basic deformations, and forces return through their
 * transposes. The extended-precision product works the same geometry out again from nodes, offsets
 * and starting displacements, so a change to the basic deformations must be made in both places.
 * Vector and matrix results live in static work storage shared between objects, so a caller must
 * use or copy them before the next call.
 */
#include "element/transformation/ChordCrdTransf.h"

#include "core/Error.h"
#include "core/numeric/WorkArea.h"
#include "element/ShapeSensitivity.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// The sine below which vecxz counts as parallel to the chord.
constexpr double parallelTolerance = 1e-12;

int nodeDOFIn(int dimension, bool warping) {
    if (dimension == 3)
        return 6;
    return warping ? 4 : 3;
}

/// In the plane and in space, a member has as many basic forces as a node has DOFs; warping adds
/// one at each end.
int numBasicIn(int dimension, bool warping) {
    return warping ? 5 : nodeDOFIn(dimension, warping);
}

using Exact3 = std::array<long double, 3>;

long double dotOf(const Exact3& a, const Exact3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Exact3 crossOf(const Exact3& a, const Exact3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Exact3 scaled(const Exact3& a, long double factor) {
    return {a[0] * factor, a[1] * factor, a[2] * factor};
}

} // namespace

// The sizes come from `kind`, not from `traits`, because `traits` is declared last and is not yet
// bound here. `initialDisp` must stay declared before the two matrices that ask for its size. A
// plain plane member gets a 3 by 6 compatibility matrix, one with warping 5 by 8, and one in space
// 6 by 12. Only a reference to `kind` is kept, so it must outlive the object.
ChordCrdTransf::ChordCrdTransf(int tag, const Kind& kind)
    : CrdTransf(tag, kind.classTag), offsets{Vector(kind.dimension), Vector(kind.dimension)},
      initialDisp(2 * nodeDOFIn(kind.dimension, kind.warping)),
      translationMap(kind.dimension, initialDisp.Size()),
      initialCompatibility(numBasicIn(kind.dimension, kind.warping), initialDisp.Size()),
      traits(kind) {}

ChordCrdTransf::ChordCrdTransf(int tag, const Kind& kind, const Vector& offsetI,
                               const Vector& offsetJ)
    : ChordCrdTransf(tag, kind) {
    setOffset(I, offsetI);
    setOffset(J, offsetJ);
}

void ChordCrdTransf::setOffset(End end, const Vector& offset) {
    if (offset.Size() == dimension())
        offsets[end] = offset;
    else
        report(traits.className, "::", traits.className,
               ":  Invalid rigid joint offset vector for node ", end == I ? "I" : "J",
               "\nSize must be ", dimension(), "\n");
}

// Returns 0, or -1 for unusable nodes, -2 for a zero length and -3 for a vecxz parallel to the
// chord. After a failure the maps are not rebuilt.
int ChordCrdTransf::initialize(Node* nodeI, Node* nodeJ) {
    nodes = {nodeI, nodeJ};
    for (const Node* node : nodes) {
        if (!node)
            return fail(-1, "\n", traits.className,
                        "::initialize\ninvalid pointers to the element nodes\n");
        // Nodes may have more DOFs than the member uses, since gather copies only the leading
        // ones; fewer would make it read past the end.
        if (node->getNumberDOF() < numNodeDOF() || node->getCrds().Size() < dimension())
            return fail(-1, "\n", traits.className, "::initialize\nnode ", node->getTag(),
                        " has too few coordinates or degrees of freedom\n");
    }
    // Read once only, so a second call keeps the first undeformed state even if the nodes have
    // moved since. freshCopy clears the flag to have it read again.
    if (!initialDispRead) {
        // gather returns the shared work vector, so the values must be copied into a member here.
        initialDisp = gather(&Node::getDisp);
        initialDispRead = true;
    }
    if (const int result = computeElemtLengthAndOrien(); result < 0)
        return result;
    buildMaps();
    return 0;
}

int ChordCrdTransf::computeElemtLengthAndOrien() {
    Vec3 chord;
    for (int k = 0; k < dimension(); ++k)
        chord[k] = (nodes[J]->getCrds()(k) - nodes[I]->getCrds()(k)) +
                   (offsets[J](k) - offsets[I](k)) +
                   (initialDisp(numNodeDOF() + k) - initialDisp(k));
    L = chord.norm();
    if (L == 0)
        return fail(-2, "\n", traits.className, "::", traits.lengthRoutine, ": 0 length\n");

    const Vec3 x = chord / L;
    const Vec3 normal = crossProduct(vecxz, x);
    // As x is a unit vector, the norm of `normal` is that of vecxz times the sine between them, so
    // the test does not depend on the length of vecxz. The negated form also refuses a zero vecxz
    // and NaN.
    if (!(normal.norm() > parallelTolerance * vecxz.norm()))
        return fail(-3, "\n", traits.className, "::", traits.axesRoutine,
                    "\nvector v that defines plane xz is parallel to x axis\n");
    const Vec3 y = normal / normal.norm();
    // Set only once both checks have passed. With vecxz along Z and the chord along X, y is Y and
    // z is Z.
    axes = {x, y, crossProduct(x, y)};
    return 0;
}

// Needs L and the axes. `unit` is the shared work vector, so nothing called in the loop may use
// workVector.
void ChordCrdTransf::buildMaps() {
    // Both maps are linear, so each column is the image of one unit displacement.
    Vector& unit = workVector();
    for (int dof = 0; dof < unit.Size(); ++dof) {
        unit.Zero();
        unit(dof) = 1;
        const Vec3 translation = relativeTranslation(unit);
        std::copy_n(translation.begin(), dimension(), translationMap.column(dof));

        const Vec3 rotationI = rotation(I, unit);
        const Vec3 rotationJ = rotation(J, unit);
        // Elongation, two rotations about z, two about y, then twist. The rotations are measured
        // from the chord: with L = 4, moving end J by 0.02 along y turns the chord by 0.005 and
        // gives both ends -0.005. The signs differ about y because a positive turn about y carries
        // x towards -z. A plane member copies only the first three.
        const double basic[] = {
            translation[0],
            axes[2].dot(rotationI) - translation[1] / L,
            axes[2].dot(rotationJ) - translation[1] / L,
            axes[1].dot(rotationI) + translation[2] / L,
            axes[1].dot(rotationJ) + translation[2] / L,
            axes[0].dot(rotationJ - rotationI),
        };
        if (hasWarping()) {
            const double warped[] = {basic[0], basic[1], unit(3), basic[2], unit(7)};
            std::copy_n(warped, initialCompatibility.noRows(), initialCompatibility.column(dof));
        } else {
            std::copy_n(basic, initialCompatibility.noRows(), initialCompatibility.column(dof));
        }
    }
}

// The steps of computeElemtLengthAndOrien and buildMaps in extended precision, with A·u and Aᵀ·q
// taken directly: qᵀ·A·u is the work of q on the translation Δ of end J from end I and on the end
// rotations, whence the nodal forces. The axial force N adds the pair of shears N·a/L that the
// drift a across the chord gives, as in the P-Delta stiffness.
bool ChordCrdTransf::multiplyLinearStiffnessExactly(const Matrix& kb,
                                                    std::span<const long double> displacements,
                                                    std::span<long double> forces,
                                                    long double axialForce) const {
    const int numDOF = numNodeDOF(), size = 2 * numDOF, rows = initialCompatibility.noRows();
    // The spans may hold several displacement vectors back to back, each of `size` entries.
    // Warping is refused because its basic system has another order. On these early returns
    // `forces` is untouched.
    if (hasWarping() || !nodes[I] || !nodes[J] || kb.noRows() != rows || kb.noCols() != rows ||
        displacements.size() % size != 0 || forces.size() != displacements.size())
        return false;
    // Plane offsets have two components, so a missing third one reads as 0 and the vector formulas
    // serve both dimensions.
    const auto at = [](const Vector& values, int k) -> long double {
        return k < values.Size() ? values(k) : 0.0;
    };
    const bool inSpace = dimension() == 3;
    Exact3 chord{};
    for (int k = 0; k < dimension(); ++k)
        chord[k] = (at(nodes[J]->getCrds(), k) - at(nodes[I]->getCrds(), k)) +
                   (at(offsets[J], k) - at(offsets[I], k)) +
                   (at(initialDisp, numDOF + k) - at(initialDisp, k));
    const long double length = std::sqrt(dotOf(chord, chord));
    if (!(length > 0.0L))
        return false;
    const Exact3 x = scaled(chord, 1.0L / length);
    const Exact3 normal = crossOf({vecxz[0], vecxz[1], vecxz[2]}, x);
    const long double normalSize = std::sqrt(dotOf(normal, normal));
    // Refuses only a normal of exactly zero, or NaN; the tolerance on near-parallel directions is
    // applied in computeElemtLengthAndOrien.
    if (!(normalSize > 0.0L))
        return false;
    const Exact3 y = scaled(normal, 1.0L / normalSize);
    const Exact3 z = crossOf(x, y);
    const Exact3 offsetI{at(offsets[I], 0), at(offsets[I], 1), at(offsets[I], 2)};
    const Exact3 offsetJ{at(offsets[J], 0), at(offsets[J], 1), at(offsets[J], 2)};
    const long double perLength = 1.0L / length;
    std::array<long double, 6> q{};
    // The entries of kb other than 0, row by row: a beam's couple few of its basic
    // displacements, and a term of 0 leaves a sum of finite terms as it is.
    struct Term {
        int row, column;
        long double value;
    };
    // Room for a full 6 by 6 `kb`; only the first `numTerms` entries are set.
    std::array<Term, 36> terms;
    std::size_t numTerms = 0;
    for (int b = 0; b < rows; ++b)
        for (int c = 0; c < rows; ++c)
            if (const double value = kb(b, c); value != 0.0)
                terms[numTerms++] = {b, c, value};
    // Overwrites the shared `q`, so the forces of one displacement vector must be formed before
    // the next call.
    const auto basicForces = [&](const long double* basic) {
        q.fill(0.0L);
        for (std::size_t t = 0; t < numTerms; ++t)
            q[terms[t].row] += terms[t].value * basic[terms[t].column];
    };
    if (!inSpace) {
        // In the plane y is (-x₁, x₀) and z the global Z, which leaves a few terms of each.
        for (std::size_t first = 0; first < displacements.size(); first += size) {
            const long double* u = displacements.data() + first;
            // A rotation r about Z moves an offset (a, b) by (-r b, r a): with r = 0.01 and offset
            // (0, 2) the end shifts by -0.02 in X.
            const long double driftX =
                (u[numDOF] - u[numDOF + 2] * offsetJ[1]) - (u[0] - u[2] * offsetI[1]);
            const long double driftY =
                (u[numDOF + 1] + u[numDOF + 2] * offsetJ[0]) - (u[1] + u[2] * offsetI[0]);
            const long double across = (y[0] * driftX + y[1] * driftY) * perLength;
            const long double basic[] = {x[0] * driftX + x[1] * driftY, u[2] - across,
                                         u[numDOF + 2] - across};
            basicForces(basic);
            // With no moments, an axial force of 100, a drift of 0.02 and a length of 4, `across`
            // is 0.005 and `shear` -0.5, so end J feels +0.5 along y and end I -0.5.
            const long double shear = (q[1] + q[2]) * perLength - axialForce * across;
            const long double forceX = x[0] * q[0] - y[0] * shear;
            const long double forceY = x[1] * q[0] - y[1] * shear;
            long double* f = forces.data() + first;
            f[0] = -forceX;
            f[1] = -forceY;
            f[2] = q[1] - (offsetI[0] * forceY - offsetI[1] * forceX);
            f[numDOF] = forceX;
            f[numDOF + 1] = forceY;
            f[numDOF + 2] = q[2] + (offsetJ[0] * forceY - offsetJ[1] * forceX);
        }
        return true;
    }
    const auto add = [](const Exact3& a, const Exact3& b, long double factor) -> Exact3 {
        return {a[0] + factor * b[0], a[1] + factor * b[1], a[2] + factor * b[2]};
    };
    for (std::size_t first = 0; first < displacements.size(); first += size) {
        const long double* u = displacements.data() + first;
        const Exact3 translationI{u[0], u[1], u[2]}, translationJ{u[6], u[7], u[8]};
        const Exact3 rotationI{u[3], u[4], u[5]}, rotationJ{u[9], u[10], u[11]};
        const Exact3 drift = add(add(translationJ, crossOf(rotationJ, offsetJ), 1.0L),
                                 add(translationI, crossOf(rotationI, offsetI), 1.0L), -1.0L);
        // The two transverse terms are already divided by the length, so they are chord rotations;
        // the first is a plain elongation.
        const long double along[] = {dotOf(x, drift), dotOf(y, drift) * perLength,
                                     dotOf(z, drift) * perLength};
        // The order and signs must match `basic` in buildMaps, since `kb` is indexed by them.
        const long double basic[] = {
            along[0],
            dotOf(z, rotationI) - along[1],
            dotOf(z, rotationJ) - along[1],
            dotOf(y, rotationI) + along[2],
            dotOf(y, rotationJ) + along[2],
            dotOf(x, rotationJ) - dotOf(x, rotationI),
        };
        basicForces(basic);
        // The force at end J, and the moments at both ends.
        const Exact3 force =
            add(add(scaled(x, q[0]), y, axialForce * along[1] - (q[1] + q[2]) * perLength), z,
                axialForce * along[2] + (q[3] + q[4]) * perLength);
        // The twist is the rotation at J less that at I, so `q[5]` enters here with a minus and at
        // J with a plus.
        const Exact3 momentI =
            add(add(add(scaled(z, q[1]), y, q[3]), x, -q[5]), crossOf(offsetI, force), -1.0L);
        const Exact3 momentJ =
            add(add(add(scaled(z, q[2]), y, q[4]), x, q[5]), crossOf(offsetJ, force), 1.0L);
        long double* f = forces.data() + first;
        for (int k = 0; k < 3; ++k) {
            f[k] = -force[k];
            f[3 + k] = momentI[k];
            f[6 + k] = force[k];
            f[9 + k] = momentJ[k];
        }
    }
    return true;
}

// The linear product assigns `forces` and must therefore come before addStiffnessOfLoads, which
// adds to them. If that last step returns false, `forces` already holds the linear part, so a
// caller must discard it.
bool ChordCrdTransf::multiplyStiffnessExactly(const Matrix& kb, const Vector& q,
                                              std::span<const long double> displacements,
                                              std::span<long double> forces) const {
    if (!(trialDisplacements() == 0.0) ||
        !multiplyLinearStiffnessExactly(kb, displacements, forces))
        return false;
    Vector loads = q;
    loads.addMatrixVector(1.0, kb, getBasicTrialDisp(), -1.0);
    return addStiffnessOfLoads(loads, displacements, forces);
}

// In the plane it returns -1 and leaves the arguments alone. In space they are filled even when -3
// tells that the axes are still zero, as before a successful initialize.
int ChordCrdTransf::getLocalAxes(Vector& xAxis, Vector& yAxis, Vector& zAxis) const {
    if (dimension() == 2)
        return -1;
    xAxis = {axes[0][0], axes[0][1], axes[0][2]};
    yAxis = {axes[1][0], axes[1][1], axes[1][2]};
    zAxis = {axes[2][0], axes[2][1], axes[2][2]};
    return axes[0].isZero() ? -3 : 0;
}

Vector& ChordCrdTransf::workVector() const {
    static WorkArea<Vector> vectors;
    return vectors.get(initialDisp.Size());
}

Matrix& ChordCrdTransf::globalMatrix() const {
    static WorkArea<Matrix> matrices;
    return matrices.get(initialDisp.Size());
}

const Vector& ChordCrdTransf::gather(NodalQuantity quantity) const {
    Vector& values = workVector();
    for (End end : {I, J})
        std::copy_n((nodes[end]->*quantity)().begin(), numNodeDOF(),
                    values.begin() + end * numNodeDOF());
    return values;
}

// gather fills the work vector and the second line subtracts in place from the same storage: a
// trial value of 0.5 with a starting value of 0.2 gives 0.3.
const Vector& ChordCrdTransf::trialDisplacements() const {
    gather(&Node::getTrialDisp);
    return workVector() -= initialDisp;
}

const Vector& ChordCrdTransf::displacementSensitivities(int gradIndex) const {
    Vector& values = workVector();
    // The node counts its DOFs from 1 here, hence `k + 1`.
    for (End end : {I, J})
        for (int k = 0; k < numNodeDOF(); ++k)
            values(end * numNodeDOF() + k) = nodes[end]->getDispSensitivity(k + 1, gradIndex);
    return values;
}

Vec3 ChordCrdTransf::rotation(End end, const Vector& ug) const {
    const double* u = ug.data() + end * numNodeDOF();
    return dimension() == 2 ? Vec3(0, 0, u[2]) : Vec3(u[3], u[4], u[5]);
}

Vec3 ChordCrdTransf::endTranslation(End end, const Vector& ug) const {
    const double* u = ug.data() + end * numNodeDOF();
    const Vec3 translation(u[0], u[1], dimension() == 2 ? 0 : u[2]);
    // Linear in the rotation, as for small turns; buildMaps relies on this to build its columns
    // from unit displacements.
    return translation + crossProduct(rotation(end, ug), Vec3::leading(offsets[end]));
}

Vec3 ChordCrdTransf::relativeTranslation(const Vector& ug) const {
    const Vec3 global = endTranslation(J, ug) - endTranslation(I, ug);
    return {axes[0].dot(global), axes[1].dot(global), axes[2].dot(global)};
}

Vec3 ChordCrdTransf::toGlobal(const Vec3& local) const {
    return local[0] * axes[0] + local[1] * axes[1] + local[2] * axes[2];
}

// The transpose of endTranslation: the node takes the force plus offset × force. A force of 10
// along Y at an offset of 0.5 along X adds a moment of 5 about Z.
void ChordCrdTransf::addEndForce(Vector& forces, End end, const Vec3& force) const {
    double* nodal = forces.data() + end * numNodeDOF();
    const Vec3 moment = crossProduct(Vec3::leading(offsets[end]), force);
    for (int k = 0; k < dimension(); ++k)
        nodal[k] += force[k];
    if (dimension() == 2)
        nodal[2] += moment[2];
    else
        for (int k = 0; k < 3; ++k)
            nodal[3 + k] += moment[k];
}

void ChordCrdTransf::addEndForcePair(Vector& forces, const Vec3& local) const {
    for (int dof = 0; dof < translationMap.noCols(); ++dof)
        for (int k = 0; k < dimension(); ++k)
            forces(dof) += translationMap(k, dof) * local[k];
}

void ChordCrdTransf::addFixedEndForces(Vector& forces, const Vector& p0) const {
    if (p0 == 0.0)
        return;
    const bool inSpace = dimension() == 3;
    addEndForce(forces, I, toGlobal({p0(0), p0(1), inSpace ? p0(3) : 0}));
    addEndForce(forces, J, toGlobal({0, p0(2), inSpace ? p0(4) : 0}));
}

void ChordCrdTransf::addTurningFixedEndForces(Vector& forces, const Vector& p0,
                                              double angle) const {
    if (p0 == 0.0)
        return;
    // As the chord turns, x changes by angle · y and y by -angle · x. A y force of 10 turned by
    // 0.01 thus changes by -0.1 along x.
    addEndForce(forces, I, angle * toGlobal({-p0(1), p0(0)}));
    addEndForce(forces, J, angle * toGlobal({-p0(2), 0}));
}

const Matrix& ChordCrdTransf::getInitialGlobalStiffMatrix(const Matrix& kb) const {
    Matrix& stiffness = globalMatrix();
    // The leading 0.0 drops what the shared matrix held before; the rest is Aᵀ·kb·A.
    stiffness.addMatrixTripleProduct(0.0, initialCompatibility, kb, 1.0);
    return stiffness;
}

const Matrix& ChordCrdTransf::getGlobalMatrixFromLocal(const Matrix& local) const {
    // In the plane too, each three DOFs turn as a vector does, since rz keeps its value.
    static WorkArea<Matrix> rotations;
    // The rows of each block are the local axes, so a block takes global components to local ones.
    // Only the diagonal blocks are written, so the entries between them rely on this work area
    // having no other user.
    Matrix& blocks = rotations.get(initialDisp.Size());
    for (int first = 0; first < blocks.noRows(); first += 3)
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                blocks(first + row, first + col) = axes[row][col];

    Matrix& global = globalMatrix();
    global.addMatrixTripleProduct(0.0, blocks, local, 1.0);
    return global;
}

const Vector& ChordCrdTransf::getPointGlobalCoordFromLocal(const Vector&) const {
    report(" ", traits.className, "::getPointGlobalCoordFromLocal: not implemented yet");
    return zeros(hasWarping() ? 5 : 3);
}

const Vector& ChordCrdTransf::getPointGlobalDisplFromBasic(double, const Vector&) const {
    report(" ", traits.className, "::getPointGlobalDisplFromBasic: not implemented yet");
    return zeros(hasWarping() ? 5 : 3);
}

// The class flag is tested first, so the nodes are dereferenced only where shape sensitivity is
// supported; there initialize must have set them.
bool ChordCrdTransf::isShapeSensitivity() const {
    return traits.hasShapeSensitivity &&
           (!positionSensitivity(*nodes[I]).isZero() || !positionSensitivity(*nodes[J]).isZero());
}

ChordCrdTransf::ShapeChange ChordCrdTransf::shapeChange() const {
    if (!isShapeSensitivity())
        return {};
    if (hasOffsets())
        offsetsIgnored.report("ERROR: Currently a node offset cannot be used in \n"
                              " conjunction with random nodal coordinates.\n");
    // The part of the change along x lengthens the chord and the part along y turns it: with L =
    // 5, a change of 0.1 along y gives an angle of 0.02.
    const Vec3 dChord = chordSensitivity(*nodes[I], *nodes[J]);
    return {axes[0].dot(dChord), axes[1].dot(dChord) / L};
}

void ChordCrdTransf::printType(VLM_Stream& out) const {
    out << "\nCrdTransf: " << getTag() << " Type: " << traits.className;
}

void ChordCrdTransf::printOffsetRows(VLM_Stream& out) const {
    out << "\tnodeI Offset: " << offsets[I] << "\tnodeJ Offset: " << offsets[J];
}

} // namespace velmora
