/*
 * Checks that accelerations are integrated to velocities and displacements with the expected
 * accuracy, from rest and at times in any order. The integrators are measured by their order of
 * convergence, and the ground motions against results worked out by hand. A motion without an
 * integrator falls back on a default and warns about it.
 */
#include "domain/loads/motion/InterpolatedGroundMotion.h"
#include "domain/loads/motion/RunningIntegral.h"
#include "domain/loads/series/PathSeries.h"
#include "domain/loads/series/PeriodicSeries.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

TEST(TimeSeriesIntegrator, ConvergesAtTheOrderOfItsRule) {
    // A sine shifted by a quarter period is a cosine, whose integral from 0 is the sine.
    const TrigSeries cosine(
        0, {.tFinish = 10, .period = 2 * std::numbers::pi, .phaseShift = std::numbers::pi / 2});
    const auto order = [&](const TimeSeriesIntegrator& rule, double time) {
        const auto error = [&](double delta) {
            return rule.integrate(cosine, delta)->getFactor(time) - std::sin(time);
        };
        // For an error that goes with delta to the power p, a third of the step divides the error
        // by 3^p, and the logarithm to base 3 gives p. The factor 3 also keeps an odd number of
        // steps odd: 99 becomes 297.
        return std::log(error(0.01) / error(0.01 / 3)) / std::log(3.0);
    };
    EXPECT_NEAR(order(TrapezoidalTimeSeriesIntegrator(), 0.9), 2, 0.05);
    for (const double afterEvenOrOddSteps : {0.9, 0.99})
        EXPECT_GT(order(SimpsonTimeSeriesIntegrator(), afterEvenOrOddSteps), 3.9);
}

TEST(GroundMotion, IntegratesFromRestToAnyTimeAndWarnsOnce) {
    ErrorCapture errors;
    GroundMotion motion({.accel = std::make_unique<ConstantSeries>(0, 2), .factor = 3});
    EXPECT_TRUE(near(motion.getDispVelAccel(-1), Vector(3), 0));
    EXPECT_EQ(motion.getDisp(0), 0);
    EXPECT_NE(errors.take().find("default integration"), std::string::npos);
    // The acceleration is 2 * 3 = 6, so the velocity is 6 t and the displacement 3 t^2. Asking for
    // 1 after 10 must give the earlier values again.
    EXPECT_TRUE(near(motion.getDispVelAccel(10), {300, 60, 6}, 1e-9));
    EXPECT_TRUE(near(motion.getDispVelAccel(1), {3, 6, 6}, 1e-9));
    EXPECT_EQ(errors.text(), "");
    EXPECT_THROW(motion.getVel(1e300), CommandAbandoned);
}

TEST(GroundMotion, KeepsTheDisplacementThatALatePulseLeaves) {
    ErrorCapture errors;
    const PathSeries::Parameters late{.timeIncr = 1, .startTime = 5};
    GroundMotion motion({.accel = std::make_unique<PathSeries>(0, Vector{0, 1, 0, -1, 0}, late)});
    // The two triangular pulses have the areas 1 and -1 and lie 2 apart, so the ground ends at
    // rest, displaced by 2.
    EXPECT_TRUE(near(motion.getDispVelAccel(50), {2, 0, 0}, 1e-9));
    EXPECT_NEAR(motion.getPeakVel(), 1, 1e-9);
    EXPECT_NEAR(motion.getPeakDisp(), 2, 1e-9);

    InterpolatedGroundMotion reversed({{&motion, -3}, {&motion, 1}});
    // The factors add up to -2, and the peak is the largest signed value. The acceleration reaches
    // -2 * -1 = 2, while the velocity, -2 times something that is not negative, never exceeds 0.
    EXPECT_NEAR(reversed.getPeakAccel(), 2, 1e-9);
    EXPECT_NEAR(reversed.getPeakVel(), 0, 1e-9);
}

} // namespace
} // namespace velmora
