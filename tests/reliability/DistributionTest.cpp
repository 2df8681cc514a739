#include "reliability/Distributions.h"
#include "reliability/LognormalRV.h"
#include "reliability/NormalRV.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace velmora {
namespace {

std::unique_ptr<RandomVariable> make(std::string_view word, const Vector& parameters) {
    return findDistribution(word)->fromParameters(1, parameters);
}

std::unique_ptr<RandomVariable> fit(std::string_view word, double mean, double stdv) {
    return findDistribution(word)->fromMoments(1, mean, stdv);
}

/// ∫ g(x) f(x) dx by Simpson's rule between the quantiles 1e-12 and 1 - 1e-12, or the support's
/// ends where they are finite.
double expectation(RandomVariable& variable, double low, double high, double (*g)(double)) {
    const int n = 400000;
    const double h = (high - low) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double x = low + i * h;
        const double weight = i == 0 || i == n ? 1 : (i % 2 ? 4 : 2);
        sum += weight * g(x) * variable.getPDFvalue(x);
    }
    return sum * h / 3;
}

struct Case {
    const char* word;
    Vector parameters;
    /// Where the density is integrated.
    double low, high;
    bool hasCDFSensitivity;
};

const Case cases[] = {
    {"normal", {10, 2}, -10, 30, true},
    {"lognormal", {1.2, 0.3}, 0, 30, true},
    {"gamma", {3, 0.5}, 0, 80, true},
    {"shiftedExponential", {2, 1}, 1 + 1e-12, 25, true},
    {"shiftedRayleigh", {2, 1}, 1, 15, true},
    {"exponential", {2}, 0, 25, true},
    {"rayleigh", {1.5}, 0, 15, true},
    {"uniform", {2, 4}, 2, 4, true},
    {"beta", {1, 3, 2, 3}, 1, 3, true},
    {"type1LargestValue", {5, 2}, -15, 25, false},
    {"type1SmallestValue", {5, 2}, -20, 10, true},
    {"type2LargestValue", {8.648, 5.1843}, 0, 4000, false},
    {"type3SmallestValue", {1, 4, 2.5}, 1, 20, false},
    {"chiSquare", {4}, 0, 120, true},
    {"gumbel", {5, 2}, -15, 25, true},
    {"weibull", {11, 3.7}, 0, 40, true},
    {"laplace", {3, 2}, -20, 26, false},
    {"pareto", {5, 2}, 2, 400, false},
};

TEST(Distributions, DensityMomentsAndInverseAgree) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        auto variable = make(c.word, c.parameters);
        const double mean = expectation(*variable, c.low, c.high, [](double x) { return x; });
        const double square = expectation(*variable, c.low, c.high, [](double x) { return x * x; });
        EXPECT_NEAR(variable->getMean(), mean, 1e-4 * std::fabs(mean));
        EXPECT_NEAR(variable->getStdv(), std::sqrt(square - mean * mean),
                    1e-4 * variable->getStdv());
        for (double p : {0.05, 0.3, 0.5, 0.8, 0.97}) {
            const double x = variable->getInverseCDFvalue(p);
            EXPECT_NEAR(variable->getCDFvalue(x), p, 1e-6) << p;
            const double h = 1e-5 * variable->getStdv();
            EXPECT_NEAR(variable->getPDFvalue(x),
                        (variable->getCDFvalue(x + h) - variable->getCDFvalue(x - h)) / (2 * h),
                        1e-5 * variable->getPDFvalue(x))
                << p;
        }
    }
}

TEST(Distributions, CDFParameterSensitivitiesMatchDifferences) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        auto variable = make(c.word, c.parameters);
        const double x = variable->getInverseCDFvalue(0.4);
        variable->setCurrentValue(x);
        const int n = c.parameters.Size();
        Vector sensitivities(n);
        variable->getCDFparameterSensitivity(sensitivities);
        for (int i = 0; i < n; ++i) {
            if (!c.hasCDFSensitivity) {
                EXPECT_EQ(sensitivities(i), 0.0);
                continue;
            }
            Vector up = c.parameters, down = c.parameters;
            const double h = 1e-6 * std::max(1.0, std::fabs(c.parameters(i)));
            up(i) += h;
            down(i) -= h;
            const double expected =
                (make(c.word, up)->getCDFvalue(x) - make(c.word, down)->getCDFvalue(x)) / (2 * h);
            // Beta, gamma and chi-square differentiate forwards by a thousandth of a parameter.
            EXPECT_NEAR(sensitivities(i), expected, 5e-3 * std::fabs(expected) + 1e-9) << i;
        }
    }
}

TEST(Distributions, SetUpsReturnTheirMomentsAndTheirSensitivities) {
    struct FitCase {
        const char* word;
        bool honoursStdv;
        bool hasSensitivities;
    };
    const FitCase fits[] = {
        {"normal", true, true},
        {"lognormal", true, true},
        {"gamma", true, true},
        {"shiftedExponential", true, true},
        {"shiftedRayleigh", true, true},
        {"exponential", false, false},
        {"uniform", true, true},
        {"type1LargestValue", true, false},
        {"type1SmallestValue", true, true},
        {"type2LargestValue", true, false},
        {"chiSquare", false, false},
        {"gumbel", true, true},
        {"weibull", true, true},
        {"laplace", true, false},
    };
    const double m = 10, s = 3;
    for (const FitCase& f : fits) {
        SCOPED_TRACE(f.word);
        auto variable = fit(f.word, m, s);
        EXPECT_NEAR(variable->getMean(), m, 1e-9 * m);
        // The shape fits stop when a step of the shape is below 1e-8.
        const bool iterative =
            std::strcmp(f.word, "weibull") == 0 || std::strcmp(f.word, "type2LargestValue") == 0;
        if (f.honoursStdv) {
            EXPECT_NEAR(variable->getStdv(), s, (iterative ? 1e-7 : 1e-9) * s);
        }
        if (!f.hasSensitivities)
            continue;
        const int n = variable->getParameters().Size();
        Vector byMean(n), byStdv(n);
        variable->getMeanParameterSensitivity(byMean);
        variable->getStdvParameterSensitivity(byStdv);
        const double h = 1e-5;
        const Vector meanUp = fit(f.word, m + h, s)->getParameters();
        const Vector meanDown = fit(f.word, m - h, s)->getParameters();
        const Vector stdvUp = fit(f.word, m, s + h)->getParameters();
        const Vector stdvDown = fit(f.word, m, s - h)->getParameters();
        // Weibull differentiates its set-up forwards by a thousandth.
        const double tolerance = std::strcmp(f.word, "weibull") == 0 ? 2e-3 : 1e-5;
        for (int i = 0; i < n; ++i) {
            const double dMean = (meanUp(i) - meanDown(i)) / (2 * h);
            const double dStdv = (stdvUp(i) - stdvDown(i)) / (2 * h);
            EXPECT_NEAR(byMean(i), dMean, tolerance * std::fabs(dMean) + 1e-9) << i;
            EXPECT_NEAR(byStdv(i), dStdv, tolerance * std::fabs(dStdv) + 1e-9) << i;
        }
    }
    // The single-parameter distributions honour the mean; their standard-deviation sensitivity
    // is that of the standard-deviation relation.
    auto exponential = fit("exponential", 4, 4);
    Vector d(1);
    exponential->getStdvParameterSensitivity(d);
    EXPECT_NEAR(d(0), -1.0 / 16, 1e-15);
}

TEST(Distributions, ShapeFitsOfWeibullAndTypeTwo) {
    auto weibull = fit("weibull", 10, 3);
    EXPECT_NEAR(weibull->getParameters()(1), 3.7138, 1e-4);
    EXPECT_NEAR(weibull->getParameters()(0), 11.0786, 1e-4);
    auto typeTwo = fit("type2LargestValue", 10, 3);
    EXPECT_NEAR(typeTwo->getParameters()(1), 5.1843, 1e-4);
    EXPECT_NEAR(typeTwo->getParameters()(0), 8.6480, 1e-4);
    // The Newton phase diverges here, and the bisection finds the shape.
    auto narrow = fit("weibull", 10, 1);
    EXPECT_NEAR(narrow->getParameters()(1), 12.153, 1e-3);
    EXPECT_NEAR(narrow->getMean(), 10, 1e-6);
    EXPECT_NEAR(narrow->getStdv(), 1, 1e-6);
}

// Between some 0.63 and 0.9 the Newton phase of the type II fit went from its start, k = 0.9 to
// 1.5, to a root of the moment equation at which the moments do not exist: k = 0.4 at 0.8, whose
// deviation was 7e-5 off, and a scale below 0 elsewhere. The shapes are mpmath's roots of
// loggamma(1 - 2/k) - 2 loggamma(1 - 1/k) = log(1 + cov^2).
TEST(Distributions, TypeTwoFitsFindTheShapeOfFiniteMoments) {
    for (const auto& [cov, shape, scale] : {std::tuple{0.65, 3.0702570054944801, 5.221195415841349},
                                            {0.8, 2.7694726128716694, 4.9777469120470427},
                                            {0.9, 2.6334473001807413, 4.8460820186269273}}) {
        SCOPED_TRACE(cov);
        ErrorCapture capture;
        auto variable = fit("type2LargestValue", 7, 7 * cov);
        EXPECT_EQ(capture.take(), "");
        EXPECT_NEAR(variable->getParameters()(1), shape, 1e-12 * shape);
        EXPECT_NEAR(variable->getParameters()(0), scale, 1e-12 * scale);
        EXPECT_NEAR(variable->getStdv(), 7 * cov, 1e-13 * 7 * cov);
    }
}

// Towards k = 2 the deviation of the type II shape grows without bound. From a coefficient of
// variation of some 3.54 the shape lay below the bisection's lower bound of 2.05, and the fit
// gave another variable (a deviation of 0.0013 for 4), and from 1 on its Newton phase started at
// k = 1, a pole of Γ(-1/k), and wrote "Invalid input to the gamma function" three times. The
// shapes are mpmath's roots of Γ(1 - 2/k) / Γ(1 - 1/k)² = 1 + cov² at 50 digits, rounded, with
// the scales 1 / Γ(1 - 1/k) of mean 1; a deviation is held to what a shape one unit in its last
// place away gives, which grows as the shape nears 2.
TEST(Distributions, TypeTwoFitsEveryCoefficientOfVariationItReaches) {
    const struct {
        double cov, shape, scale, tolerance;
    } fits[] = {
        {1, 2.529960660138202, 0.6763959414427333, 1e-15},
        {3.5, 2.050986544342627, 0.5779112882886084, 7e-15},
        {4, 2.039207885036447, 0.5748108202002419, 7e-15},
        {10, 2.0063509640147346, 0.5659421380315547, 4e-14},
        {100, 2.0000636604467545, 0.5642072135413408, 5e-12},
        {1e3, 2.0000006366196192, 0.5641897598582075, 5e-10},
        {1e5, 2.000000000063662, 0.5641895835653874, 4e-6},
    };
    for (const auto& [cov, shape, scale, tolerance] : fits) {
        SCOPED_TRACE(cov);
        ErrorCapture capture;
        auto variable = fit("type2LargestValue", 1, cov);
        EXPECT_EQ(capture.take(), "");
        EXPECT_NEAR(variable->getParameters()(1), shape, 2.5e-16 * shape);
        EXPECT_NEAR(variable->getParameters()(0), scale, 4e-16 * scale);
        EXPECT_NEAR(variable->getMean(), 1, 4e-16);
        EXPECT_NEAR(variable->getStdv(), cov, tolerance * cov);
    }
}

// Where the coefficient of variation is small the shape k is large, and ln X = ln u + W / k with W
// of the Gumbel law: (s/m) = sqrt(ζ(2)) |z| (1 - (ζ(3)/ζ(2)) z) to the order of z² (z = 1/k for
// the Weibull shape, -1/k for type II), so k = (π/√6)/(s/m) · (1 ∓ (ζ(3)/ζ(2)) |z|). Below some
// 1e-4 the ratio 1 + (s/m)² had lost the digits that the fit worked on, and at 1e-8 all of them:
// Γ(0) and its message, and no fit; the difference Γ(1 + 2z) - Γ(1 + z)² lost the deviation.
TEST(Distributions, ShapeFitsOfNarrowSpreadsFollowTheirAsymptote) {
    const double zeta2 = std::numbers::pi * std::numbers::pi / 6, zeta3 = 1.2020569031595942;
    for (const auto& [word, sign] :
         {std::pair{"weibull", 1.0}, std::pair{"type2LargestValue", -1.0}})
        for (double cov : {1e-5, 1e-8, 1e-12}) {
            SCOPED_TRACE(std::string(word) + " at " + std::to_string(cov));
            ErrorCapture capture;
            auto variable = fit(word, 10, 10 * cov);
            EXPECT_EQ(capture.take(), "");
            EXPECT_NEAR(variable->getMean(), 10, 1e-14);
            EXPECT_NEAR(variable->getStdv(), 10 * cov, 1e-12 * 10 * cov);
            const double asymptote = std::sqrt(zeta2) / cov;
            EXPECT_NEAR(variable->getParameters()(1),
                        asymptote * (1 - sign * (zeta3 / zeta2) / asymptote), 1e-9 * asymptote);
        }
}

// Against scipy 1.10 (beta, chi2, gamma, weibull_min, invweibull; the beta values agree with
// mpmath's betainc at 30 digits, and the shapes of the fits are brentq roots of
// gammaln(1 + 2/k) - 2 gammaln(1 + 1/k) = log1p(cov^2), with -1/k and -2/k for type II).
TEST(Distributions, KeepTheirDigitsWhereTheirShapesAreLargeOrTheirDensitiesSteep) {
    const struct {
        const char* word;
        Vector parameters;
        double x, cdf, complement;
    } points[] = {
        // The density's square-root end at 4, and shapes of 20 and 30 in the lower tail.
        {"beta", {-1, 4, 5, 1.5}, 3.9, 0.9756769468981198, 0.024323053101880262},
        {"beta", {-1, 4, 5, 1.5}, 3.999, 0.9999744901126166, 2.550988738332538e-05},
        {"beta", {-1, 4, 5, 1.5}, 3.9999, 0.9999991929579534, 8.070420465838064e-07},
        {"beta", {0, 1, 20, 30}, 0.15, 1.1078466689653886e-05, 1 - 1.1078466689653886e-05},
        {"beta", {0, 1, 20, 30}, 0.2, 0.000687727628741589, 1 - 0.000687727628741589},
        {"chiSquare", {400}, 400, 0.5094034180072367, 1 - 0.5094034180072367},
        // At their means: 1/2 + 1/(3 sqrt(2 pi k)) to the order of 1/k.
        {"gamma", {1e12, 1e12}, 1.0, 0.5000001329807602, 0.4999998670192398},
        {"gamma", {1e14, 1e14}, 1.0, 0.500000013298076, 0.499999986701924},
    };
    for (const auto& point : points) {
        auto variable = make(point.word, point.parameters);
        SCOPED_TRACE(std::string(point.word) + " at " + std::to_string(point.x));
        EXPECT_NEAR(variable->getCDFvalue(point.x), point.cdf, 1e-14 * point.cdf);
        EXPECT_NEAR(variable->getComplementaryCDFvalue(point.x), point.complement,
                    1e-13 * point.complement);
    }
    // A log form of the density where Γ(nu/2) overflows.
    EXPECT_NEAR(make("chiSquare", {400})->getPDFvalue(400), 0.01409886384296011, 1e-15);

    // The fitted shapes give back the standard deviation, and so the far tails.
    auto weibull = fit("weibull", 1, 0.01), typeTwo = fit("type2LargestValue", 1, 0.01);
    EXPECT_NEAR(weibull->getStdv(), 0.01, 1e-14);
    EXPECT_NEAR(typeTwo->getStdv(), 0.01, 1e-14);
    EXPECT_NEAR(weibull->getParameters()(1), 127.53015331440838, 1e-10);
    EXPECT_NEAR(typeTwo->getParameters()(1), 128.99168974813927, 1e-10);
    EXPECT_NEAR(weibull->getInverseCDFvalue(1e-12), 0.8088135019067769, 1e-13);
    EXPECT_NEAR(typeTwo->getInverseCDFvalue(1e-12), 0.9701987669880341, 1e-13);
    EXPECT_NEAR(typeTwo->getInverseComplementaryCDFvalue(1e-12), 1.2332874345225702, 1e-12);
}

TEST(Distributions, LognormalForms) {
    LognormalRV positive(1, 2.0, 0.5), mirrored(2, -2.0, 0.5);
    EXPECT_NEAR(positive.getMean(), 2, 1e-12);
    EXPECT_NEAR(positive.getStdv(), 0.5, 1e-12);
    EXPECT_FALSE(mirrored.isPositive());
    EXPECT_NEAR(mirrored.getMean(), -2, 1e-12);
    EXPECT_EQ(mirrored.getParameters()(0), positive.getParameters()(0));
    EXPECT_EQ(mirrored.getParameters()(1), positive.getParameters()(1));
    for (double x : {-4.0, -2.0, -0.5}) {
        EXPECT_NEAR(mirrored.getCDFvalue(x) + positive.getCDFvalue(-x), 1.0, 1e-15);
        EXPECT_EQ(mirrored.getPDFvalue(x), positive.getPDFvalue(-x));
    }
    EXPECT_EQ(mirrored.getCDFvalue(0), 1.0);
    EXPECT_NEAR(mirrored.getCDFvalue(mirrored.getInverseCDFvalue(0.3)), 0.3, 1e-12);
    for (LognormalRV* variable : {&positive, &mirrored}) {
        variable->setCurrentValue(variable->getMean() * 1.3);
        EXPECT_NEAR(variable->transformUtoX(variable->transformXtoU()), variable->getCurrentValue(),
                    1e-12);
        EXPECT_GT(variable->gradientUtoX(0.3), 0);
    }
    EXPECT_FALSE(LognormalRV(3, Vector{-0.5, 0.3}).isPositive());
    EXPECT_EQ(LognormalRV(3, Vector{-0.5, 0.3}).getParameters()(0), 0.5);
    LognormalRV belowOne(4, 0.5, 0.1);
    EXPECT_TRUE(belowOne.isPositive());
    EXPECT_LT(belowOne.getParameters()(0), 0);
}

// zeta of a coefficient of variation c is sqrt(ln(1 + c²)) = c (1 - c²/4 + 13 c⁴/96). Formed as
// 1 + c² and back, the set-up and the deviation lost the digits of c²: 4e-5 of the deviation at
// c = 1e-6, and all of it at 1e-9.
TEST(Distributions, LognormalOfANarrowSpreadKeepsItsDeviation) {
    for (const double cov : {1e-3, 1e-6, 1e-9, 1e-20})
        for (const double mean : {1e6, -3.0}) {
            SCOPED_TRACE(std::to_string(mean) + " at " + std::to_string(cov));
            LognormalRV variable(1, mean, std::fabs(mean) * cov);
            EXPECT_NEAR(variable.getMean(), mean, 1e-14 * std::fabs(mean));
            EXPECT_NEAR(variable.getStdv(), std::fabs(mean) * cov, 1e-13 * std::fabs(mean) * cov);
            const double c2 = cov * cov;
            EXPECT_NEAR(variable.getParameters()(1), cov * (1 - c2 / 4 + 13 * c2 * c2 / 96),
                        1e-14 * cov);
        }
}

TEST(Distributions, BaseTransformationsAndChainedSensitivities) {
    NormalRV normal(1, 10, 2);
    normal.setCurrentValue(13);
    EXPECT_NEAR(normal.transformXtoU(), 1.5, 1e-15);
    EXPECT_EQ(normal.gradientUtoX(0.7), 2);
    // Through the base: u = Φ⁻¹(F(x)), dx/du = φ(u)/f(x).
    auto uniform = make("uniform", {2, 4});
    uniform->setCurrentValue(3);
    EXPECT_NEAR(uniform->transformXtoU(), 0.0, 1e-12);
    EXPECT_NEAR(uniform->transformUtoX(0.0), 3.0, 1e-12);
    EXPECT_NEAR(uniform->gradientUtoX(0.0), 2 / std::sqrt(2 * std::numbers::pi), 1e-12);
    EXPECT_NEAR(uniform->getCDFMeanSensitivity(), -0.5, 1e-12);
    for (const char* word :
         {"laplace", "pareto", "type1LargestValue", "type2LargestValue", "type3SmallestValue"}) {
        const Case* c = nullptr;
        for (const Case& candidate : cases)
            if (std::strcmp(candidate.word, word) == 0)
                c = &candidate;
        auto variable = make(word, c->parameters);
        variable->setCurrentValue(variable->getMean());
        EXPECT_EQ(variable->getCDFMeanSensitivity(), 0.0) << word;
        EXPECT_EQ(variable->getCDFStdvSensitivity(), 0.0) << word;
    }
}

TEST(Distributions, GammaOfLargeShapeAndSmallQuantiles) {
    auto narrow = fit("gamma", 100, 5);
    EXPECT_NEAR(narrow->getCDFvalue(100), 0.50665, 1e-5);
    EXPECT_NEAR(narrow->getCDFvalue(90), RandomVariable::incompleteGammaFunction(400, 360), 1e-12);
    EXPECT_GT(narrow->getPDFvalue(100), 0.07);
    // A wide gamma variable has small quantiles below 0.1.
    auto wide = fit("gamma", 1, 0.6);
    ErrorCapture capture;
    const double x = wide->getInverseCDFvalue(1e-4);
    EXPECT_LT(x, 0.1);
    EXPECT_NEAR(wide->getCDFvalue(x), 1e-4, 1e-6);
    EXPECT_EQ(capture.text(), "");
    // Shape 100 and rate 1e-7: P(100, y) is the Poisson tail e^-y Σ_{j≥100} y^j/j!.
    auto large = fit("gamma", 1e9, 1e8);
    const auto poissonTail = [](double y) {
        double sum = 0;
        for (int j = 100; j < 400; ++j)
            sum += std::exp(j * std::log(y) - y - std::lgamma(j + 1.0));
        return sum;
    };
    const double belowFive = 2.8665157186802404e-07; // Φ(-5)
    for (double p : {belowFive, 1e-12}) {
        const double quantile = large->getInverseCDFvalue(p);
        EXPECT_NEAR(poissonTail(1e-7 * quantile), p, 1e-9 * p) << p;
    }
    EXPECT_NEAR(poissonTail(1e-7 * large->transformUtoX(-5)), belowFive, 1e-6 * belowFive);
    EXPECT_EQ(capture.text(), "");
}

/// A quantile and the closed form it must give, with the relative tolerance it is held to.
struct Quantile {
    const char* word;
    Vector parameters;
    double (*exact)(double p);
    /// Relative to the quantile.
    double tolerance;
    /// Near 1 a search cannot do better than the rounding of F = 1 - Q to a double allows.
    double upperTolerance;
    /// The smallest probability that the row is held to.
    double lowest = 0;
};

// -ln(1 - p), exact at both ends.
double exponentialTail(double p) {
    return -std::log1p(-p);
}

const Quantile quantiles[] = {
    {"exponential", {2}, [](double p) { return exponentialTail(p) / 2; }, 1e-14, 1e-14},
    {"shiftedExponential",
     {2, 1},
     [](double p) { return 1 + exponentialTail(p) / 2; },
     1e-14,
     1e-14},
    {"rayleigh", {1.5}, [](double p) { return 1.5 * std::sqrt(exponentialTail(p)); }, 1e-14, 1e-14},
    {"shiftedRayleigh",
     {2, 1},
     [](double p) { return 2 * std::sqrt(exponentialTail(p)) + 1; },
     1e-14,
     1e-14},
    // In extended precision: at 1e-300 a double 1 / 3.7 puts 2e-14 into (1e-300)^(1 / 3.7).
    {"weibull",
     {11, 3.7},
     [](double p) {
         return static_cast<double>(11 * std::pow(static_cast<long double>(exponentialTail(p)),
                                                  1 / static_cast<long double>(3.7)));
     },
     1e-14,
     1e-14},
    {"type3SmallestValue",
     {1, 4, 2.5},
     [](double p) { return 1 + 3 * std::pow(exponentialTail(p), 1 / 2.5); },
     1e-14,
     1e-14},
    {"type1SmallestValue",
     {5, 2},
     [](double p) { return 5 + std::log(exponentialTail(p)) / 2; },
     1e-14,
     1e-14},
    {"type1LargestValue",
     {5, 2},
     [](double p) { return 5 - std::log(-std::log(p)) / 2; },
     1e-14,
     1e-14},
    {"gumbel", {5, 2}, [](double p) { return 5 - std::log(-std::log(p)) / 2; }, 1e-14, 1e-14},
    {"type2LargestValue",
     {8.648, 5.1843},
     [](double p) { return 8.648 * std::pow(-std::log(p), -1 / 5.1843); },
     1e-14,
     1e-14},
    {"pareto", {5, 2}, [](double p) { return 2 * std::exp(exponentialTail(p) / 5); }, 1e-14, 1e-14},
    {"laplace",
     {3, 2},
     [](double p) { return p < 0.5 ? 3 + std::log(2 * p) / 2 : 3 - std::log(2 * (1 - p)) / 2; },
     1e-14,
     1e-14},
    {"uniform", {2, 4}, [](double p) { return 2 + 2 * p; }, 1e-14, 1e-14},
    // Shape 1 is the exponential distribution.
    {"gamma", {1, 2}, [](double p) { return exponentialTail(p) / 2; }, 1e-12, 1e-12},
    {"chiSquare", {2}, [](double p) { return 2 * exponentialTail(p); }, 1e-12, 1e-12},
    // Near the least double the incomplete beta function keeps some 14 digits.
    {"beta", {0, 2, 2, 1}, [](double p) { return 2 * std::sqrt(p); }, 5e-14, 5e-14},
    {"beta",
     {0, 2, 1, 3},
     [](double p) { return -2 * std::expm1(std::log1p(-p) / 3); },
     5e-14,
     5e-14},
    {"beta", {1, 3, 2, 1}, [](double p) { return 1 + 2 * std::sqrt(p); }, 5e-14, 5e-14},
    // Shapes below 1 make the density infinite at an end: the arcsine law, and 1 - (1 - x)^2.
    {"beta",
     {0, 1, 0.5, 0.5},
     [](double p) { return std::pow(std::sin(std::numbers::pi * p / 2), 2); },
     5e-14,
     5e-14},
    {"beta",
     {0, 1, 1, 0.5},
     [](double p) { return -std::expm1(2 * std::log1p(-p)); },
     5e-14,
     5e-14},
};

TEST(Distributions, QuantilesInTheTailsMatchClosedForms) {
    for (const Quantile& q : quantiles) {
        SCOPED_TRACE(q.word);
        auto variable = make(q.word, q.parameters);
        for (double p : {1e-300, 1e-16, 1e-10, 1e-6, 1e-3, 0.3, 0.5, 0.9, 1 - 1e-6, 1 - 1e-10}) {
            if (p < q.lowest)
                continue;
            ErrorCapture capture;
            const double x = variable->getInverseCDFvalue(p), expected = q.exact(p);
            EXPECT_NEAR(x, expected,
                        (p < 0.5 ? q.tolerance : q.upperTolerance) * std::fabs(expected))
                << p;
            EXPECT_EQ(capture.text(), "") << p;
        }
    }
}

TEST(Distributions, BetaOfShapesBelowOneIntegratesItsInfiniteDensity) {
    auto arcsine = make("beta", {0, 1, 0.5, 0.5});
    auto jShaped = make("beta", {-1, 1, 1, 0.5});
    for (double x : {1e-12, 0.01, 0.3, 0.5, 0.7, 0.99, 1 - 1e-9}) {
        EXPECT_NEAR(arcsine->getCDFvalue(x), 2 / std::numbers::pi * std::asin(std::sqrt(x)), 1e-10)
            << x;
        const double y = 2 * x - 1;
        EXPECT_NEAR(jShaped->getCDFvalue(y), 1 - std::sqrt((1 - y) / 2), 1e-10) << y;
    }
}

// The search for a beta quantile went from the mean by halving its bracket, which reached 1e-30
// in its 100 passes and then stopped with 0.0 and "WARNING: Did not converge to find inverse CDF!":
// the arcsine law's quantile at 1e-15 is sin²(π 1e-15 / 2) = 2.4674e-30, and that of the shapes
// (0.2, 3) lies below 1e-30 from p = 1e-6 on.
TEST(Distributions, BetaQuantilesReachTheDeepestTails) {
    ErrorCapture capture;
    auto arcsine = make("beta", {0, 1, 0.5, 0.5});
    const double p = 1e-15, sine = std::sin(std::numbers::pi * p / 2);
    EXPECT_NEAR(arcsine->getInverseCDFvalue(p), sine * sine, 1e-15 * sine * sine);
    // x = 2 sqrt(p).
    auto far = make("beta", {0, 2, 2, 1});
    EXPECT_NEAR(far->getInverseCDFvalue(1e-300), 2e-150, 5e-14 * 2e-150);
    // A quantile closer to 1 than the spacing of doubles there is found without trouble.
    auto shifted = make("beta", {1, 3, 1, 3});
    EXPECT_NEAR(shifted->getInverseCDFvalue(1e-16), 1.0, 4.5e-16);
    EXPECT_EQ(capture.take(), "");
}

TEST(Distributions, WrongParameterCountsAndUnfittedWords) {
    ErrorCapture capture;
    auto uniform = make("uniform", {1, 2, 3});
    EXPECT_EQ(capture.take(), "Uniform RV requires 2 parameters, a and b, for RV with tag 1\n");
    EXPECT_EQ(uniform->getParameters()(1), 1.0);
    NormalRV normal(7, Vector{1, 2, 3});
    EXPECT_EQ(capture.take(), "Normal RV requires 2 parameters, mu and sigma, for RV with tag 7\n");
    EXPECT_EQ(normal.getMean(), 0.0);
    for (const char* word : {"rayleigh", "beta", "type3SmallestValue", "pareto"})
        EXPECT_EQ(findDistribution(word)->fromMoments, nullptr) << word;
    EXPECT_EQ(findDistribution("Normal"), nullptr);
}

TEST(Distributions, PrintsItsParameters) {
    ErrorCapture capture;
    make("beta", {0, 1, 2, 3})->Print(theErrorStream, 0);
    EXPECT_EQ(capture.take(), "Beta RV #1\n\ta = 0, b = 1\n\tq = 2, r = 3\n");
    make("weibull", {11, 3.5})->Print(theErrorStream, 0);
    EXPECT_EQ(capture.take(), "Weibull RV #1\n\tu = 11\n\tk = 3.5\n");
}

} // namespace
} // namespace velmora
