#include "core/stream/DummyStream.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Response.h"
#include "material/uniaxial/composite/ForwardingMaterial.h"
#include "material/uniaxial/composite/ParallelMaterial.h"
#include "material/uniaxial/composite/SimpleFractureMaterial.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/contract/UniaxialContract.h"

#include <functional>
#include <sstream>

namespace velmora {
namespace {

const std::string parts =
    "Elastic 2 100\nElasticPP 3 100 0.01\nElasticPP 4 100 0.02\nSteel01 5 1 100 0.1\n";

const UniaxialRow rows[] = {
    {.name = "Parallel",
     .definitions = parts + "Parallel 1 2 3 -factors 1 0.5",
     .amplitude = 0.05,
     .points = {{0.005, 0.75, 150}, {0.03, 3.5, 100}, {0.02, 2, 150}}},
    {.name = "Series",
     .definitions = parts + "Series 1 2 3",
     .amplitude = 0.05,
     .points = {{0.01, 0.5, 50}, {0.5, 1, 0}, {0.49, 0.5, 50}, {-0.5, -1, 0}}},
    {.name = "SeriesYieldsInItsWeakestLink",
     .definitions = parts + "Series 1 4 3 2",
     .amplitude = 0.5,
     .points = {{1, 1, 0}, {0.97, 0, 100 / 3.0}, {-1, -1, 0}}},
    {.name = "SeriesOfHardeningAndPlastic",
     .definitions = parts + "Series 1 5 4",
     .amplitude = 0.5,
     .points = {{0.075, 1.5, 100 / 11.0}, {1, 2, 0}, {0.98, 1, 50}}},
    {.name = "SeriesWithGap",
     .definitions = parts + "ElasticPPGap 6 100 10 0.01\nSeries 1 2 6",
     .amplitude = 0.5,
     .points = {{0.005, 0, 0}, {0.03, 1, 50}, {-0.1, 0, 0}}},
    {.name = "SeriesSoftens",
     .definitions = "Concrete01 2 5 0.002 1 0.006\nElastic 3 5000\nSeries 1 2 3",
     .amplitude = 0.009,
     .points = {{-0.00175, -3.75, 5000 / 3.0}, {-0.0046, -3, -1250}, {-0.01, -1, 0}}},
    // At a strain of 1 the last component's stress jumps from 1 to 3.
    {.name = "SeriesCrossesAJump",
     .definitions = "Elastic 2 2\nElasticMultiLinear 3 -strain 0 1 1 2 -stress 0 1 3 4\n"
                    "Series 1 2 2 3",
     .amplitude = 6,
     .points = {{1, 0.5, 0.5}, {3, 2, 1}, {3.5, 2.5, 1}, {5, 3.5, 0.5}, {2.5, 1.5, 1}, {1, 0.5}}},
    {.name = "SeriesSharesAPrestress",
     .definitions = parts + "InitStress 6 2 4\nSeries 1 2 6",
     .amplitude = 0.05,
     .points = {{0, 2, 50}, {0.01, 2.5, 50}},
     .copyKeepsState = false},
    {.name = "MinMax",
     .definitions = parts + "MinMax 1 5 -MAX 0.02 -min -0.05",
     .amplitude = 0.03,
     .points = {{-0.03, -1.2, 10}, {0.02, 0, 1e-6}, {0.005, 0, 1e-6}}},
    {.name = "InitStrain",
     .definitions = parts + "InitStrain 1 5 0.004",
     .amplitude = 0.05,
     .points = {{0, 0.4, 100}, {0.016, 1.1, 10}},
     .copyKeepsState = false},
    {.name = "InitStrainPassesParameters",
     .definitions = parts + "InitStrain 1 2 0.004",
     .amplitude = 0.05,
     .points = {{0, 0.4, 100}},
     .sensitiveTo = {{"E", 100}}},
    {.name = "InitStressBeyondYield",
     .definitions = "Steel01 2 4e8 2e11 0.01\nInitStress 1 2 4.1e8",
     .amplitude = 0.01,
     .points = {{0, 4.1e8}, {-0.001, 2.1e8, 2e11}, {0.005, 4.2e8, 2e9}},
     .sensitiveTo = {{"E", 2e11}, {"fy", 4e8}, {"b", 0.01}},
     .copyKeepsState = false},
    // The steel's history starts at the initial strain, as though its first step had gone there:
    // its yield, given as a stress, lies at a strain that the initial one is measured against.
    {.name = "InitStrainOfSteel",
     .definitions = "Steel01 2 1 100 0.1\nInitStrain 1 2 0.004",
     .amplitude = 0.05,
     .points = {{0, 0.4, 100}},
     .sensitiveTo = {{"E", 100}, {"fy", 1}, {"b", 0.1}},
     .copyKeepsState = false},
    // The initial strain that gives the initial stress moves with the parameters too.
    {.name = "InitStressOfSteel",
     .definitions = "Steel01 2 1 100 0.1\nInitStress 1 2 0.4",
     .amplitude = 0.05,
     .points = {{0, 0.4, 100}},
     .sensitiveTo = {{"E", 100}, {"fy", 1}, {"b", 0.1}},
     .copyKeepsState = false},
    {.name = "InitStressOfElastic",
     .definitions = "Elastic 2 100\nInitStress 1 2 4",
     .amplitude = 0.05,
     .points = {{0, 4, 100}},
     .sensitiveTo = {{"E", 100}}},
    // A yielding steel in the combinations, whose history follows the strains' gradients.
    {.name = "ParallelFollowsItsStrainGradients",
     .definitions = parts + "Parallel 1 5 2 -factors 0.5 0.01",
     .amplitude = 0.05,
     .points = {{0.005, 0.255, 51}},
     .followsStrainGradients = true},
    {.name = "SeriesFollowsItsStrainGradients",
     .definitions = parts + "Elastic 6 400\nSeries 1 5 6",
     .amplitude = 0.05,
     .points = {{0.005, 0.4, 80}},
     .followsStrainGradients = true},
    {.name = "MinMaxFollowsItsStrainGradients",
     .definitions = parts + "MinMax 1 5 -max 0.045",
     .amplitude = 0.05,
     .points = {{0.005, 0.5, 100}},
     .followsStrainGradients = true},
    {.name = "FatigueFollowsItsStrainGradients",
     .definitions = parts + "Fatigue 1 5",
     .amplitude = 0.05,
     .points = {{0.005, 0.5, 100}},
     .followsStrainGradients = true},
    {.name = "InitStrainFollowsItsStrainGradients",
     .definitions = parts + "InitStrain 1 5 0.004",
     .amplitude = 0.05,
     .points = {{0, 0.4, 100}},
     .followsStrainGradients = true,
     .copyKeepsState = false},
    {.name = "PathIndependent",
     .definitions = parts + "PathIndependent 1 3",
     .amplitude = 0.05,
     .points = {{0.03, 1, 0}, {0.005, 0.5, 100}, {0, 0, 100}},
     .revertRestoresStress = false},
    // Fractured at 0.06, the copy of Steel01 is pulled back from 0.5 to where its stress is 0.
    {.name = "SimpleFractureOfSteel",
     .definitions = parts + "SimpleFracture 1 5 0.06",
     .amplitude = 0.1,
     .points = {{0.005, 0.5, 100}, {0.03, 1.2, 10}, {0.07, 0, 0}, {-0.1, -1.9, 10}},
     .copyKeepsState = false},
    {.name = "FatigueOfSteel",
     .definitions = parts + "Fatigue 1 5 -E0 0.05",
     .amplitude = 0.1,
     .points = {{0.005, 0.5, 100}},
     .copyKeepsState = false},
};
INSTANTIATE_TEST_SUITE_P(Composite, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using CompositeMaterials = UniaxialFixture;

// A material built with another value of a parameter starts its wrapped material at the initial
// strain of that value, which a gradient must follow along a path through yield and back. A steel
// that yields at 0.01 and starts at 0.004.
TEST_F(CompositeMaterials, PrestrainedGradientsMatchRebuiltMaterials) {
    const auto steel = [](std::string_view word, double value) {
        std::ostringstream definition;
        definition.precision(17);
        definition << "Steel01 2 " << (word == "fy" ? value : 1) << " "
                   << (word == "E" ? value : 100) << " " << (word == "b" ? value : 0.1) << "\n";
        return definition.str();
    };
    struct Case {
        std::string_view word;
        double value;
        std::string wrapper;
    };
    const Case cases[] = {
        {"E", 100, "InitStress 1 2 0.4"},  {"fy", 1, "InitStress 1 2 0.4"},
        {"b", 0.1, "InitStress 1 2 0.4"},  {"E", 100, "InitStrain 1 2 0.004"},
        {"fy", 1, "InitStrain 1 2 0.004"}, {"E", 100, "InitStress 1 2 1.2"},
    };
    constexpr double change = 1e-6;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.wrapper + " by " + std::string(each.word));
        const auto below = make(steel(each.word, each.value * (1 - change)) + each.wrapper);
        const auto above = make(steel(each.word, each.value * (1 + change)) + each.wrapper);
        const auto material = make(steel(each.word, each.value) + each.wrapper);
        Parameter parameter(1);
        ASSERT_EQ(material->setParameter({&each.word, 1}, parameter), 0);
        parameter.activate(true);
        for (const double strain : {0.003, 0.012, 0.02, 0.008, -0.01, -0.03, 0.0}) {
            SCOPED_TRACE(strain);
            for (UniaxialMaterial* specimen : {below.get(), above.get(), material.get()})
                specimen->setTrialStrain(strain);
            const double difference =
                (above->getStress() - below->getStress()) / (2 * change * each.value);
            EXPECT_NEAR(material->getStressSensitivity(0, true), difference,
                        1e-6 * std::abs(1 / each.value));
            ASSERT_EQ(material->commitSensitivity(0, 0, 1), 0);
            for (UniaxialMaterial* specimen : {below.get(), above.get(), material.get()})
                specimen->commitState();
        }
    }
}

// A gradient begun after the second commit cannot start the wrapped history at the initial
// strain, and says so; after a return to the start one can again. One begun after the first
// commit takes that step from the initial strain.
TEST_F(CompositeMaterials, APrestrainedGradientBegunLateSaysWhatItLeavesOut) {
    const auto material = make("Steel01 2 1 100 0.1\nInitStress 1 2 0.4");
    Parameter parameter(1);
    const std::string_view word = "E";
    ASSERT_EQ(material->setParameter({&word, 1}, parameter), 0);
    parameter.activate(true);
    for (const double strain : {0.001, 0.0015}) {
        material->setTrialStrain(strain);
        material->commitState();
    }
    {
        ErrorCapture messages;
        material->setTrialStrain(0.002);
        material->getStressSensitivity(0, true);
        EXPECT_TRUE(messages.contains("InitStressMaterial 1 - a gradient that does not start"));
    }
    material->revertToStart();
    ErrorCapture messages;
    material->setTrialStrain(0.002);
    // Elastic: d/dE of E (0.002 + 0.4 / E) is 0.002.
    EXPECT_NEAR(material->getStressSensitivity(0, true), 0.002, 1e-12);
    EXPECT_TRUE(messages.text().empty());
}

TEST_F(CompositeMaterials, AnswerForTheirComponents) {
    const auto ask = [](UniaxialMaterial& material, std::vector<std::string_view> words) {
        DummyStream output;
        const auto response = material.setResponse(words, output);
        return response && response->getResponse() == 0 ? response->getInformation().getData()
                                                        : Vector();
    };
    const auto parallel = make(parts + "Parallel 1 2 3 -factors 2 3");
    parallel->setTrialStrain(0.03);
    EXPECT_TRUE(near(ask(*parallel, {"stresses"}), {3, 1}, 1e-12));
    EXPECT_TRUE(near(ask(*parallel, {"stressStrain"}), {9, 0.03}, 1e-12));

    const auto series = make(parts + "Series 1 2 5");
    series->setTrialStrain(0.075);
    EXPECT_TRUE(near(ask(*series, {"strains"}), {0.015, 0.06}, 1e-12));
    EXPECT_TRUE(
        near(ask(*series, {"component", "2", "stressStrainTangent"}), {1.5, 0.06, 10}, 1e-12));
    EXPECT_TRUE(near(ask(*series, {"material", "2", "plasticStrain"}), {0.045}, 1e-12));
    EXPECT_EQ(ask(*series, {"component", "3", "stress"}).Size(), 0);
    EXPECT_EQ(ask(*series, {"component", "1"}).Size(), 0);
}

TEST_F(CompositeMaterials, PassOnTheFailureOfAComponent) {
    for (const char* type : {"Parallel", "Series"}) {
        const auto material =
            make(parts + "ViscousDamper 6 1 0 1\nParallel 7 2 6\n" + type + " 1 2 7");
        ErrorCapture messages;
        EXPECT_LT(material->setTrialStrain(0.01, 1.0), 0) << type;
    }
}

struct Stubborn final : ForwardingMaterial {
    explicit Stubborn(const UniaxialMaterial& material) : ForwardingMaterial(2, 0, material) {}

    int commitState() override { return -2; }
    int revertToLastCommit() override { return -3; }
    int revertToStart() override { return -4; }
    int transfer(Transfer&) override { return -5; }
    using ForwardingMaterial::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override {
        return std::make_unique<Stubborn>(*this);
    }
    void Print(VLM_Stream&, int) override {}
};

TEST_F(CompositeMaterials, ParallelFailsToCommitRevertOrSendWithItsComponent) {
    const auto sound = make("Elastic 1 100");
    const Stubborn stubborn(*sound);
    const UniaxialMaterial* components[] = {&stubborn, sound.get()};
    ParallelMaterial material(3, components);
    ErrorCapture messages;
    MemoryChannel channel;
    EXPECT_EQ(material.commitState(), -2);
    EXPECT_EQ(material.revertToLastCommit(), -3);
    EXPECT_EQ(material.revertToStart(), -4);
    EXPECT_EQ(material.sendSelf(0, channel), -5);
}

TEST_F(CompositeMaterials, RestoredSeriesAnswersBeforeItsNextTrial) {
    const auto material = make(parts + "Series 1 2 5");
    material->setTrialStrain(0.075);
    material->commitState();
    const auto restored = roundTrip(*material);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getStrain(), 0.075);
    EXPECT_NEAR(restored->getStress(), 1.5, 1e-12);
}

// Around an elastic material the fracture at 0.011 finds zero stress at 0 on the grid of steps of
// 0.011 / 10000, and compression then follows the elastic line; the zero moves down when a
// closed crack meets tension.
TEST_F(CompositeMaterials, SimpleFractureFollowsTheWrappedMaterialInCompression) {
    const auto material = make("Elastic 2 100\nSimpleFracture 1 2 0.01");
    material->setTrialStrain(0.011);
    EXPECT_EQ(material->getStress(), 0);
    EXPECT_FALSE(material->hasFailed());
    material->revertToLastCommit();
    material->setTrialStrain(0.009);
    EXPECT_DOUBLE_EQ(material->getStress(), 0.9);
    material->setTrialStrain(0.011);
    material->commitState();
    EXPECT_TRUE(material->hasFailed());
    for (const auto& [strain, stress] :
         std::vector<std::pair<double, double>>{{0.005, 0}, {1e-9, 0}, {-0.002, -0.2}, {0.0, 0}})
        EXPECT_NEAR((material->setTrialStrain(strain), material->getStress()), stress, 1e-12)
            << strain;
    EXPECT_TRUE(material->getCopy()->hasFailed() == false);
    material->revertToStart();
    EXPECT_EQ(material->getStress(), 0);
    EXPECT_FALSE(material->hasFailed());
}

// A material prestressed beyond its fracture strain fractures at zero strain: the search for zero
// stress steps by a ten-thousandth of the fracture strain and ends, also when it finds none.
TEST_F(CompositeMaterials, SimpleFractureSearchesFromZeroStrain) {
    const auto material = make("Elastic 2 100\nInitStress 3 2 5\nSimpleFracture 1 3 -0.01");
    EXPECT_EQ(material->setTrialStrain(0.0), 0);
    EXPECT_EQ(material->getStress(), 0);
    material->commitState();
    material->setTrialStrain(-0.06);
    EXPECT_NEAR(material->getStress(), -1, 1e-9);
    ErrorCapture messages;
    const auto neverZero = make("Elastic 2 1e-12\nInitStress 3 2 5\nSimpleFracture 1 3 0.01");
    EXPECT_LT(neverZero->setTrialStrain(0.02), 0);
    EXPECT_TRUE(messages.contains("no strain of zero stress found"));
}

/// Counts the trials of the material it wraps.
struct TrialCounter final : ForwardingMaterial {
    explicit TrialCounter(const UniaxialMaterial& material, int& count)
        : ForwardingMaterial(2, 0, material), count(count) {}

    using ForwardingMaterial::setTrialStrain;
    int setTrialStrain(double strain, double strainRate) override {
        ++count;
        return ForwardingMaterial::setTrialStrain(strain, strainRate);
    }
    int transfer(Transfer&) override { return -1; }
    using ForwardingMaterial::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override {
        return std::make_unique<TrialCounter>(*this);
    }
    void Print(VLM_Stream&, int) override {}

    int& count;
};

// Stepping down from 0.011 by 1.1e-6 to zero stress takes 10000 trials; the search takes a few
// dozen and finds the same grid point.
TEST_F(CompositeMaterials, SimpleFractureFindsTheZeroInFewTrials) {
    int count = 0;
    const auto elastic = make("Elastic 1 100");
    const TrialCounter counter(*elastic, count);
    SimpleFractureMaterial material(1, counter, 0.01);
    count = 0;
    material.setTrialStrain(0.011);
    EXPECT_LT(count, 40);
    material.commitState();
    material.setTrialStrain(-1.1e-6);
    EXPECT_NEAR(material.getStress(), -1.1e-4, 1e-12);
    material.setTrialStrain(1e-12);
    EXPECT_EQ(material.getStress(), 0);
}

/// Commits strains from 0 in steps of a quarter amplitude through full cycles, and gives the
/// number of visits to the positive peak up to and including the commit that failed the material.
int peaksUntilFailure(UniaxialMaterial& material, double low, double high) {
    const double quarter = (high - low) / 4;
    const double path[] = {low,  low + quarter,     low + 2 * quarter, low + 3 * quarter,
                           high, low + 3 * quarter, low + 2 * quarter, low + quarter};
    for (int peaks = 0, step = 0; peaks < 1000; ++step) {
        const double strain = path[step % 8];
        material.setTrialStrain(strain);
        material.commitState();
        peaks += strain == high;
        if (material.hasFailed())
            return peaks;
    }
    return -1;
}

// A range of 0.02 has N = (0.02 / 0.191)^(1 / -0.458) = 137.96 cycles to failure. Each reversal
// but the first counts half a cycle, and the pseudo peak adds the cycle under way: after the k-th
// peak in tension the estimate reaches k / N, beyond 1 at the 138th. It passes at the peak in
// compression, and the material fails at the first commit in tension after it (at 0.005).
// Turning points at zero count as any other.
TEST_F(CompositeMaterials, FatigueFailsAtThePseudoPeakThatMinersSumGives) {
    for (const auto& [low, high] : {std::pair{-0.01, 0.01}, {0.0, 0.02}}) {
        const auto material = make("Elastic 2 100\nFatigue 1 2");
        ErrorCapture messages;
        EXPECT_EQ(peaksUntilFailure(*material, low, high), 138) << low;
        EXPECT_TRUE(messages.contains("FatigueMaterial: material tag 1 failed at pseudo peak"));
        EXPECT_NEAR(material->getStress(), 0.005 * 100 * 1e-8, 1e-15);
        EXPECT_NEAR(material->getTangent(), 100 * 1e-8, 1e-15);
    }
}

TEST_F(CompositeMaterials, FatigueFailsBeyondItsStrainBand) {
    const auto material = make("Elastic 2 100\nFatigue 1 2 -min -0.01 -max 0.02 -D_max 0.5");
    ErrorCapture messages;
    material->setTrialStrain(0.02);
    material->commitState();
    EXPECT_TRUE(material->hasFailed());
    EXPECT_TRUE(messages.contains("failed from excessive strain"));
    DummyStream output;
    const auto damage = material->setResponse(std::vector<std::string_view>{"damage"}, output);
    ASSERT_TRUE(damage);
    damage->getResponse();
    EXPECT_EQ(damage->getInformation().doubleValue, 0.5);
    material->revertToStart();
    EXPECT_FALSE(material->hasFailed());
}

TEST_F(CompositeMaterials, RestoredFatigueGoesOnCountingWhereItStood) {
    const auto material = make("Elastic 2 100\nFatigue 1 2");
    for (const double strain : {0.0, 0.01, 0.0, -0.01, 0.0})
        (material->setTrialStrain(strain), material->commitState());
    const auto restored = roundTrip(*material);
    ASSERT_TRUE(restored);
    ErrorCapture messages;
    EXPECT_EQ(peaksUntilFailure(*restored, -0.01, 0.01), peaksUntilFailure(*material, -0.01, 0.01));
    EXPECT_EQ(restored->getStrain(), material->getStrain());
}

} // namespace
} // namespace velmora
