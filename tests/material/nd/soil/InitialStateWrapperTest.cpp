/*
 * Puts a wrapper around multi-yield soils and checks that the stress of an initial-state stage
 * outlives the reset of the displacements. `initialStage` loads, commits and reverts while the
 * global flag is up; afterwards a zero strain has to give the stress reached before, and a second
 * stage adds to it. The shared NDContract suite runs on the wrapped materials as well.
 */
#include "domain/CurrentState.h"
#include "material/nd/soil/InitialStateAnalysisWrapper.h"
#include "material/nd/soil/Staging.h"
#include "support/Compare.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

// The definitions are in order: the wrapper refers to material 2, which the first line creates.
const std::string wrapped = "PressureIndependMultiYield 2 3 2.0 60000 120000 30 0.1\n"
                            "InitialStateAnalysisWrapper 1 2 3";

std::vector<NDRow> wrapperRows() {
    NDRow row{"AroundMultiYield", wrapped, "ThreeDimensional", 0.004};
    row.exactTangent = false;
    row.prepare = toPlasticStage;
    // The sensitivity of a yielding law goes on through the wrapper, its history with it.
    NDRow clay{"AroundClay",
               "MultiYieldSurfaceClay 2 3 2.0 60000 120000 30 0.1\n"
               "InitialStateAnalysisWrapper 1 2 3",
               "ThreeDimensional", 0.004};
    // The values repeat G, cohesion and K of the definition above and have to change with it.
    clay.sensitiveTo = {{"G", 60000}, {"cohesion", 30}, {"K", 120000}};
    return {row, clay};
}

INSTANTIATE_TEST_SUITE_P(InitialStateAnalysisWrapper, NDContract, testing::ValuesIn(wrapperRows()),
                         nameOfRow);

class InitialStateWrapperTest : public NDFixture {
protected:
    // The flag is global, so it is lowered here too, even when a test ends early, and later tests
    // start without it.
    ~InitialStateWrapperTest() override { theInitialStateAnalysisFlag = false; }

    /// An initial-state stage: the strain reached is committed, then the displacements reset.
    static void initialStage(NDMaterial& material, const Vector& strain) {
        theInitialStateAnalysisFlag = true;
        EXPECT_EQ(material.setTrialStrain(strain), 0);
        material.commitState();
        // The revert comes while the flag is still up; it is part of the stage, not a reset after
        // it.
        material.revertToStart();
        theInitialStateAnalysisFlag = false;
    }
};

TEST_F(InitialStateWrapperTest, KeepsTheGravityStressThroughTwoInitialStages) {
    const auto material = make(wrapped, "ThreeDimensional");
    const Vector gravity{-1e-4, -1e-4, -2e-4, 0, 0, 0};
    initialStage(*material, gravity);
    material->setTrialStrain(Vector(6));
    const Vector gravityStress = material->getStress();
    // lambda = 80000 and 2G = 120000.
    EXPECT_NEAR(gravityStress(2), 80000 * -4e-4 + 120000 * -2e-4, 1e-9);

    const Vector more{0, 0, -1e-4, 0, 0, 0};
    initialStage(*material, more);
    material->setTrialStrain(Vector(6));
    // The second stage adds lambda + 2G = 200000 times its own strain: -56 - 20 = -76.
    EXPECT_NEAR(material->getStress()(2), gravityStress(2) + 200000 * -1e-4, 1e-9);

    // A copy starts without an offset.
    const auto copy = material->getCopy();
    EXPECT_EQ(copy->setTrialStrain(Vector(6)), 0);
    EXPECT_EQ(static_cast<InitialStateAnalysisWrapper&>(*copy).getMainClassTag(), 102);
}

TEST_F(InitialStateWrapperTest, PassesOnItsMaterialsResultAndRefusesOtherForms) {
    const auto material = make(wrapped, "ThreeDimensional");
    Vector strain(6);
    // A strain of the right size that is not a number: the -1 expected is the wrapped material's
    // own result. The two calls after it use forms that the wrapper refuses.
    strain(0) = std::nan("");
    EXPECT_EQ(material->setTrialStrain(strain), -1);
    EXPECT_EQ(material->setTrialStrain(Vector(3)), -1);
    EXPECT_EQ(material->setTrialStrainIncr(Vector(6)), -1);
}

} // namespace

} // namespace velmora
