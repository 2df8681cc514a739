/*
 * Checks the building blocks of a design-point search one at a time, on two-dimensional vectors
 * small enough to work out by hand, with no interpreter or model behind them. The tests pass u, g
 * and the gradient in directly and compare returned codes, stored values and message text. Several
 * objects carry state from one call to the next, so the order of calls inside a test matters.
 * ErrorCapture collects the messages, and take() also empties it, so each later comparison sees
 * just what was written since.
 */
#include "reliability/analysis/FORMAnalysis.h"
#include "reliability/designpoint/MeritFunctionCheck.h"
#include "reliability/designpoint/ReliabilityConvergenceCheck.h"
#include "reliability/designpoint/SearchDirection.h"
#include "reliability/designpoint/StepSizeRule.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

TEST(HLRFSearchDirection, StepsToTheTangentPlane) {
    HLRFSearchDirection direction;
    // At u = 0 with g = 3 and gradient (-1, 0): d = (g / |grad|) alpha = (3, 0).
    ASSERT_EQ(direction.computeSearchDirection(1, Vector{0.0, 0.0}, 3.0, Vector{-1.0, 0.0}), 0);
    // Exact equality holds because the gradient has norm 1 and u = 0 removes the terms in u,
    // leaving 3 * (1, 0).
    EXPECT_EQ(direction.getSearchDirection()(0), 3.0);
    EXPECT_EQ(direction.getSearchDirection()(1), 0.0);
    ErrorCapture capture;
    // A zero gradient has no direction to normalise, so the call must report failure through a
    // negative code.
    EXPECT_LT(direction.computeSearchDirection(1, Vector{0.0, 0.0}, 3.0, Vector{0.0, 0.0}), 0);
    EXPECT_NE(capture.take().find("the norm of the gradient is zero."), std::string::npos);
}

TEST(FixedStepSizeRule, ShortensWithinASearchAndStartsAgainAtTheNext) {
    FixedStepSizeRule rule(1.0);
    const Vector u{1.0, 0.0}, far{40.0, 0.0}, gradient{1.0, 0.0};
    ErrorCapture capture;
    ASSERT_EQ(rule.computeStepSize(u, gradient, 1.0, far, 1, 0), 0);
    EXPECT_NE(capture.take().find("reducing stepSize using modification factor of 0.75"),
              std::string::npos);
    // The distance from the origin changes by 40 s at most 15.
    EXPECT_LE(rule.getStepSize() * 40.0, 15.0);
    // From |u| = 1 the full step would reach 41, so the limit of 15 requires a step of at most
    // 0.375.
    EXPECT_LT(rule.getStepSize(), 1.0);
    // The shortened step stays in the rule until initialize() restores the constructor's value.
    rule.initialize();
    EXPECT_EQ(rule.getStepSize(), 1.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_LT(rule.computeStepSize(u, gradient, 1.0, Vector{nan, 0.0}, 1, 0), 0);
    capture.take();
}

TEST(ConvergenceChecks, CriteriaScaleAndResultCodes) {
    ErrorCapture capture;
    StandardReliabilityConvergenceCheck standard(0.001, 0.001, 0.0, 0);
    standard.setScaleValue(2.0);
    // u parallel to the gradient, g small against the scale: converged.
    EXPECT_EQ(standard.check(Vector{3.0, 0.0}, 0.001, Vector{-1.0, 0.0}), 1);
    // The code tells which criterion failed: -1 for g (1 / 2 against 0.001), -2 for the direction
    // of u, -3 for both.
    EXPECT_EQ(standard.check(Vector{3.0, 0.0}, 1.0, Vector{-1.0, 0.0}), -1);
    EXPECT_EQ(standard.check(Vector{3.0, 3.0}, 0.001, Vector{-1.0, 0.0}), -2);
    EXPECT_EQ(standard.check(Vector{3.0, 3.0}, 1.0, Vector{-1.0, 0.0}), -3);
    // The part of (3, 3) across the gradient is (0, 3), divided here by |u| = sqrt(18).
    EXPECT_NEAR(standard.getCheck2(), 3.0 / std::sqrt(18.0), 1e-12);
    // At the origin that ratio would be 0 / 0; the criterion counts as met, leaving g alone to
    // fail.
    EXPECT_EQ(standard.check(Vector{0.0, 0.0}, 1.0, Vector{-1.0, 0.0}), -1);

    OptimalityConditionReliabilityConvergenceCheck optimality(0.001, 0.001, 4.0, 1);
    optimality.setScaleValue(1.0);
    // A nonzero scale given to the constructor wins over a later setScaleValue().
    EXPECT_EQ(optimality.getScaleValue(), 4.0);
    // Unlike the standard check, this one fails its second criterion at the origin, with a value
    // of 1.
    EXPECT_EQ(optimality.check(Vector{0.0, 0.0}, 0.0, Vector{-1.0, 0.0}), -2);
    EXPECT_EQ(optimality.getCheck2(), 1.0);
    EXPECT_NE(capture.take().find("check1=(  0.000e+00), check2=( 1.000e+00)"), std::string::npos);
    StandardReliabilityConvergenceCheck unscaled(0.001, 0.001, 0.0, 0);
    // With a zero scale g is not divided by it: 0.0001 still passes 0.001, with a warning.
    EXPECT_EQ(unscaled.checkG(0.0001), 1);
    EXPECT_NE(capture.take().find("scale value is zero or has not been set!"), std::string::npos);
}

TEST(MeritFunctionChecks, AdkZhangAndPolakHe) {
    AdkZhangMeritFunctionCheck adkZhang(2.0, 10.0, 0.0);
    const Vector u{3.0, 4.0}, gradient{0.0, 2.0};
    adkZhang.updateMeritParameters(u, 1.0, gradient, -2);
    // The merit is |u|^2 / 2 + c |g|, here with c = |u| / |gradient| = 5 / 2.
    EXPECT_EQ(adkZhang.getMeritFunctionValue(u, 1.0, gradient), 12.5 + 2.5);
    adkZhang.updateMeritParameters(u, 1.0, gradient, 0);
    // Code 0 gives c = 2 * 2.5 + 10 = 15, and the negative g counts by its magnitude.
    EXPECT_EQ(adkZhang.getMeritFunctionValue(u, -1.0, gradient), 12.5 + 15.0);
    // A step that lowers |u| and |g| is accepted; one that raises both is not.
    EXPECT_EQ(adkZhang.check(u, 1.0, gradient, 0.5, Vector{-1.0, -1.0}, 0.5, 0), 0);
    // With c still 15 the merit goes from 27.5 to 16.25 + 30 = 46.25; the accepted step above gave
    // 9.25 + 7.5 = 16.75.
    EXPECT_EQ(adkZhang.check(u, 1.0, gradient, 0.5, Vector{1.0, 1.0}, 2.0, 0), -1);

    PolakHeSearchDirectionAndMeritFunction polakHe(1.0, 1.0);
    ErrorCapture capture;
    ASSERT_EQ(polakHe.computeSearchDirection(1, Vector{0.0, 0.0}, 20.0, Vector{-1.0, 0.0}), 0);
    EXPECT_NE(capture.take().find("outside "), std::string::npos);
    // The same g on the next call writes nothing, so the warning is not repeated.
    polakHe.computeSearchDirection(2, Vector{0.0, 0.0}, 20.0, Vector{-1.0, 0.0});
    EXPECT_EQ(capture.take(), "");
}

TEST(FORMStorage, KeepsItsFourResultsAndRefusesOthers) {
    FORMStorage storage;
    Information alpha(Vector{0.6, 0.8}), beta(2.5), result;
    // Reading a known name before it is set fails too, not just reading an unknown one.
    EXPECT_EQ(storage.getVariable("alphaFORM", result), -1);
    EXPECT_EQ(storage.setVariable("alphaFORM", alpha), 0);
    EXPECT_EQ(storage.setVariable("betaFORM", beta), 0);
    ASSERT_EQ(storage.getVariable("alphaFORM", result), 0);
    EXPECT_EQ(result.getData()(1), 0.8);
    ASSERT_EQ(storage.getVariable("betaFORM", result), 0);
    EXPECT_EQ(result.doubleValue, 2.5);
    ErrorCapture capture;
    EXPECT_EQ(storage.setVariable("gammaFORM", alpha), -1);
    EXPECT_EQ(storage.getVariable("gammaFORM", result), -1);
    EXPECT_EQ(capture.take(), "FORMStorage:: unknown variable gammaFORM in setVariable()\n"
                              "FORMStorage:: unknown variable gammaFORM in getVariable()\n");
}

} // namespace
} // namespace velmora
