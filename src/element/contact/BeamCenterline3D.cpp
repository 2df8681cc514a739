/*
 * Follows the point of a curved beam axis nearest to a slave node and measures the gap and slip of
 * that node against a round surface about the axis. The axis is a cubic through the two end
 * positions with the end triads' first vectors as tangents. Between commits the projection,
 * normal, shape values and contact triad stay frozen, and trial displacements move only the
 * positions. A commit turns the end triads, projects again and then rebuilds the contact frame and
 * the B vectors, in that order, because each stage reads what the one before it set.
 */
#include "element/contact/BeamCenterline3D.h"

#include "element/contact/FiniteRotation.h"
#include "element/contact/Hermite.h"
#include "element/transformation/CrdTransf.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int maxProjectionIterations = 50;

Vec3 translation(const Vector& u) {
    return {u(0), u(1), u(2)};
}

Vec3 rotation(const Vector& u) {
    return {u(3), u(4), u(5)};
}

Vec3 rotation(const std::array<double, 6>& u) {
    return {u[3], u[4], u[5]};
}

BeamCenterline3D::Triad rotatedTriad(const Vec3& theta, const BeamCenterline3D::Triad& Q) {
    return {rotated(theta, Q[0]), rotated(theta, Q[1]), rotated(theta, Q[2])};
}

} // namespace

std::optional<BeamCenterline3D::Triad> BeamCenterline3D::axesOf(const CrdTransf& transformation) {
    Vector x(3), y(3), z(3);
    if (transformation.getLocalAxes(x, y, z) != 0)
        return std::nullopt;
    return Triad{Vec3::leading(x), Vec3::leading(y), Vec3::leading(z)};
}

// False for coincident end nodes, and also for a length that is subnormal, infinite or NaN, since
// L is later a divisor.
bool BeamCenterline3D::measure(const Vec3& A, const Vec3& B, const Vec3& S) {
    XA = A;
    XB = B;
    XS = S;
    return std::isnormal((B - A).norm());
}

Vec3 BeamCenterline3D::slope(double at) const {
    return Hermite::combine(Hermite::at(at).slope, xA, QA[0], xB, QB[0], L);
}

Vec3 BeamCenterline3D::curvature(double at) const {
    return Hermite::combine(Hermite::at(at).curvature, xA, QA[0], xB, QB[0], L);
}

// L is set here and not updated by commit, so the shape values keep scaling with the starting
// length. The displacement records are zeroed first so that rotateEndTriads applies the whole
// rotation in u to the given axes.
void BeamCenterline3D::start(const Triad& axes, const Displacements& u, double tolerance) {
    xA = XA;
    xB = XB;
    xS = XS;
    dispA = {};
    dispB = {};
    dispS = {};
    QA = QB = axes;
    twist = 0;
    L = (xB - xA).norm();
    // Measured from B, as the Newton iteration has it.
    const double start = (xB - xS).dot(xB - xA) / (L * L);
    rotateEndTriads(u);
    xi = project(start, tolerance);
    computeContactFrame();
    computeBVectors();
}

// Turns each triad by the rotation gained since the recorded displacements, then records u. A
// second call with the same u therefore turns nothing.
void BeamCenterline3D::rotateEndTriads(const Displacements& u) {
    QA = rotatedTriad(rotation(u.A) - rotation(dispA), QA);
    QB = rotatedTriad(rotation(u.B) - rotation(dispB), QB);
    std::copy_n(u.A.begin(), 6, dispA.begin());
    std::copy_n(u.B.begin(), 6, dispB.begin());
    std::copy_n(u.S.begin(), 3, dispS.begin());
}

// Newton iteration for the parameter at which the separation is perpendicular to the tangent. On a
// straight beam of length 2 with the slave abreast of a point 0.5 from A, a start of 0.75 gives
// residual -2 and divisor -4, hence 0.25 in one step. The result is not confined to 0..1. It also
// sets normal, tc and shapeValues.
double BeamCenterline3D::project(double start, double tolerance) {
    double parameter = start;
    Vec3 separation, tangent;
    const auto evaluate = [&] {
        const Hermite h = Hermite::at(parameter);
        separation = xS - Hermite::combine(h.value, xA, QA[0], xB, QB[0], L);
        tangent = Hermite::combine(h.slope, xA, QA[0], xB, QB[0], L);
        return separation.dot(tangent);
    };
    double residual = evaluate();
    for (int iteration = 0;
         std::abs(residual / L) > tolerance && iteration < maxProjectionIterations; ++iteration) {
        parameter -= residual / (separation.dot(curvature(parameter)) - tangent.dot(tangent));
        // Refreshes separation and tangent too, so after the loop they belong to the final
        // parameter.
        residual = evaluate();
    }
    // A slave on the centre line keeps the normal it had.
    if (const double distance = separation.norm(); distance > 0)
        normal = separation / distance;
    tc = tangent / tangent.norm();
    const auto& H = Hermite::at(parameter).value;
    shapeValues = {H[0], H[1] * L, H[2], H[3] * L};
    return parameter;
}

void BeamCenterline3D::computeContactTriad() {
    const Vec3& tA = QA[0];
    // QA is swung until its tangent meets that of QB, so what still separates the two triads is
    // the twist about the tangent. A twist of 0.1 makes the dot product -sin(0.1), hence the minus
    // sign. The arcsine limits the twist to a quarter turn either way.
    const Triad turned = rotatedTriad(crossProduct(tA, QB[0]), QA);
    twist = -std::asin(QB[2].dot(turned[1]));
    // The rotation vectors are the plain cross products of unit vectors.
    Qc = rotatedTriad(xi * twist * tc, rotatedTriad(crossProduct(tA, tc), QA));
}

void BeamCenterline3D::computeContactFrame() {
    computeContactTriad();
    const Vec3& e2 = Qc[1];
    const Vec3& e3 = Qc[2];
    offset1 = radius * normal.dot(e2);
    offset2 = radius * normal.dot(e3);
    const Vec3 x1 = slope(xi);
    const Vec3 x2 = curvature(xi);
    // The derivative of the unit tangent along the beam parameter, from which the derivatives of
    // e2 and e3 follow.
    const Vec3 turn = (x2 - tc.dot(x2) * tc) / x1.norm();
    const Vec3 de2 = twist * e3 - turn.dot(e2) * tc;
    const Vec3 de3 = -turn.dot(e3) * tc - twist * e2;
    // Tangents of the beam surface at the contact point: g1 along the beam parameter, g2 around
    // the section. The contravariant pair is their dual, so its products with a surface vector
    // give the parameter and angle components. The radius must not be zero, or g2 and the
    // determinant vanish.
    const Vec3 g1 = x1 + offset1 * de2 + offset2 * de3;
    const Vec3 g2 = offset1 * e3 - offset2 * e2;
    const double G11 = g1.dot(g1), G12 = g1.dot(g2), G22 = g2.dot(g2);
    metricTensor(0, 0) = G11;
    metricTensor(0, 1) = metricTensor(1, 0) = G12;
    metricTensor(1, 1) = G22;
    const double determinant = G11 * G22 - G12 * G12;
    contravariant = {(G22 * g1 - G12 * g2) / determinant, (G11 * g2 - G12 * g1) / determinant};
}

// Bn is the negative gradient of the gap and Bs[a] the gradient of slip component a, over 15 DOFs:
// six of A, six of B, three of the slave.
void BeamCenterline3D::computeBVectors() {
    const Hermite h = Hermite::at(xi);
    const auto& dH = h.slope;
    const auto& H = shapeValues;
    const Vec3& tA = QA[0];
    const Vec3& tB = QB[0];
    const std::array<Vec3, 5> gapBlocks{H[0] * normal, H[1] * crossProduct(tA, normal),
                                        H[2] * normal, H[3] * crossProduct(tB, normal),
                                        -1 * normal};

    // The contact triad turns with the slopes of the centre line, and takes the nodal twists in
    // proportion to its place along the beam.
    const Triad& e = Qc;
    for (int j = 0; j < 3; ++j) {
        const Vec3 unit{j == 0 ? 1.0 : 0.0, j == 1 ? 1.0 : 0.0, j == 2 ? 1.0 : 0.0};
        // Moving a node along e2 tilts the tangent in that direction, which is a turn about e3;
        // moving it along e3 is a turn about minus e2.
        const auto bend = [&](const Triad& Q, double factor) {
            return factor * (Q[1].dot(unit) * e[2] - Q[2].dot(unit) * e[1]);
        };
        const auto turn = [&](const Triad& Q, double axial, double slopeShare) {
            return axial * Q[0].dot(unit) * e[0] +
                   slopeShare * (Q[1].dot(unit) * e[1] + Q[2].dot(unit) * e[2]);
        };
        rotationMap[j] = bend(QA, dH[0] / L);
        rotationMap[3 + j] = turn(QA, 1 - xi, dH[1]);
        rotationMap[6 + j] = bend(QB, dH[2] / L);
        rotationMap[9 + j] = turn(QB, xi, dH[3]);
    }

    const Vec3 p = offset1 * e[1] + offset2 * e[2];
    for (int a = 0; a < 2; ++a) {
        const Vec3& g = contravariant[a];
        const Vec3 q = crossProduct(p, g);
        const std::array<Vec3, 5> blocks{-H[0] * g, -H[1] * crossProduct(tA, g), -H[2] * g,
                                         -H[3] * crossProduct(tB, g), g};
        for (int block = 0; block < 5; ++block)
            for (int k = 0; k < 3; ++k) {
                const int dof = 3 * block + k;
                double value = blocks[block][k];
                // The offset p turns with the contact triad, which adds this term. The slave's
                // three DOFs do not turn the beam and have no entry in rotationMap.
                if (block < 4)
                    value -= rotationMap[dof].dot(q);
                Bs[a](dof) = value;
                if (a == 0)
                    Bn(dof) = gapBlocks[block][k];
            }
    }
}

// Linearised in the rotation since the last commit, which keeps the gap linear in u and consistent
// with Bn.
std::pair<Vec3, Vec3> BeamCenterline3D::trialTangents(const Displacements& u) const {
    const Vec3& tA = QA[0];
    const Vec3& tB = QB[0];
    return {tA + crossProduct(rotation(u.A) - rotation(dispA), tA),
            tB + crossProduct(rotation(u.B) - rotation(dispB), tB)};
}

// Positions are rebuilt from the reference coordinates and total displacements. A negative gap
// means penetration: a radius of 0.5 and a distance of 0.45 along the normal give -0.05.
void BeamCenterline3D::setTrial(const Displacements& u) {
    xS = XS + translation(u.S);
    xA = XA + translation(u.A);
    xB = XB + translation(u.B);
    const auto [tA, tB] = trialTangents(u);
    const auto& H = shapeValues;
    const Vec3 xc = H[0] * xA + H[1] * tA + H[2] * xB + H[3] * tB;
    gap = normal.dot(xS - xc) - radius;
}

// Reads the positions left by setTrial, which must have run with the same u. The components are a
// change of beam parameter and an angle, not lengths: on a straight, untwisted beam of length 2
// and radius 0.5, sliding 0.1 along the axis gives 0.05, and 0.1 around the section gives 0.2.
std::array<double, 2> BeamCenterline3D::slip(const Displacements& u) const {
    std::array<double, 12> increments{};
    for (int k = 0; k < 6; ++k) {
        increments[k] = u.A(k) - dispA[k];
        increments[6 + k] = u.B(k) - dispB[k];
    }
    Vec3 turn;
    for (int j = 0; j < 12; ++j)
        turn = turn + increments[j] * rotationMap[j];
    const auto [tA, tB] = trialTangents(u);
    const auto& H = shapeValues;
    const Vec3 xc = H[0] * xA + H[1] * tA + H[2] * xB + H[3] * tB;
    const Vec3 e2 = Qc[1] + crossProduct(turn, Qc[1]);
    const Vec3 e3 = Qc[2] + crossProduct(turn, Qc[2]);
    const Vec3 r = (xS - xc) - offset1 * e2 - offset2 * e3;
    return {contravariant[0].dot(r), contravariant[1].dot(r)};
}

// Projects with the positions of the last setTrial, so that call must come first with the same u.
// The old parameter starts the iteration.
void BeamCenterline3D::commit(const Displacements& u, double tolerance) {
    rotateEndTriads(u);
    xi = project(xi, tolerance);
    computeContactFrame();
    computeBVectors();
}

// Rebuilds after load what the record leaves out, without projecting again, so the stored
// parameter and normal stay as they were. The radius is not in the record and must be set
// beforehand.
void BeamCenterline3D::resume() {
    xS = XS + Vec3(dispS[0], dispS[1], dispS[2]);
    const Vec3 x1 = slope(xi);
    tc = x1 / x1.norm();
    computeContactFrame();
    computeBVectors();
}

// One visitor serves both save and load, so their order cannot drift apart. A field added here
// must be matched in recordSize, because the iterators are not checked.
template <class Self, class Visit>
void BeamCenterline3D::visitRecord(Self& self, Visit visit) {
    for (auto* value : {&self.xi, &self.twist, &self.L, &self.offset1, &self.offset2})
        visit(*value);
    for (auto& value : self.shapeValues)
        visit(value);
    for (auto* vector : {&self.normal, &self.contravariant[0], &self.contravariant[1], &self.XA,
                         &self.XB, &self.XS, &self.xA, &self.xB})
        for (auto& value : *vector)
            visit(value);
    for (auto* triad : {&self.QA, &self.QB, &self.Qc})
        for (auto& column : *triad)
            for (auto& value : column)
                visit(value);
    for (auto& value : self.dispA)
        visit(value);
    for (auto& value : self.dispB)
        visit(value);
    for (auto& value : self.dispS)
        visit(value);
}

void BeamCenterline3D::save(std::span<double, recordSize> record) const {
    auto next = record.begin();
    visitRecord(*this, [&](const double& value) { *next++ = value; });
}

void BeamCenterline3D::load(std::span<const double, recordSize> record) {
    auto next = record.begin();
    visitRecord(*this, [&](double& value) { value = *next++; });
}

} // namespace velmora
