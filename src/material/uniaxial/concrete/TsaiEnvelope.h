#pragma once

#include <cmath>

namespace velmora {

/// Tsai's equation: the normalised stress y(x) and tangent z(x) at a normalised strain x >= 0, for
/// an initial-slope ratio n and a shape factor r.
struct TsaiEquation {
    double n = 0;
    double r = 0;

    double denominator(double x) const {
        if (r != 1)
            return 1 + (n - r / (r - 1)) * x + std::pow(x, r) / (r - 1);
        // x ln x tends to 0 at the origin.
        return x == 0 ? 1 : 1 + (n - 1 + std::log(x)) * x;
    }
    double y(double x) const { return n * x / denominator(x); }
    double z(double x) const {
        const double D = denominator(x);
        return (1 - std::pow(x, r)) / (D * D);
    }
};

/// A concrete envelope on Tsai's equation up to a critical strain and its tangent line beyond,
/// down to zero stress. Strains are normalised by the peak strain; `strength` keeps its sign.
struct TsaiEnvelope {
    struct Point {
        double stress = 0;
        double tangent = 0;
        bool beyond = false; ///< past the end of the straight part: spalled or cracked
    };

    double strength = 0;
    double Ec = 0;
    TsaiEquation curve;
    double critical = 0; ///< where the straight part begins
    double end = 0;      ///< where the straight part reaches zero stress
    /// Whether a strain short of the critical one stays on the curve even beyond `end`, which
    /// only a critical strain before the peak allows.
    bool curveFirst = false;

    TsaiEnvelope() = default;
    TsaiEnvelope(double strength, double Ec, double n, double r, double critical)
        : strength(strength), Ec(Ec), curve{n, r}, critical(critical),
          end(critical - curve.y(critical) / (n * curve.z(critical))) {}

    Point at(double x) const {
        if (curveFirst && x < critical)
            return {strength * curve.y(x), Ec * curve.z(x)};
        if (x > end)
            return {0, 0, true};
        if (x < critical)
            return {strength * curve.y(x), Ec * curve.z(x)};
        const double slope = curve.z(critical);
        return {strength * (curve.y(critical) + curve.n * slope * (x - critical)), Ec * slope};
    }
};

} // namespace velmora
