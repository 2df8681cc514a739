#include "core/Information.h"
#include "core/stream/DummyStream.h"
#include "domain/response/Response.h"
#include "support/MemoryChannel.h"
#include "support/contract/NDContract.h"

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

// Bars of 400 and 200000 with 2% hardening; a concrete of -30 at -0.002 that cracks at 0.0001.
const std::string laws = "uniaxialMaterial Steel01 11 400 200000 0.02\n"
                         "uniaxialMaterial ConcreteCM 14 -30 -0.002 30000 4 2.3 2 0.0001 4 3\n";
const std::string panel = laws + "FSAM 1 2.4 11 11 14 0.01 0.005 0.2 0.01";

const NDRow rows[] = {
    {.name = "FSAM",
     .definitions = panel,
     .type = "PlaneStress",
     .amplitude = 0.001,
     .initialTangent = Matrix({{32000, 0, 0}, {0, 31000, 0}, {0, 0, 15000}}),
     .exactTangent = false,
     .copyKeepsState = false},
};
INSTANTIATE_TEST_SUITE_P(FSAM, NDContract, testing::ValuesIn(rows), nameOfRow);

class FSAMPanel : public NDFixture {
protected:
    /// The committed value of a response of the panel.
    static Vector response(NDMaterial& material, std::string_view word) {
        DummyStream quiet;
        auto handle = material.setResponse({&word, 1}, quiet);
        EXPECT_TRUE(handle);
        EXPECT_EQ(handle->getResponse(), 0);
        return handle->getInformation().vectorValue;
    }
};

// Uncracked, the concretes along the principal strains start at Ec with nothing across them:
// the panel is isotropic with Ec and Poisson's ratio 0, plus the bars.
TEST_F(FSAMPanel, UncrackedIsIsotropicWithTheBars) {
    const auto material = make(panel, "PlaneStress");
    const Vector strain{1e-8, -2e-8, 1.5e-8};
    ASSERT_EQ(material->setTrialStrain(strain), 0);
    const Vector expected{32000 * 1e-8, 31000 * -2e-8, 15000 * 1.5e-8};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(material->getStress()(k), expected(k), 1e-4 * std::abs(expected(k)));
}

/// The finite differences of the stress about a trial strain, column by column.
Matrix differences(NDMaterial& material, const Vector& strain) {
    const double h = 1e-9;
    Matrix slopes(3, 3);
    for (int j = 0; j < 3; ++j) {
        Vector above = strain, below = strain;
        above(j) += h;
        below(j) -= h;
        material.setTrialStrain(above);
        const Vector high = material.getStress();
        material.setTrialStrain(below);
        const Vector low = material.getStress();
        for (int i = 0; i < 3; ++i)
            slopes(i, j) = (high(i) - low(i)) / (2 * h);
    }
    material.setTrialStrain(strain);
    return slopes;
}

// Where no record moves, the tangent is the derivative of the stress: through the principal
// angle before cracking, through the fixed struts after it.
TEST_F(FSAMPanel, TangentFollowsTheAngleAndTheStruts) {
    const auto material = make(panel, "PlaneStress");
    for (const Vector& strain :
         {Vector{0.00005, 0.00002, 0.00003}, Vector{0.0003, 0.00005, 0.0001}}) {
        const Matrix slopes = differences(*material, strain);
        const Matrix& tangent = material->getTangent();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(tangent(i, j), slopes(i, j), 1e-4 * 32000) << i << j;
        material->setTrialStrain(Vector{0.0002, 0, 0});
        material->commitState();
    }
}

// The crack forms at the commit, along the larger principal strain, whichever angle the arc
// tangent gives; before any commit the angles read 0, after one without a crack 10.
TEST_F(FSAMPanel, CracksAtTheCommitAcrossTheLargerPrincipalStrain) {
    const auto material = make(panel, "PlaneStress");
    EXPECT_EQ(response(*material, "cracking_angles"), Vector({0, 0}));
    material->setTrialStrain(Vector{0.00005, 0, 0});
    material->commitState();
    EXPECT_EQ(response(*material, "Cracking_Angles"), Vector({10, 10}));
    for (const auto& [strain, angle] : {std::pair{Vector{0.0002, 0, 0}, 0.0},
                                        std::pair{Vector{0, 0.0002, 0}, std::numbers::pi / 2}}) {
        const auto specimen = make(panel, "PlaneStress");
        ASSERT_EQ(specimen->setTrialStrain(strain), 0);
        EXPECT_EQ(response(*specimen, "cracking_angles"), Vector({0, 0}));
        specimen->commitState();
        EXPECT_NEAR(response(*specimen, "cracking_angles")(0), angle, 1e-9);
        // Saved and restored, it goes on cracked.
        const auto restored = roundTrip(*specimen);
        ASSERT_TRUE(restored);
        EXPECT_NEAR(response(*restored, "cracking_angles")(0), angle, 1e-9);
        const Vector next{0.0003, 0.0003, 0.0004};
        ASSERT_EQ(specimen->setTrialStrain(next), 0);
        ASSERT_EQ(restored->setTrialStrain(next), 0);
        EXPECT_EQ(restored->getStress(), specimen->getStress());
        // Back to the start it is a new panel.
        specimen->revertToStart();
        specimen->commitState();
        EXPECT_EQ(response(*specimen, "cracking_angles"), Vector({10, 10}));
    }
}

// Sliding along a crack closed by compression: the interlock never exceeds mu times the normal
// stress, and the base responses still answer.
TEST_F(FSAMPanel, InterlockIsBoundedByFriction) {
    const auto material = make(panel, "PlaneStress");
    material->setTrialStrain(Vector{0, 0.0003, 0});
    material->commitState();
    for (const double gamma : {0.0002, 0.0006, 0.001, 0.0004, -0.0003}) {
        ASSERT_EQ(material->setTrialStrain(Vector{-0.0005, 0.0003, gamma}), 0);
        material->commitState();
        const Vector interlock = response(*material, "strain_stress_interlock1");
        const Vector strut = response(*material, "strain_stress_concrete1");
        EXPECT_NEAR(interlock(0), -gamma, 1e-12); // the sliding strain across a crack along y
        EXPECT_LE(std::abs(interlock(1)), 0.2 * std::abs(strut(1)) + 1e-12);
    }
    EXPECT_EQ(response(*material, "stress"), material->getStress());
}

} // namespace
} // namespace velmora
