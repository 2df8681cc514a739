#include "support/MemoryChannel.h"
#include "support/contract/UniaxialContract.h"

namespace velmora {
namespace {

// Ke 1000 to (0.01, 10), Kh 250 to the peak (0.05, 20), then Kd 100 down.
const UniaxialRow rows[] = {
    // Unloading at Ke from (0.1, 15) reaches zero force at 0.085; reloading at 500 ends at -17 at
    // 0.051, then goes straight to the negative peak (-0.05, -20) and down beyond it. Back from
    // (-0.06, -19) at Ke.
    {.name = "ResilienceHR",
     .definitions = "ResilienceMaterialHR 1 0.01 10 0.05 20 1000 100 0.5",
     .amplitude = 0.12,
     .points = {{0.005, 5, 1000},
                {0.03, 15, 250},
                {0.1, 15, -100},
                {0.095, 10, 1000},
                {0.08, -2.5, 500},
                {0, -17 - 0.051 * 3 / 0.101, 3 / 0.101},
                {-0.06, -19, -100},
                {-0.05, -9, 1000}},
     .copyKeepsState = false,
     .restorable = false,
     .resettable = false},
    // Before the peak, unloading from (0.03, 15) heads for (-0.01, -10).
    {.name = "ResilienceHRBeforeThePeak",
     .definitions = "ResilienceMaterialHR 1 0.01 10 0.05 20 1000 100 0.5",
     .amplitude = 0.04,
     .points = {{0.03, 15, 250}, {0, 15 - 0.03 * 25 / 0.04, 25 / 0.04}, {-0.02, -12.5, 250}},
     .copyKeepsState = false,
     .restorable = false,
     .resettable = false},
    // Down to the floor 11 at 0.14 and on to 0.2, where the tangent stays -Kd. Back at Ke (the
    // unloading slope found is
    // negative), then on the negative pinching line through (-0.01, -10) of slope
    // 0.05 Pmax / (0.2 - 0.01), until beyond -DPmax the floored negative descent lies above it.
    {.name = "ResilienceLow",
     .definitions = "ResilienceLow 1 10 0.05 20 1000 100",
     .amplitude = 0.25,
     .points = {{0.005, 5, 1000},
                {0.03, 15, 250},
                {0.1, 15, -100},
                {0.2, 11, -100},
                {0.19, 1, 1000},
                {0.17, -10 + 0.18 / 0.19, 1 / 0.19},
                {0, -10 + 0.01 / 0.19, 1 / 0.19},
                {-0.1, -10 - 0.09 / 0.19, 1 / 0.19},
                {-0.2, -11, -100}},
     .exactTangent = false, // -Kd on the floors too
     .copyKeepsState = false,
     .restorable = false},
};
INSTANTIATE_TEST_SUITE_P(Resilience, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using ResilienceLaws = UniaxialFixture;

TEST_F(ResilienceLaws, ResetAsTheyCan) {
    const auto hr = make("ResilienceMaterialHR 1 0.01 10 0.05 20 1000 100 0.5");
    hr->setTrialStrain(0.1);
    hr->commitState();
    EXPECT_EQ(hr->revertToStart(), -1);
    EXPECT_EQ(hr->getStress(), 15);

    const auto low = make("ResilienceLow 1 10 0.05 20 1000 100");
    low->setTrialStrain(0.2);
    low->commitState();
    EXPECT_EQ(low->revertToStart(), 0);
    EXPECT_EQ(low->getStress(), 0);
    low->setTrialStrain(0.005);
    EXPECT_EQ(low->getStress(), 5);
}

TEST_F(ResilienceLaws, AreNotSaved) {
    for (const char* definition : {"ResilienceMaterialHR 1 0.01 10 0.05 20 1000 100 0.5",
                                   "ResilienceLow 1 10 0.05 20 1000 100"})
        EXPECT_FALSE(sendAndReceive(*make(definition), *make(definition))) << definition;
}

} // namespace
} // namespace velmora
