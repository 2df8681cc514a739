/*
 * Checks that a material built on a backbone curve commits, reverts and copies its strain
 * independently, and that each backbone's closed energy agrees with a numerical integral of its
 * own stresses.
 */
#include "material/uniaxial/backbone/BackboneMaterial.h"
#include "material/uniaxial/backbone/Backbones.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(BackboneMaterial, RevertsToItsCommittedStrainAndKeepsItsOwnCurve) {
    auto raynor = std::make_unique<RaynorBackbone>(
        1, RaynorBackbone::Values{200000, 400, 600, 0.01, 0.1, 3, 1000});
    BackboneMaterial material(7, *raynor);
    // Destroying the source curve first makes every later call depend on the material's own copy.
    raynor.reset();
    material.setTrialStrain(0.05);
    material.commitState();
    material.setTrialStrain(0.2);
    EXPECT_DOUBLE_EQ(material.getStress(), 600);
    material.revertToLastCommit();
    EXPECT_DOUBLE_EQ(material.getStrain(), 0.05);
    // By hand: 400 + 1000 (0.01 - 0.002) = 408, then 600 - (600 - 408) (0.05 / 0.09)^3 = 567.078.
    EXPECT_NEAR(material.getStress(), 567.0781893, 1e-6);

    const auto copy = material.getCopy();
    EXPECT_DOUBLE_EQ(copy->getStrain(), 0.05);
    material.revertToStart();
    EXPECT_DOUBLE_EQ(material.getStrain(), 0);
    EXPECT_DOUBLE_EQ(material.getTangent(), 200000);
    // The copy must stay at 0.05 although its source has gone back to zero.
    EXPECT_NEAR(copy->getStress(), 567.0781893, 1e-6);
}

TEST(Backbones, EnergyIsTheAreaUnderTheCurve) {
    const RaynorBackbone raynor(1, {200000, 400, 600, 0.01, 0.1, 3, 1000});
    const TrilinearBackbone trilinear(2, 0.001, 100, 0.003, 150, 0.01, 160);
    const ArctangentBackbone arctangent(3, 10, 0.01, 1);
    for (const HystereticBackbone* backbone :
         std::initializer_list<const HystereticBackbone*>{&raynor, &trilinear, &arctangent}) {
        // The trapezoidal sum of the stresses to 0.05, against the energy there.
        double area = 0;
        const int steps = 200000;
        for (int i = 0; i < steps; ++i) {
            const double from = 0.05 * i / steps;
            const double to = 0.05 * (i + 1) / steps;
            area += 0.5 * (backbone->getStress(from) + backbone->getStress(to)) * (to - from);
        }
        EXPECT_NEAR(backbone->getEnergy(0.05), area, 1e-6 * area);
        // In compression the trilinear curve is expected to stay on its initial slope, 100 / 0.001
        // = 1e5, giving 0.5 * 1e5 * 0.05^2 = 125; the other two mirror their tension area.
        EXPECT_NEAR(backbone->getEnergy(-0.05), backbone == &trilinear ? 0.5 * 1e5 * 0.0025 : area,
                    1e-6 * area);
    }
}

} // namespace
} // namespace velmora
