/*
 * Lays a structured grid into a block by interpolating between the block's own nodes. Construction
 * completes those nodes from the corners; after that each query is computed from the divisions and
 * the nodes, and nothing changes. Flat numbers are split into one index per direction, and one
 * table of natural coordinates gives both the position of the block's nodes and the order of nodes
 * in a cell.
 */
#include "interpreter/model/Block.h"

#include <algorithm>

namespace velmora {

namespace {

// clang-format off
constexpr Block::GridIndex quadrilateralNodes[] = {
    {-1, -1}, {1, -1}, {1, 1}, {-1, 1},
    {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, 0},
};

// Corners must stay first, here and in the plane table: the means index them from 0, and a cell
// takes the leading entries as its nodes.
constexpr Block::GridIndex hexahedronNodes[] = {
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
    {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1},
    {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0},
    {0, -1, -1}, {1, 0, -1}, {0, 1, -1}, {-1, 0, -1}, {0, 0, -1},
    {0, -1, 1}, {1, 0, 1}, {0, 1, 1}, {-1, 0, 1}, {0, 0, 1},
    {0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 0},
};
// clang-format on

/// The quadratic in s that is 1 at `node` (-1, 0 or 1) and 0 at the other two.
double lagrange(int node, double s) {
    // For node 1 the second form gives 1 * 2 / 2 = 1 at s = 1, and 0 at s = 0 and s = -1.
    return node == 0 ? 1 - s * s : s * (s + node) / 2;
}

// With counts {3, 4, 1}, number 7 becomes {1, 2, 0}. The last index is not wrapped, so the number
// must lie below the product of the counts.
Block::GridIndex indexOf(int number, const Block::GridIndex& counts) {
    return {number % counts[0], number / counts[0] % counts[1], number / counts[0] / counts[1]};
}

int product(const Block::GridIndex& counts) {
    return counts[0] * counts[1] * counts[2];
}

void addScaled(Block::Point& sum, double factor, const Block::Point& point) {
    for (std::size_t axis = 0; axis < sum.size(); ++axis)
        sum[axis] += factor * point[axis];
}

} // namespace

Block::Block(GridIndex divisions, std::span<const std::optional<Point>> givenNodes,
             int numNodesElement)
    : divisions(divisions), numNodesElement(numNodesElement),
      cellWidth(numNodesElement == 9 ? 2 : 1) {
    // Nodes are appended in table order, so the corners are already in `blockNodes` when the first
    // missing middle asks for their mean.
    for (std::size_t i = 0; i < givenNodes.size(); ++i)
        blockNodes.push_back(givenNodes[i] ? *givenNodes[i]
                                           : meanOfCornersAround(naturalCoordinates()[i]));
}

std::span<const Block::GridIndex> Block::naturalCoordinates() const {
    if (isPlane())
        return quadrilateralNodes;
    return hexahedronNodes;
}

Block::Point Block::meanOfCornersAround(const GridIndex& position) const {
    const int dimension = isPlane() ? 2 : 3;
    Point mean{};
    for (int corner = 0; corner < numCorners(dimension); ++corner) {
        double weight = 1;
        // The factor is 1 for a corner on the same side, 0 on the opposite side and 1/2 from the
        // middle. Position {0, -1} thus weighs its two edge corners 1/2 each and the others 0.
        for (int axis = 0; axis < dimension; ++axis)
            weight *= (1 + position[axis] * naturalCoordinates()[corner][axis]) / 2.0;
        addScaled(mean, weight, blockNodes[corner]);
    }
    return mean;
}

Block::GridIndex Block::nodesPerDirection() const {
    return {divisions[0] + 1, divisions[1] + 1, divisions[2] + 1};
}

Block::GridIndex Block::cellsPerDirection() const {
    // A plane block has no third interval but still one layer of cells; without the maximum the
    // number of elements would be 0.
    return {divisions[0] / cellWidth, divisions[1] / cellWidth, std::max(divisions[2], 1)};
}

int Block::getNumNodes() const {
    return product(nodesPerDirection());
}

int Block::getNumElements() const {
    return product(cellsPerDirection());
}

Block::Point Block::getNodalCoords(int node) const {
    const GridIndex index = indexOf(node, nodesPerDirection());
    Point natural{};
    // Index 1 of 4 divisions lands at 2 / 4 * 1 - 1 = -0.5. In a plane block the third coordinate
    // stays 0, where the third shape factor is 1, and the division by zero is avoided.
    for (std::size_t axis = 0; axis < natural.size(); ++axis)
        if (divisions[axis] > 0)
            natural[axis] = 2.0 / divisions[axis] * index[axis] - 1;

    Point point{};
    for (std::size_t i = 0; i < blockNodes.size(); ++i) {
        double shape = 1;
        for (std::size_t axis = 0; axis < natural.size(); ++axis)
            shape *= lagrange(naturalCoordinates()[i][axis], natural[axis]);
        addScaled(point, shape, blockNodes[i]);
    }
    return point;
}

std::vector<int> Block::getElementNodes(int element) const {
    const GridIndex cell = indexOf(element, cellsPerDirection());
    const GridIndex counts = nodesPerDirection();
    std::vector<int> nodes;
    for (const GridIndex& position : naturalCoordinates().first(numNodesElement)) {
        int node = 0;
        // Folds the indices from the last direction down, the inverse of `indexOf`. In cell 1, a
        // position of 0 at width 2 gives 2 * 3 / 2 = 3, the middle of nodes 2 to 4; a position of
        // 1 at width 1 gives 4 / 2 = 2.
        for (int axis = isPlane() ? 1 : 2; axis >= 0; --axis)
            node = node * counts[axis] + cellWidth * (2 * cell[axis] + position[axis] + 1) / 2;
        nodes.push_back(node);
    }
    return nodes;
}

} // namespace velmora
