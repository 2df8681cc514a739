#pragma once

#include <algorithm>

namespace velmora {

/// Hands out the tags of one kind of constraint. It starts again from 0 when none is left alive.
struct TagCounter {
    int nextTag = 0;
    int numAlive = 0;

    void created() { ++numAlive; }
    void destroyed() {
        if (--numAlive == 0)
            nextTag = 0;
    }
    /// Keeps clear of the tags of received constraints, and of those alive here.
    void reach(int sendersNextTag) { nextTag = std::max(nextTag, sendersNextTag); }
};

} // namespace velmora
