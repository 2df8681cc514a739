#pragma once

#include <array>
#include <span>

namespace velmora {

/// Natural coordinates (ξ, η, ζ); a plane shape ignores the last.
using NaturalPoint = std::array<double, 3>;

struct QuadraturePoint {
    NaturalPoint position;
    double weight;
};

/// The order of a rule's points is the numbering that scripts see.
using QuadratureRule = std::span<const QuadraturePoint>;

namespace quadrature {

inline constexpr double g = 0.5773502691896258; // 1/√3

inline constexpr QuadraturePoint squareCentre[] = {{{0, 0}, 4}};

/// Each point lies in the corner of the node with its number.
inline constexpr QuadraturePoint gauss2x2[] = {
    {{-g, -g}, 1}, {{g, -g}, 1}, {{g, g}, 1}, {{-g, g}, 1}};

/// ξ varies slowest and ζ fastest.
inline constexpr QuadraturePoint gauss2x2x2[] = {
    {{-g, -g, -g}, 1}, {{-g, -g, g}, 1}, {{-g, g, -g}, 1}, {{-g, g, g}, 1},
    {{g, -g, -g}, 1},  {{g, -g, g}, 1},  {{g, g, -g}, 1},  {{g, g, g}, 1}};

} // namespace quadrature

} // namespace velmora
