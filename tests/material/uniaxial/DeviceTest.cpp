#include "core/Information.h"
#include "domain/CurrentState.h"
#include "material/uniaxial/device/AxialSp.h"
#include "material/uniaxial/device/AxialSpHD.h"
#include "support/ErrorCapture.h"
#include "support/contract/UniaxialContract.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// The relaxation factor of the Maxwell row over the fixture's time step.
const double relaxation = std::exp(-0.01 * 100 * 1 / 10.0);
const double springFactor = (1 + relaxation) * 100 / 2;

// The fuse of the Cast rows: K = 1 6 100 / 6 (10/10)^3 = 100, Py = 1 6 10^2 2 / (4 10) = 30, so
// the yield strain is 0.3 and the hardening stiffness 10.
constexpr const char* fuse = "Cast 1 1 6 10 2 100 10 0.1 20 0.925 0.15 ";

/// The first loading from rest: toward (+-0.3, +-30) with R = 20, amplified by 1/cos(2 strain/L).
UniaxialRow::Point castFirstLoading(double strain) {
    const double normal = strain / 0.3;
    const double dum1 = 1 + std::pow(std::abs(normal), 20);
    const double dum2 = std::pow(dum1, 1 / 20.0);
    const double stress = (0.1 * normal + 0.9 * normal / dum2) * 30;
    const double tangent = (0.1 + 0.9 / (dum1 * dum2)) * 100;
    const double theta = strain / 5;
    return {strain, stress / std::cos(theta),
            tangent / std::cos(theta) +
                stress * std::sin(theta) / (5 * std::cos(theta) * std::cos(theta))};
}

/// A linear oil damper whose relaxation time is the time step, while the rate rises from 0 to 1 and
/// then is given as 0, which holds the committed rate through the step and rests after it: the
/// solutions of F' = v - F.
UniaxialRow linearOilDamper(const char* name, const std::string& method, double tolerance) {
    const double decay = std::exp(-1.0);
    const double afterHold = 1 + (decay - 1) * decay;
    return {
        .name = name,
        .definitions = "BilinearOilDamper 1 100 1 1 1 0 " + method + " 1e-7 1e-12 15",
        .amplitude = 0.1,
        .points = {{0.005, decay, 0, 1}, {0.01, afterHold, 0, 0}, {0.01, afterHold * decay, 0, 0}},
        .tolerance = tolerance};
}

// The slope of the AxialSp row's line from (0.2, 15) to the target point (-0.02, -20).
constexpr double axialSpTarget = 35 / 0.22;

const UniaxialRow rows[] = {
    linearOilDamper("OilDamperDormandPrince", "1", 1e-6),
    linearOilDamper("OilDamperBackwardEuler", "2", 1e-3),
    // A rigid dashpot leaves the spring: the force turns at 0.025, and the gap lasts until 0.005.
    {.name = "OilDamperWithGap",
     .definitions = "BilinearOilDamper 1 100 1e12 1e9 1 0.02",
     .amplitude = 0.1,
     .points = {{0.03, 0.5, 0, 1}, {0.01, 0, 0, -5}, {0.006, 0, 0, -5}, {0.004, -5, 0, -5}},
     .exactTangent = false},
    {.name = "CastFirstLoading",
     .definitions = std::string(fuse) + "0 1 0 1",
     .amplitude = 1.0,
     .points = {castFirstLoading(0.03), castFirstLoading(0.3), castFirstLoading(0.9)},
     .copyKeepsState = false},
    {.name = "CastHardening",
     .definitions = std::string(fuse) + "0.05 1 0.05 1",
     .amplitude = 1.0,
     .points = {castFirstLoading(-0.6)},
     .copyKeepsState = false},
    // ke 100, kty 50, kcy 10; uty 0.1, ucy -0.05, ucr -0.02. Unloading from (0.2, 15) aims at
    // (-0.02, -20); reloading from 0.1 meets the yield line at 0.318; from compressive yield at
    // (-0.08, -50.3) the zero-force point is -0.0297 and the yield line is met at (0.0406, 7.03);
    // unloading from (0.06, 8) is a ke line through -0.02.
    {.name = "AxialSp",
     .definitions = "AxialSp 1 1000 10 -50 0.1 0.05 0.01 -20",
     .amplitude = 0.3,
     .points = {{0.05, 5, 100},
                {0.2, 15, 50},
                {0.1, 15 - 0.1 * axialSpTarget, axialSpTarget},
                {0.15, 15 - 0.1 * axialSpTarget + 5, 100},
                {-0.03, -30, 1000},
                {-0.08, -50.3, 10},
                {-0.07, -40.3, 1000},
                {0.02, 4.97, 100},
                {0.06, 8, 50},
                {0.05, 7, 100},
                {-0.1, -50.5, 10}}},
    // ke 100, kty 50, kth 80, kcy 10; uty 0.1, uth 0.3, fth 20, urt 0.46. Unloading from (0.2, 15)
    // goes by branch 8 (below urt) to the compression line; reloading from (-0.08, -50.3) meets
    // the yield line at (0.0406, 7.03); from hardening at (0.4, 28) the unloading line meets the
    // line to the target (-0.02, -20) from (0.24, 12).
    {.name = "AxialSpHD",
     .definitions = "AxialSpHD 1 1000 10 -50 0.1 0.05 0.08 0.01 -20 3",
     .amplitude = 0.5,
     .points = {{0.05, 5, 100},
                {0.2, 15, 50},
                {0.1, 5, 100},
                {-0.03, -30, 1000},
                {-0.08, -50.3, 10},
                {-0.07, -40.3, 1000},
                {0.02, 4.97, 100},
                {0.06, 8, 50},
                {0.4, 28, 80},
                {0.35, 23, 100},
                {0.1, -20 + 32 / 0.26 * 0.12, 32 / 0.26}}},
    // Free between -0.1 and 0.2; at either end the force is 0 and the tangent E.
    {.name = "HookGap",
     .definitions = "HookGap 1 100 -0.1 0.2",
     .amplitude = 0.5,
     .points = {{0.25, 5, 100}, {0.2, 0, 100}, {0, 0, 0}, {-0.1, 0, 100}, {-0.3, -20, 100}}},
    // Contact at -0.02: K1 from the gap point on closing it, else from the committed force, capped
    // by the post-yield line on closing and by the K2 line through the gap point on opening; a
    // standstill keeps the force.
    {.name = "Impact",
     .definitions = "ImpactMaterial 1 1000 100 -0.01 -0.02",
     .amplitude = 0.06,
     .points = {{-0.019, 0, 0},
                {-0.0205, -0.5, 1000},
                {-0.032, -10.2, 100},
                {-0.05, -12, 100},
                {-0.039, -1.9, 100},
                {-0.039, -1.9, 1000},
                {-0.019, 0, 0}}},
    // The committed force relaxes by the factor at every step, a standstill included.
    {.name = "Maxwell",
     .definitions = "Maxwell 1 100 10 1 1",
     .amplitude = 0.05,
     .points = {{0.01, 0.01 * springFactor, 100},
                {0.01, relaxation * 0.01 * springFactor, 100},
                {0.02, relaxation* relaxation * 0.01 * springFactor + 0.01 * springFactor, 100}},
     .exactTangent = false},
    // The flag: k1 to (0.05, 5), k2 beyond, k1 down by 2.5, the return branch, k1 near the origin.
    {.name = "SelfCentering",
     .definitions = "SelfCentering 1 100 10 5 0.5",
     .amplitude = 0.2,
     .points = {{0.02, 2, 100},
                {0.1, 5.5, 10},
                {0.08, 3.5, 100},
                {0.05, 2.75, 10},
                {0.02, 2, 100},
                {-0.06, -5.1, 10},
                {0, 0, 100}}},
    // Slip at 5.5 beyond 0.1, which keeps the last tangent, and bearing of 2 k1 beyond 0.2.
    {.name = "SelfCenteringSlipAndBearing",
     .definitions = "SelfCentering 1 100 10 5 0.5 0.1 0.2 2",
     .amplitude = 0.3,
     .points = {{0.08, 5.3, 10}, {0.15, 5.5, 10}, {0.25, 15.5, 200}, {0.19, 5.5, 200}},
     .exactTangent = false},
};
INSTANTIATE_TEST_SUITE_P(Device, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using DeviceMaterials = UniaxialFixture;

// Without relief damping the force stops at the relief force, whatever the rate; with p = 1 the
// same damper is linear through it.
TEST_F(DeviceMaterials, OilDamperWithoutReliefDampingHoldsTheReliefForce) {
    for (const char* method : {"1", "2"}) {
        const auto relieved =
            make(std::string("BilinearOilDamper 1 1000 1 2 0 0 ") + method + " 1e-6 1e-10 15");
        const auto linear =
            make(std::string("BilinearOilDamper 1 1000 1 2 1 0 ") + method + " 1e-6 1e-10 15");
        for (int step = 1; step <= 5; ++step) {
            relieved->setTrialStrain(0.1 * step, 10.0);
            relieved->commitState();
            linear->setTrialStrain(0.1 * step, 10.0);
            linear->commitState();
        }
        EXPECT_NEAR(relieved->getStress(), 2, 1e-9) << method;
        EXPECT_NEAR(linear->getStress(), 10, 1e-3) << method;
    }
}

// Driven at u = sin(w t), a relief valve with p = 1 changes nothing: after a few cycles the force
// is the steady state of the linear Maxwell model, K w tau (w tau sin + cos)/(1 + (w tau)^2).
TEST_F(DeviceMaterials, OilDamperWithEqualDampingReachesTheMaxwellSteadyState) {
    const double w = 2 * std::acos(-1.0);
    const double tau = 1 / 100.0;
    const double gain = 100 * w * tau / (1 + w * tau * w * tau);
    for (const char* method : {"1", "2"}) {
        const auto material =
            make(std::string("BilinearOilDamper 1 100 1 0.01 1 0 ") + method + " 1e-8 1e-12 15");
        double worst = 0;
        for (int step = 1; step <= 500; ++step) {
            const double t = step * timeStep;
            ASSERT_EQ(material->setTrialStrain(std::sin(w * t), w * std::cos(w * t)), 0);
            material->commitState();
            if (step > 400) {
                const double expected = gain * (w * tau * std::sin(w * t) + std::cos(w * t));
                worst = std::max(worst, std::abs(material->getStress() - expected));
            }
        }
        EXPECT_LT(worst, 1e-3 * gain) << method;
    }
}

TEST_F(DeviceMaterials, OilDamperKeepsItsForceOverAZeroStep) {
    const auto material = make("BilinearOilDamper 1 100 1 10 0.5");
    material->setTrialStrain(0.005, 1.0);
    material->commitState();
    const double force = material->getStress();
    currentTimeStep = 0;
    ASSERT_EQ(material->setTrialStrain(0.005, 2.0), 0);
    EXPECT_EQ(material->getStress(), force);
}

TEST_F(DeviceMaterials, CastStandsStillAtRestAndStartsVirginInACopy) {
    const auto material = make(std::string(fuse) + "0 1 0 1");
    EXPECT_EQ(material->getInitialTangent(), 100);
    material->setTrialStrain(1e-16);
    EXPECT_EQ(material->getStress(), 0);
    EXPECT_EQ(material->getTangent(), 100);
    material->setTrialStrain(0.9);
    material->commitState();
    const auto copy = material->getCopy();
    EXPECT_EQ(copy->getStress(), 0);
    copy->setTrialStrain(0.3);
    EXPECT_NEAR(copy->getStress(), castFirstLoading(0.3).stress, 1e-9);
}

TEST_F(DeviceMaterials, HookGapTakesOneGapForBothSidesAndMeasuresFromItsEnds) {
    const auto symmetric = make("HookGap 1 100 0.5");
    symmetric->setTrialStrain(-0.6);
    EXPECT_NEAR(symmetric->getStress(), -10, 1e-12);
    symmetric->setTrialStrain(0.6);
    EXPECT_NEAR(symmetric->getStress(), 10, 1e-12);

    const auto shifted = make("HookGap 1 100 0.1 0.3");
    shifted->setTrialStrain(0.0);
    EXPECT_NEAR(shifted->getStress(), -10, 1e-12);
    EXPECT_EQ(shifted->getInitialTangent(), 0);

    Information gap;
    gap.doubleValue = 0.2;
    ASSERT_EQ(symmetric->updateParameter(2, gap), 0);
    symmetric->setTrialStrain(-0.3);
    EXPECT_NEAR(symmetric->getStress(), -10, 1e-12);
    symmetric->setTrialStrain(0.3);
    EXPECT_NEAR(symmetric->getStress(), 10, 1e-12);
}

TEST_F(DeviceMaterials, MaxwellOverAZeroStepIsTheSpringAlone) {
    const auto material = make("Maxwell 1 100 10 1 1");
    material->setTrialStrain(0.01);
    material->commitState();
    const double force = material->getStress();
    currentTimeStep = 0;
    material->setTrialStrain(0.03);
    EXPECT_NEAR(material->getStress(), force + 100 * 0.02, 1e-12);
}

TEST_F(DeviceMaterials, MaxwellDampingTangentIsTheSecantWhenAsked) {
    const auto plain = make("Maxwell 1 100 10 1 1");
    plain->setTrialStrain(0.01);
    EXPECT_EQ(plain->getDampTangent(), 0);

    const auto damping = make("Maxwell 1 100 10 1 1 -D");
    EXPECT_EQ(damping->getDampTangent(), 0);
    damping->setTrialStrain(0.01);
    EXPECT_NEAR(damping->getDampTangent(), springFactor, 1e-9);
    damping->commitState();
    damping->setTrialStrain(0.0);
    EXPECT_EQ(damping->getDampTangent(), 0);
}

// A brace loaded to 0.08 and then to 0.1 goes on up its loading branch whatever trial was
// abandoned in between, and a trial at the committed strain answers the committed state.
TEST_F(DeviceMaterials, SelfCenteringForgetsAbandonedTrials) {
    const auto material = make("SelfCentering 1 100 10 5 0.5");
    material->setTrialStrain(0.08);
    material->commitState();
    material->setTrialStrain(0.2);
    material->revertToLastCommit();
    material->setTrialStrain(0.1);
    EXPECT_NEAR(material->getStress(), 5.5, 1e-12);

    material->setTrialStrain(0.2);
    material->setTrialStrain(0.08);
    EXPECT_NEAR(material->getStress(), 5.3, 1e-12);
    EXPECT_EQ(material->getStrain(), 0.08);
}

// With no tensile stiffness the tensile yield strain is infinite: reloading from compressive
// yield follows the zero-force line for good, and equal slopes put the yield line at infinity.
TEST_F(DeviceMaterials, AxialSpWithoutTensileStiffnessReloadsAtZeroForce) {
    const auto material = make("AxialSp 1 1000 10 -50");
    for (const double strain : {0.01, -0.08, -0.05, 0.01}) {
        material->setTrialStrain(strain);
        material->commitState();
    }
    EXPECT_EQ(material->getStress(), 0);
    EXPECT_EQ(material->getTangent(), 0);
    material->setTrialStrain(-0.05);
    EXPECT_NEAR(material->getStress(), -20, 1e-12);
    EXPECT_EQ(material->getTangent(), 1000);
    material->setTrialStrain(-0.1);
    EXPECT_NEAR(material->getStress(), -50, 1e-12);
}

// Beyond urt = 0.46 unloading from tensile yield at (0.6, 35) follows ke to the tensile line
// kty x at 0.5, then the line to the target (-0.02, -20).
TEST_F(DeviceMaterials, AxialSpHDUnloadsFromFarYieldTowardTheTarget) {
    const auto material = make("AxialSpHD 1 1000 10 -50 0.1 0.05 0.08 0.01 -20 10");
    material->setTrialStrain(0.6);
    EXPECT_NEAR(material->getStress(), 35, 1e-12);
    material->commitState();
    material->setTrialStrain(0.5);
    EXPECT_NEAR(material->getStress(), 25, 1e-12);
    EXPECT_EQ(material->getTangent(), 100);
    material->commitState();
    material->setTrialStrain(0.2);
    EXPECT_NEAR(material->getStress(), -20 + 45 / 0.52 * 0.22, 1e-12);
    EXPECT_NEAR(material->getTangent(), 45 / 0.52, 1e-9);
    material->setTrialStrain(-0.03);
    EXPECT_NEAR(material->getStress(), -30, 1e-12);
}

// With its defaults every slope is sce: the lines are one, so the law is sce x on any path; with
// no tensile stiffness tension never yields and reloading from compression carries no force.
TEST_F(DeviceMaterials, AxialSpHDOnCoincidingOrMissingLinesStaysFinite) {
    {
        const ErrorCapture warnings;
        const AxialSpHD defaults(1, {.sce = 1000, .fty = 10, .fcy = -50});
        EXPECT_TRUE(warnings.contains("WARNING invalid bth\n0<=bth<=1 and bty<bth<bte\n"));
    }
    const auto linear = make("AxialSpHD 1 1000 10 -50");
    for (const double strain : {0.02, 0.05, 0.03, -0.1, -0.06, 0.08, 0.07, 0.2, -0.02}) {
        linear->setTrialStrain(strain);
        EXPECT_NEAR(linear->getStress(), 1000 * strain, 1e-9) << strain;
        EXPECT_EQ(linear->getTangent(), 1000) << strain;
        linear->commitState();
    }
    const auto slack = make("AxialSpHD 1 1000 10 -50 0 0 0.5 0.01 -20 2");
    const double path[][2] = {{0.01, 0}, {-0.08, -50.3}, {-0.05, -20.3}, {0.01, 0}, {-0.01, -0}};
    for (const auto& [strain, stress] : path) {
        slack->setTrialStrain(strain);
        EXPECT_NEAR(slack->getStress(), stress, 1e-9) << strain;
        EXPECT_TRUE(std::isfinite(slack->getTangent())) << strain;
        slack->commitState();
    }
}

TEST_F(DeviceMaterials, AxialSpWarnsOfValuesOutOfRangeAndPrintsItsParameters) {
    ErrorCapture warnings;
    const AxialSp outOfRange(1, {.sce = 1000, .fty = -1, .fcy = -50, .fcr = -60});
    EXPECT_TRUE(warnings.contains("WARNING invalid fty\nfty>=0\nuniaxialMaterial AxialSp: 1\n"));
    EXPECT_TRUE(warnings.contains("WARNING invalid fcr\n0<=fcr<=1\nuniaxialMaterial AxialSp: 1\n"));
    EXPECT_FALSE(warnings.contains("invalid bte"));

    const auto material = make("AxialSp 1 1000 10 -50 0.1 0.05 0.01 -20");
    const ErrorCapture printed;
    material->Print(theErrorStream, 0);
    EXPECT_EQ(printed.text(), "AxialSp : 1\n    sce : 1000\n    fty : 10\n    fcy : -50\n"
                              "    bte : 0.1\n    bty : 0.05\n    bcy : 0.01\n    fcr : -20\n");
}

} // namespace
} // namespace velmora
