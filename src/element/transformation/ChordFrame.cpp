#include "element/transformation/ChordFrame.h"

#include <cmath>

namespace velmora {

namespace {

using Eigen::Matrix3d;
using Eigen::Vector3d;

// Where the translations and the rotations of each node start among the global DOFs.
constexpr int translationI = 0, translationJ = 6;
constexpr int rotationOf[] = {3, 9};

/// Its product with b is a × b.
Matrix3d skewMatrix(const Vector3d& a) {
    return Matrix3d{{0, -a.z(), a.y()}, {a.z(), 0, -a.x()}, {-a.y(), a.x(), 0}};
}

/// The rotation of half the tangent-scaled pseudo-vector 2 v / s of the quaternion (v, s).
Eigen::Quaterniond halfRotation(const Eigen::Quaterniond& q) {
    return Eigen::Quaterniond(2 * q.w(), q.x(), q.y(), q.z()).normalized();
}

/// The columns z1, z2 and z3 with which the sum of twice each sine of an end times its `m` is
/// z1·e1 + z2·e2 + z3·e3.
Matrix3d axisFactors(const Matrix3d& triad, const Vector3d& m) {
    Matrix3d z;
    z.col(0) = -m(1) * triad.col(1) - m(2) * triad.col(2);
    z.col(1) = m(1) * triad.col(0) - m(0) * triad.col(2);
    z.col(2) = m(2) * triad.col(0) + m(0) * triad.col(1);
    return z;
}

/// Adds the stiffness `k` between the translations of the two nodes.
void addTranslationBlocks(ChordFrame::Stiffness& K, const Matrix3d& k) {
    K.block<3, 3>(translationI, translationI) += k;
    K.block<3, 3>(translationI, translationJ) -= k;
    K.block<3, 3>(translationJ, translationI) -= k;
    K.block<3, 3>(translationJ, translationJ) += k;
}

/// Adds the symmetric coupling `k` of node I's translation, less node J's, with an end's rotation.
void addCouplingBlocks(ChordFrame::Stiffness& K, int end, const Matrix3d& k) {
    K.block<3, 3>(translationI, rotationOf[end]) += k;
    K.block<3, 3>(translationJ, rotationOf[end]) -= k;
    K.block<3, 3>(rotationOf[end], translationI) += k.transpose();
    K.block<3, 3>(rotationOf[end], translationJ) -= k.transpose();
}

} // namespace

ChordFrame::ChordFrame(const Eigen::Quaterniond& triadI, const Eigen::Quaterniond& triadJ,
                       const Vector3& direction, double length)
    : triads{triadI.toRotationMatrix(), triadJ.toRotationMatrix()}, Ln(length), e1(direction) {
    const Matrix3 mean = (halfRotation(triadJ * triadI.conjugate()) * triadI).toRotationMatrix();
    r1 = mean.col(0);
    r2 = mean.col(1);
    r3 = mean.col(2);
    e2 = r2 - r2.dot(e1) / 2 * (e1 + r1);
    e3 = r3 - r3.dot(e1) / 2 * (e1 + r1);

    A = (Matrix3::Identity() - e1 * e1.transpose()) / Ln;
    L2 = chordRotationMatrix(r2);
    L3 = chordRotationMatrix(r3);
    measureEnd(0);
    measureEnd(1);
}

ChordFrame::AxisGradient ChordFrame::chordRotationMatrix(const Vector3& r) const {
    const Vector3 sum = r1 + e1;
    const Matrix3 byTranslation = (r.dot(e1) * A + (A * r) * sum.transpose()) / 2;
    const Matrix3 byRotation =
        skewMatrix(r) / 2 - (r.dot(e1) * skewMatrix(r1) + r.cross(e1) * sum.transpose()) / 4;
    AxisGradient gradient;
    gradient << byTranslation, byRotation, -byTranslation, byRotation;
    return gradient;
}

void ChordFrame::measureEnd(int end) {
    const Vector3 t1 = triads[end].col(0), t2 = triads[end].col(1), t3 = triads[end].col(2);
    const int first = 3 * end;
    sines.segment<3>(first) << (t2.dot(e3) - t3.dot(e2)) / 2, (t1.dot(e2) - t2.dot(e1)) / 2,
        (t1.dot(e3) - t3.dot(e1)) / 2;

    // Column i is the derivative of twice the i-th sine.
    AxisGradient d;
    d << L3 * t2 - L2 * t3, L2 * t1, L3 * t1;
    d.block<3, 1>(rotationOf[end], 0) += t2.cross(e3) - t3.cross(e2);
    d.block<3, 1>(rotationOf[end], 1) += t1.cross(e2) - t2.cross(e1);
    d.block<3, 1>(rotationOf[end], 2) += t1.cross(e3) - t3.cross(e1);
    const Eigen::Matrix<double, 3, 2> byChord = A * triads[end].rightCols<2>();
    d.block<3, 2>(translationI, 1) += byChord;
    d.block<3, 2>(translationJ, 1) -= byChord;

    for (int i = first; i < first + 3; ++i) {
        cosines(i) = std::sqrt(1 - sines(i) * sines(i));
        gradients.row(i) = d.col(i - first).transpose() / (2 * cosines(i));
    }
}

ChordFrame::Angles ChordFrame::angles() const {
    return sines.array().asin();
}

ChordFrame::Stiffness ChordFrame::geometricStiffness(const Angles& moments,
                                                     double axialForce) const {
    // The curvature of the arcsine.
    const Angles weights = moments.array() * sines.array() / cosines.array();
    const AngleGradients weighted = weights.asDiagonal() * gradients;
    Stiffness K = gradients.transpose().lazyProduct(weighted);

    // The torques at the two ends are opposite, and that of end J serves both.
    Angles m = moments.array() / (2 * cosines.array());
    m(0) = -m(3);

    Matrix3 z = Matrix3::Zero();
    for (int end = 0; end < 2; ++end) {
        const Matrix3 share = axisFactors(triads[end], m.segment<3>(3 * end));
        addTriadTerms(K, end, share);
        z += share;
    }

    const Vector3 v = -z.col(0) / Ln;
    const Matrix3 outer = (A * v) * e1.transpose();
    addTranslationBlocks(K, (axialForce + v.dot(e1)) * A + outer + outer.transpose());
    addChordSecondDerivativeMatrix(K, r2, z.col(1));
    addChordSecondDerivativeMatrix(K, r3, z.col(2));
    return K;
}

void ChordFrame::addTriadTerms(Stiffness& K, int end, const Matrix3& z) const {
    const Matrix3 S1 = skewMatrix(z.col(0));
    const Matrix3 S2 = skewMatrix(z.col(1));
    const Matrix3 S3 = skewMatrix(z.col(2));

    const int first = rotationOf[end];
    const AxisGradient coupling = -L2.lazyProduct(S2) - L3.lazyProduct(S3);
    K.middleCols<3>(first) += coupling;
    K.middleRows<3>(first) += coupling.transpose();
    K.block<3, 3>(first, first) += skewMatrix(e1) * S1 + skewMatrix(e2) * S2 + skewMatrix(e3) * S3;
    addCouplingBlocks(K, end, A * S1);
}

void ChordFrame::addChordSecondDerivativeMatrix(Stiffness& K, const Vector3& r,
                                                const Vector3& z) const {
    const double b = r.dot(e1);
    const double u = z.dot(e1 + r1);
    const Vector3 Az = A * z, Ar = A * r;
    const Matrix3 Sr = skewMatrix(r), Sr1 = skewMatrix(r1), Sz = skewMatrix(z);
    const Vector3 e1r = e1.cross(r), zr1 = z.cross(r1);

    const Matrix3 k11 = -Az * Ar.transpose() / 2 + (b * Az + u * Ar) * e1.transpose() / (2 * Ln);
    addTranslationBlocks(K, k11 + k11.transpose() + (z.dot(e1) + u) * b / (2 * Ln) * A);

    const Matrix3 k12 = -(Az * e1r.transpose() + Ar * zr1.transpose() + u * A * Sr) / 4;
    const Matrix3 mixed = zr1 * e1r.transpose();
    const Matrix3 k22 =
        Sz * Sr / 4 - (b * Sz * Sr1 + mixed + mixed.transpose() + u * skewMatrix(e1) * Sr) / 8;
    for (int end = 0; end < 2; ++end) {
        addCouplingBlocks(K, end, k12);
        for (int other = 0; other < 2; ++other)
            K.block<3, 3>(rotationOf[end], rotationOf[other]) += k22;
    }
}

} // namespace velmora
