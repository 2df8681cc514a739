#include "system/sparse/TriangleRuns.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace velmora {
namespace {

/// The values of a block, some 1 MB: each stretch is long enough for the processor to fetch it
/// ahead, and a copy of one block is all that laying the values out takes.
constexpr std::size_t blockValues = std::size_t{1} << 17;
/// A run longer than this is cut, so that the stretches are read a few cache lines at a time each.
constexpr int longestRun = 64;

#define VELMORA_KERNEL [[gnu::always_inline]] inline

/// Σ v[i]·x[i] in partial sums that the compiler vectorises as they stand.
VELMORA_KERNEL double dotProduct(const double* __restrict v, const double* x, int count) {
    constexpr int lanes = 16, narrowLanes = 4;
    double partial[lanes] = {};
    int i = 0;
    for (; i + lanes <= count; i += lanes)
#pragma GCC unroll 16
        for (int lane = 0; lane < lanes; ++lane)
            partial[lane] += v[i + lane] * x[i + lane];
    double narrow[narrowLanes] = {};
    for (; i + narrowLanes <= count; i += narrowLanes)
#pragma GCC unroll 4
        for (int lane = 0; lane < narrowLanes; ++lane)
            narrow[lane] += v[i + lane] * x[i + lane];
    double sum = 0.0;
    for (; i < count; ++i)
        sum += v[i] * x[i];
#pragma GCC unroll 8
    for (int lane = 0; lane < lanes / 2; ++lane)
        partial[lane] += partial[lane + lanes / 2];
#pragma GCC unroll 4
    for (int lane = 0; lane < lanes / 4; ++lane)
        partial[lane] += partial[lane + lanes / 4] + narrow[lane];
    return sum + ((partial[0] + partial[2]) + (partial[1] + partial[3]));
}

using Quad = double __attribute__((vector_size(32)));
using Pair = double __attribute__((vector_size(16)));

/// y[i] -= factor·v[i] of the entries of one vector at once.
template <class Lanes>
VELMORA_KERNEL void subtractMultipleOf(double* y, double factor, const double* v) {
    Lanes into, from;
    std::memcpy(&into, y, sizeof into);
    std::memcpy(&from, v, sizeof from);
    into -= factor * from;
    std::memcpy(y, &into, sizeof into);
}

/// y -= factor·v, from the last entry to the first, a cache line at a time, and the few left in
/// four, two and one: the runs of the upper factor of a bordered system are mostly shorter than
/// a line, and one entry at a time they took 2.3e6 instructions a substitution of twelve tied
/// floors, 2,900 equations, of 4.1e6. The values of a factor never overlap the solution that
/// they update.
VELMORA_KERNEL void subtractMultipleBackwards(double* y, double factor, const double* v,
                                              int count) {
    constexpr int block = 8;
    int end = count;
    for (; end >= block; end -= block)
#pragma GCC ivdep
        for (int i = end - block; i < end; ++i)
            y[i] -= factor * v[i];
    if (end >= 4) {
        end -= 4;
        subtractMultipleOf<Quad>(y + end, factor, v + end);
    }
    if (end >= 2) {
        end -= 2;
        subtractMultipleOf<Pair>(y + end, factor, v + end);
    }
    if (end == 1)
        y[0] -= factor * v[0];
}

#if defined(__x86_64__) && defined(__GNUC__)
#define VELMORA_WIDE_VECTORS __attribute__((target("avx2")))
bool hasWideVectors() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

VELMORA_WIDE_VECTORS inline __m256d productWide(const double* v, const double* x) {
    return _mm256_mul_pd(_mm256_loadu_pd(v), _mm256_loadu_pd(x));
}

/// `dotProduct` in vectors of four lanes, its partial sums joined in vectors as well and in the
/// same order: the same sum to the last bit, whichever processor runs it. Joined one lane at a
/// time, as the compiler joins them, they made the forward substitution of a block's factor a
/// fifteenth slower.
VELMORA_WIDE_VECTORS inline double dotProductWide(const double* __restrict v, const double* x,
                                                  int count) {
    const __m256d zero = _mm256_setzero_pd();
    __m256d first = zero, second = zero, third = zero, fourth = zero, narrow = zero;
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        first = _mm256_add_pd(first, productWide(v + i, x + i));
        second = _mm256_add_pd(second, productWide(v + i + 4, x + i + 4));
        third = _mm256_add_pd(third, productWide(v + i + 8, x + i + 8));
        fourth = _mm256_add_pd(fourth, productWide(v + i + 12, x + i + 12));
    }
    for (; i + 4 <= count; i += 4)
        narrow = _mm256_add_pd(narrow, productWide(v + i, x + i));
    double sum = 0.0;
    for (; i < count; ++i)
        sum += v[i] * x[i];
    first = _mm256_add_pd(first, third);
    second = _mm256_add_pd(second, fourth);
    first = _mm256_add_pd(first, _mm256_add_pd(second, narrow));
    const __m128d halves =
        _mm_add_pd(_mm256_castpd256_pd128(first), _mm256_extractf128_pd(first, 1));
    return sum + (_mm_cvtsd_f64(halves) + _mm_cvtsd_f64(_mm_unpackhi_pd(halves, halves)));
}
#endif

} // namespace

/// The two walks through the lines, each compiled for the processor's widest vectors and for any.
struct TriangleRuns::Substitution {
    template <auto dot>
    VELMORA_KERNEL static void forwards(const TriangleRuns& t, double* x) {
        const Run* runs = t.runs.data();
        const int* lineStart = t.lineStart.data();
        for (const Block& block : t.blocks) {
            const double* stretch[numStretches];
            for (int s = 0; s < numStretches; ++s)
                stretch[s] = t.values.data() + block.stretchStart[s];
            for (int line = block.firstLine; line < block.endLine; ++line) {
                double sum = 0.0;
                for (int r = lineStart[line]; r < lineStart[line + 1]; ++r) {
                    const auto [first, length] = runs[r];
                    const double*& value = stretch[r & (numStretches - 1)];
                    sum += dot(value, x + first, length);
                    value += length;
                }
                x[line] -= sum;
            }
        }
    }

    /// Takes the lines from the last, each as the column of an upper triangle, dividing by the
    /// diagonal or not.
    template <bool divide>
    VELMORA_KERNEL static void backwards(const TriangleRuns& t, double* x) {
        const Run* runs = t.runs.data();
        const int* lineStart = t.lineStart.data();
        for (auto block = t.blocks.rbegin(); block != t.blocks.rend(); ++block) {
            const double* stretch[numStretches];
            for (int s = 0; s < numStretches; ++s)
                stretch[s] = t.values.data() + block->stretchStart[s + 1];
            for (int line = block->endLine - 1; line >= block->firstLine; --line) {
                const double solved = divide ? x[line] /= t.diagonal[line] : x[line];
                for (int r = lineStart[line + 1] - 1; r >= lineStart[line]; --r) {
                    const auto [first, length] = runs[r];
                    const double*& value = stretch[r & (numStretches - 1)];
                    value -= length;
                    subtractMultipleBackwards(x + first, solved, value, length);
                }
            }
        }
    }

    static void forwardsAnywhere(const TriangleRuns& t, double* x) { forwards<dotProduct>(t, x); }
    template <bool divide>
    static void backwardsAnywhere(const TriangleRuns& t, double* x) {
        backwards<divide>(t, x);
    }
#ifdef VELMORA_WIDE_VECTORS
    VELMORA_WIDE_VECTORS static void forwardsWide(const TriangleRuns& t, double* x) {
        forwards<dotProductWide>(t, x);
    }
    template <bool divide>
    VELMORA_WIDE_VECTORS static void backwardsWide(const TriangleRuns& t, double* x) {
        backwards<divide>(t, x);
    }
#endif

    static void solveForwards(const TriangleRuns& t, double* x) {
#ifdef VELMORA_WIDE_VECTORS
        if (hasWideVectors())
            return forwardsWide(t, x);
#endif
        forwardsAnywhere(t, x);
    }
    template <bool divide>
    static void solveBackwards(const TriangleRuns& t, double* x) {
#ifdef VELMORA_WIDE_VECTORS
        if (hasWideVectors())
            return backwardsWide<divide>(t, x);
#endif
        backwardsAnywhere<divide>(t, x);
    }
};

TriangleRuns::TriangleRuns(Lines& lines, Kind kind) : kind(kind), values(std::move(lines.values)) {
    const int n = static_cast<int>(lines.start.size()) - 1;
    const auto offDiagonal = [&](int line) {
        return lines.start[line + 1] - lines.start[line] - 1;
    };
    diagonal.resize(n);
    lineStart.reserve(n + 1);
    // Block after block, the values move down over the diagonals, never past one still to be read:
    // each block is copied aside and written back in its stretches.
    std::vector<double> taken;
    std::size_t kept = 0;
    for (int firstLine = 0; firstLine < n;) {
        int endLine = firstLine;
        std::size_t count = 0;
        do
            count += offDiagonal(endLine++);
        while (endLine < n && count + offDiagonal(endLine) <= blockValues);
        const int firstRun = static_cast<int>(runs.size());
        for (int line = firstLine; line < endLine; ++line) {
            lineStart.push_back(static_cast<int>(runs.size()));
            const int first = lines.start[line], last = lines.start[line + 1] - 1;
            for (int place = first; place < last; ++place) {
                const int index = lines.index[place];
                if (place > first && index == lines.index[place - 1] + 1 &&
                    runs.back().length < longestRun)
                    ++runs.back().length;
                else
                    runs.push_back({index, 1});
            }
            diagonal[line] = values[last];
        }
        lineStart.push_back(static_cast<int>(runs.size()));

        Block block{firstLine, endLine, {kept}};
        std::size_t next[numStretches] = {};
        for (int r = firstRun; r < static_cast<int>(runs.size()); ++r)
            next[r & (numStretches - 1)] += runs[r].length;
        for (int s = 0; s < numStretches; ++s) {
            block.stretchStart[s + 1] = block.stretchStart[s] + next[s];
            next[s] = block.stretchStart[s];
        }
        taken.assign(values.begin() + lines.start[firstLine],
                     values.begin() + lines.start[endLine]);
        const double* source = taken.data();
        for (int line = firstLine; line < endLine; ++line, ++source)
            for (int r = lineStart[line]; r < lineStart[line + 1]; ++r) {
                const int length = runs[r].length;
                std::copy_n(source, length, values.data() + next[r & (numStretches - 1)]);
                next[r & (numStretches - 1)] += length;
                source += length;
            }
        lineStart.pop_back();
        kept = block.stretchStart[numStretches];
        blocks.push_back(block);
        firstLine = endLine;
    }
    lineStart.push_back(static_cast<int>(runs.size()));
    values.resize(kept);
}

void TriangleRuns::solve(double* x) const {
    if (kind == Kind::UnitLowerByRows)
        Substitution::solveForwards(*this, x);
    else
        Substitution::solveBackwards<true>(*this, x);
}

void TriangleRuns::solveTransposed(double* x) const {
    Substitution::solveBackwards<false>(*this, x);
}

} // namespace velmora
