/*
 * Turns correlated random variables of many distributions into independent standard normal ones
 * and back. Creation checks that the given correlations can be reached, converts each into the
 * correlation rho0 of the pair's normal variates, and factors the resulting matrix as L L^T. A
 * point then runs from x to z through each variable's own distribution and from z to u through L,
 * or the reverse; the Jacobians chain the same two steps. rho0 comes from a fitted table or from a
 * quadrature with bisection. The sensitivities rebuild and refactor the matrix with one moment
 * shifted.
 */
#include "reliability/transformation/NatafProbabilityTransformation.h"

#include "core/Error.h"
#include "reliability/Distributions.h"
#include "reliability/LognormalRV.h"
#include "reliability/NormalRV.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/transformation/MatrixOperations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace velmora {

namespace {

/// The groups of distributions that share the fitted formulas.
enum class Family { N, LN, GM, SE, SR, U, B, T1L, T1S, T2L, T3S, none };

// Exact comparison of the type string with a short list; several names share one family, as GUMBEL
// and TYPE1LARGESTVALUE do. A type not listed gives none, which stands in no row of the fitted
// table, so a pair with such a variable is left to solvedCorrelation.
Family familyOf(const char* type) {
    static const struct {
        const char* type;
        Family family;
    } names[] = {
        {"NORMAL", Family::N},
        {"LOGNORMAL", Family::LN},
        {"GAMMA", Family::GM},
        {"EXPONENTIAL", Family::SE},
        {"SHIFTEDEXPONENTIAL", Family::SE},
        {"RAYLEIGH", Family::SR},
        {"SHIFTEDRAYLEIGH", Family::SR},
        {"UNIFORM", Family::U},
        {"BETA", Family::B},
        {"TYPE1LARGESTVALUE", Family::T1L},
        {"GUMBEL", Family::T1L},
        {"TYPE1SMALLESTVALUE", Family::T1S},
        {"TYPE2LARGESTVALUE", Family::T2L},
        {"TYPE3SMALLESTVALUE", Family::T3S},
        {"WEIBULL", Family::T3S},
    };
    for (const auto& name : names)
        if (std::strcmp(type, name.type) == 0)
            return name.family;
    return Family::none;
}

using Marginal = NatafProbabilityTransformation::Marginal;

/// The mirrored lognormal variable X = -Y, Y lognormal, whose correlations are those of Y negated.
bool mirrored(RandomVariable& variable) {
    // Asked of the object rather than of the type string, because the sign decides whether
    // setCorrelationMatrix flips rho and rho0. A variable that is not a LognormalRV counts as not
    // mirrored.
    const auto* lognormal = dynamic_cast<const LognormalRV*>(&variable);
    return lognormal && !lognormal->isPositive();
}

/// Where the distribution's shape is measured from: the lower bound epsilon of a type III
/// smallest-value variable, 0 for every other. The fitted factors of that family are those of the
/// Weibull variable of the same shape, whose coefficient of variation is that of X - epsilon: a
/// correlation, and so rho0, does not change when a variable is shifted.
double shapeOrigin(RandomVariable& variable) {
    // With epsilon 2, mean 12 and stdv 2 the coefficient of variation becomes 2 / (12 - 2) = 0.2
    // instead of 2 / 12. The first parameter of this type has to be epsilon for that to hold.
    if (std::strcmp(variable.getType(), "TYPE3SMALLESTVALUE") != 0)
        return 0.0;
    return variable.getParameters()(0);
}

double sq(double x) {
    return x * x;
}
double cube(double x) {
    return x * x * x;
}

/// A row of the fitted table: rho0 from rho and the two variables, the first of the row's first
/// family. The fitted factors are those of Liu and Der Kiureghian (1986).
struct FittingRow {
    // The order of the two families fixes the order of the arguments of rho0: a belongs to first
    // and b to second. A caller whose variables come the other way round has to swap them, as
    // fittedCorrelation does.
    Family first, second;
    double (*rho0)(double r, const Marginal& a, const Marginal& b);
};

// Holds a pair of families once, in one of its two orders. A new row must not repeat an existing
// pair reversed, since the search stops at the first match and the later row would have no effect.
// Two T3S variables have no row and are solved by quadrature.
std::span<const FittingRow> fittingRows() {
    static const FittingRow rows[] = {
        {Family::N, Family::N, [](double r, const Marginal&, const Marginal&) { return r; }},
        // The lognormal rows are exact. Their logarithms of 1 + a small product are log1p's,
        // which keep its digits where the sum would round them away.
        {Family::N, Family::LN,
         [](double r, const Marginal&, const Marginal& b) {
             // For delta 0.5 the factor is 0.5 / sqrt(log 1.25) = 1.0585, so r = 0.6 becomes
             // 0.635. As delta nears 0 the factor nears 1; delta itself must not be 0, which would
             // give 0 / 0.
             return r * b.delta / std::sqrt(std::log1p(sq(b.delta)));
         }},
        {Family::LN, Family::LN,
         [](double r, const Marginal& a, const Marginal& b) {
             // With r = 0.5 and deltas 0.3 and 0.5 this is log 1.075 / (0.2936 * 0.4724), about
             // 0.52. The product r * delta1 * delta2 has to stay above -1 for the logarithm to
             // exist; the least correlation that two lognormals can reach lies above that limit.
             return std::log1p(r * a.delta * b.delta) /
                    (std::sqrt(std::log1p(sq(a.delta))) * std::sqrt(std::log1p(sq(b.delta))));
         }},
        {Family::N, Family::GM, [](double r, const Marginal&, const Marginal& b) {
             // d2 is the coefficient of variation of the second variable. For d2 = 0.3 the factor
             // is 1.001 - 0.0021 + 0.01062 = 1.00952, so r = 0.5 gives 0.50476. The polynomials
             // below are read the same way, with d1 belonging to the first variable.
             const double d2 = b.delta;
             return r * (1.001 - 0.007 * d2 + 0.118 * sq(d2));
         }},
        {Family::N, Family::SE, [](double r, const Marginal&, const Marginal&) {
             // No shape enters here: shifting or scaling an exponential variable leaves its
             // correlations alone, so one constant serves them all. r = 0.5 becomes 0.5535.
             return r * (1.107);
         }},
        {Family::N, Family::SR, [](double r, const Marginal&, const Marginal&) {
             return r * (1.014);
         }},
        {Family::N, Family::U, [](double r, const Marginal&, const Marginal&) {
             return r * (1.023);
         }},
        {Family::N, Family::T1L, [](double r, const Marginal&, const Marginal&) {
             return r * (1.031);
         }},
        {Family::N, Family::T1S, [](double r, const Marginal&, const Marginal&) {
             return r * (1.031);
         }},
        {Family::N, Family::T2L, [](double r, const Marginal&, const Marginal& b) {
             const double d2 = b.delta;
             return r * (1.03 + 0.238 * d2 + 0.364 * sq(d2));
         }},
        {Family::N, Family::T3S, [](double r, const Marginal&, const Marginal& b) {
             const double d2 = b.delta;
             return r * (1.031 - 0.195 * d2 + 0.328 * sq(d2));
         }},
        {Family::LN, Family::GM, [](double r, const Marginal& a, const Marginal& b) {
             const double d1 = a.delta;
             const double d2 = b.delta;
             return r * (1.001 + 0.033 * r + 0.004 * d1 - 0.016 * d2 + 0.002 * sq(r) +
                 0.223 * sq(d1) + 0.130 * sq(d2) - 0.104 * r * d1 + 0.029 * d1 * d2 -
                 0.119 * r * d2);
         }},
        {Family::LN, Family::SE, [](double r, const Marginal& a, const Marginal&) {
             const double d1 = a.delta;
             return r * (1.098 + 0.003 * r + 0.019 * d1 + 0.025 * sq(r) + 0.303 * sq(d1) -
                 0.437 * r * d1);
         }},
        {Family::LN, Family::SR, [](double r, const Marginal& a, const Marginal&) {
             const double d1 = a.delta;
             return r * (1.011 + 0.001 * r + 0.014 * d1 + 0.004 * sq(r) + 0.231 * sq(d1) -
                 0.13 * r * d1);
         }},
        {Family::LN, Family::U, [](double r, const Marginal& a, const Marginal&) {
             const double d1 = a.delta;
             // Only even powers of r appear in the factor: the uniform distribution is symmetric,
             // so r and -r need the same one.
             return r * (1.019 + 0.014 * d1 + 0.01 * sq(r) + 0.249 * sq(d1));
         }},
        {Family::LN, Family::T1L, [](double r, const Marginal& a, const Marginal&) {
             const double d1 = a.delta;
             return r * (1.029 + 0.001 * r + 0.014 * d1 + 0.004 * sq(r) + 0.233 * sq(d1) -
                 0.197 * r * d1);
         }},
        {Family::LN, Family::T1S, [](double r, const Marginal& a, const Marginal&) {
             const double d1 = a.delta;
             return r * (1.029 - 0.001 * r + 0.014 * d1 + 0.004 * sq(r) + 0.233 * sq(d1) +
                 0.197 * r * d1);
         }},
        {Family::LN, Family::T2L, [](double r, const Marginal& a, const Marginal& b) {
             const double d1 = a.delta;
             const double d2 = b.delta;
             return r * (1.026 + 0.082 * r - 0.019 * d1 + 0.222 * d2 + 0.018 * sq(r) +
                 0.288 * sq(d1) + 0.379 * sq(d2) - 0.441 * r * d1 + 0.126 * d1 * d2 -
                 0.277 * r * d2);
         }},
        {Family::LN, Family::T3S, [](double r, const Marginal& a, const Marginal& b) {
             const double d1 = a.delta;
             const double d2 = b.delta;
             return r * (1.031 + 0.052 * r + 0.011 * d1 - 0.21 * d2 + 0.002 * sq(r) +
                 0.22 * sq(d1) + 0.35 * sq(d2) + 0.005 * r * d1 + 0.009 * d1 * d2 -
                 0.174 * r * d2);
         }},
        {Family::GM, Family::GM, [](double r, const Marginal& a, const Marginal& b) {
             const double d1 = a.delta;
             const double d2 = b.delta;
             // d1 and d2 enter through sums and their product, so exchanging two variables of this
             // one family leaves rho0 unchanged. An edit has to keep that, because the search does
             // not order such a pair.
             return r * (1.002 + 0.022 * r - 0.012 * (d1 + d2) + 0.001 * sq(r) + 0.125 * (sq(d1) +
                 sq(d2)) - 0.077 * r * (d1 + d2) + 0.014 * d1 * d2);
         }},
        {Family::GM, Family::SE, [](double r, const Marginal& a, const Marginal&) {
             const double d1 = a.delta;
             return r * (1.104 + 0.003 * r - 0.008 * d1 + 0.014 * sq(r) + 0.173 * sq(d1) -
                 0.296 * r * d1);
         }},
        {Family::GM, Family::SR, [](double r, const Marginal& a, const Marginal&) {
             const double d1 = a.delta;
             return r * (1.014 + 0.001 * r - 0.007 * d1 + 0.002 * sq(r) + 0.126 * sq(d1) -
                 0.09 * r * d1);
         }},
        {Family::GM, Family::U, [](double r, const Marginal& a, const Marginal&) {
             const double d1 = a.delta;
             return r * (1.023 - 0.007 * d1 + 0.002 * sq(r) + 0.127 * sq(d1));
         }},
        {Family::GM, Family::T1L, [](double r, const Marginal& a, const Marginal&) {
             const double d1 = a.delta;
             return r * (1.031 + 0.001 * r - 0.007 * d1 + 0.003 * sq(r) + 0.131 * sq(d1) -
                 0.132 * r * d1);
         }},
        {Family::GM, Family::T1S, [](double r, const Marginal& a, const Marginal&) {
             const double d1 = a.delta;
             return r * (1.031 - 0.001 * r - 0.007 * d1 + 0.003 * sq(r) + 0.131 * sq(d1) +
                 0.132 * r * d1);
         }},
        {Family::GM, Family::T2L, [](double r, const Marginal& a, const Marginal& b) {
             const double d1 = a.delta;
             const double d2 = b.delta;
             return r * (1.029 + 0.056 * r - 0.03 * d1 + 0.225 * d2 + 0.012 * sq(r) +
                 0.174 * sq(d1) + 0.379 * sq(d2) - 0.313 * r * d1 + 0.075 * d1 * d2 -
                 0.182 * r * d2);
         }},
        {Family::GM, Family::T3S, [](double r, const Marginal& a, const Marginal& b) {
             const double d1 = a.delta;
             const double d2 = b.delta;
             return r * (1.032 + 0.034 * r - 0.007 * d1 - 0.202 * d2 + 0.121 * sq(d1) +
                 0.339 * sq(d2) - 0.006 * r * d1 + 0.003 * d1 * d2 - 0.111 * r * d2);
         }},
        {Family::SE, Family::SE, [](double r, const Marginal&, const Marginal&) {
             // At r = 0.5 the factor is 1.229 - 0.1835 + 0.03825 = 1.08375. Close to 1 the product
             // passes 1: r = 0.99 gives 1.0055, which setCorrelationMatrix notices and tries to
             // replace by a solved value.
             return r * (1.229 - 0.367 * r + 0.153 * sq(r));
         }},
        {Family::SE, Family::SR, [](double r, const Marginal&, const Marginal&) {
             return r * (1.123 - 0.1 * r + 0.021 * sq(r));
         }},
        {Family::SE, Family::U, [](double r, const Marginal&, const Marginal&) {
             return r * (1.133 + 0.029 * sq(r));
         }},
        {Family::SE, Family::T1L, [](double r, const Marginal&, const Marginal&) {
             return r * (1.142 - 0.154 * r + 0.031 * sq(r));
         }},
        {Family::SE, Family::T1S, [](double r, const Marginal&, const Marginal&) {
             return r * (1.142 + 0.154 * r + 0.031 * sq(r));
         }},
        {Family::SE, Family::T2L, [](double r, const Marginal&, const Marginal& b) {
             const double d2 = b.delta;
             return r * (1.109 - 0.152 * r + 0.361 * d2 + 0.13 * sq(r) + 0.455 * sq(d2) -
                 0.728 * r * d2);
         }},
        {Family::SE, Family::T3S, [](double r, const Marginal&, const Marginal& b) {
             const double d2 = b.delta;
             return r * (1.147 + 0.145 * r - 0.271 * d2 + 0.01 * sq(r) + 0.459 * sq(d2) -
                 0.467 * r * d2);
         }},
        {Family::SR, Family::SR, [](double r, const Marginal&, const Marginal&) {
             return r * (1.028 - 0.029 * r);
         }},
        {Family::SR, Family::U, [](double r, const Marginal&, const Marginal&) {
             return r * (1.038 - 0.008 * sq(r));
         }},
        {Family::SR, Family::T1L, [](double r, const Marginal&, const Marginal&) {
             return r * (1.046 - 0.045 * r + 0.006 * sq(r));
         }},
        {Family::SR, Family::T1S, [](double r, const Marginal&, const Marginal&) {
             return r * (1.046 + 0.045 * r + 0.006 * sq(r));
         }},
        {Family::SR, Family::T2L, [](double r, const Marginal&, const Marginal& b) {
             const double d2 = b.delta;
             return r * (1.036 - 0.038 * r + 0.266 * d2 + 0.028 * sq(r) + 0.383 * sq(d2) -
                 0.229 * r * d2);
         }},
        {Family::SR, Family::T3S, [](double r, const Marginal&, const Marginal& b) {
             const double d2 = b.delta;
             return r * (1.047 + 0.042 * r - 0.212 * d2 + 0.353 * sq(d2) - 0.136 * r * d2);
         }},
        {Family::U, Family::U, [](double r, const Marginal&, const Marginal&) {
             return r * (1.047 - 0.047 * sq(r));
         }},
        {Family::U, Family::T1L, [](double r, const Marginal&, const Marginal&) {
             return r * (1.055 + 0.015 * sq(r));
         }},
        {Family::U, Family::T1S, [](double r, const Marginal&, const Marginal&) {
             return r * (1.055 + 0.015 * sq(r));
         }},
        {Family::U, Family::T2L, [](double r, const Marginal&, const Marginal& b) {
             const double d2 = b.delta;
             return r * (1.033 + 0.305 * d2 + 0.074 * sq(r) + 0.405 * sq(d2));
         }},
        {Family::U, Family::T3S, [](double r, const Marginal&, const Marginal& b) {
             const double d2 = b.delta;
             return r * (1.061 - 0.237 * d2 - 0.005 * sq(r) + 0.379 * sq(d2));
         }},
        {Family::T1L, Family::T1L, [](double r, const Marginal&, const Marginal&) {
             return r * (1.064 - 0.069 * r + 0.005 * sq(r));
         }},
        {Family::T1L, Family::T1S, [](double r, const Marginal&, const Marginal&) {
             // The formula of two T1L variables with the sign of its linear term turned, since one
             // of the two is mirrored here.
             return r * (1.064 + 0.069 * r + 0.005 * sq(r));
         }},
        {Family::T1L, Family::T2L, [](double r, const Marginal&, const Marginal& b) {
             const double d2 = b.delta;
             return r * (1.056 - 0.06 * r + 0.263 * d2 + 0.02 * sq(r) + 0.383 * sq(d2) -
                 0.332 * r * d2);
         }},
        {Family::T1L, Family::T3S, [](double r, const Marginal&, const Marginal& b) {
             const double d2 = b.delta;
             return r * (1.064 + 0.065 * r - 0.21 * d2 + 0.003 * sq(r) + 0.356 * sq(d2) -
                 0.211 * r * d2);
         }},
        {Family::T1S, Family::T1S, [](double r, const Marginal&, const Marginal&) {
             // The same as for two T1L variables: mirroring both leaves their correlation as it
             // was.
             return r * (1.064 - 0.069 * r + 0.005 * sq(r));
         }},
        {Family::T1S, Family::T2L, [](double r, const Marginal&, const Marginal& b) {
             const double d2 = b.delta;
             return r * (1.056 + 0.06 * r + 0.263 * d2 + 0.02 * sq(r) + 0.383 * sq(d2) +
                 0.332 * r * d2);
         }},
        {Family::T1S, Family::T3S, [](double r, const Marginal&, const Marginal& b) {
             const double d2 = b.delta;
             return r * (1.064 - 0.065 * r - 0.21 * d2 + 0.003 * sq(r) + 0.356 * sq(d2) +
                 0.211 * r * d2);
         }},
        {Family::T2L, Family::T2L, [](double r, const Marginal& a, const Marginal& b) {
             const double d1 = a.delta;
             const double d2 = b.delta;
             // The cubic terms, too, come as sums over both variables, which keeps the value
             // independent of their order.
             return r * (1.086 + 0.054 * r + 0.104 * (d1 + d2) - 0.055 * sq(r) + 0.662 * (sq(d1) +
                 sq(d2)) - 0.57 * r * (d1 + d2) + 0.203 * d1 * d2 - 0.02 * cube(r) -
                 0.218 * (cube(d1) + cube(d2)) - 0.371 * r * (sq(d1) + sq(d2)) +
                 0.257 * sq(r) * (d1 + d2) + 0.141 * d1 * d2 * (d1 + d2));
         }},
        {Family::T2L, Family::T3S, [](double r, const Marginal& a, const Marginal& b) {
             const double d1 = a.delta;
             const double d2 = b.delta;
             return r * (1.065 + 0.146 * r + 0.241 * d1 - 0.259 * d2 + 0.013 * sq(r) +
                 0.372 * sq(d1) + 0.435 * sq(d2) + 0.005 * r * d1 + 0.034 * d1 * d2 -
                 0.481 * r * d2);
         }},
        {Family::N, Family::B, [](double r, const Marginal&, const Marginal& b) {
             // Beta variables enter through m and s, their mean and standard deviation after the
             // interval is scaled to [0, 1], and not through delta, which would change if the
             // interval were shifted.
             const double m = b.m, s = b.s;
             return r * (1.026 + 0.001 * r - 0.178 * m + 0.268 * s - 0.001 * sq(r) + 0.178 * sq(m) -
                 0.679 * sq(s) - 0.003 * r * s);
         }},
        {Family::SR, Family::B, [](double r, const Marginal&, const Marginal& b) {
             const double m = b.m, s = b.s;
             return r * (1.037 - 0.042 * r - 0.182 * m + 0.369 * s - 0.001 * sq(r) + 0.182 * sq(m) +
                 0.084 * r * m - 1.15 * sq(s));
         }},
        {Family::U, Family::B, [](double r, const Marginal&, const Marginal& b) {
             const double m = b.m, s = b.s;
             return r * (1.04 + 0.015 * r - 0.176 * m + 0.432 * s - 0.008 * sq(r) + 0.176 * sq(m) -
                 1.286 * sq(s) - 0.137 * r * s);
         }},
        {Family::B, Family::T1L, [](double r, const Marginal& a, const Marginal&) {
             // Beta stands first in this row, so m and s come from a; where it stands second they
             // come from b. Mixing the two up would read the zeros that other families carry
             // there.
             const double m = a.m, s = a.s;
             return r * (1.055 - 0.066 * r - 0.194 * m + 0.391 * s + 0.003 * sq(r) + 0.194 * sq(m) +
                 0.13 * r * m - 1.134 * sq(s) + 0.003 * r * s);
         }},
        {Family::B, Family::T1S, [](double r, const Marginal& a, const Marginal&) {
             const double m = a.m, s = a.s;
             return r * (1.055 + 0.066 * r - 0.194 * m + 0.391 * s + 0.003 * sq(r) + 0.194 * sq(m) -
                 0.13 * r * m - 1.134 * sq(s) - 0.003 * r * s);
         }},
        {Family::B, Family::T3S, [](double r, const Marginal& a, const Marginal& b) {
             const double d2 = b.delta;
             const double m = a.m, s = a.s;
             return r * (1.054 + 0.002 * r - 0.201 * d2 - 0.176 * m + 0.366 * s - 0.002 * sq(r) +
                 0.34 * sq(d2) - 0.029 * d2 * s + 0.176 * sq(m) - 0.004 * r * m - 1.098 * sq(s));
         }},
        {Family::SE, Family::B, [](double r, const Marginal&, const Marginal& b) {
             const double m = b.m, s = b.s;
             return r * (1.082 - 0.004 * r + 0.204 * m + 0.432 * s - 0.001 * sq(r) - 0.204 * sq(m) +
                 0.008 * r * m - 5.338 * m * s + 7.728 * sq(s) - 1.699 * r * s + 5.338 * sq(m) * s +
                 3.397 * r * m * s - 19.741 * cube(s) + 0.135 * sq(r) * s);
         }},
        {Family::LN, Family::B, [](double r, const Marginal& a, const Marginal& b) {
             const double d1 = a.delta;
             const double m = b.m, s = b.s;
             return r * (0.979 + 0.053 * r + 0.002 * d1 + 0.181 * m + 0.293 * s - 0.004 * sq(r) +
                 0.277 * sq(d1) - 0.19 * r * d1 - 0.097 * d1 * m + 0.133 * d1 * s - 0.181 * sq(m) -
                 0.107 * r * m - 3.976 * m * s + 5.796 * sq(s) - 0.619 * r * s - 0.069 * cube(d1) +
                 0.113 * sq(d1) * s + 0.015 * sq(r) * d1 + 0.097 * d1 * sq(m) + 0.38 * r * d1 * m -
                 0.43 * d1 * sq(s) + 3.976 * sq(m) * s + 1.239 * r * m * s - 14.402 * cube(s) +
                 0.031 * sq(r) * s);
         }},
        {Family::B, Family::T2L, [](double r, const Marginal& a, const Marginal& b) {
             const double d2 = b.delta;
             const double m = a.m, s = a.s;
             return r * (1.005 + 0.091 * r + 0.199 * d2 + 0.285 * m + 0.26 * s - 0.023 * sq(r) +
                 0.543 * sq(d2) - 0.336 * r * d2 - 0.265 * d2 * m + 0.514 * d2 * s - 0.285 * sq(m) -
                 0.181 * r * m - 5.45 * m * s + 8.18 * sq(s) - 1.744 * r * s - 0.178 * cube(d2) +
                 0.133 * sq(d2) * s + 0.066 * sq(r) * d2 + 0.265 * d2 * sq(m) + 0.671 * r * d2 * m -
                 0.986 * d2 * sq(s) + 5.45 * sq(m) * s + 3.488 * r * m * s - 19.661 * cube(s) -
                 0.001 * r * sq(s) + 0.244 * sq(r) * s);
         }},
        {Family::GM, Family::B, [](double r, const Marginal& a, const Marginal& b) {
             const double d1 = a.delta;
             const double m = b.m, s = b.s;
             // Two separate fits, one for each sign of r, so an edit to one branch does not carry
             // over to the other. r = 0 falls to the second and gives 0.
             return r > 0.0 ? r * (0.931 + 0.05 * r + 0.181 * d1 + 0.366 * m + 0.549 * s -
                 0.055 * sq(r) - 0.484 * sq(d1) + 0.032 * r * d1 - 0.319 * d1 * m - 0.211 * d1 * s -
                 0.515 * sq(m) - 0.064 * r * m - 4.059 * m * s + 4.804 * sq(s) - 0.637 * r * s +
                 0.052 * cube(r) + 0.559 * cube(d1) + 0.126 * r * sq(d1) + 0.008 * sq(d1) * m +
                 0.167 * sq(d1) * s - 0.172 * sq(r) * d1 + 0.019 * d1 * sq(m) + 0.386 * r * d1 * m +
                 2.125 * d1 * m * s - 2.075 * d1 * sq(s) - 0.517 * r * d1 * s + 0.227 * cube(m) +
                 0.028 * r * sq(m) + 3.845 * sq(m) * s - 0.042 * sq(r) * m - 1.244 * m * sq(s) +
                 0.666 * r * m * s - 10.22 * cube(s) + 0.695 * r * sq(s) +
                 0.223 * sq(r) * s) : r * (1.025 + 0.05 * r - 0.136 * d1 - 0.029 * m + 0.047 * s +
                 0.069 * sq(r) + 0.548 * sq(d1) + 0.046 * r * d1 + 0.231 * d1 * m + 0.299 * d1 * s +
                 0.178 * sq(m) - 0.027 * r * m - 3.513 * m * s + 6.281 * sq(s) - 0.686 * r * s +
                 0.063 * cube(r) - 0.366 * cube(d1) + 0.121 * r * sq(d1) + 0.002 * sq(d1) * m -
                 0.135 * sq(d1) * s + 0.186 * sq(r) * d1 + 0.081 * d1 * sq(m) + 0.41 * r * d1 * m -
                 2.205 * d1 * m * s + 1.654 * d1 * sq(s) - 0.686 * r * d1 * s - 0.226 * cube(m) -
                 0.001 * r * sq(m) + 3.7 * sq(m) * s + 0.051 * sq(r) * m + 1.356 * m * sq(s) +
                 0.619 * r * m * s - 17.507 * cube(s) + 0.984 * r * sq(s) - 0.246 * sq(r) * s);
         }},
        {Family::B, Family::B, [](double r, const Marginal& a, const Marginal& b) {
             const double m1 = a.m, s1 = a.s, m2 = b.m, s2 = b.s;
             // Sums over the two variables: with them, the mixed products and the sums of cubes,
             // exchanging the two beta variables does not change the value. M2 and S2 are sums of
             // squares, not the squares of M1 and S1.
             const double M1 = m1 + m2, S1 = s1 + s2, M2 = sq(m1) + sq(m2), S2 = sq(s1) + sq(s2);
             return r > 0.0 ? r * (1.03 - 0.05 * r - 0.056 * M1 + 0.094 * S1 + 0.009 * sq(r) -
                 0.084 * M2 + 2.583 * S2 + 0.1 * r * M1 + 0.01 * r * S1 - 0.485 * M1 * S1 +
                 0.27 * m1 * m2 - 0.688 * s1 * s2 - 0.011 * cube(r) + 0.024 * (cube(m1) +
                 cube(m2)) - 10.786 * (cube(s1) + cube(s2)) + 0.001 * r * M2 - 0.069 * r * S2 +
                 0.013 * sq(r) * M1 - 0.035 * sq(r) * S1 + 1.174 * M2 * S1 + 0.227 * S2 * M1 +
                 0.004 * m1 * m2 * M1 + 2.783 * s1 * s2 * S1 + 0.058 * r * M1 * S1 -
                 0.26 * r * m1 * m2 - 0.352 * r * s1 * s2 + 0.194 * s1 * s2 * M1 -
                 1.609 * m1 * m2 * S1) : r * (0.939 - 0.023 * r + 0.147 * M1 + 0.668 * S1 +
                 0.035 * sq(r) - 0.008 * M2 + 3.146 * S2 + 0.103 * r * M1 - 0.126 * r * S1 -
                 1.866 * M1 * S1 - 0.268 * m1 * m2 - 0.304 * s1 * s2 + 0.011 * cube(r) -
                 0.024 * (cube(m1) + cube(m2)) - 10.836 * (cube(s1) + cube(s2)) - 0.001 * r * M2 +
                 0.069 * r * S2 - 0.013 * sq(r) * M1 - 0.035 * sq(r) * S1 + 1.175 * M2 * S1 -
                 0.27 * S2 * M1 - 0.005 * m1 * m2 * M1 + 2.781 * s1 * s2 * S1 +
                 0.058 * r * M1 * S1 - 0.259 * r * m1 * m2 + 0.352 * r * s1 * s2 -
                 0.189 * s1 * s2 * M1 + 1.608 * m1 * m2 * S1);
         }},
    };
    return rows;
}

// Used for a rho0 at or beyond 1 in size. With a single pair the second radicand is then 1 -
// rho0^2, about 2e-9: positive, so the Cholesky factorisation goes through, yet small enough to
// draw its warning of a nearly singular matrix.
constexpr double clampedCorrelation = 0.999999999;

// The quadrature over the standard normal variate z of the reachable correlations: the
// trapezoidal rule, whose error over a Gaussian weight falls as exp(-2 pi^2 / h^2), on
// [-7.5, 7.5], outside which lies 6e-14 of the probability and where the quantiles of every
// distribution are still found. The nodes are symmetric: node n - i is the opposite of node i.
constexpr int quadratureIntervals = 150;
constexpr double quadratureBound = 7.5;
/// How far beyond the range found a coefficient may lie and still be taken for one within it: the
/// range's own round-off, nothing more.
constexpr double reachTolerance = 1e-12;
/// The quadrature of the joint moment ends its range a little apart from the one above, by 4e-8
/// for a Pareto and a Frechet variable: a coefficient beyond its edge by no more than this, that
/// the range takes, is taken at that edge.
constexpr double edgeTolerance = 1e-6;

// The nodes are 0.1 apart: i = 0 gives -7.5, i = 75 gives 0 and i = 150 gives 7.5. The weights in
// correlationRange count on this even spacing.
double quadratureNode(int i) {
    return quadratureBound * (2.0 * i / quadratureIntervals - 1.0);
}

/// x = F^-1(Phi(z)) at every node.
std::vector<double> quantilesAtNodes(RandomVariable& variable) {
    // One more value than intervals, 151 in all, in ascending z. correlationRange relies on that
    // order when it pairs a node with its opposite.
    std::vector<double> x(quadratureIntervals + 1);
    for (int i = 0; i <= quadratureIntervals; ++i)
        x[static_cast<std::size_t>(i)] = variable.transformUtoX(quadratureNode(i));
    return x;
}

/// The correlations of two variables whose standard normal variates are opposite, and the same.
/// The means and variances come from the same quadrature, so that two distributions of one shape
/// give exactly 1.
std::pair<double, double> correlationRange(const std::vector<double>& x1,
                                           const std::vector<double>& x2) {
    // Both vectors have to come from quantilesAtNodes: index i must stand for the same z in each,
    // and the size of the first is used for both.
    const std::size_t n = x1.size();
    std::vector<double> w(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double z = quadratureNode(static_cast<int>(i));
        // The end nodes carry half weight by the trapezoidal rule. The step and the factor 1 /
        // sqrt(2 pi) are left out because the means divide by total and the correlations are
        // ratios, in which both cancel.
        w[i] = (i == 0 || i == n - 1 ? 0.5 : 1.0) * std::exp(-0.5 * z * z);
    }
    double total = 0, m1 = 0, m2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        total += w[i];
        m1 += w[i] * x1[i];
        m2 += w[i] * x2[i];
    }
    m1 /= total;
    m2 /= total;
    double v1 = 0, v2 = 0, same = 0, opposite = 0;
    // This takes a second pass, as the deviations need the finished means.
    for (std::size_t i = 0; i < n; ++i) {
        v1 += w[i] * sq(x1[i] - m1);
        v2 += w[i] * sq(x2[i] - m2);
        same += w[i] * (x1[i] - m1) * (x2[i] - m2);
        // x2 is read at node n - 1 - i, whose variate is -z. Opposite variates give the smallest
        // correlation two distributions can have, equal ones the largest.
        opposite += w[i] * (x1[i] - m1) * (x2[n - 1 - i] - m2);
    }
    // Two roots rather than the root of the product, which could overflow for large variances. If
    // a variance were 0 the results would not be finite, and correlationsReachable would pass over
    // the pair.
    const double scale = std::sqrt(v1) * std::sqrt(v2);
    return {opposite / scale, same / scale};
}

/// Nodes and weights of a rule for the expectation of a function of a standard normal variate.
struct NormalRule {
    std::vector<double> z, w;
};

/// The Gauss-Hermite rule of `count` points for the standard normal density, its weights summing
/// to 1: the roots of the Hermite polynomials by Newton's method on their orthonormal recurrence,
/// from the usual asymptotic starting values.
NormalRule gaussHermite(int count) {
    const std::size_t n = static_cast<std::size_t>(count);
    std::vector<double> x(n), w(n);
    // pi^(-1/4) is the orthonormal Hermite polynomial of degree 0, from which the recurrence below
    // starts.
    const double piToMinusQuarter = std::pow(std::acos(-1.0), -0.25);
    double z = 0;
    // The roots lie symmetric about 0, so half of them are found and mirrored. They come from the
    // largest down, and the starting values use z and the roots already stored, so the loop cannot
    // be reordered. For an odd count the middle root has one slot, written twice.
    for (std::size_t i = 0; i < (n + 1) / 2; ++i) {
        const double m = static_cast<double>(n);
        if (i == 0)
            z = std::sqrt(2 * m + 1) - 1.85575 * std::pow(2 * m + 1, -1.0 / 6);
        else if (i == 1)
            z -= 1.14 * std::pow(m, 0.426) / z;
        else if (i == 2)
            z = 1.86 * z - 0.86 * x[0];
        else if (i == 3)
            z = 1.91 * z - 0.91 * x[1];
        else
            z = 2 * z - x[i - 2];
        double slope = 1;
        // The bound of 100 passes ends the iteration even where rounding keeps the step above the
        // tolerance.
        for (int pass = 0; pass < 100; ++pass) {
            double p1 = piToMinusQuarter, p2 = 0;
            for (std::size_t j = 1; j <= n; ++j) {
                const double p3 = p2;
                p2 = p1;
                const double k = static_cast<double>(j);
                // After the loop p1 is the polynomial of degree n and p2 that of degree n - 1,
                // which gives the derivative as sqrt(2 n) p2 without a second recurrence.
                p1 = z * std::sqrt(2 / k) * p2 - std::sqrt((k - 1) / k) * p3;
            }
            slope = std::sqrt(2 * m) * p2;
            const double step = p1 / slope;
            z -= step;
            if (std::fabs(step) <= 1e-15 * std::fabs(z))
                break;
        }
        x[i] = z;
        x[n - 1 - i] = -z;
        w[i] = w[n - 1 - i] = 2 / (slope * slope);
    }
    // For the density exp(-z^2/2)/sqrt(2 pi): z = sqrt(2) x and weights of sum 1.
    double total = 0;
    for (double weight : w)
        total += weight;
    for (std::size_t i = 0; i < n; ++i) {
        x[i] *= std::sqrt(2.0);
        w[i] /= total;
    }
    return {x, w};
}

/// The Gauss-Legendre rule of `count` points on [-1, 1]: the roots of the Legendre polynomial by
/// Newton's method from cos(pi (i + 3/4) / (n + 1/2)), the weights 2 / ((1 - x^2) P'(x)^2).
NormalRule gaussLegendre(int count) {
    const std::size_t n = static_cast<std::size_t>(count);
    const double m = static_cast<double>(n);
    std::vector<double> x(n), w(n);
    for (std::size_t i = 0; i < (n + 1) / 2; ++i) {
        double z = std::cos(std::acos(-1.0) * (static_cast<double>(i) + 0.75) / (m + 0.5));
        double slope = 1;
        for (int pass = 0; pass < 100; ++pass) {
            double p1 = 1, p2 = 0;
            for (std::size_t j = 1; j <= n; ++j) {
                const double p3 = p2;
                p2 = p1;
                const double k = static_cast<double>(j);
                // After the loop p1 is P_n and p2 is P_(n-1), from which the derivative follows as
                // n (z P_n - P_(n-1)) / (z^2 - 1). The roots lie strictly between -1 and 1, so
                // that divisor is not 0 at them.
                p1 = ((2 * k - 1) * z * p2 - (k - 1) * p3) / k;
            }
            slope = m * (z * p1 - p2) / (z * z - 1);
            const double step = p1 / slope;
            z -= step;
            if (std::fabs(step) <= 1e-16)
                break;
        }
        x[i] = -z;
        x[n - 1 - i] = z;
        w[i] = w[n - 1 - i] = 2 / ((1 - z * z) * slope * slope);
    }
    // These weights sum to 2, the length of [-1, 1], and carry no density, unlike those of
    // gaussHermite. NormalQuadrature::over scales them to each piece and multiplies the density
    // in.
    return {x, w};
}

/// The Gauss-Hermite points of the quadrature of the joint moment of two variables in their
/// standard normal variates, z2 = rho0 z1 + sqrt(1 - rho0^2) w: the quantiles of lognormals
/// whose coefficient of variation is several are still polynomial enough for it.
constexpr int jointPoints = 32;
/// A quantile with a kink (a derivative that jumps) is no polynomial there, and a rule over the
/// whole line converges slowly across it: the line is cut at the kinks instead, into Gauss-Legendre
/// pieces of this many points on [-10, 10], beyond which lies 1.5e-23 of the probability.
constexpr int piecePoints = 32;
constexpr double pieceBound = 10;

/// The rules for the expectation of a function of a standard normal variate that is smooth but
/// at its kinks.
class NormalQuadrature {
public:
    // Both base rules are computed here, once per object, so keeping one object through a whole
    // solution saves the Newton iterations on later calls of over.
    NormalQuadrature() : hermite(gaussHermite(jointPoints)), legendre(gaussLegendre(piecePoints)) {}

    /// The rule for a function whose kinks lie at the values of `kinks`, in any order; valid
    /// until the next call.
    const NormalRule& over(std::vector<double> kinks) {
        // Kinks at or beyond 10 in size lie outside the pieces and are dropped. The negated
        // comparison drops a NaN as well, which has no place in the sort below.
        std::erase_if(kinks, [](double k) { return !(std::fabs(k) < pieceBound); });
        if (kinks.empty())
            return hermite;
        // With the two bounds added, n kinks make n + 1 pieces of 32 points: one kink at 0 gives
        // [-10, 0] and [0, 10] with 64 points. Two equal kinks make a piece of length 0, whose
        // weights are 0, so duplicates need no removal.
        std::ranges::sort(kinks);
        kinks.insert(kinks.begin(), -pieceBound);
        kinks.push_back(pieceBound);
        pieces.z.clear();
        pieces.w.clear();
        const double density = 1 / std::sqrt(2 * std::acos(-1.0));
        for (std::size_t k = 0; k + 1 < kinks.size(); ++k) {
            const double half = (kinks[k + 1] - kinks[k]) / 2,
                         middle = (kinks[k + 1] + kinks[k]) / 2;
            for (std::size_t i = 0; i < legendre.z.size(); ++i) {
                const double z = middle + half * legendre.z[i];
                pieces.z.push_back(z);
                // The factor half carries the Legendre weight from [-1, 1] to the piece. With the
                // normal density inside the weight, a caller sums w times its function in the same
                // way for this rule and for the Hermite one.
                pieces.w.push_back(half * legendre.w[i] * density * std::exp(-0.5 * z * z));
            }
        }
        return pieces;
    }

private:
    NormalRule hermite, legendre, pieces;
};

/// The quantiles of a variable at the nodes of a rule, with their mean and variance by it.
struct QuantileMoments {
    std::vector<double> x;
    double mean = 0, variance = 0;
};

// Two passes, because the variance is taken about the finished mean. A quantile that is not finite
// carries over into the moments, where solvedCorrelation tests for it.
QuantileMoments quantileMoments(RandomVariable& variable, const NormalRule& rule) {
    QuantileMoments result;
    for (std::size_t i = 0; i < rule.z.size(); ++i) {
        result.x.push_back(variable.transformUtoX(rule.z[i]));
        result.mean += rule.w[i] * result.x.back();
    }
    for (std::size_t i = 0; i < rule.z.size(); ++i)
        result.variance += rule.w[i] * sq(result.x[i] - result.mean);
    return result;
}

} // namespace

// Finds the rho0 at which the correlation of the two variables equals rho, by computing their
// joint moment as a nested quadrature and bisecting on rho0. Returns nothing if a moment is not
// finite, if a variable has no spread, or if rho lies outside what the pair can reach by more than
// edgeTolerance.
std::optional<double> NatafProbabilityTransformation::solvedCorrelation(RandomVariable& first,
                                                                        RandomVariable& second,
                                                                        double rho) {
    NormalQuadrature quadrature;
    const std::vector<double> firstKinks = first.getMapKinks(), secondKinks = second.getMapKinks();
    // quantileMoments is done with the rule before the next line calls over again, which may write
    // into the same storage.
    const QuantileMoments one = quantileMoments(first, quadrature.over(firstKinks));
    const QuantileMoments two = quantileMoments(second, quadrature.over(secondKinks));
    const double m1 = one.mean, m2 = two.mean;
    const double scale = std::sqrt(one.variance) * std::sqrt(two.variance);
    // Written as !(scale > 0) so that a NaN is refused along with a zero; either would spoil the
    // division in excess.
    if (!std::isfinite(m1) || !std::isfinite(m2) || !(scale > 0) || !std::isfinite(scale))
        return std::nullopt;
    bool finite = true;
    // The correlation obtained with a trial rho0, less rho: negative where rho0 is too small. The
    // outer sum runs over z1, and the inner one gives the expected deviation of the second
    // variable for that z1. Once a sum is not finite, the flag stays false and the search ends
    // without a result.
    const auto excess = [&](double rho0) {
        const double across = std::sqrt(std::max(0.0, 1 - rho0 * rho0));
        // The second quantile's expectation given z1 bends, over a width that vanishes with
        // across, where z2 = rho0 z1 meets a kink of it: z1 is cut there too, so that the order
        // of the two variables leaves rho0 as it is.
        std::vector<double> outerKinks = firstKinks;
        // With rho0 = 0 the second variate does not depend on z1, so there is nothing to cut at,
        // and the division by 0 is avoided.
        if (rho0 != 0)
            for (double k : secondKinks)
                outerKinks.push_back(k / rho0);
        // A copy and not a reference: the calls of over inside the loop may overwrite the storage
        // that this rule was returned from.
        const NormalRule outer = quadrature.over(std::move(outerKinks));
        double sum = 0;
        for (std::size_t i = 0; i < outer.z.size(); ++i) {
            const double along = rho0 * outer.z[i];
            double inner = 0;
            // At rho0 = 1 or -1 the second variate is fixed by z1, so the inner expectation is a
            // single value. The other branch would divide the kinks by 0.
            if (across == 0) {
                inner = second.transformUtoX(along) - m2;
            } else {
                // The kinks of the second quantile, in w.
                std::vector<double> kinks;
                for (double k : secondKinks)
                    kinks.push_back((k - along) / across);
                // A reference is enough here, as the sum below is finished before over is called
                // again.
                const NormalRule& rule = quadrature.over(std::move(kinks));
                for (std::size_t j = 0; j < rule.z.size(); ++j)
                    inner += rule.w[j] * (second.transformUtoX(along + across * rule.z[j]) - m2);
            }
            sum += outer.w[i] * (first.transformUtoX(outer.z[i]) - m1) * inner;
        }
        finite = finite && std::isfinite(sum);
        return sum / scale - rho;
    };
    // The correlation grows with rho0: bisection on [-1, 1].
    double lo = -1, hi = 1;
    // The two ends are the least and the greatest correlation of the pair by this quadrature, so
    // they tell whether there is a root before the bisection starts.
    const double belowLeast = excess(lo), aboveGreatest = excess(hi);
    if (!finite)
        return std::nullopt;
    // No sign change at this end: rho is at or below the least correlation. An excess within
    // edgeTolerance takes the clamped end value, a larger one has no solution. The next test does
    // the same at the upper end.
    if (!(belowLeast < 0))
        return belowLeast <= edgeTolerance ? std::optional(-clampedCorrelation) : std::nullopt;
    if (!(aboveGreatest > 0))
        return aboveGreatest >= -edgeTolerance ? std::optional(clampedCorrelation) : std::nullopt;
    // From a width of 2 this takes 45 halvings, each with a full nested quadrature, which is why
    // solvedFor keeps the results it can use again.
    while (hi - lo > 1e-13) {
        // A negative excess means that rho0 is still too small, so the midpoint becomes the lower
        // end, otherwise the upper one. The root stays between the two.
        const double mid = (lo + hi) / 2;
        (excess(mid) < 0 ? lo : hi) = mid;
        if (!finite)
            return std::nullopt;
    }
    return (lo + hi) / 2;
}

// The least correlation comes first, the greatest second. Two exponential variables, for example,
// reach from 1 - pi^2/6, about -0.645, up to 1.
std::pair<double, double>
NatafProbabilityTransformation::reachableCorrelations(RandomVariable& first,
                                                      RandomVariable& second) {
    return correlationRange(quantilesAtNodes(first), quantilesAtNodes(second));
}

// Compares the coefficient in force for a pair with the range its two distributions allow, and
// reports the first one outside. It reads the domain and not the matrices, so create can call it
// before they are filled.
bool NatafProbabilityTransformation::correlationsReachable() const {
    ReliabilityDomain& domain = theReliabilityDomain;
    std::map<int, std::vector<double>> quantiles;
    auto nodes = [&](RandomVariable& variable) -> const std::vector<double>& {
        // One set of quantiles is kept for each tag, since a variable may appear in many pairs.
        // References to entries of a std::map stay valid while others are inserted, so those of
        // both variables can be held at once below.
        auto [entry, made] = quantiles.try_emplace(variable.getTag());
        if (made)
            entry->second = quantilesAtNodes(variable);
        return entry->second;
    };
    // A later coefficient of a pair replaces the earlier ones.
    std::map<std::pair<int, int>, const CorrelationCoefficient*> latest;
    // The tags are ordered, so (7, 3) and (3, 7) count as one pair. The written return type
    // matters: std::minmax returns references to the two locals, and they are copied into ints
    // before the locals end.
    auto pairOf = [](const CorrelationCoefficient& coefficient) -> std::pair<int, int> {
        const int first = coefficient.getRv1(), second = coefficient.getRv2();
        return std::minmax(first, second);
    };
    for (const CorrelationCoefficient& coefficient : domain.getCorrelationCoefficients())
        latest[pairOf(coefficient)] = &coefficient;
    for (const CorrelationCoefficient& coefficient : domain.getCorrelationCoefficients()) {
        // Superseded coefficients are not tested, in line with setCorrelationMatrix, where the
        // later one of a pair overwrites the entry.
        if (latest[pairOf(coefficient)] != &coefficient)
            continue;
        const double rho = coefficient.getCorrelation();
        // A missing variable is only passed over in this check; setCorrelationMatrix is the one
        // that reports it and fails.
        RandomVariable* R1 = domain.getRandomVariablePtr(coefficient.getRv1());
        RandomVariable* R2 = domain.getRandomVariablePtr(coefficient.getRv2());
        // Normal variables reach every correlation.
        if (rho == 0.0 || !R1 || !R2 || R1 == R2 ||
            (familyOf(R1->getType()) == Family::N && familyOf(R2->getType()) == Family::N))
            continue;
        const auto [least, greatest] = correlationRange(nodes(*R1), nodes(*R2));
        // A quantile that is not finite leaves the range unknown.
        if (!std::isfinite(least) || !std::isfinite(greatest))
            continue;
        // Two exponentials with rho = -0.8 stop here, as -0.8 lies below -0.645. The return at the
        // first such pair means that later ones are not reported.
        if (rho < least - reachTolerance || rho > greatest + reachTolerance) {
            report("ERROR: random variables ", R1->getTag(), " and ", R2->getTag(), " (",
                   R1->getType(), " and ", R2->getType(), ") can be correlated from ", least,
                   " to ", greatest, " only, not ", rho, "\n");
            return false;
        }
    }
    return true;
}

// Looks the pair up in either order and swaps the marginals along with the families: LOGNORMAL
// with NORMAL uses the N, LN row with the lognormal as b. rho must already carry the sign that
// belongs to the unmirrored variables. A pair without a row gives nothing, and a result may exceed
// 1 in size, which the caller has to check.
std::optional<double> NatafProbabilityTransformation::fittedCorrelation(double rho,
                                                                        const Marginal& first,
                                                                        const Marginal& second) {
    const Family f1 = familyOf(first.type), f2 = familyOf(second.type);
    for (const FittingRow& row : fittingRows()) {
        if (row.first == f1 && row.second == f2)
            return row.rho0(rho, first, second);
        if (row.first == f2 && row.second == f1)
            return row.rho0(rho, second, first);
    }
    return std::nullopt;
}

// Only sizes the members; create fills the matrices, so an object made here alone is not ready for
// use. The sizes come from nrv, which therefore has to stand before them in the class. It is not
// updated later, and the transformations compare it with the domain.
NatafProbabilityTransformation::NatafProbabilityTransformation(ReliabilityDomain& domain,
                                                               int printFlag)
    : theReliabilityDomain(domain), nrv(domain.getNumberOfRandomVariables()),
      correlationMatrix(nrv, nrv), lowerCholesky(nrv, nrv), inverseLowerCholesky(nrv, nrv),
      printFlag(printFlag), z(nrv), d(nrv), perturbedZ(nrv) {}

// Gives out an object only when the reach test, the matrix of rho0 and the factorisation have all
// succeeded; otherwise the caller gets null after a message. For two variables with rho0 = 0.6 the
// rows of L are (1, 0) and (0.6, 0.8).
std::unique_ptr<NatafProbabilityTransformation>
NatafProbabilityTransformation::create(ReliabilityDomain& domain, int printFlag) {
    std::unique_ptr<NatafProbabilityTransformation> transformation(
        new NatafProbabilityTransformation(domain, printFlag));
    // The reach test comes first, so that an impossible rho is refused with its range before a
    // fitted factor turns it into some rho0 or the clamp brings it back below 1.
    if (!transformation->correlationsReachable() ||
        transformation->setCorrelationMatrix(0, 0, 0.0, transformation->correlationMatrix) < 0)
        return nullptr;
    MatrixOperations operations(transformation->correlationMatrix);
    if (operations.computeCholeskyAndItsInverse() < 0) {
        report("NatafProbabilityTransformation -- the correlation matrix of the standard normal ",
               "variates is not positive definite, as it must be", "\n");
        const Matrix& R0 = transformation->correlationMatrix;
        const int nrv = transformation->nrv;
        auto tagAt = [&domain](int i) { return domain.getRandomVariablePtrFromIndex(i)->getTag(); };
        // A pair correlated by 1 or -1 makes it singular.
        for (int i = 0; i < nrv; ++i)
            for (int j = 0; j < i; ++j)
                if (std::fabs(R0(i, j)) == 1.0) {
                    report("ERROR: random variables ", tagAt(j), " and ", tagAt(i),
                           " are correlated by ", R0(i, j),
                           ": a correlation must lie between -1 and 1", "\n");
                    return nullptr;
                }
        // The first variable whose correlations with those before it no joint distribution has.
        const int row = operations.getNotPositiveDefiniteRow();
        // A row is known only after a negative or NaN radicand. With a zero pivot it stays -1, and
        // the general message above has to do. Row numbers are positions in the matrix, hence the
        // translation into tags.
        if (row >= 0) {
            std::string others;
            for (int j = 0; j < row; ++j)
                if (R0(row, j) != 0.0)
                    others += " " + std::to_string(tagAt(j));
            report("ERROR: the correlations of random variable ", tagAt(row),
                   " with random variables", others, " are not those of any joint distribution",
                   "\n");
        }
        return nullptr;
    }
    // Copied out because operations ends with this function. L serves the two mappings and dx/du,
    // its inverse du/dx and the sensitivities.
    transformation->lowerCholesky = operations.getLowerCholesky();
    transformation->inverseLowerCholesky = operations.getInverseLowerCholesky();
    return transformation;
}

// Wraps solvedCorrelation for two cases. If the moved variable is one of the pair, the solution is
// made with a refitted variable and not kept; otherwise it is made once and kept under the
// coefficient's tag.
std::optional<double>
NatafProbabilityTransformation::solvedFor(const CorrelationCoefficient& coefficient,
                                          RandomVariable& first, RandomVariable& second,
                                          const Perturbation& moved) {
    const double rho = coefficient.getCorrelation();
    // The variable whose mean or standard deviation is moved, fitted anew to its moved moments.
    auto refit = [&](RandomVariable& variable) -> std::unique_ptr<RandomVariable> {
        const int tag = variable.getTag();
        // Tag 0 stands for no variable, and a mean tag takes precedence over a stdv tag, the same
        // order of tests as in setCorrelationMatrix. A null return means that this variable is not
        // moved and is used as it is.
        if (moved.meanTag == tag)
            return refitted(variable, variable.getMean() + moved.size, variable.getStdv());
        if (moved.meanTag == 0 && moved.stdvTag == tag)
            return refitted(variable, variable.getMean(), variable.getStdv() + moved.size);
        return nullptr;
    };
    const std::unique_ptr<RandomVariable> movedFirst = refit(first), movedSecond = refit(second);
    if (movedFirst || movedSecond)
        return solvedCorrelation(movedFirst ? *movedFirst : first,
                                 movedSecond ? *movedSecond : second, rho);
    // The quadrature is dear, and the perturbed matrices of the sensitivities repeat it.
    const auto [entry, made] = solvedCorrelations.try_emplace(coefficient.getTag());
    // An empty result is kept too, so a pair without a solution is not tried again. Entries are
    // not renewed here, so they hold only as long as the two distributions and rho stay as they
    // were.
    if (made)
        entry->second = solvedCorrelation(first, second, rho);
    return entry->second;
}

// Fills R0, which must already be nrv by nrv, with the correlations of the normal variates. With
// both tags 0 it gives the matrix that create factors; with one tag set, sensitivity gets the
// matrix for a shifted mean or stdv while the variable itself keeps its own. On a missing variable
// or an unsolvable pair it returns -1 and R0 is left partly filled.
int NatafProbabilityTransformation::setCorrelationMatrix(int rvTagPerturbedMean,
                                                         int rvTagPerturbedStdv,
                                                         double perturbation, Matrix& R0) {
    // Starting from the identity leaves pairs without a coefficient uncorrelated.
    R0.Zero();
    for (int i = 0; i < nrv; ++i)
        R0(i, i) = 1.0;
    ReliabilityDomain& domain = theReliabilityDomain;
    for (const CorrelationCoefficient& coefficient : domain.getCorrelationCoefficients()) {
        const int t1 = coefficient.getRv1(), t2 = coefficient.getRv2();
        const double rho = coefficient.getCorrelation();
        RandomVariable* R1 = domain.getRandomVariablePtr(t1);
        RandomVariable* R2 = domain.getRandomVariablePtr(t2);
        // Both pointers have to be tested before the mean and stdv are read through them below.
        for (const auto& [tag, variable] : {std::pair{t1, R1}, std::pair{t2, R2}})
            if (!variable)
                return fail(-1, "NatafTransformation::setCorrelationMatrix -- rv with tag ", tag,
                            " not found in reliability domain", "\n");
        const int p1 = domain.getRandomVariableIndex(t1), p2 = domain.getRandomVariableIndex(t2);
        // Equal indices would overwrite a 1 on the diagonal, and an index of nrv or more lies
        // outside R0.
        if (p1 == p2 || p1 >= nrv || p2 >= nrv) {
            report("WARNING: NatafTransformation::setCorrelationMatrix -- the correlation ",
                   coefficient.getTag(), " of a random variable with itself is skipped", "\n");
            continue;
        }
        const double mu1 = R1->getMean(), mu2 = R2->getMean();
        const double sigma1 = R1->getStdv(), sigma2 = R2->getStdv();
        // This is only a warning, as some rows do not read delta at all, for example N with N or U
        // with U.
        if (mu1 == 0.0 || mu2 == 0.0)
            report("WARNING: The Nataf-transformation is currently implemented ", "\n",
                   " with the assumption of non-zero mean. ", "\n");
        const double origin1 = shapeOrigin(*R1), origin2 = shapeOrigin(*R2);
        // The coefficient of variation about the shape's origin: mean 10, stdv 2 and origin 0 give
        // 0.2. A negative mean makes it negative, which marginal below takes away.
        double delta1 = sigma1 / (mu1 - origin1), delta2 = sigma2 / (mu2 - origin2);
        // The shift goes straight into delta, for one moment of one variable. With mean 10, stdv 2
        // and a perturbation of 0.01, a moved stdv gives 2.01 / 10 = 0.201, a moved mean 2 /
        // 10.01.
        if (rvTagPerturbedMean != 0) {
            if (rvTagPerturbedMean == t1)
                delta1 = sigma1 / (mu1 + perturbation - origin1);
            else if (rvTagPerturbedMean == t2)
                delta2 = sigma2 / (mu2 + perturbation - origin2);
        } else if (rvTagPerturbedStdv != 0) {
            if (rvTagPerturbedStdv == t1)
                delta1 = (sigma1 + perturbation) / (mu1 - origin1);
            else if (rvTagPerturbedStdv == t2)
                delta2 = (sigma2 + perturbation) / (mu2 - origin2);
        }
        // A mirrored variable X = -Y enters as Y: with -rho, |delta|, and rho0 negated.
        const double mirror = (mirrored(*R1) ? -1.0 : 1.0) * (mirrored(*R2) ? -1.0 : 1.0);
        // Packs what the fitted rows read. m and s are filled for beta only: on [2, 12] with mean
        // 5 and stdv 2, m = 0.3 and s = 0.2. For the other families they stay 0, and no row reads
        // them there.
        auto marginal = [](RandomVariable& variable, double delta) {
            Marginal result{variable.getType(), std::fabs(delta), 0.0, 0.0};
            if (std::strcmp(result.type, "BETA") == 0) {
                const Vector& parameters = variable.getParameters();
                const double a = parameters(0), b = parameters(1);
                result.m = (variable.getMean() - a) / (b - a);
                result.s = variable.getStdv() / (b - a);
            }
            return result;
        };
        // Correlated by 1 or -1, one variable is a monotone function of the other, as their
        // standard normal variates are: rho0 is rho, and R0 is singular, as for normal variables.
        if (std::fabs(rho) == 1.0) {
            // The entry is written without a clamp, so that the factorisation fails on it and
            // create can name the two variables as correlated by 1 or -1.
            R0(p1, p2) = R0(p2, p1) = rho;
            continue;
        }
        double rho0 = rho;
        // For a mirrored lognormal, a normal variable and rho = -0.5, mirror is -1: the row sees
        // 0.5, and its result is negated again. If both variables are mirrored, the signs cancel.
        const std::optional<double> fitted =
            fittedCorrelation(mirror * rho, marginal(*R1, delta1), marginal(*R2, delta2));
        if (fitted)
            rho0 = mirror * *fitted;
        else
            report("Did not find the given combination of distributions in CorrelationModifier",
                   "\n");
        // Where no fitted factor serves, or the one that does has left the coefficients of
        // variation it was fitted to and gives a rho0 beyond 1, rho0 is solved for from the pair's
        // joint moment, as the range that the pair can reach is.
        // Where no fitted factor serves, rho is never rho0 of the normal variates.
        if (!fitted || std::fabs(rho0) > 1.0) {
            // The shift is passed on so that the solver sees the same moved moment as delta does.
            // Without it a solved pair would give the same rho0 for both matrices, and the
            // difference in sensitivity would miss its part.
            const Perturbation moved{rvTagPerturbedMean, rvTagPerturbedStdv, perturbation};
            // Two exponentials with rho = 0.99 come here with a fitted 1.0055. If solving fails, a
            // fitted value stays and is clamped below, while a pair without one ends the whole
            // matrix with an error.
            if (const std::optional<double> solved = solvedFor(coefficient, *R1, *R2, moved))
                rho0 = *solved;
            else if (!fitted)
                return fail(-1, "ERROR: random variables ", t1, " and ", t2, " (", R1->getType(),
                            " and ", R2->getType(),
                            "): no correlation of their standard normal variates gives them ", rho,
                            "\n");
        }
        // What is still beyond 1 at this point is a fitted value that the solver could not
        // replace.
        if (rho0 > 1.0)
            rho0 = clampedCorrelation;
        else if (rho0 < -1.0)
            rho0 = -clampedCorrelation;
        // Both halves are written to keep R0 symmetric. A later coefficient of the same pair
        // overwrites this entry, so the order in the domain counts.
        R0(p1, p2) = R0(p2, p1) = rho0;
    }
    return 0;
}

// Stores the standard normal value of each variable under its index, which need not be its place
// in the iteration. values must have nrv entries; an index outside them is refused before the
// write.
int NatafProbabilityTransformation::marginalValues(Vector& values) const {
    for (RandomVariable& variable : theReliabilityDomain.getRandomVariables()) {
        const int position = theReliabilityDomain.getRandomVariableIndex(variable.getTag());
        if (position < 0 || position >= nrv)
            return fail(-1, "NatafProbabilityTransformation -- random variable ", variable.getTag(),
                        " was added after the transformation was made", "\n");
        values(position) = variable.transformXtoU();
    }
    return 0;
}

// Stores dz/dx for each variable: gradientUtoX gives q = dx/dz at the variable's z, and the
// reciprocal is kept. A q of zero has no reciprocal, and one that is not finite would spoil the
// Jacobians built on it.
int NatafProbabilityTransformation::getJacobian_z_x(const Vector& values, Vector& result) const {
    for (RandomVariable& variable : theReliabilityDomain.getRandomVariables()) {
        const int i = theReliabilityDomain.getRandomVariableIndex(variable.getTag());
        const double q = variable.gradientUtoX(values(i));
        if (q == 0.0 || !std::isfinite(q))
            return fail(-1, "NatafProbabilityTransformation::getJacobian_z_x() -- Error: ",
                        "gradient value ", "\n", "of RV with tag ", variable.getTag(), " is zero. ",
                        "\n");
        result(i) = 1.0 / q;
    }
    return 0;
}

// Computes z = L u, reading the lower triangle alone. result must not be the same vector as
// values, since a later row would then read entries already replaced. With L rows (1, 0) and (0.6,
// 0.8), u = (1, 1) gives z = (1, 0.6 + 0.8) = (1, 1.4).
void NatafProbabilityTransformation::lowerTimes(const Vector& values, Vector& result) const {
    for (int i = 0; i < nrv; ++i) {
        double sum = 0.0;
        for (int j = 0; j <= i; ++j)
            sum += lowerCholesky(i, j) * values(j);
        result(i) = sum;
    }
}

// u = L^-1 z by forward substitution.
int NatafProbabilityTransformation::transform_x_to_u(Vector& u) {
    // L belongs to the variables present at creation, so with another count neither its size nor
    // its rows would fit.
    if (theReliabilityDomain.getNumberOfRandomVariables() != nrv)
        return fail(-1, "NatafProbabilityTransformation -- the random variables have changed ",
                    "since the transformation was made", "\n");
    if (marginalValues(z) < 0)
        return -1;
    if (u.Size() != nrv)
        u.resize(nrv);
    // Row i needs u(0) to u(i - 1), hence the ascending order. With L rows (1, 0) and (0.6, 0.8),
    // z = (1, 1.4) gives u(1) = (1.4 - 0.6 * 1) / 0.8 = 1. The diagonal is not 0, since create
    // refuses such a factor.
    for (int i = 0; i < nrv; ++i) {
        double sum = z(i);
        for (int j = 0; j < i; ++j)
            sum -= lowerCholesky(i, j) * u(j);
        u(i) = sum / lowerCholesky(i, i);
    }
    return 0;
}

int NatafProbabilityTransformation::transform_u_to_x(const Vector& u, Vector& x) {
    if (u.Size() != nrv || theReliabilityDomain.getNumberOfRandomVariables() != nrv)
        return fail(-1, "NatafProbabilityTransformation -- the random variables have changed ",
                    "since the transformation was made", "\n");
    // The correlation is put in first, and each variable then maps its own z(i): the two steps of
    // transform_x_to_u in reverse.
    lowerTimes(u, z);
    if (x.Size() != nrv)
        x.resize(nrv);
    for (RandomVariable& variable : theReliabilityDomain.getRandomVariables()) {
        const int i = theReliabilityDomain.getRandomVariableIndex(variable.getTag());
        x(i) = variable.transformUtoX(z(i));
    }
    // Runs after x is complete and does not change it. snprintf cuts a line that would not fit the
    // buffer, and the distance from the mean is counted in the variable's own stdv.
    if (printFlag == 1) {
        report(" CURRENT REALIZATION OF RANDOM VARIABLES:", "\n");
        for (RandomVariable& variable : theReliabilityDomain.getRandomVariables()) {
            const int i = theReliabilityDomain.getRandomVariableIndex(variable.getTag());
            char line[160];
            std::snprintf(
                line, sizeof line, " x_%d: %5.2e (%5.2f standard deviations away from the mean)",
                variable.getTag(), x(i), (x(i) - variable.getMean()) / variable.getStdv());
            report(line, "\n");
        }
    }
    return 0;
}

// dx_i/du_j = (dx_i/dz_i) L(i, j).
int NatafProbabilityTransformation::getJacobian_x_to_u(Matrix& J) {
    if (theReliabilityDomain.getNumberOfRandomVariables() != nrv)
        return fail(-1, "NatafProbabilityTransformation -- the random variables have changed ",
                    "since the transformation was made", "\n");
    // The order matters: z is refreshed from the values the variables hold now, and d then gets
    // dz/dx at that z.
    if (marginalValues(z) < 0 || getJacobian_z_x(z, d) < 0)
        return -1;
    // Dividing by d(i) = dz/dx multiplies by dx/dz. Entries above the diagonal are not written, as
    // x_i does not depend on a later u_j, so J has to come in zeroed.
    for (int i = 0; i < nrv; ++i)
        for (int j = 0; j <= i; ++j)
            J(i, j) = lowerCholesky(i, j) / d(i);
    return 0;
}

// du/dx = L^-1 diag(dz/dx).
int NatafProbabilityTransformation::getJacobian_u_to_x(const Vector& u, Matrix& J) {
    if (u.Size() != nrv || theReliabilityDomain.getNumberOfRandomVariables() != nrv)
        return fail(-1, "NatafProbabilityTransformation -- the random variables have changed ",
                    "since the transformation was made", "\n");
    // The point is given as u here, so z comes from L u and not from the values the variables
    // hold.
    lowerTimes(u, z);
    if (getJacobian_z_x(z, d) < 0)
        return -1;
    // The whole of J is written, with zeros above the diagonal because the inverse factor is lower
    // triangular. Column i is scaled by dz_i/dx_i, since x_i acts on u through z_i alone.
    for (int k = 0; k < nrv; ++k)
        for (int i = 0; i < nrv; ++i)
            J(k, i) = inverseLowerCholesky(k, i) * d(i);
    return 0;
}

// The point passed in is not read: sensitivity works at the values the variables hold, so these
// have to be set to the wanted point beforehand. The same goes for the stdv version below.
Vector NatafProbabilityTransformation::meanSensitivityOf_x_to_u(const Vector&, int rvTag) {
    return sensitivity(rvTag, true);
}

Vector NatafProbabilityTransformation::stdvSensitivityOf_x_to_u(const Vector&, int rvTag) {
    return sensitivity(rvTag, false);
}

// du/dtheta = (dL^-1/dtheta) z + L^-1 e_p dz_p/dtheta, dz_p/dtheta = (dF/dtheta) / phi(z_p),
// with a forward difference of L^-1 over h = stdv / 200.
Vector NatafProbabilityTransformation::sensitivity(int rvTag, bool mean) {
    // On the early returns below this vector goes back as it was constructed; no error code tells
    // the caller of the failure.
    Vector result(nrv);
    RandomVariable* variable = theReliabilityDomain.getRandomVariablePtr(rvTag);
    if (!variable) {
        report(mean ? "NatafProbTransf::meanSensitivityOf_x_to_u -- r.v. with tag "
                    : "NatafProbTransf::stdvSensitivityOf_x_to_u -- r.v. with tag ",
               rvTag, " not found in reliability domain", "\n");
        return result;
    }
    if (marginalValues(z) < 0)
        return result;
    const int p = theReliabilityDomain.getRandomVariableIndex(rvTag);
    // The change of the distribution function with the mean or stdv at a fixed x. Divided by
    // phi(z_p) it is the shift of z_p: for a normal variable and its mean, c = -phi / sigma, and
    // the quotient is -1 / sigma.
    const double c = mean ? variable->getCDFMeanSensitivity() : variable->getCDFStdvSensitivity();
    NormalRV standard(1, 0.0, 1.0);
    const double phi = standard.getPDFvalue(z(p));
    // A stdv of 20 gives h = 0.1. The same h has to serve as the perturbation and as the divisor
    // of the difference below, and it must not be 0.
    const double h = variable->getStdv() / 200.0;

    Matrix perturbed(nrv, nrv);
    // One of the two tags is 0, so either the mean or the stdv moves, not both. The matrix goes
    // into a local one, leaving the stored correlations and their factor as they are.
    if (setCorrelationMatrix(mean ? rvTag : 0, mean ? 0 : rvTag, h, perturbed) < 0)
        return result;
    MatrixOperations operations(perturbed);
    if (operations.computeCholeskyAndItsInverse() < 0)
        return result;
    const Matrix& perturbedInverse = operations.getInverseLowerCholesky();
    // First part: how the decorrelation itself changes, with z held. Both inverses are lower
    // triangular, so j stops at i. If all variables are normal, rho0 equals rho whatever their
    // moments, the two inverses agree and this part is 0.
    for (int i = 0; i < nrv; ++i) {
        double sum = 0.0;
        for (int j = 0; j <= i; ++j)
            sum += (perturbedInverse(i, j) - inverseLowerCholesky(i, j)) / h * z(j);
        result(i) = sum;
    }
    // Second part: the shift of z_p alone, carried to u by column p of L^-1. The entries of that
    // column above row p are 0, so the loop starts at p.
    for (int i = p; i < nrv; ++i)
        result(i) += c / phi * inverseLowerCholesky(i, p);
    return result;
}

} // namespace velmora
