#pragma once

#include <vector>

namespace velmora {

/// Follows the error estimates of a restarted Lanczos iteration's wanted modes from restart to
/// restart, and tells early where they will not reach the tolerance within the restarts allowed, so
/// that the iteration can be given up for a wider subspace. An estimate is relative to its
/// eigenvalue.
///
/// Estimates that converge fall by a steady factor from restart to restart down to the tolerance,
/// alternating between two levels. They stall in two ways: down among the round-off of the
/// solutions, above the tolerance, where a pair of modes is equal and the one vector beyond the
/// modes keeps taking up the other of the pair from that round-off; or high, wandering or falling
/// too slowly, where a pair of modes is only nearly equal. Neither is taken for a stall where the
/// iteration still gets there in time, but for estimates that fall by less than a fifth a restart
/// over the first dozen restarts: a wider subspace from the vectors kept costs less than the
/// restarts that such a rate needs.
class LanczosProgress {
public:
    /// `numVectors` is the size of the subspace.
    LanczosProgress(double tolerance, int maxRestarts, int numVectors)
        : tolerance(tolerance), maxRestarts(maxRestarts), numVectors(numVectors) {
        estimates.reserve(maxRestarts);
    }

    /// Takes the largest estimate of the wanted modes as it stands at an application of the
    /// operator, and says whether the iteration has stalled.
    bool stallsAt(double estimate);

    int getNumRestarts() const { return static_cast<int>(estimates.size()); }

private:
    /// The smaller of the two estimates that ended `restartsAgo` restarts before the last.
    double pairEnding(int restartsAgo) const;
    bool stoppedInRoundOff() const;
    bool tooSlow() const;

    double tolerance;
    int maxRestarts;
    int numVectors;
    std::vector<double> estimates;
    int callsSinceRestart = 0;
};

} // namespace velmora
