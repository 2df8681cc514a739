#pragma once

#include "core/numeric/DotProduct.h"

#include <cstddef>

// The two inner loops of our own factorisations: `dotProduct`, and the one below.

namespace velmora {

/// y -= factor·x
template <class Real>
void subtractMultiple(Real* __restrict y, Real factor, const Real* __restrict x, int count) {
    for (int i = 0; i < count; ++i)
        y[i] -= factor * x[i];
}

} // namespace velmora
