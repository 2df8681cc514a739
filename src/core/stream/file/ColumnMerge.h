#pragma once

#include "core/ID.h"
#include "core/Vector.h"

#include <vector>

namespace velmora {

class Matrix;

/// Puts the rows of several processes together. Each process gives every value of its row the
/// number of a column group, in ascending order; the merged row holds the groups in that order.
class ColumnMerge {
public:
    /// What becomes of a group that several processes supply.
    enum class Overlap { LastProcess, Sum };

    /// No order has more entries, or a higher group.
    static constexpr int limit = 1 << 24;
    static bool isOrder(const ID& order);

    /// One order for each process.
    ColumnMerge(const std::vector<ID>& orders, Overlap overlap);

    /// The latest row of a process, of the size of its order.
    Vector& rowOf(std::size_t process) { return rows[process]; }
    const Vector& merge();

    /// A column for each group: the last process that supplies it, the group's first index in that
    /// process's row, and its number of values.
    Matrix mapping() const;

private:
    struct Run {
        int group, process, first, count;
        /// Where the values go in the merged row.
        int column = 0;
    };

    std::vector<Run> runs;
    std::vector<Vector> rows;
    Vector merged;
    Overlap overlap;
};

} // namespace velmora
