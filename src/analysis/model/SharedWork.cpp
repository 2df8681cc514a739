/*
 * Collects a wrapper's entries of a system-wide vector in one shared buffer, and records which
 * positions take an entry past the equations.
 */
#include "analysis/model/SharedWork.h"

#include "core/ID.h"

#include <algorithm>

namespace velmora {

void markMoved(ID& moved, int size, int position, int entry) {
    if (moved.Size() != size) {
        moved = ID(size);
        std::fill(moved.begin(), moved.end(), -1);
    }
    moved(position) = entry;
}

const Vector& SharedWork::gather(const Vector& x, const ID& equations, const ID& moved) {
    for (int i = 0; i < equations.Size(); ++i)
        gathered(i) = equations(i) >= 0 ? x(equations(i)) : 0.0;
    // With `equations` {4, -1} and `moved` {-1, 7}, the result is x(4), x(7), provided `x` has
    // more than 7 entries.
    for (int i = 0; i < moved.Size(); ++i)
        if (moved(i) >= 0 && moved(i) < x.Size())
            gathered(i) = x(moved(i));
    return gathered;
}

} // namespace velmora
