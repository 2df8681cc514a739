#pragma once

#include "core/numeric/Vec3.h"

namespace velmora {

/// The vector `v` turned by the rotation vector `theta`: cos a v + s1 theta x v + s2 theta (theta
/// . v), with a = |theta|, s1 = sin a / a and s2 = (1 - cos a) / a^2. Small angles take the series
/// of s1 below 0.005 and of s2 below 0.1.
inline Vec3 rotated(const Vec3& theta, const Vec3& v) {
    const double a = theta.norm();
    const double a2 = a * a;
    const double s1 = a > 0.005 ? std::sin(a) / a : 1 - a2 / 6 + a2 * a2 / 120;
    const double s2 = a > 0.1 ? (1 - std::cos(a)) / a2
                              : 0.5 - a2 / 24 + a2 * a2 / 720 - a2 * a2 * a2 / 40320 +
                                    a2 * a2 * a2 * a2 / 3628800;
    return std::cos(a) * v + s1 * crossProduct(theta, v) + (s2 * theta.dot(v)) * theta;
}

} // namespace velmora
