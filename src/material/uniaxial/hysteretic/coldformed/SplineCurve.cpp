/*
 * Fits a cubic to each gap between five knots. The constructor turns secants into knot slopes and
 * those into coefficients; value finds the piece by bisection, and slope differences two calls of
 * value instead of using the coefficients.
 */
#include "material/uniaxial/hysteretic/coldformed/SplineCurve.h"

namespace velmora {

SplineCurve::SplineCurve(const std::array<double, size>& x, const std::array<double, size>& y)
    : x(x), y(y) {
    constexpr int n = size;
    std::array<double, n - 1> h{}, delta{};
    for (int i = 0; i < n - 1; ++i) {
        // Neighbouring knots must differ, as the secants divide by their distance.
        h[i] = x[i + 1] - x[i];
        delta[i] = (y[i + 1] - y[i]) / h[i];
    }
    d[0] = delta[0];
    d[n - 1] = delta[n - 2];
    // With equal gaps of 1, secants 1 and 3 give a slope of 6 / (3 + 1) = 1.5, below their mean of
    // 2.
    for (int i = 1; i < n - 1; ++i)
        d[i] = delta[i - 1] * delta[i] <= 0
                   ? 0
                   : 3 * (h[i - 1] + h[i]) /
                         ((2 * h[i] + h[i - 1]) / delta[i - 1] + (h[i] + 2 * h[i - 1]) / delta[i]);
    for (int i = 0; i < n - 1; ++i) {
        c[i] = (3 * delta[i] - 2 * d[i] - d[i + 1]) / h[i];
        e[i] = (d[i] + d[i + 1] - 2 * delta[i]) / (h[i] * h[i]);
    }
}

double SplineCurve::value(double at) const {
    if (x[0] == 0 && x[1] == 0 && x[2] == 0 && x[3] == 0)
        return missing;
    if (at == x[size - 1])
        return y[size - 1];
    int lo = 0;
    int hi = size - 2;
    while (lo <= hi) {
        const int mid = static_cast<int>((lo + hi) * 0.5);
        if (at > x[mid])
            lo = mid + 1;
        else if (at < x[mid])
            hi = mid - 1;
        else
            return y[mid];
    }
    // hi is now the last knot left of the point, or -1 before the first, where piece 0 is
    // extended.
    const int i = hi > 0 ? hi : 0;
    const double u = at - x[i];
    return y[i] + d[i] * u + c[i] * u * u + e[i] * u * u * u;
}

double SplineCurve::slope(double at) const {
    const bool allZero = x[0] == 0 && x[1] == 0 && x[2] == 0 && x[3] == 0 && x[4] == 0;
    if ((x[0] == 0 && x[1] == 0 && x[2] == 0 && x[3] != 0) || allZero)
        return missing;
    constexpr double step = 0.009999999776482582; // 0.01 in single precision
    constexpr double width = 0.019999999552965164;
    return (value(at + step) - value(at - step)) / width;
}

} // namespace velmora
