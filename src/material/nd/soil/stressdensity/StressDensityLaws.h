#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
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

/// The void ratio of the steady-state line at p. Under its first pressure p1 the line runs
/// straight from its first void ratio e1 at p1 to 0.001 under the upper line's first one at p = 0.
inline double steadyStateVoidRatio(const std::array<double, 10>& e,
                                   const std::array<double, 10>& pressure, double upperFirst,
                                   double p, double previous) {
    const double e1 = e[0], p1 = pressure[0];
    return lineVoidRatio(e, pressure, p, e1 + (upperFirst - 0.001 - e1) * (p1 - p) / p1, previous);
}

/// The elastic shear modulus (p / pa)^m A pa (c - e)^2 / (1 + e). The exponent m rises from its
/// base towards 0.85 as the largest shear strain of memory runs from 0.02 to 0.05.
inline double shearModulus(double p, double pa, double exponent, double largestStrain,
                           double constA, double voidRatio, double c) {
    double m = exponent;
    if (largestStrain >= 0.02)
        m += (0.85 - m) * std::min(largestStrain / 0.05, 1.0);
    const double e = voidRatio;
    return std::pow(p / pa, m) * constA * pa * (c - e) * (c - e) / (1 + e);
}

/// The elastoplastic tangent E - (E m)(n^T E) / h of a Voigt size N, matrices column by column.
template <std::size_t N>
void elastoplasticTangent(const std::array<double, N * N>& E, const double (&m)[N],
                          const double (&n)[N], double h, std::array<double, N * N>& tangent) {
    const auto e = [&](std::size_t i, std::size_t j) { return E[i + N * j]; };
    double em[N] = {}, ne[N] = {};
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t k = 0; k < N; ++k) {
            em[i] += e(i, k) * m[k];
            ne[i] += n[k] * e(k, i);
        }
    for (std::size_t j = 0; j < N; ++j)
        for (std::size_t i = 0; i < N; ++i)
            tangent[i + N * j] = e(i, j) - em[i] * ne[j] / h;
}

/// The scale of the friction of an unloading level at its shear strain s: 2 up to 0.001, 1 from
/// 0.003, linear between.
inline double unloadingFrictionScale(double s) {
    return s <= 0.001 ? 2 : s >= 0.003 ? 1 : 2 - (s - 0.001) / 0.002;
}

/// An N by N matrix, column by column, from the leading block of one with leading dimension n.
template <std::size_t N>
void readSquare(std::array<double, N * N>& to, const double* from, int n) {
    for (std::size_t j = 0; j < N; ++j)
        for (std::size_t i = 0; i < N; ++i)
            to[i + N * j] = from[i + n * j];
}

/// The leading block, at most N by N, of a matrix with leading dimension n from an N by N one.
template <std::size_t N>
void writeSquare(const std::array<double, N * N>& from, double* to, int n) {
    const int size = std::min(n, static_cast<int>(N));
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i)
            to[i + n * j] = from[i + N * j];
}

} // namespace velmora::stressdensity
