#include "core/Information.h"
#include "core/stream/DummyStream.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Response.h"
#include "material/uniaxial/concrete/cyclic/ConcreteCM.h"
#include "material/uniaxial/concrete/smooth/SmoothPSConcrete.h"
#include "material/uniaxial/concrete/thermal/Concrete02Thermal.h"
#include "support/MemoryChannel.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

// A Tsai envelope with n = 2 and r = 4 peaks at (-0.002, -30) with a zero tangent; past
// xcrn = 2.3 it is straight with the slope 30000 z(2.3) = -5753.87 and reaches zero stress at
// xsp = 3.311. Unloading from -0.006 heads for the plastic strain -0.0053236 on the rule-3 curve.
// The values were worked from the formulas apart from this code.
const std::string concreteCM = "ConcreteCM 1 -30 -0.002 30000 4 2.3 2 0.0001 4 3";

// Concrete07 on the same envelopes: its rule 3 is three lines, A's tangent up to the midpoint
// -0.00594 of the way to where the tangents meet, -0.0058808, a middle segment, then the line of
// slope EplC into the plastic strain.
const std::string concrete07 = "Concrete07 1 -30 -0.002 30000 2 0.0001 3 2.3 4";

// The smooth concrete beyond its peak unloads towards eps0 - fc/Ec = 0.001 with the slope
// 6 / 0.004 = 1500, in transitions of half-width 0.2 * 0.004.
const std::string smooth = "SmoothPSConcrete 1 30 6 30000 0.002 0.005 0.2";

const UniaxialRow rows[] = {
    // rho_c = 0.5: sigma = Ec (1 - dC) eps with dC = 1 - 1/(1 + x^2) below the peak strain and
    // 1 - 0.5/x at it. Unloading from the peak takes the share q = 0.25 (2.718^0.575 - 1) of
    // its strain as plastic strain and follows the secant (1 - dCp) Ec through it.
    {.name = "ConcreteD",
     .definitions = "ConcreteD 1 -30 -0.002 2 0.0001 30000 0.5 1",
     .amplitude = 0.003,
     .points = {{-0.001, -24},
                {-0.002, -30, 0},
                {-0.001, -11.383661931408547, 18616.338068591453},
                {-0.0025, -30000 * 0.0025 * 0.5 / (0.5 * 0.0625 + 1.25)}}},
    {.name = "ConcreteDInTension",
     .definitions = "ConcreteD 1 -30 -0.002 2 0.0001 30000 0.5 1 0.25 1.15",
     .amplitude = 0.0003,
     .points = {{0.0001, 2}, {0.00005, 1}}},
    // Hardening to 0.01, unloading by the power 0.9 towards the residual strain 0.0049 from the
    // envelope point 3.49495, and the compressive peak.
    {.name = "ECC01",
     .definitions = "ECC01 1 3 0.0002 4 0.02 0.05 40 0.004 0.01 0.9 1 1 1.5 0.5 0.5",
     .amplitude = 0.03,
     .points = {{0.0001, 1.5, 15000},
                {0.01, 3.494949494949495},
                {0.006, 0.8787820194626744, 719.0034704694608},
                {0.004, 0, 0},
                {-0.004, -40},
                {-0.011, 0, 0}},
     .exactTangent = false},
    // After an open crack beyond 0.03 the crack closes along the line from (0.03, 0) to the last
    // envelope point (-0.004, -3), of slope 3/0.034.
    {.name = "Concrete01WithSITC",
     .definitions = "Concrete01WithSITC 1 -5 -0.002 -1 -0.006",
     .amplitude = 0.05,
     .points = {{-0.001, -3.75, 2500},
                {-0.004, -3, -1000},
                {0.04, 0, 0},
                {0.01, -1.764705882352941, 88.23529411764706},
                {-0.001, -1.764705882352941 - 0.011 * 88.23529411764706}}},
    {.name = "SmoothPSConcrete",
     .definitions = smooth,
     .amplitude = 0.004,
     .points = {{-0.002, -30, 0}, {-0.005, -6}, {-0.003, -3, 1500}, {0, 0, 0}, {-0.0001, 0, 0}},
     .sensitiveTo =
         {{"fc", 30}, {"fcu", 6}, {"Ec", 30000}, {"epsco", 0.002}, {"epsu", 0.005}, {"eta", 0.2}},
     .copyKeepsState = false},
    // A small amplitude keeps it in the band around zero strain and on the ascending envelope.
    {.name = "SmoothPSConcreteNearZero",
     .definitions = smooth,
     .amplitude = 0.0003,
     .points = {{0.00005, 0, 0}, {-0.00005, -30 * 2 * 0.025 / (1 + 0.025 * 0.025)}},
     .sensitiveTo = {{"fc", 30}, {"Ec", 30000}, {"epso", 0.002}, {"eta", 0.2}},
     .copyKeepsState = false},
    {.name = "Concrete07",
     .definitions = concrete07,
     .amplitude = 0.006,
     .points = {{-0.001, -22.153846153846153, 15337.278106508875},
                {-0.002, -30, 0},
                {-0.006, -3.578997606681752, -5753.865816957491},
                {-0.0059, -1.5777061217269717, 5291.176135389599},
                {-0.0054, -0.000568194744176127, 7.436256529999075},
                {-0.0070, 0, 0}}},
    // With r = 1 Tsai's equation takes its logarithmic form: y = n x / (1 + (n - 1 + ln x) x).
    {.name = "Concrete07Logarithmic",
     .definitions = "Concrete07 1 -30 -0.002 30000 2 0.0001 3 2.3 1",
     .amplitude = 0.004,
     .points = {{-0.001, -30 * 1 / (1 + (1 + std::log(0.5)) * 0.5)},
                {0.00005, 2 * 1.5 * 0.5 / (1 + (0.5 + std::log(0.5)) * 0.5)}}},
    {
        .name = "ConcreteCM",
        .definitions = concreteCM,
        .amplitude = 0.006,
        .points = {{-0.001, -22.153846153846153, 15337.278106508875},
                   {-0.002, -30, 0},
                   {-0.006, -3.578997606681752, -5753.865816957491},
                   {-0.0057, -0.8087234275056585, 4793.69451048426},
                   {-0.0054, -0.029110623886397846, 766.4531677963241}},
    },
    {
        .name = "ConcreteCMClosingTheGap",
        .definitions = concreteCM + " -GapClose 1",
        .amplitude = 0.003,
        .points = {{-0.002, -30, 0}, {-0.0066, -0.12667811650725946}, {-0.007, 0, 0}},
    },
    {
        .name = "ConcreteCMMonotonic",
        .definitions = concreteCM + " 1",
        .amplitude = 0.006,
        .points = {{-0.002, -30, 0},
                   {-0.005, -9.332863423639244, -5753.865816957491},
                   {-0.001, -22.153846153846153, 15337.278106508875},
                   {0, 0, 30000},
                   {-0.007, 0, 0}},
    },
};
INSTANTIATE_TEST_SUITE_P(CyclicConcrete, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using ConcreteCMTest = UniaxialFixture;
using SmoothConcrete = UniaxialFixture;
using ThermalConcrete = UniaxialFixture;

const std::string thermal = "Concrete02Thermal 1 -30 -0.002 -6 -0.006 0.1 3 1500";

/// Updates the properties as a thermal section does, and gives (modulus, elongation).
std::pair<double, double> heat(UniaxialMaterial& material, double t, double tmax) {
    Information info(Vector(4));
    info.vectorValue(0) = t;
    info.vectorValue(3) = tmax;
    EXPECT_EQ(material.getVariable("ElongTangent", info), 0);
    return {info.vectorValue(1), info.vectorValue(2)};
}

const Concrete02Thermal::Parameters& valuesOf(const UniaxialMaterial& material) {
    return dynamic_cast<const Concrete02Thermal&>(material).currentValues();
}

TEST_F(ThermalConcrete, FollowsTheHeatedSiliceousConcrete) {
    const auto material = make(thermal);
    // At ambient temperature the strains are the table's, whatever was given.
    const auto [modulus, elongation] = heat(*material, 0, 0);
    EXPECT_EQ(valuesOf(*material).epsc0, -0.0025);
    EXPECT_EQ(valuesOf(*material).epscu, -0.02);
    EXPECT_EQ(valuesOf(*material).fpc, -30);
    EXPECT_EQ(modulus, 1.5 * 30 / 0.0025);
    EXPECT_EQ(elongation, 0);
    double stress = 0, tangent = 0, thermalStrain = 0;
    ASSERT_EQ(material->setTrial(-0.001, 0.0, stress, tangent, thermalStrain), 0);
    EXPECT_NEAR(stress, -30 * 0.4 * 1.6, 1e-12);

    // theta = 700: 2.3e-11 700^3 + 9e-6 700 - 1.8e-4; strength 0.30, strain 0.025.
    EXPECT_NEAR(heat(*material, 680, 680).second, 0.014009, 1e-15);
    EXPECT_NEAR(valuesOf(*material).fpc, -9, 1e-12);
    EXPECT_NEAR(valuesOf(*material).epsc0, -0.025, 1e-15);
    // Tension is gone from 580 on; 580 itself gives the small residual, not a zero.
    heat(*material, 580, 580);
    EXPECT_EQ(valuesOf(*material).ft, 0.001);
    EXPECT_EQ(valuesOf(*material).Ets, 0.001);
    heat(*material, 330, 580);
    EXPECT_NEAR(valuesOf(*material).ft, 1.5, 1e-12);
    EXPECT_NEAR(valuesOf(*material).Ets, 0.5 * 1.5 * 30 / 0.002, 1e-9);

    Information elongationOnly;
    EXPECT_EQ(material->getVariable("ThermalElongation", elongationOnly), -1);
    EXPECT_EQ(material->setTrialStrain(-0.001), -1);
}

// Cooled from 580 to ambient, it keeps 0.9 of the strength it had at 580: 0.405 fpc.
TEST_F(ThermalConcrete, CoolsToAResidualStrengthUntilReset) {
    const auto material = make(thermal);
    heat(*material, 580, 580);
    material->commitState();
    heat(*material, 0, 580);
    EXPECT_NEAR(valuesOf(*material).fpc, -0.405 * 30, 1e-12);
    EXPECT_EQ(valuesOf(*material).ft, 0);
    EXPECT_EQ(valuesOf(*material).epsc0, -0.025);
    EXPECT_NEAR(valuesOf(*material).epscu, -0.025 + (-0.035 + 0.025) * 0.405 / 0.45, 1e-15);

    // A copy starts from the given values, not the reduced ones.
    EXPECT_EQ(valuesOf(*material->getCopy()).fpc, -30);
    EXPECT_EQ(valuesOf(*material->getCopy()).ft, 3);

    // After a reset the first update heats.
    heat(*material, 580, 580);
    material->commitState();
    material->revertToStart();
    heat(*material, 0, 580);
    EXPECT_EQ(valuesOf(*material).fpc, -30);
}

TEST_F(ThermalConcrete, RestoredGoesOnAsTheOriginal) {
    const auto material = make(thermal);
    heat(*material, 400, 400);
    double stress = 0, tangent = 0, thermalStrain = 0;
    material->setTrial(-0.004, 400.0, stress, tangent, thermalStrain);
    material->commitState();
    Concrete02Thermal blank;
    ASSERT_TRUE(sendAndReceive(*material, blank));
    for (auto* each : {material.get(), static_cast<UniaxialMaterial*>(&blank)}) {
        heat(*each, 200, 400);
        each->setTrial(-0.002, 200.0, stress, tangent, thermalStrain);
    }
    EXPECT_EQ(blank.getStress(), material->getStress());
    EXPECT_EQ(blank.getTangent(), material->getTangent());
    EXPECT_EQ(blank.getTag(), 1);
}

// The turning point of the descending branch beyond the peak: none for a steep fall, about
// 2.3624 eps0 for a shallow one, and about 385 eps0 for (55, 38.5, 32000, 0.002, 0.004), whose
// descending branch must still fall through (-0.004, -38.5) and beyond.
TEST_F(SmoothConcrete, CapsTheDescendingBranchAtItsTurningPoint) {
    const struct {
        const char* definition;
        double factor;
    } cases[] = {
        {"SmoothPSConcrete 1 30 6 30000 0.002 0.005", 1000},
        {"SmoothPSConcrete 1 30 27 30000 0.002 0.005",
         (-1 - std::sqrt(1 + 8 * 0.3012345679012346)) / (4 * -0.3012345679012346)},
        {"SmoothPSConcrete 1 55 38.5 32000 0.002 0.004", 0},
    };
    for (const auto& [definition, factor] : cases) {
        const auto material = make(definition);
        auto& smooth = dynamic_cast<SmoothPSConcrete&>(*material);
        if (factor != 0)
            EXPECT_NEAR(smooth.epsmaxFactor(), factor, 1e-12) << definition;
        else
            EXPECT_GT(smooth.epsmaxFactor(), 300) << definition;
    }
    const auto material = make("SmoothPSConcrete 1 55 38.5 32000 0.002 0.004");
    double stress = 0, tangent = 0;
    material->setTrial(-0.004, stress, tangent);
    EXPECT_NEAR(stress, -38.5, 1e-10);
    EXPECT_LT(tangent, 0);
}

// Response numbers count gradients from 1: "stressSensitivity 1" is the first gradient.
TEST_F(SmoothConcrete, NumbersItsSensitivityResponsesFromOne) {
    const auto material = make(smooth);
    Parameter parameter(1);
    const std::string_view word = "fc";
    ASSERT_EQ(material->setParameter({&word, 1}, parameter), 0);
    parameter.activate(true);
    material->setTrialStrain(-0.001);
    material->commitSensitivity(0.0, 0, 2);
    material->commitSensitivity(1.0, 1, 2);
    material->commitState();
    const std::string_view words[] = {"stressSensitivity 1"};
    DummyStream quiet;
    const auto result = material->setResponse(words, quiet);
    ASSERT_TRUE(result);
    result->getResponse();
    EXPECT_EQ(result->getInformation().doubleValue, material->getStressSensitivity(0, false));
    EXPECT_NE(material->getStressSensitivity(0, false), material->getStressSensitivity(1, false));
}

// A strain unmoved from the committed one answers the committed state, whatever the trial before.
TEST_F(ConcreteCMTest, UnmovedStrainGivesTheCommittedState) {
    for (const std::string& definition : {concrete07, concreteCM}) {
        const auto material = make(definition);
        material->setTrialStrain(-0.001);
        material->commitState();
        material->setTrialStrain(-0.004);
        material->setTrialStrain(-0.001);
        EXPECT_EQ(material->getStress(), -22.153846153846153) << definition;
        EXPECT_NEAR(material->getTangent(), 15337.278106508875, 1e-9) << definition;
    }
}

double response(UniaxialMaterial& material, const char* word) {
    const std::string_view words[] = {word};
    DummyStream quiet;
    const auto result = material.setResponse(words, quiet);
    EXPECT_TRUE(result);
    result->getResponse();
    return result->getInformation().doubleValue;
}

// After a compression cycle deeper than any tension one, the tension envelope starts where
// reloading from the plastic strain meets it: -0.0055240, with its unloading point 3 et beyond.
TEST_F(ConcreteCMTest, ShiftsTheTensionEnvelopeAfterCompression) {
    const auto material = make(concreteCM);
    for (double strain : {-0.002, -0.006, -0.0057}) {
        material->setTrialStrain(strain);
        material->commitState();
    }
    EXPECT_NEAR(response(*material, "getCommittedCyclicCrackingConcreteStrain"),
                -0.005224047542306917, 1e-15);
    EXPECT_EQ(response(*material, "getCommittedConcreteStrain"), -0.0057);
    EXPECT_NEAR(response(*material, "getCommittedConcreteStress"), -0.8087234275056585, 1e-12);
}

// Unloading from -0.006 passes rule 3 to the plastic strain -0.0053236, rule 9 to the shifted
// tension unloading point -0.0052240, rule 8 to its rejoining strain -0.0051580 (0.22 of the
// 0.0003 opening beyond it) and the cracked tension envelope; turning at zero stress closes the
// crack on rule 13.
TEST_F(ConcreteCMTest, LeavesTheCompressionEnvelopeRuleByRule) {
    const auto material = make(concreteCM);
    const std::pair<double, int> path[] = {{-0.002, 1},  {-0.006, 1}, {-0.0057, 3}, {-0.0053, 9},
                                           {-0.0052, 8}, {-0.005, 6}, {-0.0052, 13}};
    for (const auto& [strain, rule] : path) {
        material->setTrialStrain(strain);
        material->commitState();
        EXPECT_EQ(dynamic_cast<ConcreteCM&>(*material).committedRule(), rule) << strain;
    }
}

TEST_F(ConcreteCMTest, TellsItsInputEndingWithTheGapFlag) {
    const auto material = make(concreteCM + " -GapClose 1");
    const std::string_view words[] = {"getInputParameters"};
    DummyStream quiet;
    const auto result = material->setResponse(words, quiet);
    ASSERT_TRUE(result);
    result->getResponse();
    const Vector& values = result->getInformation().vectorValue;
    ASSERT_EQ(values.Size(), 11);
    const double expected[] = {1, -30, -0.002, 30000, 4, 2.3, 2, 0.0001, 4, 3, 1};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(values(i), expected[i]) << i;
}

TEST_F(ConcreteCMTest, ZeroStrainLeavesTheMaterialVirgin) {
    const auto material = make(concreteCM);
    material->setTrialStrain(0);
    material->commitState();
    EXPECT_EQ(material->getTangent(), 30000);
    // A first step again: the tension envelope, not a reversal.
    material->setTrialStrain(0.00005);
    EXPECT_NEAR(material->getStress(), 2 * 1.5 * 0.5 / (1 + (1.5 - 4.0 / 3) * 0.5 + 0.0625 / 3),
                1e-12);
}

// The monotonic law is elastic: unloading retraces the envelope, even on its straight part.
TEST_F(ConcreteCMTest, MonotonicRetracesTheEnvelope) {
    const auto material = make(concreteCM + " 1");
    const auto reference = make(concreteCM + " 1");
    for (double strain : {-0.003, -0.006, -0.0045, -0.0015, 0.0002, 0.0001}) {
        material->setTrialStrain(strain);
        material->commitState();
        const auto fresh = reference->getCopy();
        fresh->setTrialStrain(strain);
        EXPECT_EQ(material->getStress(), fresh->getStress()) << strain;
    }
}

// Received mid-history into a blank material, it goes on exactly as the original.
TEST_F(ConcreteCMTest, RestoredGoesOnAsTheOriginal) {
    const auto material = make(concreteCM + " -GapClose 1");
    const double path[] = {-0.002, -0.006, -0.004, 0.0003, 0.0001, -0.003, -0.0065, 0.001};
    for (double strain : std::span(path).first(4)) {
        material->setTrialStrain(strain);
        material->commitState();
    }
    ConcreteCM blank;
    ASSERT_TRUE(sendAndReceive(*material, blank));
    EXPECT_EQ(blank.getTag(), 1);
    for (double strain : std::span(path).subspan(4)) {
        material->setTrialStrain(strain);
        blank.setTrialStrain(strain);
        EXPECT_EQ(blank.getStress(), material->getStress()) << strain;
        EXPECT_EQ(blank.getTangent(), material->getTangent()) << strain;
        material->commitState();
        blank.commitState();
    }
}

} // namespace
} // namespace velmora
