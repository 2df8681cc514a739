/*
 * Tests the MCP clay law in its plastic and elastic stages. Rows for three strain forms go through
 * the parameterized NDContract suite, while the fixture tests drive single points, two of them
 * along a committed simple-shear path. The stage is static state shared by all instances, so the
 * test that switches it to 1 sets it to 2 again before it ends. The last test checks which forms
 * can be copied and what is reported for the others.
 */
#include "material/nd/plastic/MultiaxialCyclicPlasticity.h"
#include "core/Information.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

// K 200, G 100, Su 0.5 (R = sqrt(8/3) 0.5), Ho 50, h 100, m 1.5, beta 0.5, KCoeff 0.8.
constexpr const char* clay = "MCP 1 2.0 200 100 0.5 50 100 1.5 0.5 0.8";

std::vector<NDRow> mcpRows() {
    std::vector<NDRow> rows;
    for (const char* type : {"PlaneStrain", "AxiSymmetric", "ThreeDimensional"}) {
        NDRow row{type, clay, type, 0.03};
        row.exactTangent = false; // a secant law inside the surface
        rows.push_back(row);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(MultiaxialCyclicPlasticity, NDContract, testing::ValuesIn(mcpRows()),
                         nameOfRow);

/// Simple shear of a three-dimensional point, committed step by step.
struct SimpleShear {
    // Held by reference, so the material must outlive this helper.
    NDMaterial& material;
    double gamma = 0;

    // Takes the total shear strain, not an increment, and returns the stress after the commit.
    // Each call therefore moves the history on and cannot be undone here. The checks are EXPECTs
    // because an ASSERT cannot be used in a function that returns a value.
    double to(double value) {
        gamma = value;
        EXPECT_EQ(material.setTrialStrain({0, 0, 0, gamma, 0, 0}), 0);
        EXPECT_EQ(material.commitState(), 0);
        return material.getStress()(3);
    }
};

TEST_F(NDFixture, MCPStartsElasticAndNeverPassesItsSurfaceInShearWithoutHardening) {
    const auto material = make("MCP 1 0 200 100 0.5 0 100 1.5 0.5 0.8", "3D");
    SimpleShear shear{*material};
    EXPECT_NEAR(shear.to(1e-4), 100 * 1e-4, 1e-12);
    // In simple shear the stress deviator has the norm sqrt(2) times the shear stress, so the
    // limit is R / sqrt(2) = 0.577.
    const double limit = std::sqrt(4.0 / 3) * 0.5;
    double stress = 0;
    for (int step = 2; step <= 2000; ++step) {
        const double previous = stress;
        stress = shear.to(1e-4 * step);
        // Growth must be strict even close to the limit: the stress approaches the surface from
        // inside without reaching a plateau, and at a strain of 0.2 lies within 2% of it.
        EXPECT_GT(stress, previous);
        EXPECT_LE(stress, limit);
    }
    EXPECT_NEAR(stress, limit, 0.02 * limit);
}

TEST_F(NDFixture, MCPHardensOnItsSurfaceAndRestartsAtTwoGOnReversal) {
    const double G = 100, Ho = 50;
    const auto material = make(clay, "3D");
    SimpleShear shear{*material};
    double previous = 0, stress = 0;
    for (int step = 1; step <= 600; ++step) {
        previous = stress;
        stress = shear.to(1e-4 * step);
    }
    // On the surface the slope is 100 * 50 / 350 = 14.29. It is checked first as a difference over
    // the last step and then against the material's own tangent.
    EXPECT_NEAR((stress - previous) / 1e-4, G * Ho / (3 * G + Ho), 1e-6);
    EXPECT_NEAR(material->getTangent()(3, 3), G * Ho / (3 * G + Ho), 1e-9);
    // The argument is computed from the last strain before the call overwrites it. A step back of
    // 1e-5 must meet the full elastic slope of 100 instead of 14.29.
    const double reversed = shear.to(shear.gamma - 1e-5);
    EXPECT_NEAR((stress - reversed) / 1e-5, G, 1e-6);
}

TEST_F(NDFixture, MCPStageSwitchesEveryInstanceAndItsElasticStageTakesTheEarthPressureModuli) {
    const auto material = make(clay, "3D");
    const auto other = make(clay, "PlaneStrain");
    const auto& law = dynamic_cast<const MultiaxialCyclicPlasticity&>(*material);
    // E = 9 K G / (3 K + G) = 257.14..., nu0 = 0.8 / 1.8.
    const double E = 9 * 200 * 100 / 700.0, nu0 = 0.8 / 1.8;
    // The values are about 89.0 for shear and 771.4 for bulk, unlike the 100 and 200 of the
    // definition, so a mix-up of the two sets would show.
    EXPECT_NEAR(law.elasticStageShearModulus(), E / (2 * (1 + nu0)), 1e-12);
    EXPECT_NEAR(law.elasticStageBulkModulus(), E / (3 * (1 - 2 * nu0)), 1e-12);

    Information stage(1.0);
    // The update goes through one instance and the stress is read from another, which proves that
    // the stage is shared.
    other->updateParameter(1, stage);
    EXPECT_EQ(MultiaxialCyclicPlasticity::materialStage, 1);
    EXPECT_EQ(material->setTrialStrain({0, 0, 0, 0.01, 0, 0}), 0);
    EXPECT_NEAR(material->getStress()(3), law.elasticStageShearModulus() * 0.01, 1e-12);
    Information plastic(2.0);
    other->updateParameter(1, plastic);
    EXPECT_EQ(MultiaxialCyclicPlasticity::materialStage, 2);
}

TEST_F(NDFixture, MCPServesThePlaneStrainAxisymmetricAndSolidForms) {
    const auto material = make(clay, "3D");
    EXPECT_EQ(material->getType(), "ThreeDimensional");
    // The type reported may differ from the one requested: PlaneStrain answers as PlaneStrain2D,
    // and AxiSymmetric2D as AxiSymmetric.
    EXPECT_EQ(material->getCopy("PlaneStrain")->getType(), "PlaneStrain2D");
    EXPECT_EQ(material->getCopy("AxiSymmetric2D")->getType(), "AxiSymmetric");
    ErrorCapture messages;
    EXPECT_EQ(material->getCopy("PlaneStress"), nullptr);
    EXPECT_EQ(material->getCopy("BeamFiber"), nullptr);
    EXPECT_TRUE(messages.contains("plane stress material is NOT available now...."));
    EXPECT_TRUE(messages.contains("MultiaxialCyclicPlasticity::getModel failed to get model: "
                                  "BeamFiber\n"));
}

} // namespace

} // namespace velmora
