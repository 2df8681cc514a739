#pragma once

#include <cmath>

namespace velmora {

/// A point of a branch with its slope.
struct CurvePoint {
    double strain = 0;
    double stress = 0;
    double slope = 0;
};

/// The result of a branch at a strain.
struct BranchValue {
    double stress = 0;
    double tangent = 0;
};

/// The curve from a start to an end point that leaves and meets each with its given slope:
/// stress = σi + d (Ei + A |d|^R), d = ε - εi, of Menegotto-Pinto form. Where the constants
/// cannot be had, or the secant does not lie between the two end slopes, it is the secant line.
class TransitionCurve {
public:
    TransitionCurve(const CurvePoint& start, const CurvePoint& end)
        : start(start), secant((end.stress - start.stress) / (end.strain - start.strain)) {
        const double span = end.strain - start.strain;
        R = (end.slope - secant) / (secant - start.slope);
        between = (start.slope < secant && secant < end.slope) ||
                  (start.slope > secant && secant > end.slope);
        const double power = std::pow(std::abs(span), R);
        if (power == 0 || std::abs(power) > largest || secant == start.slope) {
            A = 1e-300;
        } else {
            A = (secant - start.slope) / power;
            if (std::abs(A) > largest)
                A = 1e300;
        }
    }

    BranchValue at(double strain) const {
        const double d = strain - start.strain;
        const BranchValue line{start.stress + secant * d, secant};
        if (A == 1e300 || A == 0)
            return line;
        const double inverse = std::pow(std::abs(d), -R);
        if (inverse == 0 || std::abs(inverse) > largest || !between)
            return line;
        const double h = std::pow(std::abs(d), R);
        const double tangent = start.slope + (R + 1) * A * h;
        if (std::abs(tangent) > largest)
            return line;
        return {start.stress + d * (start.slope + A * h), tangent};
    }

    /// Whether a value of this curve is its secant line.
    bool isLine(const BranchValue& value) const { return value.tangent == secant; }

    double secantSlope() const { return secant; }

private:
    static constexpr double largest = 1.797e308;

    CurvePoint start;
    double secant;
    double R = 0;
    double A = 0;
    bool between = false;
};

} // namespace velmora
