#pragma once

#include "core/Matrix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace velmora {

/// Columns of a matrix laid side by side, a row after another, so that a sparse product of them
/// reads each value of the sparse matrix once for them all. The products y = A·x and the sums of
/// the sizes of their terms take each entry's terms in the order of a product of one column, and
/// so have its values.
class SideBySide {
public:
    /// How many columns are taken at once, of `remaining`, at most `widest`: a wider pass reads
    /// the values fewer times, but adds up to a few columns of zeros.
    static int widthFor(int remaining, int widest) {
        const int width = remaining > 20   ? 24
                          : remaining > 16 ? 20
                          : remaining > 12 ? 16
                          : remaining > 8  ? 12
                          : remaining > 4  ? 8
                                           : 4;
        return std::min(width, widest);
    }

    /// Takes `width` columns of x from `first`, zeros beyond its last; with `scattered`, products
    /// at 0 for a pass that adds each term to the row where it falls.
    void take(const Matrix& x, int first, int width, bool scattered) {
        n = x.noRows();
        this->first = first;
        this->width = width;
        count = std::min(width, x.noCols() - first);
        // Each row's columns, then its few zeros, written once: nothing is filled first.
        const std::size_t size = static_cast<std::size_t>(n) * width;
        if (size > capacity) {
            operands = std::make_unique_for_overwrite<double[]>(size);
            capacity = size;
        }
        const double* from = count > 0 ? x.column(first) : nullptr;
        const auto columnStep = static_cast<std::size_t>(n);
        // A pass of four columns takes its rows in a third of the instructions where the count
        // of the columns is known to the loop; of one to three columns as well, where the loop of
        // the count given and the pads after it took 40 instructions a row.
        const auto takeFour = [&]<int Count>() {
            for (int i = 0; i < n; ++i) {
                double* row = operands.get() + static_cast<std::size_t>(i) * 4;
#pragma GCC unroll 4
                for (int j = 0; j < 4; ++j)
                    row[j] = j < Count ? from[i + j * columnStep] : 0.0;
            }
        };
        if (width == 4 && count >= 1 && count <= 4) {
            switch (count) {
            case 1: takeFour.template operator()<1>(); break;
            case 2: takeFour.template operator()<2>(); break;
            case 3: takeFour.template operator()<3>(); break;
            default: takeFour.template operator()<4>();
            }
        } else {
#if defined(__x86_64__) && defined(__GNUC__)
            if (hasWideVectors())
                layColumnsWide(from, columnStep);
            else
#endif
                layColumns(from, columnStep);
        }
        if (scattered) {
            products.assign(size, 0.0);
            sizes.assign(size, 0.0);
        }
    }

    /// The row of the operands of equation i.
    const double* operandsOf(int i) const {
        return operands.get() + static_cast<std::size_t>(i) * width;
    }

    /// Adds value·x of a row of the operands to `sums`, and the terms' sizes to `sizesOf`.
    template <int Width>
    static void addTerms(double value, const double* __restrict from, double* __restrict sums,
                         double* __restrict sizesOf) {
#pragma GCC unroll 16
        for (int j = 0; j < Width; ++j) {
            const double term = value * from[j];
            sums[j] += term;
            sizesOf[j] += std::abs(term);
        }
    }

    /// Adds value·x of a row of the operands to `sums`.
    template <int Width>
    static void addTerms(double value, const double* __restrict from, double* __restrict sums) {
#pragma GCC unroll 16
        for (int j = 0; j < Width; ++j)
            sums[j] += value * from[j];
    }

    /// Gives row i's sums to y, at the columns taken.
    void give(const double* sums, int i, Matrix& y) const {
        for (int j = 0; j < count; ++j)
            y(i, first + j) = sums[j];
    }

    /// Gives row i's sums and sizes to y and absolute, at the columns taken.
    void give(const double* sums, const double* sizesOf, int i, Matrix& y, Matrix& absolute) const {
        for (int j = 0; j < count; ++j) {
            y(i, first + j) = sums[j];
            absolute(i, first + j) = sizesOf[j];
        }
    }

    /// The same, through the places of the columns' starts: at four columns it takes a third
    /// fewer instructions, and a loop of a count known to it fewer still; at eight, whose sums
    /// fill the registers, it took more.
    void giveNarrow(const double* sums, const double* sizesOf, int i, Matrix& y,
                    Matrix& absolute) const {
        double* to = y.column(first) + i;
        double* sizesTo = absolute.column(first) + i;
        const auto step = static_cast<std::size_t>(y.noRows()),
                   sizesStep = static_cast<std::size_t>(absolute.noRows());
        if (count == 4) {
#pragma GCC unroll 4
            for (int j = 0; j < 4; ++j) {
                to[j * step] = sums[j];
                sizesTo[j * sizesStep] = sizesOf[j];
            }
            return;
        }
        for (int j = 0; j < count; ++j) {
            to[j * step] = sums[j];
            sizesTo[j * sizesStep] = sizesOf[j];
        }
    }

    /// Gives rows laid side by side, `Width` values a row, to the `count` columns of `into` from
    /// its first, `step` apart: four rows of four columns at a time, turned in vectors, where a
    /// value at a time took four or five instructions.
    template <int Width>
    static void giveLaid(const double* laid, int n, int count, double* into, std::size_t step) {
        using Quad = double __attribute__((vector_size(32)));
        for (int lane = 0; 4 * lane < count; ++lane) {
            const int columns = std::min(4, count - 4 * lane);
            // The places of the lane's columns, of those that it has.
            double* const to = into + 4 * static_cast<std::size_t>(lane) * step;
            double* const to1 = columns > 1 ? to + step : to;
            double* const to2 = columns > 2 ? to + 2 * step : to;
            double* const to3 = columns > 3 ? to + 3 * step : to;
            const double* from = laid + 4 * lane;
            int i = 0;
            for (; i + 4 <= n; i += 4, from += 4 * Width) {
                Quad a, b, c, d;
                std::memcpy(&a, from, sizeof a);
                std::memcpy(&b, from + Width, sizeof b);
                std::memcpy(&c, from + 2 * Width, sizeof c);
                std::memcpy(&d, from + 3 * Width, sizeof d);
                const Quad low01 = __builtin_shufflevector(a, b, 0, 4, 2, 6),
                           high01 = __builtin_shufflevector(a, b, 1, 5, 3, 7),
                           low23 = __builtin_shufflevector(c, d, 0, 4, 2, 6),
                           high23 = __builtin_shufflevector(c, d, 1, 5, 3, 7);
                const Quad first = __builtin_shufflevector(low01, low23, 0, 1, 4, 5),
                           second = __builtin_shufflevector(high01, high23, 0, 1, 4, 5),
                           third = __builtin_shufflevector(low01, low23, 2, 3, 6, 7),
                           fourth = __builtin_shufflevector(high01, high23, 2, 3, 6, 7);
                switch (columns) {
                case 4: std::memcpy(to3 + i, &fourth, sizeof fourth); [[fallthrough]];
                case 3: std::memcpy(to2 + i, &third, sizeof third); [[fallthrough]];
                case 2: std::memcpy(to1 + i, &second, sizeof second); [[fallthrough]];
                default: std::memcpy(to + i, &first, sizeof first);
                }
            }
            for (; i < n; ++i, from += Width)
                for (int j = 0; j < columns; ++j)
                    to[j * step + i] = from[j];
        }
    }

    /// Gives the products scattered to y and absolute, at the columns taken.
    void give(Matrix& y, Matrix& absolute) const {
        for (int i = 0; i < n; ++i) {
            const std::size_t row = static_cast<std::size_t>(i) * width;
            give(products.data() + row, sizes.data() + row, i, y, absolute);
        }
    }

    /// Runs `pass.template operator()<Width>()` at the width taken, with `wide` compiled for the
    /// processor's widest vectors where it has them: each column's sums are the same in either, as
    /// each lane adds its terms alone, in their order, and no product is fused with its sum. A pass
    /// whose sums stay in registers gains by them; one that adds each term to the row where it
    /// falls took 1.7 times the instructions.
    template <class Pass>
    void dispatch(Pass&& pass, bool wide) const {
#if defined(__x86_64__) && defined(__GNUC__)
        if (wide && hasWideVectors())
            return dispatchWide(pass);
#endif
        atWidth(pass);
    }

    /// Whether the processor has the widest vectors that a pass may be compiled for.
    static bool hasWideVectors() {
#if defined(__x86_64__) && defined(__GNUC__)
        static const bool has = __builtin_cpu_supports("avx2");
        return has;
#else
        return false;
#endif
    }

    int n = 0, first = 0, width = 4, count = 0;
    std::vector<double> products, sizes;

private:
    /// Lays the columns taken, `step` apart from `from`, into the operands' rows, zeros beyond
    /// the last: four rows of four columns at a time, turned in vectors, where a value at a time
    /// took seven instructions.
    void layColumns(const double* from, std::size_t step) {
        using Quad = double __attribute__((vector_size(32)));
        const Quad zeros = {};
        for (int lane = 0; 4 * lane < width; ++lane) {
            const int columns = std::max(0, std::min(4, count - 4 * lane));
            const double* const column =
                columns > 0 ? from + 4 * static_cast<std::size_t>(lane) * step : nullptr;
            double* to = operands.get() + 4 * lane;
            int i = 0;
            for (; i + 4 <= n; i += 4, to += 4 * static_cast<std::size_t>(width)) {
                Quad a = zeros, b = zeros, c = zeros, d = zeros;
                switch (columns) {
                case 4: std::memcpy(&d, column + 3 * step + i, sizeof d); [[fallthrough]];
                case 3: std::memcpy(&c, column + 2 * step + i, sizeof c); [[fallthrough]];
                case 2: std::memcpy(&b, column + step + i, sizeof b); [[fallthrough]];
                case 1: std::memcpy(&a, column + i, sizeof a); [[fallthrough]];
                default: break;
                }
                const Quad low01 = __builtin_shufflevector(a, b, 0, 4, 2, 6),
                           high01 = __builtin_shufflevector(a, b, 1, 5, 3, 7),
                           low23 = __builtin_shufflevector(c, d, 0, 4, 2, 6),
                           high23 = __builtin_shufflevector(c, d, 1, 5, 3, 7);
                const Quad rows[4] = {__builtin_shufflevector(low01, low23, 0, 1, 4, 5),
                                      __builtin_shufflevector(high01, high23, 0, 1, 4, 5),
                                      __builtin_shufflevector(low01, low23, 2, 3, 6, 7),
                                      __builtin_shufflevector(high01, high23, 2, 3, 6, 7)};
#pragma GCC unroll 4
                for (int k = 0; k < 4; ++k)
                    std::memcpy(to + static_cast<std::size_t>(k) * width, &rows[k], sizeof rows[k]);
            }
            for (; i < n; ++i, to += width)
                for (int j = 0; j < 4; ++j)
                    to[j] = j < columns ? column[j * step + i] : 0.0;
        }
    }

#if defined(__x86_64__) && defined(__GNUC__)
    [[gnu::flatten, gnu::target("avx2")]] void layColumnsWide(const double* from,
                                                              std::size_t step) {
        layColumns(from, step);
    }
#endif

    /// The columns taken, a row of `width` after another, and the room made for them.
    std::unique_ptr<double[]> operands;
    std::size_t capacity = 0;

    template <class Pass>
    void atWidth(Pass& pass) const {
        switch (width) {
        case 4: pass.template operator()<4>(); break;
        case 8: pass.template operator()<8>(); break;
        case 12: pass.template operator()<12>(); break;
        case 16: pass.template operator()<16>(); break;
        case 20: pass.template operator()<20>(); break;
        default: pass.template operator()<24>();
        }
    }

#if defined(__x86_64__) && defined(__GNUC__)
    template <class Pass>
    [[gnu::flatten, gnu::target("avx2")]] void dispatchWide(Pass& pass) const {
        atWidth(pass);
    }
#endif
};

} // namespace velmora
