#include "domain/CurrentState.h"
#include "material/nd/Isotropic.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/NDContract.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

using std::numbers::sqrt3;

std::vector<NDRow> j2Rows() {
    std::vector<NDRow> rows;
    for (const auto& [type, stiffness] : isotropicStiffnessOf) {
        NDRow row{type, "J2 1 200 120 1 1.5 40 10 0.02", type, 0.03, stiffness};
        row.copyKeepsState = !type.starts_with("Beam");
        rows.push_back(row);
    }

    // Uniaxial: the tangent E H / (E + H) = 50 from the yield strain 0.01; yield in reverse at -4.
    rows.push_back({"LinearHardening",
                    "J2 1 200 120 3 3 0 60",
                    "BeamFiber2d",
                    0.05,
                    {},
                    {{{0.005, 0}, {1.5, 0}},
                     {{0.03, 0}, {4, 0}},
                     {{0.01, 0}, {-2, 0}},
                     {{0, 0}, {-4 - 50.0 / 300, 0}}},
                    1e-7});
    rows.back().copyKeepsState = false;

    // Equal biaxial tension at a plastic strain of 0.005 each way, where α = 0.01.
    const double saturating = 2 - std::exp(-0.5) + 0.1;
    const double biaxial = 0.005 + saturating / 400;
    rows.push_back({"Saturation",
                    "J2 1 200 120 1 2 50 10",
                    "PlaneStress",
                    0.03,
                    {},
                    {{{biaxial, biaxial, 0}, {saturating, saturating, 0}}},
                    1e-7});

    // Steel in pascals, in shear; its residual stresses cannot reach an absolute tolerance.
    for (const char* type : {"PlaneStress", "PlaneStrain"})
        rows.push_back({std::string("Pascals") + type,
                        "J2 1 1.6e11 8e10 3e8 3e8 0 0",
                        type,
                        0.01,
                        {},
                        {{{0, 0, 0.01}, {0, 0, 3e8 / sqrt3}}},
                        1e-6});

    // Without Poisson's effect plain Newton steps leap over the elastic range for ever.
    rows.push_back({"NoLateralStrain", "J2 1 100 150 1 1 0 0", "PlateFiber", 0.05});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(J2, NDContract, testing::ValuesIn(j2Rows()), nameOfRow);

TEST_F(NDFixture, J2IsViscousOnlyWhileTimeAdvances) {
    // η / Δt = 2G, so half of the overstress stays.
    const auto material = make("J2 1 200 120 1 1 0 0 2.4", "PlaneStrain");
    const double yield = 1 / sqrt3;
    for (const auto& [dt, stress] :
         {std::pair(0.01, (yield + 2.4) / 2), {0, yield}, {-0.01, yield}}) {
        currentTimeStep = dt;
        EXPECT_EQ(material->setTrialStrain({0, 0, 0.02}), 0);
        EXPECT_NEAR(material->getStress()(2), stress, 1e-7);
    }
}

TEST_F(NDFixture, J2FailsWhenItsReturnHasNoSolution) {
    const auto material = make("J2 1 200 120 1 1 0 -360", "3D");
    ErrorCapture messages;
    EXPECT_EQ(material->setTrialStrain({0, 0, 0, 0.02, 0, 0}), -1);
    EXPECT_TRUE(messages.contains("More than 25 iterations in constituive"));
}

TEST_F(NDFixture, OnlySolidJ2KeepsItsStateInAnInitialStateAnalysis) {
    for (const char* type : {"3D", "PlaneStrain"}) {
        const auto material = make("J2 1 200 120 1 1 0 0", type);
        material->setTrialStrain({0.02, 0, 0, 0, 0, 0});
        material->commitState();
        theInitialStateAnalysisFlag = true;
        material->revertToStart();
        theInitialStateAnalysisFlag = false;
        EXPECT_EQ(material->getStress() == 0.0, material->getOrder() == 3);
    }
}

} // namespace

} // namespace velmora
