#include "system/eigen/LanczosProgress.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

/// Below this an estimate has only round-off left to lose: whatever falls no further there has
/// stopped, where sound iterations go on falling by a steady factor.
constexpr double roundOffLevel = 1e-8;
/// The restarts over which a rate is taken. Where the modes are nearly equal, the estimates wander
/// for some tens of restarts before they settle to their rate; the nearer the modes, the longer
/// and the slower.
constexpr int rateSpan = 100;
/// The restarts over which an early rate is taken, and the rate above which it is given up: a
/// wider subspace, started from the vectors kept, costs less than the restarts that such a rate
/// needs. The first of two sways 0.13 % apart fell by 0.99 a restart in a subspace of two.
constexpr int earlySpan = 12;
constexpr double slowestEarlyRate = 0.8;
/// How far past the restarts allowed a rate may point before it is taken for a stall: rates rise a
/// little as the modes part.
constexpr double rateMargin = 2.0;

} // namespace

bool LanczosProgress::stallsAt(double estimate) {
    // The estimates stay as they are while the subspace is built up again after a restart, which
    // takes fewer applications than there are vectors; where they are still the same after that,
    // the restart gave the same again. Before the first restart there are none.
    ++callsSinceRestart;
    const bool changed = estimates.empty() ? estimate != 0.0 : estimate != estimates.back();
    if (!changed && (estimates.empty() || callsSinceRestart < numVectors))
        return false;
    callsSinceRestart = 0;
    estimates.push_back(estimate);
    return stoppedInRoundOff() || tooSlow();
}

double LanczosProgress::pairEnding(int restartsAgo) const {
    const auto last = estimates.end() - restartsAgo;
    return std::min(last[-1], last[-2]);
}

bool LanczosProgress::stoppedInRoundOff() const {
    if (estimates.size() < 4)
        return false;
    const double latest = pairEnding(0);
    return latest < roundOffLevel && latest > tolerance && latest >= pairEnding(2);
}

bool LanczosProgress::tooSlow() const {
    const int span = estimates.size() >= rateSpan + 2 ? rateSpan : earlySpan;
    if (estimates.size() < static_cast<std::size_t>(span) + 2)
        return false;
    const double latest = pairEnding(0);
    if (!(latest > tolerance))
        return false;
    const double rate = std::pow(latest / pairEnding(span), 1.0 / span);
    if (span == earlySpan)
        return !(rate < slowestEarlyRate);
    if (!(rate < 1.0))
        return true;
    const double restartsNeeded = std::log(latest / tolerance) / -std::log(rate);
    return static_cast<double>(estimates.size()) + restartsNeeded > rateMargin * maxRestarts;
}

} // namespace velmora
