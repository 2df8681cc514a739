#pragma once

#include "analysis/equations/LinearSOESolver.h"
#include "system/ColumnStorage.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace velmora {

/// Scales of the rows of a matrix that bring the largest entry of each near 1: powers of 2, so
/// that scaling rounds nothing. Row interchanges for size compare the entries of a column, which
/// are in the units of their rows: beside the rows of members 1e15 times stiffer, the exact 1 of a
/// Lagrange multiplier's row is taken as a pivot only where those have cancelled to round-off, and
/// the factors keep the digits of neither. Scaled, each row weighs as much as the others. A·x = b
/// is solved as (R·A)·x = R·b. Scales of the columns would change no choice of a pivot, and the
/// factors only by powers of 2.
///
/// Scaled by powers of 2, the factors change only where a pivot is taken from another row. Only
/// rows of another kind call for that: a row whose diagonal is zero, as a multiplier's, is a
/// constraint in units of its own. A matrix whose diagonal holds no zero, a stiffness each of whose
/// rows holds its own unknown, is factored as it stands, which spares every factorisation the
/// passes over A; its scales are then all 1.
class Equilibration {
public:
    /// Finds the scales of a matrix of n equations whose diagonal `diagonalAt(k)` holds a zero,
    /// and scales it; leaves any other as it stands, with scales of 1. `eachColumn(visit)` calls
    /// `visit(entries, rowOf)` for each column, with a span of its stored entries and the row
    /// `rowOf(i)` of each.
    template <class DiagonalAt, class EachColumn>
    void scaleWhereNeeded(int n, DiagonalAt diagonalAt, EachColumn eachColumn) {
        rows.clear();
        for (int k = 0; k < n; ++k)
            if (diagonalAt(k) == 0.0) {
                scale(n, eachColumn);
                return;
            }
    }

    void scaleWhereNeeded(ColumnStorage<double>& A) {
        scaleWhereNeeded(
            A.size(), [&](int k) { return *A.at(k, k); },
            [&](auto visit) {
                for (int column = 0; column < A.size(); ++column) {
                    const auto [first, last, start] = A.run(column);
                    visit(std::span(A.data() + start, last - first),
                          [first](std::size_t i) { return first + i; });
                }
            });
    }

    /// Scales `count` right-hand sides of n entries, one after the other, by the rows; none where
    /// the scales are all 1.
    void scaleLoads(double* b, int count) const {
        const std::size_t n = rows.size();
        for (int k = 0; k < count; ++k)
            for (std::size_t i = 0; i < n; ++i)
                b[k * n + i] *= rows[i];
    }

    /// A pivot or diagonal of the scaled factors as a change of A's own entry would move it.
    RoundOffPivot unscaled(RoundOffPivot found) const {
        if (!rows.empty()) {
            found.pivot /= rows[found.row];
            found.eliminated /= rows[found.row];
        }
        return found;
    }

private:
    template <class EachColumn>
    void scale(int n, EachColumn eachColumn) {
        rows.assign(n, 0.0);
        eachColumn([&](std::span<const double> entries, auto rowOf) {
            for (std::size_t i = 0; i < entries.size(); ++i)
                rows[rowOf(i)] = std::max(rows[rowOf(i)], std::abs(entries[i]));
        });
        for (double& scale : rows)
            scale = reciprocalPowerOf2(scale);
        eachColumn([&](std::span<double> entries, auto rowOf) {
            for (std::size_t i = 0; i < entries.size(); ++i)
                entries[i] *= rows[rowOf(i)];
        });
    }

    /// The power of 2 whose product with a size lies in [1/2, 1); 1 for 0 and what is not finite.
    static double reciprocalPowerOf2(double size) {
        if (!(size > 0.0) || !std::isfinite(size))
            return 1.0;
        int exponent = 0;
        std::frexp(size, &exponent);
        return std::ldexp(1.0, -exponent);
    }

    std::vector<double> rows;
};

/// The pivots and diagonals of round-off of scaled factors, as changes of A's own entries move
/// them.
template <class Places, class PivotAt>
std::vector<RoundOffPivot> roundOff(const Places& places, PivotAt pivotAt,
                                    const Equilibration& equilibration) {
    std::vector<RoundOffPivot> found = places.roundOff(pivotAt);
    for (RoundOffPivot& pivot : found)
        pivot = equilibration.unscaled(pivot);
    return found;
}

} // namespace velmora
