/*
 * Builds the parts of a random process directly, without an interpreter, and compares them with
 * closed formulas, numerical derivatives or exact messages. Filters shape the response to one
 * pulse, modulating functions scale it over time, and spectra give an amplitude by frequency. The
 * two series at the end combine such parts into a load factor: one from a spectrum and random
 * draws, the other from modulating functions and pulse amplitudes. Inconsistent input to a
 * constructor is reported on the error stream, which the tests capture, and does not throw.
 */
#include "core/Information.h"
#include "domain/loads/series/DiscretizedRandomProcessSeries.h"
#include "domain/loads/series/SimulatedRandomProcessSeries.h"
#include "domain/parameter/Parameter.h"
#include "reliability/RandomGenerators.h"
#include "reliability/RandomProcessComponents.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

std::shared_ptr<Filter> someFilter() {
    return std::make_shared<StandardLinearOscillatorDisplacementFilter>(1, 0.5, 0.05);
}

TEST(ModulatingFunctions, FollowTheirFormulas) {
    // Corners at 1, 2, 4 and 6, height 3. At 1.5 the rise is half done, 3 * 0.5 = 1.5; at 5 the
    // fall is, 3 * (6 - 5) / (6 - 4) = 1.5.
    TrapezoidalModulatingFunction trapezoid(1, someFilter(), 1, 2, 4, 6, 3);
    const double times[] = {0.5, 1, 1.5, 2, 3, 4, 5, 6, 7};
    const double values[] = {0, 0, 1.5, 3, 3, 3, 1.5, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(trapezoid.getAmplitude(times[i]), values[i]) << times[i];
    EXPECT_EQ(trapezoid.getMaxAmplitude(), 3);

    // Rises as (t / 5)^2 up to 5, holds 1 up to 10 and then decays. The points just below 5 check
    // that the rise meets the plateau without a jump: (5 - 1e-9)^2 / 25 differs from 1 by about
    // 4e-10.
    KooModulatingFunction koo(2, someFilter(), 5, 10);
    EXPECT_EQ(koo.getAmplitude(-1), 0);
    EXPECT_DOUBLE_EQ(koo.getAmplitude(4.999999), 4.999999 * 4.999999 / 25);
    EXPECT_EQ(koo.getAmplitude(5), 1);
    EXPECT_EQ(koo.getAmplitude(10), 1);
    EXPECT_NEAR(koo.getAmplitude(5 - 1e-9), 1, 1e-9);
    EXPECT_DOUBLE_EQ(koo.getAmplitude(12), std::exp(-1.0));

    // The formula is 2 * t^3 * exp(-0.5 t), whose derivative vanishes at t = 3 / 0.5 = 6; the
    // points 5.9 and 6.1 on either side must lie lower.
    GammaModulatingFunction gamma(3, someFilter(), 2, 3, 0.5);
    EXPECT_DOUBLE_EQ(gamma.getMaxAmplitude(), gamma.getAmplitude(3 / 0.5));
    EXPECT_LT(gamma.getAmplitude(5.9), gamma.getMaxAmplitude());
    EXPECT_LT(gamma.getAmplitude(6.1), gamma.getMaxAmplitude());
    EXPECT_DOUBLE_EQ(gamma.getAmplitude(2), 2 * 8 * std::exp(-1.0));

    ConstantModulatingFunction constant(4, someFilter(), 0.7);
    EXPECT_EQ(constant.getAmplitude(-3), 0.7);

    ErrorCapture capture;
    KooModulatingFunction(5, someFilter(), 10, 5);
    TrapezoidalModulatingFunction(6, someFilter(), 1, 3, 2, 4, 1);
    EXPECT_EQ(capture.text(), "WARNING: Inconsistent input to Koo Modulating Function\n"
                              "WARNING: Inconsistent input to Trapezoidal Modulating Function\n");
}

TEST(Filters, FollowTheirFormulas) {
    const double T = 0.4, zeta = 0.05;
    const double wn = 6.28318530717958 / T, wd = wn * std::sqrt(1 - zeta * zeta);
    const double t = 0.13, decay = std::exp(-zeta * wn * t);
    StandardLinearOscillatorDisplacementFilter displacement(1, T, zeta);
    StandardLinearOscillatorVelocityFilter velocity(2, T, zeta);
    StandardLinearOscillatorAccelerationFilter acceleration(3, T, zeta);
    KooFilter koo(4, T, zeta);
    EXPECT_DOUBLE_EQ(displacement.getAmplitude(t), decay * std::sin(wd * t));
    // The velocity and acceleration responses are the derivatives of the displacement's.
    const double h = 1e-6;
    EXPECT_NEAR(velocity.getAmplitude(t),
                (displacement.getAmplitude(t + h) - displacement.getAmplitude(t - h)) / (2 * h),
                1e-6);
    EXPECT_NEAR(acceleration.getAmplitude(t),
                (velocity.getAmplitude(t + h) - velocity.getAmplitude(t - h)) / (2 * h), 1e-4);
    EXPECT_NEAR(koo.getAmplitude(t),
                -decay * (2 * zeta * wn * std::cos(wd * t) +
                          wn / std::sqrt(1 - zeta * zeta) * std::sin(wd * t)),
                1e-12);
    // A filter must not respond before its pulse. The list's type is spelled out because the four
    // addresses have different pointer types, from which no common one could be deduced.
    for (Filter* filter :
         std::initializer_list<Filter*>{&displacement, &velocity, &acceleration, &koo})
        EXPECT_EQ(filter->getAmplitude(-0.001), 0);
    EXPECT_EQ(displacement.getAmplitude(0), 0);
    // The peak of the displacement response lies where its derivative vanishes.
    const double peak = displacement.getTimeOfMaxAmplitude();
    EXPECT_NEAR(velocity.getAmplitude(peak), 0, 1e-12);
    EXPECT_NEAR(displacement.getMaxAmplitude(), displacement.getAmplitude(peak), 1e-12);

    ErrorCapture capture;
    EXPECT_EQ(velocity.getMaxAmplitude(), 0);
    EXPECT_EQ(acceleration.getTimeOfMaxAmplitude(), 0);
    EXPECT_EQ(capture.text(),
              "ERROR: The getMaxAmplitude() method is not implemented for velocity filter.\n"
              "ERROR: The getTimeOfMaxAmplitude() method is not implemented for acceleration "
              "filter.\n");
}

TEST(Filters, PulsesOfWhiteNoiseAndOfTheNewOscillator) {
    // The pulse is 1 / 0.02 = 50 high. Its window reaches slightly below 0, past -5e-8 but not to
    // -1e-6, so rounding in a time difference does not lose a pulse that starts at that very
    // instant. It closes after 5e-6 and no later than 1e-5.
    NewWhitenoiseFilter noise(1, 0.02);
    EXPECT_EQ(noise.getAmplitude(0), 50);
    EXPECT_EQ(noise.getAmplitude(5e-6), 50);
    EXPECT_EQ(noise.getAmplitude(1e-5), 0);
    EXPECT_EQ(noise.getAmplitude(-1e-6), 0);
    EXPECT_EQ(noise.getAmplitude(-5e-8), 50);

    // As dt shrinks, the difference quotient tends to the derivative of g, which is
    // e^{-at}((b² - a²)/b sin bt + 2a cos bt).
    const double T = 0.5, zeta = 0.1, dt = 1e-7;
    NewStandardLinearOscillatorAccelerationFilter pulse(2, T, zeta, dt);
    const double wn = 2 * std::acos(-1.0) / T, a = zeta * wn, b = wn * std::sqrt(1 - zeta * zeta);
    const double t = 0.21;
    const double derivative =
        std::exp(-a * t) * ((b * b - a * a) / b * std::sin(b * t) + 2 * a * std::cos(b * t));
    // The quotient over dt differs from the derivative by a relative amount of order wn * dt,
    // about 12.6 * 1e-7 = 1.3e-6, which the bound of 1e-5 covers.
    EXPECT_NEAR(pulse.getAmplitude(t), derivative, 1e-5 * std::fabs(derivative));
    EXPECT_EQ(pulse.getAmplitude(-2e-7), 0);
    EXPECT_EQ(pulse.getAmplitude(-5e-8), pulse.getAmplitude(0));
    NewStandardLinearOscillatorAccelerationFilter still(3, 0, zeta, dt);
    EXPECT_EQ(still.getAmplitude(0.3), 0);
}

TEST(Spectra, FollowTheirFormulas) {
    PointsSpectrum points(1, {1, 2, 3}, {10, 20, 40});
    // Between the points the amplitude is interpolated: at 2.5 it is 20 + 0.5 * (40 - 20) = 30.
    // Both end frequencies belong to the range, and outside it the result is 0.
    const double at[] = {1.5, 2, 2.5, 1, 3, 3.5, 0.5};
    const double expected[] = {15, 20, 30, 10, 40, 0, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(points.getAmplitude(at[i]), expected[i]) << at[i];
    EXPECT_EQ(points.getMinFrequency(), 1);
    EXPECT_EQ(points.getMaxFrequency(), 3);
    EXPECT_EQ(PointsSpectrum(2, Vector(), Vector()).getAmplitude(1), 0);

    NarrowBandSpectrum band(3, 2, 4, 0.3);
    EXPECT_EQ(band.getAmplitude(2), 0.3);
    EXPECT_EQ(band.getAmplitude(4), 0.3);
    EXPECT_EQ(band.getAmplitude(4.01), 0);

    const double alpha = 0.0081, wp = 0.8, gamma = 3.3;
    JonswapSpectrum jonswap(4, 0.3, 3, alpha, wp, gamma);
    EXPECT_EQ(jonswap.getAmplitude(0.299), 0);
    EXPECT_GT(jonswap.getAmplitude(0.3), 0);
    // At the peak frequency gamma applies in full: 0.0081 * 0.8^-5 * exp(-1.25) is about 0.00708,
    // times 3.3 about 0.0234.
    const double plain = alpha * std::pow(wp, -5) * std::exp(-1.25);
    EXPECT_NEAR(jonswap.getAmplitude(wp), plain * gamma, 1e-15);

    ErrorCapture capture;
    PointsSpectrum(5, {1, 3, 2}, {1, 2});
    EXPECT_EQ(capture.text(), "Number of points to PointsSpectrum is not consistent!\n"
                              "ERROR: The given Spectrum frequencies are not consequtive!\n");
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

TEST(RandomProcessSeries, SimulatedBySpectralRepresentation) {
    auto spectrum = std::make_shared<NarrowBandSpectrum>(1, 0, 10, 0.3);
    GeneralRandGenerator generator(1, 17), reference(1, 17);
    SimulatedRandomProcessSeries series(0, generator, spectrum, 1, 2.0);
    EXPECT_EQ(series.getIntervalWidth(), 10);
    // The reference generator is made like the first, so it repeats the numbers of the series as
    // long as the draws keep their order: uniform phase first, then normal amplitude.
    reference.generateUniformNumbers(1, 0.0, 6.28318530717958);
    const double theta = (*reference.getGeneratedNumbers())(0);
    reference.generateStdNormalNumbers(1);
    const double A = (*reference.getGeneratedNumbers())(0);
    EXPECT_EQ(series.getFactor(0.0), 0.0);
    // One interval from 0 to 10 has its centre at 5 and width 10, so the amplitude is sqrt(2 * 0.3
    // * 10) * A = sqrt(6) * A. The mean of 2.0 is added, though not at time 0, where the factor is
    // 0.
    EXPECT_NEAR(series.getFactor(0.7), std::cos(5 * 0.7 + theta) * std::sqrt(0.3 * 20) * A + 2.0,
                1e-14);
    // The next series draws on.
    SimulatedRandomProcessSeries next(0, generator, spectrum, 1, 2.0);
    EXPECT_NE(next.getFactor(0.7), series.getFactor(0.7));
}

TEST(RandomProcessSeries, DiscretizedKeepsItsModulatingFunctions) {
    auto filter = std::make_shared<StandardLinearOscillatorDisplacementFilter>(1, 0.5, 0.05);
    std::vector<std::shared_ptr<ModulatingFunction>> functions{
        std::make_shared<ConstantModulatingFunction>(1, filter, 1.0)};
    // The vector is moved into the series below and the filter handle reset, so the modulating
    // function lives on through the series and not through the test.
    std::weak_ptr<ModulatingFunction> held = functions[0];
    DiscretizedRandomProcessSeries series(0, {.mean = 0.4, .maxStdv = 1}, std::move(functions));
    filter.reset();
    EXPECT_FALSE(held.expired());
    Parameter parameter(1);
    const std::string_view word[] = {"2.5"};
    Words words(word);
    EXPECT_EQ(series.setParameter(words, parameter), 0);
    Information value;
    value.doubleValue = 0.3;
    series.updateParameter(1, value);
    series.activateParameter(1);
    ErrorCapture capture;
    // The scale is 0 until something sets it.
    EXPECT_EQ(series.getFactor(3.0), 0.4);
    EXPECT_EQ(series.getFactorSensitivity(3.0), 0.0);
    EXPECT_EQ(capture.text(), "");
    // The series has one kick-in time, 2.5. Setting a second variable makes the counts differ, and
    // the factor falls back to 0 with a message, dropping even the mean.
    series.updateParameter(2, value);
    EXPECT_EQ(series.getFactor(3.0), 0.0);
    EXPECT_TRUE(capture.contains("number of random variables is not the same as kick-in times."));
}

} // namespace
} // namespace velmora
