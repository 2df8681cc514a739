/*
 * Picks a colour by where a value falls in the current range, and meanwhile records the extremes
 * that startIt turns into the next range. Asking for a colour therefore changes state, and a value
 * keeps its colour only until the next startIt.
 */
#include "domain/display/PlainMap.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int numColors = 64;

/// Each component is a trapezium over the rows: up in sixteenths, level, and down again.
float component(int row, int zeroBelow, int zeroAbove) {
    const int sixteenths = std::min(row - zeroBelow, zeroAbove - row);
    return static_cast<float>(std::clamp(sixteenths, 0, 16)) / 16.0F;
}

// For a range of -1 to 1, the value 0 falls in band 32 and gets row 31; values below the range get
// row 0.
int rowOf(float value, float minValue, float maxValue) {
    if (maxValue == minValue)
        return numColors / 2 - 1;
    if (value >= maxValue)
        return numColors - 1;
    const float band = std::floor((value - minValue) * numColors / (maxValue - minValue));
    return band > 1 && band <= numColors ? static_cast<int>(band) - 1 : 0;
}

} // namespace

std::array<float, 3> PlainMap::colorOf(float value) {
    maxSeen = std::max(maxSeen, value);
    minSeen = std::min(minSeen, value);
    const int row = rowOf(value, minValue, maxValue);
    return {component(row, 23, 72), component(row, 7, 56), component(row, -9, 40)};
}

int PlainMap::getRGB(float value, float& red, float& green, float& blue) {
    const std::array<float, 3> color = colorOf(value);
    red = color[0];
    green = color[1];
    blue = color[2];
    return 0;
}

int PlainMap::startIt() {
    // Extremes of -5 and 2 give the range -5 to 5.
    maxValue = std::max(maxSeen, -minSeen);
    minValue = -maxValue;
    maxSeen = 0;
    minSeen = 0;
    return 0;
}

} // namespace velmora
