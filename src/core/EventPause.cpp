#include "core/EventPause.h"

#include <utility>

namespace velmora {

std::function<void()> EventPause::setHandler(std::function<void()> newHandler) {
    due = {};
    return std::exchange(handler, std::move(newHandler));
}

void EventPause::pause() {
    // Counted from the end of the pause, so that the computation gets the time between two.
    struct NextDue {
        EventPause& pause;
        ~NextDue() { pause.due = CoarseClock::now() + period; }
    } nextDue{*this};
    handler();
}

} // namespace velmora
