#pragma once

#include "core/ID.h"
#include "core/Matrix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace velmora {

class Graph;

/// A square matrix that keeps one unbroken run of rows in each column. Full, banded and skyline
/// matrices differ only in which rows those are and where the runs lie.
template <class Real>
class ColumnStorage {
public:
    /// The rows `first` up to, but without, `last`, stored from `start` on.
    struct Run {
        int first;
        int last;
        std::size_t start;
    };

    /// `runOf(column)` describes each of the `size` columns within `numEntries` zeroed entries.
    template <class RunOf>
    void layOut(int size, std::size_t numEntries, RunOf runOf) {
        runs.clear();
        runs.reserve(size);
        entries.assign(numEntries, 0);
        for (int column = 0; column < size; ++column)
            runs.push_back(runOf(column));
    }

    void layOutFull(int size) {
        const std::size_t n = size;
        layOut(size, n * n, [=](int column) { return Run{0, size, column * n}; });
    }

    /// LAPACK's band storage: each column has `leading` entries and ends with its lowest diagonal.
    void layOutBand(int size, int numSubD, int numSuperD, std::size_t leading) {
        layOut(size, leading * size, [=](int column) {
            const int first = std::max(column - numSuperD, 0);
            const std::size_t diagonal = (column + 1) * leading - 1 - numSubD;
            return Run{first, std::min(column + numSubD + 1, size), diagonal - (column - first)};
        });
    }

    void zero() { std::fill(entries.begin(), entries.end(), 0); }

    /// Adds those entries of `fact`·`m` that have a place.
    void assemble(const Matrix& m, const ID& id, double fact) {
        for (int j = 0; j < id.Size(); ++j) {
            if (id(j) < 0 || id(j) >= size())
                continue;
            const Run& run = runs[id(j)];
            for (int i = 0; i < id.Size(); ++i) {
                if (id(i) >= run.first && id(i) < run.last) {
                    Real& entry = entries[run.start + (id(i) - run.first)];
                    entry = static_cast<Real>(entry + fact * m(i, j));
                }
            }
        }
    }

    int size() const { return static_cast<int>(runs.size()); }
    const Run& run(int column) const { return runs[column]; }
    Real* data() { return entries.data(); }
    const Real* data() const { return entries.data(); }
    /// The stored entry of a row of the column's run.
    Real* at(int row, int column) {
        return entries.data() + runs[column].start + (row - runs[column].first);
    }
    const Real* at(int row, int column) const {
        return entries.data() + runs[column].start + (row - runs[column].first);
    }

    /// Becomes a copy of `other`, of its layout and of its entries rounded to `Real`; an entry
    /// beyond the range of `Real` becomes an infinity of its sign.
    template <class Other>
    void assignRounded(const ColumnStorage<Other>& other) {
        runs.resize(other.runs.size());
        std::transform(other.runs.begin(), other.runs.end(), runs.begin(), [](const auto& run) {
            return Run{run.first, run.last, run.start};
        });
        entries.resize(other.entries.size());
        std::transform(other.entries.begin(), other.entries.end(), entries.begin(),
                       [](Other value) {
                           constexpr Other largest = std::numeric_limits<Real>::max();
                           constexpr Real infinity = std::numeric_limits<Real>::infinity();
                           if (value > largest)
                               return infinity;
                           return value < -largest ? -infinity : static_cast<Real>(value);
                       });
    }

    /// The first column that holds an entry that is not finite, or -1.
    int firstColumnNotFinite() const {
        for (int column = 0; column < size(); ++column) {
            const Run& run = runs[column];
            const auto first = entries.begin() + static_cast<std::ptrdiff_t>(run.start);
            if (!std::all_of(first, first + (run.last - run.first),
                             [](Real value) { return std::isfinite(value); }))
                return column;
        }
        return -1;
    }

private:
    template <class>
    friend class ColumnStorage;

    std::vector<Run> runs;
    std::vector<Real> entries;
};

/// How far the coupling of a graph of equations reaches below and above the diagonal.
struct Bandwidths {
    explicit Bandwidths(const Graph& graph);

    int numSubD = 0;
    int numSuperD = 0;
};

} // namespace velmora
