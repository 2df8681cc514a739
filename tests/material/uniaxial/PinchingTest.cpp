#include "support/contract/UniaxialContract.h"

#include <string>

namespace velmora {
namespace {

// The backbone (0.01, 10), (0.03, 15), (0.06, 18), (0.1, 20), beyond at 50, from the elastic
// point (1e-6, 1e-3). Without damage, unloading from (0.2, 25) follows the path through
// (-0.003, -3) and (0.1732, -1.8) to (-0.01, -10): reloading to 0.3 of the target stress at half
// its strain, held to the stiffness 1000, and unloading to 0.1 of the third backbone stress.
// Back from (-0.05, -17) the path to (0.2, 25) passes (-0.031, 2) and (0.1, 7.5), the largest
// reversal being past the third point.
const std::string pinching4 = "Pinching4 1 10 0.01 15 0.03 18 0.06 20 0.1 0.5 0.3 0.1 ";
const std::string undamaged = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 10 energy";
const std::string damaged = "1 0.2 1 1 0.5 0.5 0.5 2 2 0.5 0.5 0.4 1 1 0.6 5 ";

const UniaxialRow rows[] = {
    {.name = "Pinching4Pinches",
     .definitions = pinching4 + undamaged,
     .amplitude = 0.2,
     .points = {{5e-7, 5e-4, 1000},
                {0.02, 12.5, 250},
                {0.2, 25, 50},
                {0.19, 15, 1000},
                {0.15, -3 + 0.153 * 1.2 / 0.1762, 1.2 / 0.1762},
                {-0.05, -17, 100},
                {-0.04, -7, 1000},
                {0.05, 2 + 0.081 * 5.5 / 0.131, 5.5 / 0.131}},
     .restorable = false},
    {.name = "Pinching4DamagedByEnergy",
     .definitions = pinching4 + damaged + "energy",
     .amplitude = 0.12,
     .points = {{0.02, 12.5, 250}},
     .restorable = false},
    {.name = "Pinching4DamagedByCycles",
     .definitions = "Pinching4 1 10 0.01 15 0.03 18 0.06 20 0.1 -12 -0.01 -16 -0.03 -17 -0.06 "
                    "-17 -0.1 0.5 0.3 0.1 0.4 0.2 0 " +
                    damaged + "Cycle",
     .amplitude = 0.12,
     .points = {{-0.02, -14, 200}},
     .restorable = false},
};
INSTANTIATE_TEST_SUITE_P(Pinching, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using PinchingLaws = UniaxialFixture;

std::vector<double> stressesAlong(UniaxialMaterial& material, const std::vector<double>& strains) {
    std::vector<double> stresses;
    for (const double strain : strains) {
        material.setTrialStrain(strain);
        stresses.push_back(material.getStress());
        material.commitState();
    }
    return stresses;
}

// The short form mirrors the positive side, and its pinching, for the negative one.
TEST_F(PinchingLaws, ShortAndLongFormsAgree) {
    const std::vector<double> strains = {0.02, 0.2, 0.1, -0.05, -0.15, 0.04, 0.12, -0.2, 0};
    for (const char* rule : {"energy", "Cycle"}) {
        const auto shortForm = make(pinching4 + damaged + rule);
        const auto longForm = make("Pinching4 1 10 0.01 15 0.03 18 0.06 20 0.1 -10 -0.01 -15 "
                                   "-0.03 -18 -0.06 -20 -0.1 0.5 0.3 0.1 0.5 0.3 0.1 " +
                                   damaged + rule);
        EXPECT_EQ(stressesAlong(*shortForm, strains), stressesAlong(*longForm, strains)) << rule;
    }
}

// A step that does not move keeps the direction of the last one that did, whatever trial was
// abandoned while unloading before: unloading from (0.3, 30) after a standstill leaves the
// backbone at the stiffness 1000.
TEST_F(PinchingLaws, UnloadAfterAStandstill) {
    const auto material = make(pinching4 + undamaged);
    stressesAlong(*material, {0.02, 0.2, 0.1});
    material->setTrialStrain(0.05);
    material->revertToLastCommit();
    stressesAlong(*material, {0.3, 0.3});
    material->setTrialStrain(0.29);
    EXPECT_NEAR(material->getStress(), 20, 1e-12);
    EXPECT_NEAR(material->getTangent(), 1000, 1e-9);
}

} // namespace
} // namespace velmora
