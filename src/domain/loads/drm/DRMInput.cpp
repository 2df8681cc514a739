/*
 * Checks the description of a DRM loading without opening its files, and returns the message of
 * the first rule that is broken, or an empty string.
 */
#include "domain/loads/drm/DRMInput.h"

#include <algorithm>
#include <cmath>

namespace velmora {

std::string DRMInput::problem() const {
    // NaN fails the first test and infinity the second.
    const auto isPositive = [](double value) { return value > 0 && std::isfinite(value); };
    // Grid counts left at their default of -1 fail here, while 0 intervals, a single line of
    // points, pass.
    const auto isGrid = [](const Grid& grid) {
        return std::min(grid.N1, grid.N2) >= 0 && std::max(grid.N1, grid.N2) <= Grid::mostIntervals;
    };
    if (!isPositive(dt) || numSteps < 1 || numSteps > mostSteps)
        return "the time step and the number of steps must be positive and within bounds";
    if (!std::all_of(box.along.begin(), box.along.end(),
                     [](const DRMBox::Range& range) { return range.min < range.max; }))
        return "the DRM box must reach from a smaller to a larger value on each axis";
    if (!std::all_of(spacing.begin(), spacing.end(), isPositive))
        return "the grid spacing must be positive";
    if (!std::all_of(grids.begin(), grids.end(), isGrid))
        return "each of the five faces needs valid grid data";
    // Subtracting keeps the comparison within an `int`, where the sum of two large counts could
    // overflow.
    if (numPoints5a < 0 || numPoints5b < 0 || numPoints5a != grids.back().numPoints() - numPoints5b)
        return "the points of files 5a and 5b must add up to those of face 5";
    if (std::find(fileNames.begin(), fileNames.end(), "") != fileNames.end())
        return "each face needs a file";
    return {};
}

} // namespace velmora
