#pragma once

namespace velmora {

/// Σ x[i]·y[i]. The partial sums let the compiler vectorise without reordering any arithmetic.
template <class Real>
Real dotProduct(const Real* x, const Real* y, int count) {
    constexpr int lanes = 8;
    Real sum = 0;
    int i = 0;
    if (count >= lanes) {
        Real partial[lanes] = {};
        for (; i + lanes <= count; i += lanes)
#pragma GCC unroll 8
            for (int lane = 0; lane < lanes; ++lane)
                partial[lane] += x[i + lane] * y[i + lane];
        for (Real value : partial)
            sum += value;
    }
    for (; i < count; ++i)
        sum += x[i] * y[i];
    return sum;
}

} // namespace velmora
