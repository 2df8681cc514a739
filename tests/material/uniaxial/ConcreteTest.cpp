/*
 * Checks concrete laws against points worked by hand and asks three of them for their peak strain.
 * Each row pairs a definition with strains, the stresses expected there and, in places, tangents,
 * and the shared contract suite takes the rows as its parameters. The order of points within a row
 * matters, because a point can depend on the strains before it: Concrete01 gives -3 * 1332 / 2332
 * at -0.003 only because it unloads from -0.004, where the envelope itself would give -4.
 */
#include "core/Information.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

// Unloading from twice the peak strain ends at 0.834 of it, 0.002332 from where it began.
// Concrete02's focal point is (2/4500, 20/9), which gives a reloading slope of 1175.
const UniaxialRow rows[] = {
    {.name = "Concrete01",
     .definitions = "Concrete01 1 5 0.002 1 0.006",
     .amplitude = 0.009,
     .points = {{-0.001, -3.75, 2500},
                {-0.004, -3, -1000},
                {-0.003, -3 * 1332 / 2332.0, 3 / 0.002332},
                {0.001, 0, 0},
                {-0.002, -3 * 332 / 2332.0},
                {-0.007, -1, 0}},
     .sensitiveTo = {{"fc", -5}, {"epsco", -0.002}, {"fcu", -1}, {"epscu", -0.006}}},
    {.name = "Concrete01UnloadsNoSteeperThanAtFirst",
     .definitions = "Concrete01 1 -5 -0.002 -1 -0.006",
     .amplitude = 0.002,
     .points = {{-0.0002, -0.95, 4500}, {-0.0001, -0.45, 5000}},
     .sensitiveTo = {{"fc", -5}, {"epsco", -0.002}}},
    {.name = "Concrete02",
     .definitions = "Concrete02 1 5 0.002 1 0.006 0.1 0.5 1000",
     .amplitude = 0.009,
     .points = {{0.00005, 0.25, 5000},
                {0.0003, 0.3, -1000},
                {0.00015, 0.15, 1000},
                {-0.004, -3, -1000},
                {-0.0038, -2, 5000},
                {-0.002, -0.325, 587.5},
                {-0.0035, -2.4125, 1175}},
     .copyKeepsState = false},
    {.name = "Concrete02FocusedOnTheOrigin",
     .definitions = "Concrete02 1 -5 -0.002 0 -0.006 0 0.5 1000",
     .amplitude = 0.009,
     .points = {{0.00005, 0.25, 5000}, {-0.007, 0}, {-0.0069, 0.5}},
     .copyKeepsState = false},
    {.name = "Concrete04",
     .definitions = "Concrete04 1 -5 -0.002 -0.006 5000 0.5 0.0011",
     .amplitude = 0.0015,
     .points = {{-0.001, -4, 2400},
                {0.0006, 0.5 * std::sqrt(0.1)},
                {0.0003, 0.25 * std::sqrt(0.1)},
                {-0.004, -4, -600},
                {-0.003, -4 * 1332 / 2332.0},
                {0.0012, 0, 0},
                {-0.007, 0, 0}}},
    {.name = "Concrete04WithoutTension",
     .definitions = "Concrete04 1 -5 -0.002 -0.006 5000",
     .amplitude = 0.009,
     .points = {{0.001, 0, 0}, {-0.002, -5, 0}}},
    // Worked from its rules: tension, the compression envelope on both sides of its peak, elastic
    // unloading caught by the shallow line through the zero-stress strain, the softened tension
    // envelope from the shifted origin, and reloading towards the compression envelope point.
    {.name = "Concrete06",
     .definitions = "Concrete06 1 -30 -0.002 2 1.2 0.32 2.5 0.0001 0.4 0.08",
     .amplitude = 0.004,
     .points = {{5e-05, 1.25, 25000},
                {0.0004, 2.5 * std::pow(0.25, 0.4), -0.4 * 2.5 * std::pow(0.25, 0.4) / 0.0004},
                {-0.001, -24, 14400},
                {-0.004, -30 * 4 / (1 + std::pow(2, 2.4)), -4863.2181169320347},
                {-0.003, -2.3625314528467736, 2130},
                {0.0002, 0.72600843788671265, -131.97929630978899},
                {0.0003, 0.71321567348273762, -124.01752063591097},
                {-0.0035, -16.762620634486353, 4703.301313175466}}},
    {.name = "Concrete06GivenPositive",
     .definitions = "Concrete06 1 30 0.002 2 1.2 0.32 2.5 0.0001 0.4 0.08",
     .amplitude = 0.004,
     .points = {{-0.001, -24, 14400}, {-0.004, -30 * 4 / (1 + std::pow(2, 2.4))}}},
};
// ValuesIn turns each row into a parameter of the suite, so a new row is tested without further
// code here. The prefix keeps these instances apart from those that other tables make of the same
// suite.
INSTANTIATE_TEST_SUITE_P(Concrete, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using ConcreteMaterials = UniaxialFixture;

// All three definitions give the peak strain as positive 0.002, and the answer has to be -0.002,
// so this also pins the sign that the laws work with. The comparison can be exact because changing
// a sign does not round.
TEST_F(ConcreteMaterials, TellTheirPeakStrain) {
    for (const char* definition :
         {"Concrete01 1 5 0.002 1 0.006", "Concrete02 1 5 0.002 1 0.006 0.1 0.5 1000",
          "Concrete06 1 5 0.002 2 1.2 0.32 2.5 0.0001 0.4 0.08"}) {
        // A fresh object for each definition, so that the answer of one law cannot pass for that
        // of the next.
        Information info;
        // A result other than 0 ends the whole test here, before a value that was not filled in is
        // compared.
        ASSERT_EQ(make(definition)->getVariable("ec", info), 0);
        EXPECT_EQ(info.doubleValue, -0.002);
    }
}

} // namespace
} // namespace velmora
