#pragma once

#include <chrono>
#include <ctime>

namespace velmora {

/// A monotonic clock that is read in a few nanoseconds, at the price of a resolution of some
/// milliseconds: the tick of the system's scheduler where it offers one, the steady clock
/// elsewhere.
struct CoarseClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<CoarseClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept {
#ifdef CLOCK_MONOTONIC_COARSE
        timespec time{};
        clock_gettime(CLOCK_MONOTONIC_COARSE, &time);
        return time_point(std::chrono::seconds(time.tv_sec) + duration(time.tv_nsec));
#else
        return time_point(std::chrono::steady_clock::now().time_since_epoch());
#endif
    }
};

} // namespace velmora
