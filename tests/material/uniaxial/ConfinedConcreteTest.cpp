#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

// Popovics' n = 30000 * 0.002 / (60 - 30) = 2: sigma = -30 * 2x / (1 + x^2), x = e / -0.002.
const std::string sakai = "ConcreteSakaiKawashima 1 30000 -30 -0.002";

double popovics(double strain) {
    const double x = strain / -0.002;
    return -60 * x / (1 + x * x);
}

// Unloading from (-0.002, -30): the plastic strain 0.43f (-0.002 + 0.001f), the reloading stress
// (32 (-0.002 + 0.001f) + 1) (-30) at the unloading strain, and a parabola through both points.
const double plastic = double(0.43f) * (-0.002 + double(0.001f));
const double target = (32 * (-0.002 + double(0.001f)) + 1) * -30;
double unloaded(double strain) {
    const double x = (strain - plastic) / (-0.002 - plastic);
    return -30 * x * x;
}
// Reloading from zero stress: the parabola 2.5 sigRef ((e - epsPl) / (epsUn - epsPl))^2 up to
// 0.2 epsUn + 0.8 epsPl, then the line to the target whose slope takes 0.1f of -30 off there.
const double knee = double(0.2f) * -0.002 + double(0.8f) * plastic;
const double reloadingSlope =
    (target - double(0.1f) * -30) / (-0.002 - double(0.2f) * -0.002 - double(0.8f) * plastic);

const UniaxialRow rows[] = {
    {.name = "ConcreteSakaiKawashima",
     .definitions = sakai,
     .amplitude = 0.006,
     .points = {{-0.001, -24, 15000 * 2 * 0.75 / 1.5625},
                {-0.002, -30, 0},
                {-0.0015, unloaded(-0.0015)},
                {0, 0, 0},
                {-0.0005, 2.5 * -30 * std::pow((-0.0005 - plastic) / (-0.002 - plastic), 2)},
                {-0.001, target + (-0.001 + 0.002) * reloadingSlope, reloadingSlope},
                // The line is below the envelope past the unloading strain: back onto it.
                {-0.0025, popovics(-0.0025)}},
     .copyKeepsState = false},
    // Tension carries nothing, and compression from there starts on the envelope.
    {.name = "ConcreteSakaiKawashimaFromTension",
     .definitions = sakai,
     .amplitude = 0.003,
     .points = {{0.001, 0, 0}, {-0.001, -24}, {0.0005, 0, 0}},
     .copyKeepsState = false},
};

INSTANTIATE_TEST_SUITE_P(Confined, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

class ConfinedConcreteTest : public UniaxialFixture {};

TEST_F(ConfinedConcreteTest, SakaiKawashimaUnloadsByTheRulesOfItsDepth) {
    struct Case {
        double from;
        double plasticStrain, reloadingStress; ///< per unit of the stress unloaded from
    };
    const Case cases[] = {
        {-0.0008, 0, 1},
        {-0.003, double(0.43f) * (-0.003 + double(0.001f)), 32 * (-0.003 + double(0.001f)) + 1},
        {-0.005, double(0.94f) * (-0.005 + double(0.00235f)), double(0.92f)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.from);
        const auto material = make(sakai);
        material->setTrialStrain(each.from);
        material->commitState();
        const double stress = material->getStress();
        // Past the plastic strain the stress is gone; reloading to the unloading strain reaches
        // the reduced stress.
        material->setTrialStrain(each.plasticStrain + 1e-7);
        EXPECT_EQ(material->getStress(), 0);
        material->setTrialStrain(each.plasticStrain - 1e-7);
        EXPECT_LT(material->getStress(), 0);
        material->commitState();
        material->setTrialStrain(each.from);
        EXPECT_NEAR(material->getStress(), each.reloadingStress * stress, 1e-9);
    }
}

TEST_F(ConfinedConcreteTest, SakaiKawashimaDegradesInRepeatedCyclesUnlessReversedEarly) {
    const auto material = make(sakai);
    const auto step = [&](double strain) {
        material->setTrialStrain(strain);
        material->commitState();
        return material->getStress();
    };
    for (const double strain : {-0.001, -0.002, 0.0, -0.002})
        step(strain);
    const double firstReload = material->getStress();
    EXPECT_NEAR(firstReload, target, 1e-12);
    // A second full cycle: the plastic strain moves towards -0.002 with G = 0.945f and the
    // reloading stress falls by (42 - 20) (u + 0.001f) + 1.
    const double secondPlastic = (1 - double(0.945f)) * -0.002 + double(0.945f) * plastic;
    step(0);
    EXPECT_EQ(step(secondPlastic + 1e-9), 0);
    EXPECT_LT(step(secondPlastic - 1e-6), 0);
    const double factor = double(float(22)) * (-0.002 + double(0.001f)) + 1;
    const double lowered = firstReload * factor;
    const double slope = (lowered - double(0.1f) * firstReload) /
                         (-0.002 - double(0.2f) * -0.002 - double(0.8f) * secondPlastic);
    EXPECT_NEAR(step(-0.002), lowered, 1e-9);
    EXPECT_NEAR(material->getTangent(), slope, 1e-6);
}

} // namespace
} // namespace velmora
