#pragma once

#include "core/Vector.h"

#include <algorithm>
#include <deque>

namespace velmora {

/// Vectors of one size that an algorithm keeps, one for each iteration. As many as a usual limit
/// needs are made at once, so that later steps allocate nothing; a larger one is met on demand.
class VectorHistory {
public:
    static constexpr int usualLimit = 64;

    void prepare(int vectorSize, int limit) {
        if (vectorSize != size)
            vectors.clear();
        size = vectorSize;
        grow(std::min(limit, usualLimit));
    }

    /// Growing leaves references to the other vectors valid.
    Vector& operator[](int index) {
        grow(index + 1);
        return vectors[index];
    }

private:
    void grow(int count) {
        while (static_cast<int>(vectors.size()) < count)
            vectors.emplace_back(size);
    }

    std::deque<Vector> vectors;
    int size = 0;
};

} // namespace velmora
