/*
 * Reports the UTC time of day when a timed stretch starts and when it stops; nothing is stored and
 * no elapsed time is computed.
 */
#include "core/Timer.h"

#include "core/Error.h"
#include "core/stream/HeldMessages.h"

#include <chrono>

namespace velmora {

namespace {

void stamp(const char* operation) {
    using namespace std::chrono;
    const auto now = floor<milliseconds>(system_clock::now());
    // Taking away the start of the day leaves the time since midnight, as hh_mm_ss needs.
    const hh_mm_ss time(now - floor<days>(now));
    reportProgress("Timer::", operation,
                   " (hr:min:millisec): ", static_cast<int>(time.hours().count()), ":",
                   static_cast<int>(time.minutes().count()), ":",
                   static_cast<int>(time.subseconds().count()), "\n");
}

} // namespace

void Timer::start() const {
    stamp("start");
}

void Timer::stop() const {
    stamp("stop");
}

} // namespace velmora
