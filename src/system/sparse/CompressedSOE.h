#pragma once

#include "analysis/equations/LinearSOE.h"
#include "system/sparse/TriangleRuns.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

/// A general sparse system in compressed columns or rows. The run of an equation holds itself and
/// its neighbours in the graph, in ascending order; entries outside that pattern are dropped.
class CompressedSOE : public LinearSOE {
public:
    /// The matrix, for the solver.
    /// The index and the values of a large system lie in huge pages, which are cheaper to touch
    /// first and to walk through.
    struct Storage {
        std::vector<int> start; ///< where each run begins, and the last one ends
        FactorArray<int> index; ///< the row (or column) of each value
        FactorArray<double> values;
    };

    Storage& storage() { return A; }
    /// Notes whether each value equals, to the bit, the one across the diagonal, as a solver that
    /// walked the pairs found; the next change of the values forgets it.
    void noteMirrored(bool equal) const { mirrored = equal; }
    /// Where the diagonal of each run lies among the values.
    static void findDiagonals(const Storage& A, std::vector<std::size_t>& places) {
        places.resize(A.start.size() - 1);
        for (std::size_t run = 0; run < places.size(); ++run) {
            const int* first = A.index.data() + A.start[run];
            const int* last = A.index.data() + A.start[run + 1];
            places[run] = std::lower_bound(first, last, static_cast<int>(run)) - A.index.data();
        }
    }

protected:
    enum class Runs { Columns, Rows };

    CompressedSOE(int classTag, Runs runs) : LinearSOE(classTag, sparseTexts), runs(runs) {}

    /// `multiply` over the storage, for a solver that leaves it as it was assembled.
    void multiplyStored(const Vector& x, Vector& y, Vector& absolute) const;
    /// The same for every column of x, four at a time, each value read once for the four; false
    /// where the matrices are not of the system's size.
    bool multiplyStored(const Matrix& x, Matrix& y, Matrix& absolute) const;

private:
    void layOut(const Graph& graph) override;
    void zeroStorage() override;
    void assemble(const Matrix& m, const ID& id, double fact) override;
    void readDiagonal(std::vector<double>& diagonal) override;
    /// Whether A is Aᵀ to the bit, walked once for the values as they stand.
    bool holdsMirrored() const;

    Runs runs;
    Storage A;
    /// Whether each run holds the same indices as the run before it, as those of one node do.
    std::vector<bool> repeatsRunBefore;
    std::vector<std::pair<int, int>> sorted; ///< an element's equations, each with its position
    std::vector<int> positions; ///< where each of those stands in a run, or -1 outside the pattern
    std::vector<std::size_t> diagonalPlaces;
    /// Whether A is Aᵀ to the bit, where known: its compressed columns are then its rows as well,
    /// and a product takes each row's terms in registers, in the order in which the columns
    /// scatter them.
    mutable std::optional<bool> mirrored;
};

} // namespace velmora
