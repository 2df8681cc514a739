#pragma once

#include "core/numeric/EigenViews.h"
#include "element/QuadratureRule.h"
#include "element/shell/ShellBasis.h"

#include <array>

namespace velmora {

/// The fields of the DKGQ shells on a flat quadrilateral: bilinear in-plane displacements with
/// quadratic edge modes driven by the drilling rotations, and the rotations of the discrete
/// Kirchhoff quadrilateral, quadratic along the sides and tied to the deflections and rotations of
/// the side's ends. There is no transverse shear strain.
///
/// Inside, a node's local quantities are taken in the order (u, v, θ3, w, θ1, θ2): the membrane
/// triple, then the bending one. What it gives maps the global DOFs of the nodes, six a node. A
/// warped element's nodes are tied to their projections on the plane by rigid links.
class DiscreteKirchhoffQuad {
public:
    static constexpr int numNodes = 4;
    static constexpr int size = 24;
    static constexpr int numStrains = 8;
    static constexpr int firstCurvature = 3;

    /// The section deformations, the slopes (∂w/∂x, ∂w/∂y) and the shape functions at a point.
    struct Point {
        FixedMatrix<numStrains, size> B;
        FixedMatrix<2, size> slopes;
        /// The rotation of the membrane field, (∂v/∂x - ∂u/∂y) / 2 with the drilling modes, less
        /// the drilling rotation: a penalty on it holds back the modes of the drilling rotations
        /// that strain nothing.
        FixedMatrix<1, size> drilling;
        FixedVector<numNodes> N;
        double area = 0; ///< det J times the weight
    };

    /// The element lies in the plane of `basis` through the middle of the nodes; the local
    /// coordinates of a node are its position projected onto that plane.
    DiscreteKirchhoffQuad(const ShellBasis& basis, const std::array<Vec3, numNodes>& positions);

    Point at(const QuadraturePoint& point) const;

private:
    /// The local quantities of a node, in the order above, from its global DOFs.
    FixedMatrix<6> toLocal;
    FixedMatrix<2, numNodes> x;
    /// How far each node lies from the plane through the middle of the nodes.
    FixedVector<numNodes> offset;
    /// Per side from node k to k + 1: a, b, c, d, e.
    std::array<std::array<double, 5>, numNodes> sides;
    /// Per node: ∂x/∂ξ on its line of η, ∂x/∂η on its line of ξ, and the same for y.
    std::array<std::array<double, 4>, numNodes> lines;
};

/// The transpose of B with the curvatures reversed, which is what the resultants do work on.
inline FixedMatrix<DiscreteKirchhoffQuad::size, DiscreteKirchhoffQuad::numStrains> workWeighting(
    const FixedMatrix<DiscreteKirchhoffQuad::numStrains, DiscreteKirchhoffQuad::size>& B) {
    FixedMatrix<DiscreteKirchhoffQuad::size, DiscreteKirchhoffQuad::numStrains> Wt = B.transpose();
    Wt.middleCols<3>(DiscreteKirchhoffQuad::firstCurvature) *= -1;
    return Wt;
}

} // namespace velmora
