#pragma once

#include <array>

namespace velmora {

/// A monotone piecewise-cubic curve through five knots: the node slopes are the weighted harmonic
/// means of the neighbouring secants, and 0 where the data turn.
class SplineCurve {
public:
    static constexpr int size = 5;
    /// What `value` and `slope` give for a curve whose knots are all at 0.
    static constexpr double missing = 1e9;

    SplineCurve(const std::array<double, size>& x, const std::array<double, size>& y);

    /// Beyond the knots the end pieces go on.
    double value(double at) const;
    /// The central difference over 0.02 (in single precision) of `value`.
    double slope(double at) const;

private:
    std::array<double, size> x, y, d{}, c{}, e{};
};

} // namespace velmora
