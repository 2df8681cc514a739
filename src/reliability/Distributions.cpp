// The distributions beside the normal and lognormal ones. Each keeps its parameters in the order
// of its parameter constructor; the messages name it by its class word.

#include "reliability/Distributions.h"

#include "core/Error.h"
#include "core/Notice.h"
#include "core/stream/VLM_Stream.h"
#include "reliability/LognormalRV.h"
#include "reliability/NormalRV.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/digamma.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/zeta.hpp>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace velmora {

namespace {

/// The library's defaults throw on a pole or an overflow; here the value itself is the answer.
using Quiet = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

const double pi = std::acos(-1.0);
const double sqrtSix = std::sqrt(6.0);
const double sqrtThree = std::sqrt(3.0);
const double sqrtFourLessPi = std::sqrt(4.0 - pi);
constexpr double eulerGamma = 0.5772156649015329;

double gamma(double x) {
    return RandomVariable::gammaFunction(x);
}

/// ln(Γ(1 + 2z) / Γ(1 + z)²), the logarithm of E[X²]/E[X]² of the Weibull (z = 1/k) and the type II
/// largest-value (z = -1/k) shapes, z = sign/k. Near z = 0 both gammas are near 1 and their
/// ratio's excess, some ζ(2)·z², is lost to rounding: it is summed from the series of
/// ln Γ(1 + z), in which the terms of degree 1 cancel, Σ ζ(n) (2^n - 2) (-z)^n / n from n = 2.
double logMomentRatio(double k, double sign) {
    const double z = sign / k;
    if (std::fabs(z) < 0.01) {
        // power = (-z)^n
        double sum = 0, power = -z;
        for (int n = 2; n <= 14; ++n) {
            power *= -z;
            sum += power * boost::math::zeta(double(n), Quiet()) * (std::ldexp(1.0, n) - 2) / n;
        }
        return sum;
    }
    const double second = std::log1p(boost::math::tgamma1pm1(z, Quiet()));
    // Towards the pole of Γ(1 + 2z) at k = 2 of the type II shape, 1 + 2z = (k - 2)/k is formed
    // from k - 2, which is exact there, where 1 - 2/k would keep only the digits of 2/k.
    if (sign < 0 && k < 4)
        return boost::math::lgamma((k - 2) / k, Quiet()) - 2 * second;
    // Towards k = 0 of the Weibull shape the gammas overflow long before their ratio.
    if (z > 50)
        return std::lgamma(1 + 2 * z) - 2 * std::lgamma(1 + z);
    return std::log1p(boost::math::tgamma1pm1(2 * z, Quiet())) - 2 * second;
}

/// sqrt(Γ(1 + 2z) - Γ(1 + z)²), the standard deviation of those shapes per unit of scale, as
/// Γ(1 + z)·sqrt(exp(ln ratio) - 1), which keeps its digits where the difference would not.
double shapeSpread(double k, double sign) {
    return gamma(1 + sign / k) * std::sqrt(std::expm1(logMomentRatio(k, sign)));
}

/// Where a probability is exp(-t) of a large t, a double t carries its rounding into the result
/// multiplied by t: such a t is formed in extended precision, and only the result is rounded.
using Extended = long double;

double narrow(Extended value) {
    return static_cast<double>(value);
}

/// The root of an increasing function h of s, by Newton's steps from a start near it, kept in a
/// bracket: a step that would leave the bracket halves it instead or, while the bracket is open
/// on that side, goes twice as far as the last such step. `h` gives h(s) and dh/ds; -inf and
/// +inf, where a probability underflows, only move the bracket. The root is found once a step is
/// no longer than `tolerance`, or that part of s where it is `relative`; none after 200 passes.
template <class H>
std::optional<double> increasingRoot(H h, double s, double lo, double hi, double tolerance,
                                     bool relative = false) {
    double reach = 1;
    for (int pass = 0; pass < 200; ++pass) {
        const auto [value, slope] = h(s);
        if (value == 0)
            return s;
        if (std::isnan(value))
            return std::nullopt;
        (value < 0 ? lo : hi) = s;
        double next = s - value / slope;
        if (!(next > lo && next < hi)) {
            if (std::isfinite(lo) && std::isfinite(hi)) {
                next = lo + (hi - lo) / 2;
            } else {
                next = std::isfinite(lo) ? lo + reach : hi - reach;
                reach *= 2;
            }
        }
        if (std::fabs(next - s) <= tolerance * (relative ? std::fabs(next) : 1.0))
            return next;
        s = next;
    }
    return std::nullopt;
}

/// A step in the logarithm of a distance that moves it by a few units in its last place.
constexpr double logResolution = 4 * std::numeric_limits<double>::epsilon();

/// What sets one distribution's class apart in its messages and its print.
struct Description {
    const char* name;
    const char* type;
    int classTag;
    const char* countText;
    std::vector<const char*> labels;
    std::vector<double> fallback;
};

/// The shape the distributions share: the parameters in constructor order, the messages of a
/// wrong parameter count and of a failed fit, and the print.
class ParametricRV : public RandomVariable {
public:
    void Print(VLM_Stream& stream, int) override {
        stream << description.name << " RV #" << getTag() << "\n";
        for (std::size_t i = 0; i < values.size(); ++i)
            stream << "\t" << description.labels[i] << " = " << values[i] << "\n";
    }
    const char* getType() const override { return description.type; }
    const Vector& getParameters() override {
        parameters = Vector(std::span<const double>(values));
        return parameters;
    }

protected:
    ParametricRV(int tag, const Description& description, const Vector& given)
        : RandomVariable(tag, description.classTag), description(description),
          values(description.fallback) {
        if (given.Size() != static_cast<int>(values.size())) {
            report(description.name, " RV requires ", description.countText, tag, "\n");
            return;
        }
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = given(static_cast<int>(i));
    }
    ParametricRV(int tag, const Description& description)
        : RandomVariable(tag, description.classTag), description(description),
          values(description.fallback) {}

    /// For the moment constructors, once the class's own `setParameters` is in place.
    void fit(double mean, double stdv) {
        if (setParameters(mean, stdv) < 0)
            report("Error setting parameters in ", description.name, " RV with tag ", getTag(),
                   "\n");
    }

    /// dF/dp at the current value for every parameter, by forward differences of p/1000; a
    /// parameter of 0 takes an absolute step of 0.001.
    int forwardDifferenceCDF(Vector& dFdP) {
        const double x = getCurrentValue();
        const double F = getCDFvalue(x);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double kept = values[i];
            const double step = kept != 0 ? kept / 1000 : 0.001;
            values[i] = kept + step;
            dFdP(static_cast<int>(i)) = (getCDFvalue(x) - F) / step;
            values[i] = kept;
        }
        return 0;
    }

    const Description& description;
    std::vector<double> values;
    /// A search for a quantile runs at every transformation: its trouble is said once in a run.
    Notice notConverged;

private:
    Vector parameters;
};

void fill(Vector& target, std::initializer_list<double> entries) {
    int i = 0;
    for (double entry : entries)
        target(i++) = entry;
}

// Beta on [a, b] with shapes q and r.

const Description betaDescription{
    "Beta",      "BETA", 1, "4 parameters, a b q and r, for RV with tag ", {"a", "b", "q", "r"},
    {0, 1, 0, 0}};

class BetaRV final : public ParametricRV {
public:
    BetaRV(int tag, const Vector& p) : ParametricRV(tag, betaDescription, p) {}

    void Print(VLM_Stream& stream, int) override {
        stream << "Beta RV #" << getTag() << "\n"
               << "\ta = " << a() << ", b = " << b() << "\n"
               << "\tq = " << q() << ", r = " << r() << "\n";
    }
    double getMean() override { return (r() * a() + q() * b()) / (r() + q()); }
    double getStdv() override {
        return ((b() - a()) / (q() + r())) * std::sqrt(q() * r() / (q() + r() + 1));
    }
    /// From the nearer end of the support, in logarithms, so that large shapes do not overflow
    /// their powers and their beta function.
    double getPDFvalue(double x) override {
        if (x < a() || x > b())
            return 0.0;
        const double w = b() - a();
        if (x - a() <= b() - x)
            return boost::math::ibeta_derivative(q(), r(), (x - a()) / w, Quiet()) / w;
        return boost::math::ibeta_derivative(r(), q(), (b() - x) / w, Quiet()) / w;
    }
    double getCDFvalue(double x) override { return probabilityOf(x, false); }
    double getComplementaryCDFvalue(double x) override { return probabilityOf(x, true); }
    double getInverseCDFvalue(double p) override {
        if (!(p > 0))
            return a();
        if (!(p < 1))
            return b();
        return p > 0.5 ? quantileOf(1 - p, true) : quantileOf(p, false);
    }
    double getInverseComplementaryCDFvalue(double probability) override {
        if (!(probability > 0))
            return b();
        if (!(probability < 1))
            return a();
        return probability > 0.5 ? quantileOf(1 - probability, false)
                                 : quantileOf(probability, true);
    }
    int getCDFparameterSensitivity(Vector& dFdP) override { return forwardDifferenceCDF(dFdP); }
    int getMeanParameterSensitivity(Vector& d) override {
        fill(d, {0, 0, (q() * q() + q() - r() - q() * r() - 2 * r() * r()) / (r() * (a() - b())),
                 (2 * q() * q() + q() + q() * r() - r() - r() * r()) / (q() * (a() - b()))});
        return 0;
    }
    int getStdvParameterSensitivity(Vector& d) override {
        const double w = std::pow(q() * r() / (q() + r() + 1), 1.5);
        fill(d, {0, 0, 2 * q() * q() * r() / ((a() - b()) * w),
                 2 * q() * r() * r() / ((a() - b()) * w)});
        return 0;
    }

private:
    /// The probability below x, or above it, by the regularised incomplete beta function of the
    /// distance from the nearer end of the support, which keeps the digits of both tails.
    double probabilityOf(double x, bool above) const {
        if (x <= a())
            return above ? 1.0 : 0.0;
        if (x >= b())
            return above ? 0.0 : 1.0;
        const double w = b() - a();
        if (x <= (a() + b()) / 2) {
            const double z = (x - a()) / w;
            return above ? boost::math::ibetac(q(), r(), z, Quiet())
                         : boost::math::ibeta(q(), r(), z, Quiet());
        }
        const double z = (b() - x) / w;
        return above ? boost::math::ibeta(r(), q(), z, Quiet())
                     : boost::math::ibetac(r(), q(), z, Quiet());
    }
    /// The x with `probability`, at most 1/2, below it or above it. It is measured from the end
    /// of the support that it is nearer, t = (x - a)/(b - a) or (b - x)/(b - a), and found by
    /// Newton's steps on the logarithm of the probability in ln t, which keep the digits of both
    /// in the deepest tails: near the end the probability is some t^shape, and its logarithm
    /// linear in ln t.
    double quantileOf(double probability, bool above) {
        const double w = b() - a();
        // Near a, t is the distance below x, of shapes q and r; near b the distance above it.
        const bool nearA = above ? probability >= boost::math::ibetac(q(), r(), 0.5, Quiet())
                                 : probability <= boost::math::ibeta(q(), r(), 0.5, Quiet());
        const double first = nearA ? q() : r(), second = nearA ? r() : q();
        // Whether the probability is the one from the end to x, which grows with t.
        const bool fromEnd = nearA != above;
        const double target = std::log(probability);
        const auto h = [&](double s) {
            const double t = std::exp(s);
            const double P = fromEnd ? boost::math::ibeta(first, second, t, Quiet())
                                     : boost::math::ibetac(first, second, t, Quiet());
            const double slope = t * boost::math::ibeta_derivative(first, second, t, Quiet()) / P;
            const double excess = std::log(P) - target;
            return std::pair(fromEnd ? excess : -excess, slope);
        };
        // From the end the probability is t^first / (first B(first, second)) to leading order.
        double start = std::log(0.25);
        if (fromEnd) {
            start = (target + std::log(first) + std::lgamma(first) + std::lgamma(second) -
                     std::lgamma(first + second)) /
                    first;
            if (std::exp(start) == 0)
                return nearA ? a() : b();
            start = std::min(start, std::log(0.25));
        }
        const std::optional<double> s =
            increasingRoot(h, start, -INFINITY, std::log(0.5), logResolution);
        if (!s)
            notConverged.report("WARNING: Did not converge to find inverse CDF!", "\n");
        const double t = std::exp(s.value_or(start));
        return nearA ? a() + w * t : b() - w * t;
    }
    double a() const { return values[0]; }
    double b() const { return values[1]; }
    double q() const { return values[2]; }
    double r() const { return values[3]; }
};

// Gamma of shape k and rate lambda.

const Description gammaDescription{
    "Gamma", "GAMMA", 4, "2 parameters, k and lambda, for RV with tag ", {"k", "lambda"}, {0, 0}};

class GammaRV final : public ParametricRV {
public:
    GammaRV(int tag, const Vector& p) : ParametricRV(tag, gammaDescription, p) {}
    GammaRV(int tag, double mean, double stdv) : ParametricRV(tag, gammaDescription) {
        fit(mean, stdv);
    }

    double getMean() override { return k() / lambda(); }
    double getStdv() override { return std::sqrt(k()) / lambda(); }
    int setParameters(double m, double s) override {
        values = {(m / s) * (m / s), m / (s * s)};
        return 0;
    }
    /// In logarithms, so that a large shape does not overflow Γ(k) and (lambda·x)^(k-1).
    double getPDFvalue(double x) override {
        return x > 0 ? lambda() * gammaDensity(k(), lambda() * x) : 0.0;
    }
    double getCDFvalue(double x) override {
        return x > 0 ? incompleteGammaFunction(k(), lambda() * x) : 0.0;
    }
    /// At 0 and 1 the quantiles of the least probabilities that a double holds.
    double getInverseCDFvalue(double p) override {
        if (!(p > 0))
            return 0.0;
        if (!(p < 1))
            return quantileOf(std::numeric_limits<double>::denorm_min(), true);
        return p > 0.5 ? quantileOf(1 - p, true) : quantileOf(p, false);
    }
    double getComplementaryCDFvalue(double x) override {
        return x > 0 ? complementaryIncompleteGammaFunction(k(), lambda() * x) : 1.0;
    }
    double getInverseComplementaryCDFvalue(double q) override {
        if (!(q < 1))
            return 0.0;
        if (!(q > 0))
            q = std::numeric_limits<double>::denorm_min();
        return q > 0.5 ? quantileOf(1 - q, false) : quantileOf(q, true);
    }
    int getCDFparameterSensitivity(Vector& dFdP) override {
        const double x = getCurrentValue();
        Vector byDifference(2);
        forwardDifferenceCDF(byDifference);
        fill(dFdP, {byDifference(0), getPDFvalue(x) * x / lambda()});
        return 0;
    }
    int getMeanParameterSensitivity(Vector& d) override {
        const double m = getMean(), s = getStdv();
        fill(d, {2 * m / (s * s), 1 / (s * s)});
        return 0;
    }
    int getStdvParameterSensitivity(Vector& d) override {
        const double m = getMean(), s = getStdv();
        fill(d, {-2 * m * m / (s * s * s), -2 * m / (s * s * s)});
        return 0;
    }

private:
    /// The x with `probability`, at most 1/2, below it or above it, from the start x0 = m + s
    /// Φ⁻¹(p) of the normal variable of the same moments. Newton's steps on the logarithm of the
    /// probability keep the digits of both in either tail: below the mean they are taken in
    /// ln(lambda x), where the probability below x is some (lambda x)^k, beyond it in lambda x,
    /// where the probability above x falls as exp(-lambda x).
    double quantileOf(double probability, bool above) {
        const double m = getMean(), s = getStdv(), target = std::log(probability);
        const double x0 = m + (above ? -s : s) * standardNormalInverseCDF(probability);
        const auto tail = [&](double t) {
            return above ? complementaryIncompleteGammaFunction(k(), t)
                         : incompleteGammaFunction(k(), t);
        };
        const double sign = above ? -1.0 : 1.0;
        std::optional<double> root;
        if (!above || probability >= complementaryIncompleteGammaFunction(k(), k())) {
            // At or below the mean, whose lambda x is k.
            double start = std::log(k() / 2);
            if (x0 > 0 && x0 < m)
                start = std::log(lambda() * x0);
            else if (!above)
                // The leading term of the probability below, t^k / Γ(k + 1).
                start = std::min((target + std::lgamma(k() + 1)) / k(), std::log(k()));
            if (std::exp(start) == 0)
                return 0.0;
            const auto h = [&](double logT) {
                const double t = std::exp(logT), P = tail(t);
                return std::pair(sign * (std::log(P) - target), t * gammaDensity(k(), t) / P);
            };
            if (const std::optional<double> logT =
                    increasingRoot(h, start, -INFINITY, std::log(k()), logResolution))
                root = std::exp(*logT);
        } else {
            const auto h = [&](double t) {
                const double Q = tail(t);
                return std::pair(target - std::log(Q), gammaDensity(k(), t) / Q);
            };
            root = increasingRoot(h, lambda() * std::max(x0, m), k(), INFINITY,
                                  4 * std::numeric_limits<double>::epsilon(), true);
        }
        if (!root) {
            notConverged.report("WARNING: GammaRV did not converge to find inverse CDF!", "\n");
            return x0;
        }
        return *root / lambda();
    }

    double k() const { return values[0]; }
    double lambda() const { return values[1]; }
};

// Chi-square of nu degrees of freedom: the gamma distribution of shape nu/2 and rate 1/2.

const Description chiSquareDescription{
    "ChiSquare", "CHISQUARE", 2, "1 parameter, nu, for RV with tag ", {"nu"}, {0}};

class ChiSquareRV final : public ParametricRV {
public:
    ChiSquareRV(int tag, const Vector& p) : ParametricRV(tag, chiSquareDescription, p) {}
    ChiSquareRV(int tag, double mean, double stdv) : ParametricRV(tag, chiSquareDescription) {
        fit(mean, stdv);
    }

    double getMean() override { return nu(); }
    double getStdv() override { return std::sqrt(2 * nu()); }
    int setParameters(double m, double) override {
        values = {m};
        return 0;
    }
    /// In logarithms, so that many degrees of freedom do not overflow Γ(nu/2) and (x/2)^(nu/2).
    double getPDFvalue(double x) override {
        return x > 0 ? 0.5 * gammaDensity(nu() / 2, x / 2) : 0.0;
    }
    double getCDFvalue(double x) override {
        return x > 0 ? incompleteGammaFunction(nu() / 2, x / 2) : 0.0;
    }
    double getInverseCDFvalue(double p) override {
        return GammaRV(getTag(), Vector{nu() / 2, 0.5}).getInverseCDFvalue(p);
    }
    double getComplementaryCDFvalue(double x) override {
        return x > 0 ? complementaryIncompleteGammaFunction(nu() / 2, x / 2) : 1.0;
    }
    double getInverseComplementaryCDFvalue(double q) override {
        return GammaRV(getTag(), Vector{nu() / 2, 0.5}).getInverseComplementaryCDFvalue(q);
    }
    int getCDFparameterSensitivity(Vector& dFdP) override { return forwardDifferenceCDF(dFdP); }
    int getMeanParameterSensitivity(Vector& d) override {
        d(0) = 1;
        return 0;
    }
    int getStdvParameterSensitivity(Vector& d) override {
        d(0) = getStdv();
        return 0;
    }

private:
    double nu() const { return values[0]; }
};

// Exponential of rate lambda.

const Description exponentialDescription{
    "Exponential", "EXPONENTIAL", 3, "1 parameter, lambda, for RV with tag ", {"lambda"}, {0}};

class ExponentialRV final : public ParametricRV {
public:
    ExponentialRV(int tag, const Vector& p) : ParametricRV(tag, exponentialDescription, p) {}
    ExponentialRV(int tag, double mean, double stdv) : ParametricRV(tag, exponentialDescription) {
        fit(mean, stdv);
    }

    double getMean() override { return 1 / lambda(); }
    double getStdv() override { return 1 / lambda(); }
    int setParameters(double m, double) override {
        values = {1 / m};
        return 0;
    }
    double getPDFvalue(double x) override {
        return x > 0 ? lambda() * std::exp(-lambda() * x) : 0.0;
    }
    double getCDFvalue(double x) override { return x > 0 ? -std::expm1(-lambda() * x) : 0.0; }
    double getInverseCDFvalue(double p) override { return -std::log1p(-p) / lambda(); }
    double getComplementaryCDFvalue(double x) override {
        return x > 0 ? std::exp(-lambda() * x) : 1.0;
    }
    double getInverseComplementaryCDFvalue(double q) override { return -std::log(q) / lambda(); }
    int getCDFparameterSensitivity(Vector& d) override {
        const double x = getCurrentValue();
        d(0) = x * std::exp(-lambda() * x);
        return 0;
    }
    int getMeanParameterSensitivity(Vector& d) override {
        d(0) = -1 / (getMean() * getMean());
        return 0;
    }
    int getStdvParameterSensitivity(Vector& d) override {
        d(0) = -1 / (getStdv() * getStdv());
        return 0;
    }

private:
    double lambda() const { return values[0]; }
};

// The largest-value distribution of type I, under two names; only the Gumbel one gives its
// parameter sensitivities.

const Description gumbelDescription{
    "Gumbel", "GUMBEL", 5, "2 parameters, u and alpha, for RV with tag ", {"u", "alpha"}, {0, 0}};
const Description type1LargestDescription{"Type1LargestValue",
                                          "TYPE1LARGESTVALUE",
                                          13,
                                          "2 parameters, u and alpha, for RV with tag ",
                                          {"u", "alpha"},
                                          {0, 0}};

template <bool withSensitivities>
class LargestValueTypeI final : public ParametricRV {
public:
    LargestValueTypeI(int tag, const Vector& p) : ParametricRV(tag, ownDescription(), p) {}
    LargestValueTypeI(int tag, double mean, double stdv) : ParametricRV(tag, ownDescription()) {
        fit(mean, stdv);
    }

    double getMean() override { return u() + eulerGamma / alpha(); }
    double getStdv() override { return pi / (sqrtSix * alpha()); }
    int setParameters(double m, double s) override {
        values = {m - sqrtSix * eulerGamma * s / pi, pi / (sqrtSix * s)};
        return 0;
    }
    double getPDFvalue(double x) override {
        return alpha() * std::exp(-alpha() * (x - u()) - std::exp(-alpha() * (x - u())));
    }
    double getCDFvalue(double x) override {
        return narrow(std::exp(-std::exp(-alpha() * (Extended(x) - u()))));
    }
    double getInverseCDFvalue(double p) override {
        return (alpha() * u() - std::log(-std::log(p))) / alpha();
    }
    double getComplementaryCDFvalue(double x) override {
        return narrow(-std::expm1(-std::exp(-alpha() * (Extended(x) - u()))));
    }
    double getInverseComplementaryCDFvalue(double q) override {
        return (alpha() * u() - std::log(-std::log1p(-q))) / alpha();
    }
    int getCDFparameterSensitivity(Vector& d) override {
        if constexpr (withSensitivities) {
            const double x = getCurrentValue(), f = getPDFvalue(x);
            fill(d, {-f, -f * (u() - x) / alpha()});
        }
        return 0;
    }
    int getMeanParameterSensitivity(Vector& d) override {
        if constexpr (withSensitivities)
            fill(d, {1, 0});
        return 0;
    }
    int getStdvParameterSensitivity(Vector& d) override {
        if constexpr (withSensitivities) {
            const double s = getStdv();
            fill(d, {-(sqrtSix / pi) * eulerGamma, -(pi / sqrtSix) / (s * s)});
        }
        return 0;
    }

private:
    static const Description& ownDescription() {
        return withSensitivities ? gumbelDescription : type1LargestDescription;
    }
    double u() const { return values[0]; }
    double alpha() const { return values[1]; }
};

using GumbelRV = LargestValueTypeI<true>;
using Type1LargestValueRV = LargestValueTypeI<false>;

// Smallest value of type I.

const Description type1SmallestDescription{"Type1SmallestValue",
                                           "TYPE1SMALLESTVALUE",
                                           14,
                                           "2 parameters, u and alpha, for RV with tag ",
                                           {"u", "alpha"},
                                           {0, 0}};

class Type1SmallestValueRV final : public ParametricRV {
public:
    Type1SmallestValueRV(int tag, const Vector& p)
        : ParametricRV(tag, type1SmallestDescription, p) {}
    Type1SmallestValueRV(int tag, double mean, double stdv)
        : ParametricRV(tag, type1SmallestDescription) {
        fit(mean, stdv);
    }

    double getMean() override { return u() - eulerGamma / alpha(); }
    double getStdv() override { return pi / (sqrtSix * alpha()); }
    int setParameters(double m, double s) override {
        values = {m + sqrtSix * eulerGamma * s / pi, pi / (sqrtSix * s)};
        return 0;
    }
    double getPDFvalue(double x) override {
        return alpha() * std::exp(alpha() * (x - u()) - std::exp(alpha() * (x - u())));
    }
    double getCDFvalue(double x) override {
        return narrow(-std::expm1(-std::exp(alpha() * (Extended(x) - u()))));
    }
    double getInverseCDFvalue(double p) override {
        return (std::log(-std::log1p(-p)) + alpha() * u()) / alpha();
    }
    double getComplementaryCDFvalue(double x) override {
        return narrow(std::exp(-std::exp(alpha() * (Extended(x) - u()))));
    }
    double getInverseComplementaryCDFvalue(double q) override {
        return (std::log(-std::log(q)) + alpha() * u()) / alpha();
    }
    int getCDFparameterSensitivity(Vector& d) override {
        const double x = getCurrentValue(), f = getPDFvalue(x);
        fill(d, {-f, -f * (u() - x) / alpha()});
        return 0;
    }
    int getMeanParameterSensitivity(Vector& d) override {
        fill(d, {1, 0});
        return 0;
    }
    int getStdvParameterSensitivity(Vector& d) override {
        const double s = getStdv();
        fill(d, {(sqrtSix / pi) * eulerGamma, -(pi / sqrtSix) / (s * s)});
        return 0;
    }

private:
    double u() const { return values[0]; }
    double alpha() const { return values[1]; }
};

// Laplace about alpha, of rate beta.

const Description laplaceDescription{
    "Laplace",         "LAPLACE", 6, "2 parameters, alpha and beta, for RV with tag ",
    {"alpha", "beta"}, {0, 0}};

class LaplaceRV final : public ParametricRV {
public:
    LaplaceRV(int tag, const Vector& p) : ParametricRV(tag, laplaceDescription, p) {}
    LaplaceRV(int tag, double mean, double stdv) : ParametricRV(tag, laplaceDescription) {
        fit(mean, stdv);
    }

    double getMean() override { return alpha(); }
    double getStdv() override { return std::sqrt(2.0) / beta(); }
    int setParameters(double m, double s) override {
        values = {m, std::sqrt(2.0) / s};
        return 0;
    }
    double getPDFvalue(double x) override {
        return 0.5 * beta() * std::exp(-beta() * std::fabs(x - alpha()));
    }
    double getCDFvalue(double x) override {
        const double tail = 0.5 * std::exp(-beta() * std::fabs(x - alpha()));
        return x < alpha() ? tail : 1 - tail;
    }
    double getInverseCDFvalue(double p) override {
        return p < 0.5 ? alpha() + std::log(2 * p) / beta()
                       : alpha() - std::log(2 * (1 - p)) / beta();
    }
    double getComplementaryCDFvalue(double x) override {
        const double tail = 0.5 * std::exp(-beta() * std::fabs(x - alpha()));
        return x < alpha() ? 1 - tail : tail;
    }
    // The density has a corner at the median, so the second derivative of x(u) jumps at u = 0.
    std::vector<double> getMapKinks() const override { return {0.0}; }
    double getInverseComplementaryCDFvalue(double q) override {
        return q < 0.5 ? alpha() - std::log(2 * q) / beta()
                       : alpha() + std::log(2 * (1 - q)) / beta();
    }

private:
    double alpha() const { return values[0]; }
    double beta() const { return values[1]; }
};

// Pareto of shape k above u.

const Description paretoDescription{
    "Pareto", "PARETO", 9, "2 parameters, k and u, for RV with tag ", {"k", "u"}, {0, 0}};

class ParetoRV final : public ParametricRV {
public:
    ParetoRV(int tag, const Vector& p) : ParametricRV(tag, paretoDescription, p) {}

    double getMean() override { return k() * u() / (k() - 1); }
    double getStdv() override { return std::sqrt(k() / (k() - 2)) * u() / (k() - 1); }
    double getPDFvalue(double x) override {
        return x >= u() ? (k() / u()) * std::pow(u() / x, k() + 1) : 0.0;
    }
    /// 1 - (u/x)^k, with x - u exact near the lower end.
    double getCDFvalue(double x) override {
        return x >= u() ? -std::expm1(-k() * std::log1p((x - u()) / u())) : 0.0;
    }
    double getInverseCDFvalue(double p) override {
        return narrow(u() * std::exp(-std::log1p(-Extended(p)) / k()));
    }
    double getComplementaryCDFvalue(double x) override {
        return x >= u() ? std::pow(u() / x, k()) : 1.0;
    }
    double getInverseComplementaryCDFvalue(double q) override {
        return narrow(u() * std::exp(-std::log(Extended(q)) / k()));
    }

private:
    double k() const { return values[0]; }
    double u() const { return values[1]; }
};

// Rayleigh of scale u, and shifted by x0.

const Description rayleighDescription{
    "Rayleigh", "RAYLEIGH", 10, "1 parameter, u, for RV with tag ", {"u"}, {0}};

class RayleighRV final : public ParametricRV {
public:
    RayleighRV(int tag, const Vector& p) : ParametricRV(tag, rayleighDescription, p) {}

    double getMean() override { return std::sqrt(pi) * u() / 2; }
    double getStdv() override { return sqrtFourLessPi * u() / 2; }
    double getPDFvalue(double x) override {
        return x > 0 ? (2 * x / (u() * u())) * std::exp(-(x / u()) * (x / u())) : 0.0;
    }
    double getCDFvalue(double x) override {
        return x > 0 ? -std::expm1(-(x / u()) * (x / u())) : 0.0;
    }
    double getInverseCDFvalue(double p) override { return u() * std::sqrt(-std::log1p(-p)); }
    double getComplementaryCDFvalue(double x) override {
        const Extended w = Extended(x) / u();
        return x > 0 ? narrow(std::exp(-w * w)) : 1.0;
    }
    double getInverseComplementaryCDFvalue(double q) override {
        return u() * std::sqrt(-std::log(q));
    }
    int getCDFparameterSensitivity(Vector& d) override {
        const double x = getCurrentValue();
        d(0) = -getPDFvalue(x) * x / u();
        return 0;
    }
    int getMeanParameterSensitivity(Vector& d) override {
        d(0) = 2 / std::sqrt(pi);
        return 0;
    }
    int getStdvParameterSensitivity(Vector& d) override {
        d(0) = 2 / sqrtFourLessPi;
        return 0;
    }

private:
    double u() const { return values[0]; }
};

const Description shiftedRayleighDescription{"ShiftedRayleigh",
                                             "SHIFTEDRAYLEIGH",
                                             12,
                                             "2 parameters, u and x0, for RV with tag ",
                                             {"u", "x0"},
                                             {0, 0}};

class ShiftedRayleighRV final : public ParametricRV {
public:
    ShiftedRayleighRV(int tag, const Vector& p)
        : ParametricRV(tag, shiftedRayleighDescription, p) {}
    ShiftedRayleighRV(int tag, double mean, double stdv)
        : ParametricRV(tag, shiftedRayleighDescription) {
        fit(mean, stdv);
    }

    double getMean() override { return std::sqrt(pi) * u() / 2 + x0(); }
    double getStdv() override { return sqrtFourLessPi * u() / 2; }
    int setParameters(double m, double s) override {
        values = {2 * s / sqrtFourLessPi, m - std::sqrt(pi) * s / sqrtFourLessPi};
        return 0;
    }
    double getPDFvalue(double x) override {
        const double w = (x - x0()) / u();
        return x > x0() ? (2 * (x - x0()) / (u() * u())) * std::exp(-w * w) : 0.0;
    }
    double getCDFvalue(double x) override {
        const double w = (x - x0()) / u();
        return x > x0() ? -std::expm1(-w * w) : 0.0;
    }
    double getInverseCDFvalue(double p) override { return u() * std::sqrt(-std::log1p(-p)) + x0(); }
    double getComplementaryCDFvalue(double x) override {
        const Extended w = (Extended(x) - x0()) / u();
        return x > x0() ? narrow(std::exp(-w * w)) : 1.0;
    }
    double getInverseComplementaryCDFvalue(double q) override {
        return u() * std::sqrt(-std::log(q)) + x0();
    }
    int getCDFparameterSensitivity(Vector& d) override {
        const double x = getCurrentValue(), f = getPDFvalue(x);
        fill(d, {-f * (x - x0()) / u(), -f});
        return 0;
    }
    int getMeanParameterSensitivity(Vector& d) override {
        fill(d, {0, 1});
        return 0;
    }
    int getStdvParameterSensitivity(Vector& d) override {
        fill(d, {2 / sqrtFourLessPi, -std::sqrt(pi) / sqrtFourLessPi});
        return 0;
    }

private:
    double u() const { return values[0]; }
    double x0() const { return values[1]; }
};

// Exponential of rate lambda, shifted by x0.

const Description shiftedExponentialDescription{"ShiftedExponential",
                                                "SHIFTEDEXPONENTIAL",
                                                11,
                                                "2 parameters, lambda and x0, for RV with tag ",
                                                {"lambda", "x0"},
                                                {0, 0}};

class ShiftedExponentialRV final : public ParametricRV {
public:
    ShiftedExponentialRV(int tag, const Vector& p)
        : ParametricRV(tag, shiftedExponentialDescription, p) {}
    ShiftedExponentialRV(int tag, double mean, double stdv)
        : ParametricRV(tag, shiftedExponentialDescription) {
        fit(mean, stdv);
    }

    double getMean() override { return 1 / lambda() + x0(); }
    double getStdv() override { return 1 / lambda(); }
    int setParameters(double m, double s) override {
        values = {1 / s, m - s};
        return 0;
    }
    double getPDFvalue(double x) override {
        return x > x0() ? lambda() * std::exp(-lambda() * (x - x0())) : 0.0;
    }
    double getCDFvalue(double x) override {
        return x > x0() ? -std::expm1(-lambda() * (x - x0())) : 0.0;
    }
    double getInverseCDFvalue(double p) override { return x0() - std::log1p(-p) / lambda(); }
    double getComplementaryCDFvalue(double x) override {
        return x > x0() ? std::exp(-lambda() * (x - x0())) : 1.0;
    }
    double getInverseComplementaryCDFvalue(double q) override {
        return x0() - std::log(q) / lambda();
    }
    int getCDFparameterSensitivity(Vector& d) override {
        const double x = getCurrentValue(), f = getPDFvalue(x);
        fill(d, {f * (x - x0()) / lambda(), -f});
        return 0;
    }
    int getMeanParameterSensitivity(Vector& d) override {
        fill(d, {0, 1});
        return 0;
    }
    int getStdvParameterSensitivity(Vector& d) override {
        const double s = getStdv();
        fill(d, {-1 / (s * s), -1});
        return 0;
    }

private:
    double lambda() const { return values[0]; }
    double x0() const { return values[1]; }
};

// Uniform on [a, b].

const Description uniformDescription{
    "Uniform", "UNIFORM", 17, "2 parameters, a and b, for RV with tag ", {"a", "b"}, {0, 1}};

class UniformRV final : public ParametricRV {
public:
    UniformRV(int tag, const Vector& p) : ParametricRV(tag, uniformDescription, p) {}
    UniformRV(int tag, double mean, double stdv) : ParametricRV(tag, uniformDescription) {
        fit(mean, stdv);
    }

    double getMean() override { return (a() + b()) / 2; }
    double getStdv() override { return (b() - a()) / (2 * sqrtThree); }
    int setParameters(double m, double s) override {
        values = {m - sqrtThree * s, m + sqrtThree * s};
        return 0;
    }
    double getPDFvalue(double x) override { return a() <= x && x <= b() ? 1 / (b() - a()) : 0.0; }
    double getCDFvalue(double x) override {
        if (x < a())
            return 0.0;
        return x > b() ? 1.0 : (x - a()) / (b() - a());
    }
    double getInverseCDFvalue(double p) override { return a() + (b() - a()) * p; }
    double getComplementaryCDFvalue(double x) override {
        if (x > b())
            return 0.0;
        return x < a() ? 1.0 : (b() - x) / (b() - a());
    }
    double getInverseComplementaryCDFvalue(double q) override { return b() - (b() - a()) * q; }
    int getCDFparameterSensitivity(Vector& d) override {
        const double x = getCurrentValue(), w = b() - a();
        fill(d, {(x - a()) / (w * w) - 1 / w, -(x - a()) / (w * w)});
        return 0;
    }
    int getMeanParameterSensitivity(Vector& d) override {
        fill(d, {1, 1});
        return 0;
    }
    int getStdvParameterSensitivity(Vector& d) override {
        fill(d, {-sqrtThree, sqrtThree});
        return 0;
    }

private:
    double a() const { return values[0]; }
    double b() const { return values[1]; }
};

// Smallest value of type III, above epsilon.

const Description type3SmallestDescription{"Type3SmallestValue",
                                           "TYPE3SMALLESTVALUE",
                                           16,
                                           "3 parameters, epsilon and u and k, for RV with tag ",
                                           {"epsilon", "u", "k"},
                                           {0, 0, 0}};

class Type3SmallestValueRV final : public ParametricRV {
public:
    Type3SmallestValueRV(int tag, const Vector& p)
        : ParametricRV(tag, type3SmallestDescription, p) {}

    double getMean() override { return epsilon() + (u() - epsilon()) * gamma(1 + 1 / k()); }
    double getStdv() override { return (u() - epsilon()) * shapeSpread(k(), 1.0); }
    double getPDFvalue(double x) override {
        if (x <= epsilon())
            return 0.0;
        const double w = (x - epsilon()) / (u() - epsilon());
        return (k() / (u() - epsilon())) * std::pow(w, k() - 1) * std::exp(-std::pow(w, k()));
    }
    double getCDFvalue(double x) override {
        if (x <= epsilon())
            return 0.0;
        return -std::expm1(-std::pow((x - epsilon()) / (u() - epsilon()), k()));
    }
    double getInverseCDFvalue(double p) override {
        return narrow((std::pow(-std::log1p(-Extended(p)), 1 / Extended(k())) +
                       epsilon() / (u() - epsilon())) *
                      (u() - epsilon()));
    }
    double getComplementaryCDFvalue(double x) override {
        if (x <= epsilon())
            return 1.0;
        return narrow(std::exp(-std::pow((Extended(x) - epsilon()) / (u() - epsilon()), k())));
    }
    double getInverseComplementaryCDFvalue(double q) override {
        return narrow(
            (std::pow(-std::log(Extended(q)), 1 / Extended(k())) + epsilon() / (u() - epsilon())) *
            (u() - epsilon()));
    }

private:
    double epsilon() const { return values[0]; }
    double u() const { return values[1]; }
    double k() const { return values[2]; }
};

/// The moment fit of the Weibull and the type II largest-value distributions: a Newton
/// iteration on the shape k, with a bisection when it diverges.
struct ShapeFit {
    /// The moment equation and its derivative for the Newton phase, at k.
    double (*newtonFunction)(double c, double k);
    double (*newtonDerivative)(double k);
    /// E[X²]/E[X]² at k, for the bisection.
    double (*ratio)(double k);
    double lowerBound;
    const char* warning;
    /// The moments are those of Γ(1 + sign·n/k), n = 1, 2.
    double sign;
    /// The shapes at or below which the deviation does not exist.
    double noDeviation;
    /// The Newton phase's start for a coefficient of variation of 1 or more, whose c - 1 has no
    /// logarithmic start.
    double (*wideStart)(double c);
};

/// ln(E[X²]/E[X]²) - ln c at k, from Γ(1 + z) - 1, which keeps the digits of a shape near 1
/// where the ratio is near 1, and its derivative in k.
std::pair<double, double> logRatioExcess(const ShapeFit& fit, double logC, double k) {
    const double z1 = fit.sign / k, z2 = 2 * fit.sign / k;
    const double value = logMomentRatio(k, fit.sign) - logC;
    const double onePlusZ2 = fit.sign < 0 && k < 4 ? (k - 2) / k : 1 + z2;
    const double slope = (z2 / k) * (boost::math::digamma(1 + z1, Quiet()) -
                                     boost::math::digamma(onePlusZ2, Quiet()));
    return {value, slope};
}

/// Newton's steps on the logarithm of the moment ratio from a shape already near the root, so
/// that the moments come back to the last digits; k is left where a step would not improve it.
/// Whether the ratio is met there, to the tolerance of the set-up.
bool polishShape(const ShapeFit& fit, double logC, double& k) {
    auto [value, slope] = logRatioExcess(fit, logC, k);
    for (int pass = 0; pass < 30 && value != 0 && slope != 0; ++pass) {
        const double next = k - value / slope;
        if (!(next > fit.noDeviation && std::isfinite(next)))
            break;
        const auto [nextValue, nextSlope] = logRatioExcess(fit, logC, next);
        if (!(std::fabs(nextValue) < std::fabs(value)))
            break;
        const bool settled = std::fabs(next - k) <= 4 * std::numeric_limits<double>::epsilon() * k;
        k = next;
        value = nextValue;
        slope = nextSlope;
        if (settled)
            break;
    }
    return k > fit.noDeviation && std::fabs(value) <= 1e-8 * logC;
}

/// Below this squared coefficient of variation the ratio c = 1 + (s/m)² keeps fewer than half of
/// its digits, and at 1e-16 none: the moment equation in c, and its start ln(1/(c - 1)), have
/// nothing to work on. The shape is then beyond the bisection's range, near the asymptote
/// pi / (sqrt 6 (s/m)) of both shapes (ln X has the Gumbel spread pi / (sqrt 6 k)), from which
/// Newton's steps on the logarithm of the ratio find it.
constexpr double narrowSpread = 1e-8;

/// The shape between the pole of the ratio at `noDeviation` and the lower bound of the bisection,
/// where the ratio grows without bound: its logarithm, solved for in ln(k - pole), from the
/// shape of the asymptote. It is met once k is the double nearest the root; false where that is
/// closer to the pole than a double resolves.
bool fitNearPole(const ShapeFit& fit, double logC, double c, double& k) {
    const double pole = fit.noDeviation;
    const auto h = [&](double s) {
        const auto [value, slope] = logRatioExcess(fit, logC, pole + std::exp(s));
        return std::pair(-value, -slope * std::exp(s));
    };
    const double closest =
        std::log(pole > 0 ? 2 * std::numeric_limits<double>::epsilon() * pole : DBL_MIN);
    const double farthest = std::log(fit.lowerBound - pole);
    const double start = std::clamp(std::log(fit.wideStart(c) - pole), closest, farthest);
    const std::optional<double> s = increasingRoot(h, start, closest, farthest, logResolution);
    if (!s)
        return false;
    k = pole + std::exp(*s);
    polishShape(fit, logC, k);
    // Near the pole the ratio changes by more than the tolerance between neighbouring shapes.
    const auto [value, slope] = logRatioExcess(fit, logC, k);
    const double resolution = std::fabs(slope) * 2 * std::numeric_limits<double>::epsilon() * k;
    return k > fit.noDeviation && std::fabs(value) <= 1e-8 * logC + resolution;
}

/// k is updated in place as the iteration goes; false, after the warning, when no phase
/// converged.
bool fitShape(const ShapeFit& fit, double mean, double stdv, double& k) {
    const double spread = (stdv / mean) * (stdv / mean);
    const double logC = std::log1p(spread);
    const auto failed = [&] {
        report(fit.warning, "\n");
        return false;
    };
    if (!(spread > 0) || !std::isfinite(spread))
        return failed();
    if (spread < narrowSpread) {
        k = std::numbers::pi / std::sqrt(6 * spread);
        return polishShape(fit, logC, k) || failed();
    }
    const double c = spread + 1;
    k = c - 1 < 1 ? std::log(1 / (c - 1)) : fit.wideStart(c);
    // The moment equation has roots where the moments do not exist, below k = 2 of the type II
    // shape, and poles of its gammas there: the Newton phase ends where it would step to them,
    // and the bisection looks above them.
    double previousStep = 10, step = 0;
    for (int pass = 0; pass < 100; ++pass) {
        const double next = k - fit.newtonFunction(c, k) / fit.newtonDerivative(k);
        step = std::fabs(next - k);
        if (!(next > fit.noDeviation)) {
            step = INFINITY;
            break;
        }
        k = next;
        if (step > previousStep || step <= 1e-8 || std::isnan(step))
            break;
        previousStep = step;
    }
    if (step <= 1e-8 && polishShape(fit, logC, k))
        return true;
    if (logRatioExcess(fit, logC, fit.lowerBound).first < 0)
        return fitNearPole(fit, logC, c, k) || failed();
    double g = fit.lowerBound, h = 1000;
    for (int pass = 0; pass < 100; ++pass) {
        k = (h + g) / 2;
        const double middle = fit.ratio(k) - c;
        const double low = fit.ratio(g) - c;
        const bool converged = std::fabs(middle) < 1e-8 || (h - g) / 2 < 1e-8;
        if ((low > 0) == (middle > 0))
            g = k;
        else
            h = k;
        if (converged)
            return polishShape(fit, logC, k) || failed();
    }
    return failed();
}

double weibullRatio(double k) {
    return gamma(2 / k + 1) / gamma(1 / k + 1) / gamma(1 / k + 1);
}

const ShapeFit weibullFit{
    [](double c, double k) { return c * std::pow(gamma(1 / k), 2) - 2 * k * gamma(2 / k); },
    [](double k) {
        return 2 * gamma(2 / k + 1) *
               (RandomVariable::harmonicNumber(2 / k) - RandomVariable::harmonicNumber(1 / k));
    },
    weibullRatio,
    0.05,
    "Warning: Weibull distribution did not converge during setParameters()",
    1.0,
    0.0,
    [](double) { return 1.0; }};

/// Towards k = 2, Γ(1 - 2/k) ~ k/(k - 2) and Γ(1 - 1/k)² ~ π: c ~ k / (π (k - 2)).
double type2WideStart(double c) {
    return 2 + 2 / std::max(std::numbers::pi * c - 1, 1.0);
}

const ShapeFit type2Fit{
    [](double c, double k) { return -c * std::pow(gamma(-1 / k), 2) - 2 * k * gamma(-2 / k); },
    [](double k) {
        return 2 * gamma(1 - 2 / k) *
               (RandomVariable::harmonicNumber(-2 / k) - RandomVariable::harmonicNumber(-1 / k));
    },
    [](double k) { return gamma(1 - 2 / k) / gamma(1 - 1 / k) / gamma(1 - 1 / k); },
    2.05,
    "Warning: Type2Largest distribution did not converge during setParameters()",
    -1.0,
    2.0,
    type2WideStart};

// Weibull of scale u and shape k.

const Description weibullDescription{
    "Weibull", "WEIBULL", 18, "2 parameters, u and k, for RV with tag ", {"u", "k"}, {0, 0}};

class WeibullRV final : public ParametricRV {
public:
    WeibullRV(int tag, const Vector& p) : ParametricRV(tag, weibullDescription, p) {}
    WeibullRV(int tag, double mean, double stdv) : ParametricRV(tag, weibullDescription) {
        fit(mean, stdv);
    }

    double getMean() override { return u() * gamma(1 + 1 / k()); }
    double getStdv() override { return u() * shapeSpread(k(), 1.0); }
    int setParameters(double m, double s) override {
        if (!fitShape(weibullFit, m, s, values[1]))
            return -1;
        values[0] = m / gamma(1 / k() + 1);
        return 0;
    }
    double getPDFvalue(double x) override {
        if (x <= 0)
            return 0.0;
        return (k() / u()) * std::pow(x / u(), k() - 1) * std::exp(-std::pow(x / u(), k()));
    }
    double getCDFvalue(double x) override {
        return x > 0 ? -std::expm1(-std::pow(x / u(), k())) : 0.0;
    }
    double getInverseCDFvalue(double p) override {
        return narrow(u() * std::pow(-std::log1p(-Extended(p)), 1 / Extended(k())));
    }
    double getComplementaryCDFvalue(double x) override {
        return x > 0 ? narrow(std::exp(-std::pow(Extended(x) / u(), k()))) : 1.0;
    }
    double getInverseComplementaryCDFvalue(double q) override {
        return narrow(u() * std::pow(-std::log(Extended(q)), 1 / Extended(k())));
    }
    int getCDFparameterSensitivity(Vector& d) override {
        const double x = getCurrentValue(), f = getPDFvalue(x);
        fill(d, {-f * x / u(), f * std::log(x / u()) * x / k()});
        return 0;
    }
    int getMeanParameterSensitivity(Vector& d) override {
        const double m = getMean();
        return momentDifference(d, m + m / 1000, getStdv(), m / 1000);
    }
    int getStdvParameterSensitivity(Vector& d) override {
        const double s = getStdv();
        return momentDifference(d, getMean(), s + s / 1000, s / 1000);
    }

private:
    int momentDifference(Vector& d, double m, double s, double step) {
        const std::vector<double> kept = values;
        setParameters(m, s);
        fill(d, {(u() - kept[0]) / step, (k() - kept[1]) / step});
        values = kept;
        return 0;
    }
    double u() const { return values[0]; }
    double k() const { return values[1]; }
};

// Largest value of type II, of scale u and shape k.

const Description type2LargestDescription{"Type2LargestValue",
                                          "TYPE2LARGESTVALUE",
                                          15,
                                          "2 parameters, u and k, for RV with tag ",
                                          {"u", "k"},
                                          {0, 0}};

class Type2LargestValueRV final : public ParametricRV {
public:
    Type2LargestValueRV(int tag, const Vector& p) : ParametricRV(tag, type2LargestDescription, p) {}
    Type2LargestValueRV(int tag, double mean, double stdv)
        : ParametricRV(tag, type2LargestDescription) {
        fit(mean, stdv);
    }

    double getMean() override { return u() * gamma(1 - 1 / k()); }
    double getStdv() override { return u() * shapeSpread(k(), -1.0); }
    int setParameters(double m, double s) override {
        if (!fitShape(type2Fit, m, s, values[1]))
            return -1;
        values[0] = m / gamma(1 - 1 / k());
        return 0;
    }
    double getPDFvalue(double x) override {
        if (x <= 0)
            return 0.0;
        return (k() / u()) * std::pow(u() / x, k() + 1) * std::exp(-std::pow(u() / x, k()));
    }
    double getCDFvalue(double x) override {
        return x > 0 ? narrow(std::exp(-std::pow(u() / Extended(x), k()))) : 0.0;
    }
    double getInverseCDFvalue(double p) override {
        return narrow(u() * std::pow(-std::log(Extended(p)), -1 / Extended(k())));
    }
    double getComplementaryCDFvalue(double x) override {
        return x > 0 ? -std::expm1(-std::pow(u() / x, k())) : 1.0;
    }
    double getInverseComplementaryCDFvalue(double q) override {
        return narrow(u() * std::pow(-std::log1p(-Extended(q)), -1 / Extended(k())));
    }

private:
    double u() const { return values[0]; }
    double k() const { return values[1]; }
};

template <class RV>
std::unique_ptr<RandomVariable> fromParameters(int tag, const Vector& parameters) {
    return std::make_unique<RV>(tag, parameters);
}

template <class RV>
std::unique_ptr<RandomVariable> fromMoments(int tag, double mean, double stdv) {
    return std::make_unique<RV>(tag, mean, stdv);
}

using Domain = bool (*)(const Vector&);

template <class RV>
DistributionType fitted(const char* word, const char* name, Domain inDomain, const char* domain,
                        MeanDomain meanDomain = MeanDomain::any, bool fitsStdv = true,
                        int powerTailShape = -1) {
    return {word,   name,       fromParameters<RV>, fromMoments<RV>, inDomain,
            domain, meanDomain, fitsStdv,           powerTailShape};
}

template <class RV>
DistributionType unfitted(const char* word, const char* name, Domain inDomain, const char* domain,
                          int powerTailShape = -1) {
    return {word, name,          fromParameters<RV>, nullptr, inDomain, domain, MeanDomain::any,
            true, powerTailShape};
}

// The domains, with the parameters in constructor order.
bool firstPositive(const Vector& p) {
    return p(0) > 0;
}
bool secondPositive(const Vector& p) {
    return p(1) > 0;
}
bool bothPositive(const Vector& p) {
    return p(0) > 0 && p(1) > 0;
}
bool ordered(const Vector& p) {
    return p(0) < p(1);
}
bool betaDomain(const Vector& p) {
    return p(0) < p(1) && p(2) > 0 && p(3) > 0;
}
bool type3SmallestDomain(const Vector& p) {
    return p(0) < p(1) && p(2) > 0;
}

} // namespace

std::span<const DistributionType> distributionTypes() {
    constexpr MeanDomain positive = MeanDomain::positive;
    static const DistributionType types[] = {
        fitted<NormalRV>("normal", "Normal", secondPositive, "a standard deviation above 0"),
        fitted<LognormalRV>("lognormal", "Lognormal", secondPositive, "zeta above 0",
                            MeanDomain::nonzero),
        fitted<GammaRV>("gamma", "Gamma", bothPositive, "k and lambda above 0", positive),
        fitted<ShiftedExponentialRV>("shiftedExponential", "ShiftedExponential", firstPositive,
                                     "lambda above 0"),
        fitted<ShiftedRayleighRV>("shiftedRayleigh", "ShiftedRayleigh", firstPositive, "u above 0"),
        fitted<ExponentialRV>("exponential", "Exponential", firstPositive, "lambda above 0",
                              positive, false),
        unfitted<RayleighRV>("rayleigh", "Rayleigh", firstPositive, "u above 0"),
        fitted<UniformRV>("uniform", "Uniform", ordered, "a below b"),
        unfitted<BetaRV>("beta", "Beta", betaDomain, "a below b and q and r above 0"),
        fitted<Type1LargestValueRV>("type1LargestValue", "Type1LargestValue", secondPositive,
                                    "alpha above 0"),
        fitted<Type1SmallestValueRV>("type1SmallestValue", "Type1SmallestValue", secondPositive,
                                     "alpha above 0"),
        fitted<Type2LargestValueRV>("type2LargestValue", "Type2LargestValue", bothPositive,
                                    "u and k above 0", positive, true, 1),
        unfitted<Type3SmallestValueRV>("type3SmallestValue", "T3S", type3SmallestDomain,
                                       "epsilon below u and k above 0"),
        fitted<ChiSquareRV>("chiSquare", "ChiSquare", firstPositive, "nu above 0", positive, false),
        fitted<GumbelRV>("gumbel", "Gumbel", secondPositive, "alpha above 0"),
        fitted<WeibullRV>("weibull", "Weibull", bothPositive, "u and k above 0", positive),
        fitted<LaplaceRV>("laplace", "Laplace", secondPositive, "beta above 0"),
        unfitted<ParetoRV>("pareto", "Pareto", bothPositive, "k and u above 0", 0),
    };
    return types;
}

const char* momentsFault(const DistributionType& type, double mean, double stdv) {
    const bool meanFits = std::isfinite(mean) &&
                          (type.meanDomain != MeanDomain::positive || mean > 0) &&
                          (type.meanDomain != MeanDomain::nonzero || mean != 0);
    const bool stdvFits = !type.fitsStdv || (std::isfinite(stdv) && stdv > 0);
    if (meanFits && stdvFits)
        return nullptr;
    if (!type.fitsStdv)
        return "a finite mean above 0";
    switch (type.meanDomain) {
    case MeanDomain::positive: return "a finite mean and standard deviation above 0";
    case MeanDomain::nonzero:
        return "a finite mean other than 0 and a finite standard deviation above 0";
    case MeanDomain::any: break;
    }
    return "a finite mean and a finite standard deviation above 0";
}

bool parametersInDomain(const DistributionType& type, RandomVariable& variable) {
    const Vector& parameters = variable.getParameters();
    for (int i = 0; i < parameters.Size(); ++i)
        if (!std::isfinite(parameters(i)))
            return false;
    return type.inDomain(parameters);
}

const DistributionType* findDistribution(std::string_view word) {
    for (const DistributionType& type : distributionTypes())
        if (word == type.word)
            return &type;
    return nullptr;
}

std::unique_ptr<RandomVariable> refitted(RandomVariable& variable, double mean, double stdv) {
    // A variable's type is its word in capitals.
    const std::string_view name = variable.getType();
    const auto sameLetters = [&](std::string_view word) {
        return std::ranges::equal(word, name, [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == b;
        });
    };
    for (const DistributionType& type : distributionTypes())
        if (type.fromMoments && sameLetters(type.word))
            return type.fromMoments(variable.getTag(), mean, stdv);
    return nullptr;
}

} // namespace velmora
