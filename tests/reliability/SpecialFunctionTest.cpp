/*
 * Checks the static special functions of RandomVariable against closed forms, the standard library
 * and fixed reference values, at ordinary arguments and at the edges of their domains. The tests
 * share no state. Those that provoke warnings open an ErrorCapture just before the offending
 * calls, so that the messages can be compared as text.
 */
#include "reliability/RandomVariable.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

using RV = RandomVariable;

TEST(SpecialFunctions, StandardNormalAndItsInverse) {
    EXPECT_DOUBLE_EQ(RV::standardNormalCDF(0), 0.5);
    EXPECT_NEAR(RV::standardNormalInverseCDF(0.5), 0.0, 1e-15);
    EXPECT_NEAR(RV::standardNormalCDF(1.959963984540054), 0.975, 1e-12);
    // Probabilities at and beyond 0 and 1 are clamped to 2^-51 from the ends.
    EXPECT_EQ(RV::standardNormalInverseCDF(0), RV::standardNormalInverseCDF(4.440892098500626e-16));
    EXPECT_EQ(RV::standardNormalInverseCDF(-1), RV::standardNormalInverseCDF(0));
    EXPECT_EQ(RV::standardNormalInverseCDF(1), RV::standardNormalInverseCDF(0.9999999999999996));
    EXPECT_NEAR(RV::standardNormalInverseCDF(0), -8.0418, 5e-4);
}

TEST(SpecialFunctions, ErrorFunctionIsOddContinuousAndInverted) {
    // The arguments lie on and close beside 0.46875 and 4, so that a jump at either place would
    // show against std::erf.
    for (double x : {0.1, 0.46875, 0.47, 1.5, 3.999, 4.0, 4.001, 6.0}) {
        EXPECT_EQ(RV::errorFunction(-x), -RV::errorFunction(x)) << x;
        EXPECT_NEAR(RV::errorFunction(x), std::erf(x), 1e-15) << x;
    }
    for (double x : {-3.0, -1.2, -0.3, 0.0, 0.2, 0.9, 2.5, 3.0})
        EXPECT_NEAR(RV::inverseErrorFunction(RV::errorFunction(x)), x, 1e-12) << x;
    // The error function reaches 1 only at infinity, so the inverse answers the ends with the
    // greatest finite double, signed.
    EXPECT_EQ(RV::inverseErrorFunction(1), 1.7976931348623157e308);
    EXPECT_EQ(RV::inverseErrorFunction(-1), -1.7976931348623157e308);
    ErrorCapture capture;
    EXPECT_EQ(RV::errorFunction(std::nan("")), 0.0);
    EXPECT_EQ(RV::inverseErrorFunction(std::nan("")), 0.0);
    EXPECT_TRUE(capture.contains("RandomVariable::errorFunction WARNING: invalid input ("));
    EXPECT_TRUE(capture.contains("outside of [-1,1] domain."));
}

TEST(SpecialFunctions, GammaFunction) {
    const double pi = std::numbers::pi;
    EXPECT_NEAR(RV::gammaFunction(0.5), std::sqrt(pi), 1e-14);
    // From Γ(x) = Γ(x + 1) / x: Γ(-0.5) = Γ(0.5) / -0.5.
    EXPECT_NEAR(RV::gammaFunction(-0.5), -2 * std::sqrt(pi), 1e-13);
    double factorial = 1;
    for (int n = 1; n <= 20; ++n) {
        // Γ(n) is (n - 1)!, so `factorial` is multiplied by n only after the comparison. The
        // quotient keeps the tolerance relative up to 19!, about 1.2e17.
        EXPECT_NEAR(RV::gammaFunction(n) / factorial, 1.0, 1e-13) << n;
        factorial *= n;
    }
    ErrorCapture capture;
    // Zero and the negative integers are poles. Each call must report one line; the returned
    // values are left unchecked.
    RV::gammaFunction(0);
    RV::gammaFunction(-3);
    EXPECT_EQ(capture.text(),
              "Invalid input to the gamma function\nInvalid input to the gamma function\n");
}

TEST(SpecialFunctions, IncompleteGammaAndBetaStayFiniteForLargeArguments) {
    EXPECT_NEAR(RV::incompleteGammaFunction(1, 0.5), 1 - std::exp(-0.5), 1e-12);
    EXPECT_NEAR(RV::incompleteGammaFunction(1, 3), 1 - std::exp(-3.0), 1e-12);
    // Γ(400) overflows; the logarithm of the asymptotic series does not.
    EXPECT_NEAR(RV::incompleteGammaFunction(400, 399), 0.48669, 1e-5);
    EXPECT_NEAR(RV::incompleteGammaFunction(400, 400), 0.50665, 1e-5);
    EXPECT_DOUBLE_EQ(RV::betaFunction(1, 1), 1.0);
    EXPECT_NEAR(RV::betaFunction(2, 3), 1.0 / 12, 1e-15);
    // Taken as a quotient, since an absolute tolerance would accept 0 for a value near 1e-55.
    EXPECT_NEAR(RV::betaFunction(90, 90) / 2.44167e-55, 1.0, 1e-5);
}

TEST(SpecialFunctions, HarmonicNumberExpansionsMeet) {
    EXPECT_NEAR(RV::harmonicNumber(1), 1.0, 1e-15);
    EXPECT_NEAR(RV::harmonicNumber(0.5), 2 - std::log(4.0), 1e-15);
    EXPECT_EQ(RV::harmonicNumber(0), 0.0);
    // Over a step of 1e-12 the function itself hardly changes, so a difference here is the gap
    // between the expansions on the two sides.
    for (double split : {0.2, 0.8, 1.25})
        EXPECT_NEAR(RV::harmonicNumber(split), RV::harmonicNumber(split + 1e-12), 1e-3) << split;
    // H(x) = H(x - 1) + 1/x.
    EXPECT_NEAR(RV::harmonicNumber(3.5), RV::harmonicNumber(2.5) + 1 / 3.5, 1e-5);
}

} // namespace
} // namespace velmora
