/*
 * Checks the Drucker-Prager law in solid and plane strain form against the shared contract and
 * against closed solutions. The triaxial tests hold the lateral pressure while pushing axially,
 * and cover yield, dilation and kinematic hardening. Others cover the apex of the cone, the stage
 * parameter that switches plasticity and scales the moduli, and the forms on offer.
 */
#include "material/nd/plastic/DruckerPrager.h"
#include "core/Information.h"
#include "material/nd/Isotropic.h"
#include "material/nd/Triaxial.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

const double rootTwoThirds = std::sqrt(2.0 / 3.0);

// K 1000, G 600 (E 1500); sigma_y 10, rho 0.2, rho_bar 0.1; no exponential hardening.
std::string definition(double H, double theta) {
    // H and theta share the linear hardening: theta 0 makes it kinematic, while H = 0 removes it
    // whatever theta is. std::to_string keeps six decimals, so much smaller values would be
    // written as zero.
    return "DruckerPrager 1 1000 600 10 0.2 0.1 0 0 0 0 " + std::to_string(H) + " " +
           std::to_string(theta);
}

std::vector<NDRow> druckerPragerRows() {
    std::vector<NDRow> rows;
    for (const char* type : {"ThreeDimensional", "PlaneStrain"}) {
        rows.push_back({std::string("Mixed") + type,
                        "DruckerPrager 1 1000 600 10 0.2 0.1 20 10 5 3 50 0.4", type, 0.03});
        rows.push_back({std::string("Kinematic") + type, definition(60, 0), type, 0.03});
    }
    // A yield stress of 1e9 is out of reach at this amplitude. K 200 and G 120 equal E 300 and nu
    // 0.25, the constants of the reference stiffness.
    rows.push_back({"Elastic", "DruckerPrager 1 200 120 1e9 0.2 0.1 0 0 0 0 0 1",
                    "ThreeDimensional", 0.01, isotropicStiffnessOf.at("ThreeDimensional")});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(DruckerPrager, NDContract, testing::ValuesIn(druckerPragerRows()),
                         nameOfRow);

TEST_F(NDFixture, DruckerPragerYieldsAndDilatesUnderTriaxialCompressionAsTheConeSays) {
    const double p0 = 20, rho = 0.2, rhoBar = 0.1;
    const auto material = make(definition(0, 1), "3D");
    Triaxial test{*material, -p0};
    test.push(-p0 / 3000);
    // From |s| = sqrt(2/3) * 10 + rho * I1 with I1 = 3 p0 + q, q is 20.165 / 0.6165, about 32.71.
    // At E = 1500 a step of 0.002 adds 3, so yield comes in the eleventh of the twenty steps.
    const double qy = (rootTwoThirds * 10 + 3 * rho * p0) / (rootTwoThirds - rho);
    double ez = -p0 / 3000;
    for (int step = 0; step < 20; ++step)
        test.push(ez -= 0.002);
    EXPECT_NEAR(-test.push(ez) - p0, qy, 1e-9 * qy);
    const double ev = test.volumetric();
    test.push(ez - 0.001);
    // The flow follows rho_bar, not the rho of the yield surface: 0.3 / (0.1 - 0.8165) is about
    // -0.419. Using rho here would predict too much dilation.
    EXPECT_NEAR((test.volumetric() - ev) / -0.001, 3 * rhoBar / (rhoBar - 2 / std::sqrt(6.0)),
                1e-8);
}

TEST_F(NDFixture, DruckerPragerHardensKinematicallyAlongAStraightLineThatAHoldLeavesAlone) {
    const double p0 = 20, rho = 0.2, rhoBar = 0.1, Hk = 60, E = 1500;
    const auto material = make(definition(Hk, 0), "3D");
    Triaxial test{*material, -p0};
    double ez = -p0 / 3000;
    test.push(ez);
    std::vector<double> stresses;
    for (int step = 0; step < 12; ++step)
        stresses.push_back(test.push(ez -= 0.004));
    // Elastic and plastic compliance add up, giving a slope of about 85.4 instead of the elastic
    // 1500.
    const double slope =
        1 / (1 / E + 3 * (rootTwoThirds - rho) * (2 / std::sqrt(6.0) - rhoBar) / (2 * Hk));
    // A step adds 6 elastically, so yield at 32.71 falls within the sixth step. From index 6 on,
    // both stresses of each difference lie on the hardening line.
    for (std::size_t i = 6; i < stresses.size(); ++i)
        EXPECT_NEAR((stresses[i] - stresses[i - 1]) / -0.004, slope, 1e-8 * slope);
    // Repeating a strain must add no plastic flow, even though the stress lies on the yield
    // surface.
    for (int hold = 0; hold < 3; ++hold)
        EXPECT_NEAR(test.push(ez), stresses.back(), 1e-9 * std::abs(stresses.back()));
}

TEST_F(NDFixture, DruckerPragerStopsTheMeanStressAtTheApexWithAFiniteTangent) {
    const auto material = make(definition(0, 1), "3D");
    // With no deviator the cone ends at a mean stress of 8.165 / 0.6, about 13.6. The elastic
    // values would be 30 and 60, so both strains must return to that one point.
    const double apexMean = rootTwoThirds * 10 / (3 * 0.2);
    for (const double e : {0.01, 0.02}) {
        EXPECT_EQ(material->setTrialStrain({e, e, e, 0, 0, 0}), 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(material->getStress()(i), apexMean, 1e-9);
        const Matrix& tangent = material->getTangent();
        // At the apex the deviator vanishes, and a flow direction formed by dividing by its norm
        // would put NaN into the tangent.
        for (int i = 0; i < 36; ++i)
            EXPECT_TRUE(std::isfinite(tangent.data()[i]));
    }
}

TEST_F(NDFixture, DruckerPragerStaysElasticInStageZero) {
    const auto material = make(definition(0, 1), "3D");
    Information stage(0.0);
    // Parameter 5 carries the stage; 0 turns yielding off. The strain below gives |s| of about 98
    // against a limit of about 68, so active plasticity would change both stresses.
    material->updateParameter(5, stage);
    EXPECT_EQ(material->setTrialStrain({0, 0, -0.1, 0, 0, 0}), 0);
    EXPECT_NEAR(material->getStress()(2), -(1000 + 4.0 / 3 * 600) * 0.1, 1e-9);
    EXPECT_NEAR(material->getStress()(0), -(1000 - 2.0 / 3 * 600) * 0.1, 1e-9);
}

TEST_F(NDFixture, DruckerPragerScalesItsModuliOnceOnEnteringStageOne) {
    // The last word, 100, is the reference pressure: the committed pressure of 300 gives the
    // factor sqrt(1 + 300 / 100) = 2.
    const auto material = make("DruckerPrager 1 1000 600 10 0.2 0.1 0 0 0 0 0 1 0 100", "3D");
    material->setTrialStrain({-0.1, -0.1, -0.1, 0, 0, 0}); // p = 300 with the reference moduli
    material->commitState();
    Information stage(1.0);
    material->updateParameter(5, stage);
    material->setTrialStrain({-0.1, -0.1, -0.1, 0, 0, 0});
    material->commitState();
    // That evaluation's stress has the old moduli, its tangent already the new ones: sqrt(1 + 3).
    EXPECT_NEAR(material->getStress()(0), -300, 1e-9);
    EXPECT_NEAR(material->getTangent()(3, 3), 2 * 600, 1e-9);
    material->setTrialStrain({-0.2, -0.2, -0.2, 0, 0, 0});
    // With K doubled to 2000 the stress is 3 * 2000 * 0.2 = 1200. A second scaling at the higher
    // pressure would make it larger.
    EXPECT_NEAR(material->getStress()(0), -1200, 1e-9);
}

TEST_F(NDFixture, DruckerPragerServesOnlyItsSolidAndPlaneStrainForms) {
    const auto material = make(definition(0, 1), "3D");
    EXPECT_EQ(material->getClassTag(), 14006);
    EXPECT_EQ(material->getCopy("PlaneStrain2D")->getClassTag(), 14007);
    ErrorCapture messages;
    EXPECT_EQ(material->getCopy("PlaneStress"), nullptr);
    EXPECT_TRUE(messages.contains("DruckerPrager::getCopy failed to get copy: PlaneStress\n"));
}

} // namespace

} // namespace velmora
