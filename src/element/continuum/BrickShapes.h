#pragma once

#include "element/QuadratureRule.h"

#include <algorithm>
#include <array>

namespace velmora {

inline constexpr int maxBrickNodes = 27;

/// The natural coordinates of a brick's nodes: 8 corners, 12 mid-edge nodes, 6 mid-face nodes and
/// the centre. The first four are also the corners of a quadrilateral.
// clang-format off
inline constexpr NaturalPoint brickNodes[maxBrickNodes] = {
    {-1, -1, -1}, { 1, -1, -1}, { 1,  1, -1}, {-1,  1, -1},
    {-1, -1,  1}, { 1, -1,  1}, { 1,  1,  1}, {-1,  1,  1},
    { 0, -1, -1}, { 1,  0, -1}, { 0,  1, -1}, {-1,  0, -1},
    { 0, -1,  1}, { 1,  0,  1}, { 0,  1,  1}, {-1,  0,  1},
    {-1, -1,  0}, { 1, -1,  0}, { 1,  1,  0}, {-1,  1,  0},
    { 1,  0,  0}, { 0,  1,  0}, { 0,  0,  1}, {-1,  0,  0}, { 0, -1,  0}, { 0,  0, -1},
    { 0,  0,  0},
};
// clang-format on

/// The faces of an eight-node brick by their nodes, from 0, in the order in which they are drawn.
inline constexpr int brickFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 3, 7, 4},
                                         {1, 2, 6, 5}, {0, 1, 5, 4}, {3, 2, 6, 7}};

/// The point of the 2 x 2 x 2 Gauss rule in the corner of a node: the one whose stress the view
/// shows there.
int pointInCorner(int node);

/// For each node ∂N/∂ξ, ∂N/∂η, ∂N/∂ζ and N; zeros for an absent one.
template <class Real>
using BrickShapeIn = std::array<std::array<Real, 4>, maxBrickNodes>;
using BrickShape = BrickShapeIn<double>;

/// The shape functions of a brick with its corners and any of the other nodes, in the precision
/// `Real`. From the centre outwards, each hierarchical function, the product of one function of
/// each direction (linear at an end, a bubble in the middle), is made to vanish at the later nodes.
template <class Real>
BrickShapeIn<Real> brickShapeIn(const NaturalPoint& point,
                                const std::array<bool, maxBrickNodes>& present) {
    constexpr int numCorners = 8;
    const auto hierarchical = [](const NaturalPoint& node, const NaturalPoint& at) {
        std::array<Real, 3> value, slope;
        for (int k = 0; k < 3; ++k) {
            const Real s = at[k];
            value[k] = node[k] == 0 ? 1 - s * s : (1 + node[k] * s) / 2;
            slope[k] = node[k] == 0 ? -2 * s : Real(node[k]) / 2;
        }
        return std::array<Real, 4>{slope[0] * value[1] * value[2], value[0] * slope[1] * value[2],
                                   value[0] * value[1] * slope[2], value[0] * value[1] * value[2]};
    };
    BrickShapeIn<Real> shape{};
    for (int a = maxBrickNodes - 1; a >= 0; --a) {
        if (a >= numCorners && !present[a])
            continue;
        shape[a] = hierarchical(brickNodes[a], point);
        for (int later = std::max(a + 1, numCorners); later < maxBrickNodes; ++later) {
            const Real valueThere = hierarchical(brickNodes[a], brickNodes[later])[3];
            for (int k = 0; k < 4; ++k)
                shape[a][k] -= valueThere * shape[later][k];
        }
    }
    return shape;
}

/// The shape functions of a brick with its corners and any of the other nodes.
inline BrickShape brickShapeAtPoint(const NaturalPoint& point,
                                    const std::array<bool, maxBrickNodes>& present) {
    return brickShapeIn<double>(point, present);
}

/// The shape functions at the points of a Gauss rule, which are in the order of the nodes.
struct BrickShapeTable {
    std::array<BrickShape, maxBrickNodes> shape;
    std::array<double, maxBrickNodes> weights;
};

/// For a brick with the first `nen` nodes, 8 to 27, and a rule of `nint` points, 8 or 27; -1 for
/// other counts.
int brick20ShapeAtGaussPoints(BrickShapeTable& table, int nint, int nen);

} // namespace velmora
