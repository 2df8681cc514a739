/*
 * Tests two membrane concretes, ConcreteS and MaterialCMM. ConcreteS runs through the
 * parameterized NDContract suite and then through four strain states with hand-derived stresses,
 * covering the elastic range, cracking, compression and a mix of the last two. MaterialCMM is
 * tested for the way it fails: its error code, its message and the state it leaves.
 */
#include "support/ErrorCapture.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {
namespace {

const NDRow rows[] = {
    {.name = "ConcreteS",
     .definitions = "ConcreteS 1 30000 0.2 -30 3 -3000",
     .type = "PlaneStress",
     .amplitude = 0.002,
     .initialTangent = Matrix({{31250, 6250, 0}, {6250, 31250, 0}, {0, 0, 12500}}),
     .exactTangent = false,
     .copyKeepsState = false},
};
INSTANTIATE_TEST_SUITE_P(MembraneCompanions, NDContract, testing::ValuesIn(rows), nameOfRow);

using ConcreteSLaw = NDFixture;

// E 30000 and nu 0.2 give De = 31250 [[1, 0.2, 0], [0.2, 1, 0], [0, 0, 0.4]]; fc 30, ft 3, Es
// 3000: the crack strain hardens the cut-off at 10 E and softens the report at
// exp(-kappa (11 Es + 10 E) / ft).
TEST_F(ConcreteSLaw, CracksCutsOffAndReturnsOntoTheCompressionSurface) {
    const double softening = (11 * 3000 + 10 * 30000) / 3.0;
    struct Case {
        Vector strain, internal;
        double kappa;
    };
    // The strain 0.0002 gives a trial stress of 31250 * 0.0002 = 6.25. Its excess over 3, divided
    // by E plus the hardening 10 E, is a crack strain of 9.85e-6, and the hardened cut-off becomes
    // 5.95.
    const double crack = (6.25 - 3) / (11 * 30000);
    // Here the lateral compression lowers the trial stress to 31250 * (0.0005 - 0.2 * 0.002) =
    // 3.125, just above the cut-off.
    const double clampedCrack = (3.125 - 3) / (11 * 30000);
    const Case cases[] = {
        {{0.00005, 0, 0}, {1.5625, 0.3125, 0}, 0},
        {{0.0002, 0, 0}, {3 + 10 * 30000 * crack, 1.25, 0}, crack},
        {{-0.001, -0.001, 0}, {-30, -30, 0}, 0},
        {{0.0005, -0.002, 0}, {3 + 10 * 30000 * clampedCrack, -30, 0}, clampedCrack},
    };
    for (const auto& [strain, internal, kappa] : cases) {
        SCOPED_TRACE(strain(0));
        // A new material for each case keeps the crack strain of one from reaching the next.
        const auto material = make("ConcreteS 1 30000 0.2 30 3 3000", "PlaneStress");
        ASSERT_EQ(material->setTrialStrain(strain), 0);
        const double J = std::exp(-kappa * softening);
        const Vector& reported = material->getStress();
        // Softening scales the tensile components alone. In the second case J = exp(-9.85e-6 *
        // 111000) = 0.335, so 5.95 is reported as about 2.0.
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(reported(k), internal(k) > 0 ? internal(k) * J : internal(k), 1e-9);
        EXPECT_NEAR(reported(2), 0, 1e-12);
    }
    // The return lowers the tangent.
    const auto material = make("ConcreteS 1 30000 0.2 30 3 3000", "PlaneStress");
    material->setTrialStrain(Vector{-0.001, -0.001, 0});
    EXPECT_LT(material->getTangent()(0, 0), 31250);
    EXPECT_EQ(material->getType(), "ConcreteS");
    EXPECT_FALSE(material->getCopy("PlateFiber"));
}

// The routine is missing, so that every trial fails, and leaves the committed state.
TEST_F(ConcreteSLaw, MaterialCMMFailsItsTrialsForWantOfItsRoutine) {
    std::string numbers;
    for (int k = 0; k < 71; ++k)
        numbers += " 0.5";
    const auto material = make("MaterialCMM 1 2" + numbers, "PlaneStress");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->getOrder(), 5);
    EXPECT_FALSE(make("MaterialCMM 1 2" + numbers, "PlateFiber"));
    ErrorCapture messages;
    // The second pass shows that the message comes with each failed trial and not just the first;
    // take() must hand over one message per call.
    for (int call = 0; call < 2; ++call) {
        EXPECT_LT(material->setTrialStrain(Vector{0.001, 0, 0, 0, 0}), 0);
        EXPECT_EQ(messages.take(),
                  "MAT_CMM - NOT DEFINED IN THIS VERSION, SOURCE CODE RESTRICTED\n");
    }
    EXPECT_EQ(material->getStress(), 0.0);
    EXPECT_EQ(material->getTangent(), Matrix(5, 5));
    // The failed trial's strain stays readable, although stress and tangent are still zero.
    EXPECT_EQ(material->getStrain()(0), 0.001);
}

} // namespace
} // namespace velmora
