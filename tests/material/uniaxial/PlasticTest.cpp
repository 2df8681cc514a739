/*
 * Checks elastoplastic, gap and hardening materials against stresses and tangents worked by hand.
 * The rows feed the shared contract suite, which is given a definition, an amplitude and a path of
 * strain, stress and tangent for each material. The fixture tests add what a row cannot express:
 * initial tangents, the dependence on the global time step, and gradients. The gradient tests
 * attach a parameter to a material and activate it before the first trial, then read the
 * sensitivity at index 0.
 */
#include "domain/CurrentState.h"
#include "domain/parameter/Parameter.h"
#include "support/contract/UniaxialContract.h"

namespace velmora {
namespace {

// The points of a row form one path, so an expected stress depends on the points before it. In the
// hardening row, 0.01 gives a trial stress of 2, which is 1 beyond yield; the plastic strain is 1
// / (200 + 20 + 30) = 0.004 and the stress 2 - 200 * 0.004 = 1.2. At -0.01 the yield stress has
// grown to 1.08 and the back stress to 0.12, which gives -1.328.
const UniaxialRow rows[] = {
    {.name = "ElasticPP",
     .definitions = "ElasticPP 1 200 0.01 -0.005 0.001",
     .amplitude = 0.05,
     .points = {{0.001, 0, 200}, {0.021, 2, 0}, {0.016, 1, 200}, {-0.009, -1, 0}, {0.001, 1, 200}}},
    {.name = "GapNarrowsBackToItsInitialSize",
     .definitions = "ElasticPPGap 1 100 10 0.01",
     .amplitude = 0.3,
     .points = {{0.005, 0, 0},
                {0.05, 4, 100},
                {0.2, 10, 0},
                {0.05, 0, 0},
                {0.08, 3, 100},
                {-0.1, 0, 0},
                {0.02, 1, 100}}},
    {.name = "CompressionGapWithDamage",
     .definitions = "ElasticPPGap 1 100 -10 -0.01 0.1 damage",
     .amplitude = 0.3,
     .points = {{-0.21, -11, 10}, {0, 0, 0}, {-0.05, 0, 0}, {-0.15, -5, 100}}},
    {.name = "HyperbolicGap",
     .definitions = "HyperbolicGapMaterial 1 100 200 0.5 -10 -0.1",
     .amplitude = 0.8,
     .points = {{-0.05, 0, 0},
                {-0.3, -10, 25},
                {-0.28, -6, 200},
                {0, 0, 0},
                {-0.2, 0, 0},
                {-0.27, -4, 200},
                {-0.7, -15, 6.25}}},
    {.name = "Hardening",
     .definitions = "Hardening 1 200 1 20 30",
     .amplitude = 0.03,
     .points = {{0.01, 1.2, 40}, {0.009, 1, 200}, {-0.01, -1.328, 40}},
     .sensitiveTo = {{"E", 200}, {"sigmaY", 1}, {"Hiso", 20}, {"H_kin", 30}}},
    {.name = "ViscousHardening",
     .definitions = "Hardening 1 200 1 0 0 0.5",
     .amplitude = 0.03,
     .points = {{0.01, 1.2, 40}, {0.005, 0.2, 200}},
     .sensitiveTo = {{"E", 200}, {"sigmaY", 1}}},
};
INSTANTIATE_TEST_SUITE_P(Plastic, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using PlasticMaterials = UniaxialFixture;

// A gap of either sign starts at zero stiffness, while a closed one starts at its elastic
// stiffness. With a stiffness of zero given, the expected tangent is 5000.
TEST_F(PlasticMaterials, OnlyAnOpenGapStartsWithoutStiffness) {
    EXPECT_EQ(make("ElasticPPGap 1 100 10 0.01")->getInitialTangent(), 0);
    EXPECT_EQ(make("ElasticPPGap 1 100 -10 -0.01")->getInitialTangent(), 0);
    EXPECT_EQ(make("ElasticPPGap 1 100 -10 0")->getInitialTangent(), 100);
    EXPECT_EQ(make("ElasticPPGap 1 0 10 0")->getInitialTangent(), 5000);
}

// With a zero or negative step the viscosity drops out and, without hardening, the stress stays at
// the yield stress 1 with no tangent. A step of 0.01 would give 1.2 and 40, as in the viscous row.
TEST_F(PlasticMaterials, HardeningIsViscousOnlyWhileTimeAdvances) {
    for (const double dt : {0.0, -0.01}) {
        const auto material = make("Hardening 1 200 1 0 0 0.5");
        currentTimeStep = dt;
        material->setTrialStrain(0.01);
        EXPECT_DOUBLE_EQ(material->getStress(), 1);
        EXPECT_EQ(material->getTangent(), 0);
    }
}

// The plastic tangent is E H / (E + H), here with E = 200 and H = 50; the viscosity adds
// eta / dt = 50 to H.
TEST_F(PlasticMaterials, HardeningTangentSensitivity) {
    struct Case {
        const char* definition;
        UniaxialRow::Quantity expected;
    };
    // The derivative of E H / (E + H) is (H / (E + H))^2 by E and (E / (E + H))^2 by H: 0.2^2 =
    // 0.04 and 0.8^2 = 0.64. With viscosity H becomes 100, hence 1/9 and 4/9.
    const Case cases[] = {
        {"Hardening 1 200 1 20 30", {"E", 0.04}},
        {"Hardening 1 200 1 20 30", {"Hkin", 0.64}},
        {"Hardening 1 200 1 20 30", {"fy", 0}},
        {"Hardening 1 200 1 20 30 0.5", {"E", 1.0 / 9}},
        {"Hardening 1 200 1 20 30 0.5", {"Hiso", 4.0 / 9}},
    };
    for (const auto& [definition, expected] : cases) {
        const auto material = make(definition);
        Parameter parameter(1);
        material->setParameter({&expected.word, 1}, parameter);
        parameter.activate(true);
        material->setTrialStrain(0.01);
        EXPECT_DOUBLE_EQ(material->getTangentSensitivity(0), expected.value)
            << definition << " " << expected.word;
    }
}

// A step that holds the strain keeps the committed overstress, so committing its sensitivity must
// leave the plastic history's sensitivity where it was; the steps after it show when it does not.
TEST_F(PlasticMaterials, ViscousHardeningKeepsItsGradientThroughAHeldStep) {
    constexpr double strains[] = {0.004, 0.008, 0.008, 0.011, 0.006, -0.004};
    // The strain is made to depend on E as well: raising E by a fraction raises the strain by 0.3
    // of that fraction, so the strain's own gradient is tested too.
    constexpr double E = 200, change = 1e-6, strainShare = 0.3;
    std::unique_ptr<UniaxialMaterial> materials[3];
    for (int i = 0; i < 3; ++i) {
        materials[i] = make("Hardening 1 200 1 10 0 0.5");
        Parameter parameter(1);
        const std::string_view word = "E";
        ASSERT_EQ(materials[i]->setParameter({&word, 1}, parameter), 0);
        parameter.update(E * (1 + (i - 1) * change));
        parameter.activate(true);
    }
    auto& [below, material, above] = materials;
    for (const double strain : strains) {
        SCOPED_TRACE(strain);
        const double offset = strainShare * change * strain;
        below->setTrialStrain(strain - offset);
        above->setTrialStrain(strain + offset);
        // This central difference is the total derivative by E. The sensitivity below holds the
        // strain fixed, so the tangent times the strain gradient has to be added before the two
        // compare.
        const double difference = (above->getStress() - below->getStress()) / (2 * change * E);
        const double strainGradient = strainShare * strain / E;
        material->setTrialStrain(strain);
        EXPECT_NEAR(material->getStressSensitivity(0, true) +
                        material->getTangent() * strainGradient,
                    difference, 1e-8);
        // The sensitivity is committed while the step is still a trial, before commitState makes
        // its end the new start.
        ASSERT_EQ(material->commitSensitivity(strainGradient, 0, 1), 0);
        for (const auto& each : materials)
            each->commitState();
    }
}

} // namespace
} // namespace velmora
