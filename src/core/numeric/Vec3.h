#pragma once

#include "core/Vector.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

/// A point or direction in space, light enough for headers and for the stack. Plane and
/// one-dimensional geometry leaves the trailing components zero.
struct Vec3 : std::array<double, 3> {
    constexpr Vec3(double x = 0, double y = 0, double z = 0) : array{x, y, z} {}

    /// The first `count` entries, or as many as there are.
    static Vec3 leading(const Vector& values, int count = 3) {
        Vec3 result;
        std::copy_n(values.begin(), std::min({count, values.Size(), 3}), result.begin());
        return result;
    }

    double dot(const Vec3& b) const { return at(0) * b[0] + at(1) * b[1] + at(2) * b[2]; }
    double norm() const { return std::sqrt(dot(*this)); }
    bool isZero() const { return at(0) == 0 && at(1) == 0 && at(2) == 0; }

    friend Vec3 operator+(const Vec3& a, const Vec3& b) {
        return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
    }
    friend Vec3 operator-(const Vec3& a, const Vec3& b) {
        return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    }
    friend Vec3 operator*(double factor, const Vec3& a) {
        return {factor * a[0], factor * a[1], factor * a[2]};
    }
    friend Vec3 operator/(const Vec3& a, double divisor) {
        return {a[0] / divisor, a[1] / divisor, a[2] / divisor};
    }
};

inline Vec3 crossProduct(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

} // namespace velmora
