#include "element/transformation/ChordFrame.h"

#include <unsupported/Eigen/AutoDiff>

#include <cmath>

namespace velmora {

namespace {

// Where the translations and the rotations of each node start among the global DOFs.
constexpr int translationI = 0, translationJ = 6;
constexpr int rotationOf[] = {3, 9};

/// A value with its derivatives by the chord and by the spins of the triads at I and at J, in
/// that order: what the twelve global DOFs move.
constexpr int chordRate = 0, spinRate[] = {3, 6};
using Dual = Eigen::AutoDiffScalar<Eigen::Matrix<double, 9, 1>>;

/// The geometry of the frame in any scalar, so that the same formulas give their derivatives.
///
/// A derivative by the twelve DOFs, transposed, has four blocks of three: by node I's
/// translation, by its rotation, by node J's translation (the opposite of node I's, as only the
/// chord moves), and by node J's rotation.
template <class Scalar>
struct Frame {
    using Vector3 = Eigen::Matrix<Scalar, 3, 1>;
    using Matrix3 = Eigen::Matrix<Scalar, 3, 3>;
    using Quaternion = Eigen::Quaternion<Scalar>;

    /// The derivative of a frame axis built from r, for a mean triad that turns by half of each
    /// node's spin: by node I's translation, and by the rotation of either node.
    struct AxisGradient {
        Matrix3 byTranslation, byRotation;
    };

    /// Twice the derivative of an angle's sine: by node I's translation, by the rotation of
    /// either node, and what the rotation of its own node adds.
    struct SineGradient {
        Vector3 byTranslation, byRotation, byOwnRotation;
    };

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

    AxisGradient chordRotationMatrix(const Vector3& r) const;
    void measureEnd(int end);
    /// Of angle i, by the twelve DOFs, the rotations of `end` adding their own part.
    Vector3 rotationPart(int i, int end) const {
        return i / 3 == end ? sineGradients[i].byRotation + sineGradients[i].byOwnRotation
                            : sineGradients[i].byRotation;
    }

    std::array<Matrix3, 2> triads;
    Scalar Ln;
    /// The axes of the mean triad and of the frame.
    Vector3 r1, r2, r3, e1, e2, e3;
    /// The derivative of e1 by the translation of node J.
    Matrix3 A;
    /// The derivatives of e2 and e3.
    AxisGradient L2, L3;
    Eigen::Matrix<Scalar, 6, 1> sines, cosines;
    std::array<SineGradient, 6> sineGradients;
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
    return {(r.dot(e1) * A + (A * r) * sum.transpose()) / Scalar(2),
            skewMatrix(r) / Scalar(2) -
                (r.dot(e1) * skewMatrix(r1) + r.cross(e1) * sum.transpose()) / Scalar(4)};
}

template <class Scalar>
void Frame<Scalar>::measureEnd(int end) {
    using std::sqrt;
    const Vector3 t1 = triads[end].col(0), t2 = triads[end].col(1), t3 = triads[end].col(2);
    const int first = 3 * end;
    sines(first) = (t2.dot(e3) - t3.dot(e2)) / Scalar(2);
    sines(first + 1) = (t1.dot(e2) - t2.dot(e1)) / Scalar(2);
    sines(first + 2) = (t1.dot(e3) - t3.dot(e1)) / Scalar(2);

    sineGradients[first] = {L3.byTranslation * t2 - L2.byTranslation * t3,
                            L3.byRotation * t2 - L2.byRotation * t3, t2.cross(e3) - t3.cross(e2)};
    sineGradients[first + 1] = {L2.byTranslation * t1 + A * t2, L2.byRotation * t1,
                                t1.cross(e2) - t2.cross(e1)};
    sineGradients[first + 2] = {L3.byTranslation * t1 + A * t3, L3.byRotation * t1,
                                t1.cross(e3) - t3.cross(e1)};
    for (int i = first; i < first + 3; ++i)
        cosines(i) = sqrt(Scalar(1) - sines(i) * sines(i));
}

/// A value whose derivative by the rate `rate` is `factor`.
Dual seeded(double value, int rate, double factor) {
    return Dual(value, factor * Dual::DerType::Unit(rate));
}

/// Writes into `row` the derivatives of `value` by the twelve DOFs.
template <class Row>
void spread(const Dual& value, Row&& row) {
    const auto& d = value.derivatives();
    row.template segment<3>(translationI) = -d.segment<3>(chordRate);
    row.template segment<3>(translationJ) = d.segment<3>(chordRate);
    for (int end = 0; end < 2; ++end)
        row.template segment<3>(rotationOf[end]) = d.segment<3>(spinRate[end]);
}

} // namespace

ChordFrame::ChordFrame(const Eigen::Quaterniond& triadI, const Eigen::Quaterniond& triadJ,
                       const Eigen::Vector3d& direction, double length)
    : triads{triadI, triadJ}, e1(direction), Ln(length) {
    const Frame<double> frame(triadI, triadJ, direction, length);
    for (int i = 0; i < 6; ++i) {
        angleValues(i) = std::asin(frame.sines(i));
        const double scale = 1 / (2 * frame.cosines(i));
        const Eigen::Vector3d byTranslation = scale * frame.sineGradients[i].byTranslation;
        gradients.block<1, 3>(i, translationI) = byTranslation.transpose();
        gradients.block<1, 3>(i, translationJ) = -byTranslation.transpose();
        for (int end = 0; end < 2; ++end)
            gradients.block<1, 3>(i, rotationOf[end]) =
                scale * frame.rotationPart(i, end).transpose();
    }
}

ChordFrame::Linearization ChordFrame::linearize(const Angles& moments, double axialForce) const {
    using std::asin;
    // Each rotation DOF turns its node's triad q to (1 + δθ/2) q.
    Eigen::Matrix<Dual, 3, 1> chord;
    for (int k = 0; k < 3; ++k)
        chord(k) = seeded(Ln * e1(k), chordRate + k, 1);
    const Dual length = chord.norm();
    const Eigen::Matrix<Dual, 3, 1> direction = chord / length;
    std::array<Eigen::Quaternion<Dual>, 2> turned;
    for (int end = 0; end < 2; ++end) {
        const int first = spinRate[end];
        const Eigen::Quaternion<Dual> spin(Dual(1), seeded(0, first, 0.5),
                                           seeded(0, first + 1, 0.5), seeded(0, first + 2, 0.5));
        turned[end] = spin * triads[end].cast<Dual>();
    }
    const Frame<Dual> frame(turned[0], turned[1], direction, length);

    // The global forces Tᵀ m + N (-e1, 0, e1, 0), at node I's translation and at each rotation;
    // node J's translation takes the opposite of node I's.
    Eigen::Matrix<Dual, 3, 1> atTranslation = -axialForce * direction;
    std::array<Eigen::Matrix<Dual, 3, 1>, 2> atRotation;
    atRotation.fill(Eigen::Matrix<Dual, 3, 1>::Zero());
    Linearization result;
    for (int i = 0; i < 6; ++i) {
        spread(asin(frame.sines(i)), result.angles.row(i));
        const Dual factor = moments(i) / (2 * frame.cosines(i));
        atTranslation += factor * frame.sineGradients[i].byTranslation;
        for (int end = 0; end < 2; ++end)
            atRotation[end] += factor * frame.rotationPart(i, end);
    }
    for (int k = 0; k < 3; ++k) {
        spread(atTranslation(k), result.forces.row(translationI + k));
        result.forces.row(translationJ + k) = -result.forces.row(translationI + k);
        for (int end = 0; end < 2; ++end)
            spread(atRotation[end](k), result.forces.row(rotationOf[end] + k));
    }
    return result;
}

} // namespace velmora
