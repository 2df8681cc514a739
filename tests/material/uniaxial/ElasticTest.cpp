/*
 * Checks elastic uniaxial laws and a cable law against stresses and tangents worked out by hand.
 * Each table row pairs a definition with a path of strain, stress, tangent and optional strain
 * rate, and runs through the shared UniaxialContract suite. The single tests below cover what such
 * a path does not express: the side chosen at zero strain, a switch shared between objects, and
 * sensitivities that follow parameter activation.
 */
#include "domain/parameter/Parameter.h"
#include "support/contract/UniaxialContract.h"

namespace velmora {
namespace {

// With q = w²L²/24 = 6 the cable's strain is (s - 100)(1 + q/s²)/E + q(1/100² - 1/s²).
const UniaxialRow rows[] = {
    {.name = "Elastic",
     .definitions = "Elastic 1 100 3 50",
     .amplitude = 0.1,
     .points = {{0.01, 1, 100}, {-0.01, -0.5, 50}, {0.01, 7, 100, 2}},
     .sensitiveTo = {{"E", 100}, {"Epos", 100}, {"Eneg", 50}, {"eta", 3}}},
    {.name = "Elastic2",
     .definitions = "Elastic2 1 100 3",
     .amplitude = 0.1,
     .points = {{0.003, 0, 100}, {0.005, 0.2, 100}, {0.001, 5.8, 100, 2}},
     .copyKeepsState = false},
    {.name = "ENT",
     .definitions = "ENT 1 100",
     .amplitude = 0.1,
     .points = {{-0.01, -1, 100}, {0, 0, 100}, {0.01, 0, 0}},
     .sensitiveTo = {{"E", 100}}},
    {.name = "ElasticMultiLinear",
     .definitions = "ElasticMultiLinear 1 2 -strain 0 0.01 0.02 -stress 0 100 150",
     .amplitude = 0.04,
     .points = {{0.01, 100, 5000},
                {0.03, 200, 5000},
                {0.01, 100, 5000},
                {0.005, 51, 10000, 0.5},
                {-0.01, -100, 10000}}},
    {.name = "ElasticMultiLinearWithJumps",
     .definitions = "ElasticMultiLinear 1 -strain -1 -1 1 1 2 2 -stress -5 -1 1 2 5 9",
     .amplitude = 3,
     .points = {{-2, -2, 1}, {1, 2, 3}, {3, 8, 3}, {0.5, 0.5, 1}}},
    {.name = "Cable",
     .definitions = "Cable 1 100 1e5 1 12",
     .amplitude = 0.1,
     .points = {{0, 100}, {1.45015e-3, 200, 1 / 1.15e-5}, {-2.3012e-3, 50}},
     .tolerance = 1e-7},
    {.name = "WeightlessCable",
     .definitions = "Cable 1 0 1e5 0 12",
     .amplitude = 0.1,
     .points = {{0.001, 100, 1e5}, {-1, 0, 0}},
     .tolerance = 1e-7},
};
// Beyond its last point a multilinear law extends the end segment: 150 + 0.01 * 5000 = 200 at
// 0.03. Where the end is a jump, the sloped segment inside it is extended, so strain 3 gives 5 + 3
// = 8.
INSTANTIATE_TEST_SUITE_P(Elastic, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using ElasticMaterials = UniaxialFixture;

TEST_F(ElasticMaterials, ZeroStrainTakesTheStifferSideExceptInOneCall) {
    const auto material = make("Elastic 1 50 0 100");
    double stress = 0;
    double tangent = 0;
    // The one-call form answers with the positive side's 50 at zero strain, while the getters take
    // the larger 100.
    material->setTrial(0.0, stress, tangent);
    EXPECT_EQ(tangent, 50);
    EXPECT_EQ(material->getTangent(), 100);
    EXPECT_EQ(material->getInitialTangent(), 100);
}

TEST_F(ElasticMaterials, ZeroESwitchesEveryElastic2Off) {
    const auto first = make("Elastic2 1 100");
    const auto second = make("Elastic2 1 200 3");
    // Elastic2 measures strain from its first trial, so this call fixes the origin at 0; otherwise
    // 0.01 would become the origin and the elastic part would vanish.
    second->setTrialStrain(0.0);
    second->setTrialStrain(0.01, 2.0);
    Parameter parameter(1);
    const std::string_view words[] = {"zeroE"};
    ASSERT_EQ(first->setParameter(words, parameter), 0);
    parameter.update(1);
    // Only the damping part 3 * 2 is left; switching back adds 200 * 0.01 for 8, without a new
    // trial strain.
    EXPECT_EQ(second->getStress(), 6);
    EXPECT_EQ(second->getTangent(), 0);
    parameter.update(0.0); // as the updateParameter command passes it
    EXPECT_EQ(second->getStress(), 8);
}

// The law keeps what it derives from its active parameters: that follows each activation, and a
// copy starts with none active whatever its original had.
TEST_F(ElasticMaterials, SensitivitiesFollowTheActiveParameters) {
    const auto material = make("Elastic 1 100 3 50");
    Parameter positive(1), negative(2);
    const std::string_view positiveWords[] = {"Epos"}, negativeWords[] = {"Eneg"};
    ASSERT_EQ(material->setParameter(positiveWords, positive), 0);
    ASSERT_EQ(material->setParameter(negativeWords, negative), 0);
    // The trial strain is set before each query because its sign selects the modulus, and so which
    // parameter counts.
    const auto tangentSensitivity = [](UniaxialMaterial& law, double strain) {
        law.setTrialStrain(strain);
        return law.getTangentSensitivity(0);
    };

    positive.activate(true);
    EXPECT_EQ(tangentSensitivity(*material, 0.01), 1);
    positive.activate(false);
    EXPECT_EQ(tangentSensitivity(*material, 0.01), 0);
    negative.activate(true);
    EXPECT_EQ(tangentSensitivity(*material, 0.01), 0);
    EXPECT_EQ(tangentSensitivity(*material, -0.01), 1);
    const auto copy = material->getCopy();
    EXPECT_EQ(tangentSensitivity(*copy, -0.01), 0);
    EXPECT_EQ(tangentSensitivity(*material, -0.01), 1);
    // With both parameters active, each side answers to its own modulus.
    positive.activate(true);
    EXPECT_EQ(tangentSensitivity(*material, 0.01), 1);
    EXPECT_EQ(tangentSensitivity(*material, -0.01), 1);
}

} // namespace
} // namespace velmora
