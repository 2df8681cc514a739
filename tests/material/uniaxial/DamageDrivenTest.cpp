#include "domain/parameter/Parameter.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "support/ErrorCapture.h"
#include "support/contract/UniaxialContract.h"

#include <gmock/gmock.h>

#include <cmath>

namespace velmora {
namespace {

// The pinching law's reloading: to a quarter of the peak force over (-0.095, 0.2), breaking at
// half of the plastic deformation 0.095 of the peak; its negative counterpart from 0.095.
constexpr double pinchStiffness = 0.25 * 105 / 0.295;
constexpr double positiveBreak = (0.0475 + 0.095) * pinchStiffness;
constexpr double negativeBreak = -0.095 * 25 / 0.195;

// Ke 1000, yield 100, hardening 0.05, cap slope -0.2 from 0.3, residual 0.3: hardening to 110
// at 0.3, the cap line to 30 at 0.7. The tangent is the secant from the committed point.
const UniaxialRow rows[] = {
    {.name = "BilinearFollowsItsBounds",
     .definitions = "Bilinear 1 1000 100 -100 0.05 -0.2 0.3 -0.3 0 0.3 0 0 0",
     .amplitude = 0.9,
     .points = {{0.05, 50, 1000},
                {0.2, 105, 55 / 0.15},
                {0.4, 90, -75},
                {0.8, 30, -150},
                // The predictor turns negative: the negative hardening line bounds it.
                {0.7, -60, 900}},
     .exactTangent = false,
     .restorable = false},
    // Without hardening the line below the cap is the yield force, and the force stays bounded.
    {.name = "BilinearWithoutHardening",
     .definitions = "Bilinear 1 1000 100 -100 0 -0.2 0.3 -0.3 0 0.3 0 0 0",
     .amplitude = 0.9,
     .points = {{0.05, 50, 1000}, {0.2, 100, 50 / 0.15}, {0.4, 80, -100}, {-0.4, -80, 200}},
     .exactTangent = false,
     .restorable = false},
    // The peak-oriented path of the group's Clough law, passed on only while the force is
    // negative: back from 0.2 it reaches zero at 0.095 and reloads toward the negative yield point.
    {.name = "CloughHenryPassesOnlyNegativeForce",
     .definitions = "CloughHenry 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0 0 0 0 1 1 1 1",
     .amplitude = 0.9,
     .points = {{0.05, 0, 0},
                {0.2, 0, 0},
                {0.1, 0, 0},
                {-0.05, -100 * 0.145 / 0.195, 100 / 0.195},
                {-0.2, -105, 50},
                {0, 0, 0}},
     .exactTangent = false,
     .restorable = false},
    // Without damage models the damage-driven Clough law follows the energy-free path.
    {.name = "CloughDamageWithoutModels",
     .definitions = "CloughDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0 0 0 0",
     .amplitude = 0.9,
     .points = {{0.05, 50, 1000},
                {0.2, 105, 50},
                {0.1, 5, 1000},
                {-0.05, -100 * 0.145 / 0.195, 100 / 0.195},
                {-0.2, -105, 50},
                {0, 105 * 0.095 / 0.295, 105 / 0.295}},
     .exactTangent = false,
     .restorable = false},
    // Reloading from zero force aims first at a quarter of the peak force at half the peak's
    // plastic deformation, then at the peak: back from (0.2, 105) force is zero at 0.095, and
    // from (-0.2, -105) at -0.095.
    {.name = "PinchingReloadsThroughItsPinchingPoint",
     .definitions = "Pinching 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 0 0 0 0 1 1 1 1",
     .amplitude = 0.9,
     .points = {{0.05, 50, 1000},
                {0.2, 105, 50},
                {0.1, 5, 1000},
                // The negative peak is still the yield point, so the break lies at zero.
                {-0.05, negativeBreak - 0.05 * (-100 - negativeBreak) / -0.1},
                {-0.2, -105, 50},
                {0, 0.095 * pinchStiffness, pinchStiffness},
                {0.1, positiveBreak + 0.0525 * (105 - positiveBreak) / 0.1525,
                 (105 - positiveBreak) / 0.1525},
                {0.25, 107.5, 50}},
     .exactTangent = false,
     .restorable = false},
    // Without damage models the damage-driven pinching law follows the same path.
    {.name = "PinchingDamageWithoutModels",
     .definitions = "PinchingDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 0 0 0 0",
     .amplitude = 0.9,
     .points = {{0.05, 50, 1000},
                {0.2, 105, 50},
                {0.1, 5, 1000},
                // The negative peak is still the yield point, so the break lies at zero.
                {-0.05, negativeBreak - 0.05 * (-100 - negativeBreak) / -0.1},
                {-0.2, -105, 50},
                {0, 0.095 * pinchStiffness, pinchStiffness},
                {0.1, positiveBreak + 0.0525 * (105 - positiveBreak) / 0.1525,
                 (105 - positiveBreak) / 0.1525},
                {0.25, 107.5, 50}},
     .exactTangent = false,
     .restorable = false},
};
INSTANTIATE_TEST_SUITE_P(DamageDriven, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

class DamageDrivenLaws : public UniaxialFixture {
protected:
    /// The material with tag 1 after the definitions, with a deformation-peak damage model 7 that
    /// reaches 1 at a deformation of 1.
    std::unique_ptr<UniaxialMaterial> withDamage(const std::string& definition) {
        run("model basic -ndm 1; damageModel NormalizedPeak 7 1 -1 deformation");
        run("uniaxialMaterial " + definition);
        return getUniaxialMaterial(1)->getCopy();
    }
};

// The strength model's own index, D = |largest committed deformation| / 1, scales the yield
// forces by 1 - D (no residual) once the predictor changes sign.
TEST_F(DamageDrivenLaws, BilinearStrengthFollowsItsDamageModel) {
    auto m = withDamage("Bilinear 1 1000 100 -100 0.05 -0.2 0.3 -0.3 0 0 7 0 0");
    m->setTrialStrain(0.05);
    m->commitState();
    m->setTrialStrain(-0.05);
    m->commitState();
    m->setTrialStrain(-0.2);
    const double fy = 100 * (1 - 0.05);
    EXPECT_NEAR(m->getStress(), -fy + (-0.2 + fy / 1000) * 50, 1e-9);
}

// An abandoned trial leaves the last converged step in place.
TEST_F(DamageDrivenLaws, BilinearRevertKeepsTheLastCommit) {
    auto m = withDamage("Bilinear 1 1000 100 -100 0.05 -0.2 0.3 -0.3 0 0 7 7 7");
    m->setTrialStrain(0.05);
    m->commitState();
    m->setTrialStrain(0.2);
    m->commitState();
    m->setTrialStrain(0.5);
    m->revertToLastCommit();
    EXPECT_DOUBLE_EQ(m->getStress(), 105);
    m->setTrialStrain(0.25);
    EXPECT_DOUBLE_EQ(m->getStress(), 107.5);
}

// A word it does not know is warned about and answered with 0; no word and a known word are
// answered quietly.
TEST_F(DamageDrivenLaws, BilinearWarnsOfAnUnknownParameter) {
    auto m = withDamage("Bilinear 1 1000 100 -100 0.05 -0.2 0.3 -0.3 0 0 0 0 0");
    Parameter parameter(1);
    ErrorCapture errors;
    EXPECT_EQ(m->setParameter({}, parameter), 0);
    const std::string_view known[] = {"fyieldPos"};
    EXPECT_EQ(m->setParameter(known, parameter), 0);
    EXPECT_EQ(errors.take(), "");
    const std::string_view unknown[] = {"fy"};
    EXPECT_EQ(m->setParameter(unknown, parameter), 0);
    EXPECT_THAT(errors.take(), testing::HasSubstr("WARNING"));
}

TEST_F(DamageDrivenLaws, BilinearRefusesBadInput) {
    const struct {
        std::string words;
        const char* message;
    } cases[] = {
        {"Bilinear 1 1000 100 -100 0.05 -0.2 0.3 -0.3 0 0.3 0 0", "insufficient arguments"},
        {"Bilinear 1 1000 100 -100 0.05 -0.2 0.3 -0.3 0 0.3 5 0 0",
         "damage model for strength deterioration not found"},
        {"Bilinear 1 1000 100 -100 0.05 0.2 0.3 -0.3 0 0.3 0 0 0", "CapSlope must be negative"},
        {"Bilinear 1 0 100 -100 0.05 -0.2 0.3 -0.3 0 0.3 0 0 0", "Elastic modulus"},
        {"Bilinear 1 1000 100 -100 0.05 -0.2 0.05 -0.3 0 0.3 0 0 0", "Capping brach"},
    };
    for (const auto& c : cases) {
        try {
            make(c.words);
            ADD_FAILURE() << c.words;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message)) << c.words;
        }
    }
}

// At the event that ends the excursion to 0.2 the negative yield force loses the strength model's
// damage, D = 0.2 (the largest committed deformation), and no more.
TEST_F(DamageDrivenLaws, CloughDamageStrengthFollowsItsDamageModel) {
    auto m = withDamage("CloughDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 7 0 0 0");
    for (const double x : {0.2, 0.1, -0.05}) {
        m->setTrialStrain(x);
        m->commitState();
    }
    m->setTrialStrain(-0.5);
    const double fy = -100 * (1 - 0.2), alpha = 0.05 * (1 - 0.2);
    // The capping point moves to where the hardening line meets the cap line.
    const double intercept = (-0.3 + 0.1) * 0.05 * 1000 - 100 + 1000 * 0.2 * -0.3;
    const double cap =
        std::min(intercept / (1000 + 200), (fy * alpha + intercept - fy) / (1000 * alpha + 200));
    const double fcap = fy + alpha * 1000 * (cap - fy / 1000);
    EXPECT_NEAR(m->getStress(), fcap - 200 * (-0.5 - cap), 1e-9);
}

TEST_F(DamageDrivenLaws, CloughDamageRevertKeepsTheLastCommit) {
    auto m = withDamage("CloughDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 7 7 7 7");
    m->setTrialStrain(0.05);
    m->commitState();
    m->setTrialStrain(0.2);
    m->commitState();
    m->setTrialStrain(0.1);
    m->revertToLastCommit();
    m->revertToLastCommit();
    // Unloading from (0.2, 105) at the stiffness left by the damage 0.2, not loading on from an
    // earlier state.
    m->setTrialStrain(0.1);
    EXPECT_DOUBLE_EQ(m->getStress(), 105 - 0.8 * 1000 * 0.1);
}

TEST_F(DamageDrivenLaws, CloughDamageRefusesAMissingModel) {
    try {
        make("CloughDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0 4 0 0");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(),
                    testing::HasSubstr("damage model for stiffness deterioration not found"));
    }
}

// With fractional exponents the energy since the last event, negative right after a zero-force
// crossing, leaves the deterioration at 0 instead of a NaN.
TEST_F(DamageDrivenLaws, CloughHenryStaysFiniteWithFractionalExponents) {
    auto m = make("CloughHenry 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 5 5 5 5 1.5 1.5 1.5 1.5");
    for (const double x : {0.2, 0.1, 0.0, -0.01, -0.2, -0.1, 0.0, 0.01, 0.02, 0.01, 0.3, -0.3}) {
        m->setTrialStrain(x);
        ASSERT_TRUE(std::isfinite(m->getStress()) && std::isfinite(m->getTangent())) << x;
        m->commitState();
    }
}

TEST_F(DamageDrivenLaws, CloughHenryRefusesEqualSlopesOnly) {
    EXPECT_NO_THROW(make("CloughHenry 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 -1 0 0 0 1 1 1 1"));
    try {
        make("CloughHenry 1 1000 100 -100 -0.2 0.3 -0.2 0.3 -0.3 0 0 0 0 1 1 1 1");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("alpha Hard. can not be equal to alphaCap"));
    }
}

// With the energy law taking the unloading stiffness below the one from peak to peak, unloading
// follows the peak-to-peak stiffness instead.
TEST_F(DamageDrivenLaws, PinchingUnloadsNoSofterThanPeakToPeak) {
    auto m = make("Pinching 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 1 1 1 0 1 0 0 1 1 1 1");
    m->setTrialStrain(0.2);
    m->commitState();
    m->setTrialStrain(0.1);
    EXPECT_NEAR(m->getStress(), 105 - 0.1 * 205 / 0.3, 1e-9);
    EXPECT_NEAR(m->getTangent(), 205 / 0.3, 1e-9);
}

// A strength capacity used up before the event takes the negative yield force to zero, never past
// it to a positive one.
TEST_F(DamageDrivenLaws, PinchingClipsItsDeteriorationAtOne) {
    auto m = make("Pinching 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 1 1 1 0.1 0 0 0 1 1 1 1");
    for (const double x : {0.2, 0.1, -0.05}) {
        m->setTrialStrain(x);
        m->commitState();
    }
    m->setTrialStrain(-0.2);
    EXPECT_DOUBLE_EQ(m->getStress(), 0);
}

// Values out of range are reported only; too few of them, or equal hardening and capping slopes,
// fail the command.
TEST_F(DamageDrivenLaws, PinchingRefusesEqualSlopesAndTooFewValues) {
    EXPECT_NO_THROW(make("pinching 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 1 1 2 -1 0 0 0 1 1 1 1"));
    const struct {
        std::string words;
        const char* message;
    } cases[] = {
        {"Pinching 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 1 1 1 0 0 0 0 1 1 1",
         "insufficient arguments"},
        {"Pinching 1 1000 100 -100 -0.2 0.3 -0.2 0.3 -0.3 1 1 1 0 0 0 0 1 1 1 1",
         "alpha Hard. can not be equal to alphaCap"},
    };
    for (const auto& c : cases) {
        try {
            make(c.words);
            ADD_FAILURE() << c.words;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message)) << c.words;
        }
    }
}

// The strength model's damage, D = the largest committed deformation, scales the initial yield
// force of the side loaded at each event: after D = 0.2 on both sides, D = 0.3 leaves 70% of
// the negative yield force and hardening, not 70% of the 80% left before.
TEST_F(DamageDrivenLaws, PinchingDamageDegradesTheInitialStrength) {
    auto m =
        withDamage("PinchingDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 7 0 0 0");
    for (const double x : {0.2, 0.1, -0.05, -0.2, 0.0, 0.3, 0.1, -0.05}) {
        m->setTrialStrain(x);
        m->commitState();
    }
    m->setTrialStrain(-0.25);
    EXPECT_NEAR(m->getStress(), -70 + 35 * (-0.25 + 0.07), 1e-9);
}

// At a reversal the stiffness model's damage takes its share of the initial stiffness.
TEST_F(DamageDrivenLaws, PinchingDamageUnloadsAtTheStiffnessLeft) {
    auto m =
        withDamage("PinchingDamage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 0 7 0 0");
    m->setTrialStrain(0.2);
    m->commitState();
    m->setTrialStrain(0.1);
    EXPECT_NEAR(m->getStress(), 105 - 0.8 * 1000 * 0.1, 1e-9);
    m->revertToLastCommit();
    EXPECT_DOUBLE_EQ(m->getStress(), 105);
}

TEST_F(DamageDrivenLaws, PinchingDamageRefusesAMissingModel) {
    try {
        make("pinching_Damage 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0.25 0.25 0.5 0 0 4 0");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("damage model for accelerated stiffness "
                                                 "deterioration not found"));
    }
}

} // namespace
} // namespace velmora
