#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

const UniaxialRow rows[] = {
    // Released at 0.09, the path bends at 0.0325. Back from -0.4, a ductility of 4 moves the target
    // from 0.2 to (0.26, 11.6), with the bend at -0.0635.
    {.name = "PinchingAndDuctilityDamage",
     .definitions = "Hysteretic 1 10 0.1 12 0.3 8 0.5 -10 -0.1 -12 -0.3 -8 -0.5 0.5 0.25 0.1 0",
     .amplitude = 0.7,
     .points = {{0.2, 11, 10},
                {0.15, 6, 100},
                {0.05, -0.04 * 2.5 / 0.0575, 2.5 / 0.0575},
                {-0.05, -2.5 - 0.0825 * 7.5 / 0.1325},
                {-0.4, -10, -20},
                {-0.35, -5, 100},
                {0.1, 2.9 + 0.1635 * 8.7 / 0.3235},
                {0.6, 8, 1e-7}}},
    // Unloading from a ductility of 4 is half as stiff. By -0.4 the steps have done work of 5.25,
    // of which 1 is elastic; over the backbones' area of 9 that moves the target by 4.25 / 9.
    {.name = "DegradationAndEnergyDamage",
     .definitions = "Hysteretic 1 10 0.1 10 0.5 -10 -0.1 -10 -0.5 1 1 0 1 0.5",
     .amplitude = 0.7,
     .points = {{0.4, 10, 0},
                {0.3, 5, 50},
                {-0.1, -10},
                {-0.4, -10, 0},
                {0.2, 10 * 0.4 / (0.2 + 0.4 * (1 + 4.25 / 9))}}},
    // Unloading from 0.2 reaches zero at 0.095 and reloads towards the negative yield point; back
    // from -0.2 it reloads towards the positive peak (0.2, 105).
    {.name = "CloughReloadsToThePeak",
     .definitions = "Clough 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 0 0 0 0 1 1 1 1",
     .amplitude = 0.9,
     .points = {{0.05, 50, 1000},
                {0.2, 105, 50},
                {0.1, 5, 1000},
                {-0.05, -100 * 0.145 / 0.195, 100 / 0.195},
                {-0.2, -105, 50},
                {0, 105 * 0.095 / 0.295, 105 / 0.295},
                {0.5, 70, -200},
                {0.8, 30, 0}}},
    // The excursion that ends at -0.05 has dissipated 10.2 of a capacity of 10: the negative side
    // loses all its strength and hardening, and carries nothing until its residual branch.
    {.name = "CloughBeyondItsEnergyCapacity",
     .definitions = "Clough 1 1000 100 -100 0.05 0.3 -0.2 0.3 -0.3 1 0 0 0 1 1 1 1",
     .amplitude = 0.9,
     .points = {{0.2, 105, 50},
                {0.1, 5, 1000},
                {-0.05, -100 * 0.145 / 0.195, 100 / 0.195},
                {-0.2, 0, 0}}},
    {.name = "CloughWithAllModes",
     .definitions = "Clough 1 1000 100 -80 0.05 0.3 -0.2 0.3 -0.3 50 50 50 50 1 1 1 1",
     .amplitude = 0.9,
     .points = {{0.05, 50, 1000}}},
    // Unloading from (0.2, 25) at 0.15 lies on the pinched path through (-0.003, -3) and
    // (0.1732, -1.8): reloading to 0.3 of the target stress -10 at half its strain, limited by the
    // stiffness, and unloading to 0.1 of the third backbone stress.
    {.name = "ShearPanelPinches",
     .definitions = "ShearPanel 1 10 0.01 15 0.03 18 0.06 20 0.1 0.5 0.3 0.1 "
                    "0 0 1 1 0 0 0 1 1 0 0 0 1 1 0 10 12",
     .amplitude = 0.2,
     .points = {{5e-7, 5e-4, 1000},
                {0.02, 12.5, 250},
                {0.2, 25, 50},
                {0.19, 15, 1000},
                {0.15, -3 + 0.153 * 1.2 / 0.1762, 1.2 / 0.1762}},
     .restorable = false},
    {.name = "ShearPanelDamaged",
     .definitions = "ShearPanel 1 10 0.01 15 0.03 18 0.06 20 0.1 -10 -0.01 -15 -0.03 -18 -0.06 "
                    "-20 -0.1 0.5 0.3 0.1 0.4 0.2 0 1 0.2 1 1 0.9 0.5 0.5 2 2 0.5 0.5 0.4 1 1 "
                    "0.6 5 12",
     .amplitude = 0.12,
     .points = {{0.02, 12.5, 250}},
     .restorable = false},
    // Unloading from (0.003, 20) follows 20 - 2 f(delta / 2): 10 at a delta of 0.001 and -10 at
    // 0.004.
    {.name = "MultiLinearFollowsMasing",
     .definitions = "MultiLinear 1 0.001 10 0.003 20 0.006 25",
     .amplitude = 0.008,
     .points = {{0.003, 20, 5000},
                {0.002, 10, 10000},
                {-0.001, -10, 5000},
                {-0.009, -25 - 0.003 * 25 / 0.003 * 0.2, 25 / 0.003 * 0.2}}},
    {.name = "ElasticBilin",
     .definitions = "ElasticBilin 1 100 10 0.01 200 5 0.02",
     .amplitude = 0.05,
     .points =
         {{0.005, 0.5, 100}, {0.01, 1, 10}, {0.03, 1.2, 10}, {-0.02, -4, 5}, {-0.01, -2, 200}}},
    // The envelope (10 + 50 u)(1 - exp(-100 u)); unloading at 1000 from (0.005, 4.0331) passes zero
    // force at 0.00096694. Beyond the pinching line the unreached negative side is loaded on its
    // envelope.
    {.name = "SAWSPinches",
     .definitions = "SAWS 1 10 1 0.05 1000 0.05 -0.05 1 0.02 0.8 1.1",
     .amplitude = 0.06,
     .points = {{0.005, 4.033060737945507, 641.3673932198176},
                {0.004, 3.0330607379455072, 1000},
                {0, -0.9669392620544927, 1000},
                {-0.002, -1.8308193939123836, 835.9815229548625}}},
    // Beyond the peak the descending branch; at the limit, where it meets the pinching line at
    // (1 + 12.4158 + 2.5) / 70, the wall fails.
    {.name = "SAWSDescendsAndFails",
     .definitions = "SAWS 1 10 1 0.05 1000 0.05 -0.05 1 0.02 0.8 1.1",
     .amplitude = 0.2,
     .points = {{0.1, 12.5 * (1 - std::exp(-5.0)) - 2.5, -50},
                {0.23, 0.23e-8, 1e-8},
                {0.1, 0.1e-8, 1e-8}}},
};
INSTANTIATE_TEST_SUITE_P(Hysteretic, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using StartingMaterials = UniaxialFixture;

// Before any trial, new or reset, a law answers with its elastic stiffness.
TEST_F(StartingMaterials, AnswerWithTheirElasticStiffness) {
    const std::pair<const char*, double> cases[] = {
        {"ElasticBilin 1 100 10 0.01", 100},
        {"Bilin 1 1000 0.05 0.05 100 -100 1 1 1 1 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1 0.5",
         1500},
        {"ModIMKPeakOriented 1 1000 0.05 0.05 100 -100 1 1 1 1 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 "
         "1 1 0.5",
         1500},
    };
    for (const auto& [definition, stiffness] : cases) {
        const auto material = make(definition);
        EXPECT_EQ(material->getTangent(), stiffness) << definition;
        EXPECT_EQ(material->getInitialTangent(), stiffness) << definition;
        material->setTrialStrain(0.5);
        material->commitState();
        material->revertToStart();
        EXPECT_EQ(material->getTangent(), stiffness) << definition;
        EXPECT_EQ(material->getInitialTangent(), stiffness) << definition;
    }
}

} // namespace
} // namespace velmora
