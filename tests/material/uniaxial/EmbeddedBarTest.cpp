#include "core/Information.h"
#include "domain/response/Response.h"
#include "support/ErrorCapture.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

// The power curve of the tendon with Eps 195000 and fpu 1860.
double powerCurve(double strain) {
    const double h = 1.046 * 195000 * strain / (0.963 * 1860);
    return 1.046 * 195000 * strain / std::pow(1 + std::pow(h, 5), 0.2);
}

// SteelZ01 with fpc 30 and 1% of bars yields apparently at 0.878 ey. Unloading from 0.004 runs
// to zero at 0.0021807, then to the corner (0.0005003, -0.65 fy) and on to the compression
// envelope at -0.0024513, all worked from the reversal curve.
// The tendon reloaded from -0.015 heads for where its reversal curve reaches 0.7 fpu, at
// 0.0143543; the corner of the path below it is at (0.0053967, 0.65 fpy).
const UniaxialRow rows[] = {
    {.name = "SteelZ01",
     .definitions = "SteelZ01 1 400 200000 30 0.01",
     .amplitude = 0.006,
     .points = {{0.001, 200, 200000},
                {0.004, 363.4062422657799, 5382.813144518342},
                {0.003, 163.6528700496629, 199753.372216117},
                {0.0, -283.74544977020776, 47461.993807080195},
                {-0.003, -400.2, 200}},
     .tolerance = 1e-7},
    {.name = "SteelZ01WithItsOwnCurve",
     .definitions = "SteelZ01 1 400 200000 -30 0.001 1.5 8",
     .amplitude = 0.006,
     .points = {{-0.001, -200, 200000}, {-0.003, -400.2, 200}}},
    {.name = "TendonL01",
     .definitions = "TendonL01 1 1600 195000 1860 0.01 0.005",
     .amplitude = 0.012,
     .points = {{0, 975, 195000}, {0.01, powerCurve(0.015), 7582.187605426146}},
     .tolerance = 1e-7},
    {.name = "TendonL01ReloadedFromCompression",
     .definitions = "TendonL01 1 1600 195000 1860 0.01 0.005 1.9 10",
     .amplitude = 0.012,
     .points = {{-0.02, -1601.325, 195},
                {0.005, 1175.410176595387, 29416.027430178565},
                {0.0143543240807886 - 0.005 + 1e-4, powerCurve(0.0143543240807886 + 1e-4)}},
     .tolerance = 1e-7},
};
INSTANTIATE_TEST_SUITE_P(EmbeddedBar, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using EmbeddedBar = UniaxialFixture;

TEST_F(EmbeddedBar, TellsItsCommittedStrainWithThePrestrain) {
    for (const auto& [definition, prestrain] :
         {std::pair{"SteelZ01 1 400 200000 30 0.01", 0.0},
          std::pair{"TendonL01 1 1600 195000 1860 0.01 0.005", 0.005}}) {
        SCOPED_TRACE(definition);
        const auto material = make(definition);
        const std::string_view word = "getCommittedStrain";
        auto response = material->setResponse({&word, 1}, theErrorStream);
        ASSERT_TRUE(response);
        material->setTrialStrain(0.001);
        material->commitState();
        material->setTrialStrain(0.002);
        EXPECT_DOUBLE_EQ(material->getStrain(), 0.002 + prestrain);
        ASSERT_EQ(response->getResponse(), 0);
        EXPECT_DOUBLE_EQ(response->getInformation().doubleValue, 0.001 + prestrain);
    }
}

// More reversals than the stacks hold: the newest point takes the last entry, and every step
// still lands between the envelopes.
TEST_F(EmbeddedBar, KeepsThirtyReversalsAndTheNewest) {
    const auto material = make("SteelZ01 1 400 200000 30 0.01");
    material->setTrialStrain(0.01);
    material->commitState();
    ErrorCapture messages;
    double low = -0.0015;
    double high = 0.0085;
    for (int cycle = 0; cycle < 40; ++cycle) {
        for (const double strain : {low, high}) {
            ASSERT_EQ(material->setTrialStrain(strain), 0);
            ASSERT_TRUE(std::isfinite(material->getStress()));
            ASSERT_LT(std::abs(material->getStress()), 450);
            material->commitState();
        }
        low += 0.0001;
        high -= 0.0001;
    }
    EXPECT_TRUE(messages.contains("overflowed the size of the array storing the loop!\n"
                                  " Size of the array : 30\n"));
}

} // namespace
} // namespace velmora
