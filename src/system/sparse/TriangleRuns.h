#pragma once

#include "system/FactorArray.h"

#include <vector>

namespace velmora {

/// A sparse triangular factor laid out for many substitutions. The lines of a factor made of
/// fronts share long stretches of consecutive indices; kept as runs of those, with one index for
/// each run in place of one for each value, a substitution streams through the values in the
/// order it takes them and reads the solution where it lies together.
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
    struct Run {
        int first;
        int length;
    };

    void solveUnitLower(double* x) const;
    void solveUpper(double* x) const;

    Kind kind = Kind::UnitLowerByRows;
    /// Where the runs of each line begin, in the order in which a substitution takes the lines, and
    /// where the last one ends.
    std::vector<int> lineStart;
    std::vector<Run> runs;
    FactorArray<double> values; ///< off the diagonal, run after run
    std::vector<double> diagonal;
};

} // namespace velmora
