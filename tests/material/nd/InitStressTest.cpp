#include "material/nd/Isotropic.h"
#include "material/nd/adapter/InitStressNDMaterial.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/NDContract.h"

namespace velmora {

namespace {

std::vector<NDRow> initStressRows() {
    std::vector<NDRow> rows;
    for (const char* type : {"ThreeDimensional", "PlaneStress", "BeamFiber"}) {
        NDRow row{std::string("J2") + type, "J2 2 200 120 1 1.5 40 10\nInitStress 1 2 -0.5", type,
                  0.03};
        row.copyKeepsState = false;
        row.reportsGivenStrain = false;
        rows.push_back(row);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(InitStress, NDContract, testing::ValuesIn(initStressRows()), nameOfRow);

TEST_F(NDFixture, InitStressStartsAnElasticMaterialAtItsInitialStress) {
    const auto material =
        make("ElasticIsotropic 2 300 0.25 1.5\nInitStress 1 2 -100", "ThreeDimensional");
    const double normal = -100 * (1 - 2 * 0.25) / 300;
    EXPECT_TRUE(near(material->getStress(), Vector{-100, -100, -100, 0, 0, 0}, 1e-10));
    EXPECT_TRUE(near(material->getStrain(), Vector{normal, normal, normal, 0, 0, 0}, 1e-14));
    EXPECT_EQ(material->getOrder(), 6);
    EXPECT_EQ(material->getRho(), 1.5);

    // A further strain adds Hooke's stress.
    EXPECT_EQ(material->setTrialStrain(Vector{0.01, 0, 0, 0, 0, 0.02}), 0);
    EXPECT_TRUE(near(material->getStress(), Vector{-96.4, -98.8, -98.8, 0, 0, 2.4}, 1e-10));
    EXPECT_EQ(material->setTrialStrain(Vector(6)), 0);
    EXPECT_TRUE(near(material->getStress(), Vector{-100, -100, -100, 0, 0, 0}, 1e-10));
}

TEST_F(NDFixture, InitStressFindsItsStrainInPascalsWithoutAWarning) {
    ErrorCapture messages;
    const auto material =
        make("ElasticIsotropic 2 2e10 0.2\nInitStress 1 2 -3e5", "ThreeDimensional");
    EXPECT_FALSE(messages.contains("could not find initStrain"));
    EXPECT_NEAR(material->getStress()(1), -3e5, 1e-6);
}

} // namespace

} // namespace velmora
