#pragma once

#include <cmath>
#include <limits>

namespace velmora {

/// Decides which calls a recorder acts on: all of them when `deltaT` is 0, otherwise those at least
/// `deltaT` from the last one acted on, give or take the round-off of accumulated time steps. The
/// distance counts either way, so that a recorder goes on when time goes back, at a new stage, a
/// restore or an unloading step.
struct RecordingInterval {
    static constexpr double tolerance = 1e-6;

    double deltaT = 0.0;
    /// The time of the last call acted on plus `deltaT`.
    double nextRecordTime = 0.0;

    /// A call that is due starts the next interval.
    bool isDue(double time) {
        if (deltaT == 0.0)
            return true;
        const double slack = tolerance * std::abs(deltaT);
        const double lastRecordTime = nextRecordTime - deltaT;
        if (time < nextRecordTime - slack && time > lastRecordTime - deltaT + slack)
            return false;
        nextRecordTime = time + deltaT;
        return true;
    }

    void restart() { nextRecordTime = 0.0; }
};

} // namespace velmora
