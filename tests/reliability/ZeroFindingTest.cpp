/*
 * Checks the safeguarded search for a zero within a bracket, the counting helpers of
 * SystemAnalysis and the bivariate normal distribution function. A search reads its bracket and
 * limits from the finder, so `bracket` must run before findZeroPoint, and it evaluates the
 * function by calling back the owner the finder was built with.
 */
#include "reliability/sampling/OrthogonalPlaneSamplingAnalysis.h"
#include "reliability/system/SystemAnalysis.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace velmora {
namespace {

/// An owner whose line function is given.
struct Line final : SamplingAnalysis {
    explicit Line(std::function<double(double)> f) : f(std::move(f)) {}
    int analyze() override { return 0; }
    // The finder's only way to the function, so the count tells how many evaluations a search
    // took, or that it was refused before the first.
    double evaluateOnLine(double t) override {
        ++evaluations;
        return f(t);
    }
    std::function<double(double)> f;
    int evaluations = 0;
};

// `Fa` and `Fb` are the function's values at `a` and `b`, with `a` on the positive, safe side. The
// finder takes them as given, so they must match the function for a meaningful search.
void bracket(ZeroFindingAlgorithm& finder, double a, double Fa, double b, double Fb, int maxIter,
             double varTol) {
    finder.setA(a);
    finder.setFa(Fa);
    finder.setB(b);
    finder.setFb(Fb);
    finder.setMaxIterNum(maxIter);
    finder.setFunctionTolerance(1e-12);
    finder.setVariableTolerance(varTol);
    finder.setWhich(1);
}

TEST(SafeGuardedZeroFinding, FindsTheRootOfACubicBySecantSteps) {
    ErrorCapture capture;
    Line line([](double t) { return 0.5 - t * t * t; });
    SafeGuardedZeroFindingAlgorithm finder(line);
    bracket(finder, 0.0, 0.5, 1.0, -0.5, 40, 1e-12);
    EXPECT_GE(finder.findZeroPoint(0.5), 0);
    EXPECT_NEAR(finder.getZeroPoint(), std::cbrt(0.5), 1e-9);
}

TEST(SafeGuardedZeroFinding, ABracketNarrowedOnTheLastEvaluationIsAResult) {
    ErrorCapture capture;
    // The count starts at 2, so a limit of 3 allows the false-position point only: it moves a
    // to 0.5, leaving a bracket of width 0.5.
    for (const auto& [varTol, expected] : {std::pair{1.0, 0}, std::pair{0.1, -1}}) {
        Line line([](double t) { return 0.5 - t * t * t; });
        SafeGuardedZeroFindingAlgorithm finder(line);
        bracket(finder, 0.0, 0.5, 1.0, -0.5, 3, varTol);
        // The false-position point of (0, 0.5) and (1, -0.5) is 0.5, where the function is 0.375:
        // still positive, so it replaces a. The width 0.5 is within a tolerance of 1 but not of
        // 0.1.
        EXPECT_EQ(finder.findZeroPoint(0.5), expected) << varTol;
        EXPECT_EQ(line.evaluations, 1);
        if (expected == 0) {
            // The result is the point last evaluated, not the middle of the remaining bracket,
            // 0.75.
            EXPECT_DOUBLE_EQ(finder.getZeroPoint(), 0.5);
        }
    }
}

TEST(SafeGuardedZeroFinding, RefusesASafeSideThatFailsAndReadsOnlyStoredPoints) {
    ErrorCapture capture;
    Line line([](double t) { return 1.0 - t; });
    SafeGuardedZeroFindingAlgorithm finder(line);
    // The line is 1 at t = 0, but the stored value says -0.5, and the refusal goes by the stored
    // value without evaluating the line.
    bracket(finder, 0.0, -0.5, 1.0, -1.0, 20, 1e-6);
    EXPECT_EQ(finder.findZeroPoint(0.5), -1);
    EXPECT_EQ(line.evaluations, 0);
    // One saved pair fills index 0 only; reading index 1 gives -999 and a message.
    finder.saveXG2(1.5, -0.5);
    EXPECT_EQ(finder.getX2(0), 1.5);
    EXPECT_EQ(finder.getG2(1), -999.0);
    EXPECT_NE(capture.take().find("wrong in ZeroFindingAlgorithm::getG2.  i>=ii_2 "),
              std::string::npos);
}

TEST(SystemAnalysisUtilities, CountsAndCombinations) {
    ErrorCapture capture;
    // The number chosen comes first: (2, 5) is 5 over 2 = 10. Choosing more than there are gives
    // -1 and a message.
    EXPECT_EQ(SystemAnalysis::nchoosek(2, 2), 1);
    EXPECT_EQ(SystemAnalysis::nchoosek(2, 5), 10);
    EXPECT_EQ(SystemAnalysis::nchoosek(3, 2), -1);
    EXPECT_EQ(capture.take(), "k must be less than n for n choose k permutations\n");
    EXPECT_EQ(SystemAnalysis::factorial(0), 1);
    EXPECT_EQ(SystemAnalysis::factorial(-2), -1);
    Vector elements(4);
    for (int i = 0; i < 4; ++i)
        elements(i) = i + 1;
    Matrix combinations;
    // The call sizes the empty matrix itself, to 4 over 2 = 6 rows, and fills it with the
    // elements' values, not their indices.
    SystemAnalysis::getCombinations(elements, 2, combinations);
    ASSERT_EQ(combinations.noRows(), 6);
    for (int r = 0; r < 6; ++r)
        EXPECT_LT(combinations(r, 0), combinations(r, 1));
    EXPECT_EQ(combinations(5, 0), 3);
    EXPECT_EQ(combinations(5, 1), 4);
}

TEST(CorrelatedStandardNormal, ClosedFormsAndTheOrigin) {
    ErrorCapture capture;
    const double pi = std::acos(-1.0);
    for (double rho : {-0.9, -0.3, 0.0, 0.6, 0.95})
        EXPECT_NEAR(CorrelatedStandardNormal(rho).getCDF(0.0, 0.0),
                    0.25 + std::asin(rho) / (2 * pi), 1e-9)
            << rho;
    EXPECT_DOUBLE_EQ(CorrelatedStandardNormal(1.0).getCDF(0.5, -1.0),
                     CorrelatedStandardNormal(1.0).getCDF(-1.0, 0.5));
    // With U2 = -U1 the event needs U1 <= -1 and U1 >= -0.5, which is impossible. The plain
    // formula Phi(-1) + Phi(0.5) - 1 would give -0.15, so the result must be cut off at 0.
    EXPECT_EQ(CorrelatedStandardNormal(-1.0).getCDF(-1.0, 0.5), 0.0);
    // An excess of the size of rounding is brought back to 1 silently; a correlation well outside
    // is set to 0 with a message.
    EXPECT_EQ(CorrelatedStandardNormal(1.0 + 1e-13).getCorrelation(), 1.0);
    EXPECT_EQ(capture.take(), "");
    EXPECT_EQ(CorrelatedStandardNormal(1.5).getCorrelation(), 0.0);
    EXPECT_NE(capture.take().find("must be [-1,1], setting to zero"), std::string::npos);
    EXPECT_EQ(CorrelatedStandardNormal(0.3).getCDF(40.0, 40.0), 1.0);
}

TEST(CorrelatedStandardNormal, SmallProbabilitiesKeepTheirDigits) {
    // Phi2 by quadrature in 40-digit arithmetic, and Phi(-8) - Phi(-9) for the opposite pair.
    const struct {
        // Formed as Phi(-8) + Phi(9) - 1, the last case would keep hardly a digit, since doubles
        // near 1 are about 1e-16 apart and the result is 6.2e-16.
        double rho, z1, z2, expected;
    } cases[] = {
        {0.3, 9.0, -9.5, 1.0494515075362608e-21},  {0.3, -9.5, 9.0, 1.0494515075362608e-21},
        {-0.6, 9.0, -9.5, 1.0494226387418674e-21}, {1.0, 9.0, -9.5, 1.0494515075362608e-21},
        {-1.0, -8.0, 9.0, 6.21983198586583e-16},
    };
    // Compared as quotients, since any absolute tolerance of 1e-9 would accept 0 for these values.
    for (const auto& c : cases)
        EXPECT_NEAR(CorrelatedStandardNormal(c.rho).getCDF(c.z1, c.z2) / c.expected, 1.0, 1e-9)
            << c.rho << " " << c.z1 << " " << c.z2;
}

} // namespace
} // namespace velmora
