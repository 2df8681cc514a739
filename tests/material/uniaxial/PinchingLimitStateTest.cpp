#include "material/uniaxial/UniaxialMaterial.h"
#include "support/ErrorCapture.h"
#include "support/contract/Contract.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

// A column from node 1 to node 3 that stands still, so the drift is 0 and a three-point curve
// on it limits the spring force to 50; at failure the backbone falls with slope -100 to 10.
constexpr const char* column = R"(
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 3 0 100
    geomTransf Linear 1
    element elasticBeamColumn 1 1 3 100 1000 1e5 1
    limitCurve ThreePoint 1 1 0 50 1 50 2 50 -100 10 2 0 1 3 1 2
)";

// Kelas 1000; pinching ratios 0.5 0.2 0.3 each way; dmgStrsLimE, dmgDispMax; then the E, R and S
// damage coefficients.
std::string pinching(int tag, int crvTyp, const std::string& damage) {
    return "uniaxialMaterial PinchingLimitState " + std::to_string(tag) + " 3 1 1 1000 " +
           std::to_string(crvTyp) + " 1 0.5 0.2 0.3 0.5 0.2 0.3 " + damage;
}
const std::string undamaged = "1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

class PinchingLimitState : public testing::Test, public Workbench {
protected:
    void SetUp() override { run(column); }

    std::unique_ptr<UniaxialMaterial> make(const std::string& definition) {
        run(definition);
        return getUniaxialMaterial(std::stoi(definition.substr(35)))->getCopy();
    }

    static double stressAt(UniaxialMaterial& material, double strain) {
        material.setTrialStrain(strain);
        return material.getStress();
    }
    static void commitAt(UniaxialMaterial& material, double strain) {
        material.setTrialStrain(strain);
        material.commitState();
    }
};

TEST_F(PinchingLimitState, FailsOnItsCurveAndFollowsThePinchedRules) {
    const auto material = make(pinching(5, 2, undamaged));
    const ErrorCapture quiet;
    EXPECT_EQ(stressAt(*material, 0.04), 40);
    EXPECT_EQ(material->getTangent(), 1000);
    material->commitState();
    commitAt(*material, 0.05); // the curve fails: bDeg = |50 + 0.05 * 100| = 55
    // Down the backbone |e| Kdeg + bDeg to Fres at strainRes = 0.45, then the plateau.
    EXPECT_NEAR(stressAt(*material, 0.1), 45, 1e-12);
    EXPECT_EQ(material->getTangent(), -100);
    material->commitState();
    EXPECT_EQ(stressAt(*material, 0.5), 10);
    EXPECT_EQ(material->getTangent(), 1e-4);
    material->commitState();
    // Unloading from (0.5, 10) with Kelas aims at the unloading pinch point (0.495, 5).
    EXPECT_NEAR(stressAt(*material, 0.499), 9, 1e-9);
    material->commitState();
    EXPECT_NEAR(stressAt(*material, 0.496), 6, 1e-9);
    material->commitState();
    // Past it the pinching segment runs to the reloading pinch point (-0.15, -2).
    const double kPinch = 7 / 0.645;
    const double pinched = 5 - kPinch * 0.005;
    EXPECT_NEAR(stressAt(*material, 0.49), pinched, 1e-9);
    EXPECT_NEAR(material->getTangent(), kPinch, 1e-9);
    material->commitState();
    // A reversal on the segment heads back to the unloading pinch point, on the new line.
    const double back = (5 - pinched) / 0.005;
    EXPECT_NEAR(stressAt(*material, 0.492), pinched + back * 0.002, 1e-9);
    EXPECT_NEAR(material->getTangent(), back, 1e-6);
    material->revertToLastCommit();
    // Beyond the reloading pinch point, reloading aims at the reversal point mirrored.
    const double kT = (10 + pinched) / 0.99;
    EXPECT_NEAR(stressAt(*material, -0.2), pinched - kT * 0.69, 1e-9);
    EXPECT_NEAR(material->getTangent(), kT, 1e-9);
}

TEST_F(PinchingLimitState, ANegativeFailureKeepsAPositiveResidual) {
    // Fres 60 above the failure force: 0.2 of its size, 10.
    run("limitCurve ThreePoint 2 1 0 50 1 50 2 50 -100 60 2 0 1 3 1 2");
    const auto material = make("uniaxialMaterial PinchingLimitState 7 3 1 1 1000 2 2 0.5 0.2 0.3 "
                               "0.5 0.2 0.3 " +
                               undamaged);
    const ErrorCapture messages;
    commitAt(*material, -0.05);
    EXPECT_TRUE(messages.contains("Setting Fres to 0.2*Vmax = 10\n"));
    EXPECT_NEAR(stressAt(*material, -0.1), -45, 1e-12);
    material->commitState();
    EXPECT_EQ(stressAt(*material, -0.5), -10);
    // Back to the start the curve is intact again, and so is the spring.
    material->revertToStart();
    commitAt(*material, 0.04);
    EXPECT_EQ(stressAt(*material, 0.045), 45);
}

TEST_F(PinchingLimitState, ElasticDamageStartsEveryTrialFromTheCommittedStiffness) {
    // dmgStrsLimE 100 and dmgE1 0.5, dmgE3 1: the stiffness falls by half the largest strain over
    // 100 / Kunload.
    const auto material = make(pinching(6, 0, "100 1 0.5 0 1 0 0.9 0 0 0 0 0 0 0 0 0 0 0 0"));
    EXPECT_NEAR(stressAt(*material, 0.08), 0.08 * 600, 1e-9);
    material->revertToLastCommit();
    EXPECT_NEAR(stressAt(*material, 0.05), 0.05 * 750, 1e-9);
    material->commitState();
    EXPECT_NEAR(stressAt(*material, 0.02), 0.02 * 750, 1e-9);
    EXPECT_EQ(material->getInitialTangent(), 1000);
}

TEST_F(PinchingLimitState, TheGeometryGivesTheShearStiffness) {
    // G = 57 sqrt(4000) / 2.4 over a = 50: 5 G Ag / (6 a) with a spring at the bottom.
    const auto material =
        make("uniaxialMaterial PinchingLimitState 8 3 1 1 -1 0 0 1 12 10 12 50 4 4 100 20 1 "
             "0.005 4 60 60");
    const double G = 57 * std::sqrt(4000.0) / 2.4;
    EXPECT_NEAR(material->getInitialTangent(), 5 * G * 144 / (6 * 50), 1e-9);
}

TEST_F(PinchingLimitState, WordsThatNameNothingFailTheCommand) {
    const std::pair<std::string, const char*> cases[] = {
        {"uniaxialMaterial PinchingLimitState 9 7 1 1 1000 2 1 0.5 0.2 0.3 0.5 0.2 0.3 " +
             undamaged,
         "nodeT with tag 7 does not exist"},
        {"uniaxialMaterial PinchingLimitState 9 3 1 1 1000 2 4 0.5 0.2 0.3 0.5 0.2 0.3 " +
             undamaged,
         "limit curve with tag 4 not found for material tag 9"},
        {"uniaxialMaterial PinchingLimitState 9 3 1 1 1000 1 1 0.5 0.2 0.3 0.5 0.2 0.3 " +
             undamaged,
         "Axial curve has not been implemented"},
        {"uniaxialMaterial PinchingLimitState 9 3 1 4 1000 0 1 0.5 0.2 0.3 0.5 0.2 0.3 " +
             undamaged,
         "driftAxis is invalid"},
        {"uniaxialMaterial PinchingLimitState 9 3 1 1 -2.5 0 0 1 12 10 12 50 4 4 100 20 1 0.005 "
         "4 60 60",
         "Kelas? is invalid"},
        {"uniaxialMaterial PinchingLimitState 9 3 1 1 1000 0 0", "insufficient arguments"},
    };
    expectEachFails([this](const std::string& definition) { run(definition); }, cases);
}

} // namespace
} // namespace velmora
