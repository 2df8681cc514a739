#pragma once

#include "core/numeric/Vec3.h"

namespace velmora {

/// The cubic Hermite functions of a beam's centre line at a parameter from 0 at its first node to
/// 1 at its second, in the order: first position, first tangent, second position, second tangent.
struct Hermite {
    std::array<double, 4> value, slope, curvature;

    static Hermite at(double xi) {
        const double xi2 = xi * xi;
        const double xi3 = xi2 * xi;
        return {{1 - 3 * xi2 + 2 * xi3, xi - 2 * xi2 + xi3, 3 * xi2 - 2 * xi3, xi3 - xi2},
                {6 * xi2 - 6 * xi, 1 - 4 * xi + 3 * xi2, 6 * xi - 6 * xi2, 3 * xi2 - 2 * xi},
                {12 * xi - 6, 6 * xi - 4, 6 - 12 * xi, 6 * xi - 2}};
    }

    /// f1 x1 + f2 L t1 + f3 x2 + f4 L t2, for the functions f of one of the three rows.
    static Vec3 combine(const std::array<double, 4>& f, const Vec3& x1, const Vec3& t1,
                        const Vec3& x2, const Vec3& t2, double L) {
        return f[0] * x1 + (f[1] * L) * t1 + f[2] * x2 + (f[3] * L) * t2;
    }
};

/// The quarter turn of a plane vector: (a, b) to (-b, a).
inline Vec3 quarterTurn(const Vec3& v) {
    return {-v[1], v[0]};
}

} // namespace velmora
