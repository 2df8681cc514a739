#pragma once

#include "analysis/equations/LinearSOESolver.h"
#include "core/Vector.h"

#include <cmath>
#include <vector>

namespace velmora {

/// What a factorisation P·A·Q = L·U with row interchanges did with the rows of A: where each pivot
/// stands in A and what was eliminated into it, place after place of the factors; and, row after
/// row of A, what became of its diagonal. A row loses its diagonal to round-off where a term of it
/// was eaten at assembly, as a soft spring's beside a stiff one: elimination subtracts the stiff
/// term again, and leaves round-off, whether the row is then the pivot or another takes its place.
struct PivotPlaces {
    void resize(int n) {
        rows.resize(n);
        columns.resize(n);
        eliminated.resize(n);
        diagonals.resize(n);
        eliminatedIntoDiagonals.resize(n);
    }
    int size() const { return static_cast<int>(rows.size()); }

    /// Raises each pivot `*pivotAt(k)` that keeps only round-off of what was eliminated into it
    /// to that, as a path-following step takes it: the interchanges bound L, so that a change of a
    /// pivot by round-off of its terms is a change of A by as little. False, changing nothing,
    /// where a zero pivot had nothing eliminated into it.
    template <class PivotAt>
    bool raise(PivotAt pivotAt) const {
        for (int k = 0; k < size(); ++k)
            if (*pivotAt(k) == 0.0 && eliminated[k] == 0.0)
                return false;
        for (int k = 0; k < size(); ++k)
            *pivotAt(k) = raisedPivot(*pivotAt(k), eliminated[k]);
        return true;
    }

    /// Whether a pivot, or a diagonal that another row took the place of, keeps no more of what
    /// was eliminated into it than the round-off that a long elimination gathers: each step adds
    /// some of its own to the entries that later steps subtract, so that the pivot of a mechanism
    /// can keep a hundred times the round-off of the products subtracted from it alone, which is
    /// all that `roundOff` can tell from. Such factors are to be judged by the growth of a
    /// solution that stirs every unknown.
    template <class PivotAt>
    bool nearRoundOff(PivotAt pivotAt) const {
        const auto near = [](double pivot, double into) {
            return std::abs(pivot) <= std::abs(into) / LinearSOESolver::largestDoubleGrowth;
        };
        for (int k = 0; k < size(); ++k)
            if (near(*pivotAt(k), eliminated[k]) ||
                (eliminatedIntoDiagonals[k] > 0.0 &&
                 near(diagonals[k], eliminatedIntoDiagonals[k])))
                return true;
        return false;
    }

    /// The diagonals, and the pivots that stand off them, that keep only round-off of what was
    /// eliminated into them, pivot `*pivotAt(k)` of each place k.
    template <class PivotAt>
    std::vector<RoundOffPivot> roundOff(PivotAt pivotAt) const {
        std::vector<RoundOffPivot> found;
        for (int row = 0; row < size(); ++row)
            // A zero diagonal from which nothing was subtracted, as a multiplier's, lost nothing.
            if (const double into = eliminatedIntoDiagonals[row];
                into > 0.0 && keepsOnlyRoundOff(diagonals[row], into))
                found.push_back({row, row, diagonals[row], into, false});
        for (int k = 0; k < size(); ++k)
            if (const double pivot = *pivotAt(k);
                rows[k] != columns[k] && keepsOnlyRoundOff(pivot, eliminated[k]))
                found.push_back({rows[k], columns[k], pivot, eliminated[k], true});
        return found;
    }

    // Of each place of the factors
    std::vector<int> rows, columns; ///< of A
    std::vector<double> eliminated; ///< into the pivot, and the pivot's own size
    // Of each row of A
    /// The diagonal as it stood when it left the part still to be factored: an entry of U, where
    /// the row took its place before the diagonal's column did, or that entry of L times the pivot
    std::vector<double> diagonals;
    std::vector<double> eliminatedIntoDiagonals; ///< and the diagonal's own size
};

/// The null vector z, U·z = 0, of factors whose first zero pivot is at `place` of their n places,
/// in the order of the places: 1 there, 0 at the later ones, and at the earlier ones what makes
/// their rows of U zero. `substitute(z)` solves U·z = z in place and says whether it could; for it
/// each zero pivot `*pivotAt(k)` from `place` on is taken as 1, and set back after.
template <class PivotAt, class Substitute>
bool zeroPivotNullVector(int place, int n, PivotAt pivotAt, Vector& z, Substitute substitute) {
    std::vector<int> zeros;
    for (int k = place; k < n; ++k)
        if (*pivotAt(k) == 0.0) {
            zeros.push_back(k);
            *pivotAt(k) = 1.0;
        }
    z.resize(n);
    z.Zero();
    z(place) = 1.0;
    const bool solved = substitute(z.data());
    for (const int k : zeros)
        *pivotAt(k) = 0.0;
    return solved;
}

} // namespace velmora
