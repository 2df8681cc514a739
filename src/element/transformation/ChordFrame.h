#pragma once

#include <Eigen/Geometry>

#include <array>

namespace velmora {

/// The frame that follows the chord of a corotational member in space, the angles of the two nodal
/// triads from it, and their first and second derivatives by the twelve global DOFs.
///
/// The frame's axis e1 is the chord. Its axes e2 and e3 are those of the mean triad, turned onto
/// the chord by the mid-point approximation. Each end has three angles: about e1, about e3, and
/// against e2.
class ChordFrame {
public:
    using Angles = Eigen::Matrix<double, 6, 1>;
    using AngleGradients = Eigen::Matrix<double, 6, 12>;
    using Stiffness = Eigen::Matrix<double, 12, 12>;

    ChordFrame(const Eigen::Quaterniond& triadI, const Eigen::Quaterniond& triadJ,
               const Eigen::Vector3d& direction, double length);

    Angles angles() const;
    const AngleGradients& angleGradients() const { return gradients; }
    /// The stiffness of the forces that are conjugate to the angles, and of the axial force.
    Stiffness geometricStiffness(const Angles& moments, double axialForce) const;

private:
    using Vector3 = Eigen::Vector3d;
    using Matrix3 = Eigen::Matrix3d;
    using AxisGradient = Eigen::Matrix<double, 12, 3>;

    /// The derivative by the global DOFs, transposed, of the frame axis that is built from r.
    AxisGradient chordRotationMatrix(const Vector3& r) const;
    void measureEnd(int end);
    /// Adds the second derivatives of z1·e1 + z2·e2 + z3·e3 in which the columns of `z` turn with
    /// the end's triad.
    void addTriadTerms(Stiffness& K, int end, const Matrix3& z) const;
    /// Adds the second derivative of z·e, for the frame axis e that is built from r.
    void addChordSecondDerivativeMatrix(Stiffness& K, const Vector3& r, const Vector3& z) const;

    std::array<Matrix3, 2> triads;
    double Ln;
    /// The axes of the mean triad and of the frame.
    Vector3 r1, r2, r3, e1, e2, e3;
    /// The derivative of e1 by the translation of node J.
    Matrix3 A;
    /// The derivatives of e2 and e3 by the global DOFs, transposed.
    AxisGradient L2, L3;
    Angles sines, cosines;
    AngleGradients gradients;
};

} // namespace velmora
