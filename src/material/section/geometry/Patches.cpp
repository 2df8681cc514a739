/*
 * Cuts patches into cells: `getCells` walks the grid and leaves each cell's shape to the patch's
 * own `makeCell`. Cells are built anew on each call and belong to the caller, so later changes to
 * them do not reach the patch.
 */
#include "material/section/geometry/Patches.h"

#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

std::vector<std::unique_ptr<Cell>> Patch::getCells() const {
    std::vector<std::unique_ptr<Cell>> cells;
    // Testing `numFast` here skips the outer loop too when there is nothing to cut. It also keeps
    // zero subdivisions away from the divisions in `makeCell`.
    for (int j = 0; j < numSlow && numFast > 0; ++j)
        for (int i = 0; i < numFast; ++i)
            cells.push_back(makeCell(i, j));
    return cells;
}

// Indices run up to and including `numFast` and `numSlow`, and neighbouring cells get a shared
// corner from the same indices, so no gap opens. For corners (0,0), (4,0), (4,2), (0,2) cut 4 by
// 2, point (1,1) lies at y = 1, z = 1.
SectionPoint QuadPatch::gridPoint(int i, int j) const {
    const auto& [I, J, K, L] = vertices;
    // Without the cast, integer division would give 0 for each point before the last.
    const double alongIJ = static_cast<double>(i) / numFast;
    const double alongJK = static_cast<double>(j) / numSlow;
    return {std::lerp(std::lerp(I.y, J.y, alongIJ), std::lerp(L.y, K.y, alongIJ), alongJK),
            std::lerp(std::lerp(I.z, J.z, alongIJ), std::lerp(L.z, K.z, alongIJ), alongJK)};
}

std::unique_ptr<Cell> QuadPatch::makeCell(int i, int j) const {
    // The corners follow the turning sense of I, J, K, L, on which the sign of the area depends.
    return std::make_unique<QuadCell>(Quadrilateral{gridPoint(i, j), gridPoint(i + 1, j),
                                                    gridPoint(i + 1, j + 1), gridPoint(i, j + 1)});
}

void QuadPatch::Print(VLM_Stream& stream, int) const {
    stream << "\nPatch Type: QuadPatch";
    stream << "\nMaterial Id: " << materialID;
    stream << "\nNumber of subdivisions in the IJ direction: " << numFast;
    stream << "\nNumber of subdivisions in the JK direction: " << numSlow;
    stream << "\nVertex Coordinates: " << vertices;
}

// `i` counts sectors and `j` rings. Radii 1 to 3 in 2 rings and angles 0 to 90 in 3 sectors give
// cell (1,1) the radii 2 and 3, a width of 30° and its middle at 45°.
std::unique_ptr<Cell> CircPatch::makeCell(int i, int j) const {
    const double ringWidth = (shape.externalRadius - shape.internalRadius) / numSlow;
    const double innerRadius = shape.internalRadius + j * ringWidth;
    const double sectorAngle = toRadians(shape.finalAngle - shape.initialAngle) / numFast;
    return std::make_unique<CircSectionCell>(CircSectionCell::Sector{
        .r1 = innerRadius,
        .r2 = innerRadius + ringWidth,
        .alpha = sectorAngle,
        .theta = toRadians(shape.initialAngle) + (i + 0.5) * sectorAngle,
        .center = shape.center,
    });
}

double CircPatch::getArea() const {
    // Treats the whole patch as one cell; its area does not depend on `theta`, so 0 will do.
    return CircSectionCell({.r1 = shape.internalRadius,
                            .r2 = shape.externalRadius,
                            .alpha = toRadians(shape.finalAngle - shape.initialAngle),
                            .theta = 0,
                            .center = shape.center})
        .getArea();
}

void CircPatch::Print(VLM_Stream& stream, int) const {
    stream << "\nPatch Type: CircPatch";
    stream << "\nMaterial Id: " << materialID;
    stream << "\nNumber of subdivisions in the radial direction: " << numSlow;
    stream << "\nNumber of subdivisions in the circunferential direction: " << numFast;
    stream << "\nCenter Position: " << shape.center;
    stream << "\nInternal Radius: " << shape.internalRadius;
    stream << "\tExternal Radius: " << shape.externalRadius;
    stream << "\nInitial Angle: " << shape.initialAngle << "\tFinal Angle: " << shape.finalAngle;
}

} // namespace velmora
