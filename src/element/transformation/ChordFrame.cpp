#include "element/transformation/ChordFrame.h"

#include <unsupported/Eigen/AutoDiff>

#include <cmath>

namespace velmora {

namespace {

// Where the translations and the rotations of each node start among the global DOFs.
constexpr int numDOF = 12;
constexpr int translationI = 0, translationJ = 6;
constexpr int rotationOf[] = {3, 9};

/// A value with its derivatives by the twelve global DOFs.
using Dual = Eigen::AutoDiffScalar<Eigen::Matrix<double, numDOF, 1>>;

/// The geometry of the frame in any scalar, so that the same formulas give their derivatives.
template <class Scalar>
struct Frame {
    using Vector3 = Eigen::Matrix<Scalar, 3, 1>;
    using Matrix3 = Eigen::Matrix<Scalar, 3, 3>;
    using Quaternion = Eigen::Quaternion<Scalar>;
    using AxisGradient = Eigen::Matrix<Scalar, numDOF, 3>;

    Frame(const Quaternion& triadI, const Quaternion& triadJ, const Vector3& direction,
          const Scalar& length);

    /// Its product with b is a × b.
    static Matrix3 skewMatrix(const Vector3& a) {
        Matrix3 S;
        S << Scalar(0), -a.z(), a.y(), a.z(), Scalar(0), -a.x(), -a.y(), a.x(), Scalar(0);
        return S;
    }

    /// The rotation of half the tangent-scaled pseudo-vector 2 v / s of the quaternion (v, s).
    static Quaternion halfRotation(const Quaternion& q) {
        return Quaternion(Scalar(2) * q.w(), q.x(), q.y(), q.z()).normalized();
    }

    /// The derivative by the global DOFs, transposed, of the frame axis that is built from r, for
    /// a mean triad that turns by half of each node's spin.
    AxisGradient chordRotationMatrix(const Vector3& r) const;
    void measureEnd(int end);

    std::array<Matrix3, 2> triads;
    Scalar Ln;
    /// The axes of the mean triad and of the frame.
    Vector3 r1, r2, r3, e1, e2, e3;
    /// The derivative of e1 by the translation of node J.
    Matrix3 A;
    /// The derivatives of e2 and e3 by the global DOFs, transposed.
    AxisGradient L2, L3;
    Eigen::Matrix<Scalar, 6, 1> sines;
    Eigen::Matrix<Scalar, 6, numDOF> gradients;
};

template <class Scalar>
Frame<Scalar>::Frame(const Quaternion& triadI, const Quaternion& triadJ, const Vector3& direction,
                     const Scalar& length)
    : triads{triadI.toRotationMatrix(), triadJ.toRotationMatrix()}, Ln(length), e1(direction) {
    const Matrix3 mean = (halfRotation(triadJ * triadI.conjugate()) * triadI).toRotationMatrix();
    r1 = mean.col(0);
    r2 = mean.col(1);
    r3 = mean.col(2);
    e2 = r2 - r2.dot(e1) / Scalar(2) * (e1 + r1);
    e3 = r3 - r3.dot(e1) / Scalar(2) * (e1 + r1);

    A = (Matrix3::Identity() - e1 * e1.transpose()) / Ln;
    L2 = chordRotationMatrix(r2);
    L3 = chordRotationMatrix(r3);
    measureEnd(0);
    measureEnd(1);
}

template <class Scalar>
typename Frame<Scalar>::AxisGradient Frame<Scalar>::chordRotationMatrix(const Vector3& r) const {
    const Vector3 sum = r1 + e1;
    const Matrix3 byTranslation = (r.dot(e1) * A + (A * r) * sum.transpose()) / Scalar(2);
    const Matrix3 byRotation =
        skewMatrix(r) / Scalar(2) -
        (r.dot(e1) * skewMatrix(r1) + r.cross(e1) * sum.transpose()) / Scalar(4);
    AxisGradient gradient;
    gradient << byTranslation, byRotation, -byTranslation, byRotation;
    return gradient;
}

template <class Scalar>
void Frame<Scalar>::measureEnd(int end) {
    using std::sqrt;
    const Vector3 t1 = triads[end].col(0), t2 = triads[end].col(1), t3 = triads[end].col(2);
    const int first = 3 * end;
    sines(first) = (t2.dot(e3) - t3.dot(e2)) / Scalar(2);
    sines(first + 1) = (t1.dot(e2) - t2.dot(e1)) / Scalar(2);
    sines(first + 2) = (t1.dot(e3) - t3.dot(e1)) / Scalar(2);

    // Column i is the derivative of twice the i-th sine.
    AxisGradient d;
    d << L3 * t2 - L2 * t3, L2 * t1, L3 * t1;
    d.template block<3, 1>(rotationOf[end], 0) += t2.cross(e3) - t3.cross(e2);
    d.template block<3, 1>(rotationOf[end], 1) += t1.cross(e2) - t2.cross(e1);
    d.template block<3, 1>(rotationOf[end], 2) += t1.cross(e3) - t3.cross(e1);
    const Eigen::Matrix<Scalar, 3, 2> byChord = A * triads[end].template rightCols<2>();
    d.template block<3, 2>(translationI, 1) += byChord;
    d.template block<3, 2>(translationJ, 1) -= byChord;

    for (int i = first; i < first + 3; ++i) {
        const Scalar cosine = sqrt(Scalar(1) - sines(i) * sines(i));
        gradients.row(i) = d.col(i - first).transpose() / (Scalar(2) * cosine);
    }
}

/// A value whose derivative by the DOF `dof` is `rate`.
Dual seeded(double value, int dof, double rate) {
    return Dual(value, rate * Dual::DerType::Unit(dof));
}

} // namespace

ChordFrame::ChordFrame(const Eigen::Quaterniond& triadI, const Eigen::Quaterniond& triadJ,
                       const Eigen::Vector3d& direction, double length)
    : triads{triadI, triadJ}, e1(direction), Ln(length) {
    const Frame<double> frame(triadI, triadJ, direction, length);
    angleValues = frame.sines.array().asin();
    gradients = frame.gradients;
}

ChordFrame::Linearization ChordFrame::linearize(const Angles& moments, double axialForce) const {
    using std::asin;
    // Node J's translation moves the chord forwards, node I's backwards; each rotation DOF turns
    // its node's triad q to (1 + δθ/2) q.
    Eigen::Matrix<Dual, 3, 1> chord;
    for (int k = 0; k < 3; ++k) {
        chord(k) = seeded(Ln * e1(k), translationJ + k, 1);
        chord(k).derivatives()(translationI + k) = -1;
    }
    const Dual length = chord.norm();
    const Eigen::Matrix<Dual, 3, 1> direction = chord / length;
    std::array<Eigen::Quaternion<Dual>, 2> turned;
    for (int end = 0; end < 2; ++end) {
        const int first = rotationOf[end];
        const Eigen::Quaternion<Dual> spin(Dual(1), seeded(0, first, 0.5),
                                           seeded(0, first + 1, 0.5), seeded(0, first + 2, 0.5));
        turned[end] = spin * triads[end].cast<Dual>();
    }
    const Frame<Dual> frame(turned[0], turned[1], direction, length);

    Linearization result;
    for (int i = 0; i < 6; ++i)
        result.angles.row(i) = asin(frame.sines(i)).derivatives().transpose();
    for (int dof = 0; dof < numDOF; ++dof) {
        Dual force = frame.gradients.col(dof).dot(moments.cast<Dual>());
        if (dof < translationI + 3)
            force -= axialForce * direction(dof - translationI);
        else if (dof >= translationJ && dof < translationJ + 3)
            force += axialForce * direction(dof - translationJ);
        result.forces.row(dof) = force.derivatives().transpose();
    }
    return result;
}

} // namespace velmora
