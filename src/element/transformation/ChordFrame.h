#pragma once

#include <Eigen/Geometry>

#include <array>

namespace velmora {

/// The frame that follows the chord of a corotational member in space, the angles of the two nodal
/// triads from it, and their derivatives by the twelve global DOFs.
///
/// The frame's axis e1 is the chord. Its axes e2 and e3 are those of the mean triad, turned onto
/// the chord by the mid-point approximation. Each end has three angles: about e1, about e3, and
/// against e2. A rotation DOF turns its node's triad about the fixed global axes.
///
/// The angle gradients of Crisfield (1990) take the mean triad to turn by half of each node's
/// spin, which holds only while the two triads agree; they are the map from the basic forces to
/// the global ones. The tangent is formed as the derivative of those forces, by forward
/// differentiation of the same formulas, and so holds however far the triads are apart.
class ChordFrame {
public:
    using Angles = Eigen::Matrix<double, 6, 1>;
    using AngleGradients = Eigen::Matrix<double, 6, 12>;
    using Stiffness = Eigen::Matrix<double, 12, 12>;

    ChordFrame(const Eigen::Quaterniond& triadI, const Eigen::Quaterniond& triadJ,
               const Eigen::Vector3d& direction, double length);

    Angles angles() const { return angleValues; }
    /// Crisfield's gradients, which map the forces conjugate to the angles to global forces.
    const AngleGradients& angleGradients() const { return gradients; }

    struct Linearization {
        /// The exact derivatives of the angles by the global DOFs.
        AngleGradients angles;
        /// The derivative by the global DOFs of the global forces of the forces `moments`
        /// conjugate to the angles and of the axial force, these held fixed.
        Stiffness forces;
    };
    Linearization linearize(const Angles& moments, double axialForce) const;

private:
    std::array<Eigen::Quaterniond, 2> triads;
    Eigen::Vector3d e1;
    double Ln;
    Angles angleValues;
    AngleGradients gradients;
};

} // namespace velmora
