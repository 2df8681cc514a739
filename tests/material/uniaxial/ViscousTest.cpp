#include "domain/CurrentState.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

/// A linear damper whose relaxation time is the time step, while the velocity rises from 0 to 1,
/// falls to 0 and rests: the solutions of F' = v - F.
UniaxialRow linearDamper(const char* name, const std::string& method, double tolerance) {
    const double decay = std::exp(-1.0);
    const double afterFall = 1 + (decay - 2) * decay;
    return {
        .name = name,
        .definitions = "ViscousDamper 1 100 1 1 0 " + method + " 1e-7 1e-12 15",
        .amplitude = 0.1,
        .points = {{0.005, decay, 0, 1}, {0.01, afterFall, 0, 0}, {0.01, afterFall * decay, 0, 0}},
        .tolerance = tolerance};
}

const UniaxialRow rows[] = {
    {.name = "Viscous",
     .definitions = "Viscous 1 3 0.5",
     .amplitude = 0.1,
     .points = {{0.1, 6, 0, 4}, {0.2, -3 * std::sqrt(2.0), 0, -2}}},
    linearDamper("DormandPrince", "1", 1e-6),
    linearDamper("AdamsBashforthMoulton", "2", 1e-3),
    linearDamper("Rosenbrock", "3", 1e-3),
    // A stiff spring leaves the dashpot's C v^Alpha once the velocity is steady.
    {.name = "NonlinearDamper",
     .definitions = "ViscousDamper 1 1e6 3 0.5",
     .amplitude = 0.1,
     .points = {{0.02, 6, 0, 4}, {0.06, 6, 0, 4}},
     .tolerance = 1e-3},
    // A rigid dashpot leaves the spring: the force turns at 0.025, and the gap lasts until 0.005.
    {.name = "DamperWithGap",
     .definitions = "ViscousDamper 1 100 1e12 1 0.02",
     .amplitude = 0.1,
     .points = {{0.03, 0.5, 0, 1}, {0.01, 0, 0, -5}, {0.006, 0, 0, -5}, {0.004, -5, 0, -5}},
     .exactTangent = false},
};
INSTANTIATE_TEST_SUITE_P(Viscous, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using ViscousMaterials = UniaxialFixture;

TEST_F(ViscousMaterials, DampingTangentIsBoundedAtRest) {
    const auto material = make("Viscous 1 3 0.5 0.01");
    EXPECT_DOUBLE_EQ(material->getDampTangent(), 15);
    material->setTrialStrain(0.0, -4.0);
    EXPECT_DOUBLE_EQ(material->getDampTangent(), 0.75);
}

TEST_F(ViscousMaterials, DamperKeepsItsForceOverAZeroStep) {
    const auto material = make("ViscousDamper 1 100 1 1");
    material->setTrialStrain(0.005, 1.0);
    material->commitState();
    const double force = material->getStress();
    currentTimeStep = 0;
    ASSERT_EQ(material->setTrialStrain(0.005, 2.0), 0);
    EXPECT_EQ(material->getStress(), force);
}

} // namespace
} // namespace velmora
