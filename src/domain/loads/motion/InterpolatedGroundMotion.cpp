/*
 * Forms each history as the weighted sum of the component motions, and finds peaks by sampling
 * that sum over the longest component duration.
 */
#include "domain/loads/motion/InterpolatedGroundMotion.h"

#include "core/channel/Transfer.h"

#include <algorithm>

namespace velmora {

bool InterpolatedGroundMotion::hasAccelRecord() const {
    // all_of is true for an empty range, so a motion without components needs the separate test.
    return !components.empty() && std::ranges::all_of(components, [](const Component& component) {
        return component.motion->hasAccelRecord();
    });
}

double InterpolatedGroundMotion::getDuration() const {
    double longest = 0;
    for (const Component& component : components)
        longest = std::max(longest, component.motion->getDuration());
    return longest;
}

double InterpolatedGroundMotion::sum(History history, double time) const {
    double total = 0;
    // The member pointer calls the component's own override. Weights 0.25 and 0.75 on values 2 and
    // 4 give 3.5.
    for (const auto& [motion, weight] : components)
        total += weight * (motion->*history)(time);
    return total;
}

double InterpolatedGroundMotion::peak(History history) const {
    const double duration = getDuration();
    double largest = 0;
    // The step must be above 0 for the loop to end. The duration itself is not sampled.
    for (double time = 0; time < duration; time += deltaPeak)
        largest = std::max(largest, sum(history, time));
    return largest;
}

int InterpolatedGroundMotion::transfer(Transfer& io) {
    return io.fail(-1, "InterpolatedGroundMotion::sendSelf() -- not yet implemented\n",
                   "InterpolatedGroundMotion::recvSelf() -- not yet impelemented\n");
}

} // namespace velmora
