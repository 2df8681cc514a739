#pragma once

namespace velmora {

/// +1 for a positive value, -1 for a negative one, and 0 otherwise, not-a-number included. The
/// shear and friction laws of the bearings take their directions from it.
constexpr double sign(double value) {
    return value > 0 ? 1.0 : value < 0 ? -1.0 : 0.0;
}

} // namespace velmora
