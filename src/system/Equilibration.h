#pragma once

#include "analysis/equations/LinearSOESolver.h"
#include "system/ColumnStorage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

/// Scales of the rows, then of the columns, of a matrix that bring the largest entry of each near
/// 1: powers of 2, so that scaling rounds nothing. Row interchanges for size compare the entries
/// of a column, which are in the units of their rows: beside the rows of members 1e15 times
/// stiffer, the exact 1 of a Lagrange multiplier's row is taken as a pivot only where those have
/// cancelled to round-off, and the factors keep the digits of neither. Scaled, each row weighs
/// as much as the others. A·x = b is solved as (R·A·C)·y = R·b, x = C·y.
class Equilibration {
public:
    /// Finds the scales of a matrix of n equations and scales it. `eachEntry(visit)` calls
    /// `visit(row, column, entry)` for each stored entry, by reference.
    template <class EachEntry>
    void scale(int n, EachEntry eachEntry) {
        rows.assign(n, 0.0);
        columns.assign(n, 0.0);
        eachEntry(
            [&](int row, int, double& entry) { rows[row] = std::max(rows[row], std::abs(entry)); });
        for (double& scale : rows)
            scale = reciprocalPowerOf2(scale);
        eachEntry([&](int row, int column, double& entry) {
            columns[column] = std::max(columns[column], std::abs(rows[row] * entry));
        });
        for (double& scale : columns)
            scale = reciprocalPowerOf2(scale);
        eachEntry(
            [&](int row, int column, double& entry) { entry *= rows[row] * columns[column]; });
    }

    void scale(ColumnStorage<double>& A) {
        scale(A.size(), [&](auto visit) {
            for (int column = 0; column < A.size(); ++column)
                for (int row = A.run(column).first; row < A.run(column).last; ++row)
                    visit(row, column, *A.at(row, column));
        });
    }

    /// Scales `count` right-hand sides of n entries, one after the other, by the rows.
    void scaleLoads(double* b, int count) const { multiply(b, count, rows); }
    /// Scales `count` solutions by the columns.
    void scaleSolutions(double* x, int count) const { multiply(x, count, columns); }
    /// A vector of the scaled unknowns in the units of A's.
    void scaleSolution(Vector& y) const { scaleSolutions(y.data(), 1); }

    /// A pivot or diagonal of the scaled factors as a change of A's own entry would move it.
    RoundOffPivot unscaled(RoundOffPivot found) const {
        const double scale = rows[found.row] * columns[found.column];
        found.pivot /= scale;
        found.eliminated /= scale;
        return found;
    }

private:
    /// The power of 2 whose product with a size lies in [1/2, 1); 1 for 0 and what is not finite.
    static double reciprocalPowerOf2(double size) {
        if (!(size > 0.0) || !std::isfinite(size))
            return 1.0;
        int exponent = 0;
        std::frexp(size, &exponent);
        return std::ldexp(1.0, -exponent);
    }

    void multiply(double* values, int count, const std::vector<double>& scales) const {
        const std::size_t n = scales.size();
        for (int k = 0; k < count; ++k)
            for (std::size_t i = 0; i < n; ++i)
                values[k * n + i] *= scales[i];
    }

    std::vector<double> rows, columns;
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
