/*
 * Eliminates a symmetric band matrix column by column within its own storage, testing each pivot
 * before dividing by it and counting the negative ones.
 */
#include "system/eigen/BandInertia.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace velmora {

bool isTrustedPivot(double pivot, double rowScale) {
    constexpr double smallestPivot = 1e-12;
    // The strict comparison refuses a zero pivot of a zero row.
    return std::abs(pivot) > smallestPivot * rowScale && std::isfinite(pivot);
}

std::optional<int> countNegativePivots(std::vector<double>& band, int size, int width,
                                       const std::vector<double>& rowScale) {
    const std::size_t leading = static_cast<std::size_t>(width) + 1;
    // With a width of 2 a column takes 3 places, so entry (4, 3) lies at 1 + 3·3 = 10.
    const auto at = [&](int i, int j) -> double& { return band[i - j + j * leading]; };
    int numNegative = 0;
    for (int j = 0; j < size; ++j) {
        const double pivot = at(j, j);
        if (!isTrustedPivot(pivot, rowScale[j]))
            return std::nullopt;
        numNegative += pivot < 0.0;
        const int last = std::min(size - 1, j + width);
        for (int k = j + 1; k <= last; ++k) {
            const double coupling = at(k, j);
            if (coupling == 0.0)
                continue;
            const double factor = coupling / pivot;
            // Column j still holds L·D here; dividing it by the pivot before all k are done would
            // spoil these updates.
            for (int i = k; i <= last; ++i)
                at(i, k) -= factor * at(i, j);
        }
        for (int i = j + 1; i <= last; ++i)
            at(i, j) /= pivot;
    }
    return numNegative;
}

} // namespace velmora
