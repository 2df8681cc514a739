/*
 * Checks how a PlainMap turns values into colours, with the scale taken from the values seen
 * before startIt.
 */
#include "domain/display/PlainMap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

TEST(PlainMap, SpreadsItsColoursOverTheLargestMagnitudeOfTheLastImage) {
    using Color = std::array<float, 3>;
    PlainMap map;
    // The channels are multiples of 1/16, so scaling by 16 lets whole numbers be compared exactly.
    const auto sixteenths = [&map](float value) {
        Color color{};
        map.getRGB(value, color[0], color[1], color[2]);
        return Color{16 * color[0], 16 * color[1], 16 * color[2]};
    };
    EXPECT_EQ(sixteenths(32), (Color{8, 16, 9}));

    // From -32 to 32, row i begins at i - 31.
    map.startIt();
    const std::pair<float, Color> cases[] = {
        {-99, {0, 0, 9}}, {-24, {0, 0, 16}}, {-23, {0, 1, 16}}, {-7, {1, 16, 16}},
        {9, {16, 16, 0}}, {25, {16, 0, 0}},  {32, {9, 0, 0}},   {NAN, {0, 0, 9}},
    };
    // The first value, -99, does not widen the scale of the image in progress; it takes the lowest
    // colour, as NaN does.
    for (const auto& [value, color] : cases)
        EXPECT_EQ(sixteenths(value), color) << value;
}

} // namespace
} // namespace velmora
