#include "core/Error.h"
#include "core/Information.h"
#include "domain/response/Response.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/Staging.h"
#include "support/Compare.h"
#include "support/contract/NDContract.h"

namespace velmora {

namespace {

// A skeleton of K = 200 and G = 120 (oedometric modulus 360, lambda 120) in a fluid of 2000.
const std::string saturated = "ElasticIsotropic 2 300 0.25\nFluidSolidPorous 1 2 2 2000";

std::vector<NDRow> fluidSolidRows() {
    NDRow skeleton{"SkeletonOnly", saturated, "PlaneStrain", 0.01,
                   Matrix{{360, 120, 0}, {120, 360, 0}, {0, 0, 120}}};
    NDRow fluid{"WithFluid", saturated, "PlaneStrain", 0.01};
    fluid.prepare = toPlasticStage;
    return {skeleton, fluid};
}

INSTANTIATE_TEST_SUITE_P(FluidSolidPorous, NDContract, testing::ValuesIn(fluidSolidRows()),
                         nameOfRow);

Vector responseOf(NDMaterial& material, std::string_view word) {
    auto response = material.setResponse(Words(&word, 1), theErrorStream);
    response->getResponse();
    return response->getInformation().vectorValue;
}

class FluidSolidPorousTest : public NDFixture {};

TEST_F(FluidSolidPorousTest, SharesAnUndrainedLoadWithItsPoreFluid) {
    const auto material = make(saturated, "PlaneStrain");
    const auto oedometer = [&](double strain) {
        material->setTrialStrain({strain, 0, 0});
        material->commitState();
        return Vector(material->getStress());
    };
    // The skeleton alone takes the load, and the fluid has no pressure.
    EXPECT_TRUE(near(oedometer(-1e-3), {-0.36, -0.12, 0}, 1e-12));
    EXPECT_TRUE(near(responseOf(*material, "pressure"), {0, 0}, 0));

    setStage(*material, 1);
    // (M + Kf) de = dq, and the pore pressure Kf de adds to both normal stresses.
    EXPECT_TRUE(near(oedometer(-2e-3), {-0.72 - 2, -0.24 - 2, 0}, 1e-12));
    EXPECT_DOUBLE_EQ(static_cast<FluidSolidPorousMaterial&>(*material).trialPorePressure(), -2);
    EXPECT_TRUE(
        near(material->getTangent(), {{2360, 2120, 0}, {2120, 2360, 0}, {0, 0, 120}}, 1e-9));
    EXPECT_TRUE(
        near(material->getInitialTangent(), {{360, 120, 0}, {120, 360, 0}, {0, 0, 120}}, 1e-12));
    // The "stress" response is the skeleton's, the ratio is to the compression when the fluid
    // came in.
    EXPECT_TRUE(near(responseOf(*material, "stress"), {-0.72, -0.24, 0}, 1e-12));
    EXPECT_TRUE(near(responseOf(*material, "pressure"), {-2, -2 / -0.72}, 1e-12));

    // Suction stops at the atmospheric pressure less that compression.
    oedometer(0.2);
    EXPECT_DOUBLE_EQ(static_cast<FluidSolidPorousMaterial&>(*material).trialPorePressure(),
                     101 + 0.72);
}

TEST_F(FluidSolidPorousTest, ACopyShowsItsSkeletonsStateFromTheStart) {
    const auto material = make(saturated, "PlaneStrain");
    material->setTrialStrain({-1e-3, 0, 0});
    material->commitState();
    const auto copy = material->getCopy();
    EXPECT_TRUE(near(responseOf(*copy, "stress"), {-0.36, -0.12, 0}, 1e-12));
    EXPECT_EQ(responseOf(*copy, "strain").Size(), 3);
}

TEST_F(FluidSolidPorousTest, TheLastMaterialSetsTheAtmosphericPressure) {
    const auto first = make(saturated, "PlaneStrain");
    make(saturated + " 50 ignored", "PlaneStrain");
    setStage(*first, 1);
    first->setTrialStrain({0, 0, 0});
    first->setTrialStrain({0.2, 0, 0});
    EXPECT_DOUBLE_EQ(static_cast<FluidSolidPorousMaterial&>(*first).trialPorePressure(), 50);
}

} // namespace

} // namespace velmora
