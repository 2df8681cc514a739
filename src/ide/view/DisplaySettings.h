#pragma once

#include <array>
#include <string>
#include <vector>

namespace velmora {

/// From `min` to `max`, both included.
struct Interval {
    double min = 0, max = 0;

    bool operator==(const Interval&) const = default;
};

/// An interval on each axis.
using Box = std::array<Interval, 3>;

/// What the clipping dialog sets.
struct ClipSettings {
    Box clipRange{};
    std::array<bool, 3> clipAxis{};
    int nodePointSize = 10, elementPointSize = 10;
    bool drawAxis = false;
};

/// What the model view draws, and how.
struct DisplaySettings : ClipSettings {
    /// Handed to the elements. A negative mode asks for that mode shape.
    int displayMode = 2;
    float displayFactor = 2;
    std::vector<std::string> displayWords;
    /// The tags of the elements that are drawn; all of them while `eleRangeMax` is 0.
    int eleRangeMin = 0, eleRangeMax = 0;
    bool showEle = true, showNode = true, showEleTags = true, showNodeTags = true;
};

} // namespace velmora
