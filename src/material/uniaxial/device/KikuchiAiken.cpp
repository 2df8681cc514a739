/*
 * Supplies the numeric parts of the hysteresis scheme: storage for turning points, the shape and
 * coefficient of a loop, and the branch functions with their derivatives.
 */
#include "material/uniaxial/device/KikuchiAiken.h"

#include <cmath>
#include <numbers>

namespace velmora {

void TurningPoints::set(int k, const Point& point) {
    if (k >= capacity())
        resize(capacity() + growth);
    points[k] = point;
}

double kikuchiAikenShape(double heq, double s, double high, double cap) {
    constexpr double tolerance = 1e-6;
    constexpr int bisections = 200;
    const double target = (2 * s - std::numbers::pi * heq) / (2 * s);
    double low = 0;
    double a = (low + high) / 2;
    double best = a, bestMiss = INFINITY;
    for (int i = 0; i < bisections; ++i) {
        const double f = (1 - std::exp(-2 * a)) / a;
        const double miss = std::abs((f - target) / target);
        if (miss < bestMiss) {
            best = a;
            bestMiss = miss;
        }
        if (miss < tolerance)
            break;
        // f falls from near 2 as a grows, so a target above f means a is too large. With heq zero
        // the target is 1 and a settles near 0.797, if high and cap allow it.
        if (target > f)
            high = a;
        else
            low = a;
        a = (low + high) / 2;
    }
    return best < cap ? best : cap;
}

double kikuchiAikenBranchCoefficient(double a, double b, double heq, double s) {
    // This is zero when a solves the shape equation exactly, so c makes up only for an a that was
    // held back.
    return b * b * (std::numbers::pi * heq / s - (2 + (2 / a) * (std::exp(-2 * a) - 1)));
}

double KikuchiAikenBranch::S(double x, double c) const {
    return 1 - 2 * std::exp(-a * (1 + x)) + c * (1 + x) * std::exp(-b * (1 + x));
}

double KikuchiAikenBranch::dS(double x, double c) const {
    return 2 * a * std::exp(-a * (1 + x)) + c * std::exp(-b * (1 + x)) -
           b * c * (1 + x) * std::exp(-b * (1 + x));
}

double KikuchiAikenBranch::G(double d, double c) const {
    // Equals S(d - 1, c) + 1, so it is zero at d = 0 and a branch leaves its turning point without
    // a jump.
    return 2 - 2 * std::exp(-a * d) + c * d * std::exp(-b * d);
}

double KikuchiAikenBranch::dG(double d, double c) const {
    return 2 * a * std::exp(-a * d) + c * std::exp(-b * d) - b * c * d * std::exp(-b * d);
}

} // namespace velmora
