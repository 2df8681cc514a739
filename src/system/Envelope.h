#pragma once

#include "system/Kernels.h"

#include <algorithm>
#include <span>
#include <vector>

// Forward substitution with a unit lower triangle L whose rows run unbroken up to the diagonal,
// which is where the skyline and the sparse factorisation spend their time. `rowOf(i)` gives row i
// of L as a `Strip`.

namespace velmora {

/// A row or a column that is zero before position `first`, and stored from there on.
template <class Real>
struct Strip {
    int first;
    Real* values;

    Real* at(int position) const { return values + (position - first); }

    /// Writes the positions `from` up to `end` out in full. Gives the end of the copy.
    double* expand(int from, int end, double* dense) const {
        const int start = std::clamp(first, from, end);
        dense = std::fill_n(dense, start - from, 0.0);
        return start < end ? std::copy(at(start), at(end), dense) : dense;
    }
};

/// y = L⁻¹·y at the positions `from` up to `end`; those before `from` are done already.
template <class Real, class RowOf>
void forwardSubstitute(const RowOf& rowOf, Strip<Real> y, int from, int end) {
    for (int i = std::max(from, y.first + 1); i < end; ++i) {
        const auto row = rowOf(i);
        const int first = std::max(y.first, row.first);
        *y.at(i) -= dotProduct(row.at(first), y.at(first), i - first);
    }
}

/// Substitutes a panel of strips at once. Long ones are padded into a dense matrix, on which BLAS
/// is many times faster than dot products are.
class PanelSubstitution {
public:
    static constexpr int width = 32;

    /// y = L⁻¹·y at the positions before `end`, for each of at most `width` strips.
    template <class Real, class RowOf>
    void operator()(const RowOf& rowOf, std::span<const Strip<Real>> strips, int end) {
        top = end;
        long numEntries = 0;
        for (const Strip<Real>& y : strips) {
            top = std::min(top, y.first);
            numEntries += std::max(end - y.first, 0);
        }
        height = end - top;
        if (!paysOff(numEntries)) {
            for (const Strip<Real>& y : strips)
                forwardSubstitute(rowOf, y, 0, end);
            return;
        }

        panel.resize(strips.size() * height);
        for (double* next = panel.data(); const Strip<Real>& y : strips)
            next = y.expand(top, end, next);
        for (int first = top; first < end; first += width)
            substituteRows(rowOf, first, std::min(first + width, end));
        for (const double* columnEnd = panel.data(); const Strip<Real>& y : strips) {
            columnEnd += height;
            std::copy(columnEnd - std::max(end - y.first, 0), columnEnd, y.values);
        }
    }

private:
    template <class RowOf>
    void substituteRows(const RowOf& rowOf, int first, int end) {
        int left = first;
        for (int i = first; i < end; ++i)
            left = std::min(left, std::max(rowOf(i).first, top));
        const std::size_t length = end - left;
        rows.resize((end - first) * length);
        for (int i = first; i < end; ++i)
            rowOf(i).expand(left, i, &rows[(i - first) * length]);
        applyRows(left, first, end);
    }

    bool paysOff(long numEntries) const;
    /// `rows` holds the rows `first` up to `end` of L, from column `left` on.
    void applyRows(int left, int first, int end);

    int top = 0;
    int height = 0;
    std::vector<double> panel; ///< a column for each strip, from position `top` on
    std::vector<double> rows;
};

} // namespace velmora
