#include "system/sparse/CompressedSOE.h"

#include "core/Matrix.h"
#include "core/graph/Graph.h"
#include "core/numeric/SideBySide.h"

#include <cmath>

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
}

void CompressedSOE::readDiagonal(std::vector<double>& diagonal) {
    diagonal.resize(diagonalPlaces.size());
    for (std::size_t i = 0; i < diagonalPlaces.size(); ++i)
        diagonal[i] = A.values[diagonalPlaces[i]];
}

void CompressedSOE::multiplyStored(const Vector& x, Vector& y, Vector& absolute) const {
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
        if (runs == Runs::Columns) {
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
    // Sums scattered to the rows stay in memory, of any width; a row's own, in registers,
    // spill beyond four.
    const int widest = runs == Runs::Columns ? 16 : 4;
    const int n = getNumEqn();
    if (x.noRows() != n || y.noRows() != n || absolute.noRows() != n || y.noCols() < x.noCols() ||
        absolute.noCols() < x.noCols())
        return false;
    const int* index = A.index.data();
    const double* values = A.values.data();
    const int numRuns = A.start.empty() ? 0 : std::min(static_cast<int>(A.start.size()) - 1, n);
    SideBySide side;
    for (int first = 0; first < x.noCols(); first += side.width) {
        side.take(x, first, SideBySide::widthFor(x.noCols() - first, widest),
                  runs == Runs::Columns);
        side.dispatch(
            [&]<int Width>() {
                for (int run = 0; run < numRuns; ++run) {
                    const int begin = A.start[run], end = A.start[run + 1];
                    if (runs == Runs::Columns) {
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
            runs != Runs::Columns);
        if (runs == Runs::Columns)
            side.give(y, absolute);
    }
    return true;
}

void CompressedSOE::zeroStorage() {
    std::fill(A.values.begin(), A.values.end(), 0.0);
}

void CompressedSOE::assemble(const Matrix& m, const ID& id, double fact) {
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
