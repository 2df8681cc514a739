/*
 * Stores a symmetric matrix as the upper skyline of its columns, multiplies by it, and factors it
 * in place as L·D·Lᵀ. The factors only point to the storage, so setSize must come before factor,
 * and factor before a solve, which runs reduceAndScale and then backSubstitute. Factoring
 * overwrites the entries above the diagonal with L, while the reciprocals of the pivots go to a
 * separate array, so a product with the assembled matrix has to be taken from storage that is not
 * yet factored.
 */
#include "system/profile/Skyline.h"

#include "analysis/equations/LinearSOESolver.h"
#include "core/Error.h"
#include "core/graph/Graph.h"
#include "system/Kernels.h"

#include <cmath>
#include <limits>

namespace velmora {

template <class Real>
void layOutSkyline(ColumnStorage<Real>& A, const Graph& graph) {
    // Takes the first neighbour as the lowest, which relies on an adjacency in ascending order.
    // Column 5 with first neighbour 2 starts at row 2 and takes 5 - 2 + 1 = 4 entries; without a
    // neighbour above it, a column holds its diagonal alone.
    const auto topRow = [&](int column) {
        const ID& coupled = graph.getVertex(column)->getAdjacency();
        return coupled.Size() > 0 ? std::min(coupled(0), column) : column;
    };
    std::size_t profileSize = 0;
    for (int column = 0; column < graph.getNumVertex(); ++column)
        profileSize += column - topRow(column) + 1;

    std::size_t start = 0;
    A.layOut(graph.getNumVertex(), profileSize, [&](int column) {
        // `start` carries over between calls, so the runs are packed end to end only if the
        // columns are asked for once each, in ascending order.
        const typename ColumnStorage<Real>::Run run{topRow(column), column + 1, start};
        start += run.last - run.first;
        return run;
    });
}

template <class Real>
void multiplySkyline(const ColumnStorage<Real>& A, const double* x, double* y) {
    const int n = A.size();
    // y is cleared before x is read, so the two must not overlap.
    std::fill(y, y + n, 0.0);
    for (int column = 0; column < n; ++column) {
        const int first = A.run(column).first;
        const Real* entry = A.at(first, column);
        double sum = 0.0;
        for (int row = first; row < column; ++row, ++entry) {
            // An entry above the diagonal stands for its mirror too: it adds to its own row here
            // and to the row of its column through `sum`.
            y[row] += *entry * x[column];
            sum += *entry * x[row];
        }
        y[column] += sum + *entry * x[column];
    }
}

template <class Real>
void SkylineFactors<Real>::setSize(ColumnStorage<Real>& storage) {
    A = &storage;
    invD.assign(storage.size(), 1);
}

template <class Real>
void SkylineFactors<Real>::reduceColumn(int column, int n) {
    // Applies L alone; unlike in `factor`, the entries are not scaled by the reciprocals of the
    // pivots.
    forwardSubstitute(rowsOfL(), columnAt(column), 0, n);
}

template <class Real>
void SkylineFactors<Real>::reducePanel(int first, int end) {
    Strip<Real> columns[PanelSubstitution::width];
    for (int i = first; i < end; ++i)
        columns[i - first] = columnAt(i);
    substitutePanel(rowsOfL(), std::span<const Strip<Real>>(columns, end - first), first);
}

template <class Real>
int SkylineFactors<Real>::factor(int n, Pivots pivots, bool refuseRoundOff, bool raiseRoundOff) {
    refused = -1;
    refusedRoundOff = tookRoundOff = false;
    refusingRoundOff = refuseRoundOff;
    raisingRoundOff = raiseRoundOff;
    for (int i = 0; i < n; ++i) {
        const int panelStart = i - i % PanelSubstitution::width;
        // The rows above the panel belong to finished columns and can be eliminated from the whole
        // panel at once. Those from `panelStart` on need columns of the panel itself, so they wait
        // until each column's turn.
        if (i == panelStart)
            reducePanel(i, std::min(i + PanelSubstitution::width, n));
        forwardSubstitute(rowsOfL(), columnAt(i), panelStart, i);
        Real aii = *A->at(i, i);
        Real* entry = A->at(topRow(i), i);
        for (int j = topRow(i); j < i; ++j, ++entry) {
            // Until here the entry is L times its pivot, and both forms are needed for the
            // diagonal. For the matrix with rows (4, 2) and (2, 5), u = 2 becomes 2 · 0.25 = 0.5,
            // and the second pivot is 5 - 0.5 · 2 = 4.
            const Real u = *entry;
            *entry = u * invD[j];
            aii -= *entry * u;
        }
        if (const int result = checkPivot(i, aii, pivots); result < 0) {
            refused = i;
            return result;
        }
        invD[i] = 1 / aii;
    }
    return 0;
}

template <class Real>
int SkylineFactors<Real>::checkPivot(int i, Real& aii, Pivots pivots) {
    // The first pivot must be positive in either mode, and is not held against `minDiagTol`.
    if (i == 0)
        return aii <= 0 ? fail(-2, solverName, "::solve() -  aii < 0 (i, aii): (0,0)\n") : 0;
    const Real size = pivots == Pivots::Positive ? aii : std::abs(aii);
    if (raisingRoundOff && pivots == Pivots::AnySignAfterFirst) {
        // `aii` is a reference, so `factor` inverts the raised value. One still within the
        // tolerance falls through to the refusals below.
        if (const Real raised = raisedPivot(aii, *A->at(i, i)); std::abs(raised) > minDiagTol) {
            tookRoundOff = tookRoundOff || raised != aii;
            aii = raised;
            return 0;
        }
    }
    if (size <= minDiagTol || size <= 0)
        return fail(-2, solverName, "::solve() - ", size <= 0 ? " aii < 0" : " aii < minDiagTol",
                    " (i, aii): (", i, ", ", aii, ")\n");
    // The diagonal stays in A as it was assembled.
    if (const Real diagonal = *A->at(i, i); keepsOnlyRoundOff(aii, diagonal)) {
        if (!refusingRoundOff) {
            tookRoundOff = true;
            return 0;
        }
        refusedRoundOff = true;
        return failRoundOffPivot(solverName, i, aii, diagonal);
    }
    return 0;
}

namespace {

// The two substitutions by the factors, compiled for any processor and for its widest vectors
// where it has them: each lane of a dot product's partial sums, and each entry that an update
// subtracts from, takes the same operations in the same order in either, and no product is fused
// with its sum, so that a solution is the same to the last bit. The iterations of an eigen solver
// spend some two fifths of their instructions here.
template <class Real>
[[gnu::always_inline]] inline void reduceAndScaleBy(const ColumnStorage<Real>& A,
                                                    const Real* inversePivots, Real* x, int n) {
    for (int i = 1; i < n; ++i) {
        const int top = A.run(i).first;
        x[i] -= dotProduct(A.at(top, i), x + top, i - top);
    }
    // Scaling waits for the loop above to end, since its dot products need the unscaled values.
    for (int i = 0; i < n; ++i)
        x[i] *= inversePivots[i];
}

template <class Real>
[[gnu::always_inline]] inline void backSubstituteBy(const ColumnStorage<Real>& A, Real* x, int n) {
    // Going down, x[i] is final when reached, as every later column has already been subtracted
    // from it.
    for (int i = n - 1; i > 0; --i) {
        const int top = A.run(i).first;
        subtractMultiple(x + top, x[i], A.at(top, i), i - top);
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
bool hasWideVectors() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

template <class Real>
[[gnu::flatten, gnu::target("avx2")]] void
reduceAndScaleWide(const ColumnStorage<Real>& A, const Real* inversePivots, Real* x, int n) {
    reduceAndScaleBy(A, inversePivots, x, n);
}

template <class Real>
[[gnu::flatten, gnu::target("avx2")]] void backSubstituteWide(const ColumnStorage<Real>& A, Real* x,
                                                              int n) {
    backSubstituteBy(A, x, n);
}
#endif

} // namespace

template <class Real>
void SkylineFactors<Real>::reduceAndScale(Real* x, int n) const {
#if defined(__x86_64__) && defined(__GNUC__)
    if (hasWideVectors())
        return reduceAndScaleWide(*A, invD.data(), x, n);
#endif
    reduceAndScaleBy(*A, invD.data(), x, n);
}

template <class Real>
void SkylineFactors<Real>::backSubstitute(Real* x, int n) const {
#if defined(__x86_64__) && defined(__GNUC__)
    if (hasWideVectors())
        return backSubstituteWide(*A, x, n);
#endif
    backSubstituteBy(*A, x, n);
}

template <class Real>
double SkylineFactors<Real>::determinant() const {
    using Limits = std::numeric_limits<double>;
    double fraction = 1.0;
    long exponent = 0;
    for (Real inverse : invD) {
        int shift = 0;
        // Dividing by the reciprocal multiplies by the pivot, and the exponent is kept apart so
        // that long products cannot overflow. Pivots 4 and 4 give 0.5 with exponent 3, then 0.5
        // with 3 + 2 = 5, which is 16.
        fraction = std::frexp(fraction / inverse, &shift);
        exponent += shift;
    }
    return std::scalbln(fraction,
                        std::clamp<long>(exponent, Limits::min_exponent, Limits::max_exponent));
}

// The templates are defined in this source file, so use with another type needs its own
// instantiation here to link.
template void layOutSkyline(ColumnStorage<double>&, const Graph&);
template void multiplySkyline(const ColumnStorage<double>&, const double*, double*);
template class SkylineFactors<double>;
template class SkylineFactors<float>;

} // namespace velmora
