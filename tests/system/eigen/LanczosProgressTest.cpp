#include "system/eigen/LanczosProgress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace velmora {
namespace {

constexpr double tolerance = std::numeric_limits<double>::epsilon() / 2;
constexpr int maxRestarts = 1000;

/// The restart at which the estimates, given one a restart, are first taken for a stall, or 0.
int stallOf(const std::function<double(int)>& estimate, int numRestarts) {
    LanczosProgress progress(tolerance, maxRestarts, 4);
    for (int restart = 1; restart <= numRestarts; ++restart)
        if (progress.stallsAt(estimate(restart)))
            return restart;
    return 0;
}

/// Estimates that alternate between two levels from restart to restart, as Lanczos' do.
double alternating(int restart, double level) {
    return restart % 2 ? level : 3 * level;
}

// Falling by a twentieth, a third or a quarter a restart, the iteration gets to the tolerance in
// 11, 30 and 110 restarts. Where the pair is one eigenvalue, or 0.1 % apart, it wanders or stops;
// where it is 0.7 % apart it wanders for fifty restarts before it falls by 7 % a restart, 430 in
// all, and a wider subspace from the vectors kept costs less: each is given up after the first
// dozen restarts that do not fall by a fifth a restart.
TEST(LanczosProgress, TellsAStallFromAnIterationThatGetsThereInTime) {
    const struct {
        const char* name;
        std::function<double(int)> estimate;
        int numRestarts;
        int stall;
    } cases[] = {
        {"fast", [](int k) { return alternating(k, 1e-3 * std::pow(0.05, k)); }, 11, 0},
        {"steady", [](int k) { return alternating(k, 1e-3 * std::pow(0.3, k)); }, 30, 0},
        {"by a quarter", [](int k) { return alternating(k, 1e-3 * std::pow(0.75, k)); }, 110, 0},
        {"slow",
         [](int k) { return alternating(k, k < 50 ? 5e-3 : 5e-3 * std::pow(0.93, k - 50)); }, 430,
         14},
        // Down to 2e-14, where the round-off of the solutions holds it, from the ninth restart.
        {"round-off",
         [](int k) { return alternating(k, std::max(1e-3 * std::pow(0.05, k), 2e-14)); }, 1000, 11},
        {"wandering", [](int k) { return alternating(k, 3e-3 * (1 + 0.5 * std::sin(k))); }, 1000,
         14},
    };
    for (const auto& [name, estimate, numRestarts, stall] : cases)
        EXPECT_EQ(stallOf(estimate, numRestarts), stall) << name;
}

TEST(LanczosProgress, TakesTheSameEstimateOverAWholeSubspaceForARestart) {
    LanczosProgress progress(tolerance, maxRestarts, 4);
    EXPECT_FALSE(progress.stallsAt(0.0)); // before the first restart
    EXPECT_FALSE(progress.stallsAt(1e-10));
    for (int call = 0; call < 3; ++call)
        EXPECT_FALSE(progress.stallsAt(1e-10));
    EXPECT_EQ(progress.getNumRestarts(), 1);
    bool stalled = false;
    for (int call = 0; call < 3 * 4 && !stalled; ++call)
        stalled = progress.stallsAt(1e-10);
    EXPECT_TRUE(stalled);
    EXPECT_EQ(progress.getNumRestarts(), 4);
}

} // namespace
} // namespace velmora
