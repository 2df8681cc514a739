#include "material/DamageModel.h"
#include "domain/response/Response.h"
#include "interpreter/Interpreter.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

struct Step {
    Vector trialData;
    double damage;
};

struct Row {
    const char* words;
    std::vector<Step> path;
    /// The "trial" response at the end of the path.
    Vector state = {};
};

const Row rows[] = {
    {"ParkAng 1 0.1 0.15 200",
     {{{0.05, 100, 2000}, 0.5}, {{0.08, 150, 2000}, 0.8046875}, {{0.005, 0, 2000}, 0.8046875}},
     {0, 0.005, 2000, 0.625, 0.08, 0.8046875}},
    {"NormalizedPeak 1 0.5 -0.25 deformation",
     {{{0.25, 10, 0}, 0.5}, {{-0.1875, -5, 0}, 0.75}, {{0.125, 2, 0}, 0.75}}},
    {"NormalizedPeak 1 20 -10 force", {{{1, 5, 0}, 0.25}, {{0, -5, 0}, 0.5}}},
    {"NormalizedPeak 1 2 -2 plasticDefo", {{{3, 4, 2}, 0.5}}},
    {"NormalizedPeak 1 10 -10 energy", {{{1, 4, 0}, 0.2}, {{2, 4, 0}, 0.6}}},
    // Work 12 up to the peak and -3 down to the reversal at 3, then 3 and 6 in the next half cycle.
    {"HystereticEnergy 1 100 1",
     {{{4, 6, 0}, 12.0 / 88},
      {{2, -6, 0}, 12.0 / 88},
      {{1, -6, 0}, 1 - (1 - 9.0 / 91) * (1 - 9.0 / 82)}},
     {1, -6, 0, 18, 9, 9.0 / 82, 9.0 / 91, 1 - (1 - 9.0 / 91) * (1 - 9.0 / 82)}},
    // The step that ends at zero force gives back the elastic energy, 0.04.
    {"HystereticEnergy 1 100 2",
     {{{0.02, 40, 20000}, std::pow(0.36 / 99.6, 2)}, {{0.018, 0, 20000}, std::pow(0.36 / 99.6, 2)}},
     {0.018, 0, 20000, 0.36, 0, 0, std::pow(0.36 / 99.64, 2), std::pow(0.36 / 99.6, 2)}},
    // A line of slope 2 through (0, 2): the last step crosses zero and then the old extreme at 1.
    {"Kratzig 1 10 -20", {{{1, 4, 0}, 0.2}, {{-1, 0, 0}, 0.2}, {{2, 6, 0}, 0.7}}, {7, 0, -1, 1}},
    {"Mehanny 1 1 1 1 1 2",
     {{{0.5, 100, 400}, 0.25}, {{0.05, 0, 0}, 0.35}, {{0.15, 0, 0}, 0.35 / 1.1 + 0.1}},
     {0.25, 0.1, -0.2, 0}},
    // Backward movement counts only once it adds up to half the primary half cycle.
    {"Mehanny 1 1 1 2 2 2 0 0.5", {{{0.8, 0, 0}, 0.4}, {{0.5, 0, 0}, 0.4}, {{0.2, 0, 0}, 0.5}}},
};

class DamageModels : public testing::Test {
protected:
    DamageModel& define(const std::string& words) {
        EXPECT_EQ(interpreter.evaluate("model basic -ndm 1; damageModel " + words), 0);
        return *getDamageModel(1);
    }

    Interpreter interpreter;
};

/// Each step comes after a trial that is thrown away.
void follow(DamageModel& model, std::span<const Step> path) {
    for (const Step& step : path) {
        model.setTrial({50, -70, 3});
        model.getDamage();
        model.revertToLastCommit();
        ASSERT_EQ(model.setTrial(step.trialData), 0);
        model.commitState();
        EXPECT_NEAR(model.getDamage(), step.damage, 1e-12);
        model.commitState();
    }
}

TEST_F(DamageModels, MatchValuesWorkedByHand) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.words);
        DamageModel& model = define(row.words);
        const std::span path(row.path);
        follow(model, path.first(1));
        // A copy and a restored model go on from the history that the model had.
        const auto copy = model.getCopy();
        const auto restored = roundTrip(model);
        ASSERT_TRUE(restored);
        EXPECT_EQ(restored->getTag(), 1);
        follow(model, path.subspan(1));
        follow(*copy, path.subspan(1));
        follow(*restored, path.subspan(1));
        model.revertToStart();
        follow(model, path);

        const std::string_view damage[] = {"damage"}, trial[] = {"trial"};
        const auto valuesOf = [&](Words words) {
            const auto response = model.setResponse(words);
            EXPECT_EQ(response->getResponse(), 0);
            return response->getInformation().getData();
        };
        EXPECT_NEAR(valuesOf(damage)(0), path.back().damage, 1e-12);
        if (row.state.Size() > 0) {
            EXPECT_NEAR((valuesOf(trial) - row.state).Norm(), 0, 1e-12);
        }

        ErrorCapture errors;
        EXPECT_EQ(model.setTrial({1, 1}), -1);
        EXPECT_TRUE(errors.contains("Wrong vector size"));
    }
}

TEST_F(DamageModels, MehannyWeighsTheOppositeSide) {
    DamageModel& model = define("Mehanny 1 1 1 1 1 1 0 0 0.5 0.25");
    follow(model, std::vector<Step>{{{0.2, 0, 0}, 0.2}, {{-0.2, 0, 0}, 0.6}});
    EXPECT_NEAR(model.getPositiveDamage(), 0.2 + 0.25 * 0.4, 1e-12);
    EXPECT_NEAR(model.getNegativeDamage(), 0.5 * 0.2 + 0.4, 1e-12);
}

TEST_F(DamageModels, AFailedCommandRegistersNothing) {
    define("Kratzig 1 10 0 0 0");
    const std::pair<const char*, const char*> cases[] = {
        {"ParkAng 1 0.1 0.15 200", "could not add DamageModel to the domain\nParkAng tag: 1\n"},
        {"HystereticEnergy 2 100 x", "invalid Constant exponent\nDamage HystereticEnergy : 2\n"},
        {"Mehanny 2 1 1 1 1 1 0", "invalid number of arguments\nInput command: "},
        {"NormalizedPeak 2 1 -1 PlasticDEFO", "The damage type specified is not supported"},
        {"Kratzig 2 0 1", "Kratzig::Kratzig : Incorrect arguments"},
        {"mehanny 2 1", "does not exist mehanny\n"},
    };
    for (const auto& [words, message] : cases) {
        ErrorCapture errors;
        EXPECT_NE(interpreter.evaluate(std::string("damageModel ") + words), 0);
        EXPECT_TRUE(errors.contains(message)) << errors.text();
        EXPECT_EQ(getDamageModel(2), nullptr);
    }
}

} // namespace
} // namespace velmora
