#pragma once

#include "domain/display/ColorMap.h"

#include <array>

namespace velmora {

/// 64 colours from dark blue through cyan and yellow to dark red. Their range is symmetric about
/// zero and reaches the largest magnitude that was asked for during the previous image.
class PlainMap final : public ColorMap {
public:
    float getRed(float value) override { return colorOf(value)[0]; }
    float getGreen(float value) override { return colorOf(value)[1]; }
    float getBlue(float value) override { return colorOf(value)[2]; }
    int getRGB(float value, float& red, float& green, float& blue) override;
    int startIt() override;

private:
    std::array<float, 3> colorOf(float value);

    float maxSeen = 0, minSeen = 0;
    float maxValue = 0, minValue = 0;
};

/// A base to list before `Renderer`, for a renderer that brings its own map.
struct PlainMapOwner {
    PlainMap ownMap;
};

} // namespace velmora
