#include "core/stream/DummyStream.h"
#include "domain/response/Response.h"
#include "material/uniaxial/hysteretic/LimitStateMaterial.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/contract/UniaxialContract.h"

namespace velmora {
namespace {

const UniaxialRow rows[] = {
    // Unloading from 0.2 runs at the first stiffness to zero at 0.09; reloading then heads for the
    // opposite yield point (-0.1, -10) in one line, since both pinching factors are 1.
    {.name = "UnloadsAtTheFirstStiffness",
     .definitions = "LimitState 1 10 0.1 12 0.3 8 0.5 -10 -0.1 -12 -0.3 -8 -0.5 1 1 0 0 0",
     .amplitude = 0.7,
     .points = {{0.2, 11, 10},
                {0.15, 6, 100},
                {0, -0.09 * 10 / 0.19, 10 / 0.19},
                {-0.2, -11, 10},
                {-0.15, -6, 100},
                {0.6, 8, 1e-7}}},
    // The middle points lie halfway, at (0.35, 12.5). Back from 0.35 the pinched path bends at
    // 0.00625, where it stands at half the yield stress.
    {.name = "TwoPointsWithPinching",
     .definitions = "LimitState 1 10 0.1 15 0.6 -10 -0.1 -15 -0.6 0.5 0.5 0 0",
     .amplitude = 0.7,
     .points = {{0.35, 12.5, 10},
                {0.25, 2.5, 100},
                {-0.05, -5 - 0.05625 * 5 / 0.10625, 5 / 0.10625}}},
    {.name = "Damaged",
     .definitions =
         "LimitState 1 10 0.1 12 0.3 8 0.5 -10 -0.1 -12 -0.3 -8 -0.5 0.5 0.5 0.1 0.1 0.5",
     .amplitude = 0.7,
     .points = {{0.1, 10, 100}}},
};
INSTANTIATE_TEST_SUITE_P(LimitState, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

/// A curve that answers the states it is given, one a check, and 0 after them.
class ScriptedCurve final : public LimitCurve {
public:
    explicit ScriptedCurve(std::vector<int> states) : LimitCurve(7, 0), states(std::move(states)) {}

    std::unique_ptr<LimitCurve> getCopy() const override {
        return std::make_unique<ScriptedCurve>(*this);
    }
    int checkElementState(double force) override {
        forces.push_back(force);
        return next < states.size() ? states[next++] : 0;
    }
    double findLimit(double) override { return 0; }
    double getDegSlope() override { return -50; }
    double getResForce() override { return 2; }
    double getUnbalanceForce() override { return 3; }
    int revertToStart() override {
        next = 0;
        return 0;
    }
    int transfer(Transfer&) override { return -1; }
    void Print(VLM_Stream&, int) override {}

    std::vector<int> states;
    std::size_t next = 0;
    std::vector<double> forces;
};

LimitStateMaterial::Parameters symmetric(double pinch = 1) {
    LimitStateMaterial::Parameters p;
    p.form = LimitStateMaterial::Parameters::Form::ThreePoint;
    p.positive = TrilinearEnvelope({10, 0.1}, {12, 0.3}, {8, 0.5});
    p.negative = p.positive.mirrored();
    p.pinchX = p.pinchY = pinch;
    return p;
}

void step(UniaxialMaterial& material, double strain) {
    material.setTrialStrain(strain);
    material.commitState();
}

double stateFlag(UniaxialMaterial& material) {
    DummyStream output;
    const auto response = material.setResponse(std::vector<std::string_view>{"stateFlag"}, output);
    return response && response->getResponse() == 0 ? response->getInformation().doubleValue : -1;
}

// The curve sees each committed stress; its first state degrades the loaded side from the
// committed point (0.2, 11) down a slope of -50 to the residual force 2, at 0.38.
TEST(LimitStateMaterial, AxialCurveDegradesTheLoadedSideAndLosesLoad) {
    const ScriptedCurve curve({1, 0, 4});
    LimitStateMaterial material(1, symmetric(), curve, 1, false);
    ErrorCapture messages;
    step(material, 0.2);
    EXPECT_EQ(messages.take(), "Axial load loss: 3\n");
    EXPECT_EQ(stateFlag(material), 1);
    EXPECT_DOUBLE_EQ(material.getStress(), 3 + 11);
    EXPECT_DOUBLE_EQ(material.getStrain(), 0.2 + 3.0 / 50);
    EXPECT_DOUBLE_EQ(material.getTangent(), -50);

    material.setTrialStrain(0.3);
    EXPECT_DOUBLE_EQ(material.getStress(), 3 + 11 - 50 * 0.1);
    material.setTrialStrain(0.4);
    EXPECT_DOUBLE_EQ(material.getStress(), 3 + 2);
    EXPECT_DOUBLE_EQ(material.getTangent(), 100 * 1e-9);
    material.setTrialStrain(-0.2);
    EXPECT_DOUBLE_EQ(material.getStress(), 3 - 11);

    // The state 0 leaves the backbone; the state 4 flattens it at the committed point and ends
    // the checks.
    step(material, 0.3);
    step(material, 0.32);
    EXPECT_EQ(messages.take(), "Axial load loss: 6\n");
    material.setTrialStrain(0.45);
    EXPECT_NEAR(material.getStress(), 6 + 11 - 50 * 0.12, 1e-6);
    step(material, 0.33);
    EXPECT_EQ(material.revertToStart(), 0);
    step(material, 0.2);
    EXPECT_EQ(stateFlag(material), 1);
    EXPECT_DOUBLE_EQ(material.getStress(), 3 + 11);
}

TEST(LimitStateMaterial, OtherCurvesReflectTheReshapedSide) {
    const ScriptedCurve curve({1});
    LimitStateMaterial material(1, symmetric(), curve, 2, false);
    ErrorCapture messages;
    step(material, 0.2);
    EXPECT_EQ(messages.text(), "");
    EXPECT_DOUBLE_EQ(material.getStress(), 11);
    EXPECT_DOUBLE_EQ(material.getStrain(), 0.2);
    material.setTrialStrain(-0.3);
    EXPECT_DOUBLE_EQ(material.getStress(), -11 + 50 * 0.1);
}

// With a curve that reports nothing, degrade makes reloading aim at least at the opposite peak:
// from the positive peak 0.15 and the negative -0.2 the next reloading heads for (0.2, 11). (Until
// a reloading has aimed at the negative side, every negative strain lies on its envelope.)
TEST(LimitStateMaterial, DegradeAimsAtTheOppositePeak) {
    const ScriptedCurve quiet({});
    for (const bool degrade : {false, true}) {
        LimitStateMaterial material(1, symmetric(), quiet, 2, degrade);
        for (const double strain : {0.15, 0.1, -0.2, -0.15})
            step(material, strain);
        material.setTrialStrain(0.1);
        const double target = degrade ? 0.2 : 0.15;
        const double targetStress = degrade ? 11 : 10.5;
        const double release = -0.2 + 11 / 100.0;
        EXPECT_NEAR(material.getStress(), targetStress * (0.1 - release) / (target - release),
                    1e-12)
            << degrade;
    }
}

TEST(LimitStateMaterial, CopyTakesItsOwnCurveAndStartValues) {
    ScriptedCurve curve({1});
    auto original = std::make_unique<LimitStateMaterial>(1, symmetric(), curve, 1, false);
    ErrorCapture messages;
    step(*original, 0.2);
    const auto copy = original->getCopy();
    original.reset();
    EXPECT_TRUE(curve.forces.empty());
    EXPECT_DOUBLE_EQ(copy->getStress(), 3 + 11);
    copy->setTrialStrain(0.3);
    EXPECT_DOUBLE_EQ(copy->getStress(), 3 + 6);
    copy->revertToStart();
    EXPECT_DOUBLE_EQ(copy->getTangent(), 100);
    copy->setTrialStrain(0.3);
    EXPECT_DOUBLE_EQ(copy->getStress(), 12);

    MemoryChannel channel;
    EXPECT_LT(copy->sendSelf(0, channel), 0);
    EXPECT_TRUE(messages.contains("LimitStateMaterial::sendSelf() - a limit curve cannot be sent"));
}

// A tangent asked for never changes the state, and a revert restores the committed one.
TEST(LimitStateMaterial, RevertRestoresTheCommittedTangent) {
    LimitStateMaterial material(1, symmetric());
    step(material, 0.2);
    material.setTrialStrain(0.25);
    EXPECT_DOUBLE_EQ(material.getTangent(), 10);
    material.revertToLastCommit();
    EXPECT_DOUBLE_EQ(material.getTangent(), 10);
    material.setTrialStrain(0.1);
    material.revertToLastCommit();
    EXPECT_DOUBLE_EQ(material.getTangent(), 10);
    EXPECT_DOUBLE_EQ(material.getInitialTangent(), 100);
}

} // namespace
} // namespace velmora
