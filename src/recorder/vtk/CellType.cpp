/*
 * Looks up, from an element's class tag, the VTK shape to draw it as and the spacing of its cell
 * nodes in its node list. Both functions depend on the tag alone; the shape and the spacing for a
 * tag have to agree, since together they decide which nodes a cell gets.
 */
#include "recorder/vtk/CellType.h"

#include <algorithm>
#include <vector>

namespace velmora {

CellType cellTypeOf(int elementClassTag) {
    // Each list must stay in ascending order for the binary search below; a tag out of order could
    // be missed and drawn as points.
    static const std::pair<CellType, std::vector<int>> table[] = {
        {CellType::PolyVertex,
         {1,   2,   19,  20,  21,  22,  23,  24,  25,  26,  27,  45,  47,  48,  54,
          61,  80,  81,  82,  83,  89,  100, 101, 102, 103, 110, 111, 113, 114, 115,
          117, 118, 123, 124, 125, 135, 136, 140, 154, 155, 162, 163, 500}},
        {CellType::Line,
         {3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  28,
          29,  30,  34,  35,  62,  63,  64,  65,  66,  67,  68,  69,  70,  73,  74,  75,  76,
          77,  78,  79,  84,  85,  86,  87,  88,  90,  91,  92,  93,  94,  95,  96,  97,  98,
          99,  104, 105, 106, 107, 108, 109, 112, 128, 129, 130, 131, 132, 138, 139, 145, 146,
          147, 148, 149, 150, 151, 152, 153, 158, 159, 160, 161, 641, 731, 751}},
        {CellType::Triangle, {33, 133, 137, 142, 143, 144, 164}},
        {CellType::Quad,
         {31, 32, 40, 50, 52, 53, 55, 59, 60, 71, 72, 116, 119, 120, 126, 134, 156, 157}},
        {CellType::Tetra, {141}},
        {CellType::Hexahedron, {36, 38, 42, 43, 44, 46, 51, 56, 57, 58, 121, 122, 127}},
        {CellType::QuadraticHexahedron, {37, 39, 41, 49}},
    };
    for (const auto& [type, classTags] : table)
        if (std::binary_search(classTags.begin(), classTags.end(), elementClassTag))
            return type;
    return CellType::PolyVertex;
}

int cellNodeStride(int elementClassTag) {
    // With a step of 2, a list of eight tags gives the cell the entries 0, 2, 4 and 6.
    const bool particleFlow =
        elementClassTag == 133 || (elementClassTag >= 141 && elementClassTag <= 144);
    return particleFlow ? 2 : 1;
}

} // namespace velmora
