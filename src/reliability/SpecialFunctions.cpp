// The special functions that the distributions share. Their split points, clamps and
// tolerances decide the values that every reliability analysis reports.

#include "core/Error.h"
#include "reliability/RandomVariable.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>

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

/// Boost's defaults throw on a pole or an overflow; here the value itself is the answer.
using Quiet = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

/// Where 2p - 1 and erf(x) + 1 lose the digits of a small p, the tails are taken from their own
/// complement: beyond the central range of both the error function and its inverse.
constexpr double tailOfCDF = -0.46875 * 1.4142135623730951;
constexpr double tailOfInverse = 0.15;

/// erfc(x) for positive x, in extended precision: x = -z/sqrt(2) carries the rounding of z/sqrt(2)
/// into the result multiplied by 2x², which a double would keep.
double upperErfcOfNormal(double z) {
    const long double x = -static_cast<long double>(z) / std::sqrt(2.0L);
    return static_cast<double>(std::erfc(x));
}

/// -Φ⁻¹(q) for q in (0, 1/2]: sqrt(2)·erfc⁻¹(2q), exact for every q a double holds.
double upperQuantile(double q) {
    const long double x = boost::math::erfc_inv(2.0L * q, Quiet());
    return static_cast<double>(std::sqrt(2.0L) * x);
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
    if (!(std::fabs(y) < 1.0))
        return y < 0 ? -largest : largest;
    if (std::fabs(y) > 0.7) {
        // erf⁻¹(y) = erfc⁻¹(1 - |y|), 1 - |y| exact: Newton steps would divide the rounding of
        // erf(x) near 1 by its slope, exp(-x²).
        const double x = boost::math::erfc_inv(1 - std::fabs(y), Quiet());
        return y < 0 ? -x : x;
    }
    const double a0 = 0.886226899, a1 = -1.645349621, a2 = 0.914624893, a3 = -0.140543331;
    const double b0 = -2.118377725, b1 = 1.442710462, b2 = -0.329097515, b3 = 0.012229801;
    const double z = y * y;
    double x =
        y * (((a3 * z + a2) * z + a1) * z + a0) / ((((b3 * z + b2) * z + b1) * z + b0) * z + 1);
    for (int step = 0; step < 2; ++step)
        x -= (errorFunction(x) - y) / (twoOverSqrtPi * std::exp(-x * x));
    return x;
}

double RandomVariable::standardNormalCDF(double z) {
    if (z < tailOfCDF)
        return 0.5 * upperErfcOfNormal(z);
    return (errorFunction(z * oneOverSqrtTwo) + 1) * 0.5;
}

double RandomVariable::standardNormalInverseCDF(double p) {
    if (p <= 0)
        p = 4.440892098500626e-16;
    else if (p >= 1)
        p = 0.9999999999999996;
    if (p < tailOfInverse)
        return -upperQuantile(p);
    // 1 - p is exact here.
    if (p > 1 - tailOfInverse)
        return upperQuantile(1 - p);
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

namespace {

constexpr double incompleteGammaTolerance = 1e-12;
constexpr int incompleteGammaTerms = 1000000;

/// P(a, x) by its series, for a ≠ 0, x ≠ 0 and x < a + 1.
double incompleteGammaSeries(double a, double x) {
    double term = 1, sum = 1, c = a;
    for (int n = 0; n < incompleteGammaTerms; ++n) {
        c += 1;
        term *= x / c;
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * incompleteGammaTolerance)
            break;
    }
    const double result = std::exp(a * std::log(x) - x - logGamma(a + 1)) * sum;
    return x > 0 && result > 1 ? 1.0 : result;
}

/// Q(a, x) by its continued fraction, elsewhere.
double incompleteGammaFraction(double a, double x) {
    double a0 = 1, a1 = x, b0 = 0, b1 = 1, f = 1 / x, g = 1 / x, previous = 0;
    for (int n = 1; n < incompleteGammaTerms &&
                    std::fabs(g - previous) >= std::fabs(g) * incompleteGammaTolerance;
         ++n) {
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
    return std::exp(a * std::log(x) - x - logGamma(a)) * g;
}

bool bySeries(double a, double x) {
    return a != 0 && x != 0 && x < a + 1;
}

/// Beyond it the prefactor exp(a ln x - x - ln Γ(a)) of the series and the continued fraction
/// cancels terms of the size of a ln a, which loses a digit for every tenfold shape, and the
/// series needs terms in proportion to sqrt(a): the uniform asymptotic expansion in a takes over.
constexpr double largeShape = 100.0;

bool largeShaped(double a, double x) {
    return a > largeShape && x > 0 && std::isfinite(x);
}

/// From it the library's own evaluation gives up; the leading terms of the uniform expansion
/// are then exact to rounding.
constexpr double hugeShape = 1e9;

/// The shape a, the distance η with η²/2 = λ - 1 - ln λ (λ = x/a, η of the sign of λ - 1), and
/// λ - 1, of the uniform asymptotic expansion in a of the incomplete gamma function.
struct Uniform {
    double a, eta, d;
};

Uniform uniformVariables(double a, double x) {
    const double d = (x - a) / a;
    // d - ln(1 + d), by its series where the two cancel.
    double half;
    if (std::fabs(d) < 1e-3) {
        double term = d * d, sum = 0;
        for (int n = 2; n < 12; ++n, term *= -d)
            sum += term / n;
        half = sum;
    } else {
        half = d - std::log1p(d);
    }
    const double eta = std::copysign(std::sqrt(2 * std::max(half, 0.0)), d);
    return {a, eta, d};
}

/// R_a(η) of Q = erfc(η sqrt(a/2))/2 + R and P = erfc(-η sqrt(a/2))/2 - R, to the terms in 1/a.
double uniformRemainder(const Uniform& v) {
    const double a = v.a, eta = v.eta, d = v.d;
    double c0, c1;
    if (std::fabs(eta) < 1e-2) {
        c0 = -1.0 / 3 + eta / 12 - eta * eta * 2 / 135 + eta * eta * eta / 864;
        c1 = -1.0 / 540 - eta / 288;
    } else {
        c0 = 1 / d - 1 / eta;
        c1 = 1 / (eta * eta * eta) - 1 / (d * d * d) - 1 / (d * d) - 1 / (12 * d);
    }
    return std::exp(-0.5 * a * eta * eta) / std::sqrt(2 * pi * a) * (c0 + c1 / a);
}

double hugeShapeP(double a, double x) {
    const Uniform v = uniformVariables(a, x);
    return 0.5 * std::erfc(-v.eta * std::sqrt(a / 2)) - uniformRemainder(v);
}

double hugeShapeQ(double a, double x) {
    const Uniform v = uniformVariables(a, x);
    return 0.5 * std::erfc(v.eta * std::sqrt(a / 2)) + uniformRemainder(v);
}

/// x^(a-1) exp(-x) / Γ(a) = sqrt(a / 2π) exp(-a η²/2) / (x Γ*(a)), Γ*(a) = 1 + 1/12a + ...
double hugeShapeDensity(double a, double x) {
    const Uniform v = uniformVariables(a, x);
    const double scaledGamma = 1 + 1 / (12 * a) + 1 / (288 * a * a);
    return std::sqrt(a / (2 * pi)) * std::exp(-0.5 * a * v.eta * v.eta) / (x * scaledGamma);
}

} // namespace

double RandomVariable::incompleteGammaFunction(double a, double x) {
    if (largeShaped(a, x))
        return a >= hugeShape ? hugeShapeP(a, x) : boost::math::gamma_p(a, x, Quiet());
    return bySeries(a, x) ? incompleteGammaSeries(a, x) : 1 - incompleteGammaFraction(a, x);
}

double RandomVariable::complementaryIncompleteGammaFunction(double a, double x) {
    if (largeShaped(a, x))
        return a >= hugeShape ? hugeShapeQ(a, x) : boost::math::gamma_q(a, x, Quiet());
    return bySeries(a, x) ? 1 - incompleteGammaSeries(a, x) : incompleteGammaFraction(a, x);
}

double RandomVariable::gammaDensity(double a, double x) {
    if (!(x > 0))
        return 0.0;
    if (largeShaped(a, x))
        return a >= hugeShape ? hugeShapeDensity(a, x)
                              : boost::math::gamma_p_derivative(a, x, Quiet());
    return std::exp((a - 1) * std::log(x) - x - logGamma(a));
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
