#include "element/transformation/ChordCrdTransf.h"

#include "core/Error.h"
#include "core/numeric/WorkArea.h"
#include "element/ShapeSensitivity.h"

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

} // namespace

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

int ChordCrdTransf::initialize(Node* nodeI, Node* nodeJ) {
    nodes = {nodeI, nodeJ};
    for (const Node* node : nodes) {
        if (!node)
            return fail(-1, "\n", traits.className,
                        "::initialize\ninvalid pointers to the element nodes\n");
        if (node->getNumberDOF() < numNodeDOF() || node->getCrds().Size() < dimension())
            return fail(-1, "\n", traits.className, "::initialize\nnode ", node->getTag(),
                        " has too few coordinates or degrees of freedom\n");
    }
    if (!initialDispRead) {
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
    if (!(normal.norm() > parallelTolerance * vecxz.norm()))
        return fail(-3, "\n", traits.className, "::", traits.axesRoutine,
                    "\nvector v that defines plane xz is parallel to x axis\n");
    const Vec3 y = normal / normal.norm();
    axes = {x, y, crossProduct(x, y)};
    return 0;
}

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

const Vector& ChordCrdTransf::trialDisplacements() const {
    gather(&Node::getTrialDisp);
    return workVector() -= initialDisp;
}

const Vector& ChordCrdTransf::displacementSensitivities(int gradIndex) const {
    Vector& values = workVector();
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
    return translation + crossProduct(rotation(end, ug), Vec3::leading(offsets[end]));
}

Vec3 ChordCrdTransf::relativeTranslation(const Vector& ug) const {
    const Vec3 global = endTranslation(J, ug) - endTranslation(I, ug);
    return {axes[0].dot(global), axes[1].dot(global), axes[2].dot(global)};
}

Vec3 ChordCrdTransf::toGlobal(const Vec3& local) const {
    return local[0] * axes[0] + local[1] * axes[1] + local[2] * axes[2];
}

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
    addEndForce(forces, I, angle * toGlobal({-p0(1), p0(0)}));
    addEndForce(forces, J, angle * toGlobal({-p0(2), 0}));
}

const Matrix& ChordCrdTransf::getInitialGlobalStiffMatrix(const Matrix& kb) const {
    Matrix& stiffness = globalMatrix();
    stiffness.addMatrixTripleProduct(0.0, initialCompatibility, kb, 1.0);
    return stiffness;
}

const Matrix& ChordCrdTransf::getGlobalMatrixFromLocal(const Matrix& local) const {
    // In the plane too, each three DOFs turn as a vector does, since rz keeps its value.
    static WorkArea<Matrix> rotations;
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
