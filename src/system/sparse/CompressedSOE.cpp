#include "system/sparse/CompressedSOE.h"

#include "core/Matrix.h"
#include "core/graph/Graph.h"
#include "core/numeric/SideBySide.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace velmora {

void CompressedSOE::layOut(const Graph& graph) {
    A = {.start = {0}};
    A.index.reserve(graph.getNumVertex() + 2 * static_cast<std::size_t>(graph.getNumEdge()));
    repeatsRunBefore.assign(graph.getNumVertex(), false);
    for (const Vertex& vertex : graph.getVertices()) {
        const ID& coupled = vertex.getAdjacency();
        const int* afterDiagonal =
            std::upper_bound(coupled.begin(), coupled.end(), vertex.getTag());
        A.index.insert(A.index.end(), coupled.begin(), afterDiagonal);
        A.index.push_back(vertex.getTag());
        A.index.insert(A.index.end(), afterDiagonal, coupled.end());
        A.start.push_back(static_cast<int>(A.index.size()));

        const std::size_t run = A.start.size() - 2;
        if (run > 0) {
            const auto runStart = A.index.begin() + A.start[run];
            const auto before = A.index.begin() + A.start[run - 1];
            repeatsRunBefore[run] = runStart - before == A.index.end() - runStart &&
                                    std::equal(before, runStart, runStart);
        }
    }
    A.values.assign(A.index.size(), 0.0);
    findDiagonals(A, diagonalPlaces);
    mirrored.reset();
}

void CompressedSOE::readDiagonal(std::vector<double>& diagonal) {
    diagonal.resize(diagonalPlaces.size());
    for (std::size_t i = 0; i < diagonalPlaces.size(); ++i)
        diagonal[i] = A.values[diagonalPlaces[i]];
}

// Column after column, the entries below the diagonal of each come in the order of their rows, and
// so do their mirrors above the diagonals of those rows: each is matched with the next unmatched
// one of its row's run, and every one above a diagonal must be matched.
bool CompressedSOE::holdsMirrored() const {
    if (mirrored)
        return *mirrored;
    const int n = static_cast<int>(diagonalPlaces.size());
    std::vector<std::size_t> nextAbove(A.start.begin(), A.start.begin() + n);
    bool equal = static_cast<int>(A.start.size()) == n + 1;
    for (int column = 0; column < n && equal; ++column)
        for (std::size_t place = diagonalPlaces[column] + 1;
             place < static_cast<std::size_t>(A.start[column + 1]); ++place) {
            const int row = A.index[place];
            const std::size_t mirror = nextAbove[row]++;
            if (row <= column || mirror >= diagonalPlaces[row] || A.index[mirror] != column ||
                std::bit_cast<std::uint64_t>(A.values[mirror]) !=
                    std::bit_cast<std::uint64_t>(A.values[place])) {
                equal = false;
                break;
            }
        }
    for (int column = 0; column < n && equal; ++column)
        equal = nextAbove[column] == diagonalPlaces[column];
    mirrored = equal;
    return equal;
}

// Of a matrix that is its transpose to the bit, each compressed column is its row as well: a row's
// terms, summed from 0 in the order of their columns, are those that the columns scatter to it, in
// the same order.
void CompressedSOE::multiplyStored(const Vector& x, Vector& y, Vector& absolute) const {
    const bool byRows = runs == Runs::Rows || mirrored.value_or(false);
    y.Zero();
    absolute.Zero();
    const int* index = A.index.data();
    const double* values = A.values.data();
    const double* operand = x.data();
    double* product = y.data();
    double* sizes = absolute.data();
    const std::size_t numRuns = A.start.empty() ? 0 : A.start.size() - 1;
    for (std::size_t run = 0; run < numRuns; ++run) {
        const int first = A.start[run], last = A.start[run + 1];
        if (!byRows) {
            const double entry = operand[run];
            for (int place = first; place < last; ++place) {
                const double term = values[place] * entry;
                product[index[place]] += term;
                sizes[index[place]] += std::abs(term);
            }
        } else {
            double sum = product[run], sumOfSizes = sizes[run];
            for (int place = first; place < last; ++place) {
                const double term = values[place] * operand[index[place]];
                sum += term;
                sumOfSizes += std::abs(term);
            }
            product[run] = sum;
            sizes[run] = sumOfSizes;
        }
    }
}

// The columns lie side by side, a few at a time.
bool CompressedSOE::multiplyStored(const Matrix& x, Matrix& y, Matrix& absolute) const {
    const int n = getNumEqn();
    if (x.noRows() != n || y.noRows() != n || absolute.noRows() != n || y.noCols() < x.noCols() ||
        absolute.noCols() < x.noCols())
        return false;
    // Sums scattered to the rows stay in memory, of any width; a row's own, in registers,
    // spill beyond four, and a pass of rows takes four columns in the processor's widest vectors:
    // K·Φ of two modes of twelve tied floors, 936 equations, took 7.7e5 instructions scattered,
    // 3.1e5 by rows.
    const bool byRows = runs == Runs::Rows || holdsMirrored();
    const int widest = byRows ? 4 : 16;
    const int* index = A.index.data();
    const double* values = A.values.data();
    const int numRuns = A.start.empty() ? 0 : std::min(static_cast<int>(A.start.size()) - 1, n);
    SideBySide side;
    for (int first = 0; first < x.noCols(); first += side.width) {
        side.take(x, first, SideBySide::widthFor(x.noCols() - first, widest), !byRows);
        side.dispatch(
            [&]<int Width>() {
                for (int run = 0; run < numRuns; ++run) {
                    const int begin = A.start[run], end = A.start[run + 1];
                    if (!byRows) {
                        double entry[Width];
                        std::copy_n(side.operandsOf(run), Width, entry);
                        for (int place = begin; place < end; ++place) {
                            const std::size_t row = static_cast<std::size_t>(index[place]) * Width;
                            SideBySide::addTerms<Width>(values[place], entry,
                                                        side.products.data() + row,
                                                        side.sizes.data() + row);
                        }
                    } else {
                        double sums[Width] = {}, sizes[Width] = {};
                        for (int place = begin; place < end; ++place)
                            SideBySide::addTerms<Width>(values[place],
                                                        side.operandsOf(index[place]), sums, sizes);
                        side.give(sums, sizes, run, y, absolute);
                    }
                }
            },
            byRows);
        if (!byRows)
            side.give(y, absolute);
    }
    return true;
}

void CompressedSOE::zeroStorage() {
    std::fill(A.values.begin(), A.values.end(), 0.0);
    mirrored.reset();
}

void CompressedSOE::assemble(const Matrix& m, const ID& id, double fact) {
    mirrored.reset();
    // With the element's equations in ascending order, one pass along a run finds them all.
    sorted.clear();
    for (int i = 0; i < id.Size(); ++i)
        if (isEquation(id(i)))
            sorted.emplace_back(id(i), i);
    std::sort(sorted.begin(), sorted.end());

    // The equations of one node have the same neighbours, and so runs of one pattern: where the
    // element's equations stood in the last run, they mostly stand as far into this one.
    positions.resize(sorted.size());
    int lastRun = -1;
    for (const auto& [run, j] : sorted) {
        const int first = A.start[run];
        const int last = A.start[run + 1] - 1;
        bool found = lastRun >= 0 && last - first == A.start[lastRun + 1] - 1 - A.start[lastRun];
        if (found && lastRun == run - 1 && repeatsRunBefore[run]) {
            const int shift = first - A.start[lastRun];
            for (int& k : positions)
                if (k >= 0)
                    k += shift;
        } else if (found) {
            const int shift = first - A.start[lastRun];
            for (std::size_t n = 0; n < sorted.size() && found; ++n) {
                const int k = positions[n] < 0 ? -1 : positions[n] + shift;
                found = k < 0 ? false : A.index[k] == sorted[n].first;
                positions[n] = k;
            }
        }
        if (!found) {
            int k = first;
            for (std::size_t n = 0; n < sorted.size(); ++n) {
                const int equation = sorted[n].first;
                while (k < last && A.index[k] < equation)
                    ++k;
                positions[n] = A.index[k] == equation ? k : -1;
            }
        }
        lastRun = run;
        for (std::size_t n = 0; n < sorted.size(); ++n)
            if (const int k = positions[n]; k >= 0)
                A.values[k] += fact * (runs == Runs::Columns ? m(sorted[n].second, j)
                                                             : m(j, sorted[n].second));
    }
}

} // namespace velmora
