#pragma once

#include "core/numeric/EigenViews.h"
#include "element/continuum/BrickShapes.h"

#include <Eigen/LU>

#include <array>
#include <span>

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

    /// The values and the natural gradients in the precision `Real`.
    template <class Real>
    static Eigen::Matrix<Real, numNodes, 1> valuesIn(const NaturalPoint& point) {
        Eigen::Matrix<Real, numNodes, 1> N;
        for (int a = 0; a < numNodes; ++a) {
            N(a) = 1;
            for (int m = 0; m < dimension; ++m)
                N(a) *= (1 + Real(brickNodes[a][m]) * Real(point[m])) / 2;
        }
        return N;
    }

    template <class Real>
    static Eigen::Matrix<Real, dimension, numNodes> gradientsIn(const NaturalPoint& point) {
        Eigen::Matrix<Real, dimension, numNodes> dN;
        for (int a = 0; a < numNodes; ++a) {
            for (int k = 0; k < dimension; ++k) {
                Real term = 1;
                for (int m = 0; m < dimension; ++m)
                    term *= m == k ? Real(brickNodes[a][m]) / 2
                                   : (1 + Real(brickNodes[a][m]) * Real(point[m])) / 2;
                dN(k, a) = term;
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

/// The twenty-node serendipity hexahedron: the corners of `Hex8`, then the twelve mid-edge nodes of
/// `brickNodes`.
struct Hex20 {
    static constexpr int dimension = 3;
    static constexpr int numNodes = 20;

    static FixedVector<numNodes> values(const NaturalPoint& point) {
        const BrickShape shape = brickShapeAtPoint(point, present());
        FixedVector<numNodes> N;
        for (int a = 0; a < numNodes; ++a)
            N(a) = shape[a][dimension];
        return N;
    }

    static FixedMatrix<dimension, numNodes> gradients(const NaturalPoint& point) {
        return gradientsIn<double>(point);
    }

    template <class Real>
    static Eigen::Matrix<Real, dimension, numNodes> gradientsIn(const NaturalPoint& point) {
        const BrickShapeIn<Real> shape = brickShapeIn<Real>(point, present());
        Eigen::Matrix<Real, dimension, numNodes> dN;
        for (int a = 0; a < numNodes; ++a)
            for (int k = 0; k < dimension; ++k)
                dN(k, a) = shape[a][k];
        return dN;
    }

private:
    static std::array<bool, maxBrickNodes> present() {
        std::array<bool, maxBrickNodes> nodes{};
        std::fill_n(nodes.begin(), numNodes, true);
        return nodes;
    }
};

/// The linear triangle in area coordinates (s, t): node 1 at s = 1, node 2 at t = 1, node 3 at
/// s = t = 0.
struct Tri3 {
    static constexpr int dimension = 2;
    static constexpr int numNodes = 3;

    static FixedVector<numNodes> values(const NaturalPoint& point) {
        return {point[0], point[1], 1 - point[0] - point[1]};
    }

    static FixedMatrix<dimension, numNodes> gradients(const NaturalPoint&) {
        FixedMatrix<dimension, numNodes> dN;
        dN << 1, 0, -1, 0, 1, -1;
        return dN;
    }

    template <class Real>
    static Eigen::Matrix<Real, dimension, numNodes> gradientsIn(const NaturalPoint& point) {
        return gradients(point).template cast<Real>();
    }
};

/// The biquadratic Lagrangian quadrilateral: corners counter-clockwise from (-1, -1), then the
/// middles of the sides from the bottom one counter-clockwise, then the centre.
struct Quad9 {
    static constexpr int dimension = 2;
    static constexpr int numNodes = 9;

    static FixedVector<numNodes> values(const NaturalPoint& point) {
        return valuesIn<double>(point);
    }

    static FixedMatrix<dimension, numNodes> gradients(const NaturalPoint& point) {
        return gradientsIn<double>(point);
    }

    /// The values and the natural gradients in the precision `Real`.
    template <class Real>
    static Eigen::Matrix<Real, numNodes, 1> valuesIn(const NaturalPoint& point) {
        Eigen::Matrix<Real, numNodes, 1> N;
        for (int a = 0; a < numNodes; ++a)
            N(a) = lagrange<Real>(nodes[a][0], point[0]) * lagrange<Real>(nodes[a][1], point[1]);
        return N;
    }

    template <class Real>
    static Eigen::Matrix<Real, dimension, numNodes> gradientsIn(const NaturalPoint& point) {
        Eigen::Matrix<Real, dimension, numNodes> dN;
        for (int a = 0; a < numNodes; ++a) {
            dN(0, a) = slope<Real>(nodes[a][0], point[0]) * lagrange<Real>(nodes[a][1], point[1]);
            dN(1, a) = lagrange<Real>(nodes[a][0], point[0]) * slope<Real>(nodes[a][1], point[1]);
        }
        return dN;
    }

    static constexpr std::array<std::array<double, 2>, numNodes> nodes = {
        {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, 0}}};

private:
    /// The quadratic of one direction that is 1 at `node` and 0 at the other two of -1, 0, 1.
    template <class Real>
    static Real lagrange(double node, double position) {
        const Real x = position;
        return node == 0 ? 1 - x * x : Real(0.5) * x * (x + Real(node));
    }
    template <class Real>
    static Real slope(double node, double position) {
        const Real x = position;
        return node == 0 ? -2 * x : Real(0.5) * (2 * x + Real(node));
    }
};

namespace quadrature {

/// The centroid of the triangle in area coordinates, to fifteen digits as the element always had
/// it; the weight is the area of the natural triangle.
inline constexpr QuadraturePoint triangleCentre[] = {{{0.333333333333333, 0.333333333333333}, 0.5}};

inline constexpr double g3 = 0.7745966692414834; // √0.6
inline constexpr double w3 = 0.5555555555555556; // 5/9
inline constexpr double w3centre = 0.8888888888888888;

/// ξ varies slowest and η fastest.
inline constexpr QuadraturePoint gauss3x3[] = {
    {{-g3, -g3}, w3* w3},     {{-g3, 0}, w3* w3centre},     {{-g3, g3}, w3* w3},
    {{0, -g3}, w3centre* w3}, {{0, 0}, w3centre* w3centre}, {{0, g3}, w3centre* w3},
    {{g3, -g3}, w3* w3},      {{g3, 0}, w3* w3centre},      {{g3, g3}, w3* w3}};

/// The 3 x 3 x 3 Gauss points in the order of `brickNodes`: each at √0.6 times its node.
inline constexpr auto gauss3x3x3ByNodes = [] {
    std::array<QuadraturePoint, maxBrickNodes> rule{};
    for (int p = 0; p < maxBrickNodes; ++p) {
        rule[p].weight = 1;
        for (int k = 0; k < 3; ++k) {
            rule[p].position[k] = brickNodes[p][k] * g3;
            rule[p].weight *= brickNodes[p][k] == 0 ? w3centre : w3;
        }
    }
    return rule;
}();

} // namespace quadrature

/// The positions of a shape's nodes, a column for each.
template <class Shape>
using NodalCoordinates = FixedMatrix<Shape::dimension, Shape::numNodes>;

/// A shape's functions and their natural gradients at a point of the natural element.
template <class Shape>
struct NaturalShape {
    NaturalShape() = default;
    explicit NaturalShape(const NaturalPoint& point)
        : N(Shape::values(point)), gradients(Shape::gradients(point)) {}

    FixedVector<Shape::numNodes> N;
    FixedMatrix<Shape::dimension, Shape::numNodes> gradients;
};

/// The shape's functions at each point of a rule, formed once for every element that uses both.
template <class Shape, const auto& Rule>
const std::array<NaturalShape<Shape>, std::size(Rule)>& naturalShapesAt() {
    static const auto shapes = [] {
        std::array<NaturalShape<Shape>, std::size(Rule)> atPoints;
        for (std::size_t p = 0; p < atPoints.size(); ++p)
            atPoints[p] = NaturalShape<Shape>(Rule[p].position);
        return atPoints;
    }();
    return shapes;
}

/// The gradients of a shape's functions at a quadrature point of an element, and the volume that
/// the point stands for, in the precision `Real`.
template <class Shape, class Real = double>
struct MappedGradients {
    using Gradients = Eigen::Matrix<Real, Shape::dimension, Shape::numNodes>;

    MappedGradients() = default;
    /// At a point of natural gradients `natural` and quadrature weight `weight`.
    MappedGradients(const Gradients& x, const Gradients& natural, Real weight) {
        const Eigen::Matrix<Real, Shape::dimension, Shape::dimension> J = x * natural.transpose();
        dN = J.inverse().transpose() * natural;
        volume = J.determinant() * weight;
    }

    /// False for an inverted or collapsed element.
    bool isRegular() const { return volume > 0 && std::isfinite(volume); }

    Gradients dN;    ///< ∂N/∂x, a column for each node
    Real volume = 0; ///< det J times the weight
};

/// A shape's functions at a quadrature point of an element.
template <class Shape>
struct MappedPoint : MappedGradients<Shape> {
    MappedPoint() = default;
    MappedPoint(const NodalCoordinates<Shape>& x, const QuadraturePoint& point)
        : MappedPoint(x, NaturalShape<Shape>(point.position), point.weight) {}
    /// The same at a point whose natural shape is known, of quadrature weight `weight`.
    MappedPoint(const NodalCoordinates<Shape>& x, const NaturalShape<Shape>& natural, double weight)
        : MappedGradients<Shape>(x, natural.gradients, weight), N(natural.N) {}

    FixedVector<Shape::numNodes> N;
};

/// The strain operator of small displacements: B maps the nodal displacements to the strains 11,
/// 22, 12 or 11, 22, 33, 12, 23, 31. An operator that needs element averages forms them in
/// `prepare`, which is false for an element that has none; `at` is then given the number of the
/// point too.
template <class Shape>
struct SmallStrain {
    static constexpr int dimension = Shape::dimension;
    static constexpr int order = dimension * (dimension + 1) / 2;
    using StrainMatrix = FixedMatrix<order, dimension * Shape::numNodes>;

    /// A strain that a displacement makes, and the direction of the gradient of the displaced
    /// node's function that it takes: B(strain, dimension a + i) = ∂N_a/∂x_gradient.
    struct Term {
        int strain, gradient;
    };

    /// For each direction of a nodal displacement, the strains that it makes, in ascending order:
    /// its normal strain and the shears of its plane with each other direction.
    static constexpr auto strainsOf = [] {
        std::array<std::array<Term, dimension>, dimension> terms{};
        std::array<int, dimension> count{};
        for (int i = 0; i < dimension; ++i)
            terms[i][count[i]++] = {i, i};
        for (int i = 0; i < order - dimension; ++i) {
            const int j = (i + 1) % dimension;
            terms[i][count[i]++] = {dimension + i, j};
            terms[j][count[j]++] = {dimension + i, i};
        }
        return terms;
    }();

    /// The operator itself in the precision `Real`: it keeps nothing of its own.
    template <class Real>
    using In = SmallStrain;

    template <class Points>
    bool prepare(const Points&) {
        return true;
    }

    template <class Real>
    static Eigen::Matrix<Real, order, dimension * Shape::numNodes>
    at(int, const MappedGradients<Shape, Real>& point) {
        return at(point);
    }

    template <class Real>
    static Eigen::Matrix<Real, order, dimension * Shape::numNodes>
    at(const MappedGradients<Shape, Real>& point) {
        Eigen::Matrix<Real, order, dimension* Shape::numNodes> B =
            Eigen::Matrix<Real, order, dimension * Shape::numNodes>::Zero();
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
