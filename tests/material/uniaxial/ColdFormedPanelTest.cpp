#include "material/uniaxial/hysteretic/coldformed/ColdFormedPanel.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

// A 2440 by 1220 wall, screws of 4.166 at 152 on the edges, no opening.
const std::string steelSheathed =
    "CFSSSWP 1 2440 1220 450 345 1.37 500 400 300 0.76 1 4.166 0 152 0 0";
const std::string woodSheathed =
    "CFSWSWP 1 2440 1220 450 1.37 1e5 1e5 11 1 4.166 2000 152 1.5 1 0 0";

const UniaxialRow rows[] = {
    // Within the elastic point's reach the force is its stiffness times the displacement.
    {.name = "SteelSheathedPanel",
     .definitions = steelSheathed,
     .amplitude = 0.05,
     .points = {{1e-23, 1e-23 * 5599.884372442279 / 0.00210001199074597,
                 5599.884372442279 / 0.00210001199074597}},
     .tolerance = 1e-6,
     .exactTangent = false,
     .restorable = false},
    {.name = "WoodSheathedPanel",
     .definitions = woodSheathed,
     .amplitude = 1e-4,
     .points = {{-1e-26, -1e-26 * 47613.42812389789 / 4.667019667133367e-06,
                 47613.42812389789 / 4.667019667133367e-06}},
     .tolerance = 1e-6,
     .exactTangent = false,
     .restorable = false},
};
INSTANTIATE_TEST_SUITE_P(ColdFormed, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using ColdFormedPanels = UniaxialFixture;

template <class Panel>
const Panel& panel(const std::unique_ptr<UniaxialMaterial>& material) {
    return dynamic_cast<const Panel&>(*material);
}

void expectBackbone(const PanelHysteresis& h, const std::array<double, 4>& d,
                    const std::array<double, 4>& f) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(h.posStrain[i + 1], d[i], 1e-12 * d[i]) << i;
        EXPECT_NEAR(h.posStress[i + 1], f[i], 1e-12 * f[i]) << i;
        EXPECT_EQ(h.negStrain[i + 1], -h.posStrain[i + 1]) << i;
        EXPECT_EQ(h.negStress[i + 1], -h.posStress[i + 1]) << i;
    }
}

// Steel: a thickness ratio of 1.8 blends the screw strengths 6185.9 (tilting) and 6934.5, capped
// at 1.5 d ts Fus = 1899.7; the screws govern with Fa = 13999.7. Wood: kappa 192.5 and the
// sheathing's stiffness far above the studs'.
TEST_F(ColdFormedPanels, DeriveTheirBackbones) {
    expectBackbone(
        panel<CFSSSWP>(make(steelSheathed)).hysteresis(),
        {0.00210001199074597, 0.00949817923314479, 0.01942511091440022, 0.027195155280160307},
        {5599.884372442279, 11899.754291439842, 13999.710931105696, 11199.768744884557});
    expectBackbone(panel<CFSWSWP>(make(woodSheathed)).hysteresis(),
                   {4.667019667133367e-06, 2.110854103613863e-05, 4.3169931920983646e-05,
                    6.04379046893771e-05},
                   {47613.42812389789, 101178.53476328301, 119033.57030974471, 95226.85624779577});
}

// Each sample is the uniform cubic B-spline of the envelope points, the ends held three times.
TEST_F(ColdFormedPanels, SampleTheBSplineOfTheirEnvelope) {
    const auto material = make(steelSheathed);
    const PanelHysteresis& h = panel<CFSSSWP>(material).hysteresis();
    std::array<double, 9> px{}, py{};
    for (int i = 0; i < 9; ++i) {
        const int entry = i < 2 ? 0 : i > 6 ? 4 : i - 2;
        px[i] = h.posStrain[entry];
        py[i] = h.posStress[entry];
    }
    for (const int sample : {0, 1, 57, 100, 250, 333, 499, 555, 599}) {
        const int i = sample / 100;
        const double t = static_cast<float>(sample % 100) / 100.0f;
        const auto spline = [&](const std::array<double, 9>& P) {
            return (std::pow(1 - t, 3) * P[i] + (3 * t * t * t - 6 * t * t + 4) * P[i + 1] +
                    (-3 * t * t * t + 3 * t * t + 3 * t + 1) * P[i + 2] + t * t * t * P[i + 3]) /
                   6;
        };
        EXPECT_NEAR(h.xs[sample], spline(px), 1e-12 * h.posStrain[4]) << sample;
        EXPECT_NEAR(h.ys[sample], spline(py), 1e-12 * h.posStress[3]) << sample;
        if (sample > 0) {
            EXPECT_EQ(h.sampledValue(h.xs[sample]), h.ys[sample]) << sample;
            EXPECT_EQ(h.sampledValue(-h.xs[sample]), -h.ys[sample]) << sample;
        }
    }
    EXPECT_EQ(h.sampledValue(2e4), -1);
    EXPECT_EQ(h.sampledValue(-2e4), 1);
    EXPECT_EQ(h.sampledSlope(2e4), 1);
}

// Growing cycles to three peak displacements and back: the strength damage stays below 1, so
// the negative envelope keeps its sign however much energy has gone.
TEST_F(ColdFormedPanels, StayFiniteOverALongHistory) {
    const auto material = make(steelSheathed);
    const double peak = 0.01942511091440022;
    for (int step = 1; step <= 4000; ++step) {
        const double strain = 3 * peak * std::min(1.0, step / 2000.0) * std::sin(0.05 * step);
        ASSERT_EQ(material->setTrialStrain(strain), 0) << step;
        ASSERT_TRUE(std::isfinite(material->getStress())) << step;
        ASSERT_TRUE(std::isfinite(material->getTangent())) << step;
        ASSERT_LT(std::abs(panel<CFSSSWP>(material).strengthDamage()), 1) << step;
        material->commitState();
    }
    for (const double strain : {0.0, -1.2 * peak, -1.5 * peak}) {
        material->setTrialStrain(strain);
        material->commitState();
    }
    EXPECT_LT(material->getStress(), 0);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// A step that does not move keeps the direction of the last one that did, whatever trial was
// abandoned before: unloading after a standstill on the envelope leaves it for a path.
TEST_F(ColdFormedPanels, UnloadAfterAStandstill) {
    const auto material = make(steelSheathed);
    for (const double strain : {0.03, 0.025}) {
        material->setTrialStrain(strain);
        material->commitState();
    }
    material->setTrialStrain(0.02);
    material->revertToLastCommit();
    for (const double strain : {0.05, 0.05}) {
        material->setTrialStrain(strain);
        material->commitState();
    }
    material->setTrialStrain(0.045);
    const double envelope = panel<CFSSSWP>(material).hysteresis().sampledValue(0.045);
    EXPECT_LT(material->getStress(), 0.5 * envelope);
}

} // namespace
} // namespace velmora
