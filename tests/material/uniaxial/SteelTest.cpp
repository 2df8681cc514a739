#include "core/Information.h"
#include "core/stream/DummyStream.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Response.h"
#include "support/ErrorCapture.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

// From (0.02, 70.8) the asymptotes meet at (0.016, -49.2), 9 yield strains from the extreme.
const double reversedR = 15 * (1 - 0.925 * 9 / 9.15);

const UniaxialRow rows[] = {
    {.name = "Steel01",
     .definitions = "Steel01 1 60 30000 0.02",
     .amplitude = 0.01,
     .points = {{0.001, 30, 30000}, {0.004, 61.2, 600}, {0.003, 31.2, 30000}, {-0.004, -61.2, 600}},
     .sensitiveTo = {{"fy", 60}, {"E", 30000}, {"b", 0.02}}},
    {.name = "Steel01Isotropic",
     .definitions = "Steel01 1 60 30000 0.02 0.1 1 0.2 2",
     .amplitude = 0.01,
     .points = {{0.004, 61.2},
                {0.003, 31.2},
                {-0.004, -2.4 - 1.1 * 58.8},
                {-0.003, -37.08},
                {0.004, 2.4 + 1.2 * 58.8}},
     .sensitiveTo =
         {{"fy", 60}, {"E", 30000}, {"b", 0.02}, {"a1", 0.1}, {"a2", 1}, {"a3", 0.2}, {"a4", 2}}},
    {.name = "Steel02",
     .definitions = "Steel02 1 60 30000 0.02",
     .amplitude = 0.01,
     .points = {{0.002, 60 * (0.02 + 0.98 * std::pow(2, -1.0 / 15))},
                {0.02, 70.8, 600},
                {0.016, 70.8 - 120 * (0.02 + 0.98 * std::pow(2, -1 / reversedR))}},
     .copyKeepsState = false},
    // So sharp a curve is the bilinear one; a strain range of 2 a2 yield strains shifts it by a1.
    {.name = "Steel02PrestressedIsotropic",
     .definitions = "Steel02 1 60 30000 0.02 100 0 0.15 0.1 3 0 1 30",
     .amplitude = 0.01,
     .points = {{0, 30, 30000}, {0.009, 64.8, 600}, {-0.011, -6 - 1.1 * 58.8, 600}},
     .copyKeepsState = false},
    {.name = "Steel2",
     .definitions = "Steel2 1 60 30000 0.02",
     .amplitude = 0.01,
     .points = {{0.002, 60 * (0.02 + 0.98 * std::pow(2, -1.0 / 15))},
                {0.02, 70.8, 600},
                {0.016, 70.8 - 120 * (0.02 + 0.98 * std::pow(2, -1 / reversedR))}},
     .copyKeepsState = false},
    // Shift factors of zero leave the asymptotes alone, whatever a2 and a4 are.
    {.name = "Steel2WithoutShift",
     .definitions = "Steel2 1 60 30000 0.02 15 0.925 0.15 0 0 0 0",
     .amplitude = 0.01,
     .points = {{0.02, 70.8, 600},
                {0.016, 70.8 - 120 * (0.02 + 0.98 * std::pow(2, -1 / reversedR))}},
     .copyKeepsState = false},
    // Nearly bilinear. Unloading from 3 yield strains shifts the next asymptote by 1.2; the short
    // reload then resumes the first branch, its secant capped at E0 until it reaches it.
    {.name = "Steel2ResumesItsBranch",
     .definitions = "Steel2 1 60 30000 0.02 100 0 0.15 0.1 1 0.1 1",
     .amplitude = 0.01,
     .points = {{0.006, 62.4, 600},
                {0.0055, 47.4, 30000},
                {0.0058, 56.4, 30000},
                {0.0064, 62.64, 600},
                {-0.008, -70.56 - 600 * (0.008 + 57.624 / 29400), 600}},
     .copyKeepsState = false},
    {.name = "OriginCentered",
     .definitions = "OriginCentered 1 1 0.001 1.5 0.003 1.8 0.01",
     .amplitude = 0.012,
     .points = {{0.002, 1.25, 250},
                {0.001, 0.625, 625},
                {0.0025, 1.375, 250},
                {-0.0005, -0.5, 1000},
                {0.0001, 0.055, 550},
                {0.02, 1.8, 0}},
     .copyKeepsState = false},
    // From the reversal, a strain of 2 fy / E0 + a takes the stress down by 2 fy.
    {.name = "RambergOsgoodSteel",
     .definitions = "RambergOsgoodSteel 1 50 29000 0.002 10",
     .amplitude = 0.01,
     .points = {{0.002 + 50 / 29000.0, 50, 1 / (0.002 * 10 / 50 + 1 / 29000.0)},
                {0.002 + 50 / 29000.0 - 0.002 - 100 / 29000.0, -50,
                 1 / (0.002 * 10 / 100 + 1 / 29000.0)}},
     .tolerance = 1e-7,
     .copyKeepsState = false},
    // Yield at sy, fu at su and beyond, unloading with Ke to zero at s0 = 0.6 - 90 / 3000, and
    // the reloading curve leaving s0 with the slope Ke. The curves' tangents hold their exponent.
    {.name = "Bond_SP01",
     .definitions = "Bond_SP01 1 60 0.02 90 0.5 0.4 0.8",
     .amplitude = 0.6,
     .points = {{0.02, 60, 3000},
                {0.5, 90, 0},
                {0.6, 90, 0},
                {0.59, 60, 3000},
                {0.57, 0, 3000},
                {-0.01, -30, 3000}},
     .tolerance = 1e-6,
     .exactTangent = false},
};
INSTANTIATE_TEST_SUITE_P(Steel, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using SteelResponses = UniaxialFixture;

// The response words number the gradients from 1.
TEST_F(SteelResponses, StressSensitivityOfEachGradient) {
    const auto material = make("Steel01 1 60 30000 0.02");
    Parameter parameter(1);
    const std::string_view fy = "fy";
    ASSERT_EQ(material->setParameter({&fy, 1}, parameter), 0);
    parameter.activate(true);
    const double strainGradients[] = {1e-5, -3e-5};
    for (const double strain : {0.001, 0.004}) {
        material->setTrialStrain(strain);
        for (int gradIndex = 0; gradIndex < 2; ++gradIndex)
            ASSERT_EQ(material->commitSensitivity(strainGradients[gradIndex] * strain / 0.001,
                                                  gradIndex, 2),
                      0);
        material->commitState();
    }
    material->setTrialStrain(0.003);
    ASSERT_NE(material->getStressSensitivity(0, false), material->getStressSensitivity(1, false));
    for (int gradIndex = 0; gradIndex < 2; ++gradIndex) {
        const std::string word = "stressSensitivity " + std::to_string(gradIndex + 1);
        const std::string_view words[] = {word};
        DummyStream output;
        const auto response = material->setResponse(words, output);
        ASSERT_TRUE(response);
        ASSERT_EQ(response->getResponse(), 0);
        EXPECT_EQ(response->getInformation().doubleValue,
                  material->getStressSensitivity(gradIndex, false))
            << word;
    }
}

// A steep curve, pulled far at once, overshoots to a stress whose power no double holds: the
// trial fails rather than answer what its iteration left, and a shorter step finds the curve.
TEST_F(SteelResponses, RambergOsgoodFailsATrialItsIterationCannotSolve) {
    const auto material = make("RambergOsgoodSteel 1 50 29000 0.002 400");
    {
        ErrorCapture errors;
        EXPECT_EQ(material->setTrialStrain(0.05), -1);
        EXPECT_EQ(errors.text(), "Newton\u0096Raphson method does NOT converge at eps=0.05\n");
    }
    ASSERT_EQ(material->setTrialStrain(0.002), 0);
    // 0.002 = s / 29000 + 0.002 (s / 50)^400 has its root just below the yield stress.
    const double s = material->getStress();
    EXPECT_NEAR(s / 29000 + 0.002 * std::pow(s / 50, 400), 0.002, 1e-12);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

using BondSlip = UniaxialFixture;

// mu = (su - sy) / sy = 24; at 0.1 the normalised slip is 4 and x = 4 / 20.
TEST_F(BondSlip, CurvesFromYieldToItsUltimateStress) {
    const auto material = make("Bond 1 60 0.02 90 0.5 0.4 0.8");
    const double A = std::pow(1 / (24 * 0.4), 1.01) + std::pow(0.2, 1.01);
    ASSERT_EQ(material->setTrialStrain(0.1), 0);
    EXPECT_NEAR(material->getStress(), 60 + 30 * 0.2 / std::pow(A, 1 / 1.01), 1e-12);
    const double tangent = material->getTangent();
    const double h = 1e-7;
    material->setTrialStrain(0.1 + h);
    const double above = material->getStress();
    material->setTrialStrain(0.1 - h);
    EXPECT_NEAR(tangent, (above - material->getStress()) / (2 * h), 1e-5 * tangent);

    material->setTrialStrain(0.02 + 1e-9);
    EXPECT_NEAR(material->getTangent(), 0.4 * 30 / 0.02, 1e-3);
}

// The bound the first loading sets on the other side is kept however many trials it took.
TEST_F(BondSlip, KeepsTheFirstBoundWhateverTheTrials) {
    const auto once = make("Bond_SP01 1 60 0.02 90 0.5 0.4 0.8");
    const auto twice = make("Bond_SP01 1 60 0.02 90 0.5 0.4 0.8");
    once->setTrialStrain(0.01);
    twice->setTrialStrain(0.01);
    twice->setTrialStrain(0.01);
    for (const double slip : {0.01, 0.1, 0.05, -0.003, -0.01, 0.02}) {
        once->setTrialStrain(slip);
        twice->setTrialStrain(slip);
        EXPECT_EQ(once->getStress(), twice->getStress()) << slip;
        once->commitState();
        twice->commitState();
    }
}

// A reloading curve ends at its target: a slip a rounding short of the extreme that it aims at
// gives the stress there, though its distance from the curve's start, farther on the other side,
// rounds to the target's.
TEST_F(BondSlip, ReloadsToTheStressOfItsTargetWithinRounding) {
    for (const double extreme : {-0.21389606301144381550, 0.1, -0.3, 0.37}) {
        const auto material = make("Bond_SP01 1 60 0.02 90 0.5 0.4 0.8");
        ASSERT_EQ(material->setTrialStrain(extreme), 0);
        const double atExtreme = material->getStress();
        material->commitState();
        ASSERT_EQ(material->setTrialStrain(-2.4 * extreme), 0);
        material->commitState();
        double slip = extreme;
        for (int step = 0; step < 8; ++step) {
            slip = std::nextafter(slip, 0.0);
            ASSERT_EQ(material->setTrialStrain(slip), 0);
            EXPECT_NEAR(material->getStress(), atExtreme, 1e-9) << extreme << " " << step;
            EXPECT_TRUE(std::isfinite(material->getTangent())) << extreme << " " << step;
        }
    }
}

} // namespace
} // namespace velmora
