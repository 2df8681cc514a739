#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

/// A structured grid over a quadrilateral or hexahedral block, mapped with quadratic Lagrange
/// shape functions. Grid nodes and cells are numbered from 0, the first direction fastest.
///
/// The block's own nodes are its corners (4 or 8), then the middles of its edges and faces and
/// its centre (9 or 27 in all). One that is not given is the mean of the corners around it.
class Block {
public:
    using Point = std::array<double, 3>;
    using GridIndex = std::array<int, 3>;

    static int numCorners(int dimension) { return 1 << dimension; }
    static int numBlockNodes(int dimension) { return dimension == 2 ? 9 : 27; }

    /// `divisions` counts node intervals, 0 in the third direction of a plane block. Every corner
    /// must be given. Nine-node cells span two intervals each way.
    Block(GridIndex divisions, std::span<const std::optional<Point>> givenNodes,
          int numNodesElement);

    int getNumNodes() const;
    Point getNodalCoords(int node) const;

    int getNumElements() const;
    /// The grid nodes of a cell, in the order of the block's own nodes.
    std::vector<int> getElementNodes(int element) const;

private:
    bool isPlane() const { return divisions[2] == 0; }
    std::span<const GridIndex> naturalCoordinates() const;
    Point meanOfCornersAround(const GridIndex& position) const;
    GridIndex nodesPerDirection() const;
    GridIndex cellsPerDirection() const;

    GridIndex divisions;
    int numNodesElement;
    int cellWidth;
    std::vector<Point> blockNodes;
};

} // namespace velmora
