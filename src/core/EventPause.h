#pragma once

#include "core/platform/CoarseClock.h"

#include <functional>

namespace velmora {

/// Lets the program's window take its events in the middle of a long computation that prints
/// nothing, so that it repaints and answers a close request. The computation calls `take`
/// wherever its model is whole, between two steps of an analysis; the handler that the window
/// installs runs every `period` at most, and may abandon the command. A call costs a read of a
/// coarse clock, and nothing when no handler is installed, as in a batch run.
class EventPause {
public:
    static constexpr std::chrono::milliseconds period{40};

    /// Gives the previous handler back.
    std::function<void()> setHandler(std::function<void()> newHandler);

    void take() {
        if (handler && CoarseClock::now() >= due)
            pause();
    }

private:
    void pause();

    std::function<void()> handler;
    CoarseClock::time_point due;
};

/// Where the window's handler is installed.
inline EventPause theEventPause;

} // namespace velmora
