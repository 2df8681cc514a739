/*
 * Turns the constraint rows of a bordered stiffness into a sparse matrix T from independent
 * coordinates to equations, and works with it. The elimination in `form` stores T by rows with the
 * multipliers and DOFs of each constraint set. `project` then carries a matrix down to the
 * coordinates, and `expand` carries a vector back up, leaving 0 at the multipliers, where
 * `balance` can afterwards put the constraint forces. The other methods read what `form` stored,
 * so it must have returned true first, and their matrices must use the same equation numbering.
 */
#include "system/eigen/ConstrainedSpace.h"

#include "core/graph/JoinedSets.h"
#include "core/numeric/Lapack.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace velmora {

// The members are overwritten before the constraints are tested, so after false they mix new and
// old state and T must not be used. Without multipliers T is the identity.
bool ConstrainedSpace::form(int size, const std::vector<int>& multipliers, const Rows& K,
                            std::span<const double> mass) {
    n = size;
    numCoordinates = 0;
    isMultiplier.assign(n, false);
    std::vector<int> rows;
    // Equations out of range and repeats are dropped; a repeat would enter the same row twice and
    // be refused below as dependent.
    for (const int equation : multipliers)
        if (equation >= 0 && equation < n && !isMultiplier[equation]) {
            isMultiplier[equation] = true;
            rows.push_back(equation);
        }
    const int numRows = static_cast<int>(rows.size());

    // The sets of constraints that share DOFs, each by the first of its constraints.
    JoinedSets sets(numRows);
    // The first constraint met on each DOF. A later one on the same DOF is joined to it, so
    // sharing carries along: constraints on DOFs {2, 3}, {3, 4} and {4, 5} make one set.
    std::vector<int> ownerOf(n, -1);
    for (int c = 0; c < numRows; ++c) {
        bool holdsDOF = false;
        for (int place = K.start[rows[c]]; place < K.start[rows[c] + 1]; ++place) {
            if (K.values[place] == 0.0)
                continue;
            const int column = K.columns[place];
            if (isMultiplier[column])
                return false;
            holdsDOF = true;
            if (int& owner = ownerOf[column]; owner < 0)
                owner = c;
            else
                sets.join(c, owner);
        }
        if (!holdsDOF)
            return false;
    }
    // The sets numbered in the order of their first constraints.
    for (int c = 0; c < numRows; ++c)
        sets.numberOf(c);
    std::vector<std::vector<int>> setRows(sets.count());
    setDOFs.assign(sets.count(), {});
    for (int c = 0; c < numRows; ++c)
        setRows[sets.numberOf(c)].push_back(c);
    for (int i = 0; i < n; ++i)
        if (ownerOf[i] >= 0)
            setDOFs[sets.numberOf(ownerOf[i])].push_back(i);

    // What each DOF is in terms of the DOFs that stay free, by equation.
    std::vector<std::vector<std::pair<int, double>>> terms(n);
    std::vector<bool> kept(n, false);
    for (int i = 0; i < n; ++i)
        if (!isMultiplier[i] && ownerOf[i] < 0) {
            kept[i] = true;
            terms[i].emplace_back(i, 1.0);
        }
    // A pivot is taken among the entries of at least this share of the largest in its row, and a
    // row that the pivots before it leave at round-off of its own entries is dependent on them.
    constexpr double threshold = 0.1, dependent = 1e-10;
    constexpr double largestWork = 1e9;
    std::vector<int> localOf(n, -1);
    for (std::size_t set = 0; set < setRows.size(); ++set) {
        const std::vector<int>& dofs = setDOFs[set];
        const int m = static_cast<int>(setRows[set].size()), d = static_cast<int>(dofs.size());
        // Each of m pivots sweeps m rows of d entries. A set of 1000 constraints over 1000 DOFs
        // comes to exactly 1e9 and is still reduced; the product is taken in double since it can
        // exceed an int.
        if (static_cast<double>(m) * m * d > largestWork)
            return false;
        // Places left from an earlier set need no reset: no two sets share a DOF, and a row's
        // nonzero columns all lie in its own set.
        for (int j = 0; j < d; ++j)
            localOf[dofs[j]] = j;
        std::vector<double> a(static_cast<std::size_t>(m) * d, 0.0), scaleOf(m, 0.0);
        std::vector<int> appearances(d, 0);
        for (int r = 0; r < m; ++r) {
            const int row = rows[setRows[set][r]];
            for (int place = K.start[row]; place < K.start[row + 1]; ++place)
                if (K.values[place] != 0.0)
                    a[static_cast<std::size_t>(r) * d + localOf[K.columns[place]]] +=
                        K.values[place];
            for (int j = 0; j < d; ++j)
                if (const double entry = a[static_cast<std::size_t>(r) * d + j]; entry != 0.0) {
                    // The scale is that of the row as assembled, taken before any elimination, so
                    // that the test for dependence can tell what cancellation left of it.
                    scaleOf[r] = std::max(scaleOf[r], std::abs(entry));
                    ++appearances[j];
                }
        }
        std::vector<bool> isPivot(d, false);
        std::vector<int> pivotOf(m);
        for (int r = 0; r < m; ++r) {
            double* row = a.data() + static_cast<std::size_t>(r) * d;
            double largest = 0.0;
            for (int j = 0; j < d; ++j)
                if (!isPivot[j])
                    largest = std::max(largest, std::abs(row[j]));
            // A constraint given twice ends here: the first copy's pivot reduces the second to 0,
            // which is not above 1e-10 of its scale. So does a set with more constraints than
            // DOFs, once no column is left to pivot on.
            if (!(largest > dependent * scaleOf[r]) || !std::isfinite(largest))
                return false;
            // A DOF given by the others carries its mass into theirs: where a master node's
            // translation stood for the face of a beam that a rigid link holds, its mass of 1e9
            // came into the rotation of 0.001 by the link's arm, which kept no digits of the
            // highest modes, and those were refused as no modes of the model.
            const auto massOf = [&](int j) {
                return static_cast<int>(mass.size()) == n ? std::abs(mass[dofs[j]]) : 0.0;
            };
            // Fewest constraints first, then least mass, then the larger entry, then the lower
            // equation. With u2 - u1 = 0 and u3 - u1 = 0, u1 appears twice, so u2 and u3 become
            // the pivots and both follow u1. The counts are those of the original rows and are not
            // updated as rows are combined.
            int pivot = -1;
            for (int j = 0; j < d; ++j)
                if (!isPivot[j] && std::abs(row[j]) >= threshold * largest &&
                    (pivot < 0 || appearances[j] < appearances[pivot] ||
                     (appearances[j] == appearances[pivot] &&
                      (massOf(j) < massOf(pivot) ||
                       (massOf(j) == massOf(pivot) && std::abs(row[j]) > std::abs(row[pivot]))))))
                    pivot = j;
            const double inverse = 1.0 / row[pivot];
            for (int j = 0; j < d; ++j)
                row[j] *= inverse;
            // Set outright, as an entry times its rounded inverse need not be exactly 1.
            row[pivot] = 1.0;
            // Rows above are cleared as well as those below, so at the end each row holds its own
            // pivot and free DOFs alone, and no back substitution is needed.
            for (int i = 0; i < m; ++i) {
                double* other = a.data() + static_cast<std::size_t>(i) * d;
                if (i == r || other[pivot] == 0.0)
                    continue;
                const double factor = other[pivot];
                for (int j = 0; j < d; ++j)
                    other[j] -= factor * row[j];
                // An exact 0 keeps this column out of later pivot rows, which would otherwise
                // bring round-off back into it.
                other[pivot] = 0.0;
            }
            isPivot[pivot] = true;
            pivotOf[r] = pivot;
        }
        // Each free DOF is a coordinate; each pivot's DOF is minus its row's free entries.
        for (int j = 0; j < d; ++j)
            if (!isPivot[j]) {
                kept[dofs[j]] = true;
                terms[dofs[j]].emplace_back(dofs[j], 1.0);
            }
        // From 2·u3 - u5 = 0 the pivot is u3, all else being equal, and its row becomes u3 -
        // 0.5·u5, so u3 gets the term 0.5·u5. A constraint on one DOF alone leaves its pivot no
        // terms, which holds it at 0.
        for (int r = 0; r < m; ++r) {
            const double* row = a.data() + static_cast<std::size_t>(r) * d;
            for (int j = 0; j < d; ++j)
                if (!isPivot[j] && row[j] != 0.0)
                    terms[dofs[pivotOf[r]]].emplace_back(dofs[j], -row[j]);
        }
    }

    // Kept in the same order as `setDOFs`, since `balance` pairs the two by index.
    setMultipliers.clear();
    for (const std::vector<int>& set : setRows) {
        std::vector<int>& own = setMultipliers.emplace_back();
        for (const int c : set)
            own.push_back(rows[c]);
    }

    std::vector<int> coordinateOf(n, -1);
    for (int i = 0; i < n; ++i)
        if (kept[i])
            coordinateOf[i] = numCoordinates++;
    // For DOFs 0 to 2 and multiplier 3 with u0 - u1 = 0, u0 follows u1: equations 1 and 2 become
    // coordinates 0 and 1, `start` is 0, 1, 2, 3, 3 and `coordinates` is 0, 0, 1. The multiplier's
    // row is empty.
    start.assign(n + 1, 0);
    coordinates.clear();
    factors.clear();
    for (int i = 0; i < n; ++i) {
        for (const auto& [equation, factor] : terms[i]) {
            coordinates.push_back(coordinateOf[equation]);
            factors.push_back(factor);
        }
        start[i + 1] = static_cast<int>(coordinates.size());
    }
    return true;
}

// Forms the result row by row: for coordinate p, the rows of A at the equations that p moves, each
// times its factor, are spread through T's rows into `sum`. Where u0 and u1 both follow one
// coordinate, A = [2 -1; -1 3] gives 2 - 1 - 1 + 3 = 3. Rows come out in ascending order, but the
// columns within a row in the order they were first reached.
std::vector<ConstrainedSpace::Entry> ConstrainedSpace::project(const Rows& A) const {
    // T by columns: each coordinate's equations and factors.
    std::vector<int> columnStart(numCoordinates + 1, 0);
    // Counting one place ahead makes the running sum give each column's start.
    for (const int q : coordinates)
        ++columnStart[q + 1];
    std::partial_sum(columnStart.begin(), columnStart.end(), columnStart.begin());
    std::vector<int> next(columnStart.begin(), columnStart.end() - 1),
        equationOf(coordinates.size());
    std::vector<double> factorOf(coordinates.size());
    for (int i = 0; i < n; ++i)
        for (int place = start[i]; place < start[i + 1]; ++place) {
            const int at = next[coordinates[place]]++;
            equationOf[at] = i;
            factorOf[at] = factors[place];
        }
    std::vector<Entry> entries;
    std::vector<double> sum(numCoordinates, 0.0);
    std::vector<int> touched;
    // A flag of its own, as a sum may pass through 0 on the way and its coordinate would then be
    // listed twice.
    std::vector<bool> isTouched(numCoordinates, false);
    for (int p = 0; p < numCoordinates; ++p) {
        for (int at = columnStart[p]; at < columnStart[p + 1]; ++at) {
            const int i = equationOf[at];
            for (int place = A.start[i]; place < A.start[i + 1]; ++place) {
                const int j = A.columns[place];
                if (isMultiplier[j] || A.values[place] == 0.0)
                    continue;
                const double value = factorOf[at] * A.values[place];
                for (int term = start[j]; term < start[j + 1]; ++term) {
                    const int q = coordinates[term];
                    sum[q] += value * factors[term];
                    if (!isTouched[q]) {
                        isTouched[q] = true;
                        touched.push_back(q);
                    }
                }
            }
        }
        for (const int q : touched) {
            if (sum[q] != 0.0)
                entries.push_back({p, q, sum[q]});
            // Only the places reached are cleared, which spares a sweep over all coordinates for
            // each row.
            sum[q] = 0.0;
            isTouched[q] = false;
        }
        touched.clear();
    }
    return entries;
}

void ConstrainedSpace::expand(const double* q, double* u) const {
    for (int i = 0; i < n; ++i) {
        double value = 0.0;
        for (int place = start[i]; place < start[i + 1]; ++place)
            value += factors[place] * q[coordinates[place]];
        u[i] = value;
    }
}

// Solves one least-squares problem per set for all columns at once. It writes to `u` at the
// multipliers alone, and sets solved before a failure have already written theirs.
bool ConstrainedSpace::balance(const Rows& K, const double* residual, double* u, int count) const {
    std::vector<int> placeOf(n, -1);
    for (std::size_t set = 0; set < setMultipliers.size(); ++set) {
        const std::vector<int>& multipliers = setMultipliers[set];
        const std::vector<int>& dofs = setDOFs[set];
        const int m = static_cast<int>(multipliers.size()), d = static_cast<int>(dofs.size());
        for (int k = 0; k < m; ++k)
            placeOf[multipliers[k]] = k;
        // The columns of K at the multipliers, by the rows of the DOFs.
        std::vector<double> forces(static_cast<std::size_t>(d) * m, 0.0);
        for (int i = 0; i < d; ++i)
            for (int place = K.start[dofs[i]]; place < K.start[dofs[i] + 1]; ++place)
                if (const int column = K.columns[place]; isMultiplier[column]) {
                    // A DOF's row may hold multipliers of its own set only; an entry at another
                    // set's, even a stored 0, is refused.
                    if (placeOf[column] < 0)
                        return false;
                    forces[i + static_cast<std::size_t>(placeOf[column]) * d] += K.values[place];
                }
        for (int k = 0; k < m; ++k)
            placeOf[multipliers[k]] = -1;
        // The solution overwrites the load, so a column must have room for m values as well as d;
        // it does, since `form` accepts only independent constraints, which makes m ≤ d.
        std::vector<double> load(static_cast<std::size_t>(d) * count);
        for (int j = 0; j < count; ++j)
            for (int i = 0; i < d; ++i)
                load[i + static_cast<std::size_t>(j) * d] =
                    -residual[dofs[i] + static_cast<std::size_t>(j) * n];
        int info = 0, lwork = -1;
        double size = 0.0;
        // With `lwork` at -1 this call only returns the best workspace size; the next one solves.
        dgels_("N", &d, &m, &count, forces.data(), &d, load.data(), &d, &size, &lwork, &info);
        lwork = std::max(1, static_cast<int>(size));
        std::vector<double> work(lwork);
        dgels_("N", &d, &m, &count, forces.data(), &d, load.data(), &d, work.data(), &lwork, &info);
        if (info != 0)
            return false;
        // The first m entries of each load column now hold the forces; what follows them is not
        // part of the solution.
        for (int j = 0; j < count; ++j)
            for (int k = 0; k < m; ++k)
                u[multipliers[k] + static_cast<std::size_t>(j) * n] =
                    load[k + static_cast<std::size_t>(j) * d];
    }
    return true;
}

} // namespace velmora
