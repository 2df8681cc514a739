#pragma once

#include <cmath>

namespace velmora {

/// Decides which calls a recorder acts on: all of them when `deltaT` is 0, otherwise those at least
/// `deltaT` after the last one acted on, give or take the round-off of accumulated time steps.
struct RecordingInterval {
    static constexpr double tolerance = 1e-6;

    double deltaT = 0.0;
    double nextRecordTime = 0.0;

    /// A call that is due starts the next interval.
    bool isDue(double time) {
        if (deltaT == 0.0)
            return true;
        if (time < nextRecordTime - tolerance * std::abs(deltaT))
            return false;
        nextRecordTime = time + deltaT;
        return true;
    }

    void restart() { nextRecordTime = 0.0; }
};

} // namespace velmora
