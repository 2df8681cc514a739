#pragma once

#include <array>

namespace velmora {

/// The classic viewing model. View coordinates u, v, n have their origin at the view reference
/// point, with n along the view plane normal, towards the viewer, and v upwards.
struct ViewSettings {
    enum class Projection { Parallel, Perspective };

    /// View reference point, view plane normal, up vector and projection reference point, all in
    /// world coordinates. A normal of zero stands for the direction from the VRP to the PRP.
    std::array<float, 3> VRP{}, VPN{}, VUP{}, PRP{};
    Projection projection = Projection::Parallel;
    /// uMin, uMax, vMin, vMax.
    std::array<float, 4> viewWindow{};
    /// The clipping planes, as values of n.
    float front = 1, back = -1;
    /// Left, right, bottom and top of the part of the window that is drawn in, from -1 to 1.
    std::array<float, 4> portWindow{-1, 1, -1, 1};
};

/// Where a window stands on the screen and how large it is, in pixels.
struct WindowPlace {
    int xLoc = 0, yLoc = 0, width = 0, height = 0;
};

} // namespace velmora
