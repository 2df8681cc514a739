#include "element/friction/FrictionModel.h"
#include "core/stream/DummyStream.h"
#include "domain/response/Response.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct QuarterFriction final : FrictionModel {
    QuarterFriction() : FrictionModel(1, 0) {}

    int setTrial(double normalForce, double velocity) override {
        trialN = normalForce;
        trialVel = velocity;
        return 0;
    }
    double getFrictionForce() const override { return trialN / 4; }
    double getFrictionCoeff() const override { return 0.25; }
    double getDFFrcDNFrc() const override { return 0.25; }
    double getDFFrcDVel() const override { return 0; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    std::unique_ptr<FrictionModel> getCopy() const override { return nullptr; }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }
};

TEST(FrictionModel, ResponsesFollowTheTrialState) {
    const std::pair<std::string_view, double> cases[] = {
        {"normalFrc", 8}, {"vel", 3}, {"Ff", 2}, {"COF", 0.25}};
    DummyStream nowhere;
    for (const auto& [word, value] : cases) {
        QuarterFriction law;
        const auto response = law.setResponse({&word, 1}, nowhere);
        ASSERT_TRUE(response) << word;
        law.setTrial(8, 3);
        EXPECT_EQ(response->getResponse(), 0);
        EXPECT_EQ(response->getInformation().doubleValue, value) << word;
    }
    EXPECT_FALSE(QuarterFriction().setResponse({}, nowhere));
}

} // namespace
} // namespace velmora
