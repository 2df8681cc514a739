#include "system/sparse/TriangleRuns.h"

#include "system/Kernels.h"

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

/// y -= factor·x, from the last entry to the first, in blocks of a cache line that the compiler
/// vectorises as they stand.
void subtractMultipleBackwards(double* __restrict y, double factor, const double* __restrict x,
                               int count) {
    constexpr int block = 8;
    int end = count;
    for (; end >= block; end -= block)
        subtractMultiple(y + end - block, factor, x + end - block, block);
    for (int i = end - 1; i >= 0; --i)
        y[i] -= factor * x[i];
}

} // namespace

TriangleRuns::TriangleRuns(Lines& lines, Kind kind) : kind(kind), values(std::move(lines.values)) {
    const int n = static_cast<int>(lines.start.size()) - 1;
    diagonal.resize(n);
    lineStart.reserve(n + 1);
    lineStart.push_back(0);
    // The values move down over the diagonals as they go, never past one still to be read.
    std::size_t kept = 0;
    for (int line = 0; line < n; ++line) {
        const int first = lines.start[line], last = lines.start[line + 1] - 1;
        for (int place = first; place < last; ++place) {
            const int index = lines.index[place];
            if (place > first && index == lines.index[place - 1] + 1)
                ++runs.back().length;
            else
                runs.push_back({index, 1});
            values[kept++] = values[place];
        }
        diagonal[line] = values[last];
        lineStart.push_back(static_cast<int>(runs.size()));
    }
    values.resize(kept);
    if (kind == Kind::UnitLowerByRows)
        return;

    // Back substitution takes the columns from the last: turning the whole array round, and each
    // run back again, lets it read the values forwards, as the processor fetches them ahead best.
    std::reverse(values.begin(), values.end());
    std::reverse(runs.begin(), runs.end());
    double* value = values.data();
    for (const Run& run : runs) {
        std::reverse(value, value + run.length);
        value += run.length;
    }
    std::reverse(lineStart.begin(), lineStart.end());
    for (int& start : lineStart)
        start = static_cast<int>(runs.size()) - start;
}

void TriangleRuns::solve(double* x) const {
    if (kind == Kind::UnitLowerByRows)
        solveUnitLower(x);
    else
        solveUpper(x);
}

void TriangleRuns::solveUnitLower(double* x) const {
    const double* value = values.data();
    for (int row = 0; row < size(); ++row) {
        double sum = 0.0;
        for (int r = lineStart[row]; r < lineStart[row + 1]; ++r) {
            const auto [first, length] = runs[r];
            sum += dotProduct(value, x + first, length);
            value += length;
        }
        x[row] -= sum;
    }
}

void TriangleRuns::solveTransposed(double* x) const {
    const double* value = values.data() + values.size();
    for (int row = size() - 1; row >= 0; --row) {
        const double solved = x[row];
        for (int r = lineStart[row + 1] - 1; r >= lineStart[row]; --r) {
            const auto [first, length] = runs[r];
            value -= length;
            subtractMultipleBackwards(x + first, solved, value, length);
        }
    }
}

void TriangleRuns::solveUpper(double* x) const {
    const double* value = values.data();
    for (int taken = 0; taken < size(); ++taken) {
        const int column = size() - 1 - taken;
        const double solved = x[column] /= diagonal[column];
        for (int r = lineStart[taken]; r < lineStart[taken + 1]; ++r) {
            const auto [first, length] = runs[r];
            subtractMultiple(x + first, solved, value, length);
            value += length;
        }
    }
}

} // namespace velmora
