#include "material/uniaxial/steel/reinforcing/FittedCurve.h"
#include "support/ErrorCapture.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

constexpr const char* bar = "ReinforcingSteel 1 60 90 29000 1200 0.01 0.12";

std::string barWith(const std::string& options) {
    return std::string(bar) + " " + options;
}

// The backbone in engineering terms, B(x)/(1 + e) and (B'(x) - B(x))/(1 + e)^2 at x = ln(1 + e):
// elastic, plateau, transition, hardening and beyond the ultimate strain.
const UniaxialRow rows[] = {
    {.name = "ReinforcingSteelBackbone",
     .definitions = bar,
     .amplitude = 0.03,
     .points = {{0.001, 29.044443111413564, 28980.667510914402},
                {0.005, 59.999543638821237, 1.8400211827377257},
                {0.01, 60.070431631611292, 591.43159601529737},
                {0.05, 85.713665151110249, 257.89135467608207},
                {0.15, 89.969106358669634, -2.0147238657618556}}},
    {.name = "ReinforcingSteelInCompression",
     .definitions = bar,
     .amplitude = 0.03,
     .points = {{-0.001, -29.131686875340598, 29154.890337628913},
                {-0.005, -60.604114686652053, 123.59585840583833},
                {-0.05, -95.680161904957828, 480.39782469995453}}},
    // Unloading from the plateau at 0.005 aims at the mirrored plateau point, whose relative
    // strain -0.0049875 lies 0.0020729 below the shift sc / Es' left by the unloading line; past
    // it the bar is on the compression backbone moved by that shift.
    {.name = "ReinforcingSteelReversedOnThePlateau",
     .definitions = bar,
     .amplitude = 0.03,
     .points = {{0.005, 59.999543638821237},
                {-0.0030681414307041077, -60.54641994305999, 121.70878796248589}}},
    // From the hardening range the target is the onset of hardening in compression, moved by the
    // shift that blends the plastic strain with the tension backbone's own (weight 0.1019).
    {.name = "ReinforcingSteelReversedWhileHardening",
     .definitions = bar,
     .amplitude = 0.03,
     .points = {{0.05, 85.713665151110249, 257.89135467608207},
                {-0.011879209240274191, -92.81880413971248, 415.1331019309316}}},
    {.name = "ReinforcingSteelIsotropicHardening",
     .definitions = barWith("-IsoHard"),
     .amplitude = 0.03,
     .points = {{0.001, 29.044443111413564, 28980.667510914402}}},
    {.name = "ReinforcingSteelFatigue",
     .definitions = barWith("-CMFatigue 0.26 0.506 0.389"),
     .amplitude = 0.03,
     .points = {{0.02, 70.08668693422102}},
     // The strength factor moves with the trial strain, which the tangent leaves out.
     .exactTangent = false},
    {.name = "ReinforcingSteelGomesAppleton",
     .definitions = barWith("-GABuck 8 1 0.4 0.5"),
     .amplitude = 0.03,
     .points = {{0.001, 29.044443111413564, 28980.667510914402}}},
    {.name = "ReinforcingSteelDhakalMaekawa",
     .definitions = barWith("-DMBuck 8 0.9 -MPCurveParams 0.333 18 4"),
     .amplitude = 0.03,
     .points = {{0.001, 29.044443111413564, 28980.667510914402}}},
};
INSTANTIATE_TEST_SUITE_P(ReinforcingSteel, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using ReinforcingBar = UniaxialFixture;

// Coffin-Manson with Cf 0.001 and alpha 0.5 fails the bar at its first step beyond yield.
TEST_F(ReinforcingBar, FailsByCommittedDamageOnly) {
    const auto material = make(barWith("-CMFatigue 0.001 0.5 0.389"));
    {
        ErrorCapture messages;
        ASSERT_EQ(material->setTrialStrain(0.02), 0);
        EXPECT_TRUE(messages.contains("Bar failed"));
        EXPECT_EQ(material->getStress(), 0);
        EXPECT_EQ(material->getTangent(), 0);
    }
    ASSERT_EQ(material->revertToLastCommit(), 0);
    ASSERT_EQ(material->setTrialStrain(0.001), 0);
    EXPECT_NEAR(material->getStress(), 29.044443111413564, 1e-9);
    material->commitState();

    {
        ErrorCapture messages;
        ASSERT_EQ(material->setTrialStrain(0.02), 0);
        material->commitState();
    }
    for (const double strain : {0.001, -0.01, 0.03}) {
        ASSERT_EQ(material->setTrialStrain(strain), 0);
        EXPECT_EQ(material->getStress(), 0);
        EXPECT_EQ(material->getTangent(), 0);
        material->commitState();
    }
    ASSERT_EQ(material->revertToStart(), 0);
    ASSERT_EQ(material->setTrialStrain(0.001), 0);
    EXPECT_NEAR(material->getStress(), 29.044443111413564, 1e-9);
}

// The curve that unloading builds depends on where the bar reversed, not on how far the first
// trial after it goes.
TEST_F(ReinforcingBar, UnloadsAlongOneCurveWhateverTheSteps) {
    for (const double reversal : {0.005, 0.05}) {
        SCOPED_TRACE(reversal);
        const auto inOneStep = make(bar);
        const auto inTenSteps = make(bar);
        for (const auto& material : {inOneStep.get(), inTenSteps.get()}) {
            material->setTrialStrain(reversal);
            material->commitState();
        }
        const double end = reversal - 0.004;
        ASSERT_EQ(inOneStep->setTrialStrain(end), 0);
        for (int step = 1; step <= 10; ++step) {
            ASSERT_EQ(inTenSteps->setTrialStrain(reversal - 0.0004 * step), 0);
            inTenSteps->commitState();
        }
        EXPECT_NEAR(inOneStep->getStress(), inTenSteps->getStress(), 1e-9);
        EXPECT_LT(inOneStep->getStress(), 29.044443111413564);
    }
}

TEST_F(ReinforcingBar, RevertsItsTrialStrain) {
    const auto material = make(bar);
    material->setTrialStrain(0.01);
    material->commitState();
    material->setTrialStrain(0.02);
    material->revertToLastCommit();
    EXPECT_DOUBLE_EQ(material->getStrain(), 0.01);
    material->commitState();
    EXPECT_DOUBLE_EQ(material->getStrain(), 0.01);
    EXPECT_NEAR(material->getStress(), 60.070431631611292, 1e-9);
}

TEST_F(ReinforcingBar, RefusesStrainsItCannotTake) {
    const auto material = make(bar);
    ErrorCapture messages;
    EXPECT_EQ(material->setTrialStrain(-0.96), -1);
    EXPECT_TRUE(messages.contains("Large trial compressive strain\n"));
    EXPECT_EQ(material->setTrialStrain(NAN), -1);
    EXPECT_TRUE(messages.contains("bad trial strain\n"));
    EXPECT_EQ(material->getStrain(), 0);
    EXPECT_EQ(material->getStress(), 0);
}

TEST_F(ReinforcingBar, PrintsItsNaturalStateOrItsDamage) {
    const auto material = make(bar);
    material->setTrialStrain(0.001);
    material->commitState();
    ErrorCapture messages;
    material->Print(theErrorStream, 3);
    const double strain = std::log(1.001);
    EXPECT_NEAR(std::stod(messages.text()), strain, 1e-9);
    EXPECT_NE(messages.take().find("  "), std::string::npos);
    material->Print(theErrorStream, 0);
    EXPECT_EQ(messages.text().rfind("ReinforcingSteel, tag: 1\n  N2p: ", 0), 0u);
}

// An end slope a hair below a secant a hair below the start slope, with a blunt curve, makes the
// Newton steps of the fit creep for some two hundred steps.
TEST(FittedCurve, GivesUpAfterAHundredSteps) {
    FittedCurve curve;
    curve.eo = 0;
    curve.fo = 0;
    curve.Eo = 1;
    curve.eb = 1;
    curve.Esec = 0.9999999999980075;
    curve.fb = curve.Esec;
    curve.Eb = 0.9999999999968984;
    curve.R = 3.827389074968494e-06;
    ErrorCapture messages;
    EXPECT_EQ(curve.fit(), -1);
    EXPECT_EQ(messages.text(), "Stuck in infinite loop, return error, ReinforcingSteel::SetMP()\n");
}

TEST(FittedCurve, JoinsItsEndsWithTheirSlopes) {
    FittedCurve curve;
    curve.eo = 0;
    curve.fo = 0;
    curve.Eo = 30000;
    curve.eb = 0.01;
    curve.fb = 70;
    curve.Esec = 7000;
    curve.Eb = 500;
    curve.R = 10;
    ASSERT_EQ(curve.fit(), 0);
    EXPECT_NEAR(curve.stress(0.01), 70, 1e-6);
    EXPECT_EQ(curve.tangent(0), 30000);
    EXPECT_NEAR(curve.tangent(0.01), 500, 1);

    curve.Eb = curve.Esec; // a straight line
    ASSERT_EQ(curve.fit(), 0);
    EXPECT_EQ(curve.Q, 1);
    EXPECT_EQ(curve.fch, 70);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// Ever smaller cycles about a point nest the branches to the deepest level and beyond; every step
// is taken, and the stress stays within the backbones.
TEST_F(ReinforcingBar, NestsShrinkingCyclesWithinItsBackbones) {
    for (const std::string& definition :
         {std::string(bar), barWith("-IsoHard"), barWith("-GABuck 8 1 0.4 0.5")}) {
        SCOPED_TRACE(definition);
        const auto material = make(definition);
        std::vector<double> path = {0.03, -0.02};
        for (int i = 0; i < 14; ++i)
            path.push_back(0.005 + (path.back() - 0.005) * -0.8);
        for (std::size_t leg = 1; leg < path.size(); ++leg) {
            for (int step = 1; step <= 10; ++step) {
                const double strain = path[leg - 1] + (path[leg] - path[leg - 1]) * step / 10;
                ASSERT_EQ(material->setTrialStrain(strain), 0) << "leg " << leg;
                ASSERT_TRUE(std::isfinite(material->getTangent()));
                ASSERT_LT(std::abs(material->getStress()), 90) << "leg " << leg;
                material->commitState();
            }
        }
    }
}

// A small loop inside a transition curve, closed where it opened, leaves the bar on a curve
// rebuilt from the point where the loop opened, close to the one it left (it starts from a virtual
// point and its sharpness differs); a loop inside the loop closes onto the first loop exactly.
// Both ways; without isotropic hardening, which the loops would drive.
TEST_F(ReinforcingBar, RejoinsTheCurveAnInnerLoopLeft) {
    const auto run = [this](double s, const std::vector<double>& legs) {
        const auto material = make(bar);
        double from = 0;
        for (const double to : legs) {
            for (int step = 1; step <= 20; ++step) {
                EXPECT_EQ(material->setTrialStrain(s * (from + (to - from) * step / 20)), 0);
                material->commitState();
            }
            from = to;
        }
        return material->getStress();
    };
    for (const double s : {1.0, -1.0}) {
        SCOPED_TRACE(s > 0 ? "from tension" : "from compression");
        const double plain = run(s, {0.03, 0.012});
        const double looped = run(s, {0.03, 0.02, 0.023, 0.012});
        const double nested = run(s, {0.03, 0.02, 0.023, 0.021, 0.022, 0.012});
        EXPECT_GT(std::abs(plain), 60);
        EXPECT_NEAR(looped, plain, 3e-3 * std::abs(plain));
        EXPECT_NEAR(nested, looped, 1e-12 * std::abs(plain));
    }
}
} // namespace
} // namespace velmora
