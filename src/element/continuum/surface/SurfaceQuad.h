#pragma once

#include "domain/Node.h"

#include <array>
#include <cmath>
#include <span>

/// The four-node surface quadrilateral that the boundary and acoustic surface elements share:
/// its 2 x 2 Gauss points, numbered (-g, -g), (-g, g), (g, -g), (g, g) with weights 1, its shapes
/// and the cross product of its tangents, whose length is the surface Jacobian.
namespace velmora::surface {

inline constexpr double gaussPoint = 0.577350269189626;
inline constexpr int numPoints = 4;

inline std::array<double, 2> point(int i) {
    return {i < 2 ? -gaussPoint : gaussPoint, i % 2 == 0 ? -gaussPoint : gaussPoint};
}

inline std::array<double, 4> shapes(const std::array<double, 2>& p) {
    const auto [xi, eta] = p;
    return {(1 - xi) * (1 - eta) / 4, (1 + xi) * (1 - eta) / 4, (1 + xi) * (1 + eta) / 4,
            (1 - xi) * (1 + eta) / 4};
}

/// dx/dxi × dx/deta at a point of the face of the four nodes.
inline std::array<double, 3> tangentCross(std::span<Node* const> nodes,
                                          const std::array<double, 2>& p) {
    const auto [xi, eta] = p;
    const double dxi[4] = {-(1 - eta) / 4, (1 - eta) / 4, (1 + eta) / 4, -(1 + eta) / 4};
    const double deta[4] = {-(1 - xi) / 4, -(1 + xi) / 4, (1 + xi) / 4, (1 - xi) / 4};
    double t1[3] = {}, t2[3] = {};
    for (int a = 0; a < 4; ++a)
        for (int k = 0; k < 3; ++k) {
            t1[k] += dxi[a] * nodes[static_cast<std::size_t>(a)]->getCrds()(k);
            t2[k] += deta[a] * nodes[static_cast<std::size_t>(a)]->getCrds()(k);
        }
    return {t1[1] * t2[2] - t1[2] * t2[1], t1[2] * t2[0] - t1[0] * t2[2],
            t1[0] * t2[1] - t1[1] * t2[0]};
}

inline double length(const std::array<double, 3>& c) {
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
}

} // namespace velmora::surface
