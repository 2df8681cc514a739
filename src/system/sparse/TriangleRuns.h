#pragma once

#include "system/FactorArray.h"

#include <cstddef>
#include <vector>

namespace velmora {

/// A sparse triangular factor laid out for many substitutions. The lines of a factor made of
/// fronts share long stretches of consecutive indices; kept as runs of those, with one index for
/// each run in place of one for each value, a substitution streams through the values in the
/// order it takes them and reads the solution where it lies together.
///
/// One stream of values draws less from memory than several read side by side, so the lines are
/// taken in blocks, and the runs of a block are dealt out in turn to a few stretches of its own.
class TriangleRuns {
public:
    /// A triangle in compressed lines, each in ascending order with its diagonal last.
    struct Lines {
        std::vector<int> start; ///< n + 1 positions
        FactorArray<int> index;
        FactorArray<double> values;
    };

    enum class Kind {
        UnitLowerByRows, ///< the diagonal, all ones, is not used
        UpperByColumns,
    };

    TriangleRuns() = default;
    /// Takes the values of `lines` over and leaves their start and index for another triangle.
    TriangleRuns(Lines& lines, Kind kind);

    int size() const { return static_cast<int>(diagonal.size()); }

    /// x = L⁻¹·x for a `UnitLowerByRows`, x = U⁻¹·x for an `UpperByColumns`.
    void solve(double* x) const;
    /// x = L⁻ᵀ·x for a `UnitLowerByRows`: its rows are the columns of the upper triangle, which the
    /// substitution takes from the last, reading the values backwards.
    void solveTransposed(double* x) const;

private:
    struct Substitution;

    static constexpr int numStretches = 4;
    static_assert((numStretches & (numStretches - 1)) == 0,
                  "a run's stretch is a mask of its number");

    struct Run {
        int first;
        int length;
    };
    /// Lines `firstLine` to `endLine`, the values of run r in stretch r % numStretches.
    struct Block {
        int firstLine, endLine;
        std::size_t stretchStart[numStretches + 1]; ///< and where the last one ends
    };

    Kind kind = Kind::UnitLowerByRows;
    std::vector<int> lineStart; ///< the first run of each line, and the end of the last one
    std::vector<Run> runs;
    std::vector<Block> blocks;
    FactorArray<double> values; ///< off the diagonal
    std::vector<double> diagonal;
};

} // namespace velmora
