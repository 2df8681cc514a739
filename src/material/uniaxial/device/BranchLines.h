#pragma once

#include <cmath>
#include <initializer_list>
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

/// The same with the numerator given as its terms. Lines of equal slope that are one line, the
/// numerator vanishing against its terms, meet at `start`, where the branch begins.
inline double meetingStrain(std::initializer_list<double> terms, double slopeDifference,
                            double direction, double start) {
    double numerator = 0, size = 0;
    for (const double term : terms) {
        numerator += term;
        size += std::abs(term);
    }
    if (slopeDifference == 0 && std::abs(numerator) <= 1e-12 * size)
        return start;
    return meetingStrain(numerator, slopeDifference, direction);
}

/// A force at a strain that may lie at infinity, where it is not read.
inline double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

} // namespace velmora
