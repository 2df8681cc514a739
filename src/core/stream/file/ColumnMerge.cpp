/*
 * Works out once, in the constructor, which slice of each process's row belongs in which merged
 * columns, then replays those slices for each row. The runs are sorted by group and, within a
 * group, by process, and both merge and mapping rely on that. Callers fill the rows through rowOf
 * before they call merge.
 */
#include "core/stream/file/ColumnMerge.h"

#include "core/Matrix.h"

#include <algorithm>
#include <map>

namespace velmora {

bool ColumnMerge::isOrder(const ID& order) {
    return std::is_sorted(order.begin(), order.end()) &&
           std::all_of(order.begin(), order.end(),
                       [](int group) { return group >= 0 && group <= limit; });
}

ColumnMerge::ColumnMerge(const std::vector<ID>& orders, Overlap overlap) : overlap(overlap) {
    std::map<int, std::vector<Run>> suppliers;
    for (const ID& order : orders) {
        const int process = static_cast<int>(rows.size());
        rows.emplace_back(order.Size());
        for (int first = 0, end = 0; first < order.Size(); first = end) {
            while (end < order.Size() && order(end) == order(first))
                ++end;
            suppliers[order(first)].push_back({order(first), process, first, end - first});
        }
    }

    int column = 0;
    for (const auto& [group, groupRuns] : suppliers) {
        // The last supplier sets the group's width: if process 0 has three values and process 1
        // has two, the group gets two columns and the third value is dropped.
        const int width = groupRuns.back().count;
        for (Run run : groupRuns) {
            run.column = column;
            run.count = std::min(run.count, width);
            runs.push_back(run);
        }
        column += width;
    }
    merged = Vector(column);
}

const Vector& ColumnMerge::merge() {
    // Sums must start afresh for each row.
    merged.Zero();
    for (const Run& run : runs) {
        for (int i = 0; i < run.count; ++i) {
            double& entry = merged(run.column + i);
            const double value = rows[run.process](run.first + i);
            entry = overlap == Overlap::Sum ? entry + value : value;
        }
    }
    return merged;
}

Matrix ColumnMerge::mapping() const {
    // The last run has the highest group; for a group with several runs, the later process
    // overwrites the earlier.
    Matrix result(3, runs.empty() ? 1 : runs.back().group + 1);
    for (const Run& run : runs) {
        result(0, run.group) = run.process;
        result(1, run.group) = run.first;
        result(2, run.group) = run.count;
    }
    return result;
}

} // namespace velmora
