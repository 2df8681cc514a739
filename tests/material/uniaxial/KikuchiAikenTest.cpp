#include "material/uniaxial/device/KikuchiAikenBearings.h"
#include "support/ErrorCapture.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

// A lead-rubber bearing of rubber area 0.5, thickness 0.2 and modulus 4e5 with a lead plug of
// area 0.03, yield stress 8.33e6 and post-yield modulus 5.88e5; initial over post-yield stiffness
// 13. At a strain of 1 the coefficients of type 1 are all 1.
constexpr const char* leadRubber = "KikuchiAikenLRB 1 1 0.5 0.2 4e5 0.03 8.33e6 5.88e5 13";
constexpr double hr = 0.2;
constexpr double Qd = 0.03 * 8.33e6;
constexpr double Kd = 0.5 * 4e5 / hr + 0.03 * 5.88e5 / hr;
constexpr double Ku = 13 * Kd;

// A bearing of compound 1, area 0.5 and thickness 0.2.
constexpr const char* highDamping = "KikuchiAikenHDR 1 X0.6 0.5 0.2";

/// The work of the force around a cycle between -amplitude and amplitude, after a first loading
/// to the amplitude, by the trapezoidal rule.
double loopWork(UniaxialMaterial& material, double amplitude) {
    const int steps = 4000;
    for (int i = 1; i <= steps; ++i) {
        material.setTrialStrain(amplitude * i / steps);
        material.commitState();
    }
    double work = 0;
    double strain = amplitude, stress = material.getStress();
    for (const double target : {-amplitude, amplitude})
        for (int i = 1; i <= 2 * steps; ++i) {
            const double next = strain + (target - strain) / (2 * steps - i + 1);
            material.setTrialStrain(next);
            material.commitState();
            work += 0.5 * (stress + material.getStress()) * (next - strain);
            strain = next;
            stress = material.getStress();
        }
    return work;
}

// Below a strain of 0.05 the lead-rubber bearing is linear at Keq(0.05), with
// cQd(0.05) = 2.036 · 0.05^0.41 and cKd(0.05) = 0.779 · 0.05^-0.43; the high-damping one at
// Geq(0.05) ar / hr.
const double K0 =
    (0.05 * hr * 0.779 * std::pow(0.05, -0.43) * Kd + 2.036 * std::pow(0.05, 0.41) * Qd) /
    (0.05 * hr);
const double K0H = 0.68385 * std::pow(0.05, -0.39964) * 1e6 * 0.5 / hr;

// The bearings' turning points do not travel.
const UniaxialRow rows[] = {
    {.name = "KikuchiAikenLRB",
     .definitions = leadRubber,
     .amplitude = 0.4,
     .points = {{0.005, K0 * 0.005, K0}, {-0.008, -K0 * 0.008, K0}},
     .exactTangent = false,
     .restorable = false},
    {.name = "KikuchiAikenHDR",
     .definitions = highDamping,
     .amplitude = 0.4,
     .points = {{0.005, K0H * 0.005, K0H}, {-0.008, -K0H * 0.008, K0H}},
     .exactTangent = false,
     .restorable = false},
};

INSTANTIATE_TEST_SUITE_P(KikuchiAiken, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using KikuchiAikenBearings = UniaxialFixture;

TEST_F(KikuchiAikenBearings, ASteadyCycleAtUnitStrainDissipatesTheEquivalentDamping) {
    // Lead rubber: Keq = Kd + Qd / ua and the damping of the bilinear loop, at ua = hr.
    const double Keq = Kd + Qd / hr;
    const double heq = (2 * Qd / std::numbers::pi) * (1 - Qd / ((Ku - Kd) * hr)) / (Kd * hr + Qd);
    const auto lrb = make(leadRubber);
    EXPECT_NEAR(loopWork(*lrb, hr), 2 * std::numbers::pi * heq * Keq * hr * hr,
                1e-5 * Keq * hr * hr);
    EXPECT_NEAR(lrb->getStress(), Keq * hr, 1e-6 * Keq * hr);

    // High-damping rubber: the published fits of compound 1 at a strain of 1.
    const double Geq = 0.68385 * 1e6;
    const double heqH = 0.23834 - 0.028108 - 0.000087664;
    const double KeqH = Geq * 0.5 / hr;
    const auto hdr = make(highDamping);
    EXPECT_NEAR(loopWork(*hdr, hr), 2 * std::numbers::pi * heqH * KeqH * hr * hr,
                1e-5 * KeqH * hr * hr);
}

TEST_F(KikuchiAikenBearings, LargeLoopsWithBranchCoefficientsDissipateTheEquivalentDamping) {
    // Lead rubber at a strain of 2.5: cQd 1, cKd = 0.0482025 · 0.25 + 0.92019, cHeq =
    // 0.036375 · 0.25 + 1; beyond a strain of 2 the branches carry the coefficient c.
    const double ua = 2.5 * hr;
    const double cKd = 0.0482025 * 0.25 + 0.92019;
    const double Keq = cKd * Kd + Qd / ua;
    const double heq = (2 * Qd / std::numbers::pi) * (1 - Qd / ((cKd * Ku - cKd * Kd) * ua)) /
                       (cKd * Kd * ua + Qd) * (0.036375 * 0.25 + 1);
    const auto lrb = make(leadRubber);
    const double expected = 2 * std::numbers::pi * heq * Keq * ua * ua;
    EXPECT_NEAR(loopWork(*lrb, ua), expected, 2e-4 * expected);

    // Compound 1 at a strain of 2.
    const double Geq = (1.1015 - 0.61971 * 2 + 0.22056 * 4 - 0.0222 * 8) * 1e6;
    const double heqH = 0.23834 - 0.028108 * 2 - 0.000087664 * 4;
    const double KeqH = Geq * 0.5 / hr;
    const auto hdr = make(highDamping);
    const double expectedH = 2 * std::numbers::pi * heqH * KeqH * (2 * hr) * (2 * hr);
    EXPECT_NEAR(loopWork(*hdr, 2 * hr), expectedH, 2e-4 * expectedH);
}

TEST_F(KikuchiAikenBearings, FirstLoadingIsLinearAtTheInitialStiffness) {
    // Below a strain of 0.05: Keq(0.05) u, with cQd(0.05) = 2.036 · 0.05^0.41 and
    // cKd(0.05) = 0.779 · 0.05^-0.43.
    const double ua = 0.05 * hr;
    const double K0 =
        (ua * 0.779 * std::pow(0.05, -0.43) * Kd + 2.036 * std::pow(0.05, 0.41) * Qd) / ua;
    const auto lrb = make(leadRubber);
    EXPECT_NEAR(lrb->getInitialTangent(), K0, 1e-6 * K0);
    for (const double u : {0.002, 0.006, -0.004}) {
        lrb->setTrialStrain(u);
        EXPECT_NEAR(lrb->getStress(), K0 * u, 1e-6 * K0 * std::abs(u));
        EXPECT_NEAR(lrb->getTangent(), K0, 1e-6 * K0);
        lrb->commitState();
    }
    const auto hdr = make(highDamping);
    EXPECT_NEAR(hdr->getInitialTangent(), K0H, 1e-6 * K0H);
    hdr->setTrialStrain(0.005);
    EXPECT_NEAR(hdr->getStress(), K0H * 0.005, 1e-6 * K0H);
    EXPECT_EQ(make("KikuchiAikenHDR 1 1 0.5 0.2")->getInitialTangent(), hdr->getInitialTangent());
}

TEST_F(KikuchiAikenBearings, TheTurningPointsSurviveSixHundredReversals) {
    for (const char* definition : {leadRubber,
                                   "KikuchiAikenLRB 1 1 0.5 0.2 4e5 0.03 8.33e6 5.88e5 13 "
                                   "-coMSS 2 2",
                                   highDamping}) {
        SCOPED_TRACE(definition);
        const auto material = make(definition);
        material->setTrialStrain(0.5);
        material->commitState();
        const double envelope = material->getStress();
        // Loops that shrink about the middle nest one inside the other.
        double lowest = INFINITY, highest = -INFINITY;
        for (int k = 1; k <= 600; ++k) {
            const double u = (k % 2 == 0 ? 0.2 : -0.2) * (1 - k / 1000.0);
            material->setTrialStrain(u);
            ASSERT_TRUE(std::isfinite(material->getStress())) << k;
            material->commitState();
            lowest = std::min(lowest, material->getStress());
            highest = std::max(highest, material->getStress());
        }
        EXPECT_LT(highest, envelope);
        EXPECT_GT(lowest, -envelope);
        // Back out to the largest amplitude, the force is on the envelope again.
        for (int i = 1; i <= 100; ++i) {
            material->setTrialStrain(0.5 * i / 100);
            material->commitState();
        }
        EXPECT_NEAR(material->getStress(), envelope, 1e-9 * envelope);
    }
}

TEST_F(KikuchiAikenBearings, AnOvershootingTrialLeavesNoTrace) {
    const auto material = make(leadRubber);
    for (const double u : {0.1, 0.05}) {
        material->setTrialStrain(u);
        material->commitState();
    }
    material->setTrialStrain(0.04);
    const double expected = material->getStress();
    material->revertToLastCommit();
    // An iterate far past the amplitude, discarded.
    material->setTrialStrain(0.3);
    material->revertToLastCommit();
    material->setTrialStrain(0.04);
    EXPECT_EQ(material->getStress(), expected);
}

TEST_F(KikuchiAikenBearings, WordsThatNameNothingFailTheCommand) {
    const std::pair<const char*, const char*> cases[] = {
        {"KikuchiAikenLRB x 1 0.5 0.2 4e5 0.03 8.33e6 5.88e5 13",
         "WARNING KikuchiAikenLRB invalid tag\nInput command:"},
        {"KikuchiAikenLRB 1 1 0.5 0 4e5 0.03 8.33e6 5.88e5 13",
         "WARNING KikuchiAikenLRB invalid hr"},
        {"KikuchiAikenLRB 1 2 0.5 0.2 4e5 0.03 8.33e6 5.88e5 13", "type 2 has no coefficients"},
        {"KikuchiAikenLRB 1 1 0.5 0.2 4e5 0.03 8.33e6 5.88e5 13 -coKQ 1",
         "WAINING KikuchiAikenLRB invalid optional arguments"},
        {"KikuchiAikenHDR 1 3 0.5 0.2", "WARNING invalid KikuchiAikenHDR tp"},
        {"KikuchiAikenHDR 1 1 0.5", "WARNING invalid number of arguments"},
        {"KikuchiAikenHDR 1 1 0.5 0.2 -coGHU 1 -1 1", "WARNING invalid ch\n"},
    };
    expectEachFails([this](const char* definition) { make(definition); }, cases);
}

} // namespace
} // namespace velmora
