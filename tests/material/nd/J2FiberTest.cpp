/*
 * Checks the J2 plate-fibre and beam-fibre laws in two ways. Rows of material definitions feed the
 * parameterized NDContract suite, which runs its tests once for each row. Two fixture tests then
 * compare stresses with closed-form results for hardening and for perfect plasticity. They commit
 * nothing between trials, so every trial is expected to start from the unstrained state.
 */
#include "material/nd/plastic/J2Fiber.h"
#include "support/Compare.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

// E 200, nu 0.3, sigmaY 1, Hiso 10, Hkin 5, rho 7.8.
std::vector<NDRow> fiberRows() {
    std::vector<NDRow> rows;
    const std::vector<NDRow::Quantity> constants = {
        {"E", 200}, {"nu", 0.3}, {"sigmaY", 1}, {"Hkin", 5}, {"Hiso", 10}};
    for (const auto& [name, words, type] :
         {std::tuple{"PlateFiber", "J2PlateFibre 1 200 0.3 1 10 5 7.8", "PlateFiber"},
          {"BeamFiber2d", "J2BeamFiber 1 200 0.3 1 10 5 7.8", "BeamFiber2d"},
          {"PlateFiberKinematic", "J2PlateFibre 1 200 0.3 1 0 5 7.8", "PlateFiber"},
          {"BeamFiber2dKinematic", "J2BeamFiber 1 200 0.3 1 0 5 7.8", "BeamFiber2d"}}) {
        NDRow row{name, words, type, 0.03};
        row.sensitiveTo = constants;
        row.copyKeepsState = false;
        // With both hardenings the tangent leaves out (1 - 2/3 Hiso dgamma) in the kinematic
        // term of its last entry, as the method has it; alone, either is exact.
        row.exactTangent = std::string_view(name).ends_with("Kinematic");
        rows.push_back(row);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(J2Fiber, NDContract, testing::ValuesIn(fiberRows()), nameOfRow);

TEST_F(NDFixture, J2PlateFibreHardensUnderEqualBiaxialStrain) {
    const double E = 200, nu = 0.3, H = 15;
    const auto material = make("J2PlateFibre 1 200 0.3 1 10 5", "PlateFiber");
    for (const double e : {0.01, 0.02, 0.04}) {
        ASSERT_EQ(material->setTrialStrain({e, e, 0, 0, 0}), 0);
        // Consistency in equal biaxial strain: the elastic stress E (e - ep) / (1 - nu) must equal
        // the yield stress 1 + 2 H ep, with H the sum of Hiso 10 and Hkin 5. At e = 0.01 this
        // gives ep = 1.857 / 315.7 = 0.00588 and a stress of 1.176.
        const double ep = (E * e / (1 - nu) - 1) / (E / (1 - nu) + 2 * H);
        const double stress = E * (e - ep) / (1 - nu);
        EXPECT_NEAR(material->getStress()(0), stress, 1e-10);
        EXPECT_NEAR(material->getStress()(1), stress, 1e-10);
        EXPECT_NEAR(stress, 1 + 2 * H * ep, 1e-10);
    }
    EXPECT_EQ(material->getRho(), 0);
}

TEST_F(NDFixture, J2BeamFiberReachesItsAxialAndShearLimits) {
    const auto material = make("J2BeamFiber 1 200 0.3 2 0 0 7.8", "BeamFiber2d");
    EXPECT_EQ(material->getRho(), 7.8);
    ASSERT_EQ(material->setTrialStrain({0.05, 0}), 0);
    EXPECT_NEAR(material->getStress()(0), 2, 1e-12);
    ASSERT_EQ(material->setTrialStrain({0, 0.1}), 0);
    EXPECT_NEAR(material->getStress()(1), 2 / std::sqrt(3.0), 1e-12);
    // The elastic stresses are just 0.2 and 0.077, so the initial tangent must return after the
    // two plastic trials.
    ASSERT_EQ(material->setTrialStrain({1e-3, 1e-3}), 0);
    EXPECT_TRUE(near(material->getTangent(), material->getInitialTangent(), 1e-12));
}

} // namespace

} // namespace velmora
