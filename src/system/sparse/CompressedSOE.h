#pragma once

#include "analysis/equations/LinearSOE.h"

#include <utility>
#include <vector>

namespace velmora {

/// A general sparse system in compressed columns or rows. The run of an equation holds itself and
/// its neighbours in the graph, in ascending order; entries outside that pattern are dropped.
class CompressedSOE : public LinearSOE {
public:
    /// The matrix, for the solver.
    struct Storage {
        std::vector<int> start; ///< where each run begins, and the last one ends
        std::vector<int> index; ///< the row (or column) of each value
        std::vector<double> values;
    };

    Storage& storage() { return A; }

protected:
    enum class Runs { Columns, Rows };

    CompressedSOE(int classTag, Runs runs) : LinearSOE(classTag, sparseTexts), runs(runs) {}

private:
    void layOut(const Graph& graph) override;
    void zeroStorage() override;
    void assemble(const Matrix& m, const ID& id, double fact) override;

    Runs runs;
    Storage A;
    std::vector<std::pair<int, int>> sorted; ///< an element's equations, each with its position
    std::vector<int> positions; ///< where each of those stands in a run, or -1 outside the pattern
};

} // namespace velmora
