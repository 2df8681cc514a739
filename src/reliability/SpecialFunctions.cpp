// The special functions that the distributions share. Their split points, clamps and
// tolerances decide the values that every reliability analysis reports.

#include "core/Error.h"
#include "reliability/RandomVariable.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

const double pi = std::acos(-1.0);
const double sqrtTwo = std::sqrt(2.0);
const double oneOverSqrtTwo = 1.0 / std::sqrt(2.0);
const double twoOverSqrtPi = 2.0 / std::sqrt(pi);
constexpr double eulerGamma = 0.5772156649015329;
constexpr double largest = 1.7976931348623157e308;

/// ln Γ(x) for positive x. From 12 on it is the asymptotic series' sum, so that it stays finite
/// where Γ itself overflows.
double logGamma(double x) {
    if (x >= 12.0)
        return std::lgamma(x);
    return std::log(RandomVariable::gammaFunction(x));
}

/// erfc(|x|) for |x| above the central range.
double complementaryErrorFunction(double y) {
    const double value = std::erfc(y);
    return std::isnan(value) ? 0.0 : value;
}

} // namespace

double RandomVariable::errorFunction(double x) {
    if (std::isnan(x)) {
        report("RandomVariable::errorFunction WARNING: invalid input (", x, ")", "\n");
        return 0.0;
    }
    const double y = std::fabs(x);
    if (y <= 0.46875)
        return std::erf(x);
    const double erfc = complementaryErrorFunction(y);
    return x > 0 ? (0.5 - erfc) + 0.5 : erfc - 0.5 - 0.5;
}

double RandomVariable::inverseErrorFunction(double y) {
    if (std::isnan(y)) {
        report("RandomVariable::inverseErrorFunction WARNING: input (", y,
               ") outside of [-1,1] domain.", "\n");
        return 0.0;
    }
    double x;
    if (std::fabs(y) <= 0.7) {
        const double a0 = 0.886226899, a1 = -1.645349621, a2 = 0.914624893, a3 = -0.140543331;
        const double b0 = -2.118377725, b1 = 1.442710462, b2 = -0.329097515, b3 = 0.012229801;
        const double z = y * y;
        x = y * (((a3 * z + a2) * z + a1) * z + a0) / ((((b3 * z + b2) * z + b1) * z + b0) * z + 1);
    } else if (std::fabs(y) < 1.0) {
        const double c0 = -1.970840454, c1 = -1.624906493, c2 = 3.429567803, c3 = 1.641345311;
        const double d0 = 3.5438892, d1 = 1.6370678;
        const double w = std::sqrt(-std::log((1 - std::fabs(y)) / 2));
        x = (((c3 * w + c2) * w + c1) * w + c0) / ((d1 * w + d0) * w + 1);
        if (y < 0)
            x = -x;
    } else {
        return y < 0 ? -largest : largest;
    }
    for (int step = 0; step < 2; ++step)
        x -= (errorFunction(x) - y) / (twoOverSqrtPi * std::exp(-x * x));
    return x;
}

double RandomVariable::standardNormalCDF(double z) {
    return (errorFunction(z * oneOverSqrtTwo) + 1) * 0.5;
}

double RandomVariable::standardNormalInverseCDF(double p) {
    if (p <= 0)
        p = 4.440892098500626e-16;
    else if (p >= 1)
        p = 0.9999999999999996;
    return sqrtTwo * inverseErrorFunction(2 * p - 1);
}

double RandomVariable::gammaFunction(double x) {
    if (x == 0 || (x < 0 && std::floor(x) == x)) {
        report("Invalid input to the gamma function", "\n");
        return std::numeric_limits<double>::quiet_NaN();
    }
    double fact = 1.0;
    const bool reflected = x < 0;
    if (reflected) {
        const double y = -x;
        const double y1 = std::floor(y);
        const double r = y - y1;
        fact = -(pi / std::sin(pi * r)) * (1 - 2 * std::fmod(y1, 2));
        x = y + 1;
    }
    double result;
    if (x < 12) {
        const bool belowOne = x < 1;
        const double z = x;
        if (belowOne)
            x += 1;
        const int n = static_cast<int>(std::floor(x)) - 1;
        x -= n;
        // The rational approximation on [1, 2).
        result = std::tgamma(x);
        if (belowOne) {
            result /= z;
        } else {
            for (int i = 0; i < n; ++i, x += 1)
                result *= x;
        }
    } else {
        result = std::exp(std::lgamma(x));
    }
    return reflected ? fact / result : result;
}

double RandomVariable::incompleteGammaFunction(double a, double x) {
    constexpr double tolerance = 1e-12;
    constexpr int maxTerms = 1000000;
    if (a != 0 && x != 0 && x < a + 1) {
        double term = 1, sum = 1, c = a;
        for (int n = 0; n < maxTerms; ++n) {
            c += 1;
            term *= x / c;
            sum += term;
            if (std::fabs(term) < std::fabs(sum) * tolerance)
                break;
        }
        const double result = std::exp(a * std::log(x) - x - logGamma(a + 1)) * sum;
        return x > 0 && result > 1 ? 1.0 : result;
    }
    double a0 = 1, a1 = x, b0 = 0, b1 = 1, f = 1 / x, g = 1 / x, previous = 0;
    for (int n = 1; n < maxTerms && std::fabs(g - previous) >= std::fabs(g) * tolerance; ++n) {
        previous = g;
        const double d = n - a;
        const double e = n * f;
        a0 = (a1 + a0 * d) * f;
        b0 = (b1 + b0 * d) * f;
        a1 = x * a0 + e * a1;
        b1 = x * b0 + e * b1;
        f = 1 / a1;
        g = b1 * f;
    }
    return 1 - std::exp(a * std::log(x) - x - logGamma(a)) * g;
}

double RandomVariable::betaFunction(double a, double b) {
    return std::exp(logGamma(a) + logGamma(b) - logGamma(a + b));
}

double RandomVariable::harmonicNumber(double x) {
    constexpr double zeta3 = 1.2020569031595942, zeta5 = 1.03692775514337;
    constexpr double zeta3Less1 = 0.20205690315959424, zeta5Less1 = 0.03692775514336999;
    const double pi2 = pi * pi, pi4 = pi2 * pi2;
    if (x > 1.25)
        return std::log(x) + eulerGamma + 1 / (2 * x) - 1 / (12 * std::pow(x, 2)) +
               1 / (120 * std::pow(x, 4)) - 1 / (252 * std::pow(x, 6));
    if (x > 0.8) {
        const double b = x - 1;
        return 1 + (pi2 / 6 - 1) * b - zeta3Less1 * b * b + (pi4 / 90 - 1) * b * b * b -
               zeta5Less1 * b * b * b * b;
    }
    if (x > 0.2) {
        const double o = x - 0.5;
        return 2 - std::log(4.0) + (pi2 / 2 - 4) * o + (8 - 7 * zeta3) * o * o +
               (pi4 / 6 - 16) * o * o * o + (32 - 31 * zeta5) * o * o * o * o;
    }
    return (pi2 / 6) * x - zeta3 * x * x + (pi4 / 90) * x * x * x - zeta5 * x * x * x * x;
}

} // namespace velmora
