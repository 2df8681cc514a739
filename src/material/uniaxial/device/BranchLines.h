#pragma once

#include <limits>

namespace velmora {

/// The strain where two straight branch lines meet: `numerator` over the difference of their
/// slopes. Lines of equal slope meet at infinity on the side the branch runs to, `direction`
/// being +1 toward tension and -1 toward compression.
inline double meetingStrain(double numerator, double slopeDifference, double direction) {
    if (slopeDifference == 0)
        return direction * std::numeric_limits<double>::infinity();
    return numerator / slopeDifference;
}

} // namespace velmora
