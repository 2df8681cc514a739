#pragma once

namespace velmora {

/// The cell types of the VTK file format.
enum class CellType {
    PolyVertex = 2,
    Line = 3,
    Triangle = 5,
    Quad = 9,
    Tetra = 10,
    Hexahedron = 12,
    QuadraticHexahedron = 25,
};

/// The cell that stands for the elements of a class; a cloud of points for a class not listed.
CellType cellTypeOf(int elementClassTag);

/// The step from one node of the cell to the next in an element's list of nodes: 2 for the
/// particle-flow elements, which follow each node with its pressure node.
int cellNodeStride(int elementClassTag);

} // namespace velmora
