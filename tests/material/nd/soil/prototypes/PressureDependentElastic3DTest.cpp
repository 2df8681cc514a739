/*
 * Checks an elastic material whose modulus follows the mean compression of its last committed
 * state, as the power 0.6 of that pressure over 100. The tests set a trial strain, commit it and
 * compare the tangent with moduli worked out by hand. Only the commit moves the modulus, so the
 * order of these calls matters.
 */
#include "material/nd/soil/elastic/PressureDependentElastic3D.h"
#include "domain/CurrentState.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

const NDRow elasticRow{"ThreeDimensional", "PressureDependentElastic3D 1 1000 0.3 1.8",
                       "ThreeDimensional", 0.002};

INSTANTIATE_TEST_SUITE_P(PressureDependentElastic3D, NDContract, testing::Values(elasticRow),
                         nameOfRow);

/// The two moduli 2G and lambda of E = 1000, v = 0.3 scaled by `s`.
std::pair<double, double> moduli(double s) {
    // At s = 1, 2G = E / (1 + v) = 769.23 and lambda = v * 2G / (1 - 2v) = 576.92.
    const double twoG = s * 1000 / 1.3;
    return {twoG, 0.3 * twoG / 0.4};
}

void expectModuli(const Matrix& D, double s) {
    const auto [twoG, lambda] = moduli(s);
    EXPECT_NEAR(D(0, 0), twoG + lambda, 1e-9 * twoG);
    EXPECT_NEAR(D(1, 2), lambda, 1e-9 * twoG);
    EXPECT_NEAR(D(3, 3), twoG / 2, 1e-9 * twoG);
    EXPECT_EQ(D(3, 0), 0.0);
}

TEST_F(NDFixture, PressureDependentElasticScalesItsModulusWithTheCommittedConfinement) {
    const auto material = make(elasticRow.definitions, "ThreeDimensional");
    // Under a mean compression of 0.5 the scale is held at 0.005^0.6 = 0.0416, so an unloaded
    // specimen keeps some stiffness.
    const double cutoff = std::pow(0.5 / 100, 0.6);
    EXPECT_NEAR(moduli(cutoff).first, 32.0213, 1e-4);
    EXPECT_NEAR(moduli(cutoff).second, 24.0160, 1e-4);
    expectModuli(material->getTangent(), cutoff);
    expectModuli(material->getInitialTangent(), 1);

    // A compression of mean stress -200: within the step the modulus stays.
    const auto [twoG, lambda] = moduli(cutoff);
    // Solved backwards from the cut-off moduli: -600 / 104.07 = -5.765, which lands on -200 in one
    // step.
    const double ev = -3 * 200 / (3 * lambda + twoG);
    ASSERT_EQ(material->setTrialStrain({ev / 3, ev / 3, ev / 3, 0, 0, 0}), 0);
    EXPECT_NEAR(material->getStress()(0), -200, 1e-9);
    expectModuli(material->getTangent(), cutoff);
    material->commitState();
    expectModuli(material->getTangent(), std::pow(2.0, 0.6));
    EXPECT_NEAR(std::pow(2.0, 0.6), 1.51572, 1e-5);
    expectModuli(material->getInitialTangent(), 1);

    // Tension gives the cut-off modulus again.
    material->setTrialStrain({0.01, 0, 0, 0, 0, 0});
    material->commitState();
    expectModuli(material->getTangent(), cutoff);
}

TEST_F(NDFixture, PressureDependentElasticKeepsItsStateThroughAnInitialStateStartAndItsRecords) {
    const auto material = make(elasticRow.definitions, "3D");
    EXPECT_EQ(material, nullptr);
    const auto form = make(elasticRow.definitions, "ThreeDimensional");
    form->setTrialStrain({-0.3, -0.3, -0.3, 0, 0, 0});
    form->commitState();
    const Matrix D = form->getTangent();
    // With the flag up, revertToStart has to leave the state alone. The flag is global and must be
    // lowered again, or the plain revert at the end would keep the state too.
    theInitialStateAnalysisFlag = true;
    form->revertToStart();
    theInitialStateAnalysisFlag = false;
    EXPECT_EQ(form->getTangent(), D);
    // Recorded while the specimen is still compressed, so the tangent cannot match by merely
    // starting afresh.
    const auto restored = roundTrip(*form);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getRho(), 1.8);
    EXPECT_EQ(restored->getTangent(), D);
    form->revertToStart();
    expectModuli(form->getTangent(), std::pow(0.5 / 100, 0.6));
}

TEST_F(NDFixture, PressureDependentElasticRefusesOtherForms) {
    ErrorCapture errors;
    EXPECT_EQ(make(elasticRow.definitions, "PlaneStrain"), nullptr);
    EXPECT_EQ(errors.text(), "PressureDependentElastic3D::getCopy PlaneStrain not supported\n");
}

} // namespace

} // namespace velmora
