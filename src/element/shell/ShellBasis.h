#pragma once

#include "core/numeric/Vec3.h"

#include <Eigen/Core>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace velmora {

/// The local axes of a flat shell element, of the corners' positions in any precision. The first
/// axis joins the middles of the sides 4-1 and 2-3; the third is the normal, on the side from
/// which the nodes appear counter-clockwise.
template <class Point>
std::array<Point, 3> shellAxes(const std::array<Point, 4>& corners) {
    const Point alongXi = corners[1] + corners[2] - corners[0] - corners[3];
    const Point alongEta = corners[2] + corners[3] - corners[0] - corners[1];
    const Point axis1 = alongXi / alongXi.norm();
    const Point across = alongEta - alongEta.dot(axis1) * axis1;
    const Point axis2 = across / across.norm();
    Point axis3 = axis1;
    for (int k = 0; k < 3; ++k)
        axis3[k] =
            axis1[(k + 1) % 3] * axis2[(k + 2) % 3] - axis1[(k + 2) % 3] * axis2[(k + 1) % 3];
    return {axis1, axis2, axis3};
}

/// Whether a value in extended precision is 0, and whether it is finite.
struct ExtendedClass {
    bool zero, finite;
};

// Where a long double is the 80-bit extended format, both are read from its bits, a significand
// of 64 and a biased exponent of 15: the unit's comparisons took half the cost of gathering an
// element's strains.
inline ExtendedClass classifyExtended(const long double& value) {
    using Limits = std::numeric_limits<long double>;
    if constexpr (Limits::digits == 64 && Limits::max_exponent == 16384 &&
                  std::endian::native == std::endian::little) {
        std::uint64_t significand = 0;
        std::uint16_t exponent = 0;
        const auto* const bytes = reinterpret_cast<const unsigned char*>(&value);
        std::memcpy(&significand, bytes, sizeof significand);
        std::memcpy(&exponent, bytes + sizeof significand, sizeof exponent);
        exponent &= 0x7fff;
        return {significand == 0 && exponent == 0, exponent != 0x7fff};
    } else {
        return {value == 0.0L, std::isfinite(value)};
    }
}

/// A position or direction in extended precision.
using ExtendedPoint = Eigen::Matrix<long double, 3, 1>;

/// What a point of a shell does in extended precision: the rows of its eight section deformations,
/// then that of its drilling strain, over the element's DOFs, a DOF's column of the nine after
/// another; and its area.
struct ExtendedStrains {
    static constexpr int numRows = 9;
    std::vector<long double> rows;
    long double area = 0;
};

struct ShellBasis {
    ShellBasis() = default;

    explicit ShellBasis(const std::array<Vec3, 4>& corners) {
        const std::array<Vec3, 3> axes = shellAxes(corners);
        axis1 = axes[0];
        axis2 = axes[1];
        axis3 = axes[2];
    }

    Vec3 axis1, axis2, axis3;
};

/// Ties a node that lies `offset` off a shell's plane, along its normal, to its projection on the
/// plane by a rigid link: the projection moves by u - offset θ × axis3, so that a rigid rotation
/// of a warped element strains nothing. `columns` are the node's columns of a strain matrix in the
/// local axes, at the positions that `DOF` names.
template <class DOF, class Columns, class Scalar>
void tieToPlane(Columns&& columns, const Scalar& offset) {
    columns.col(DOF::Theta1) += offset * columns.col(DOF::V);
    columns.col(DOF::Theta2) -= offset * columns.col(DOF::U);
}

} // namespace velmora
