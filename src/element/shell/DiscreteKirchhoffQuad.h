#pragma once

#include "core/numeric/EigenViews.h"
#include "element/QuadratureRule.h"
#include "element/shell/ShellBasis.h"

#include <unsupported/Eigen/AutoDiff>

#include <array>
#include <type_traits>
#include <vector>

namespace velmora {

/// The fields of the DKGQ shells on a flat quadrilateral: bilinear in-plane displacements with
/// quadratic edge modes driven by the drilling rotations, and the rotations of the discrete
/// Kirchhoff quadrilateral, quadratic along the sides and tied to the deflections and rotations of
/// the side's ends. There is no transverse shear strain.
///
/// Inside, a node's local quantities are taken in the order (u, v, θ3, w, θ1, θ2): the membrane
/// triple, then the bending one. What it gives maps the global DOFs of the nodes, six a node. A
/// warped element's nodes are tied to their projections on the plane by rigid links.
///
/// `Scalar` is `double`, `TurningScalar` to have the fields' derivatives as the axes turn, or
/// `long double` to have them in extended precision.
template <class Scalar>
class BasicKirchhoffQuad {
public:
    /// The precision of what does not turn with the axes.
    using Real = std::conditional_t<std::is_same_v<Scalar, long double>, long double, double>;
    static constexpr int numNodes = 4;
    static constexpr int size = 24;
    static constexpr int numStrains = 8;
    static constexpr int firstCurvature = 3;

    template <int Rows, int Cols = 1>
    using Fixed = Eigen::Matrix<Scalar, Rows, Cols>;
    /// The axes, the third being the normal.
    using Axes = std::array<Fixed<3>, 3>;

    /// The section deformations, the slopes (∂w/∂x, ∂w/∂y) and the shape functions at a point.
    struct Point {
        Fixed<numStrains, size> B;
        Fixed<2, size> slopes;
        /// The rotation of the membrane field, (∂v/∂x - ∂u/∂y) / 2 with the drilling modes, less
        /// the drilling rotation: a penalty on it holds back the modes of the drilling rotations
        /// that strain nothing.
        Fixed<1, size> drilling;
        Eigen::Matrix<Real, numNodes, 1> N;
        Scalar area = 0; ///< det J times the weight
    };

    using Positions = std::array<Fixed<3>, numNodes>;

    /// The element lies in the plane of the axes through the middle of the nodes; the local
    /// coordinates of a node are its position projected onto that plane.
    BasicKirchhoffQuad(const Axes& axes, const Positions& positions);
    BasicKirchhoffQuad(const ShellBasis& basis, const Positions& positions)
        : BasicKirchhoffQuad(axesOf(basis), positions) {}
    BasicKirchhoffQuad(const ShellBasis& basis, const std::array<Vec3, numNodes>& positions)
        : BasicKirchhoffQuad(axesOf(basis), positionsOf(positions)) {}

    Point at(const QuadraturePoint& point) const;

private:
    static Axes axesOf(const ShellBasis& basis) {
        Axes axes;
        const std::array<const Vec3*, 3> vectors = {&basis.axis1, &basis.axis2, &basis.axis3};
        for (int i = 0; i < 3; ++i)
            axes[i] = view<3>(*vectors[i]).template cast<Scalar>();
        return axes;
    }
    static Positions positionsOf(const std::array<Vec3, numNodes>& positions) {
        Positions result;
        for (int k = 0; k < numNodes; ++k)
            result[k] = view<3>(positions[k]).template cast<Scalar>();
        return result;
    }

    /// The local quantities of a node, in the order above, from its global DOFs.
    Fixed<6, 6> toLocal;
    Fixed<2, numNodes> x;
    /// How far each node lies from the plane through the middle of the nodes.
    Fixed<numNodes> offset;
    /// Per side from node k to k + 1: a, b, c, d, e.
    std::array<std::array<Scalar, 5>, numNodes> sides;
    /// Per node: ∂x/∂ξ on its line of η, ∂x/∂η on its line of ξ, and the same for y.
    std::array<std::array<Scalar, 4>, numNodes> lines;
};

/// A value with its derivatives as the axes turn about the three global axes.
using TurningScalar = Eigen::AutoDiffScalar<Eigen::Vector3d>;

using DiscreteKirchhoffQuad = BasicKirchhoffQuad<double>;
using TurningKirchhoffQuad = BasicKirchhoffQuad<TurningScalar>;
using ExtendedKirchhoffQuad = BasicKirchhoffQuad<long double>;

extern template class BasicKirchhoffQuad<double>;
extern template class BasicKirchhoffQuad<TurningScalar>;
extern template class BasicKirchhoffQuad<long double>;

/// The strains of the points of `rule` in extended precision, on the plane of the corners'
/// `positions`; false for an inverted or collapsed element.
bool formExtendedStrains(const std::array<ExtendedPoint, 4>& positions, QuadratureRule rule,
                         std::vector<ExtendedStrains>& points);

/// The transpose of B with the curvatures reversed, which is what the resultants do work on.
inline FixedMatrix<DiscreteKirchhoffQuad::size, DiscreteKirchhoffQuad::numStrains> workWeighting(
    const FixedMatrix<DiscreteKirchhoffQuad::numStrains, DiscreteKirchhoffQuad::size>& B) {
    FixedMatrix<DiscreteKirchhoffQuad::size, DiscreteKirchhoffQuad::numStrains> Wt = B.transpose();
    Wt.middleCols<3>(DiscreteKirchhoffQuad::firstCurvature) *= -1;
    return Wt;
}

} // namespace velmora
