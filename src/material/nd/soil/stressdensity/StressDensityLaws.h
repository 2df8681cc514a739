#pragma once

#include <array>
#include <cmath>
#include <stdexcept>

namespace velmora::stressdensity {

// What the two- and three-dimensional stress-density kernels compute alike.

/// A check of a kernel that stops the step; its text is the kernel's console line.
struct KernelStop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The value of a line of void ratios `e` at the mean stress p, linear between its ten points;
/// `below` under the first pressure, the last value above the last. Where the pressures do not
/// increase and no interval holds p, `previous` stays.
inline double lineVoidRatio(const std::array<double, 10>& e, const std::array<double, 10>& pressure,
                            double p, double below, double previous) {
    if (p < pressure[0])
        return below;
    if (p > pressure[9])
        return e[9];
    for (int i = 0; i < 9; ++i)
        if (pressure[i] <= p && p <= pressure[i + 1])
            return e[i] + (p - pressure[i]) / (pressure[i + 1] - pressure[i]) * (e[i + 1] - e[i]);
    return previous;
}

/// The shear strain x of the first-loading curve at the stress ratio q = τ/p, the fixed point of
/// x = c / ((start - end) exp(-D x / 0.01) + end), c = q / (1 - q / peak), iterated from 0: at most
/// 101 evaluations, to a change of 1e-6, the mean of the last two values.
inline double firstLoadingStrain(double q, double peak, double start, double end, double D,
                                 double tolerance) {
    if (q <= tolerance)
        return 0;
    const double c = q / (1 - q / peak);
    double x = 0, next = 0;
    for (int k = 0; k < 101; ++k) {
        next = c / (std::exp(D * x / -0.01) * (start - end) + end);
        if (std::abs(next - x) <= 1e-6)
            break;
        if (k < 100)
            x = next;
    }
    return (x + next) / 2;
}

/// The stiffness factor of a memory level at its shear strain s, scale n: with y = D s / 0.01 and
/// f = end + (start - end) exp(-y / n), f - (f - end) y / n.
inline double degradedStiffness(double start, double end, double D, double s, double n) {
    const double y = s * D / 0.01;
    const double f = end + (start - end) * std::exp(y / -n);
    return f - (f - end) * y / n;
}

/// The friction of a memory level at its shear strain s: from `base` towards `muMax` as
/// atan(s / γd / scale) runs to π/2.
inline double mobilisedFriction(double base, double muMax, double dilatancyStrain, double s,
                                double scale) {
    constexpr double halfPi = 1.5707963267948966;
    return base + std::atan(s / dilatancyStrain / scale) * (muMax - base) / halfPi;
}

} // namespace velmora::stressdensity
