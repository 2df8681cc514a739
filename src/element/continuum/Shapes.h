#pragma once

#include "core/numeric/EigenViews.h"
#include "element/continuum/BrickShapes.h"

#include <Eigen/LU>

namespace velmora {

/// The shape with a node in each corner of the natural square or cube. Every shape has its
/// `dimension`, `numNodes`, and the `values` and natural `gradients` (a column for each node) of
/// its functions.
template <int Dimension>
struct Multilinear {
    static constexpr int dimension = Dimension;
    static constexpr int numNodes = 1 << Dimension;

    static FixedVector<numNodes> values(const NaturalPoint& point) {
        FixedVector<numNodes> N;
        for (int a = 0; a < numNodes; ++a)
            N(a) = factors(a, point).prod();
        return N;
    }

    static FixedMatrix<dimension, numNodes> gradients(const NaturalPoint& point) {
        FixedMatrix<dimension, numNodes> dN;
        for (int a = 0; a < numNodes; ++a) {
            for (int k = 0; k < dimension; ++k) {
                FixedVector<dimension> terms = factors(a, point);
                terms(k) = brickNodes[a][k] / 2;
                dN(k, a) = terms.prod();
            }
        }
        return dN;
    }

private:
    static FixedVector<dimension> factors(int node, const NaturalPoint& point) {
        return (1 + view<dimension>(brickNodes[node]).array() * view<dimension>(point).array()) / 2;
    }
};

using Quad4 = Multilinear<2>;
using Hex8 = Multilinear<3>;

/// The positions of a shape's nodes, a column for each.
template <class Shape>
using NodalCoordinates = FixedMatrix<Shape::dimension, Shape::numNodes>;

/// A shape's functions at a quadrature point of an element.
template <class Shape>
struct MappedPoint {
    MappedPoint() = default;
    MappedPoint(const NodalCoordinates<Shape>& x, const QuadraturePoint& point)
        : N(Shape::values(point.position)) {
        const auto natural = Shape::gradients(point.position);
        const FixedMatrix<Shape::dimension> J = x * natural.transpose();
        dN = J.inverse().transpose() * natural;
        volume = J.determinant() * point.weight;
    }

    /// False for an inverted or collapsed element.
    bool isRegular() const { return volume > 0 && std::isfinite(volume); }

    FixedVector<Shape::numNodes> N;
    FixedMatrix<Shape::dimension, Shape::numNodes> dN; ///< ∂N/∂x, a column for each node
    double volume = 0;                                 ///< det J times the weight
};

/// The strain operator of small displacements: B maps the nodal displacements to the strains 11,
/// 22, 12 or 11, 22, 33, 12, 23, 31. An operator that needs element averages forms them in
/// `prepare`.
template <class Shape>
struct SmallStrain {
    static constexpr int dimension = Shape::dimension;
    static constexpr int order = dimension * (dimension + 1) / 2;
    using StrainMatrix = FixedMatrix<order, dimension * Shape::numNodes>;

    void prepare(std::span<const MappedPoint<Shape>>) {}

    static StrainMatrix at(const MappedPoint<Shape>& point) {
        StrainMatrix B = StrainMatrix::Zero();
        for (int a = 0; a < Shape::numNodes; ++a) {
            auto Ba = B.template middleCols<dimension>(dimension * a);
            for (int i = 0; i < dimension; ++i)
                Ba(i, i) = point.dN(i, a);
            for (int i = 0; i < order - dimension; ++i) {
                const int j = (i + 1) % dimension;
                Ba(dimension + i, i) = point.dN(j, a);
                Ba(dimension + i, j) = point.dN(i, a);
            }
        }
        return B;
    }
};

} // namespace velmora
