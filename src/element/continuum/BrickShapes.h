#pragma once

#include "element/QuadratureRule.h"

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
using BrickShape = std::array<std::array<double, 4>, maxBrickNodes>;

/// The shape functions of a brick with its corners and any of the other nodes.
BrickShape brickShapeAtPoint(const NaturalPoint& point,
                             const std::array<bool, maxBrickNodes>& present);

/// The shape functions at the points of a Gauss rule, which are in the order of the nodes.
struct BrickShapeTable {
    std::array<BrickShape, maxBrickNodes> shape;
    std::array<double, maxBrickNodes> weights;
};

/// For a brick with the first `nen` nodes, 8 to 27, and a rule of `nint` points, 8 or 27; -1 for
/// other counts.
int brick20ShapeAtGaussPoints(BrickShapeTable& table, int nint, int nen);

} // namespace velmora
