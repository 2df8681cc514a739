#pragma once

#include <algorithm>
#include <cmath>

namespace velmora {

/// The largest sum of magnitudes over `lines` lines of `length` entries each, `entry(line, k)`
/// the k-th entry of a line, summed in that order: a matrix's rows give ‖A‖∞, its columns ‖A‖₁,
/// either of which bounds its eigenvalues.
template <class Entry>
double largestLineSum(int lines, int length, Entry entry) {
    double largest = 0.0;
    for (int line = 0; line < lines; ++line) {
        double sum = 0.0;
        for (int k = 0; k < length; ++k)
            sum += std::abs(entry(line, k));
        largest = std::max(largest, sum);
    }
    return largest;
}

} // namespace velmora
