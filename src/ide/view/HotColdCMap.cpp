/*
 * Turns values into colours in place, in two passes: the first finds the range over all the arrays
 * together, the second replaces each triple by the colour of its first entry. The range stays
 * readable through `getMinMax` until the next call.
 */
#include "ide/view/HotColdCMap.h"

#include <cmath>
#include <limits>

namespace velmora {
namespace {

constexpr double cyanAt = 0.3, greenAt = 0.5, yellowAt = 0.75;

} // namespace

void HotColdCMap::mapValues(std::initializer_list<std::span<Triple>> arrays) {
    // Starts inside out, so the first finite value sets both ends. If there is none, the minimum
    // stays above the maximum.
    minFound = std::numeric_limits<float>::max();
    maxFound = -minFound;
    for (std::span<Triple> array : arrays) {
        for (const Triple& triple : array) {
            if (!std::isfinite(triple[0]))
                continue;
            minFound = std::min(minFound, triple[0]);
            maxFound = std::max(maxFound, triple[0]);
        }
    }
    for (std::span<Triple> array : arrays)
        for (Triple& triple : array)
            triple = colourOf(triple[0]);
}

Triple HotColdCMap::colourOf(float value) const {
    // Also catches a range of a single value, which would divide by zero below.
    if (value <= minFound)
        return {0, 0, 1};
    const double share = (double{value} - minFound) / (double{maxFound} - minFound);
    const auto ramp = [share](double from, double to) {
        return static_cast<float>((share - from) / (to - from));
    };
    if (share < cyanAt)
        return {0, ramp(0, cyanAt), 1};
    // In a range from 0 to 10 the value 4 has share 0.4 and gets blue (0.4 - 0.5) / (0.3 - 0.5) =
    // 0.5.
    if (share < greenAt)
        return {0, 1, ramp(greenAt, cyanAt)};
    if (share < yellowAt)
        return {ramp(greenAt, yellowAt), 1, 0};
    // NaN fails the comparisons above and ends here as red, like the maximum.
    return {1, share < 1 ? ramp(1, yellowAt) : 0, 0};
}

} // namespace velmora
