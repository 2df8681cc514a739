#include "analysis/driver/ModeCheck.h"

#include "analysis/algorithm/SingularEquation.h"
#include "analysis/driver/MasslessRows.h"
#include "analysis/equations/EigenSOE.h"
#include "analysis/equations/GivenModesSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/Error.h"
#include "core/graph/AMD.h"
#include "core/graph/RCM.h"
#include "core/numeric/DotProduct.h"
#include "core/numeric/DoubleWord.h"
#include "core/numeric/Lapack.h"
#include "core/numeric/SideBySide.h"
#include "core/numeric/SymmetricEigen.h"
#include "core/stream/HeldMessages.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace velmora {

namespace {

/// x in quadruple precision, exactly: the sign, the exponent of the same bias and the fraction,
/// the leading bit implicit, of an x87 extended number whose leading bit is set, or of a zero.
/// The library's conversion takes some 40 instructions, and the check's factors sum each of the
/// elements' columns of K so. Subnormals, infinities, NaNs and encodings that no operation yields
/// take the library's.
__float128 inQuadruple(long double x) {
    if constexpr (std::numeric_limits<long double>::digits != 64 || sizeof(long double) < 10) {
        return static_cast<__float128>(x);
    } else {
        std::uint64_t mantissa = 0;
        std::uint16_t signAndExponent = 0;
        std::memcpy(&mantissa, &x, sizeof mantissa);
        std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + sizeof mantissa,
                    sizeof signAndExponent);
        constexpr std::uint16_t exponentBits = 0x7fff;
        constexpr std::uint64_t leadingBit = std::uint64_t{1} << 63;
        const std::uint16_t exponent = signAndExponent & exponentBits;
        const bool zero = exponent == 0 && mantissa == 0;
        if (!zero && (exponent == 0 || exponent == exponentBits || !(mantissa & leadingBit)))
            return static_cast<__float128>(x);
        // A zero keeps its sign, and its fraction is 0.
        const std::uint64_t fraction = mantissa & ~leadingBit;
        const std::uint64_t words[2] = {fraction << 49,
                                        std::uint64_t{signAndExponent} << 48 | fraction >> 15};
        __float128 wide;
        std::memcpy(&wide, words, sizeof wide);
        return wide;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
/// Entry k of four columns, a lane each.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d
acrossColumns(const std::array<const double*, 4>& columns, int k) {
    return _mm256_set_pd(columns[3][k], columns[2][k], columns[1][k], columns[0][k]);
}

/// `dotProduct` compiled for the processor's widest vectors: its partial sums and their order
/// are the same, and so is its sum to the last bit.
[[gnu::flatten, gnu::target("avx2")]] double dotProductWide(const double* x, const double* y,
                                                            int count) {
    return dotProduct(x, y, count);
}
#endif

/// The four columns from `first` of a matrix of `count`, the last repeated beyond it.
std::array<const double*, 4> fourColumns(const Matrix& a, int first, int count) {
    std::array<const double*, 4> columns{};
    for (int lane = 0; lane < 4; ++lane)
        columns[lane] = a.column(std::min(first + lane, count - 1));
    return columns;
}

#if defined(__x86_64__) && defined(__GNUC__)
/// Entries k to k + 3 of four columns, a lane each: a row of four after another.
[[gnu::target("avx2"), gnu::always_inline]] inline void
rowsAcrossColumns(const std::array<const double*, 4>& columns, int k, __m256d (&rows)[4]) {
    const __m256d a = _mm256_loadu_pd(columns[0] + k), b = _mm256_loadu_pd(columns[1] + k),
                  c = _mm256_loadu_pd(columns[2] + k), d = _mm256_loadu_pd(columns[3] + k);
    const __m256d evenOfFirst = _mm256_unpacklo_pd(a, b), oddOfFirst = _mm256_unpackhi_pd(a, b),
                  evenOfLast = _mm256_unpacklo_pd(c, d), oddOfLast = _mm256_unpackhi_pd(c, d);
    rows[0] = _mm256_permute2f128_pd(evenOfFirst, evenOfLast, 0x20);
    rows[1] = _mm256_permute2f128_pd(oddOfFirst, oddOfLast, 0x20);
    rows[2] = _mm256_permute2f128_pd(evenOfFirst, evenOfLast, 0x31);
    rows[3] = _mm256_permute2f128_pd(oddOfFirst, oddOfLast, 0x31);
}

/// The terms of one row added to the sums of `sumSizes` of four columns, a lane each.
[[gnu::target("avx2"), gnu::always_inline]] inline void addSizes(__m256d x, __m256d mass,
                                                                 double row, __m256d (&sums)[3]) {
    sums[0] = _mm256_add_pd(sums[0], _mm256_mul_pd(x, x));
    sums[1] = _mm256_add_pd(sums[1], _mm256_mul_pd(x, mass));
    sums[2] = _mm256_add_pd(sums[2], _mm256_mul_pd(_mm256_mul_pd(_mm256_set1_pd(row), x), x));
}

/// `sumSizes` of four columns side by side, of which the first `kept` are given.
[[gnu::target("avx2")]] void sumSizesWide(int n, const std::array<const double*, 4>& shape,
                                          const std::array<const double*, 4>& mass,
                                          const double* rows, int kept, double* squares,
                                          double* modalMasses, double* weighed) {
    __m256d sums[3] = {_mm256_setzero_pd(), _mm256_setzero_pd(), _mm256_setzero_pd()};
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        __m256d x[4], m[4];
        rowsAcrossColumns(shape, k, x);
        rowsAcrossColumns(mass, k, m);
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i)
            addSizes(x[i], m[i], rows[k + i], sums);
    }
    for (; k < n; ++k)
        addSizes(acrossColumns(shape, k), acrossColumns(mass, k), rows[k], sums);
    alignas(32) double lanes[3][4];
    for (int sum = 0; sum < 3; ++sum)
        _mm256_store_pd(lanes[sum], sums[sum]);
    for (int lane = 0; lane < kept; ++lane) {
        squares[lane] = lanes[0][lane];
        modalMasses[lane] = lanes[1][lane];
        weighed[lane] = lanes[2][lane];
    }
}

/// The terms of one row added to the sums of `sumResiduals` of four columns, a lane each.
[[gnu::target("avx2"), gnu::always_inline]] inline void
addResiduals(__m256d value, __m256d s, __m256d m, __m256d a, __m256d (&sums)[4]) {
    const __m256d r = _mm256_sub_pd(s, _mm256_mul_pd(value, m));
    sums[0] = _mm256_add_pd(sums[0], _mm256_mul_pd(r, r));
    sums[1] = _mm256_add_pd(sums[1], _mm256_mul_pd(m, m));
    sums[2] = _mm256_add_pd(sums[2], _mm256_mul_pd(s, s));
    sums[3] = _mm256_add_pd(sums[3], _mm256_mul_pd(a, a));
}

/// `sumResiduals` of four columns side by side, of which the first `kept` are given.
[[gnu::target("avx2")]] void sumResidualsWide(int n, const std::array<const double*, 4>& stiffness,
                                              const std::array<const double*, 4>& masses,
                                              const std::array<const double*, 4>& sizes,
                                              const std::array<double, 4>& values, int kept,
                                              int first, std::array<std::vector<double>, 4>& sums) {
    const __m256d value = _mm256_loadu_pd(values.data());
    __m256d lanesOf[4] = {_mm256_setzero_pd(), _mm256_setzero_pd(), _mm256_setzero_pd(),
                          _mm256_setzero_pd()};
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        __m256d s[4], m[4], a[4];
        rowsAcrossColumns(stiffness, k, s);
        rowsAcrossColumns(masses, k, m);
        rowsAcrossColumns(sizes, k, a);
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i)
            addResiduals(value, s[i], m[i], a[i], lanesOf);
    }
    for (; k < n; ++k)
        addResiduals(value, acrossColumns(stiffness, k), acrossColumns(masses, k),
                     acrossColumns(sizes, k), lanesOf);
    alignas(32) double lanes[4][4];
    for (int sum = 0; sum < 4; ++sum)
        _mm256_store_pd(lanes[sum], lanesOf[sum]);
    for (int lane = 0; lane < kept; ++lane)
        for (int sum = 0; sum < 4; ++sum)
            sums[sum][first + lane] = lanes[sum][lane];
}
#endif

/// Σ x[i]·y[i], as `dotProduct` sums it, in the widest vectors where the processor has them.
double sumOfProducts(const double* x, const double* y, int count) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (SideBySide::hasWideVectors())
        return dotProductWide(x, y, count);
#endif
    return dotProduct(x, y, count);
}

/// Σ x_k[i]·y[i] of four columns x_k and one y, each summed as `dotProduct` sums it, by the same
/// partial sums in the same order: y is read once for the four.
void fourSumsOfProducts(const std::array<const double*, 4>& x, const double* y, int count,
                        double* sums) {
    // The eight partial sums of each column, four to a vector.
    using Quad = double __attribute__((vector_size(32)));
    constexpr int lanes = 8;
    Quad low[4] = {}, high[4] = {};
    int i = 0;
    for (; i + lanes <= count; i += lanes) {
        Quad first, second;
        std::memcpy(&first, y + i, sizeof first);
        std::memcpy(&second, y + i + 4, sizeof second);
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            Quad a, b;
            std::memcpy(&a, x[k] + i, sizeof a);
            std::memcpy(&b, x[k] + i + 4, sizeof b);
            low[k] += a * first;
            high[k] += b * second;
        }
    }
    for (int k = 0; k < 4; ++k) {
        double sum = 0.0;
        if (count >= lanes) {
            for (int lane = 0; lane < 4; ++lane)
                sum += low[k][lane];
            for (int lane = 0; lane < 4; ++lane)
                sum += high[k][lane];
        }
        for (int tail = i; tail < count; ++tail)
            sum += x[k][tail] * y[tail];
        sums[k] = sum;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::flatten, gnu::target("avx2")]] void
fourSumsOfProductsWide(const std::array<const double*, 4>& x, const double* y, int count,
                       double* sums) {
    fourSumsOfProducts(x, y, count, sums);
}
#endif

/// `sumOfProducts` of four columns by one, in the widest vectors where the processor has them.
void sumsOfProducts(const std::array<const double*, 4>& x, const double* y, int count,
                    double* sums) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (SideBySide::hasWideVectors())
        return fourSumsOfProductsWide(x, y, count, sums);
#endif
    fourSumsOfProducts(x, y, count, sums);
}

/// Of each column φ of `shapes`, with M·φ in `masses` and `rows` the row sums of |K|: Σφ², Σφ·Mφ
/// and Σ|K|·φ², each in the order of the equations. Four columns are summed side by side where
/// the processor has the widest vectors, each lane alone and no product fused with its sum: the
/// sums are those of a column summed by itself. A column left alone is summed so: in the vectors
/// its rows, gathered from their places, took more instructions than its sums.
void sumSizes(const Matrix& shapes, const Matrix& masses, const double* rows, double* squares,
              double* modalMasses, double* weighed) {
    const int n = shapes.noRows(), count = shapes.noCols();
    int j = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (SideBySide::hasWideVectors())
        for (; count - j >= 2; j += 4)
            sumSizesWide(n, fourColumns(shapes, j, count), fourColumns(masses, j, count), rows,
                         std::min(4, count - j), squares + j, modalMasses + j, weighed + j);
#endif
    for (; j < count; ++j) {
        const double* shape = shapes.column(j);
        const double* mass = masses.column(j);
        double sumOfSquares = 0.0, sumOfMasses = 0.0, sumWeighed = 0.0;
        for (int k = 0; k < n; ++k) {
            sumOfSquares += shape[k] * shape[k];
            sumOfMasses += shape[k] * mass[k];
            sumWeighed += rows[k] * shape[k] * shape[k];
        }
        squares[j] = sumOfSquares;
        modalMasses[j] = sumOfMasses;
        weighed[j] = sumWeighed;
    }
}

/// Of each of the first `count` columns j of K·Φ in `stiffness`, M·Φ in `masses` and |K|·|Φ| in
/// `sizes`, with λⱼ of `values`: the squares of the residual K·φ - λ·M·φ, of M·φ, of K·φ and of
/// |K|·|φ|, each summed in the order of the equations; side by side as `sumSizes` sums, with the
/// same sums.
void sumResiduals(int count, const Matrix& stiffness, const Matrix& masses, const Matrix& sizes,
                  const Vector& values, std::array<std::vector<double>, 4>& sums) {
    const int n = stiffness.noRows();
    for (auto& column : sums)
        column.assign(count, 0.0);
    int j = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (SideBySide::hasWideVectors())
        for (; count - j >= 2; j += 4) {
            std::array<double, 4> lanes{};
            for (int lane = 0; lane < 4; ++lane)
                lanes[lane] = values(std::min(j + lane, count - 1));
            sumResidualsWide(n, fourColumns(stiffness, j, count), fourColumns(masses, j, count),
                             fourColumns(sizes, j, count), lanes, std::min(4, count - j), j, sums);
        }
#endif
    for (; j < count; ++j) {
        const double* ofStiffness = stiffness.column(j);
        const double* ofMass = masses.column(j);
        const double* ofSizes = sizes.column(j);
        double residual = 0.0, mass = 0.0, products = 0.0, absolute = 0.0;
        for (int k = 0; k < n; ++k) {
            const double r = ofStiffness[k] - values(j) * ofMass[k];
            residual += r * r;
            mass += ofMass[k] * ofMass[k];
            products += ofStiffness[k] * ofStiffness[k];
            absolute += ofSizes[k] * ofSizes[k];
        }
        sums[0][j] = residual;
        sums[1][j] = mass;
        sums[2][j] = products;
        sums[3][j] = absolute;
    }
}

} // namespace

const Matrix& stiffnessOf(FE_Element& element) {
    element.zeroTangent();
    element.addKToTang(1.0);
    return element.withoutCancelledEntries(element.getTangent(nullptr));
}

const Matrix& massOf(FE_Element& element) {
    element.zeroTangent();
    element.addMToTang(1.0);
    return element.getTangent(nullptr);
}

namespace {

/// What a solver gives for an eigenvalue that the mass leaves infinite, as a DOF without mass's.
constexpr double infiniteEigenvalue = std::numeric_limits<double>::max();

/// A share of K_zz's floor that the condensed rows need, held in extended precision, as a
/// double no smaller: beside a mode far above the doubles' square root it may lie below their
/// range, and rounded to 0 it would need no floor at all.
double shareAsDouble(long double share) {
    const auto rounded = static_cast<double>(share);
    if (!(share > 0.0L) || static_cast<long double>(rounded) >= share)
        return rounded;
    return std::nextafter(rounded, std::numeric_limits<double>::infinity());
}

/// Whether T only selects DOFs, each column one entry of 1: Tᵀ·M·T then takes M's entries as
/// they are, and its products and sums are those of M.
bool selectsDOFs(const Matrix& T) {
    for (int column = 0; column < T.noCols(); ++column) {
        int ones = 0;
        for (int row = 0; row < T.noRows(); ++row) {
            if (T(row, column) == 1.0)
                ++ones;
            else if (T(row, column) != 0.0)
                return false;
        }
        if (ones > 1)
            return false;
    }
    return true;
}
// The constraints' forces that a solution within them takes, a solution by the factor of K each.
constexpr int mostConstraints = 400;
// The most equations whose modes found beside Lagrange multipliers are each counted between two
// shifts: see `reportModeOffCount`.
constexpr int mostBracketedEquations = 120;
// The products of a count of the eigenvalues below a shift by the factor of K of the elements in
// quadruple precision: a floor of 1,092 equations on 121 columns, some 100 to a row, takes 5e6 of
// them, 0.5 s. Capped at 1e6, a floor of 579 equations beside a beam 1e6 times as stiff went
// uncounted, and its first mode came out 0.01750401 for 0.01750385 with success.
constexpr double largestCountWork = 3e7;
// The entries of L⁻¹Q that the count beside Lagrange multipliers keeps at once, 64 MB of them.
constexpr double mostReducedEntries = 4e6;
// Beyond, the products of the count by a sparse factor in a minimum degree order, some 1 s for
// 6e7 of them: a mesh of 60 by 60 quads beside a zone 1e14 times as stiff takes 3.2e7, and its
// modes are counted in 1.1 s.
constexpr double largestSparseCountWork = 1e8;
// A sparse factor's entries, 32 bytes each with their rows: 1e7 of them some 0.3 GB.
constexpr double largestSparseSize = 1e7;
// A count's pivot in double words is taken where it keeps more than 2⁻⁷⁰ of the terms that it
// sums, some 2³⁴ of their units, and in quadruple precision otherwise: beside a pivot 4.7e-28 of
// its terms, some 1e4 of their units, a count in them gave 4 where quadruple precision gives 5.
// The counts of the buildings of tied floors keep 1e-13 and more.
const double doubleWordCountShare = std::ldexp(1.0, -70);
// A pivot of the factor of K in double words that its residuals refine is taken where it keeps
// 1e-20 of the terms that form it, some 1e12 of their units: the factor in quadruple precision
// takes it where it keeps 1e-30, and the two then agree.
constexpr double refinedPivotShare = 1e-20;
/// The share of ‖K·φ‖ that a mode's residual may reach. Sound factors leave 1e-13, and those of a
/// free frame at a shift just below 0 1e-9; beside Lagrange multipliers at that shift, a
/// factorisation that keeps the equations in their order left 1e-8 to 1e-6, shapes 2e-6 off.
constexpr double largestResidual = 1e-8;
/// The round-off of evaluating K·φ, in units of ε·‖|K|·|φ|‖: beside a penalty, K·φ keeps only the
/// digits that the penalty leaves the difference of the DOFs that it ties.
constexpr double roundOffUnits = 1e3;
/// The round-off of M's terms in λ·M·φ, in units of ε·|λ|·‖|M|·|φ|‖, and in a modal mass, of
/// ε·|φ|ᵀ·|M|·|φ|: beside floors hung off tops whose own inertias are 0.01, the solvers' shapes
/// leave up to 0.44 of the first, the exact ones 0.21. More would pass a shape that only the
/// round-off of a turn M has lost balances: 1e3 passed the highest of a floor of 5e12 as
/// 4.008836e9 for 4.008849e9 once its modal mass was judged to M's round-off as well.
constexpr double massRoundOffUnits = 16.0;
/// What a backward-stable solution of K leaves of a mode's residual, in units of ε·‖K‖·‖φ‖, ‖K‖
/// its largest row sum: the factors of K - σ·M are those of a matrix some ε·‖K‖ off. Beside
/// columns 1e9 times as stiff as the beams, the modes of a frame of four storeys under a general
/// system left up to 56 units, 1e-6 of ‖K·φ‖, and 3 of 9 calls were refused; shapes 2e-6 off,
/// of factors that kept the Lagrange multipliers' equations in their order, left 7700.
constexpr double backwardUnits = 1e2;
/// Whether a quadruple-precision value is ±0, by its bits: a product with it changes no sum that
/// the factor forms, and most of a profile's products are of its zeros, which the soft arithmetic
/// of quadruple precision would multiply and subtract at some 250 instructions each.
bool isZero(__float128 value) {
    return (std::bit_cast<unsigned __int128>(value) << 1) == 0;
}
bool isZero(double value) {
    return value == 0.0;
}
/// `work()`, where the processor fuses a product and a sum, with every call that it makes inlined
/// so that a double word's products take that instruction in place of a call each, half their
/// cost: the fused product rounds once whatever forms it, and the results are the same.
template <class Work>
[[gnu::target("fma"), gnu::flatten]] auto withFusedProducts(const Work& work) {
    return work();
}
template <class Work>
auto inDoubleWords(const Work& work) {
    static const bool fused = __builtin_cpu_supports("fma");
    return fused ? withFusedProducts(work) : work();
}
bool isZero(const DoubleWord& value) {
    return value.isZero();
}

/// A sum that terms and products are added to and taken from: of double words, a
/// `DoubleWordSum`, whose roundings are summed apart and added in once at the end; of other
/// scalars, their own sum, each operation rounded as it comes.
template <class Scalar>
struct SumOf {
    Scalar sum;
    explicit SumOf(Scalar start = Scalar(0)) : sum(start) {}
    void add(Scalar a) { sum += a; }
    void subtract(Scalar a) { sum -= a; }
    void addProduct(Scalar a, Scalar b) { sum += a * b; }
    void subtractProduct(Scalar a, Scalar b) { sum -= a * b; }
    Scalar value() const { return sum; }
};
template <>
struct SumOf<DoubleWord> : DoubleWordSum {
    explicit SumOf(DoubleWord start = DoubleWord()) : DoubleWordSum(start) {}
};

/// Whether the processor has the widest vectors and fuses a product and a sum: the kernels below
/// that take four rows a lane each then give, to the bit, what they give a row at a time.
bool hasWideFusedVectors() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return has;
#else
    return false;
#endif
}

#if defined(__x86_64__) && defined(__GNUC__)
static_assert(sizeof(SumOf<DoubleWord>) == 2 * sizeof(double) &&
              sizeof(SumOf<double>) == sizeof(double) && sizeof(DoubleWord) == 2 * sizeof(double));

/// The doubles at `at` of `base`, a lane each.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d gatherWide(const double* base,
                                                                      __m128i at) {
    const __m256d every = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    return _mm256_mask_i32gather_pd(_mm256_setzero_pd(), base, at, every, 8);
}

/// Entries p to p + 3 of double words, their high parts and their low parts a lane each.
[[gnu::target("avx2"), gnu::always_inline]] inline void
wordsAcrossLanes(const DoubleWord* words, __m256d& high, __m256d& low) {
    const __m256d first = _mm256_loadu_pd(&words[0].high), second = _mm256_loadu_pd(&words[2].high);
    high = _mm256_permute4x64_pd(_mm256_unpacklo_pd(first, second), 0xD8);
    low = _mm256_permute4x64_pd(_mm256_unpackhi_pd(first, second), 0xD8);
}

/// The pairs of doubles at `rows` of `pairs`, their first and second parts a lane each.
[[gnu::target("avx2"), gnu::always_inline]] inline void
gatherPairs(const double* pairs, const int* rows, __m256d& first, __m256d& second) {
    const __m128i at = _mm_slli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows)), 1);
    first = gatherWide(pairs, at);
    second = gatherWide(pairs + 1, at);
}

/// The product a·value of four lanes of double words, as `DoubleWord`'s: its rounded high part,
/// and beside it the rounding error of that part and the products of the low parts.
[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256d
productWide(__m256d aHigh, __m256d aLow, __m256d valueHigh, __m256d valueLow, __m256d& productError,
            __m256d& crossed) {
    const __m256d product = _mm256_mul_pd(aHigh, valueHigh);
    productError = _mm256_fmsub_pd(aHigh, valueHigh, product);
    crossed = _mm256_fmadd_pd(aLow, valueHigh,
                              _mm256_fmadd_pd(aHigh, valueLow, _mm256_mul_pd(aLow, valueLow)));
    return product;
}

/// Writes the pairs (first, second) of four lanes to the pairs of doubles at `rows` of `pairs`.
[[gnu::target("avx2"), gnu::always_inline]] inline void
scatterPairs(double* pairs, const int* rows, __m256d first, __m256d second) {
    const __m256d even = _mm256_unpacklo_pd(first, second), odd = _mm256_unpackhi_pd(first, second);
    _mm_storeu_pd(pairs + 2 * static_cast<std::ptrdiff_t>(rows[0]), _mm256_castpd256_pd128(even));
    _mm_storeu_pd(pairs + 2 * static_cast<std::ptrdiff_t>(rows[1]), _mm256_castpd256_pd128(odd));
    _mm_storeu_pd(pairs + 2 * static_cast<std::ptrdiff_t>(rows[2]), _mm256_extractf128_pd(even, 1));
    _mm_storeu_pd(pairs + 2 * static_cast<std::ptrdiff_t>(rows[3]), _mm256_extractf128_pd(odd, 1));
}

/// a + b of four lanes and its rounding error (Knuth), as `DoubleWord`'s.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d twoSumWide(__m256d a, __m256d b,
                                                                      __m256d& error) {
    const __m256d sum = _mm256_add_pd(a, b), back = _mm256_sub_pd(sum, a);
    error = _mm256_add_pd(_mm256_sub_pd(a, _mm256_sub_pd(sum, back)), _mm256_sub_pd(b, back));
    return sum;
}

/// a + b of four lanes and its rounding error where |a| ≥ |b| (Dekker), as `DoubleWord`'s.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d fastTwoSumWide(__m256d a, __m256d b,
                                                                          __m256d& error) {
    const __m256d sum = _mm256_add_pd(a, b);
    error = _mm256_sub_pd(b, _mm256_sub_pd(sum, a));
    return sum;
}

/// Each four rows of a column, p to p + 3, to `count`: the pairs of doubles there, a lane each,
/// and the product of the words of `lower` there, negated where `negated` holds, by `value`, as
/// `productWide` gives it, handed to `step`. Gives the entries that it took.
template <bool negated, class Step>
[[gnu::target("avx2,fma"), gnu::always_inline]] inline std::size_t
eachFourRowsWide(const double* pairs, const int* rows, const DoubleWord* lower, std::size_t count,
                 DoubleWord value, Step&& step) {
    const __m256d valueHigh = _mm256_set1_pd(value.high), valueLow = _mm256_set1_pd(value.low);
    std::size_t p = 0;
    for (; p + 4 <= count; p += 4) {
        __m256d first, second, aHigh, aLow, productError, crossed;
        gatherPairs(pairs, rows + p, first, second);
        wordsAcrossLanes(lower + p, aHigh, aLow);
        if constexpr (negated) {
            const __m256d sign = _mm256_set1_pd(-0.0);
            aHigh = _mm256_xor_pd(aHigh, sign);
            aLow = _mm256_xor_pd(aLow, sign);
        }
        const __m256d product =
            productWide(aHigh, aLow, valueHigh, valueLow, productError, crossed);
        step(rows + p, first, second, product, productError, crossed);
    }
    return p;
}

/// `subtractColumn` of double words, four rows a lane each, each lane the operations of
/// `DoubleWordSum::subtractProduct` in their order: the rows of a column are distinct. Gives the
/// entries that it took.
[[gnu::target("avx2,fma")]] std::size_t subtractColumnWide(SumOf<DoubleWord>* sums, const int* rows,
                                                           const DoubleWord* lower,
                                                           std::size_t count, DoubleWord value) {
    double* const pairs = &sums[0].high;
    return eachFourRowsWide<true>(
        pairs, rows, lower, count, value,
        [pairs](const int* at, __m256d high, __m256d error, __m256d product, __m256d productError,
                __m256d crossed) __attribute__((target("avx2,fma"), always_inline)) {
            __m256d sumError;
            const __m256d sum = twoSumWide(high, product, sumError);
            const __m256d kept =
                _mm256_add_pd(error, _mm256_add_pd(sumError, _mm256_add_pd(productError, crossed)));
            scatterPairs(pairs, at, sum, kept);
        });
}

/// `subtractColumn` of doubles, four rows a lane each: each row's sum less the product, rounded
/// apart, as a row at a time without fused products.
[[gnu::target("avx2")]] std::size_t subtractColumnWide(SumOf<double>* sums, const int* rows,
                                                       const double* lower, std::size_t count,
                                                       double value) {
    double* const values = &sums[0].sum;
    const __m256d by = _mm256_set1_pd(value);
    std::size_t p = 0;
    for (; p + 4 <= count; p += 4) {
        const __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows + p));
        const __m256d sum =
            _mm256_sub_pd(gatherWide(values, at), _mm256_mul_pd(_mm256_loadu_pd(lower + p), by));
        const __m128d first = _mm256_castpd256_pd128(sum), second = _mm256_extractf128_pd(sum, 1);
        _mm_storel_pd(values + rows[p], first);
        _mm_storeh_pd(values + rows[p + 1], first);
        _mm_storel_pd(values + rows[p + 2], second);
        _mm_storeh_pd(values + rows[p + 3], second);
    }
    return p;
}

/// `x[rows[p]] -= lower[p]·value` of double words, four rows a lane each, each lane the
/// operations of the double word's product and difference in their order. Gives the entries that
/// it took.
[[gnu::target("avx2,fma")]] std::size_t subtractColumnWide(DoubleWord* x, const int* rows,
                                                           const DoubleWord* lower,
                                                           std::size_t count, DoubleWord value) {
    double* const pairs = &x[0].high;
    return eachFourRowsWide<false>(
        pairs, rows, lower, count, value,
        [pairs](const int* at, __m256d xHigh, __m256d xLow, __m256d product, __m256d productError,
                __m256d crossed) __attribute__((target("avx2,fma"), always_inline)) {
            const __m256d sign = _mm256_set1_pd(-0.0);
            // The product lower[p]·value, as `DoubleWord`'s.
            __m256d productLow;
            const __m256d productHigh =
                fastTwoSumWide(product, _mm256_add_pd(productError, crossed), productLow);
            // x + (-product), as `DoubleWord`'s sum.
            __m256d sumError, lowsError, low, last;
            const __m256d sum = twoSumWide(xHigh, _mm256_xor_pd(productHigh, sign), sumError);
            const __m256d lows = twoSumWide(xLow, _mm256_xor_pd(productLow, sign), lowsError);
            const __m256d high = fastTwoSumWide(sum, _mm256_add_pd(sumError, lows), low);
            const __m256d result = fastTwoSumWide(high, _mm256_add_pd(low, lowsError), last);
            scatterPairs(pairs, at, result, last);
        });
}
#endif

/// Of a column of L, its entries `lower` in the rows `rows`, each such row's sum less the entry
/// times `value`.
template <class Scalar>
void subtractColumn(SumOf<Scalar>* sums, const int* rows, const Scalar* lower, std::size_t count,
                    const Scalar& value, [[maybe_unused]] bool wide) {
    std::size_t p = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if constexpr (std::is_same_v<Scalar, DoubleWord> || std::is_same_v<Scalar, double>)
        if (wide && count >= 4)
            p = subtractColumnWide(sums, rows, lower, count, value);
#endif
    for (; p < count; ++p)
        sums[rows[p]].subtractProduct(lower[p], value);
}

/// Of a column of L, x[rows[p]] -= lower[p]·value.
template <class Scalar>
void subtractColumn(Scalar* x, const int* rows, const Scalar* lower, std::size_t count,
                    const Scalar& value, [[maybe_unused]] bool wide) {
    std::size_t p = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if constexpr (std::is_same_v<Scalar, DoubleWord>)
        if (wide && count >= 4)
            p = subtractColumnWide(x, rows, lower, count, value);
#endif
    for (; p < count; ++p)
        x[rows[p]] -= lower[p] * value;
}

/// Whether a value lies where products of two such keep a double word's digits.
bool withinDoubleWord(const DoubleWord& value) {
    constexpr double smallest = 1e-140, largest = 1e140;
    const double magnitude = std::abs(value.high);
    return magnitude == 0.0 || (magnitude >= smallest && magnitude <= largest);
}

/// The values in double words, and whether each lies where products of two such keep their
/// digits.
std::pair<std::vector<DoubleWord>, bool>
roundedToDoubleWords(const std::vector<__float128>& values) {
    std::vector<DoubleWord> words;
    words.reserve(values.size());
    bool within = true;
    for (const __float128 value : values) {
        // A zero, most of a profile's entries, rounds to itself: (±0, 0) without the soft
        // arithmetic of quadruple precision, which took 7e7 instructions for the profile of the
        // building of 12 rigid floors held by penalties.
        if (isZero(value)) {
            words.emplace_back(std::bit_cast<unsigned __int128>(value) >> 127 ? -0.0 : 0.0);
            continue;
        }
        words.emplace_back(value);
        within = within && withinDoubleWord(words.back());
    }
    return {std::move(words), within};
}

// Whether a pivot stands above the round-off that it inherits, `inherited` a bound of it in units
// of precision: each pivot's round-off, some units of its terms, reaches those formed from it,
// where a pivot's test of its own terms alone does not see it. Beside penalties of 1e50, a
// chain's pivot of some 20, of terms 6e15 from a pivot that kept the penalties' round-off of
// 1e16, came out 6.19e15, weighed a shape's residual 3e14 times too little, and a lowest mode of
// 0.006656674 passed as 0.006666667. The bound is first the terms of the pivot's diagonal and
// each l²·d weighed by the bound of d in place of d, which adds the errors as if none cancelled
// and grows through a long mesh, a plane truss of 600 panels past its pivots; where a pivot
// stands below it, that of the factor's own round-off: the factor so far is that of K + E, |E|
// within some units of |L|·|D|·|Lᵀ|, and a pivot dᵢ, 1/(eᵢᵀ·A⁻¹·eᵢ) of the rows up to it, moves
// by wᵀ·E·w, w = L⁻ᵀ·eᵢ, within |w|ᵀ·|L|·|D|·|Lᵀ|·|w| of those units.
// `terms` the most terms that an entry of the factor so far sums, whose round-off is within as
// many units.
/// The magnitude of a value for the bounds of `keepsInherited`, which need a few digits: of a
/// double, and of a double word its high part, in double precision, the range of the factor's
/// entries; of quadruple precision, in extended precision.
double boundSize(double value) {
    return std::abs(value);
}
double boundSize(const DoubleWord& value) {
    return std::abs(value.high);
}
long double boundSize(__float128 value) {
    return static_cast<long double>(value < 0 ? -value : value);
}
template <class Scalar>
using BoundOf = decltype(boundSize(Scalar()));
template <class Scalar>
bool keepsInherited(Scalar pivot, long double inherited, int terms) {
    const long double units = 2.0L * (terms + 2);
    const long double share = std::ldexp(units, std::is_same_v<Scalar, DoubleWord> ? -106 : -113);
    return static_cast<long double>(pivot < 0 ? -pivot : pivot) > share * inherited;
}

// The digits that a pivot keeps above the round-off that reaches it from the pivots before.
constexpr double carriedDigits = 1e3;

/// x·y exactly, as the rounded product and what it left (Dekker, Veltkamp's split of 113 bits at
/// 57).
std::pair<__float128, __float128> exactProduct(__float128 x, __float128 y) {
    const __float128 split = __float128(134217729.0) * __float128(1073741824.0) + __float128(1);
    const auto halves = [&](__float128 a) {
        const __float128 c = split * a;
        const __float128 high = c - (c - a);
        return std::pair{high, a - high};
    };
    const __float128 product = x * y;
    const auto [xh, xl] = halves(x);
    const auto [yh, yl] = halves(y);
    return {product, ((xh * yh - product) + xh * yl + xl * yh) + xl * yl};
}
/// a + b exactly, as the rounded sum and what it left (Knuth).
std::pair<__float128, __float128> exactSum(__float128 a, __float128 b) {
    const __float128 sum = a + b;
    const __float128 back = sum - a;
    return {sum, (a - (sum - back)) + (b - back)};
}

// Of a factor within the profile of its rows up to row `last`, as `factorInProfile` forms it, a
// bound of what the round-off that it and the sums of K left moves the pivot of `last` by: L·D·Lᵀ
// of the rows so far is exactly that of the entries + R, R its residual, and K that of the
// entries + `summed`, what their sums rounded away, so that the factor is exactly that of K + R -
// `summed`, and the pivot of `last`, 1/(eᵀ·A⁻¹·e) of the rows up to it, moves by
// wᵀ·(R - `summed`)·w to first order, w = L⁻ᵀ·e. The residual is summed exactly but for some
// 2⁻²⁰⁰ of its terms, each product of L, D and L exact but for some 2⁻²²⁰ of it. Where the worst
// that round-off may do, some units of |L|·|D|·|Lᵀ|, stands as large as the pivot, what it did is
// often none, or what the sums lost and elimination took away again: quadruple precision sums
// doubles of 2e31 and 3.5e22 exactly, and a chain's bar of 0.1 to three tied nodes beside them
// kept its pivot, where the worst bound took it for round-off. None beyond `mostResidualWork`
// products, `work` those so far.
std::optional<__float128>
residualBound(const std::vector<__float128>& entries, const std::vector<__float128>& original,
              const std::vector<__float128>& summed, const std::vector<int>& first,
              const std::vector<std::size_t>& start, std::vector<__float128>& residual,
              std::vector<__float128>& slack, std::vector<bool>& residualOf,
              const std::vector<__float128>& w, int lowest, int last, double& work) {
    constexpr double mostResidualWork = 2e7;
    const auto magnitude = [](__float128 x) { return x < 0 ? -x : x; };
    if (residual.empty()) {
        residual.assign(entries.size(), __float128(0));
        slack.assign(entries.size(), __float128(0));
        residualOf.assign(first.size(), false);
    }
    const auto at = [&](int i, int k) { return entries[start[i] + (k - first[i])]; };
    for (int k = lowest; k <= last; ++k) {
        if (residualOf[k] && k != last)
            continue;
        residualOf[k] = true;
        for (int m = first[k]; m <= k; ++m) {
            // Σ L(k,p)·d(p)·L(m,p) - K(k,m), L(k,k) and L(m,m) 1.
            __float128 high = 0, low = 0, size = 0;
            for (int p = std::max(first[k], first[m]); p <= m; ++p) {
                const __float128 lk = p == k ? __float128(1) : at(k, p);
                const __float128 lm = p == m ? __float128(1) : at(m, p);
                const __float128 d = at(p, p);
                if (isZero(lk) || isZero(lm) || isZero(d))
                    continue;
                const auto [h1, l1] = exactProduct(lk, d);
                const auto [h2, l2] = exactProduct(h1, lm);
                const auto [sum, error] = exactSum(high, h2);
                high = sum;
                low += error + l2 + l1 * lm;
                size += magnitude(h2);
            }
            work += m - std::max(first[k], first[m]) + 1;
            const auto [sum, error] = exactSum(high, -original[start[k] + (m - first[k])]);
            const __float128 value = sum + (error + low);
            residual[start[k] + (m - first[k])] = value;
            slack[start[k] + (m - first[k])] =
                (magnitude(value) + magnitude(summed[start[k] + (m - first[k])])) *
                    __float128(std::ldexp(1.0, -100)) +
                size * __float128(std::ldexp(1.0, -200));
        }
        if (work > mostResidualWork)
            return std::nullopt;
    }
    __float128 bound = 0;
    for (int k = lowest; k <= last; ++k) {
        if (isZero(w[k]))
            continue;
        for (int m = std::max(first[k], lowest); m <= k; ++m) {
            const std::size_t e = start[k] + (m - first[k]);
            const __float128 part =
                magnitude(w[k]) * magnitude(w[m]) * (magnitude(residual[e] - summed[e]) + slack[e]);
            bound += m == k ? part : 2 * part;
        }
    }
    // w itself, formed in quadruple precision, some units off where its products cancel.
    return bound * 2;
}

// L·D·Lᵀ by rows within the profile of the rows, `first` the first column of each and `start`
// where its entries begin, in place, which the factor fills no further: L below the diagonal and
// D on it, each pivot taken by `accept(pivot, terms)`, `terms` the sum of the magnitudes of those
// that form it, and where it stands above the round-off that the pivots above pass on to it
// (see `keepsInherited`), or, in quadruple precision where `roundedAway` gives what the sums of
// the entries rounded away, above the round-off that the factor and those sums actually left
// (see `residualBound`); false where one is not, `lostToCarried` set where it is the round-off
// carried to a pivot that refused it and no sums were given. The products of a zero are skipped,
// most of a profile's: each entry's sum runs over the entries of the row above it other than 0,
// which are listed as each row is done, in `places` where one is given, and over the zeros of its
// own row by a test. Beside penalties of 1e12 that hold the rigid floors of a building of 12
// storeys, 13 of the 21.6 million places that the sums passed held an entry of the row above other
// than 0. Each product is added as a·(-b), b negated once as its row is listed, where a·b was taken
// away: the same values, rounded alike, zeros' signs too.
template <class Scalar, class Accept>
bool factorInProfile(std::vector<Scalar>& entries, const std::vector<int>& first,
                     const std::vector<std::size_t>& start, const Accept& accept,
                     EntriesOtherThanZero<Scalar>* places = nullptr,
                     const std::vector<Scalar>* roundedAway = nullptr,
                     bool* lostToCarried = nullptr) {
    const int n = static_cast<int>(first.size());
    const auto magnitude = [](Scalar x) { return x < 0 ? -x : x; };
    std::vector<Scalar> scaled(n), solved, moved;
    // The bounds of `keepsInherited`, of a few digits, in double or extended precision, where the
    // factor's own arithmetic in double words or quadruple precision took some ten times the
    // instructions: beside penalties of 1e12, the counts of the 12 rigid floors 1 % more.
    std::vector<BoundOf<Scalar>> carried(n);
    int longest = 0;
    // Where the sums of K's entries are bounded, K itself and the round-off that the factor
    // actually left in each entry so far: see `residualBound`.
    constexpr bool residualsFormed = std::is_same_v<Scalar, __float128>;
    const bool byResiduals =
        residualsFormed && roundedAway && roundedAway->size() == entries.size();
    std::vector<Scalar> original, residual, slack;
    std::vector<bool> residualOf;
    double residualWork = 0.0;
    if (byResiduals)
        original = entries;
    EntriesOtherThanZero<Scalar> own;
    EntriesOtherThanZero<Scalar>& listed = places ? *places : own;
    listed.columns.clear();
    listed.negated.clear();
    listed.start.assign(1, 0);
    listed.start.reserve(n + 1);
    for (int i = 0; i < n; ++i) {
        const int firstOfRow = first[i];
        Scalar* row = entries.data() + start[i];
        // The rows above, as listed before this one.
        const int* const columns = listed.columns.data();
        const Scalar* const negated = listed.negated.data();
        for (int k = firstOfRow; k < i; ++k) {
            const int firstOfOther = first[k];
            const Scalar* other = entries.data() + start[k];
            SumOf<Scalar> sum(row[k - firstOfRow]);
            const std::size_t end = listed.start[k + 1];
            for (auto p = static_cast<std::size_t>(
                     std::lower_bound(columns + listed.start[k], columns + end, firstOfRow) -
                     columns);
                 p < end; ++p)
                if (const int m = columns[p]; !isZero(scaled[m]))
                    sum.addProduct(scaled[m], negated[p]);
            scaled[k] = sum.value();
            row[k - firstOfRow] = scaled[k] / other[k - firstOfOther];
        }
        SumOf<Scalar> pivot(row[i - firstOfRow]), terms(magnitude(row[i - firstOfRow]));
        BoundOf<Scalar> inherited = boundSize(row[i - firstOfRow]);
        for (int m = firstOfRow; m < i; ++m) {
            if (isZero(scaled[m]))
                continue;
            const Scalar term = scaled[m] * row[m - firstOfRow];
            pivot.subtract(term);
            terms.add(magnitude(term));
            const BoundOf<Scalar> l = boundSize(row[m - firstOfRow]);
            inherited += l * l * carried[m];
        }
        if (!accept(pivot.value(), terms.value()))
            return false;
        longest = std::max(longest, i - firstOfRow + 1);
        if (!keepsInherited(pivot.value(), inherited, longest)) {
            // |w|ᵀ·|L|·|D|·|Lᵀ|·|w|, w = L⁻ᵀ·eᵢ by the rows up to this one: see `keepsInherited`.
            if (solved.empty())
                solved.assign(n, Scalar(0)), moved.assign(n, Scalar(0));
            solved[i] = Scalar(1);
            int lowest = firstOfRow;
            for (int j = i; j >= lowest; --j) {
                if (isZero(solved[j]))
                    continue;
                const int firstOfOther = first[j];
                const Scalar* other = j == i ? row : entries.data() + start[j];
                lowest = std::min(lowest, firstOfOther);
                const Scalar size = magnitude(solved[j]);
                moved[j] += size;
                for (int m = firstOfOther; m < j; ++m)
                    if (const Scalar l = other[m - firstOfOther]; !isZero(l)) {
                        solved[m] -= l * solved[j];
                        moved[m] += magnitude(l) * size;
                    }
            }
            Scalar bound(0);
            for (int k = lowest; k <= i; ++k) {
                const Scalar d = k == i
                                     ? pivot.value()
                                     : entries[start[k] + static_cast<std::size_t>(k - first[k])];
                bound += magnitude(d) * moved[k] * moved[k];
                solved[k] = moved[k] = Scalar(0);
            }
            if (!keepsInherited(pivot.value(), static_cast<long double>(bound), longest)) {
                if (!byResiduals) {
                    if (lostToCarried)
                        *lostToCarried = true;
                    return false;
                }
                if constexpr (residualsFormed) {
                    // w again, for the round-off that the factor and the sums left.
                    solved[i] = Scalar(1);
                    for (int j = i; j >= lowest; --j) {
                        if (isZero(solved[j]))
                            continue;
                        const Scalar* other = j == i ? row : entries.data() + start[j];
                        for (int m = first[j]; m < j; ++m)
                            if (const Scalar l = other[m - first[j]]; !isZero(l))
                                solved[m] -= l * solved[j];
                    }
                    row[i - firstOfRow] = pivot.value();
                    const std::optional<Scalar> actual =
                        residualBound(entries, original, *roundedAway, first, start, residual,
                                      slack, residualOf, solved, lowest, i, residualWork);
                    for (int k = lowest; k <= i; ++k)
                        solved[k] = Scalar(0);
                    if (!actual || !(magnitude(pivot.value()) > Scalar(carriedDigits) * *actual))
                        return false;
                    bound = *actual * Scalar(std::ldexp(1.0, 113));
                }
            }
            inherited = boundSize(bound);
        }
        carried[i] = inherited;
        row[i - firstOfRow] = pivot.value();
        for (int m = firstOfRow; m < i; ++m)
            if (!isZero(row[m - firstOfRow])) {
                listed.columns.push_back(m);
                listed.negated.push_back(-row[m - firstOfRow]);
            }
        listed.start.push_back(listed.columns.size());
    }
    return true;
}
/// The negative pivots of L·D·Lᵀ of `entries` within their profile, as `factorInProfile` forms it,
/// each pivot taken where it keeps `countUnits` of the terms that it sums; none where one does not.
/// The magnitudes of those terms, pivot by pivot, in `terms` where given.
template <class Scalar>
std::optional<int> negativePivotsKept(std::vector<Scalar>& entries, const std::vector<int>& first,
                                      const std::vector<std::size_t>& start, double countUnits,
                                      std::vector<Scalar>* terms = nullptr) {
    int negative = 0;
    if (terms)
        terms->clear();
    const auto accept = [&](Scalar pivot, Scalar formedBy) {
        const Scalar magnitude = pivot < 0 ? -pivot : pivot;
        if (!(magnitude > Scalar(countUnits) * formedBy))
            return false;
        negative += pivot < 0 ? 1 : 0;
        if (terms)
            terms->push_back(formedBy);
        return true;
    };
    if (!factorInProfile(entries, first, start, accept))
        return std::nullopt;
    return negative;
}
// Of a factor that `factorInProfile` left, `terms` the magnitudes that formed each pivot, whether
// each pivot outweighs by `digits` the round-off that it carries: its own, `unit` of its terms,
// and that of the pivots before it, which reach it through the entries of L that eliminate them
// and through those of its row that their elimination formed. A pivot may keep its digits of its
// own terms and still be round-off carried from one before: beside ties of 1e50 that ate a bar of
// 20, a chain's pivot of K in quadruple precision after the tie came out 1e16 for some 20.
template <class Scalar>
bool pivotsOutweighCarriedRoundOff(const std::vector<Scalar>& entries,
                                   const std::vector<int>& first,
                                   const std::vector<std::size_t>& start,
                                   const std::vector<Scalar>& terms, Scalar unit, Scalar digits) {
    const int n = static_cast<int>(first.size());
    if (terms.size() != static_cast<std::size_t>(n))
        return false;
    const auto magnitude = [](Scalar x) { return x < 0 ? -x : x; };
    const auto pivotOf = [&](int k) { return entries[start[k] + (k - first[k])]; };
    std::vector<Scalar> carried(n, Scalar(0));
    for (int i = 0; i < n; ++i) {
        const Scalar* row = entries.data() + start[i];
        Scalar error = unit * terms[i];
        for (int m = first[i]; m < i; ++m) {
            const Scalar lower = row[m - first[i]];
            if (lower == 0)
                continue;
            const Scalar* other = entries.data() + start[m];
            // The entry of the row before its division by the pivot of m, the error that the
            // pivots before m carried into it, and the magnitude of the terms that formed it.
            Scalar formed = 0, sum = 0;
            for (int p = std::max(first[i], first[m]); p < m; ++p) {
                const Scalar product = magnitude(row[p - first[i]] * other[p - first[m]]);
                formed += product * carried[p];
                sum += product * magnitude(pivotOf(p));
            }
            formed += unit * (magnitude(lower * pivotOf(m)) + 2 * sum);
            error += lower * lower * carried[m] + 2 * magnitude(lower) * formed;
        }
        carried[i] = error;
        if (!(magnitude(pivotOf(i)) > digits * error))
            return false;
    }
    return true;
}
// What of a shape's modal mass may lie beyond the motions that strain no element where it is one
// of them but for round-off: a free brick's rigid-body modes held 5e-16 beside them.
constexpr double rigidShare = 1e-12;
/// The shift of K - σ·M where K holds rigid-body motions: σ·M some 1e-26 of K's largest diagonal.
constexpr double shiftShare = 1e-26;
/// The share of the highest eigenvalue found below which a mode's is 0.
constexpr double zeroModeShare = 1e-6;
/// How far beyond what a backward-stable solution makes of a mode of 0 an eigenvalue below that
/// share may lie and still be 0, where it is not its shape's quotient.
constexpr double zeroModeUnits = 1e3;
/// How far of itself an eigenvalue below that share may lie from its shape's Rayleigh quotient and
/// be a mode of 0.
constexpr double quotientShare = 1e-7;
/// How far the shapes may be from M-orthonormal.
constexpr double largestSkew = 1e-8;
/// How many times the energy that holding a tie's round-off break may cost the held quotient of a
/// shape may lie above its refined quotient.
constexpr double heldCostUnits = 2.0;
/// The share of its M-norm that a shape keeps M-orthogonal to the rigid-body motions for it to
/// hold a mode of its own.
constexpr double leastShare = 1e-2;
/// The steps of inverse iteration by K of the elements in quadruple precision that a mode which
/// round-off leaves uncertain is given: the stiff modes' shares in a shape, which the bound of its
/// turn weighs as if they were of the mode beside it, fall by its eigenvalue over theirs each, and
/// a floor's first mode beside a beam 1e8 times as stiff took three.
constexpr int inverseSteps = 4;
/// Beyond those, the steps alone, without the shapes, go on while each leaves the uncertain
/// mode's bound below this share of what it was, up to `mostInverseSteps`: beside two bricks 1e12
/// times as stiff, a shell plate on springs asked for its lowest mode alone, 0.04647285, beside
/// 0.0973 and 0.1008, gave 0.0464838 after four steps, 1.5e-3 of itself uncertain, and was
/// refused, where each step by the steps alone took some three quarters off the bound and the
/// ninth passed it. The shapes' span, whose bounds rise and fall from step to step, takes four.
constexpr double boundFall = 0.9;
constexpr int mostInverseSteps = 16;
/// The steps of correction by the residuals of K·φ formed again from the elements' geometry
/// that a mode which inverse iteration leaves uncertain is given.
constexpr int correctionSteps = 2;
/// The share of its M-norm that a correction keeps beyond the shapes and the corrections before
/// it for it to add a direction of its own.
constexpr double leastCorrection = 1e-20;
/// The share of what the digits given allow beyond which a bound that passes a mode is near
/// enough to them to refine it further: the bound takes the gap to the modes beside it from those
/// found, and the next mode of the model may lie nearer.
constexpr double nearShare = 0.1;
/// How far a Rayleigh quotient may lie from the eigenvalue for the value given, of 7 digits each
/// rounded by up to half a unit of its last, to stay within 1e-6 of it.
double allowedDistance(double size) {
    constexpr double digitsGiven = 1e-6;
    constexpr int printedDigits = 7;
    return size > 0.0 ? digitsGiven * size -
                            0.5 * std::pow(10.0, std::floor(std::log10(size)) - (printedDigits - 1))
                      : 0.0;
}

/// Adds to `product` the products with the columns of x of the entries that `forEachEntry`
/// gives to the function it is called with, as (row, column, value), a few columns side by side,
/// and the sums of the terms' magnitudes to `absolute` where given. Each sum takes its terms in
/// the order given, as a product of one column would, and so has its value. Each term is added
/// to the row where it falls, which the widest vectors do not speed: the 300 DOFs of a mesh of
/// bricks took 1.6 times the instructions in them.
template <class ForEachEntry>
void multiplyEntries(const Matrix& x, Matrix& product, Matrix* absolute,
                     const ForEachEntry& forEachEntry) {
    constexpr int widest = 16;
    SideBySide side;
    for (int first = 0; first < x.noCols(); first += side.width) {
        side.take(x, first, SideBySide::widthFor(x.noCols() - first, widest), true);
        side.dispatch(
            [&]<int Width>() {
                double* sums = side.products.data();
                double* sizes = side.sizes.data();
                forEachEntry([&](int row, int column, double value) {
                    const std::size_t at = static_cast<std::size_t>(row) * Width;
                    if (absolute)
                        SideBySide::addTerms<Width>(value, side.operandsOf(column), sums + at,
                                                    sizes + at);
                    else
                        SideBySide::addTerms<Width>(value, side.operandsOf(column), sums + at);
                });
            },
            false);
        if (absolute)
            side.give(product, *absolute);
        else
            for (int i = 0; i < side.n; ++i)
                side.give(side.products.data() + static_cast<std::size_t>(i) * side.width, i,
                          product);
    }
}

bool allFinite(const Matrix& x) {
    return std::all_of(x.data(), x.data() + x.numEntries(),
                       [](double entry) { return std::isfinite(entry); });
}

/// Gives `add` the entries of m over the equations of `id` a column after another, and in each
/// a row after another, less those of 0 where `skipZeros`: of finite operands, a term of 0
/// changes no sum that starts from 0.
template <class Add>
void entriesOf(const Matrix& m, const ID& id, int n, bool skipZeros, ElementEquations& equations,
               const Add& add) {
    const int size = std::min({id.Size(), m.noRows(), m.noCols()});
    equations.of(id, size, n);
    const std::size_t count = equations.local.size();
    for (std::size_t b = 0; b < count; ++b) {
        const double* column = m.column(equations.local[b]);
        for (std::size_t a = 0; a < count; ++a)
            if (const double value = column[equations.local[a]]; value != 0.0 || !skipZeros)
                add(equations.equation[a], equations.equation[b], value);
    }
}

/// Whether products K·u formed in extended precision, for sets u of `size` one after another, are
/// those of the tangent to the round-off of forming it, some ε of |K|·|u|.
bool agreesWithTangent(const std::vector<long double>& exact, const Matrix& tangent,
                       const std::vector<double>& displacements, int size,
                       std::vector<double>& products, std::vector<double>& magnitudes) {
    constexpr double share = 1e-10;
    // Each row's sums take their terms column after column, the rows side by side, in the
    // caller's room for them.
    products.resize(size);
    magnitudes.resize(size);
    for (std::size_t first = 0; first < displacements.size(); first += size) {
        std::fill(products.begin(), products.end(), 0.0);
        std::fill(magnitudes.begin(), magnitudes.end(), 0.0);
        for (int k = 0; k < size; ++k) {
            const double* const column = tangent.column(k);
            const double u = displacements[first + k];
            for (int i = 0; i < size; ++i) {
                const double term = column[i] * u;
                products[i] += term;
                magnitudes[i] += std::abs(term);
            }
        }
        double scale = 0.0;
        for (int i = 0; i < size; ++i)
            scale = std::max(scale, magnitudes[i]);
        for (int i = 0; i < size; ++i)
            if (!(std::abs(static_cast<double>(exact[first + i]) - products[i]) <= share * scale))
                return false;
    }
    return true;
}

/// `agreesWithTangent` of the unit displacements, one a column: each column of K in extended
/// precision is that of the tangent to within its largest entry's round-off.
bool agreesWithColumns(std::span<const long double> exact, const Matrix& tangent, int size) {
    constexpr double share = 1e-10;
    for (int k = 0; k < size; ++k) {
        double scale = 0.0;
        for (int i = 0; i < size; ++i)
            scale = std::max(scale, std::abs(tangent(i, k)));
        for (int i = 0; i < size; ++i)
            if (!(std::abs(static_cast<double>(exact[static_cast<std::size_t>(k) * size + i]) -
                           tangent(i, k)) <= share * scale))
                return false;
    }
    return true;
}

/// Where the element forms K·u from its geometry, the columns of its K in extended precision,
/// K·e_k, one after another in `columns`, where they are its tangent's to within the round-off of
/// forming it; false otherwise. `units` holds the unit displacements, and is only read.
/// The same, written to `columns`, of the element's DOFs squared entries.
/// Of a constraint's penalty as well where `penalties`: its tangent rounds each product of α and
/// two coefficients to double precision, where the columns keep them to extended precision.
bool exactColumns(FE_Element& element, const Matrix& tangent, std::vector<long double>& units,
                  std::span<long double> columns, bool penalties = false) {
    const int size = element.getID().Size();
    if ((!penalties && !element.holdsElement()) || size <= 0 || tangent.noRows() != size ||
        tangent.noCols() != size)
        return false;
    // The unit displacements stay from an element of the same size before.
    const auto count = static_cast<std::size_t>(size) * size;
    if (units.size() != count) {
        units.assign(count, 0.0L);
        for (int k = 0; k < size; ++k)
            units[static_cast<std::size_t>(k) * size + k] = 1.0L;
    }
    return columns.size() == count && element.multiplyStiffnessExactly(units, columns) &&
           agreesWithColumns(columns, tangent, size);
}
bool exactColumns(FE_Element& element, const Matrix& tangent, std::vector<long double>& units,
                  std::vector<long double>& columns, bool penalties = false) {
    const int size = element.getID().Size();
    columns.resize(size > 0 ? static_cast<std::size_t>(size) * size : 0);
    return exactColumns(element, tangent, units, std::span<long double>(columns), penalties);
}

/// The place of each of `n` equations in `order`, the equations one after another; none where
/// `order` is not of them all.
std::vector<int> placesOf(const ID& order, int n) {
    if (order.Size() != n)
        return {};
    std::vector<int> place(n, -1);
    for (int k = 0; k < n; ++k)
        if (order(k) >= 0 && order(k) < n)
            place[order(k)] = k;
    if (std::count(place.begin(), place.end(), -1) > 0)
        return {};
    return place;
}

// Where the squares overflow, as of M·φ beside a mass of 1e300, in extended precision: a norm of
// infinity made every residual beside it nothing.
template <typename Entry>
double normOf(int n, const Entry& entry) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += entry(i) * entry(i);
    if (std::isfinite(sum))
        return std::sqrt(sum);
    long double extended = 0.0L;
    for (int i = 0; i < n; ++i)
        extended += static_cast<long double>(entry(i)) * entry(i);
    return static_cast<double>(std::sqrt(extended));
}

double norm(const Matrix& columns, int j) {
    return normOf(columns.noRows(), [&](int i) { return columns(i, j); });
}

/// Whether column `j` holds an entry other than 0 (a NaN counts as one).
bool holdsEntry(const Matrix& columns, int j) {
    for (int i = 0; i < columns.noRows(); ++i)
        if (columns(i, j) != 0.0)
            return true;
    return false;
}

double dot(const Matrix& a, int i, const Matrix& b, int j) {
    double sum = 0.0;
    for (int k = 0; k < a.noRows(); ++k)
        sum += a(k, i) * b(k, j);
    return sum;
}

/// Φᵀ·(M·Φ) of the columns of `x` and `xMass`, in extended precision, a row after another.
std::vector<long double> gramOf(const Matrix& x, const Matrix& xMass) {
    const int m = x.noCols();
    std::vector<long double> gram(static_cast<std::size_t>(m) * m, 0.0L);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j)
            for (int k = 0; k < x.noRows(); ++k)
                gram[static_cast<std::size_t>(i) * m + j] +=
                    static_cast<long double>(x(k, i)) * xMass(k, j);
    return gram;
}

/// The negative eigenvalues of the symmetric matrix `a` of `m` rows, a row after another, by the
/// inertia of its L·D·Lᵀ with the pivots of one row or two of Bunch and Parlett; none where a
/// pivot is below `share` of its largest entry.
std::optional<int> negativeEigenvalues(std::vector<long double> a, int m, long double share) {
    // (1 + √17)/8, which bounds the growth of the entries.
    constexpr long double alpha = 0.6403882032022076L;
    long double largest = 0.0L;
    for (const long double entry : a)
        largest = std::max(largest, std::abs(entry));
    // A step of one row leaves a symmetric matrix so to the bit, as its two products of an entry
    // are of the same factors: while it is, only its entries below the diagonal are formed and
    // read, half the work; a step of two rows may not, and the whole matrix is formed after.
    bool symmetric = true;
    for (int i = 0; i < m && symmetric; ++i)
        for (int j = 0; j < i && symmetric; ++j)
            symmetric =
                a[static_cast<std::size_t>(i) * m + j] == a[static_cast<std::size_t>(j) * m + i];
    // Each step writes the rows and columns left, in their order, into a matrix of their own size,
    // which the next takes in turn.
    std::vector<long double> next(a.size()), beside(m);
    int negative = 0;
    for (int size = m; size > 0;) {
        const auto row = [&](int i) { return a.data() + static_cast<std::size_t>(i) * size; };
        // The largest entry on the diagonal and beside it, the first of each in the order of the
        // rows, and of a row's columns.
        int onDiagonal = 0, first = 0, second = 0;
        long double diagonal = -1.0L, across = 0.0L;
        for (int i = 0; i < size; ++i) {
            const long double* const entries = row(i);
            if (std::abs(entries[i]) > diagonal) {
                diagonal = std::abs(entries[i]);
                onDiagonal = i;
            }
            if (symmetric) {
                for (int j = 0; j < i; ++j)
                    if (const long double value = std::abs(entries[j]);
                        value > across || (value == across && j < first)) {
                        across = value;
                        first = j;
                        second = i;
                    }
            } else
                for (int j = i + 1; j < size; ++j)
                    if (std::abs(entries[j]) > across) {
                        across = std::abs(entries[j]);
                        first = i;
                        second = j;
                    }
        }
        if (!(std::max(diagonal, across) > share * largest))
            return std::nullopt;
        const bool onePivot = diagonal >= alpha * across;
        const int left = size - (onePivot ? 1 : 2);
        const auto written = [&](int i) {
            return next.data() + static_cast<std::size_t>(i) * left;
        };
        if (onePivot && symmetric) {
            const int p = onDiagonal;
            const long double pivot = row(p)[p];
            negative += pivot < 0.0L ? 1 : 0;
            for (int k = 0; k < left; ++k)
                beside[k] = k < p ? row(p)[k] : row(k + 1)[p];
            for (int q = 0; q < left; ++q) {
                const long double* const entries = row(q < p ? q : q + 1);
                long double* const out = written(q);
                const long double along = beside[q];
                const int split = std::min(p, q + 1);
                for (int t = 0; t < split; ++t)
                    out[t] = entries[t] - along * beside[t] / pivot;
                for (int t = split; t <= q; ++t)
                    out[t] = entries[t + 1] - along * beside[t] / pivot;
            }
        } else if (onePivot) {
            const int p = onDiagonal;
            const long double* const pivotRow = row(p);
            const long double pivot = pivotRow[p];
            negative += pivot < 0.0L ? 1 : 0;
            for (int q = 0; q < left; ++q) {
                const long double* const entries = row(q < p ? q : q + 1);
                long double* const out = written(q);
                const long double along = entries[p];
                for (int t = 0; t < left; ++t) {
                    const int j = t < p ? t : t + 1;
                    out[t] = entries[j] - along * pivotRow[j] / pivot;
                }
            }
        } else {
            // The whole matrix, of which the steps of one row formed the lower half.
            if (symmetric)
                for (int i = 0; i < size; ++i)
                    for (int j = 0; j < i; ++j)
                        row(j)[i] = row(i)[j];
            symmetric = false;
            // A block of two whose determinant is below 0 has an eigenvalue of each sign.
            const long double *const firstRow = row(first), *const secondRow = row(second);
            const long double aa = firstRow[first], ab = firstRow[second], bb = secondRow[second],
                              determinant = aa * bb - ab * ab;
            negative += determinant < 0.0L ? 1 : aa + bb < 0.0L ? 2 : 0;
            const auto kept = [&](int k) {
                return k + (k >= first ? 1 : 0) + (k + 1 >= second ? 1 : 0);
            };
            for (int q = 0; q < left; ++q) {
                const long double* const entries = row(kept(q));
                const long double xi = entries[first], yi = entries[second];
                const long double u = (bb * xi - ab * yi) / determinant,
                                  v = (aa * yi - ab * xi) / determinant;
                long double* const out = written(q);
                for (int t = 0; t < left; ++t) {
                    const int j = kept(t);
                    out[t] = entries[j] - (u * firstRow[j] + v * secondRow[j]);
                }
            }
        }
        a.swap(next);
        size = left;
    }
    return negative;
}

/// The inverse of a matrix of `m` rows, by Gauss-Jordan with the largest pivot of each column;
/// none where a pivot is `least` of the largest diagonal or below.
std::vector<long double> inverseOf(std::vector<long double> a, int m, long double least = 1e-12L) {
    const auto at = [m](int i, int j) { return static_cast<std::size_t>(i) * m + j; };
    std::vector<long double> inverse(static_cast<std::size_t>(m) * m, 0.0L);
    long double largest = 0.0L;
    for (int i = 0; i < m; ++i) {
        inverse[at(i, i)] = 1.0L;
        largest = std::max(largest, std::abs(a[at(i, i)]));
    }
    for (int c = 0; c < m; ++c) {
        int pivot = c;
        for (int i = c + 1; i < m; ++i)
            if (std::abs(a[at(i, c)]) > std::abs(a[at(pivot, c)]))
                pivot = i;
        if (!(std::abs(a[at(pivot, c)]) > least * largest))
            return {};
        for (int j = 0; j < m; ++j) {
            std::swap(a[at(c, j)], a[at(pivot, j)]);
            std::swap(inverse[at(c, j)], inverse[at(pivot, j)]);
        }
        const long double scale = 1.0L / a[at(c, c)];
        for (int j = 0; j < m; ++j) {
            a[at(c, j)] *= scale;
            inverse[at(c, j)] *= scale;
        }
        for (int i = 0; i < m; ++i)
            if (const long double f = a[at(i, c)]; i != c && f != 0.0L)
                for (int j = 0; j < m; ++j) {
                    a[at(i, j)] -= f * a[at(c, j)];
                    inverse[at(i, j)] -= f * inverse[at(c, j)];
                }
    }
    return inverse;
}

/// The inverse of the Gram matrix `a` of `m` motions, each of whose masses may lie far from the
/// others': that of D^-1/2·a·D^-1/2, D its diagonal, which tells motions that the others make
/// from those that are only lighter. None where a motion has no mass.
std::vector<long double> inverseOfGram(std::vector<long double> a, int m,
                                       long double least = 1e-12L) {
    const auto at = [m](int i, int j) { return static_cast<std::size_t>(i) * m + j; };
    std::vector<long double> scale(m);
    for (int i = 0; i < m; ++i) {
        if (!(a[at(i, i)] > 0.0L))
            return {};
        scale[i] = 1.0L / std::sqrt(a[at(i, i)]);
    }
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j)
            a[at(i, j)] *= scale[i] * scale[j];
    std::vector<long double> inverse = inverseOf(std::move(a), m, least);
    for (int i = 0; i < static_cast<int>(inverse.empty() ? 0 : m); ++i)
        for (int j = 0; j < m; ++j)
            inverse[at(i, j)] *= scale[i] * scale[j];
    return inverse;
}

/// The sums of the diagonals of the elements' tangents at each of `size` rows, of each element
/// that `forEach` gives to the function it is called with, as (rows, tangent, count): the rows of
/// its DOFs, those outside [0, size) left out.
template <class ForEach>
std::vector<double> diagonalSums(ForEach forEach, int size) {
    std::vector<double> sums(static_cast<std::size_t>(size), 0.0);
    forEach([&](const ID& rows, const Matrix& tangent, int count) {
        for (int a = 0; a < count; ++a)
            if (rows(a) >= 0 && rows(a) < size)
                sums[static_cast<std::size_t>(rows(a))] += tangent(a, a);
    });
    return sums;
}

/// Of the sets that a merge took `into` (each set's index, or the one it merged into), those kept,
/// in order; `mergedInto` takes each set's number among them.
std::vector<int> setsKept(const std::vector<int>& into, std::vector<int>& mergedInto) {
    const std::size_t sets = into.size();
    std::vector<int> numbered(sets, -1), kept;
    for (std::size_t set = 0; set < sets; ++set)
        if (into[set] == static_cast<int>(set)) {
            numbered[set] = static_cast<int>(kept.size());
            kept.push_back(static_cast<int>(set));
        }
    mergedInto.resize(sets);
    for (std::size_t set = 0; set < sets; ++set)
        mergedInto[set] = numbered[static_cast<std::size_t>(into[set])];
    return kept;
}

} // namespace

// The columns stay for the factors and counts after the first, each of which formed them again:
// the building of 12 rigid floors, its 300 columns' some 43,000 entries, spent 8 % of its time
// in eigen 2 under penalties forming them. They are formed where they stay, which copies none.
// Beyond some four megabytes of them, the rest are formed each time.
const long double* ModeCheck::columnsOf(FE_Element& element, std::size_t index,
                                        const Matrix& tangent, std::vector<long double>& units,
                                        std::vector<long double>& columns) {
    constexpr std::size_t mostKept = std::size_t{1} << 18;
    constexpr std::size_t notKept = std::numeric_limits<std::size_t>::max(),
                          noColumns = notKept - 1;
    if (keptColumnsAt.empty()) {
        const std::vector<Matrix>& tangents = elementStiffnesses();
        std::size_t entries = 0;
        for (const Matrix& each : tangents)
            entries += static_cast<std::size_t>(each.noRows()) * each.noRows();
        keptColumnsAt.assign(tangents.size(), notKept);
        keptColumnRoom = std::min(entries, mostKept);
        keptColumnEntries = std::make_unique_for_overwrite<long double[]>(keptColumnRoom);
        keptColumnsUsed = 0;
    }
    const int size = element.getID().Size();
    const std::size_t count = size > 0 ? static_cast<std::size_t>(size) * size : 0;
    if (index >= keptColumnsAt.size() || keptColumnsUsed + count > keptColumnRoom)
        return exactColumns(element, tangent, units, columns, true) ? columns.data() : nullptr;
    if (const std::size_t at = keptColumnsAt[index]; at != notKept)
        return at == noColumns ? nullptr : keptColumnEntries.get() + at;
    long double* const kept = keptColumnEntries.get() + keptColumnsUsed;
    if (!exactColumns(element, tangent, units, std::span<long double>(kept, count), true)) {
        keptColumnsAt[index] = noColumns;
        return nullptr;
    }
    keptColumnsAt[index] = keptColumnsUsed;
    keptColumnsUsed += count;
    return kept;
}

// Where the motions that strain nothing moved bodies by the search's round-off alone, the modes
// that the check refused are judged once more with those bodies held still: of a lattice pinned by
// a penalty of 1e100, a node of it free to swing on a bar of 0, the turn moved four DOFs by 1.5e-21
// beside 1e-2, which the penalty gave a quotient of 4e58, the swing 3.2e54, and every solver's
// modes were refused, where 0 0 477.7994 1379.310 are right. Only after a refusal: held still, the
// zero modes of a lattice under penalties of 1e8 and 1e12 led the modes beside them, right as the
// solver gave them, to a refusal. Where the second judgement refuses them too, the first one's
// refusal and state stand.
bool ModeCheck::check(int numModes, const char* caller) {
    std::string refusal;
    {
        HeldMessages held;
        const bool passed = checkOnce(numModes, caller);
        if (passed || !roundOffMoved || !lowest) {
            held.release();
            return passed;
        }
        refusal = held.heldText();
    }
    {
        HeldMessages again;
        roundOffStill = true;
        const bool passed = checkOnce(numModes, caller);
        roundOffStill = false;
        if (passed) {
            again.release();
            return true;
        }
    }
    {
        HeldMessages dropped;
        checkOnce(numModes, caller);
    }
    theErrorStream << refusal;
    return false;
}

// Of the lowest modes, where the check that took the bound of K with its rigid-body motions held
// by a penalty refuses them, they are judged again by K - σ·M alone, whose refusal leads to the
// modes found again: of a grid of bars under Transformation beside a bar of 1e30, the held bound
// passed 6.8e-23 1.0001e6, which the count then refused as unbalanced, where K - σ·M bounded
// neither and more modes found gave 0 5.377176 right. The highest keep the held bound's
// refusal: beside a node held across a bar of 1e30, K - σ·M passed 1.501220e+05 for 150116.34.
//
// Of the highest modes, where the count refuses the lowest found as not among them, bisection by
// the counts locates the eigenvalue missed in its place, and the modes with its shape stepped
// about it are judged as a solution's; the refusal stands where they do not pass.
bool ModeCheck::checkOnce(int numModes, const char* caller) {
    // Nor is a shape of 0 a mode, whatever its eigenvalue: it balances every residual, and no
    // check of the modes tells it from one of its own. Solved for more modes than asked, the dense
    // solution gave the first of a chain's three of 0 a shape of 0, and the lowest three passed
    // as 0 0 0, where the third is 200. It is judged once the modes passed: refused before the
    // check, it took the place of the refusal that sends the routes after it their own way, and
    // a chain beside bars of 1e100 and 1e200 whose mode of 20 they give was refused.
    const auto shapeOfZero = [&] {
        for (int j = 0; j < eigenvalues.Size() && j < shapes.noCols(); ++j)
            if (std::isfinite(eigenvalues(j)) && eigenvalues(j) != infiniteEigenvalue &&
                !holdsEntry(shapes, j)) {
                report("WARNING ", caller, "::eigen() - mode ", j + 1, " of ",
                       theSystem.getClassType(), ", ", eigenvalues(j),
                       ", is not a mode of the model: its shape is 0\n");
                return true;
            }
        return false;
    };
    motionsHeldTaken = false;
    {
        HeldMessages refusal;
        missedAbove.reset();
        separatedStanding = false;
        roundOffMoved = false;
        const bool passed = checkModes(numModes, caller);
        if (!passed && !lowest && missedAbove && !locatedModes) {
            Vector values;
            Matrix modes;
            if (locateMissedHighest(values, modes)) {
                bool located = false;
                {
                    HeldMessages again;
                    locatedModes.emplace(std::move(values), std::move(modes));
                    located = checkModes(numModes, caller);
                    locatedModes.reset();
                    if (located)
                        again.release();
                }
                if (located)
                    return !shapeOfZero();
                // The modes refused, as the solver gave them, for what the caller asks of them.
                HeldMessages dropped;
                checkModes(numModes, caller);
            }
        }
        if (passed || !motionsHeldTaken || !lowest) {
            refusal.release();
            return passed && !reportZeroModesMissed(caller) && constraintsKeptAsLeft(caller) &&
                   !shapeOfZero();
        }
    }
    withoutMotionsHeld = true;
    const bool passed = checkModes(numModes, caller);
    withoutMotionsHeld = false;
    return passed && !reportZeroModesMissed(caller) && constraintsKeptAsLeft(caller) &&
           !shapeOfZero();
}

// The motions that strain no element, where M holds each, are modes of exactly 0, as many as
// they are: the lowest modes hold as many of them as were asked for, up to that number, and the
// highest as many as are left of them above the modes not asked for. A shape found mostly among
// those motions is one of them. Beside a bar of 2e21 and penalties of 1e6 that the lattice's one
// turn about its pinned node strains not, `-genBandArpack 1` gave its second mode, 1.75e-14, for
// its first, 0, with success; beside a bar of 1.5e10 whose round-off reaches 1e-5 of a soft one's,
// of eleven modes, four of them 0, `-findLargest 10` gave four modes mostly of 0 with success,
// the mode of 7.269464e-15 missed for one of 8.495824e-18.
bool ModeCheck::reportZeroModesMissed(const char* caller) {
    constexpr double mostlyRigid = 0.5, nearZeroLevel = 1e3;
    const int numModes = eigenvalues.Size();
    if (numModes == 0 || shapes.noCols() != numModes || multipliers.Size() > 0)
        return false;
    // Where every mode found stands well clear of the level at which round-off leaves it no
    // digits, the count below the highest took each mode of 0 below it, and the search for the
    // motions, which takes a frame's every element, is not made: of a frame of 6 bays and 30
    // storeys it took 1.0e6 of the check's 1.4e6 instructions.
    // The mode found nearest 0 is the one weighed against that level.
    int nearest = 0;
    for (int j = 1; j < numModes; ++j)
        if (!(std::abs(eigenvalues(j)) >= std::abs(eigenvalues(nearest))))
            nearest = j;
    if (std::abs(eigenvalues(nearest)) > nearZeroLevel * zeroLevel(nearest))
        return false;
    const RigidMotions& motions = motionsStrainingNothing();
    const int m = motions.motions.noCols();
    if (m == 0 || motions.inverseGram.empty())
        return false;
    int found = 0, firstStrained = -1;
    for (int j = 0; j < numModes; ++j) {
        if (!std::isfinite(eigenvalues(j)) || eigenvalues(j) == infiniteEigenvalue)
            return false;
        if (shareBeyondRigidMotions(j) <= mostlyRigid)
            ++found;
        else if (eigenvalues(j) < 0.0)
            return false;
        else if (firstStrained < 0 || eigenvalues(j) < eigenvalues(firstStrained))
            firstStrained = j;
    }
    if (lowest) {
        const int held = std::min(m, numModes);
        if (found >= held || firstStrained < 0)
            return false;
        report("WARNING ", caller, "::eigen() - ", m,
               m == 1 ? " motion of the model strains no element and is a mode of 0"
                      : " motions of the model strain no element and are modes of 0",
               ", but ", found, " of the ", numModes, " lowest modes found ",
               found == 1 ? "is" : "are", " such a motion: a mode of 0 was missed");
        if (const int missedAt = zeroModeMissedAt(motions); missedAt >= 0) {
            report(", whose motion is largest");
            reportPlaceOf(missedAt);
        }
        report(", and mode ", firstStrained + 1, ", ", eigenvalues(firstStrained),
               ", which strains the model, is not among its lowest\n");
        return true;
    }
    const int finite = finiteEigenvalues();
    if (finite < numModes)
        return false;
    const int held = std::max(m - (finite - numModes), 0);
    if (found <= held)
        return false;
    report("WARNING ", caller, "::eigen() - ", m,
           " motions of the model strain no element and are ", "modes of 0, of which ", held,
           " lie among the highest ", numModes, " of its ", finite, " modes, but ", found,
           " modes found are mostly such motions: a mode above 0 was "
           "missed\n");
    return true;
}

// Of each motion ψ, what lies M-orthogonal to the shapes found, ψ - Σ φ·(φᵀMψ)/(φᵀMφ): the motion
// that keeps most of its modal mass so is the mode of 0 missed, and where it moves most is what a
// user is to hold.
int ModeCheck::zeroModeMissedAt(const RigidMotions& motions) const {
    constexpr double beyondShare = 1e-8;
    const int n = std::min(motions.motions.noRows(), shapes.noRows()), m = motions.motions.noCols(),
              numModes = shapes.noCols();
    std::vector<long double> modalMass(numModes, 0.0L);
    for (int j = 0; j < numModes; ++j)
        for (int k = 0; k < n; ++k)
            modalMass[j] += static_cast<long double>(shapes(k, j)) * massProducts(k, j);
    int missedAt = -1;
    long double largestShare = beyondShare;
    std::vector<long double> beyond(n);
    for (int c = 0; c < m; ++c) {
        long double own = 0.0L, kept = 0.0L;
        for (int k = 0; k < n; ++k) {
            beyond[k] = motions.motions(k, c);
            own += static_cast<long double>(motions.motions(k, c)) * motions.mass(k, c);
        }
        std::vector<long double> along(numModes, 0.0L);
        for (int j = 0; j < numModes; ++j) {
            if (!(modalMass[j] > 0.0L))
                continue;
            for (int k = 0; k < n; ++k)
                along[j] += static_cast<long double>(massProducts(k, j)) * motions.motions(k, c);
            along[j] /= modalMass[j];
            for (int k = 0; k < n; ++k)
                beyond[k] -= along[j] * shapes(k, j);
        }
        for (int k = 0; k < n; ++k) {
            long double mass = motions.mass(k, c);
            for (int j = 0; j < numModes; ++j)
                mass -= along[j] * massProducts(k, j);
            kept += beyond[k] * mass;
        }
        if (!(own > 0.0L) || !(kept / own > largestShare))
            continue;
        largestShare = kept / own;
        missedAt = 0;
        for (int k = 1; k < n; ++k)
            if (std::abs(beyond[k]) > std::abs(beyond[missedAt]))
                missedAt = k;
    }
    return missedAt;
}

bool ModeCheck::checkModes(int numModes, const char* caller) {
    const int n = theModel.getNumEqn();
    gapCountDeferred = false;
    belowHighest.reset();
    numMissedAbove = 0;
    zeroBelowApart = 0.0;
    boundAsZero.clear();
    zeroWithinBound.clear();
    solvedEigenvalues = Vector();
    eigenvalues.resize(numModes);
    // The shapes, and past them the column of ones that `formProducts` multiplies with them, in an
    // array that each is written to before it is read.
    if (n > 0 && numModes > 0) {
        shapesArea =
            std::make_unique_for_overwrite<double[]>(static_cast<std::size_t>(n) * (numModes + 1));
        shapes.setData(shapesArea.get(), n, numModes);
    } else {
        shapes.resize(n, numModes);
    }
    for (int mode = 0; mode < numModes; ++mode) {
        if (locatedModes) {
            const auto& [values, modes] = *locatedModes;
            eigenvalues(mode) = values(mode);
            std::copy_n(modes.column(mode), n, shapes.column(mode));
            continue;
        }
        eigenvalues(mode) = theSystem.getEigenvalue(mode + 1);
        const Vector& shape = theSystem.getEigenvector(mode + 1);
        const int given = std::clamp(shape.Size(), 0, n);
        std::copy_n(shape.begin(), given, shapes.column(mode));
        std::fill(shapes.column(mode) + given, shapes.column(mode) + n, 0.0);
    }
    // A mode is judged as a motion of the DOFs alone: the multipliers' forces would carry the
    // scale of K·φ, and their round-off its allowance, and a shape that the constraints do not
    // allow, as one of the highest that an iteration over the bordered matrix gave at -1e15
    // beside a pencil whose highest is 6.6e10, passed as balanced. The Rayleigh quotient stays
    // that of the bordered matrix: where a motion breaks the constraints by round-off, K alone
    // would count the energy of that break in its eigenvalue.
    multipliers = knownMultipliers ? *knownMultipliers : multiplierEquations(theModel);
    bordered = Matrix();
    if (multipliers.Size() > 0) {
        // Modes located by the check are motions within the constraints, of no multipliers.
        if (!locatedModes)
            bordered = shapes;
        for (const int equation : multipliers)
            if (equation >= 0 && equation < n)
                for (int mode = 0; mode < numModes; ++mode)
                    shapes(equation, mode) = 0.0;
    }
    formProducts();
    // Where a group transforms a node's mass and some mode may take its modal mass from terms
    // whose round-off reaches the digits given, the products are formed again from that mass in
    // extended precision; elsewhere those of the system stand.
    if (generalized && !extendedMass && holdsTransformedMass() && massTermsMayReach()) {
        extendedMass = true;
        massEntryList.reset();
        formProducts();
    }
    if (const int mode = infiniteModeWithMass(); mode >= 0) {
        report("WARNING ", caller, "::eigen() - mode ", mode + 1, " of ", theSystem.getClassType(),
               " is infinite, but its shape moves mass: the model has no such mode\n");
        return false;
    }
    // So a finite eigenvalue's shape moves mass: one that moves none is of an infinite
    // eigenvalue, whatever value the solver gave it. Given as 1.797693e+308, the largest double
    // to the digits printed, with the shape of two DOFs without mass beside penalties of 1e12,
    // the highest mode of a truss passed with success, where it is 1.414921e+50.
    for (int j = 0; generalized && j < eigenvalues.Size(); ++j)
        if (std::isfinite(eigenvalues(j)) && eigenvalues(j) != infiniteEigenvalue &&
            !holdsEntry(massProducts, j) && holdsEntry(shapes, j)) {
            report("WARNING ", caller, "::eigen() - mode ", j + 1, " of ", theSystem.getClassType(),
                   ", ", eigenvalues(j),
                   ", is not a mode of the model: its shape moves no mass, as that of an "
                   "infinite eigenvalue does\n");
            return false;
        }
    int first = -1, second = -1;
    double skew = 0.0;
    if (!areOrthonormal(first, second, skew)) {
        orthonormalize();
        bordered = Matrix();
        formProducts();
        if (!areOrthonormal(first, second, skew)) {
            // Where round-off ate a pivot that a DOF's own mass keeps, the solution of the
            // assembled M took that mass for none, and that is the cause to name: beside a floor
            // of 5e14 hung off a corner whose own inertias are 1, the dense solution that kept
            // the other corners' turns left their shapes 1.5e-4 apart.
            std::optional<EatenPivot> eaten;
            if (generalized && !massIsDiagonal() && !massIsDefiniteWhereCoupled(&eaten) && eaten) {
                report("WARNING ", caller, "::eigen() - round-off has eaten the mass");
                reportPlaceOf(eaten->equation);
                report(": its own mass, ", eaten->ownMass,
                       ", lies within the round-off of the terms of M summed into it, of ",
                       eaten->sizeOfTerms);
                if (first == second)
                    report(", and the shape of mode ", first + 1, " of ", theSystem.getClassType(),
                           " is not M-normal: its modal mass is off 1 by ", skew);
                else
                    report(", and the shapes of modes ", first + 1, " and ", second + 1, " of ",
                           theSystem.getClassType(), " are not M-orthonormal, by ", skew);
                report(". Keep a mass hung on a rigid link within some 1e8 times the inertia of "
                       "the node that it hangs from\n");
                return false;
            }
            // Of one shape, its modal mass is off 1: the pair is that shape with itself.
            if (first == second)
                report("WARNING ", caller, "::eigen() - the shape of mode ", first + 1, " of ",
                       theSystem.getClassType(), " is not M-normal: its modal mass is off 1 by ",
                       skew, "\n");
            else
                report("WARNING ", caller, "::eigen() - the shapes of modes ", first + 1, " and ",
                       second + 1, " of ", theSystem.getClassType(), " are not M-orthonormal, by ",
                       skew, "\n");
            return false;
        }
    }
    constraintForces.form(theModel, multipliers, shapes.noRows(),
                          multipliers.Size() > 0 ? keptStiffnesses() : nullptr);
    // An infinite mode among the lowest stands for a finite one where the model has more finite
    // eigenvalues than were found: beside a turn without mass that round-off freed, the dense
    // solution of the bordered pencil of a column gave its sway and an infinite mode, 1e12 and
    // 1.797693e+308, for 1e12 and its axial mode, 3.333333e17, with success.
    if (lowest && generalized) {
        const int found = static_cast<int>(
            std::count_if(eigenvalues.begin(), eigenvalues.end(),
                          [](double value) { return value != infiniteEigenvalue; }));
        if (const int finite = found < numModes ? finiteEigenvalues() : -1; finite > found) {
            report("WARNING ", caller, "::eigen() - mode ", found + 1, " of ",
                   theSystem.getClassType(), " is infinite, but the model has ", finite,
                   " finite eigenvalues, of which ", found, found == 1 ? " was" : " were",
                   " found: the solution missed one");
            if (eatenWithoutMassAt >= 0) {
                report(", where round-off has eaten the stiffness");
                reportPlaceOf(eatenWithoutMassAt);
                report(", which has no mass. Keep a stiff part within some 1e8 times the "
                       "stiffness beside it");
            }
            report("\n");
            return false;
        }
    }
    // Nor is an infinite value a mode where no finite one was missed: the model has fewer modes
    // than were asked for. Beside a free bar without mass, a bar with a mass gave 50 and
    // 1.797693e+308 with success of `-fullGenLapack 2`, the second the QZ algorithm's.
    if (generalized) {
        const auto infinite = std::find(eigenvalues.begin(), eigenvalues.end(), infiniteEigenvalue);
        if (infinite != eigenvalues.end()) {
            const int mode = static_cast<int>(infinite - eigenvalues.begin());
            report("WARNING ", caller, "::eigen() - mode ", mode + 1, " of ",
                   theSystem.getClassType(), " is infinite, which is no mode");
            if (const int finite = finiteEigenvalues(); finite >= 0 && finite < numModes)
                report(": ", numModes, " modes were requested, but the model has only ", finite);
            report("\n");
            return false;
        }
    }
    equationParts();
    // The shapes' sizes, summed once for each judgement below that weighs by them until the
    // shapes change, and again where the zero modes were separated.
    std::vector<ModeSize> sizes = sizesOfModes();
    if (separateZeroModes(sizes))
        sizes = sizesOfModes();
    double share = 0.0;
    int place = -1;
    const bool refinesAll = byElements || unbalancedMode(share, place, true) >= 0;
    // Where a solution some ε·‖K‖ off might have moved the digits given, the residual that this
    // solution left, of the assembled K·φ and widened by its round-off, may still prove them, and
    // the solver's eigenvalues stand unrefined.
    const bool refined = refinesAll || farBelowTrial == FarBelowTrial::refining ||
                         (mayHaveLostDigits(sizes) && !settledByResidual(true, &sizes));
    // The modes judged refined, where that passes them; else judged again as the solver gave them.
    if (!refined && farBelowTrial == FarBelowTrial::allowed && unsettledFarBelowHighest()) {
        bool passed = false;
        {
            HeldMessages held;
            farBelowTrial = FarBelowTrial::refining;
            passed = check(numModes, caller);
            if (passed)
                held.release();
        }
        farBelowTrial = FarBelowTrial::declined;
        const bool judged = passed || check(numModes, caller);
        farBelowTrial = FarBelowTrial::allowed;
        return judged;
    }
    if (refined) {
        const Vector solved = eigenvalues;
        solvedEigenvalues = eigenvalues;
        refineEigenvalues(!refinesAll && lowest && multipliers.Size() == 0);
        if (!reportBrokenConstraint(caller, solved, lowest))
            return false;
    } else if (!reportBrokenConstraint(caller, eigenvalues, lowest)) {
        return false;
    }
    // Unrefined, every mode is balanced within the round-off of K·φ alone, and so within the
    // larger allowance.
    if (const int mode = refined ? unbalancedMode(share, place, false) : -1; mode >= 0)
        return reportUnbalanced(caller, mode, share, place);
    // Only where the lowest modes were asked for is a count below the highest the modes' own.
    // Refined, the shapes may have changed since their sizes were summed.
    const auto noneMissed = [&] {
        zeroRigidMotions(refined ? nullptr : &sizes);
        return lowest ? !reportMissedMode(caller) : !reportMissedAbove(caller);
    };
    if (!refined || (!refinesAll && settledByResidual()))
        return !reportMassEaten(caller) && noneMissed() && !reportFoundBelowCount(caller) &&
               !reportModeOffCount(caller);
    double bound = 0.0;
    int equation = -1;
    int mode = uncertainMode(bound, share, equation);
    // Where a solution left the shapes of modes far below ‖K‖ mixed, as those of a cluster of 4.05
    // beside penalties of 1e14 that the banded solver left a residual of 3.6e-3, the Ritz pairs of
    // their span, of K·φ in extended precision, hold them apart.
    // Beside Lagrange multipliers, where K is not positive, they do not: the Ritz pairs of the
    // shapes of a frame rocking over on soft springs, its floors tied by multipliers, came out
    // 3.850537 for 3.848898, which the shapes held to 3e-7, and passed. There the mode is refused
    // as uncertain, and solved again as a refused one is.
    const bool belowModes = factorOfK && factorOfK->belowModes;
    if (mode >= 0 && !(belowModes && multipliers.Size() > 0) && refineByRitz()) {
        refineEigenvalues();
        if (const int unbalanced = unbalancedMode(share, place, false); unbalanced >= 0)
            return reportUnbalanced(caller, unbalanced, share, place);
        mode = uncertainMode(bound, share, equation);
    }
    const auto judged = [&] {
        return Judged{eigenvalues,      shapes,        massProducts,   stiffnessProducts,
                      absoluteProducts, bordered,      exactProducts,  stiffnessDiagonal,
                      stiffnessNorm,    assembledNorm, heldMode,       heldQuotient,
                      heldAsZero,       boundAsZero,   zeroWithinBound};
    };
    const auto restore = [&](Judged& kept) {
        std::tie(eigenvalues, shapes, massProducts, stiffnessProducts, absoluteProducts, bordered,
                 exactProducts, stiffnessDiagonal, stiffnessNorm, assembledNorm, heldMode,
                 heldQuotient, heldAsZero, boundAsZero, zeroWithinBound) =
            std::tie(kept.eigenvalues, kept.shapes, kept.massProducts, kept.stiffnessProducts,
                     kept.absoluteProducts, kept.bordered, kept.exactProducts,
                     kept.stiffnessDiagonal, kept.stiffnessNorm, kept.assembledNorm, kept.heldMode,
                     kept.heldQuotient, kept.heldAsZero, kept.boundAsZero, kept.zeroWithinBound);
    };
    // Where more modes pass as 0 than the motions that strain nothing, the modes as found, kept
    // for the count at a refusal below.
    std::optional<Judged> zerosAsFound;
    if (mode >= 0 && zerosBeyondMotions)
        zerosAsFound = judged();
    // After the first step of inverse iteration, where it left a mode uncertain, one correction
    // by the residuals of the model's K·φ: where that passes every mode, none near what the digits
    // allow, the modes stand so; else they are judged as the step left them, and the steps go on.
    // Twelve rigid floors under penalties of 1e12 left their first mode's turn 1.8e3 times its
    // limit; each step took a factor λ2/λ3 = 3.7 off it, and a correction after the fourth passed
    // it with 1.3e-5 of the limit, in 24 solutions by K. One step and a correction pass it, to the
    // same digits, in 12. Not beside motions that strain nothing: the steps take out what a
    // zero mode's shape holds of the modes beside it, where a correction leaves it its quotient,
    // and a free truss's rigid-body mode came out 2.230359e-09 where the steps give it 0.
    const auto correctedEarly = [&] {
        if ((byElements && !withinDigits) || unstrainedMotions().noCols() > 0)
            return false;
        Judged stepped = judged();
        if (refineByCorrection()) {
            refineEigenvalues();
            if (unbalancedMode(share, place, false) < 0 &&
                uncertainMode(bound, share, equation) < 0 && !(closestShare > nearShare)) {
                mode = -1;
                return true;
            }
        }
        restore(stepped);
        mode = uncertainMode(bound, share, equation);
        return false;
    };
    // Where the shapes themselves are short of the digits, inverse iteration by the factor of K
    // in quadruple precision gives them. A step that leaves a mode unbalanced tells nothing of the
    // modes it started from, balanced but short of the digits: those stand, and are judged as
    // they were. Beside a pair 1.4e-6 of itself apart under penalties of 1e12, the Ritz pairs of a
    // step left the second of the pair, asked for twelve modes, a residual of 1.1e-5 of its K·φ,
    // and the call was refused as no mode of the model, where asked for 30 the check gave them.
    const auto refineToDigits = [&] {
        // The bound of another mode than the step before's tells nothing of the fall.
        double boundBefore = std::numeric_limits<double>::infinity();
        int modeBefore = mode;
        // Beside stiff bars between two DOFs, where no penalty holds one alone, the steps by the
        // factor that holds the bars apart stand only where they pass: their shapes are still
        // refused where no factor of K weighs the residual, and would turn the routes after them,
        // which pass the solution's shapes. Beside a bar of 1e300 a chain's highest two under
        // penalties of 1e8, 324698000 and 2e300, were refused so.
        std::optional<Judged> besideBars;
        for (int step = 0; mode >= 0 && (step < inverseSteps ||
                                         (!withShapes && step < mostInverseSteps &&
                                          (mode != modeBefore || bound < boundFall * boundBefore)));
             ++step) {
            boundBefore = bound;
            modeBefore = mode;
            Judged start = judged();
            refusedHighest = mode;
            const bool refined = refineByInverseIteration();
            refusedHighest = -1;
            if (!refined)
                break;
            if (steppedBesideBars && !besideBars)
                besideBars = start;
            refineEigenvalues();
            if (unbalancedMode(share, place, false) >= 0) {
                restore(start);
                mode = uncertainMode(bound, share, equation);
                break;
            }
            mode = uncertainMode(bound, share, equation);
            if (step == 0 && mode >= 0 && correctedEarly())
                return;
        }
        if (mode >= 0 && besideBars) {
            restore(*besideBars);
            mode = uncertainMode(bound, share, equation);
        }
        // Where inverse iteration leaves a mode uncertain, or its bound near what the digits allow,
        // the corrections by its residual of the model's K·φ take out what the tangents' round-off
        // left of it. Modes that passed before stay as they were where the corrections leave one
        // uncertain. Where the assembled K lost a stiffness that the modes move, only where the
        // bounds refuse them for the rounding of the digits given alone: its solution may have
        // missed a mode of the model, and the corrections would give the modes found without it, as
        // the first and third of a plate on springs whose round-off the assembled K had eaten.
        std::optional<Judged> passed, before;
        if (mode < 0 && closestShare > nearShare)
            passed = judged();
        bool balanced = true;
        for (int step = 0;
             step < correctionSteps && (passed ? mode < 0 && closestShare > nearShare
                                               : mode >= 0 && (!byElements || withinDigits));
             ++step) {
            if (!passed)
                before = judged();
            if (!refineByCorrection())
                break;
            refineEigenvalues();
            if (unbalancedMode(share, place, false) >= 0) {
                // A correction that leaves a mode unbalanced tells nothing of the modes it started
                // from, balanced but short of the digits: those stand, and are judged as they were.
                // Beside a pair 4e-7 of itself apart whose second the shapes lacked, the Ritz pair
                // of the pair's first came out of the corrections with a residual of 0.999 of its
                // K·φ, and mode 2 of a floor on springs was refused as no mode where asked for
                // three every solver gave the three.
                if (!passed) {
                    restore(*before);
                    mode = uncertainMode(bound, share, equation);
                }
                balanced = false;
                break;
            }
            mode = uncertainMode(bound, share, equation);
        }
        if (passed && (mode >= 0 || !balanced)) {
            restore(*passed);
            mode = -1;
        }
    };
    // Where the steps from the heaviest DOFs stand beside the shapes, and the shapes' span and
    // the corrections after it leave a mode uncertain, the steps' span alone and the corrections,
    // from the modes as they were before: K·φ of a shape that the assembled K's round-off left,
    // summed in extended precision beside bars some 1e14 times as stiff, carries round-off of
    // some 1e-5 of a soft mode's stiffness, where K·z of a step is its force. With the shapes, a
    // tower's first mode came out 7.557254e-04 for 7.556938e-04 after one step and 7.557180e-04
    // after four, and the call was refused, where the steps alone gave it in two; the shapes'
    // span, a second step's, gives the modes far above the lowest in fewer steps.
    std::optional<Judged> beforeSteps;
    if (mode >= 0 && byElements)
        beforeSteps = judged();
    refineToDigits();
    if (mode >= 0 && beforeSteps) {
        Judged spanned = judged();
        restore(*beforeSteps);
        mode = uncertainMode(bound, share, equation);
        withShapes = false;
        refineToDigits();
        withShapes = true;
        if (mode >= 0) {
            restore(spanned);
            mode = uncertainMode(bound, share, equation);
        }
    }
    if (mode < 0 && heldMode >= 0) {
        report("WARNING ", caller, "::eigen() - mode ", heldMode + 1, " of ",
               theSystem.getClassType(), ", ", eigenvalues(heldMode),
               ", is not a mode of the model: its shape breaks the constraints of the "
               "multipliers by round-off that carries ",
               std::abs(heldQuotient - eigenvalues(heldMode)) /
                   std::max(std::abs(heldQuotient), std::abs(eigenvalues(heldMode))),
               " of its eigenvalue, and its eigenvalue by K and M with its constraints held is ",
               heldQuotient, "\n");
        return false;
    }
    if (mode < 0)
        return !reportMassEaten(caller) && noneMissed() && !reportFoundBelowCount(caller) &&
               !reportModeOffCount(caller);
    // A mode missed below the highest found leaves no gap above that one proven: the count names
    // it, and more modes found give both. A count below a mode that the stiff part's round-off
    // leaves below its zero level refuses only modes that would pass: the uncertain one's
    // refusal names the place that the bound found, as node 5 DOF 1 of a lattice pinned beside
    // a bar of 1e100.
    {
        HeldMessages missed;
        if (!noneMissed() && !missedBelowZeroLevel) {
            missed.release();
            return false;
        }
    }
    // Where no gap above the highest mode was proven, one more mode found gives it one; of the
    // lowest modes, more modes found give the refinement of a mode the shapes beside it: asked
    // for two, the floor beside a stiff beam left its first 1.6e-5 of itself uncertain, asked for
    // three it gave them all. Beside Lagrange multipliers too, where inverse iteration cannot
    // refine a mode: asked for one, a frame on turned springs tied by them gave 3.068565e-04 for
    // 3.068561e-04 with success.
    if (lowest) {
        numMissed = 1;
        numBelow = 0;
        missedBelow = 0.0;
        missedBelowZeroLevel = false;
    }
    // Where more modes passed as 0 than the motions that strain nothing, the count below the
    // highest of the modes as found tells how many the solution missed, which the refined ones no
    // longer reach: a free beam beside one 4e10 times as stiff gave its standard problem's lowest
    // five as 0 0 0 3.89757 972.463, each within what a backward-stable solution leaves of 0, and
    // the two refined from the solver's shapes came out 2.48144 18.6274, the second 1.3e-6 of
    // itself uncertain; six and seven modes found left the highest uncertain too, where fifteen,
    // as many as the count missed more, gave them all.
    if (zerosAsFound && lowest) {
        Judged refined = judged();
        restore(*zerosAsFound);
        {
            HeldMessages dropped;
            if (!noneMissed())
                missedAsFound = numMissed;
        }
        restore(refined);
        numMissed = 1;
        numBelow = 0;
        missedBelow = 0.0;
        missedBelowZeroLevel = false;
    }
    if (factorOfK && factorOfK->tooLarge) {
        report(
            "WARNING ", caller, "::eigen() - round-off may have left mode ", mode + 1, " of ",
            theSystem.getClassType(), ", ", eigenvalues(mode),
            ", short of the digits given, beside a part far stiffer than the modes, and K of "
            "the elements, of ",
            shapes.noRows(),
            " equations, is beyond the size that the check factors to the digits that bound "
            "it: it is not the model's to the digits given. Keep a stiff part within some 1e8 times the "
            "stiffness beside it, or its mass within as much of the mass beside it\n");
        return false;
    }
    // Where no factor formed, the pivot that lost its digits is where round-off ate the
    // stiffness that would have held it.
    const auto reportLostPlace = [&] {
        if (factorOfK->lostDigitsAt < 0)
            return;
        report(": round-off has eaten the stiffness");
        reportPlaceOf(factorOfK->lostDigitsAt);
        report(", whose pivot loses its digits to those that elimination subtracts from it");
    };
    if (factorOfK && factorOfK->roundOffOutweighs) {
        report("WARNING ", caller, "::eigen() - round-off may have left mode ", mode + 1, " of ",
               theSystem.getClassType(), ", ", eigenvalues(mode),
               ", short of the digits given, beside a part far stiffer than the modes, whose "
               "round-off gives the model's rigid-body motions a stiffness that the check cannot "
               "tell from the modes'");
        if (factorOfK->lostDigitsAt < 0 && roundOffMostAt >= 0) {
            report(", most of it the round-off of the stiffness");
            reportPlaceOf(roundOffMostAt);
        }
        reportLostPlace();
        report(": it is not the model's to the digits given. Keep a stiff part within some 1e8 "
               "times the stiffness beside it, or support the model\n");
        return false;
    }
    if (factorOfK && factorOfK->empty() && !std::isfinite(bound)) {
        report("WARNING ", caller, "::eigen() - round-off may have left mode ", mode + 1, " of ",
               theSystem.getClassType(), ", ", eigenvalues(mode),
               ", short of the digits given, beside a part far stiffer than the modes, and K of "
               "the elements, summed in quadruple precision of their stiffness in extended "
               "precision, is not positive to the digits that bound it");
        reportLostPlace();
        report(": it is not the model's to the digits given. Keep a stiff part within some 1e8 "
               "times the stiffness beside it, or its mass within as much of the mass beside "
               "it\n");
        return false;
    }
    report("WARNING ", caller, "::eigen() - round-off has left mode ", mode + 1, " of ",
           theSystem.getClassType(), ", ", eigenvalues(mode));
    if (!std::isnan(share)) {
        report(", a residual |K·φ - λ·M·φ| of ", share, " of |K·φ|");
        if (equation >= 0) {
            report(", most");
            reportPlaceOf(equation);
        }
    }
    if (shapeTurn > 0.0)
        report(", which can turn its shape by ", shapeTurn,
               " toward the modes beside it: the shape is not the model's to the digits given");
    else if (std::isfinite(bound))
        report(", which can move its eigenvalue by ", bound,
               " of itself: it is not the model's to the digits given");
    else
        report(", which no solution by K of the elements bounds: it is not the model's to the "
               "digits given");
    report(". Keep a stiff part within some 1e8 times the stiffness beside it, or its mass within "
           "as much of the mass beside it\n");
    return false;
}

// A shape that strains no element is an eigenvector of 0, whatever round-off of the stiff parts
// its quotient keeps: beside diaphragm penalties of 1e100 a free frame's rigid-body motion came
// out 1.06e+64 with success. Such modes come first, as their shapes stand.
void ModeCheck::zeroRigidMotions(const std::vector<ModeSize>* sizes) {
    const int n = shapes.noRows(), numModes = shapes.noCols();
    std::vector<int> zero, others;
    for (int j = 0; j < numModes; ++j) {
        const double value = eigenvalues(j);
        const bool rigid = value != 0.0 && std::isfinite(value) &&
                           std::abs(value) <= (sizes ? zeroLevel((*sizes)[j]) : zeroLevel(j)) &&
                           isRigidMotion(j);
        if (rigid)
            eigenvalues(j) = 0.0;
        (eigenvalues(j) == 0.0 || rigid ? zero : others).push_back(j);
    }
    if (zero.empty() || std::none_of(others.begin(), others.end(), [&](int j) {
            return eigenvalues(j) < 0.0 || j < zero.back();
        }))
        return;
    std::vector<int> order;
    for (const int j : others)
        if (eigenvalues(j) < 0.0)
            order.push_back(j);
    order.insert(order.end(), zero.begin(), zero.end());
    for (const int j : others)
        if (!(eigenvalues(j) < 0.0))
            order.push_back(j);
    Matrix sortedShapes(n, numModes), sortedMass(n, numModes);
    Vector sortedValues(numModes);
    for (int j = 0; j < numModes; ++j) {
        std::copy_n(shapes.column(order[j]), n, sortedShapes.column(j));
        std::copy_n(massProducts.column(order[j]), n, sortedMass.column(j));
        sortedValues(j) = eigenvalues(order[j]);
    }
    shapes = std::move(sortedShapes);
    massProducts = std::move(sortedMass);
    eigenvalues = sortedValues;
    bordered = Matrix();
    formProducts(false);
}

// The assembled K rounds its sums at the joints of a stiff member, and a solution of it can miss a
// mode that the round-off moved: beside a beam 1e8 times as stiff as the others, the standard
// problem of a floor on soft springs gave its second and third modes, 0.01423616 and 0.01661263,
// as the lowest two, each a mode of the model, where the assembled K had moved the first,
// 0.01423137, above them. By Sylvester's law of inertia the negative pivots of K - σ·I of the
// elements, summed in quadruple precision, are as many as the modes below σ: where more lie just
// below the highest mode found than were found there, some were missed. Only where the assembled
// K's round-off, some 20 units of ε of its largest row sum, reaches a margin of 1e-5 below the
// highest mode: less moves no mode across it, and the solver's own count of the assembled K
// holds. A count that finds no more below than were found costs one factor and says nothing
// more; one that finds more is taken only where K is definite or the highest mode is no round-off
// of 0, as the rigid-body modes of a free frame are, below the highest of which a count tells
// nothing, and where the shapes' quotients of the factor's K are the eigenvalues to within a tenth
// of the margin. A solution about a shift below 0, as that of a model that K leaves singular, can
// miss a copy of a mode that its search does not find: the search's steps gain (λ - σ) over the
// next mode's, and a light mass's share of a random start is small. Of a frame on stiff beams
// that holds three masses hung on bars, each free to swing, about -11842 the iteration gave two
// of the three modes of 0, then 167.6527, 1156.113 and 24030.28 as the lowest five. So too where
// the model is in parts that the elements do not join: the iteration sees one copy of a mode that
// two parts share, as it saw the two modes of 10 of 401 masses each on its own spring, of 1 to 400
// and one more of 10, and gave 11 as the eleventh. There the modes below the highest are counted
// as well, where no count proved the gap above it.
bool ModeCheck::reportMissedMode(const char* caller) {
    // The nearest margin is 1e-6: of two free chains 1e-5 apart in stiffness beside bars of 1e11,
    // the dense solver refined its third mode into the fourth, 9.8e-6 above it, and gave that for
    // the third with success, as the count at 1e-5 below it stood below the third as well.
    constexpr double margins[] = {1e-6, 1e-5, 1e-4, 1e-3}, reached = 1e-5, keptShare = 0.1;
    numMissed = 0;
    uncounted = false;
    missedBelowZeroLevel = false;
    double highest = 0.0;
    int highestMode = -1;
    for (int j = 0; j < eigenvalues.Size(); ++j)
        if (std::isfinite(eigenvalues(j)) && eigenvalues(j) != infiniteEigenvalue &&
            eigenvalues(j) > highest) {
            highest = eigenvalues(j);
            highestMode = j;
        }
    // Beside Lagrange multipliers the count is taken within their constraints, or where it cannot
    // be, only after refinement within them; below 0, only after that refinement.
    if (multipliers.Size() > 0 && !refinedWithinConstraints &&
        (highestMode < 0 || constraintForces.count() > mostConstraints))
        return false;
    if (highestMode < 0)
        return reportMissedBelowZero(caller);
    const bool roundOffReaches = assemblyRoundOffReaches(reached * highest);
    const double shiftOfSolution = theSystem.getSolvedShift();
    const auto aboveZero = [&] { return highest > zeroLevel(highestMode); };
    // A highest mode that K leaves singular below is counted below where it is more than this
    // share of the level at which the solution's round-off leaves it no digits: the modes of 0
    // that solutions gave came out at 1e-10 of that level at most, and a count below one of them
    // is of round-off, as below the second of two found of three of masses hung on bars, 2.8e-21,
    // which counted a third below it; the strained modes beside stiff parts that missed one of 0
    // below, at a hundredth of it and more.
    constexpr double countedZero = 1e-6;
    // A count that proved the gap above the highest mode found no more below it than were found.
    // Parts that no entry of K couples, though an element joins them, as a column's axial DOFs
    // beside its bending under a rigid floor, have modes of their own as well: a building of two
    // storeys of nine such columns gave three of four copies of their 76393.20 with success.
    // Those parts are sought only where two modes found are copies, as only there may one be
    // missed: forming them cost the check of a plane frame of 6 bays and 30 storeys a third more.
    const auto copiesFound = [&] {
        std::vector<double> values;
        for (const double value : eigenvalues)
            if (std::isfinite(value))
                values.push_back(value);
        std::sort(values.begin(), values.end());
        for (std::size_t i = 1; i < values.size(); ++i)
            if (std::abs(values[i] - values[i - 1]) <= 1e-6 * std::abs(values[i]))
                return true;
        return false;
    };
    // A solution by (K - σ·M)⁻¹·M resolves a mode only to the round-off of the lowest's share of
    // it: beyond some 1e8 times the lowest mode found, the next may lie lost in it. Asked for
    // three modes of a truss beside a bar of 3e27, 8.944270e-08 0.8944278 and 5.000005e+19, a
    // second call of the default solver gave 3e+21 for the third with success.
    constexpr double resolvedSpread = 1e8;
    // A count proved the gap above the highest mode only where it still lies below the count's
    // shift: see `provenGap`.
    const bool gapProven = gapCounted && highest < gapCountedBelow;
    const bool mayMissCopy = shiftOfSolution < 0.0 || partsWithMass() > 1 ||
                             (!roundOffReaches && !gapProven && copiesFound() && aboveZero() &&
                              coupledPartsWithMass() > 1);
    const auto spreadBeyondSolution = [&] {
        double lowestFound = highest;
        for (const double value : eigenvalues)
            if (value > 0.0 && value < lowestFound)
                lowestFound = value;
        return highest > resolvedSpread * lowestFound;
    };
    const bool mayMissBeyondSpread = !gapProven && spreadBeyondSolution() && aboveZero();
    if (!roundOffReaches && !mayMissBeyondSpread && (!mayMissCopy || gapProven || !aboveZero()))
        return false;
    // Where the judgement, as K⁻¹ weighed the residuals, bounded the highest mode without the
    // count above it, that count in double precision, whose round-off is bounded, proves the gap
    // as it would have there: no more eigenvalues below its shift than were found leaves none
    // missed below them. A free beam of 400 elements, its ten lowest modes judged by K held along
    // its three motions that strain nothing, counted below its tenth in quadruple precision for
    // 9.4e6 instructions where the count above it in double precision takes 2.4e6. Not of modes
    // that no judgement bounded: a copy of a mode found, within the round-off of K·φ, may stand
    // for one missed below it in a count above them.
    if (gapCountDeferred && !roundOffReaches && !gapProven && countsGap(highestMode))
        for (const double share : {1.0, 0.1, 0.01, 1e-3}) {
            constexpr double countMargin = 1e-3;
            const double gap = gapOf(highestMode);
            if (const std::optional<int> inDouble =
                    countInDouble(highest + share * gap, countMargin * share * gap);
                inDouble && *inDouble <= eigenvalues.Size())
                return false;
        }
    const auto missedWellBelow = [&] {
        const double margin = margins[std::size(margins) - 1], shift = highest * (1.0 - margin);
        const int foundBelow = foundBeside(shift, margin, highest, false).first;
        const StiffnessFactor below = countBelow(shift);
        if (below.empty() || below.tooLarge)
            return false;
        if (multipliers.Size() == 0)
            return below.negativePivots > foundBelow;
        const std::optional<int> within = constrainedCount(below);
        return (within || refinedWithinConstraints) &&
               within.value_or(below.negativePivots) > foundBelow;
    };
    std::optional<double> deviation;
    bool tooLarge = false, belowRoundOffOfZero = false;
    for (const double margin : margins) {
        const double shift = highest * (1.0 - margin);
        const auto [foundBelow, onShift] = foundBeside(shift, margin, highest, false);
        if (onShift)
            continue;
        if (const std::optional<int> enclosed = enclosedBelow(shift);
            enclosed && *enclosed <= foundBelow)
            return false;
        // Where no round-off of K moved a mode, a count in double precision proves most.
        if (const std::optional<int> inDouble =
                roundOffReaches ? std::nullopt : countInDouble(shift, 0.5 * margin * highest);
            inDouble && *inDouble <= foundBelow)
            return false;
        StiffnessFactor below = countBelow(shift);
        // Beyond its size at one shift, a count is so at the others.
        tooLarge = below.tooLarge;
        if (tooLarge)
            break;
        // Where the modes are bounded with the stiff bars held apart, so are they counted, each
        // pivot weighed against the round-off carried to it: beside a bar of 5e44 on a support's
        // penalty of 1e14, no count below a chain's lowest mode, 1e-8, kept its digits; beside
        // Lagrange multipliers, within their constraints.
        if (below.empty() && barsApartInFactor)
            if (const std::optional<int> apart = countBelowBesideStiffBarsWeighed(shift);
                apart && *apart <= foundBelow)
                return false;
        if (below.empty())
            continue;
        if (below.negativePivots <= foundBelow)
            return false;
        // Beside Lagrange multipliers the penalty's count is taken within their constraints;
        // where it cannot be, only after refinement within them, as a solution refused for its
        // digits was solved again for more.
        int counted = below.negativePivots;
        if (multipliers.Size() > 0) {
            const std::optional<int> within = constrainedCount(below);
            if (!within && !refinedWithinConstraints)
                return false;
            counted = within.value_or(counted);
            if (counted <= foundBelow)
                return false;
        }
        // Where the assembled K's round-off reaches no margin, neither does that of the
        // elements' tangents. Where K is not positive even below 0, as beside a mechanism whose
        // pivots are round-off, the count's own factor gives the quotients. A count below a mode
        // that is round-off of 0 tells nothing, but the quotient of its shape is then no
        // eigenvalue of its own: asked for four modes of masses hung on bars from a frame of
        // members 1e4 times as stiff as the rest, whose four lowest are 0, the iteration gave
        // two of them, then 0.01283937 and 0.02329656, which the assembled K's round-off left
        // within its digits of 0, with success.
        if (roundOffReaches && !deviation) {
            // Not of a factor of K - σ·M whose motions that σ·M holds the search found, where
            // only the elements' K bounds the modes: beside a bar of 1e30, a lattice's modes up
            // to 85.4 lay below that level, and its mode of 50.000001 was missed with success.
            // A highest mode below that level whose shape strains the elements is no round-off
            // of 0, and a count that finds more than were found well below it too refuses the
            // modes: a pinned lattice beside a bar of 1e30, masses of 1e8 on the bar, gave 0
            // 6.829605e-07 1e-06 with success, its mode of 1e-08 missed. Just below it the one
            // more counted may be the highest itself, its eigenvalue not yet refined (161.018 of
            // a free lattice beside 1e30, 161.0164). The wider solution that the count sends
            // proves its lowest modes only by as many found below the shift as were counted, all
            // of those asked for among them: asked for 13 where the count below a mode of 1e8
            // that no solution there bounded missed 12, a lattice on a post of 1e40 gave
            // 2.021208e-07 for 1.341354e-07 of a wider solution that the check alone passed;
            // asked for two, a chain beside a bar of 1e30 gave 0 10 for 0 3.333333e-07.
            const StiffnessFactor& factor = positiveFactor();
            if ((factor.empty() ||
                 (factor.shift != 0.0 && !(byUnshiftedFactor && motionsHeldAreFound()))) &&
                !(highest > countedZero * zeroLevel(highestMode))) {
                // At the nearest margin, which the digits given claim, one more counted is a
                // mode missed or the highest that far off: under penalties of 1e50 a pinned
                // lattice gave 0 5.000009e-07 with success for 0 4.9999998e-07.
                if (isRigidMotion(highestMode) || (margin != margins[0] && !missedWellBelow()))
                    return false;
                belowRoundOffOfZero = true;
            }
            // Of the count's own factor, in the profile, where the sparse one was counted alone
            // for fewer products; beyond the profile's size, a count alone holds no factor whose
            // quotients to take.
            // The factor beside stiff bars holds no entries of K - σ·M to take them from.
            const bool inProfile = !factor.empty() && !factor.bordered;
            if (!inProfile && below.counted && multipliers.Size() == 0) {
                below = stiffnessFactor(false, shift, true);
                if (below.empty())
                    continue;
                if (below.negativePivots <= foundBelow)
                    return false;
                counted = below.negativePivots;
            }
            if (!inProfile && below.counted)
                continue;
            deviation = quotientDeviation(inProfile ? factor : below);
        }
        if (roundOffReaches && !(*deviation <= keptShare * margin * highest))
            continue;
        reportMissedBelow(caller, foundBelow, counted, shift);
        if (roundOffReaches && generalized && eatenWithoutMassAt >= 0) {
            report(", which round-off of the assembled K beside a stiff part moved: round-off "
                   "has eaten the stiffness");
            reportPlaceOf(eatenWithoutMassAt);
            report(", which has no mass. Keep a stiff part within some 1e8 times the stiffness "
                   "beside it\n");
        } else if (roundOffReaches)
            report(", which round-off of the assembled K beside a stiff part moved. Keep a stiff "
                   "part within some 1e8 times the stiffness beside it\n");
        else
            report(", by the solution about the shift ", shiftOfSolution, "\n");
        missedBelowZeroLevel = belowRoundOffOfZero;
        return true;
    }
    // Uncounted, a mode that round-off moved below the highest found would pass unseen: beside a
    // space frame without mass of 8 by 8 by 8 bays, whose count in a minimum degree order would
    // take 1.7e8 products, every generalized solver gave the second mode of a floor beside a beam
    // 1e8 times as stiff for its first with success. Those of the generalized problem that only
    // its solution about a shift below 0 leaves to a count pass uncounted beyond that size.
    if (tooLarge && (roundOffReaches || !generalized)) {
        report("WARNING ", caller, "::eigen() - the lowest modes of ", theSystem.getClassType(),
               " were not counted: round-off of the assembled K beside a stiff part can move a "
               "mode below the highest found, and the count by K ",
               generalized ? "and M " : "",
               "of the elements summed in quadruple precision would take more than ",
               largestSparseCountWork, " products for this model's ", shapes.noRows(),
               " equations. Keep a stiff part within some 1e8 times the stiffness beside it\n");
        return true;
    }
    uncounted = roundOffReaches;
    return false;
}

// Of the lowest modes passed uncounted, where the sums kept no digits of any count below the
// highest, the count with the stiff bars held apart of them tells a mode missed well below it: of
// three free parts, a node on a bar of 0, a pair on a bar of 100 and a pair that a bar of 1e100
// joins to a joint without mass, tied by equalDOF, the dense solution gave 0 0 150 for 0 0 0
// with success, and the model with its stiff bars held rigid, which bounds the modes, was not
// formed where no stiffness was eaten.
bool ModeCheck::reportMissedBesideStiffBars(const char* caller) {
    constexpr double margin = 1e-3;
    if (!lowest || !uncounted)
        return false;
    double highest = 0.0;
    for (const double value : eigenvalues)
        if (std::isfinite(value) && value != infiniteEigenvalue && value > highest)
            highest = value;
    if (!(highest > 0.0))
        return false;
    const double shift = highest * (1.0 - margin);
    const int foundBelow = foundBeside(shift, margin, highest, false).first;
    const std::optional<int> counted = countBelowBesideStiffBars(shift);
    if (!counted || *counted <= foundBelow)
        return false;
    report("WARNING ", caller, "::eigen() - mode ", foundBelow + 1, " of ",
           theSystem.getClassType(), " was missed: ", *counted,
           *counted == 1 ? " eigenvalue" : " eigenvalues", generalized ? " of K and M" : " of K",
           ", of the elements summed in quadruple precision beside the stiff bars, ",
           *counted == 1 ? "lies" : "lie", " below ", shift, " where ", foundBelow,
           foundBelow == 1 ? " was" : " were",
           " found below it, which round-off of the assembled K beside a stiff part moved");
    reportStiffPart(stiffestEquation());
    report(". Keep a stiff part within some 1e8 times the stiffness beside it\n");
    return true;
}

// A part without mass has no eigenvalue, and shares no mode with another: a DOF that a multiplier
// or a penalty holds still, where its node has no mass, is a part of its own, as the DOFs that
// the supports of a building's floors' centre nodes hold, whose count of the modes below the
// highest within the constraints of the multipliers took 80 % of eigen.
int ModeCheck::partsWithMass() {
    const std::vector<int>& partOf = equationParts();
    if (numParts <= 1 || !generalized)
        return numParts;
    const Vector& diagonal = heldDiagonalOfMass();
    std::vector<bool> holdsMass(numParts, false);
    for (int k = 0; k < std::min(diagonal.Size(), static_cast<int>(partOf.size())); ++k)
        if (diagonal(k) != 0.0)
            holdsMass[partOf[k]] = true;
    return static_cast<int>(std::count(holdsMass.begin(), holdsMass.end(), true));
}

int ModeCheck::coupledPartsWithMass() {
    const int n = shapes.noRows();
    JoinedSets sets(n);
    const std::vector<Matrix>& tangents = elementStiffnesses();
    std::size_t index = 0;
    for (FE_Element& element : theModel.getFEs()) {
        if (index >= tangents.size())
            return 1;
        const Matrix& stiffness = tangents[index++];
        const ID& id = element.getID();
        const int rows = std::min(id.Size(), stiffness.noRows());
        const int columns = std::min(id.Size(), stiffness.noCols());
        for (int i = 0; i < rows; ++i) {
            if (id(i) < 0 || id(i) >= n)
                continue;
            for (int j = i + 1; j < columns; ++j)
                if (id(j) >= 0 && id(j) < n && (stiffness(i, j) != 0.0 || stiffness(j, i) != 0.0))
                    sets.join(id(i), id(j));
        }
    }
    std::vector<int> partOf(n);
    sets.numberInOrder(partOf.data(), n);
    std::vector<bool> holdsMass(sets.count(), false);
    const Vector diagonal = generalized ? heldDiagonalOfMass() : Vector();
    for (int k = 0; k < n; ++k)
        if (!generalized || (k < diagonal.Size() && diagonal(k) != 0.0))
            holdsMass[partOf[k]] = true;
    return static_cast<int>(std::count(holdsMass.begin(), holdsMass.end(), true));
}

// Of the modes found, those below `shift`, or above it, infinite ones aside, where `above`; and
// whether one lies within a tenth of `margin` of `scale`, and 1e-6 of it at most, from `shift`,
// where a count cannot tell its side.
std::pair<int, bool> ModeCheck::foundBeside(double shift, double margin, double scale,
                                            bool above) const {
    int found = 0;
    bool onShift = false;
    const double apart = std::min(1e-6, 0.1 * margin);
    for (const double value : eigenvalues) {
        found += (above ? value > shift && value != infiniteEigenvalue : value < shift) ? 1 : 0;
        onShift = onShift || std::abs(value - shift) <= apart * scale;
    }
    return {found, onShift};
}

// Whether the assembled K's round-off, some 20 units of ε of its largest row sum, moves an
// eigenvalue by `move` or more. Of K - σ·M, it moves one by as much over the mass of the lightest
// DOF that it moves. Where M is diagonal and every DOF has mass, it moves none further than that
// of M^(-1/2)·K·M^(-1/2) (Weyl), each row's |K| weighed by the masses of its DOFs: of a tall frame
// whose rotations have a hundredth of the translations' mass, the axial rows of its columns over
// the rotations' mass put its first mode, 0.009, within reach, and its modes were counted in
// quadruple precision, where the rows weighed so leave it some 8 times as far.
//
// A DOF without mass bounds no move so: where round-off ate an element's share of its diagonal,
// the assembled K may have lost all that held a motion of such DOFs, and a mode that moves them
// beside the masses went to infinity. A column of EI 1e-11 whose top rotation, without mass, a
// spring of 2e6 tied to another without mass lost its bending beside the spring, and the banded
// solver gave the column's axial mode, 1e18, for its sway, 1.00000000003e12, with success. Of
// the highest modes, such a move is no more than the round-off that the lightest mass bounds: a
// pinned lattice beside bars of 1e30 and 1e100 that ate a massless node's bars, asked for its
// highest mode, 1.06066e+100, was refused as one whose count round-off of K - σ·M had eaten.
bool ModeCheck::assemblyRoundOffReaches(double move) {
    constexpr double eps = std::numeric_limits<double>::epsilon(), assemblyUnits = 20.0;
    if (generalized && lowest && eatenWithoutMassAt >= 0)
        return true;
    double lightest = 1.0;
    if (generalized) {
        lightest = std::numeric_limits<double>::infinity();
        for (const double mass : rowMasses)
            if (mass > 0.0)
                lightest = std::min(lightest, mass);
    }
    if (!(move * lightest < assemblyUnits * eps * stiffnessNorm))
        return false;
    const std::optional<double> weighed = massWeighedStiffnessNorm();
    return !weighed || move < assemblyUnits * eps * *weighed;
}

// Of the highest modes, the assembled K's round-off leaves the eigenvalues within its reach of
// one another to round-off, and a solution may give any of the model's modes there for those
// just below the highest: beside a bar of 1e100 among bars of 1e14 and 100, whose round-off is
// some 3e84, the banded solver gave the highest two of the standard problem as 100 and
// 1.414214e+100, each a mode of the model, for 2e14 and 1.414214e+100. By Sylvester's law of
// inertia, of the eigenvalues of K (and M) of the elements, summed in quadruple precision, those
// above σ are the finite ones less the negative pivots of K - σ·M: where more lie above σ just
// above the lowest mode found than were found there, some were missed.
bool ModeCheck::reportMissedAbove(const char* caller) {
    if (reportMissedAbove(caller, false))
        return true;
    bool passedAsZero = false;
    for (int j = 0; j < eigenvalues.Size(); ++j)
        passedAsZero =
            passedAsZero || (std::isfinite(eigenvalues(j)) &&
                             eigenvalues(j) != infiniteEigenvalue && passedAsZeroOnly(j));
    if (!passedAsZero)
        return false;
    // A mode that passed as 0 only as its bound cannot tell it from 0, its shape no motion that
    // strains nothing, is no mode of the model where no eigenvalue lies about it, nor one of 0
    // where the count above 0 finds one unfound: of a chain beside bars of 1e20 and 1e30 whose
    // round-off ate a bar of 100, the highest three came out 3.092556e+06 1.333222e+20
    // 1.000333e+33 with success for 100033.3 and the two above it, the first the quotient of a
    // shape that mixed the light end's mode with those below it, bounded only beyond itself, and
    // no eigenvalue above it unfound. Counted about itself, as the digits given need, it stands.
    constexpr double digitsPrinted = 2e-6;
    {
        HeldMessages dropped;
        const std::optional<bool> held = modesCountedBesideStiffBars(
            digitsPrinted, caller, stiffestEquation(), true, multipliers.Size() > 0, true);
        if (held && *held)
            return false;
    }
    return reportMissedAbove(caller, true);
}

bool ModeCheck::reportMissedAbove(const char* caller, bool asZero) {
    constexpr double margins[] = {1e-6, 1e-5, 1e-4, 1e-3}, reached = 1e-5;
    // Above a rigid-body mode found among the highest, just above 0: beside a bar of 1e30 its
    // round-off hides 0 from a mode of 1e-6, and a count further above leaves that one uncounted.
    constexpr double aboveZero[] = {1e-12};
    int lowestMode = -1;
    for (int j = 0; j < eigenvalues.Size(); ++j)
        if (std::isfinite(eigenvalues(j)) && eigenvalues(j) != infiniteEigenvalue &&
            (lowestMode < 0 || eigenvalues(j) < eigenvalues(lowestMode)))
            lowestMode = j;
    if (lowestMode < 0)
        return false;
    // Below a mode of 0, as a rigid-body mode, others of 0 may stand unfound; but every
    // eigenvalue above 0 lies among the highest. Of a chain fixed at one end beside a free pair
    // of nodes tied by a bar of 1e30, the banded solver gave the highest four as 0 99999.80
    // 3.336677e+07 1.333333e+30 for 9.99e-07 99999.80 3.336677e+07 1.333333e+30: the rigid-body
    // mode of the pair for the chain's first. So too where every mode found is 0: beside a free
    // mass, the highest of a mass on a bar of 100 whose massless end a bar of 1e30 ties to it
    // came out 0 for 100 with success.
    const auto reportZeroUnproved = [&] {
        for (int j = 0; j < eigenvalues.Size(); ++j)
            if (std::isfinite(eigenvalues(j)) && eigenvalues(j) != infiniteEigenvalue &&
                passedAsZeroOnly(j)) {
                report("WARNING ", caller, "::eigen() - mode ", j + 1, " of ",
                       theSystem.getClassType(), ", ", eigenvalues(j),
                       ", passes as 0 only as its bound cannot tell it from 0, and no count of "
                       "the eigenvalues above 0 tells that none lies unfound: it is not the "
                       "model's to the digits given. Keep a stiff part within some 1e8 times the "
                       "stiffness beside it\n");
                break;
            }
        return true;
    };
    std::vector<int> zeroModes;
    double lowestFound = eigenvalues(lowestMode);
    if (!(lowestFound > 0.0) || asZero ||
        (assemblyRoundOffReaches(reached * lowestFound) && isRigidMotion(lowestMode))) {
        lowestFound = std::numeric_limits<double>::infinity();
        for (int j = 0; j < eigenvalues.Size(); ++j) {
            const double value = eigenvalues(j);
            if (!std::isfinite(value) || value == infiniteEigenvalue)
                continue;
            if (!(value > 0.0) || isRigidMotion(j) || (asZero && passedAsZeroOnly(j)))
                zeroModes.push_back(j);
            else
                lowestFound = std::min(lowestFound, value);
        }
    }
    const bool besideZero = !zeroModes.empty();
    // Above 0, the round-off of the assembled K reaches the modes that it hides among the zero
    // ones, whatever the highest found.
    const bool roundOffReaches = besideZero || assemblyRoundOffReaches(reached * lowestFound);
    if ((multipliers.Size() > 0 && constraintForces.count() > mostConstraints) ||
        (!besideZero && isRigidMotion(lowestMode)))
        return asZero && reportZeroUnproved();
    const int finite = finiteEigenvalues();
    if (finite < 0)
        return asZero && reportZeroUnproved();
    // Where an inclined bar's round-off holds a DOF beside the lowest found, the counts of K of
    // the elements, as of the assembled K, are another model's: the count with the stiff bars held
    // apart, which holds nothing across them, tells, or no count does. Beside a bar of 1e50 from a
    // joint held across it to a node that only bars of 1 and 1e3 hold otherwise, a truss's
    // highest five came out 0.01953458 33.33333 3.333333e+08 2.773501e+49 5e+291 with success
    // for 33.33333 346.2564 ..., the slide across the bar missed: the rounded tangent had put a
    // negative eigenvalue in its place, below every mode.
    const int heldAcross = heldAcrossInclinedBar(besideZero ? 0.0 : lowestFound);
    if (!roundOffReaches && heldAcross < 0)
        return reportMissedAboveInDouble(caller, lowestMode, finite);
    // The motions that strain nothing are eigenvectors of 0: where the modes found above 0 are
    // as many as the finite eigenvalues beside them, none is missed.
    const int foundAboveZero =
        eigenvalues.Size() - static_cast<int>(zeroModes.size()) -
        static_cast<int>(std::count(eigenvalues.begin(), eigenvalues.end(), infiniteEigenvalue));
    // None missed above the lowest found says nothing of the modes found themselves, which
    // the residuals beside the stiff part do not judge: beside a bar of 1e100 a lattice's
    // highest two came out 4.601016e+64 and 5e+99 for 707607943 and 5e+99, and as many
    // eigenvalues lie above the first as were found there. Each is the model's within 2e-6 of
    // itself: 1e-6 of the seven digits that eigen prints, beside their rounding. Within the
    // constraints of Lagrange multipliers, of the matrix that they border, whose pivots keep
    // the digits that they count or else count nothing: a free chain beside a bar of 1e9, two
    // nodes across its end tied, gave its highest seven 0 2.984739e-06 2.010128e-04 ... for
    // 0 2.984849e-06 2.010131e-04 ... with success, no factor of K there to weigh them. Not by
    // K + α·CᵀC - σ·M within them: of a lattice beside a bar of 1e30, its count about the right
    // mode of 146.6156 found none there.
    const auto refusedAboutFound = [&](double margin) {
        constexpr double digitsPrinted = 2e-6;
        const std::optional<bool> held =
            modesCountedBesideStiffBars(std::max(margin, digitsPrinted), caller, stiffestEquation(),
                                        true, multipliers.Size() > 0);
        return held && !*held;
    };
    // So too of the modes passed as 0 only, where with them every eigenvalue above 0 was found:
    // beside a tie's penalty of 1e100 whose round-off bounds them beyond themselves, a chain's
    // highest four, 0 0 0.1 0.3, are those above its three motions that strain nothing.
    const int passedOnly = static_cast<int>(std::count_if(
        zeroModes.begin(), zeroModes.end(), [&](int j) { return asZero && passedAsZeroOnly(j); }));
    if (besideZero && finite - unstrainedMotions().noCols() <= foundAboveZero + passedOnly)
        return refusedAboutFound(0.0);
    // Of a stiff pair beside others, the lowest found above 0 may be the pair's own, 1e86 times
    // the one missed: the shift is no further above 0 than the softest stiffness of an element
    // over all the mass, which no mode but one of 0 lies far below.
    double scale = lowestFound;
    if (besideZero) {
        lowestMode = zeroModes.front();
        for (const int j : zeroModes)
            if (asZero && passedAsZeroOnly(j)) {
                lowestMode = j;
                break;
            }
        double softest = std::numeric_limits<double>::infinity();
        forEachElementStiffness([&](FE_Element&, const Matrix& tangent, int size) {
            for (int i = 0; i < size; ++i)
                if (tangent(i, i) > 0.0)
                    softest = std::min(softest, tangent(i, i));
        });
        const Vector massDiagonal = heldDiagonalOfMass();
        double mass = 0.0;
        for (const double entry : massDiagonal)
            mass += std::max(entry, 0.0);
        if (mass > 0.0)
            scale = std::min(scale, softest / mass);
        if (!std::isfinite(scale))
            return asZero && reportZeroUnproved();
    }
    int lostAt = -1;
    double lostShift = 0.0;
    for (const double margin :
         besideZero ? std::span<const double>(aboveZero) : std::span<const double>(margins)) {
        // Just above it: a copy of it, as one of a pair that the highest asked for part, is
        // not missed.
        const double shift = besideZero ? margin * scale : lowestFound * (1.0 + margin);
        const auto [foundAbove, onShift] = besideZero
                                               ? std::pair{foundAboveZero, false}
                                               : foundBeside(shift, margin, lowestFound, true);
        if (onShift)
            continue;
        if (heldAcross >= 0) {
            const std::optional<int> held = countBelowBesideStiffBars(shift);
            if (!held)
                continue;
            const int countedAbove = finite - *held;
            if (countedAbove <= foundAbove)
                return refusedAboutFound(besideZero ? 0.0 : margin);
            if (!besideZero)
                missedAbove.emplace(lowestMode, shift);
            reportNotAmongHighest(caller, lowestMode, countedAbove, shift, foundAbove,
                                  StiffPart{heldAcross, true});
            return true;
        }
        std::optional<int> counted =
            multipliers.Size() > 0 ? tiedCountBelow(shift) : std::optional<int>();
        if (!counted) {
            const StiffnessFactor below = countBelow(shift);
            if (below.tooLarge)
                return asZero && reportZeroUnproved();
            if (below.empty()) {
                if (lostAt < 0 && below.lostDigitsAt >= 0) {
                    lostAt = below.lostDigitsAt;
                    lostShift = shift;
                }
                continue;
            }
            counted = multipliers.Size() == 0 ? std::optional<int>(below.negativePivots)
                                              : constrainedCount(below);
        }
        if (!counted)
            return asZero && reportZeroUnproved();
        const int countedAbove = finite - *counted;
        if (countedAbove <= foundAbove)
            return refusedAboutFound(besideZero ? 0.0 : margin);
        if (!besideZero)
            missedAbove.emplace(lowestMode, shift);
        reportNotAmongHighest(caller, lowestMode, countedAbove, shift, foundAbove,
                              stiffestEquation());
        return true;
    }
    if (heldAcross >= 0) {
        report("WARNING ", caller, "::eigen() - round-off has eaten the stiffness");
        reportPlaceOf(heldAcross);
        report(" across an inclined bar that gives no force there but by its round-off, which "
               "holds it beyond the stiffness and inertia beside it, and no count with the stiff "
               "bars held apart tells the eigenvalues above mode ",
               lowestMode + 1, " of ", theSystem.getClassType(), ", ", eigenvalues(lowestMode),
               ": it may not be among the highest modes. Tie such nodes with equalDOF or "
               "rigidLink, or keep a stiff part within some 1e12 times the stiffness beside it\n");
        return true;
    }
    if (lostAt < 0)
        return asZero && reportZeroUnproved();
    // Where each count lost its digits beside a bar far stiffer than the modes, the count with
    // the bar held apart of the sums keeps them: beside a bar of 1e100 among bars of 100 and
    // 1e14, a free chain's highest two, 2e14 and 2e100, were refused. The residuals beside such a
    // bar tell nothing of the soft modes, and so each mode found is counted too, as many
    // eigenvalues lying within the margin about it as modes were found there: beside a bar of
    // 1e100 a lattice's highest two came out 1.83671e+60 and 1.25e+100 for 1e22 and 1.25e100,
    // and no eigenvalue lies above the first but the second.
    for (const double margin : margins) {
        const double shift = lowestFound * (1.0 + margin);
        // Of modes found all of 0, none above 0 is there to count about.
        if (!std::isfinite(shift))
            break;
        const auto [foundAbove, onShift] = foundBeside(shift, margin, lowestFound, true);
        if (onShift)
            continue;
        std::optional<int> counted =
            multipliers.Size() > 0 ? tiedCountBelow(shift) : std::optional<int>();
        if (!counted)
            counted = countBelowBesideStiffBars(shift);
        if (!counted)
            continue;
        const int countedAbove = finite - *counted;
        if (countedAbove > foundAbove) {
            reportNotAmongHighest(caller, lowestMode, countedAbove, shift, foundAbove,
                                  StiffPart{lostAt, true});
            return true;
        }
        // The count above the lowest found apart from 0 proves nothing of a mode passed as 0.
        if (const std::optional<bool> held =
                modesCountedBesideStiffBars(margin, caller, StiffPart{lostAt, true})) {
            if (*held && asZero)
                break;
            return !*held;
        }
    }
    // Where round-off ate a stiffness beside a stiff part, no count holds the digits that tell
    // the modes within the assembled K's round-off apart, and any of them may stand for those
    // just below the highest.
    report("WARNING ", caller, "::eigen() - round-off has eaten the stiffness");
    reportPlaceOf(lostAt);
    report(" beside a stiff part, where K", generalized ? " - σ·M" : " - σ·I",
           " of the elements, summed in quadruple precision, loses the digits that count the "
           "eigenvalues above σ = ",
           lostShift, ": mode ", lowestMode + 1, " of ", theSystem.getClassType(), ", ",
           eigenvalues(lowestMode),
           ", may not be among the highest modes, which round-off of the assembled K leaves it "
           "no digits to tell. Keep a stiff part within some 1e8 times the stiffness beside it\n");
    return true;
}

// Where no round-off of K moves a mode across the margins, the count of the elements' K - σ·M in
// double precision, within its bound of round-off, or else in quadruple precision, within the
// constraints of Lagrange multipliers, tells whether a mode was missed above the lowest found: of
// a lattice whose highest five are 533.0 1000100 7.071069e8 and two equal modes of 1e9, the
// iteration's Krylov space held one copy of those alone, and it gave 271.3 533.0 1000100
// 7.071069e8 1e9 with success.
bool ModeCheck::reportMissedAboveInDouble(const char* caller, int lowestMode, int finite) {
    constexpr double margins[] = {1e-6, 1e-5, 1e-4, 1e-3};
    // The finite eigenvalues are counted by the DOFs with mass, less those that M's terms over
    // each coupled set leave without rank: a floor's mass hung off a corner node by a rigid link
    // gives its rotations mass that only moves with its translations, and a space frame's one
    // highest mode, 0.00336317, was refused as one of two. Counted so wherever M is not definite
    // over a set: beside a mass of 1 hung 0.25 off a roof joint that has no mass of its own, the
    // highest two of a frame came out 2.668551e+06 2.666669e+10 for a pair of 2.666668e+10 and
    // 2.666669e+10, with success, where no count was taken. Beside a floor's mass of 5e9 hung on a
    // rigid link, whose rotations' own inertias of 0.01 the assembled M kept to 3 digits, the dense
    // solution gave the highest two of a space frame as 4.000212e10 and 4.000234e10 for 4.000229e10
    // and 4.000234e10, with success. Where round-off ate a pivot that the DOFs' own masses keep,
    // the assembled M has lost a finite eigenvalue that may be the highest, and no count of it
    // tells: beside a floor of 5e14 hung off a corner whose own inertias are 1, every solver gave
    // the highest mode of a storey as 0.003363174 for 71469.10 with success, the turns of the
    // corners lost beside it.
    if (generalized && !massIsDiagonal()) {
        std::optional<EatenPivot> eaten;
        if (!massIsDefiniteWhereCoupled(&eaten) && eaten) {
            report("WARNING ", caller, "::eigen() - round-off has eaten the mass");
            reportPlaceOf(eaten->equation);
            report(": its own mass, ", eaten->ownMass,
                   ", lies within the round-off of the terms of M summed into it, of ",
                   eaten->sizeOfTerms, ", and mode ", lowestMode + 1, " of ",
                   theSystem.getClassType(), ", ", eigenvalues(lowestMode),
                   ", may not be among the highest modes, which no count of the assembled M can "
                   "tell. Keep a mass hung on a rigid link within some 1e8 times the inertia of "
                   "the node that it hangs from\n");
            return true;
        }
    }
    const double lowestFound = eigenvalues(lowestMode);
    for (const double margin : margins) {
        const double shift = lowestFound * (1.0 + margin);
        const auto [foundAbove, onShift] = foundBeside(shift, margin, lowestFound, true);
        if (onShift)
            continue;
        std::optional<int> counted = countInDouble(shift, 0.5 * margin * lowestFound);
        if (!counted) {
            const StiffnessFactor below = countBelow(shift);
            if (below.tooLarge)
                return false;
            if (multipliers.Size() > 0)
                counted = tiedCountBelow(shift);
            if (!counted && !below.empty())
                counted = multipliers.Size() == 0 ? std::optional<int>(below.negativePivots)
                                                  : constrainedCount(below);
        }
        if (!counted)
            continue;
        const int countedAbove = finite - *counted;
        if (countedAbove <= foundAbove)
            return false;
        reportNotAmongHighest(caller, lowestMode, countedAbove, shift, foundAbove, std::nullopt);
        return true;
    }
    return false;
}

// Each set of DOFs that M's entries off its diagonal join, of no more than `largestSet` DOFs, is
// factored by Cholesky with its entries summed in extended precision: definite where each pivot
// lies beyond the round-off that the terms summed into its diagonal carry, a few units of ε of
// their sizes, which elimination leaves it no more of. A mass hung on a rigid link from a node
// without inertia of its own leaves pivots of that round-off; one hung from a node of its own
// inertia keeps that inertia as the pivot, far below the diagonal: a floor of 5e10 hung 4.5 from
// a corner of 0.01 leaves it 281 units of ε of its diagonal, and a space frame's highest two came
// out 4.000212e10 and 4.000234e10 for 4.000229e10 and 4.000234e10, with success, where the pivots
// were judged against 1e3 units of ε.
//
// A pivot so eaten is the model's own where the masses that give each DOF of its set mass alone,
// without coupling it, are positive over the set: the model's M, a sum of masses none of which is
// negative, lies above them, and is definite there.
bool ModeCheck::massIsDefiniteWhereCoupled(std::optional<EatenPivot>* eaten) {
    constexpr int largestSet = 64;
    constexpr long double roundOff = 16.0L * std::numeric_limits<double>::epsilon();
    const MassEntries& entries = massEntries();
    const int n = entries.numEquations;
    JoinedSets sets(n);
    for (std::size_t t = 0; t < entries.values.size(); ++t)
        if (entries.rows[t] != entries.columns[t])
            sets.join(entries.rows[t], entries.columns[t]);
    std::vector<int> setOf(n), place(n), sizes;
    for (int i = 0; i < n; ++i) {
        setOf[i] = sets.numberOf(i);
        if (setOf[i] == static_cast<int>(sizes.size()))
            sizes.push_back(0);
        place[i] = sizes[setOf[i]]++;
        if (sizes[setOf[i]] > largestSet)
            return false;
    }
    std::vector<std::vector<long double>> blocks(sizes.size()), sizesOfTerms(sizes.size());
    for (std::size_t s = 0; s < sizes.size(); ++s)
        if (sizes[s] > 1) {
            blocks[s].assign(static_cast<std::size_t>(sizes[s]) * sizes[s], 0.0L);
            sizesOfTerms[s].assign(sizes[s], 0.0L);
        }
    for (std::size_t t = 0; t < entries.values.size(); ++t) {
        const int row = entries.rows[t], set = setOf[row];
        if (sizes[set] < 2)
            continue;
        blocks[set][static_cast<std::size_t>(place[entries.columns[t]]) * sizes[set] +
                    place[row]] += entries.values[t];
        if (entries.columns[t] == row)
            sizesOfTerms[set][place[row]] += std::abs(static_cast<long double>(entries.values[t]));
    }
    // Of each set whose pivot round-off ate, the place of that pivot.
    std::vector<std::pair<int, int>> eatenPlaces;
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        const int size = sizes[s];
        if (size < 2)
            continue;
        std::vector<long double>& a = blocks[s];
        const auto at = [&](int i, int j) -> long double& {
            return a[static_cast<std::size_t>(j) * size + i];
        };
        for (int j = 0; j < size; ++j) {
            long double pivot = at(j, j);
            for (int k = 0; k < j; ++k)
                pivot -= at(j, k) * at(j, k);
            if (!(pivot > roundOff * sizesOfTerms[s][j])) {
                if (!eaten)
                    return false;
                eatenPlaces.emplace_back(static_cast<int>(s), j);
                break;
            }
            at(j, j) = std::sqrt(pivot);
            for (int i = j + 1; i < size; ++i) {
                long double sum = at(i, j);
                for (int k = 0; k < j; ++k)
                    sum -= at(i, k) * at(j, k);
                at(i, j) = sum / at(j, j);
            }
        }
    }
    if (eatenPlaces.empty())
        return true;
    std::vector<double> ownMass(n, 0.0);
    forEachMass(true, [&](const Matrix& mass, const ID& id) {
        const int size = std::min({id.Size(), mass.noRows(), mass.noCols()});
        const auto onEquations = [&](int i) { return id(i) >= 0 && id(i) < n; };
        for (int i = 0; i < size; ++i)
            for (int k = 0; k < size; ++k)
                if (i != k && onEquations(i) && onEquations(k) && mass(i, k) != 0.0)
                    return;
        for (int i = 0; i < size; ++i)
            if (onEquations(i))
                ownMass[id(i)] += mass(i, i);
    });
    std::vector<std::vector<int>> members(sizes.size());
    for (int i = 0; i < n; ++i)
        members[setOf[i]].push_back(i);
    for (const auto& [set, j] : eatenPlaces)
        if (std::all_of(members[set].begin(), members[set].end(),
                        [&](int i) { return ownMass[i] > 0.0; })) {
            const int equation = members[set][j];
            *eaten =
                EatenPivot{equation, ownMass[equation], static_cast<double>(sizesOfTerms[set][j])};
            break;
        }
    return false;
}

// Where M couples DOFs, each of its entries holds the terms of the elements' and the DOF groups'
// masses summed in double precision, each within ε of itself. To first order that round-off moves
// an eigenvalue by λ·φᵀ·δM·φ over φᵀ·M·φ, and so by ε·|φ|ᵀ·|M|·|φ| over φᵀ·M·φ of itself at most,
// |M| of the terms' sizes. A mass hung on a rigid link adds m·r² to the inertias of the node that
// it hangs from, beside which that node's own inertia keeps few digits, and a mode that turns the
// node about the link's arm moves the hung mass not at all: its eigenvalue is what round-off left
// of that inertia, which no residual of a shape in double precision judges. Beside a floor's mass
// of 5e9 hung 3.2 from a corner whose own inertias are 0.01, the dense solution gave the third
// highest mode of a storey as 6.807662e6 for 6807155.84, with success.
//
// Each mass is positive semi-definite, so its terms off the diagonal are no larger than the
// geometric means of the diagonal ones: |φ|ᵀ·|M|·|φ| lies within the largest mass's size times
// the sum of M's diagonal times φ². Where that leaves every mode within the digits, the terms are
// not gathered.
bool ModeCheck::massTermsMayReach() {
    constexpr double eps = std::numeric_limits<double>::epsilon(), digitsGiven = 1e-6;
    // The sizes are the model's, the same each time the modes are asked of.
    if (!largestSizeOfMass) {
        int largestSize = 1;
        for (FE_Element& element : theModel.getFEs())
            largestSize = std::max(largestSize, element.getID().Size());
        for (DOF_Group& group : theModel.getDOFs())
            largestSize = std::max(largestSize, group.getID().Size());
        largestSizeOfMass = largestSize;
    }
    const Vector& diagonal = heldDiagonalOfMass();
    const int largestSize = *largestSizeOfMass;
    for (int j = 0; j < shapes.noCols(); ++j) {
        if (!std::isfinite(eigenvalues(j)) || eigenvalues(j) == infiniteEigenvalue)
            continue;
        double diagonalTerms = 0.0;
        for (int i = 0; i < std::min(diagonal.Size(), shapes.noRows()); ++i)
            diagonalTerms += std::abs(diagonal(i)) * shapes(i, j) * shapes(i, j);
        if (!(eps * largestSize * diagonalTerms <=
              digitsGiven * std::abs(dot(shapes, j, massProducts, j))))
            return true;
    }
    return false;
}

bool ModeCheck::reportMassEaten(const char* caller) {
    constexpr double digitsGiven = 1e-6;
    if (!generalized || theSystem.holdsDiagonalMass())
        return false;
    if (!massEntryList && !massTermsMayReach())
        return false;
    const MassEntries& entries = massEntries();
    const int n = entries.numEquations;
    bool coupled = false;
    for (std::size_t t = 0; t < entries.values.size() && !coupled; ++t)
        coupled = entries.rows[t] != entries.columns[t];
    if (!coupled || n != shapes.noRows())
        return false;
    std::vector<long double> weight(n);
    for (int j = 0; j < shapes.noCols(); ++j) {
        const double value = eigenvalues(j);
        if (!std::isfinite(value) || value == infiniteEigenvalue)
            continue;
        const double* shape = shapes.column(j);
        std::fill(weight.begin(), weight.end(), 0.0L);
        long double modalMass = 0.0L, terms = 0.0L, roundOff = 0.0L;
        for (std::size_t t = 0; t < entries.values.size(); ++t) {
            const long double along =
                static_cast<long double>(shape[entries.rows[t]]) * shape[entries.columns[t]];
            const long double term = entries.values[t] * along;
            modalMass += term;
            terms += std::abs(term);
            roundOff += entries.roundOff[t] * std::abs(along);
            weight[entries.rows[t]] += entries.roundOff[t] * std::abs(along);
        }
        const long double share = roundOff / std::abs(modalMass);
        if (!(share > digitsGiven))
            continue;
        const int equation =
            static_cast<int>(std::max_element(weight.begin(), weight.end()) - weight.begin());
        report("WARNING ", caller, "::eigen() - round-off has eaten the mass");
        reportPlaceOf(equation);
        report(": mode ", j + 1, " of ", theSystem.getClassType(), ", ", value,
               ", takes its modal mass from terms of M ",
               static_cast<double>(terms / std::abs(modalMass)),
               " times as large, whose round-off can move its eigenvalue by ",
               static_cast<double>(share),
               " of itself: it is not the model's to the digits given. Keep a mass hung on a "
               "rigid link within some 1e8 times the inertia of the node that it hangs from\n");
        return true;
    }
    return false;
}

bool ModeCheck::massIsDiagonal() {
    bool diagonal = true;
    forEachMass(true, [&](const Matrix& mass, const ID& id) {
        const int size = std::min({id.Size(), mass.noRows(), mass.noCols()});
        for (int i = 0; i < size && diagonal; ++i)
            for (int k = 0; k < size && diagonal; ++k)
                diagonal = id(i) == id(k) || id(i) < 0 || id(k) < 0 || mass(i, k) == 0.0;
    });
    return diagonal;
}

std::vector<double> ModeCheck::stiffnessHoldingAlone() {
    const int n = shapes.noRows();
    std::vector<double> alone(n, 0.0);
    // K less a support's stiffness is the rest of the elements' only where each of theirs is
    // positive semi-definite: beside a tangent that is not, K⁻¹ may weigh a force there by more.
    if (!elementsSemiDefinite(std::vector<bool>(n, false)))
        return alone;
    forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int size) {
        const ID& id = element.getID();
        int held = -1, equations = 0;
        for (int i = 0; i < size; ++i)
            if (id(i) >= 0 && id(i) < n) {
                held = i;
                ++equations;
            }
        if (equations == 1 && std::isfinite(tangent(held, held)) && tangent(held, held) > 0.0)
            alone[id(held)] += tangent(held, held);
    });
    return alone;
}

ModeCheck::StiffPart ModeCheck::stiffestEquation() {
    const int n = shapes.noRows();
    std::vector<double> diagonal(n, 0.0);
    forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int size) {
        const ID& id = element.getID();
        for (int i = 0; i < size; ++i)
            if (id(i) >= 0 && id(i) < n && std::isfinite(tangent(i, i)))
                diagonal[id(i)] += std::abs(tangent(i, i));
    });
    const auto stiffest = std::max_element(diagonal.begin(), diagonal.end());
    return {stiffest == diagonal.end() || !(*stiffest > 0.0)
                ? -1
                : static_cast<int>(stiffest - diagonal.begin()),
            false};
}

void ModeCheck::reportStiffPart(const StiffPart& part) const {
    if (part.equation < 0)
        return;
    report(part.eaten ? ": round-off has eaten the stiffness" : ", the stiffest part");
    reportPlaceOf(part.equation);
}

// A bar along a DOF has entries ±EA/L and 0 alone, which round-off leaves of rank one. A beam's or
// a continuum's tangent fails the first test, on the diagonal, at once.
int inclinedBarPivot(const Matrix& tangent, const ID& id, int n) {
    constexpr double barUnits = 1e3, eps = std::numeric_limits<double>::epsilon();
    const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
    if (size < 2)
        return -1;
    int pivot = 0;
    for (int a = 1; a < size; ++a)
        if (tangent(a, a) > tangent(pivot, pivot))
            pivot = a;
    const double largest = tangent(pivot, pivot);
    if (!(largest > 0.0))
        return -1;
    for (int a = 0; a < size; ++a)
        if (!(std::abs(tangent(a, a) - tangent(a, pivot) / largest * tangent(a, pivot)) <=
              barUnits * eps * largest))
            return -1;
    bool inclined = false;
    for (int a = 0; a < size && !inclined; ++a)
        inclined = id(a) >= 0 && id(a) < n && tangent(a, pivot) != 0.0 &&
                   std::abs(tangent(a, pivot)) != largest;
    return inclined && isBar(tangent, size) ? pivot : -1;
}

// A bar's tangent, EA/L·n·nᵀ rounded entry by entry, is no longer of rank one: beside a bar far
// stiffer than the elements at its ends, its round-off, some ε·EA/L across its axis, holds a DOF
// there by a stiffness of either sign where the model lets it slide, and K of the elements, as
// formed or of the columns that the bar forms from its geometry in extended precision, is
// another model's there. What holds the DOF beyond the axis is the bar's entries at its
// equations less the rank one of its largest, in quadruple precision: of the axis that those
// entries give, some ε off the bar's, the rank one is a bar as well, which holds nothing across.
// A hold that reaches the stiffness of the other elements and the inertia at `value` there
// moves the count about `value` as far as it reaches.
int ModeCheck::heldAcrossInclinedBar(double value) {
    constexpr double roundOffUnits = 8.0, eps = std::numeric_limits<double>::epsilon();
    const int n = theModel.getNumEqn();
    if (n <= 0)
        return -1;
    const std::vector<Matrix>& tangents = elementStiffnesses();
    std::vector<bool> ofMultiplier(n, false);
    for (const int k : multipliers)
        if (k >= 0 && k < n)
            ofMultiplier[k] = true;
    struct Bar {
        FE_Element* element;
        std::size_t index;
        int pivot;
    };
    std::vector<Bar> bars;
    // The diagonal that the other elements add at each DOF, and each bar's own entry apart, that
    // a bar's own is not taken out of a sum that it outweighs.
    std::vector<long double> diagonal(n, 0.0L);
    std::vector<std::vector<std::pair<std::size_t, double>>> barsAt(n);
    std::size_t index = 0;
    for (FE_Element& element : theModel.getFEs()) {
        if (index >= tangents.size())
            return -1;
        const Matrix& tangent = tangents[index];
        const ID& id = element.getID();
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        const int pivot = element.holdsElement() ? inclinedBarPivot(tangent, id, n) : -1;
        for (int a = 0; a < size; ++a)
            if (id(a) >= 0 && id(a) < n) {
                if (pivot >= 0)
                    barsAt[id(a)].emplace_back(bars.size(), std::abs(tangent(a, a)));
                else
                    diagonal[id(a)] += std::abs(tangent(a, a));
            }
        if (pivot >= 0)
            bars.push_back({&element, index, pivot});
        ++index;
    }
    if (bars.empty())
        return -1;
    const Vector massDiagonal = generalized ? heldDiagonalOfMass() : Vector();
    const double at = std::max(value, 0.0);
    std::vector<long double> units, columns;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const Matrix& tangent = tangents[bars[b].index];
        const ID& id = bars[b].element->getID();
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        int pivot = -1;
        for (int a = 0; a < size; ++a)
            if (id(a) >= 0 && id(a) < n && (pivot < 0 || tangent(a, a) > tangent(pivot, pivot)))
                pivot = a;
        if (pivot < 0 || !(tangent(pivot, pivot) > 0.0))
            continue;
        const long double roundOff = roundOffUnits * eps * tangent(bars[b].pivot, bars[b].pivot);
        bool exact = false, formed = false;
        const auto entry = [&](int row, int column) -> Quad {
            return exact ? Quad(columns[static_cast<std::size_t>(column) * size + row])
                         : Quad(tangent(row, column));
        };
        for (int a = 0; a < size; ++a) {
            const int k = id(a);
            if (k < 0 || k >= n || ofMultiplier[k] || a == pivot)
                continue;
            long double beside = diagonal[k];
            for (const auto& [other, own] : barsAt[k])
                if (other != b)
                    beside += own;
            const double mass =
                generalized ? (massDiagonal.Size() == n ? std::abs(massDiagonal(k)) : 0.0) : 1.0;
            const long double resisting = beside + static_cast<long double>(at) * mass;
            if (!(resisting > 0.0L) || !(roundOff >= resisting))
                continue;
            if (!formed) {
                formed = true;
                exact =
                    size == id.Size() && exactColumns(*bars[b].element, tangent, units, columns);
            }
            Quad held = 0;
            for (int c = 0; c < size; ++c)
                if (id(c) >= 0 && id(c) < n && c != pivot) {
                    const Quad left =
                        entry(a, c) - entry(a, pivot) * entry(c, pivot) / entry(pivot, pivot);
                    held += left < 0 ? -left : left;
                }
            if (static_cast<long double>(held) >= resisting)
                return k;
        }
    }
    return -1;
}

void ModeCheck::reportNotAmongHighest(const char* caller, int mode, int countedAbove, double shift,
                                      int foundAbove, const std::optional<StiffPart>& stiffPart) {
    numMissedAbove = countedAbove - foundAbove;
    const bool besideStiffPart = stiffPart.has_value();
    report("WARNING ", caller, "::eigen() - mode ", mode + 1, " of ", theSystem.getClassType(),
           ", ", eigenvalues(mode), ", is not among the highest modes: ", countedAbove,
           countedAbove == 1 ? " eigenvalue" : " eigenvalues",
           generalized ? " of K and M" : " of K",
           besideStiffPart ? ", of the elements summed in quadruple precision," : "",
           countedAbove == 1 ? " lies" : " lie", " above ", shift, " where ", foundAbove,
           foundAbove == 1 ? " was" : " were", " found above it");
    if (!besideStiffPart) {
        report("\n");
        return;
    }
    report(", which round-off of the assembled K beside a stiff part left unfound");
    reportStiffPart(*stiffPart);
    report(". Keep a stiff part within some 1e8 times the stiffness beside it\n");
}

// Of the modes found, whether as many eigenvalues lie within `margin` of each as were found
// there, by `countBelowBesideStiffBars` or the count of the sums, with the refusal where not;
// none where a count cannot be made.
std::optional<bool> ModeCheck::modesCountedBesideStiffBars(double margin, const char* caller,
                                                           const StiffPart& stiffPart,
                                                           bool withoutZeroModes, bool bordered,
                                                           bool withPassedAsZero) {
    // Far above the soft modes, as about the bar's own, no bar is far stiffer than the shift, and
    // the count of the sums keeps its digits.
    const auto countAt = [&](double shift) -> std::optional<int> {
        if (const std::optional<int> beside = countBelowBesideStiffBars(shift, bordered))
            return beside;
        if (bordered)
            return std::nullopt;
        const StiffnessFactor below = countBelow(shift);
        if (below.empty() || below.tooLarge)
            return std::nullopt;
        if (multipliers.Size() == 0)
            return below.negativePivots;
        // Where the constraints' penalty in the sums leaves QᵀF⁻¹Q singular within its digits,
        // the multipliers' own rows beside K - σ·M count them: above the mode of a bar of 1e30
        // on a support, 5e29, the count within two ties was refused, and so the chain's highest
        // two, 6.95194101601 and 5e29.
        if (const std::optional<int> counted = constrainedCount(below))
            return counted;
        return countBelowBesideStiffBars(shift, true);
    };
    std::vector<std::pair<double, int>> found;
    for (int j = 0; j < eigenvalues.Size(); ++j)
        if (std::isfinite(eigenvalues(j)) && eigenvalues(j) != infiniteEigenvalue &&
            !(withoutZeroModes && weighedAsZero(j) && !(withPassedAsZero && passedAsZeroOnly(j))))
            found.emplace_back(eigenvalues(j), j);
    std::sort(found.begin(), found.end());
    for (std::size_t first = 0; first < found.size();) {
        // The modes whose margins overlap are counted as one span.
        std::size_t last = first;
        while (last + 1 < found.size() &&
               found[last + 1].first * (1.0 - margin) <= found[last].first * (1.0 + margin))
            ++last;
        const double low = found[first].first * (1.0 - margin),
                     high = found[last].first * (1.0 + margin);
        if (!(low > 0.0))
            return std::nullopt;
        const std::optional<int> below = countAt(low),
                                 within = below ? countAt(high) : std::nullopt;
        if (!within)
            return std::nullopt;
        // About the lowest, copies of it that the highest asked for part may lie unfound.
        const int foundThere = static_cast<int>(last - first + 1), counted = *within - *below;
        if (first == 0 ? counted < foundThere : counted != foundThere) {
            report("WARNING ", caller, "::eigen() - mode ", found[first].second + 1, " of ",
                   theSystem.getClassType(), ", ", found[first].first,
                   ", is not a mode of the model: ", counted,
                   counted == 1 ? " eigenvalue" : " eigenvalues",
                   generalized ? " of K and M" : " of K",
                   ", of the elements summed in quadruple precision beside the stiff bars, ",
                   counted == 1 ? "lies" : "lie", " between ", low, " and ", high, " where ",
                   foundThere, foundThere == 1 ? " was" : " were",
                   " found there, which round-off of the assembled K beside a stiff part moved");
            reportStiffPart(stiffPart);
            report(". Keep a stiff part within some 1e8 times the stiffness beside it\n");
            return false;
        }
        first = last + 1;
    }
    return true;
}

// Beside a bar of 1e100, K - σ·M of the elements summed in quadruple precision keeps nothing of
// the stiffness beside its ends, and no count of it tells the eigenvalues near σ. A bar's K is
// c·cᵀ/k, c its column of the largest diagonal k, and by its Schur complement the matrix
// [F c; cᵀ -k], F = K - σ·M without the bar, has the negative eigenvalues of K - σ·M and one
// more (Haynsworth). Its entries beside F are of F's size, and its factor keeps their digits: the
// negative pivots of each such bar held so, its row placed after its last equation, less one for
// each, are those of K - σ·M. A bar is held so where its k is beyond `stiffUnits` times |σ| and
// the heaviest mass. The equations of Lagrange multipliers stay as they are, each placed after
// the last that it constrains: [K - σ·M Cᵀ; C 0] has the negative eigenvalues of K - σ·M within
// the constraints and one for each constraint. A DOF that only a bar or a constraint holds, and
// nothing weighs, leaves a pivot of 0 where the row comes after it, and a support's constraint
// after a bar on it loses the digits of its pivot: the bars' rows and the multipliers' each come
// after the last equation that they couple, or the first, where the other order cannot count.
// The count holds for any bar held so, whatever its k: where none counts, the bars beyond
// `looserUnits` are held too. The heaviest mass may lie far from a bar: beside a bar of 7.5e33
// between joints of 1.5e-3 and 1.5e-9, a mass of 2e9 elsewhere in the chain left it in the sums
// at σ = 1.2e5, which lost the digits of the joints beside it, and a chain's highest two,
// 120000 and 5.000005e+42, were refused. A bar to a joint without mass may lie far below σ·M and
// far above the elements beside it all the same: where no count holds, each bar beyond
// `looserUnits` times the softest element's stiffness is held too, where its tangent is a bar's
// to the round-off of each entry, as no beam's is. Beside a bar of 1e47 across
// the axes to a joint without mass, the sums there kept nothing of the bars of 1.5e3 and 1.5e5
// beside it, and the count above a truss's highest mode, 2.517857e+54, was refused.
std::optional<int> ModeCheck::countBelowBesideStiffBars(double shift, bool orBordered,
                                                        BorderedFactor* kept) {
    return withUnstiffenedAfterRows(
        [&] { return countBelowBesideStiffBarsInOrder(shift, orBordered, kept); });
}

std::optional<int> ModeCheck::countBelowBesideStiffBarsInOrder(double shift, bool orBordered,
                                                               BorderedFactor* kept) {
    constexpr double looserUnits = 1e12;
    const auto countHolding = [&](double units, double exactTo) -> std::optional<int> {
        for (const bool barsAfterFirst : {false, true})
            for (const bool multipliersAfterFirst : {false, true}) {
                if (multipliersAfterFirst && multipliers.Size() == 0)
                    continue;
                if (const std::optional<int> counted =
                        countBelowBesideStiffBars(shift, barsAfterFirst, multipliersAfterFirst,
                                                  orBordered, kept, 0.0, units, exactTo))
                    return counted;
            }
        return std::nullopt;
    };
    for (const double units : {stiffUnits, looserUnits})
        if (const std::optional<int> counted = countHolding(units, 0.0))
            return counted;
    const int n = shapes.noRows();
    double softest = std::numeric_limits<double>::infinity(), heaviest = generalized ? 0.0 : 1.0;
    forEachElementStiffness([&](FE_Element&, const Matrix& tangent, int size) {
        for (int i = 0; i < size; ++i)
            if (tangent(i, i) > 0.0)
                softest = std::min(softest, tangent(i, i));
    });
    if (generalized)
        forEachMass(false, [&](const Matrix& mass, const ID& id) {
            for (int i = 0; i < std::min({id.Size(), mass.noRows(), mass.noCols()}); ++i)
                if (id(i) >= 0 && id(i) < n)
                    heaviest = std::max(heaviest, std::abs(mass(i, i)));
        });
    const double units = looserUnits * softest / (std::abs(shift) * heaviest);
    if (!(units > 0.0 && units < looserUnits) || !std::isfinite(units))
        return std::nullopt;
    return countHolding(units, looserUnits * std::abs(shift) * heaviest);
}

// An inclined bar's tangent, EA/L of the products of its direction cosines rounded entry by
// entry, keeps some ε·EA/L across its axis, where the bar gives no force at all. Summed with the
// elements beside it, that round-off holds the bar's end still across the axis where it is at
// least the stiffness there and σ·I, and a count of such sums is that of another model, which
// lacks the slide across the bar: beside an inclined bar of 1e50, a truss's mode of 9.47e19, a
// node sliding across it on a bar of 1e20, lay below 3.33e19 in the count of the elements' K, and
// the highest three of the standard problem came out 3.333333e+19 6.008328e+49 2e+50 with success.
// A bar held apart of the sums is c·cᵀ/k alone, of rank one, and holds nothing across. Such a
// count is taken as one that lost its digits at the DOF held.
int ModeCheck::inclinedRoundOffHoldsAt(double shift, const std::vector<bool>* heldApart) {
    constexpr double crossShare = 1.0;
    const int n = shapes.noRows();
    if (generalized || n == 0)
        return -1;
    if (!inclinedHolds) {
        std::vector<InclinedHold>& holds = inclinedHolds.emplace();
        const std::vector<Matrix>& tangents = elementStiffnesses();
        // Each element's diagonal at each equation, that the stiffness beside a bar is the sum
        // of the others', not the whole less the bar's, which keeps nothing of them.
        std::vector<std::vector<std::pair<std::size_t, double>>> diagonals(n);
        std::size_t index = 0;
        for (FE_Element& element : theModel.getFEs()) {
            const Matrix& tangent = tangents[index];
            const ID& id = element.getID();
            const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            for (int a = 0; a < size; ++a)
                if (id(a) >= 0 && id(a) < n && tangent(a, a) != 0.0)
                    diagonals[id(a)].emplace_back(index, std::abs(tangent(a, a)));
            // The round-off at a DOF, the row's part beyond c·cᵀ/k, summed in magnitude.
            if (const int pivot = inclinedBarPivot(tangent, id, n); pivot >= 0)
                for (int a = 0; a < size; ++a) {
                    if (id(a) < 0 || id(a) >= n)
                        continue;
                    Quad beyond = 0;
                    for (int b = 0; b < size; ++b) {
                        const Quad part = Quad(tangent(a, b)) - Quad(tangent(a, pivot)) *
                                                                    Quad(tangent(pivot, b)) /
                                                                    Quad(tangent(pivot, pivot));
                        beyond += part < 0 ? -part : part;
                    }
                    holds.push_back({index, id(a), static_cast<double>(beyond), 0.0});
                }
            ++index;
        }
        for (InclinedHold& hold : holds)
            for (const auto& [element, entry] : diagonals[hold.equation])
                if (element != hold.element)
                    hold.beside += entry;
    }
    for (const InclinedHold& hold : *inclinedHolds)
        if ((!heldApart || hold.element >= heldApart->size() || !(*heldApart)[hold.element]) &&
            hold.roundOff >= crossShare * (hold.beside + std::abs(shift)))
            return hold.equation;
    return -1;
}

std::optional<int> ModeCheck::countBelowBesideStiffBars(double shift, bool barsAfterFirst,
                                                        bool multipliersAfterFirst, bool orBordered,
                                                        BorderedFactor* kept, double pivotShare,
                                                        double heldUnits, double exactTo) {
    const double countUnits = pivotShare > 0.0 ? pivotShare : std::ldexp(1e3, -112);
    const int n = shapes.noRows();
    if (n == 0)
        return std::nullopt;
    double heaviest = generalized ? 0.0 : 1.0;
    if (generalized)
        forEachMass(false, [&](const Matrix& mass, const ID& id) {
            for (int i = 0; i < std::min({id.Size(), mass.noRows(), mass.noCols()}); ++i)
                if (id(i) >= 0 && id(i) < n)
                    heaviest = std::max(heaviest, std::abs(mass(i, i)));
        });
    const double stiffFrom = heldUnits * std::abs(shift) * heaviest;
    if (!(stiffFrom > 0.0) || !std::isfinite(stiffFrom))
        return std::nullopt;
    std::vector<bool> ofMultiplier(n, false);
    for (const int k : multipliers)
        if (k >= 0 && k < n)
            ofMultiplier[k] = true;
    const auto isEquation = [&](int k) { return k >= 0 && k < n; };
    // The rows placed after an equation: each bar held apart, of its element and its column of
    // the largest diagonal, and each multiplier's.
    struct HeldRow {
        int after;
        std::size_t element = 0;
        const ID* id = nullptr;
        int column = -1, multiplier = -1;
        // The bars beside it on the same equations along the same direction, each with its
        // column at the equation of the row's own.
        struct Alongside {
            std::size_t element;
            const ID* id;
            int column;
        };
        std::vector<Alongside> alongside;
    };
    const std::vector<Matrix>& tangents = elementStiffnesses();
    std::vector<HeldRow> held;
    // The bar held apart on the same equations as a bar's tangent, whose column of the largest
    // diagonal, over its diagonal there, is the same within the round-off that a bar allows, and
    // the bar's column at the equation of that one's.
    const auto heldAlongside = [&](std::vector<HeldRow>& rows, const Matrix& tangent, const ID& id,
                                   int size, int& along) -> HeldRow* {
        constexpr double barUnits = 1e3;
        const double allowed = barUnits * std::numeric_limits<double>::epsilon();
        for (HeldRow& row : rows) {
            if (row.multiplier >= 0)
                continue;
            const Matrix& kept = tangents[row.element];
            const ID& keptId = *row.id;
            const int keptSize = std::min({keptId.Size(), kept.noRows(), kept.noCols()});
            along = -1;
            for (int a = 0; a < size; ++a)
                if (id(a) == keptId(row.column))
                    along = a;
            if (along < 0 || !(tangent(along, along) > 0.0))
                continue;
            // The entry of a tangent's column over its diagonal at each equation.
            const auto ratioAt = [&](const Matrix& t, const ID& ids, int count, int column,
                                     int equation) {
                double ratio = 0.0;
                for (int a = 0; a < count; ++a)
                    if (ids(a) == equation)
                        ratio += t(a, column) / t(column, column);
                return ratio;
            };
            bool same = true;
            const auto compare = [&](const ID& ids, int count) {
                for (int a = 0; a < count && same; ++a)
                    if (isEquation(ids(a)) &&
                        !(std::abs(ratioAt(tangent, id, size, along, ids(a)) -
                                   ratioAt(kept, keptId, keptSize, row.column, ids(a))) <= allowed))
                        same = false;
            };
            compare(id, size);
            compare(keptId, keptSize);
            // Off the equations, a DOF that no equation holds carries nothing of either.
            for (int a = 0; a < size && same; ++a)
                if (!isEquation(id(a)) && tangent(a, along) != 0.0)
                    same = false;
            for (int a = 0; a < keptSize && same; ++a)
                if (!isEquation(keptId(a)) && kept(a, row.column) != 0.0)
                    same = false;
            if (same)
                return &row;
        }
        return nullptr;
    };
    std::vector<int> multiplierAfter(n, -1);
    std::vector<bool> heldApart(tangents.size(), false);
    std::size_t index = 0;
    int numBars = 0;
    for (FE_Element& element : theModel.getFEs()) {
        const Matrix& tangent = tangents[index];
        const ID& id = element.getID();
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        // The equation after which a row goes, the first or the last of those that it couples.
        const auto nearer = [](int kept, int k, bool first) {
            return kept < 0 ? k : first ? std::min(kept, k) : std::max(kept, k);
        };
        int column = -1, afterBar = -1;
        for (int a = 0; a < size; ++a) {
            if (column < 0 || tangent(a, a) > tangent(column, column))
                column = a;
            if (isEquation(id(a)) && !ofMultiplier[id(a)])
                afterBar = nearer(afterBar, id(a), barsAfterFirst);
        }
        // A multiplier's row, after the equations of its own constraint.
        for (int a = 0; a < size; ++a)
            if (isEquation(id(a)) && ofMultiplier[id(a)])
                for (int b = 0; b < size; ++b)
                    if (isEquation(id(b)) && !ofMultiplier[id(b)] && tangent(a, b) != 0.0)
                        multiplierAfter[id(a)] =
                            nearer(multiplierAfter[id(a)], id(b), multipliersAfterFirst);
        // Held apart, a bar is c·cᵀ/k alone, and what its tangent holds beyond that is lost: of a
        // beam far stiffer along its axis than across it, that is its bending, which the soft
        // parts beside a bar far below σ·M need.
        const auto barToEachEntry = [&] {
            constexpr double entryUnits = 8.0 * std::numeric_limits<double>::epsilon();
            const double k = tangent(column, column);
            for (int a = 0; a < size; ++a)
                for (int b = 0; b < size; ++b) {
                    const double own = tangent(a, column) / k * tangent(column, b);
                    if (!(std::abs(tangent(a, b) - own) <=
                          entryUnits * (std::abs(tangent(a, b)) + std::abs(own))))
                        return false;
                }
            return true;
        };
        if (column >= 0 && afterBar >= 0 && tangent(column, column) > stiffFrom &&
            std::isfinite(tangent(column, column)) && isBar(tangent, size) &&
            (tangent(column, column) > exactTo || barToEachEntry())) {
            // Two stiff bars on the same equations along one direction, as a bar and the
            // penalty of a tie across it, are one bar of their sum: held apart each, the second
            // row's pivot is the difference of terms of k1·k2/σ, which beside a bar of 1e200 and
            // a tie's penalty of 1e100 kept no digit of it, and the count above the highest two
            // modes of a chain, 2e50 and 2e200, was refused.
            int along = -1;
            if (HeldRow* row = heldAlongside(held, tangent, id, size, along)) {
                row->alongside.push_back({index, &id, along});
            } else {
                held.push_back({afterBar, index, &id, column});
                ++numBars;
            }
            heldApart[index] = true;
        }
        ++index;
    }
    if (numBars == 0 && !(orBordered && multipliers.Size() > 0))
        return std::nullopt;
    if (inclinedRoundOffHoldsAt(shift, &heldApart) >= 0)
        return std::nullopt;
    for (const int k : multipliers) {
        if (!isEquation(k) || multiplierAfter[k] < 0)
            return std::nullopt;
        held.push_back({multiplierAfter[k], 0, nullptr, -1, k});
    }
    // The place of each equation, and of each held row right after its equation.
    std::stable_sort(held.begin(), held.end(),
                     [](const HeldRow& a, const HeldRow& b) { return a.after < b.after; });
    // An equation without mass that no element but one held bar stiffens, as the free end of a
    // stiff stub, has a pivot of 0 in either place beside the bar's row: with that row it is a
    // block [0 a; a -k], one eigenvalue above 0 and one below, which adds nothing to the
    // equations beside it, (K - σ·M) of the bar's other DOFs as without the bar, as condensing the
    // end leaves them. Both are taken out of the factor and counted so. Beside a bar of 1e150 to
    // a chain's free end without mass, every count above its highest mode of 2e100 was refused.
    // Two such equations on one bar leave a direction of neither stiffness nor mass: no count.
    // Each entry of the elements' tangents between two equations but those of the bars held
    // apart, by its equations.
    const auto forEachTangentEntry = [&](const auto& visit) {
        std::size_t element = 0;
        for (FE_Element& fe : theModel.getFEs()) {
            const Matrix& tangent = tangents[element];
            const ID& id = fe.getID();
            const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            if (!heldApart[element])
                for (int i = 0; i < count; ++i)
                    for (int k = 0; k < count; ++k)
                        if (isEquation(id(i)) && isEquation(id(k)) && tangent(i, k) != 0.0)
                            visit(id(i), id(k), tangent(i, k));
            ++element;
        }
    };
    // The equations that an element's tangent or a mass reaches, beside those given: the rest
    // are stiffened by the held rows alone.
    const auto stiffenedBeside = [&](std::vector<bool> stiffened) {
        forEachTangentEntry([&](int i, int k, double) { stiffened[i] = stiffened[k] = true; });
        forEachMass(false, [&](const Matrix& mass, const ID& id) {
            const int count = std::min({id.Size(), mass.noRows(), mass.noCols()});
            for (int i = 0; i < count; ++i)
                for (int k = 0; k < count; ++k)
                    if (isEquation(id(i)) && isEquation(id(k)) && mass(i, k) != 0.0)
                        stiffened[id(i)] = stiffened[id(k)] = true;
        });
        return stiffened;
    };
    std::vector<bool> dropped(n, false), heldDropped(held.size(), false);
    int pairs = 0;
    if (generalized && !kept && numBars > 0) {
        std::vector<bool> stiffened = stiffenedBeside(ofMultiplier);
        std::vector<int> touching(n, 0), touchedBy(n, -1);
        for (std::size_t row = 0; row < held.size(); ++row) {
            if (held[row].multiplier >= 0)
                continue;
            const Matrix& tangent = tangents[held[row].element];
            const ID& id = *held[row].id;
            const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            for (int a = 0; a < count; ++a)
                if (isEquation(id(a)) && tangent(a, held[row].column) != 0.0) {
                    ++touching[id(a)];
                    touchedBy[id(a)] = static_cast<int>(row);
                }
        }
        for (int k = 0; k < n; ++k) {
            if (stiffened[k] || touching[k] != 1)
                continue;
            if (heldDropped[touchedBy[k]])
                return std::nullopt;
            heldDropped[touchedBy[k]] = true;
            dropped[k] = true;
            ++pairs;
        }
    }
    // A multiplier that holds one equation alone, as a support's, with no diagonal of its own,
    // is with that equation a block [a c; c 0] whose Schur complement leaves every other row as
    // it was, with the equation taken out, and it has one eigenvalue above 0 and one below: both
    // are taken out of the factor and counted so, in any arithmetic. Beside a bar of 2e300 on a
    // support held by a multiplier, the supported end, without mass, left a pivot of 0 before
    // the bar's row and the multiplier's, and the count above the highest two modes of a chain,
    // 200.02 and 4000.01, was refused.
    if (!kept && numBars > 0 && multipliers.Size() > 0) {
        std::vector<int> heldBy(n, -1), coupled(n, -1);
        std::vector<bool> alone(n, false);
        for (const int k : multipliers)
            alone[k] = true;
        forEachTangentEntry([&](int m, int k, double) {
            if (!ofMultiplier[m])
                return;
            if (ofMultiplier[k] || (coupled[m] >= 0 && coupled[m] != k))
                alone[m] = false;
            else
                coupled[m] = k;
        });
        for (std::size_t row = 0; row < held.size(); ++row) {
            const int m = held[row].multiplier;
            if (m < 0 || !alone[m] || coupled[m] < 0 || dropped[coupled[m]] ||
                heldBy[coupled[m]] >= 0)
                continue;
            heldBy[coupled[m]] = m;
            dropped[coupled[m]] = true;
            heldDropped[row] = true;
            ++pairs;
        }
    }
    // An equation without mass that only held rows stiffen, none of them placed before it, has a
    // pivot of 0 in its place: it goes right after the last of them, where its pivot is what the
    // rows leave it, the stiffness of the bars and penalties at it in series with what lies beyond
    // them. Beside a bar of 1e100 from a support's penalty of 1e20 at a node without mass, no
    // count near 0 formed, and a chain's lowest modes, 0 and 100, were refused on every system.
    // Where a row comes before it, its pivot is that row's, and it stays where it is. Taken only
    // where the equations in their order formed no count: of a chain whose support's penalty and
    // a bar of 1e300 hold a joint without mass, the factor that formed at a shift far below so
    // bounded the lowest modes, 0.009989012 200.02, and the one at a shift just below them, so
    // placed, led their refinement to 1.6e235.
    // So too, where that leaves no count, an equation of a part without mass that the elements
    // beside the held rows join, the rows alone joining it to a mass or a multiplier: its
    // elements alone leave that part free, and the pivot of the last of its equations in their
    // order is 0. Beside a bar of 1e150 from a chain's free end of two joints without mass, a
    // bar of 1e3 between them, no count formed, and the highest mode, 100.15, was refused on
    // every system.
    const auto stiffenedByParts = [&](std::vector<bool> stiffened) {
        std::vector<int> partOf(n);
        std::iota(partOf.begin(), partOf.end(), 0);
        const auto root = [&](int k) {
            while (partOf[k] != k)
                k = partOf[k] = partOf[partOf[k]];
            return k;
        };
        forEachTangentEntry([&](int i, int k, double) { partOf[root(i)] = root(k); });
        std::vector<bool> holds(n, false);
        for (int k = 0; k < n; ++k)
            if (stiffened[k])
                holds[root(k)] = true;
        forEachMass(false, [&](const Matrix& mass, const ID& id) {
            const int count = std::min({id.Size(), mass.noRows(), mass.noCols()});
            for (int i = 0; i < count; ++i)
                if (isEquation(id(i)) && mass(i, i) != 0.0)
                    holds[root(id(i))] = true;
        });
        for (int k = 0; k < n; ++k)
            stiffened[k] = stiffened[k] || holds[root(k)];
        return stiffened;
    };
    std::vector<std::size_t> placedAfterRow(n, held.size());
    if (unstiffenedAfterRows && generalized && numBars > 0) {
        std::vector<bool> stiffened = ofMultiplier;
        for (int k = 0; k < n; ++k)
            stiffened[k] = stiffened[k] || dropped[k];
        stiffened = unstiffenedParts ? stiffenedByParts(stiffened) : stiffenedBeside(stiffened);
        std::vector<bool> rowBefore(n, false);
        const auto touch = [&](std::size_t row, const Matrix& tangent, const ID& id, int column) {
            const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            for (int a = 0; a < count; ++a)
                if (isEquation(id(a)) && !stiffened[id(a)] && tangent(a, column) != 0.0) {
                    placedAfterRow[id(a)] = row;
                    rowBefore[id(a)] = rowBefore[id(a)] || held[row].after < id(a);
                }
        };
        for (std::size_t row = 0; row < held.size(); ++row) {
            if (held[row].multiplier >= 0 || heldDropped[row])
                continue;
            touch(row, tangents[held[row].element], *held[row].id, held[row].column);
            for (const auto& [element, alongId, along] : held[row].alongside)
                touch(row, tangents[element], *alongId, along);
        }
        for (int k = 0; k < n; ++k)
            if (rowBefore[k])
                placedAfterRow[k] = held.size();
    }
    // So placed, nothing moved: the count is the one that did not form.
    if (unstiffenedAfterRows &&
        std::ranges::all_of(placedAfterRow, [&](std::size_t row) { return row == held.size(); }))
        return std::nullopt;
    const int size = n + numBars - 2 * pairs;
    std::vector<int> place(n, -1);
    std::vector<int> heldPlace(held.size(), -1);
    {
        std::vector<std::vector<int>> afterRow(held.size());
        for (int k = 0; k < n; ++k)
            if (placedAfterRow[k] < held.size())
                afterRow[placedAfterRow[k]].push_back(k);
        int next = 0;
        std::size_t row = 0;
        for (int k = 0; k < n; ++k) {
            if (ofMultiplier[k])
                continue;
            if (!dropped[k] && placedAfterRow[k] == held.size())
                place[k] = next++;
            for (; row < held.size() && held[row].after == k; ++row) {
                if (!heldDropped[row]) {
                    heldPlace[row] = next++;
                    if (held[row].multiplier >= 0)
                        place[held[row].multiplier] = heldPlace[row];
                }
                for (const int later : afterRow[row])
                    place[later] = next++;
            }
        }
        if (next != size)
            return std::nullopt;
    }
    // The entries by place, below the diagonal and on it: the profile first, then the sums. A
    // held row couples each equation of its bar on either side of it, as the bar does: taken only
    // where the row lies after the equation, a bar's row placed after its first equation lost its
    // coupling to the second, which the count then held as by a support. Beside bars of 7e34 and
    // 4e62 on a node without mass that left the node a pivot of 0, and no count above a chain's
    // highest three, 572000.041 1.379310e+13 7.0000002e+33, was made.
    std::vector<int> first(size);
    std::iota(first.begin(), first.end(), 0);
    std::vector<std::size_t> start;
    std::vector<Quad> entries;
    const auto visitAll = [&](const auto& visit) {
        forEachTangentEntry([&](int i, int k, double entry) {
            if (place[i] >= 0 && place[k] >= 0)
                visit(place[i], place[k], Quad(entry));
        });
        if (!generalized)
            for (int k = 0; k < n; ++k)
                if (!ofMultiplier[k])
                    visit(place[k], place[k], Quad(-shift));
        if (generalized)
            forEachMass(false, [&](const Matrix& mass, const ID& id) {
                const int count = std::min({id.Size(), mass.noRows(), mass.noCols()});
                for (int i = 0; i < count; ++i)
                    for (int k = 0; k < count; ++k)
                        if (isEquation(id(i)) && isEquation(id(k)) && mass(i, k) != 0.0 &&
                            place[id(i)] >= 0 && place[id(k)] >= 0)
                            visit(place[id(i)], place[id(k)], Quad(mass(i, k)) * Quad(-shift));
            });
        for (std::size_t row = 0; row < held.size(); ++row) {
            if (held[row].multiplier >= 0 || heldDropped[row])
                continue;
            const Matrix& tangent = tangents[held[row].element];
            const int column = held[row].column;
            const ID& id = *held[row].id;
            const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            for (int a = 0; a < count; ++a)
                if (isEquation(id(a)) && tangent(a, column) != 0.0 && place[id(a)] >= 0) {
                    visit(heldPlace[row], place[id(a)], Quad(tangent(a, column)));
                    visit(place[id(a)], heldPlace[row], Quad(tangent(a, column)));
                }
            visit(heldPlace[row], heldPlace[row], -Quad(tangent(column, column)));
            for (const auto& [element, alongId, along] : held[row].alongside) {
                const Matrix& other = tangents[element];
                const ID& otherId = *alongId;
                const int size = std::min({otherId.Size(), other.noRows(), other.noCols()});
                for (int a = 0; a < size; ++a)
                    if (isEquation(otherId(a)) && other(a, along) != 0.0 &&
                        place[otherId(a)] >= 0) {
                        visit(heldPlace[row], place[otherId(a)], Quad(other(a, along)));
                        visit(place[otherId(a)], heldPlace[row], Quad(other(a, along)));
                    }
                visit(heldPlace[row], heldPlace[row], -Quad(other(along, along)));
            }
        }
    };
    visitAll([&](int row, int col, Quad) {
        if (row >= col)
            first[row] = std::min(first[row], col);
    });
    double work = 0.0;
    start.resize(size + 1);
    start[0] = 0;
    for (int i = 0; i < size; ++i) {
        const double width = i - first[i] + 1;
        work += width * width / 2.0;
        start[i + 1] = start[i] + static_cast<std::size_t>(i - first[i] + 1);
    }
    if (work > largestCountWork)
        return std::nullopt;
    entries.assign(start[size], Quad(0));
    visitAll([&](int row, int col, Quad value) {
        if (row >= col)
            entries[start[row] + static_cast<std::size_t>(col - first[row])] += value;
    });
    // Where the factor bounds the modes, each pivot is weighed against the round-off carried to
    // it from the pivots before as well as its own: see `pivotsOutweighCarriedRoundOff`.
    const bool weighCarried = kept && pivotShare > 0.0;
    std::vector<Quad> termsOf;
    const std::optional<int> negative =
        negativePivotsKept(entries, first, start, countUnits, weighCarried ? &termsOf : nullptr);
    if (!negative)
        return std::nullopt;
    const Quad unit = Quad(std::ldexp(1.0, -112));
    if (weighCarried && !pivotsOutweighCarriedRoundOff(entries, first, start, termsOf, unit,
                                                       Quad(countUnits) / unit))
        return std::nullopt;
    if (kept) {
        std::vector<BorderedFactor::OwnRow> ownRows;
        for (std::size_t row = 0; row < held.size(); ++row) {
            if (held[row].multiplier >= 0 || heldDropped[row] || !held[row].alongside.empty())
                continue;
            const Matrix& tangent = tangents[held[row].element];
            const int column = held[row].column;
            const ID& id = *held[row].id;
            const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            int coupled = -1, equations = 0;
            for (int a = 0; a < count; ++a)
                if (isEquation(id(a)) && tangent(a, column) != 0.0) {
                    coupled = a;
                    ++equations;
                }
            if (equations == 1 && place[id(coupled)] >= 0)
                ownRows.push_back({heldPlace[row], place[id(coupled)],
                                   tangent(column, column) / tangent(coupled, column)});
        }
        std::vector<BorderedFactor::HeldRow> heldRows;
        std::vector<int> heldAt(size, -1);
        for (std::size_t row = 0; row < held.size(); ++row)
            if (held[row].multiplier < 0 && !heldDropped[row] && heldPlace[row] >= 0 &&
                heldPlace[row] < size) {
                heldAt[heldPlace[row]] = static_cast<int>(heldRows.size());
                const bool alone = held[row].alongside.empty();
                heldRows.push_back({heldPlace[row],
                                    {},
                                    alone ? static_cast<int>(held[row].element) : -1,
                                    alone ? held[row].column : -1});
            }
        visitAll([&](int row, int col, Quad value) {
            if (row >= 0 && row < size && heldAt[row] >= 0)
                heldRows[heldAt[row]].entries.emplace_back(col, value);
        });
        *kept = BorderedFactor{std::move(entries), std::move(first),   std::move(place),
                               std::move(start),   std::move(ownRows), std::move(heldRows)};
    }
    return *negative + pairs - numBars - multipliers.Size();
}

// Beside Lagrange multipliers the factor is bordered by their rows as well, each of which adds one
// pivot below 0 where its constraint is independent of the others, and the count is that within
// the constraints; where one is not, a pivot of 0 leaves no count. A chain fixed by a multiplier
// at a bar of 2.5, its free part beside a bar of 1e100, had its lowest three, 0 2.5 100, passed by
// the factor with the bar held apart and refused for no count on every system.
std::optional<int> ModeCheck::countBelowBesideStiffBarsWeighed(double shift) {
    return withUnstiffenedAfterRows([&]() -> std::optional<int> {
        for (const bool barsAfterFirst : {false, true}) {
            BorderedFactor formed;
            if (const std::optional<int> counted = countBelowBesideStiffBars(
                    shift, barsAfterFirst, false, false, &formed, std::ldexp(1e3, -112)))
                return counted;
        }
        return std::nullopt;
    });
}

std::optional<ModeCheck::BorderedFactor> ModeCheck::borderedFactorAt(double shift) {
    return withUnstiffenedAfterRows([&]() -> std::optional<BorderedFactor> {
        for (const bool barsAfterFirst : {false, true}) {
            BorderedFactor formed;
            if (countBelowBesideStiffBars(shift, barsAfterFirst, false, false, &formed))
                return formed;
        }
        return std::nullopt;
    });
}

std::vector<ModeCheck::Quad> ModeCheck::solveBordered(const BorderedFactor& factor,
                                                      const std::vector<long double>& force,
                                                      std::vector<Quad>* whole) {
    const int size = static_cast<int>(factor.first.size());
    std::vector<Quad> x(size, Quad(0));
    // The rows of one place are summed there, as those of a tied set.
    for (std::size_t k = 0; k < force.size() && k < factor.place.size(); ++k)
        if (const int at = factor.place[k]; at >= 0 && at < size)
            x[at] += Quad(force[k]);
    const auto entry = [&](int i, int k) {
        return factor.entries[factor.start[i] + static_cast<std::size_t>(k - factor.first[i])];
    };
    const auto substitute = [&](std::vector<Quad>& v) {
        for (int i = 0; i < size; ++i)
            for (int k = factor.first[i]; k < i; ++k)
                v[i] -= entry(i, k) * v[k];
        for (int i = 0; i < size; ++i)
            v[i] /= entry(i, i);
        for (int i = size - 1; i >= 0; --i)
            for (int k = factor.first[i]; k < i; ++k)
                v[k] -= entry(i, k) * v[i];
    };
    substitute(x);
    // The ends of a bar held apart move by the differences of terms of k·y, y its row's
    // solution, which keep nothing of the bar's stretch where k outweighs the stiffness at its
    // ends by more than the digits: beside a bar of 1e85 on a support's penalty of 1e50, the
    // equal and opposite forces of a shape that stretched it by 1.9e-46 left its ends still,
    // the energy k·y² that the stretch keeps was lost from rᵀK⁻¹r, and a mode 7 % above the
    // quotient of its shape passed. Its row's residual, that stretch's k·y, is solved once
    // more, as a step of refinement.
    if (!factor.heldRows.empty()) {
        std::vector<Quad> step(size, Quad(0));
        bool any = false;
        for (const BorderedFactor::HeldRow& held : factor.heldRows) {
            Quad sum = 0;
            for (const auto& [col, value] : held.entries)
                sum += value * x[col];
            step[held.row] = -sum;
            any = any || sum != Quad(0);
        }
        if (any) {
            substitute(step);
            for (int i = 0; i < size; ++i)
                x[i] += step[i];
        }
    }
    // A DOF that a penalty of k holds alone moves by y·k/c of the penalty's row, c its entry
    // there: its own x is the difference of terms of y·k, which lose its digits. Beside a
    // support's penalty of 1e50 on a chain of bars of 100, a step about 321 so left the chain's
    // mode of 324.698 a residual as large as its K·φ.
    for (const BorderedFactor::OwnRow& own : factor.ownRows)
        x[own.equation] = x[own.row] * Quad(own.scale);
    if (whole)
        *whole = x;
    std::vector<Quad> solution(force.size(), Quad(0));
    for (std::size_t k = 0; k < force.size() && k < factor.place.size(); ++k)
        if (const int at = factor.place[k]; at >= 0 && at < size)
            solution[k] = x[at];
    return solution;
}

std::optional<double> ModeCheck::massWeighedStiffnessNorm() {
    const int n = shapes.noRows();
    if (n == 0 || (generalized && !theSystem.holdsDiagonalMass()))
        return std::nullopt;
    const Vector mass = heldDiagonalOfMass();
    Matrix weights(n, 1), product(n, 1), absolute(n, 1);
    for (int k = 0; k < n; ++k) {
        if (!(mass(k) > 0.0) || !std::isfinite(mass(k)))
            return std::nullopt;
        weights(k, 0) = 1.0 / std::sqrt(mass(k));
    }
    if (!theSystem.multiplyByStiffness(weights, product, absolute))
        return std::nullopt;
    // The diagonals that the elements added hold what the sums of a row cancelled, as of
    // `formProducts`.
    const bool shared = assembledParts && assembledParts->numEquations() == n;
    double largest = 0.0;
    for (int k = 0; k < n; ++k) {
        const double row =
            absolute(k, 0) + (shared ? assembledParts->diagonalShares()[k] * weights(k, 0) : 0.0);
        largest = std::max(largest, row * weights(k, 0));
    }
    return std::isfinite(largest) ? std::optional<double>(largest) : std::nullopt;
}

Vector ModeCheck::diagonalOfMass() {
    const int n = shapes.noRows();
    Vector diagonal(n);
    const auto addDiagonal = [&](const Matrix& mass, const ID& id) {
        for (int i = 0; i < std::min({id.Size(), mass.noRows(), mass.noCols()}); ++i)
            if (id(i) >= 0 && id(i) < n)
                diagonal(id(i)) += mass(i, i);
    };
    if (!generalized)
        std::fill(diagonal.begin(), diagonal.end(), 1.0);
    else if (!theSystem.diagonalOfMass(diagonal)) {
        for (FE_Element& element : theModel.getFEs()) {
            addDiagonal(massOf(element), element.getID());
        }
        for (DOF_Group& group : theModel.getDOFs()) {
            group.zeroTangent();
            group.addMtoTang(1.0);
            addDiagonal(group.getTangent(nullptr), group.getID());
        }
    }
    return diagonal;
}

const Vector& ModeCheck::heldDiagonalOfMass() {
    if (!massDiagonalHeld || massDiagonalHeld->Size() != shapes.noRows())
        massDiagonalHeld = diagonalOfMass();
    return *massDiagonalHeld;
}

void ModeCheck::reportMissedBelow(const char* caller, int foundBelow, int countedBelow,
                                  double shift) {
    numMissed = countedBelow - foundBelow;
    numBelow = countedBelow;
    missedBelow = shift;
    report(
        "WARNING ", caller, "::eigen() - mode ", foundBelow + 1, " of ", theSystem.getClassType(),
        " was missed: ", countedBelow, countedBelow == 1 ? " eigenvalue" : " eigenvalues",
        generalized ? " of K and M" : " of K", ", of the elements summed in quadruple precision, ",
        countedBelow == 1 ? "lies" : "lie", " below ", shift, " where ", foundBelow,
        foundBelow == 1 ? " was" : " were", " found below it");
}

// Where no mode found is above 0, the modes below the highest are counted just below it, and below
// the round-off of 0 that a solution leaves it: after `remove element` had left a column free to
// turn about its pinned foot beside one that leaned over on a spring of -44432, the solution about
// a shift beside 0 gave the mode of 0, or -2.3e-96, for the lowest, -5912.917, with success.
bool ModeCheck::reportMissedBelowZero(const char* caller) {
    constexpr double margin = 1e-3, zeroUnits = 2.0;
    int top = -1;
    for (int j = 0; j < eigenvalues.Size(); ++j)
        if (std::isfinite(eigenvalues(j)) && eigenvalues(j) != infiniteEigenvalue &&
            (top < 0 || eigenvalues(j) > eigenvalues(top)))
            top = j;
    // The negative pivots count the eigenvalues below the shift only where M is positive
    // semi-definite: of a chain of masses of -1 every eigenvalue is below 0, the lowest -368.6.
    const Vector masses = heldDiagonalOfMass();
    if (top < 0 || std::any_of(masses.begin(), masses.end(), [](double m) { return m < 0.0; }))
        return false;
    const double value = eigenvalues(top);
    const double shift = value - std::max(margin * std::abs(value), zeroUnits * zeroLevel(top));
    const int foundBelow = static_cast<int>(std::count_if(
        eigenvalues.begin(), eigenvalues.end(), [&](double found) { return found < shift; }));
    const StiffnessFactor below = stiffnessFactor(false, shift, true);
    if (below.empty() || below.tooLarge || below.negativePivots <= foundBelow)
        return false;
    reportMissedBelow(caller, foundBelow, below.negativePivots, shift);
    report(", by the solution about the shift ", theSystem.getSolvedShift(), "\n");
    return true;
}

// A mode below 0 is one only where an eigenvalue lies as low: K + α·CᵀC - σ·M, of the
// constraints of the multipliers held by a penalty, has at least as many negative pivots as the
// model has eigenvalues below σ within them, and K of a model of positive stiffness none below 0.
// Beside bars of 1.5e72 and 7.25e37 whose stiffness round-off had eaten, a truss held by supports
// alone, its lowest mode 4.714022e-05, gave -2.079275e+10 with success under multipliers, where
// its count below 0 is not taken. A shape that strains nothing is a mode of 0 whatever the sign of
// the round-off that its value keeps, and is not counted below the shift.
bool ModeCheck::reportFoundBelowCount(const char* caller) {
    constexpr double margin = 1e-3;
    int top = -1, foundBelow = 0;
    for (int j = 0; j < eigenvalues.Size(); ++j) {
        const double value = eigenvalues(j);
        if (!(value < 0.0) || !std::isfinite(value) || isRigidMotion(j))
            continue;
        ++foundBelow;
        if (top < 0 || value > eigenvalues(top))
            top = j;
    }
    if (top < 0)
        return false;
    const Vector masses = heldDiagonalOfMass();
    if (std::any_of(masses.begin(), masses.end(), [](double m) { return m < 0.0; }))
        return false;
    const double shift = (1.0 - margin) * eigenvalues(top);
    const StiffnessFactor below = stiffnessFactor(false, shift, true);
    if (below.empty() || below.tooLarge || below.negativePivots >= foundBelow)
        return false;
    report("WARNING ", caller, "::eigen() - mode ", top + 1, " of ", theSystem.getClassType(), ", ",
           eigenvalues(top), ", is not a mode of the model: ", below.negativePivots,
           below.negativePivots == 1 ? " eigenvalue" : " eigenvalues",
           generalized ? " of K and M" : " of K",
           ", of the elements summed in quadruple precision, ",
           below.negativePivots == 1 ? "lies" : "lie", " below ", shift, " where ", foundBelow,
           foundBelow == 1 ? " was" : " were", " found below it");
    reportStiffPart(stiffestEquation());
    report(". Keep a stiff part within some 1e8 times the stiffness beside it\n");
    return true;
}

// Beside Lagrange multipliers the shapes are of the bordered matrix, and their quotients, whose
// round-off the multipliers carry, prove no mode by themselves: asked for nine modes of a truss on
// a pin whose bars of no stiffness leave it three mechanisms, the dense solution gave 2.958911e-04
// for its fourth, 2.957746e-04, with success, the mechanisms as 3.3e-12 to 1.8e-08. A mode found
// beyond the round-off of 0 stands only where the count within the constraints just below it,
// less the count a thousandth of it below, finds no more than the modes found between; the
// counts, two factors of K - σ·M for each mode, are taken for small models alone. (Just above a
// mode, a count of fewer than were found proved no fault: there the count's own round-off lost a
// mode of 3.9e-08 beside bars of 2e30, and the mode of a free chain beside a bar of 1e30.)
bool ModeCheck::reportModeOffCount(const char* caller) {
    constexpr double margin = 1e-6;
    // The level at which a count in quadruple precision leaves a mode no digits, of that at which
    // a solution in double precision leaves it none.
    const double countedZeroShare = std::ldexp(1.0, -60);
    // Below a mode by this share, an eigenvalue that a count finds unfound is a mode of 0 that the
    // solution's round-off left as it, as a chain's 6.986393e-32 beside its next of 3.940884e-13,
    // and no eigenvalue of its own.
    constexpr double farBelowShare = 1e-3;
    const int n = shapes.noRows();
    if (multipliers.Size() == 0 || !lowest || n > mostBracketedEquations ||
        constraintForces.count() > mostConstraints)
        return false;
    const Vector masses = heldDiagonalOfMass();
    if (std::any_of(masses.begin(), masses.end(), [](double m) { return m < 0.0; }))
        return false;
    std::vector<int> order(eigenvalues.Size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return eigenvalues(a) < eigenvalues(b); });
    // Within the constraints, of K - σ·M of the elements beside the multipliers' penalty.
    const auto countBelow = [&](double shift) -> std::optional<int> {
        const StiffnessFactor below = stiffnessFactor(false, shift, true);
        if (below.empty() || below.tooLarge)
            return std::nullopt;
        return constrainedCount(below);
    };
    for (const int j : order) {
        const double value = eigenvalues(j);
        if (!(value > 0.0) || !std::isfinite(value) || value == infiniteEigenvalue ||
            !(value > countedZeroShare * zeroLevel(j)) || isRigidMotion(j))
            continue;
        const double shift = (1.0 - margin) * value, farBelow = farBelowShare * value;
        const auto [foundBelow, onShift] = foundBeside(shift, margin, value, false);
        if (onShift)
            continue;
        const std::optional<int> counted = countBelow(shift);
        if (!counted || *counted <= foundBelow)
            continue;
        const int foundFarBelow = foundBeside(farBelow, margin, value, false).first;
        const std::optional<int> countedFarBelow = countBelow(farBelow);
        if (!countedFarBelow || *counted - *countedFarBelow <= foundBelow - foundFarBelow)
            continue;
        reportMissedBelow(caller, foundBelow, *counted, shift);
        report(", ", *counted - *countedFarBelow, " of them above ", farBelow, " where ",
               foundBelow - foundFarBelow, foundBelow - foundFarBelow == 1 ? " was" : " were",
               ", within the constraints of the multipliers");
        reportStiffPart(stiffestEquation());
        report(". Keep a stiff part within some 1e8 times the stiffness beside it\n");
        return true;
    }
    return false;
}

// How far the Rayleigh quotients of the shapes of the factor's K, φᵀL·D·Lᵀφ, are from the
// eigenvalues, of K·φ formed again from the elements' geometry: the tangents' own round-off beside
// a stiff part moved the second mode of a frame below a count that it stands above.
double ModeCheck::quotientDeviation(const StiffnessFactor& factor) const {
    if (factor.bordered)
        return std::numeric_limits<double>::infinity();
    const int n = shapes.noRows();
    double deviation = 0.0;
    std::vector<Quad> z(n), y(n);
    for (int mode = 0; mode < shapes.noCols(); ++mode) {
        Quad length = 0;
        for (int k = 0; k < n; ++k) {
            z[factor.rowOf(k)] = shapes(k, mode);
            length += Quad(shapes(k, mode)) * shapes(k, mode);
        }
        Quad energy = 0;
        if (factor.approximate()) {
            // Of K itself, which the factor in double precision rounds.
            for (int i = 0; i < n; ++i)
                for (std::size_t e = factor.rowStart[i]; e < factor.rowStart[i + 1]; ++e) {
                    const auto& [k, value] = factor.stiffness[e];
                    energy += static_cast<Quad>(value) * z[i] * z[k] * (k == i ? 1 : 2);
                }
        } else if (factor.refined) {
            // Of K itself, which the factor in double words rounds.
            for (const auto& place : factor.nonZero)
                energy += place.value * z[place.row] * z[place.column] *
                          (place.column == place.row ? 1 : 2);
        } else if (!factor.sparsePivots.empty()) {
            for (int j = 0; j < n; ++j) {
                Quad along = z[j];
                for (std::size_t p = factor.lowerStart[j]; p < factor.lowerStart[j + 1]; ++p)
                    along += factor.sparseLower[p] * z[factor.lowerRow[p]];
                energy += factor.sparsePivots[j] * along * along;
            }
        } else {
            y = z;
            for (int i = 0; i < n; ++i)
                for (int m = factor.first[i]; m < i; ++m)
                    y[m] += factor.at(i, m) * z[i];
            for (int i = 0; i < n; ++i)
                energy += factor.at(i, i) * y[i] * y[i];
        }
        if (generalized)
            length = dot(shapes, mode, massProducts, mode);
        // A factor of K - σ·M gives λ - σ.
        deviation = std::max(deviation, std::abs(static_cast<double>(energy / length) +
                                                 factor.shift - eigenvalues(mode)));
    }
    return deviation;
}

bool ModeCheck::reportUnbalanced(const char* caller, int mode, double share, int equation) const {
    report("WARNING ", caller, "::eigen() - mode ", mode + 1, " of ", theSystem.getClassType(),
           ", ", eigenvalues(mode), ", is not a mode of the model: its residual |K·φ - λ·M·φ| is ",
           share, " of |K·φ|");
    if (equation >= 0) {
        report(", most");
        reportPlaceOf(equation);
        report(", beyond the round-off of the part of the model that holds it");
    } else if (const int most = mostUnbalancedAt(mode); most >= 0) {
        report(", most");
        reportPlaceOf(most);
    }
    report("\n");
    return false;
}

// The equation of the largest entry of K·φ - λ·M·φ, without the constraints' forces, as the
// residual is judged.
int ModeCheck::mostUnbalancedAt(int mode) const {
    const int n = shapes.noRows();
    if (mode < 0 || mode >= shapes.noCols() || stiffnessProducts.noRows() < n ||
        massProducts.noRows() < n || stiffnessProducts.noCols() <= mode ||
        massProducts.noCols() <= mode)
        return -1;
    Vector stiffness(n), mass(n);
    std::copy_n(stiffnessProducts.column(mode), n, stiffness.begin());
    std::copy_n(massProducts.column(mode), n, mass.begin());
    if (!constraintForces.empty())
        constraintForces.remove(stiffness, mass);
    int most = -1;
    double largest = 0.0;
    for (int k = 0; k < n; ++k) {
        const double r = std::abs(stiffness(k) - eigenvalues(mode) * mass(k));
        if (r > largest) {
            largest = r;
            most = k;
        }
    }
    return most;
}

// The highest modes of the matrix that the multipliers border hold its indefinite part as well: a
// free lattice beside a bar of 1e30, a pendulum of 1e8 tied to it by equalDOF, gave eigen
// -findLargest 2 5.00001e+08 1.749246e+11 with success, the second the solver's 1.02e12 of a shape
// that moved the tied nodes apart by half its largest entry, where the model's highest modes are
// 303.8 and 5e8. A shape that breaks them where K is far larger than their rows' entries of 1, at
// a support beside a bar of 1e22, keeps its eigenvalue, and is judged as any other; so does one
// far below the highest whose eigenvalue moved by less than a backward-stable solution leaves of
// the highest, as a plane frame's mode of 1.39331e-08 beside one of 2e12, which its shape's break
// by 1.9e-6 moved to 1.39333e-08.
//
// Any other broken shape, of the lowest modes too, refined or not, is refused where the break
// holds its eigenvalue: where the multipliers' work on it makes more than 1e-6 of the quotient,
// beyond the round-off of φᵀK·φ, or it moves more than 1e-6 of the modal mass. A fixed chain
// beside a bar of 1e30, its last two nodes tied by equalDOF, gave eigen 3 its third mode
// 1.792349e+22 with success for 1e30, of a shape that moved the tied nodes apart by its largest
// entry: K and M gave that shape 2e5, the multipliers' forces on the break the rest. Beside a bar
// of 1e60 a shape that moved only the tied nodes, apart, took 2.486616e+26 from the bar's own
// round-off; its break was all its mass.
bool ModeCheck::reportBrokenConstraint(const char* caller, const Vector& solved, bool lowest) {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    constexpr double mostBreak = 1e-6, mostMove = 1e-6;
    if (multipliers.Size() == 0 || constraintForces.empty())
        return true;
    const int n = shapes.noRows();
    const int modes = std::min(shapes.noCols(), solved.Size());
    double highest = 0.0;
    for (int j = 0; j < modes; ++j)
        highest = std::max({highest, std::abs(solved(j)), std::abs(eigenvalues(j))});
    const auto heldByMultipliers = [&](int j) {
        double energy = 0.0, roundOff = 0.0;
        for (int i = 0; i < n; ++i) {
            energy += shapes(i, j) * stiffnessProducts(i, j);
            roundOff += std::abs(shapes(i, j)) * absoluteProducts(i, j);
        }
        const double bordered = eigenvalues(j) * dot(shapes, j, massProducts, j);
        return std::abs(energy - bordered) >
               std::max(mostMove * std::max(std::abs(energy), std::abs(bordered)),
                        backwardUnits * eps * roundOff);
    };
    // The part of the modal mass that the break b moves, φᵀMφ - kᵀMk = 2·kᵀM·b + bᵀM·b, k the
    // shape kept within the constraints: bᵀM·b alone is the square of a break that moves the
    // quotient to first order. Beside a bar of 1e30 that equalDOF tied across, a chain's lowest
    // mode came out 4.958088e-04 for 9.898050e-04 with success, its shape breaking the tie by
    // round-off whose square passed for no mass.
    const auto movesMass = [&](const Vector& shape, const Vector& kept, int j) {
        Matrix breaking(n, 1), product(n, 1);
        for (int i = 0; i < n; ++i)
            breaking(i, 0) = shape(i) - kept(i);
        if (generalized)
            multiplyByMass(breaking, product);
        else
            product = breaking;
        double moved = dot(breaking, 0, product, 0);
        for (int i = 0; i < n; ++i)
            moved += 2.0 * kept(i) * product(i, 0);
        return !(std::abs(moved) <= mostMove * std::abs(dot(shapes, j, massProducts, j)));
    };
    // The quotient of a shape kept within the constraints, of the elements' K·k in extended
    // precision, and the round-off of its energy, Σ |k|·|K|·|k| over the modal mass.
    const auto keptQuotient = [&](const Vector& kept, double& roundOff) {
        Matrix x(n, 1), product(n, 1);
        for (int i = 0; i < n; ++i)
            x(i, 0) = kept(i);
        long double energy = 0.0L, magnitude = 0.0L;
        forEachElementProduct(
            x, [](const Matrix&, const std::vector<double>&, int) { return true; },
            [&](const ID& id, const Matrix& tangent, int size,
                const std::vector<long double>& forces) {
                for (int a = 0; a < size; ++a) {
                    if (id(a) < 0 || id(a) >= n)
                        continue;
                    energy += x(id(a), 0) * forces[a];
                    for (int b = 0; b < size; ++b)
                        if (id(b) >= 0 && id(b) < n)
                            magnitude += std::abs(x(id(a), 0) * tangent(a, b) * x(id(b), 0));
                }
            });
        if (generalized)
            multiplyByMass(x, product);
        else
            product = x;
        const double mass = dot(x, 0, product, 0);
        roundOff = static_cast<double>(magnitude) / std::abs(mass);
        return static_cast<double>(energy) / mass;
    };
    double tiedMass = -1.0; // Σ M_ii over the tied equations, formed where first needed
    // The sizes of the shapes along the constraints' forces, four side by side.
    std::vector<const double*> shapesAlong;
    for (int j = 0; j < modes; ++j)
        shapesAlong.push_back(shapes.column(j));
    std::vector<double> alongOf(modes);
    constraintForces.sizesAlong(shapesAlong, alongOf.data());
    for (int j = 0; j < modes; ++j) {
        const bool moved = !lowest && std::abs(eigenvalues(j) - solved(j)) >
                                          std::max(mostMove * std::max(std::abs(solved(j)),
                                                                       std::abs(eigenvalues(j))),
                                                   backwardUnits * eps * highest);
        Vector shape(n);
        double size = 0.0;
        for (int i = 0; i < n; ++i) {
            shape(i) = shapes(i, j);
            size = std::max(size, std::abs(shape(i)));
        }
        // The basis is orthonormal, so no entry of the break exceeds the size of the shape along
        // it; a shape well within the constraints is passed without taking the break out, which
        // on twelve rigid floors of 75 ties each took 6.6e5 instructions a mode. Its mass is
        // bounded as well, M being positive semidefinite: bᵀ·M·b <= ‖b‖²·Σ M_ii over the tied
        // equations, so that a break that may move mass is still taken out.
        if (const double along = alongOf[j]; along <= 0.5 * mostBreak * size) {
            if (eigenvalues(j) == infiniteEigenvalue)
                continue;
            if (tiedMass < 0.0)
                tiedMass = constraintForces.sumOver(heldDiagonalOfMass());
            if (along * along * tiedMass <=
                0.5 * mostMove * std::abs(dot(shapes, j, massProducts, j)))
                continue;
        }
        Vector kept = shape;
        constraintForces.remove(kept);
        int equation = -1;
        double broken = 0.0;
        for (int i = 0; i < n; ++i)
            if (const double part = std::abs(shape(i) - kept(i)); part > broken) {
                broken = part;
                equation = i;
            }
        // A break within round-off of the largest entry still counts where it moves mass: a
        // massless DOF's entry of 4.4e10 made a break of 0.5 of the modal mass look like
        // round-off.
        if (broken == 0.0 || (broken <= mostBreak * size &&
                              (eigenvalues(j) == infiniteEigenvalue || !movesMass(shape, kept, j))))
            continue;
        // Nor where the break moves the quotient by K alone, which the shape kept within the
        // constraints holds to second order: beside a bar of 1e50 between two supports held by
        // multipliers, whose round-off let the solution move one support across the bar, a
        // pinned bar's axial mode came out 7.322167e+28 for 7.322330e+28 with success, its
        // break 1.1e-5 of the shape and of no mass.
        double keptRoundOff = 0.0;
        const double quotient = eigenvalues(j) == infiniteEigenvalue || isRigidMotion(j)
                                    ? eigenvalues(j)
                                    : keptQuotient(kept, keptRoundOff);
        const bool quotientMoved =
            std::abs(quotient - eigenvalues(j)) >
            std::max(mostMove * std::max(std::abs(quotient), std::abs(eigenvalues(j))),
                     backwardUnits * eps * keptRoundOff);
        if (!moved && !quotientMoved &&
            (eigenvalues(j) == infiniteEigenvalue ||
             (!heldByMultipliers(j) && !movesMass(shape, kept, j))))
            continue;
        report("WARNING ", caller, "::eigen() - mode ", j + 1, " of ", theSystem.getClassType(),
               ", ", solved(j),
               ", is not a mode of the model: its shape breaks the constraints of the "
               "multipliers by ",
               size > 0.0 ? broken / size : broken, " of its largest entry");
        if (equation >= 0) {
            report(", most");
            reportPlaceOf(equation);
        }
        report(", and its eigenvalue by K and M is ", eigenvalues(j));
        if (quotientMoved)
            report(", where its shape kept within them gives ", quotient);
        report("\n");
        return false;
    }
    // The shapes judged, which `constraintsKeptAsLeft` judges again only where they moved.
    shapesKeptWithinConstraints = shapes;
    return true;
}

// The modes are judged against the multipliers' constraints before the check refines them; the
// shapes that it leaves, where they are not those judged, are judged once more. Of a pinned truss
// beside posts of 7e85 and 4e39, the dense solution's lowest modes were refined into eight of the
// model's and the motion of a supported node along its bar of 1e7, 2.857143e+08, which the
// support's multiplier holds still, and it passed with success. Judged again only where the
// shapes moved, the check of two modes of twelve tied floors takes no more than before.
bool ModeCheck::constraintsKeptAsLeft(const char* caller) {
    if (multipliers.Size() == 0 || constraintForces.empty() ||
        (shapesKeptWithinConstraints.noRows() == shapes.noRows() &&
         shapesKeptWithinConstraints.noCols() == shapes.noCols() &&
         std::equal(shapes.begin(), shapes.end(), shapesKeptWithinConstraints.begin())))
        return true;
    return reportBrokenConstraint(caller, eigenvalues, lowest);
}

void ModeCheck::reportPlaceOf(int equation) const {
    velmora::reportPlaceOf(theModel, equation);
}

bool ModeCheck::boundAsZeroAt(int j) const {
    return j >= 0 && j < eigenvalues.Size() &&
           std::find(boundAsZero.begin(), boundAsZero.end(), eigenvalues(j)) != boundAsZero.end();
}

void ModeCheck::scaleToUnitModalMass() {
    for (int j = 0; j < shapes.noCols(); ++j) {
        const double scale = 1.0 / std::sqrt(dot(shapes, j, massProducts, j));
        if (eigenvalues(j) == infiniteEigenvalue || !std::isfinite(scale))
            continue;
        for (int k = 0; k < shapes.noRows(); ++k) {
            shapes(k, j) *= scale;
            massProducts(k, j) *= scale;
        }
    }
}

void ModeCheck::formProducts(bool withMass) {
    const int n = shapes.noRows(), numModes = shapes.noCols();
    // A last column of ones gives the row sums of |K|; the products keep it past the modes'. The
    // operands and the products are written whole before they are read, and none is filled first.
    const std::size_t columns = numModes + 1, count = static_cast<std::size_t>(n) * columns;
    productsArea = std::make_unique_for_overwrite<double[]>(3 * count);
    // Where the shapes are still those that `check` placed, the ones follow them in place.
    const bool inPlace = shapes.data() == shapesArea.get();
    Matrix operands(inPlace ? shapesArea.get() : productsArea.get(), n, static_cast<int>(columns));
    if (!inPlace)
        std::copy_n(shapes.data(), shapes.numEntries(), operands.data());
    std::fill_n(operands.column(numModes), n, 1.0);
    stiffnessProducts.setData(productsArea.get() + count, n, static_cast<int>(columns));
    absoluteProducts.setData(productsArea.get() + 2 * count, n, static_cast<int>(columns));
    const bool assembled =
        theSystem.multiplyByStiffness(operands, stiffnessProducts, absoluteProducts);
    assembledNorm = 0.0;
    stiffnessNorm = 0.0;
    double* const rowSums = absoluteProducts.column(numModes);
    if (!assembled) {
        const std::vector<Matrix>& tangents = elementStiffnesses();
        const bool finite = allFinite(operands);
        ElementEquations equations;
        multiplyEntries(operands, stiffnessProducts, &absoluteProducts, [&](const auto& add) {
            std::size_t index = 0;
            for (FE_Element& element : theModel.getFEs())
                entriesOf(tangents[index++], element.getID(), n, finite, equations, add);
        });
        for (int i = 0; i < n; ++i)
            stiffnessNorm = std::max(stiffnessNorm, rowSums[i]);
        assembledNorm = stiffnessNorm;
    } else {
        // The assembled K is only as near the elements' as the round-off of the sums that formed
        // it: where a stiff part's entries cancel in them, its |K| keeps none of that part, and
        // the diagonals that the elements added hold it. A bar of 1e8 between two DOFs that a tie
        // made one equation left a chain's soft bar of 1e-4 beside it 1.7e-5 off, and its first
        // mode with it, within the round-off of a K of 200. The norms of the assembled sums and
        // of the sums so widened are taken in the same walk.
        const double* const shares = assembledParts && assembledParts->numEquations() == n
                                         ? assembledParts->diagonalShares().data()
                                         : nullptr;
        for (int i = 0; i < n; ++i) {
            assembledNorm = std::max(assembledNorm, rowSums[i]);
            if (shares)
                rowSums[i] = std::max(rowSums[i], shares[i]);
            stiffnessNorm = std::max(stiffnessNorm, rowSums[i]);
        }
    }
    if (!withMass)
        return;
    if (!generalized) {
        massProducts = shapes;
        return;
    }
    massArea = std::make_unique_for_overwrite<double[]>(static_cast<std::size_t>(n) * numModes);
    massProducts.setData(massArea.get(), n, numModes);
    multiplyByMass(shapes, massProducts);
}

void ModeCheck::multiplyByMass(const Matrix& x, Matrix& product) {
    // Of M transformed by a group, the products are summed in extended precision: those of double
    // precision lose the digits of a mode that barely moves the floor hung on a rigid link.
    if (extendedMass && allFinite(x) && massEntries().numEquations == x.noRows()) {
        const MassEntries& entries = massEntries();
        const int n = x.noRows();
        std::vector<long double> sums(static_cast<std::size_t>(n));
        for (int j = 0; j < x.noCols(); ++j) {
            std::fill(sums.begin(), sums.end(), 0.0L);
            for (std::size_t t = 0; t < entries.values.size(); ++t)
                sums[entries.rows[t]] +=
                    static_cast<long double>(entries.values[t]) * x(entries.columns[t], j);
            for (int i = 0; i < n; ++i)
                product(i, j) = static_cast<double>(sums[i]);
        }
        return;
    }
    if (theSystem.multiplyByMass(x, product))
        return;
    product.Zero();
    const int n = x.noRows();
    if (allFinite(x) && massEntries().numEquations == n) {
        const MassEntries& entries = massEntries();
        // A lumped mass's product is its one term a row, as a sum from 0 takes it.
        if (entries.diagonal) {
            for (int j = 0; j < x.noCols(); ++j)
                for (std::size_t t = 0; t < entries.values.size(); ++t)
                    product(entries.rows[t], j) = 0.0 + entries.values[t] * x(entries.rows[t], j);
            return;
        }
        multiplyEntries(x, product, nullptr, [&](const auto& add) {
            for (std::size_t t = 0; t < entries.values.size(); ++t)
                add(entries.rows[t], entries.columns[t], entries.values[t]);
        });
        return;
    }
    ElementEquations equations;
    multiplyEntries(x, product, nullptr, [&](const auto& add) {
        forEachMass(false, [&](const Matrix& mass, const ID& id) {
            entriesOf(mass, id, n, false, equations, add);
        });
    });
}

bool ModeCheck::holdsTransformedMass() {
    // Of a model whose handler gave no group a T, the groups are not walked.
    if (!transformedMass && !theModel.transformsDOFs())
        transformedMass = false;
    if (!transformedMass) {
        bool holds = false;
        for (DOF_Group& group : theModel.getDOFs()) {
            if (!group.getT() || selectsDOFs(*group.getT()))
                continue;
            group.zeroTangent();
            group.addMtoTang(1.0);
            const Matrix& own = group.DOF_Group::getTangent(nullptr);
            holds = std::any_of(own.data(), own.data() + own.numEntries(),
                                [](double value) { return value != 0.0; });
            if (holds)
                break;
        }
        transformedMass = holds;
    }
    return *transformedMass;
}

void ModeCheck::forEachMass(bool withMass,
                            const std::function<void(const Matrix&, const ID&)>& visit) {
    for (FE_Element& element : theModel.getFEs())
        if (!withMass || element.hasMass())
            visit(massOf(element), element.getID());
    for (DOF_Group& group : theModel.getDOFs()) {
        group.zeroTangent();
        group.addMtoTang(1.0);
        visit(group.getTangent(nullptr), group.getID());
    }
}

// The elements form their masses once for all the products of the check.
const MassEntries& ModeCheck::massEntries() {
    if (massEntryList)
        return *massEntryList;
    MassEntries& entries = massEntryList.emplace();
    const int n = entries.numEquations = theModel.getNumEqn();
    constexpr double eps = std::numeric_limits<double>::epsilon();
    ElementEquations equations;
    std::vector<char> transformed;
    const auto take = [&](const Matrix& mass, const ID& id) {
        entriesOf(mass, id, n, true, equations, [&](int row, int column, double value) {
            entries.rows.push_back(row);
            entries.columns.push_back(column);
            entries.values.push_back(value);
            entries.roundOff.push_back(eps * std::abs(value));
            transformed.push_back(false);
        });
    };
    for (FE_Element& element : theModel.getFEs())
        if (element.hasMass())
            take(massOf(element), element.getID());
    for (DOF_Group& group : theModel.getDOFs()) {
        group.zeroTangent();
        group.addMtoTang(1.0);
        const Matrix* const T = group.getT();
        if (!T || !extendedMass || selectsDOFs(*T)) {
            take(group.getTangent(nullptr), group.getID());
            continue;
        }
        const Matrix own = group.DOF_Group::getTangent(nullptr);
        const Matrix& mass = group.getTangent(nullptr);
        const std::size_t first = entries.values.size();
        take(mass, group.getID());
        if (entries.values.size() == first)
            continue;
        // Tᵀ·M·T, which the group forms in double precision, in extended precision with the
        // round-off of that: the difference bounds what the group's products lost.
        const int rows = std::min(T->noRows(), own.noRows()), size = mass.noRows();
        std::vector<long double> exact(static_cast<std::size_t>(size) * size, 0.0L),
            sizes(exact.size(), 0.0L);
        for (int b = 0; b < size; ++b)
            for (int a = 0; a < size; ++a)
                for (int d = 0; d < rows; ++d)
                    for (int c = 0; c < rows; ++c) {
                        const long double term = static_cast<long double>((*T)(c, a)) * own(c, d) *
                                                 static_cast<long double>((*T)(d, b));
                        exact[static_cast<std::size_t>(b) * size + a] += term;
                        sizes[static_cast<std::size_t>(b) * size + a] += std::abs(term);
                    }
        const long double unitsOfForming =
            (2.0L * rows * rows + 2.0L) * std::numeric_limits<long double>::epsilon();
        std::size_t t = first;
        const ID& id = group.getID();
        equations.of(id, std::min({id.Size(), size, mass.noCols()}), n);
        for (std::size_t b = 0; b < equations.local.size(); ++b)
            for (std::size_t a = 0; a < equations.local.size(); ++a) {
                const std::size_t at =
                    static_cast<std::size_t>(equations.local[b]) * size + equations.local[a];
                if (mass(equations.local[a], equations.local[b]) == 0.0)
                    continue;
                entries.roundOff[t] = static_cast<double>(
                    std::abs(static_cast<long double>(entries.values[t]) - exact[at]) +
                    unitsOfForming * sizes[at]);
                transformed[t++] = true;
                entries.transformed = true;
            }
    }
    // A transformed entry summed into M with others loses nothing where each is a multiple of
    // one power of 2 and their sizes sum within 2⁵³ of it, and alone it is M's entry as it is.
    std::vector<std::size_t> order(entries.transformed ? entries.values.size() : 0);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        return std::pair(entries.rows[x], entries.columns[x]) <
               std::pair(entries.rows[y], entries.columns[y]);
    });
    for (std::size_t from = 0; from < order.size();) {
        std::size_t to = from + 1;
        while (to < order.size() && entries.rows[order[to]] == entries.rows[order[from]] &&
               entries.columns[order[to]] == entries.columns[order[from]])
            ++to;
        int lowestBit = std::numeric_limits<int>::max();
        long double sizeOfSum = 0.0L;
        for (std::size_t k = from; k < to; ++k) {
            int exponent = 0;
            const double fraction = std::frexp(std::abs(entries.values[order[k]]), &exponent);
            const auto digits = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
            lowestBit = std::min(lowestBit, exponent - 53 + std::countr_zero(digits));
            sizeOfSum += std::abs(entries.values[order[k]]);
        }
        const bool exactSum =
            to - from == 1 || std::ldexp(sizeOfSum, -lowestBit) <= std::ldexp(1.0L, 53);
        for (std::size_t k = from; k < to; ++k)
            if (transformed[order[k]] && !exactSum)
                entries.roundOff[order[k]] += eps * std::abs(entries.values[order[k]]);
        from = to;
    }
    std::vector<bool> taken(n, false);
    entries.diagonal = true;
    for (std::size_t t = 0; t < entries.values.size() && entries.diagonal; ++t) {
        entries.diagonal = entries.rows[t] == entries.columns[t] && !taken[entries.rows[t]];
        taken[entries.rows[t]] = true;
    }
    return entries;
}

// An infinite eigenvalue belongs to the DOFs without mass: its shape moves none. The QZ
// algorithm gave three of a chain whose every DOF has mass, 898.5, 5.4e6 and 1e8 among them.
int ModeCheck::infiniteModeWithMass() {
    const int n = shapes.noRows(), numModes = shapes.noCols();
    if (std::none_of(eigenvalues.begin(), eigenvalues.end(),
                     [](double value) { return value == infiniteEigenvalue; }))
        return -1;
    if (!generalized)
        return static_cast<int>(
            std::find(eigenvalues.begin(), eigenvalues.end(), infiniteEigenvalue) -
            eigenvalues.begin());
    // The largest mass at a DOF, of M·1.
    Matrix ones(n, 1), massOfOnes(n, 1);
    std::fill_n(ones.data(), n, 1.0);
    multiplyByMass(ones, massOfOnes);
    double largestMass = 0.0;
    for (int i = 0; i < n; ++i)
        largestMass = std::max(largestMass, std::abs(massOfOnes(i, 0)));
    for (int j = 0; j < numModes; ++j)
        if (eigenvalues(j) == infiniteEigenvalue &&
            norm(massProducts, j) > largestSkew * largestMass * norm(shapes, j))
            return j;
    return -1;
}

double ModeCheck::massEnergyOf(int j) {
    const std::vector<double> magnitude = massMagnitudesOf(j);
    double energy = 0.0;
    for (std::size_t k = 0; k < magnitude.size(); ++k)
        energy += std::abs(shapes(static_cast<int>(k), j)) * magnitude[k];
    return std::isfinite(energy) ? energy : 0.0;
}

bool ModeCheck::areOrthonormal(int& first, int& second, double& skew) {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = shapes.noRows(), numModes = shapes.noCols();
    const bool unitMass = theSystem.givesUnitModalMass();
    // Φᵀ·M·Φ, whose diagonal holds the modal masses. Of a dozen shapes at most, or of two dozen
    // beside a thousand equations at most, the entries at and above it, which are read, each by
    // partial sums: the library's product of three took 2.5e4 instructions of the check of a frame
    // of 630 equations, 3 % of it, where the sums take a third of that, and of thirteen 1.17e5,
    // where the sums take half of that; of 21 beside 3,843 equations, the sums took 0.9e6 more
    // than the product.
    constexpr int mostSummed = 12, mostSummedOfFew = 24, fewEquations = 1000;
    Matrix products(numModes, numModes);
    if (numModes <= mostSummed || (numModes <= mostSummedOfFew && n <= fewEquations)) {
        // Four shapes at a time against each M·φ, which is read once for them.
        for (int j = 0; j < numModes; ++j) {
            int i = 0;
            for (; i + 4 <= j + 1; i += 4) {
                double sums[4];
                sumsOfProducts({shapes.column(i), shapes.column(i + 1), shapes.column(i + 2),
                                shapes.column(i + 3)},
                               massProducts.column(j), n, sums);
                for (int k = 0; k < 4; ++k)
                    products(i + k, j) = sums[k];
            }
            for (; i <= j; ++i)
                products(i, j) = sumOfProducts(shapes.column(i), massProducts.column(j), n);
        }
    } else if (n > 0) {
        const double one = 1.0, none = 0.0;
        dgemm_("T", "N", &numModes, &numModes, &n, &one, shapes.data(), &n, massProducts.data(), &n,
               &none, products.data(), &numModes);
    }
    for (int j = 0; j < numModes; ++j) {
        if (eigenvalues(j) == infiniteEigenvalue)
            continue;
        const double own = products(j, j);
        // φᵀ·M·φ is only as near the model's as the terms summed into M: beside a floor of 5e13
        // hung off a top whose own inertia is 0.01, a turn of the top that leaves the floor still
        // sums its modal mass from terms some 1e9 times as large, and the iteration's shape,
        // normalized to 1, came out 1 + 4.9e-8 and was refused.
        if (unitMass && !(std::abs(own - 1.0) <= largestSkew) &&
            !(std::abs(own - 1.0) <= largestSkew + massRoundOffUnits * eps * massEnergyOf(j))) {
            first = second = j;
            skew = own - 1.0;
            return false;
        }
        std::vector<double> magnitudes;
        for (int i = 0; i < j; ++i) {
            if (eigenvalues(i) == infiniteEigenvalue)
                continue;
            const double scale = std::sqrt(std::abs(own * products(i, i)));
            const double product = products(i, j);
            if (std::abs(product) <= largestSkew * scale)
                continue;
            // Nor is φᵢᵀ·M·φⱼ told from 0 more nearly than the round-off of the terms summed
            // into it, ε·|φᵢ|ᵀ·|M|·|φⱼ|, as the modal mass above: M·φ formed again after the
            // shapes were made M-orthogonal carries that round-off. Beside a floor of 5e5 hung
            // off a corner whose own inertias are 0.01, the highest eight modes of a storey,
            // right, were refused as 1.7e-8 apart.
            if (magnitudes.empty())
                magnitudes = massMagnitudesOf(j);
            double cross = 0.0;
            for (std::size_t k = 0; k < magnitudes.size(); ++k)
                cross += std::abs(shapes(static_cast<int>(k), i)) * magnitudes[k];
            if (!(std::abs(product) <=
                  largestSkew * scale +
                      massRoundOffUnits * eps * (std::isfinite(cross) ? cross : 0.0))) {
                first = i;
                second = j;
                skew = product / scale;
                return false;
            }
        }
    }
    return true;
}

// Modified Gram-Schmidt, twice, in the inner product of M; the products follow the shapes, as K·φ
// and M·φ are linear in φ. Each shape keeps its modal mass, or is scaled to a largest entry of 1
// where the system scales its shapes so.
void ModeCheck::orthonormalize() {
    const int numModes = shapes.noCols();
    const bool unitMass = theSystem.givesUnitModalMass();
    for (int j = 0; j < numModes; ++j) {
        if (eigenvalues(j) == infiniteEigenvalue)
            continue;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < j; ++i) {
                if (eigenvalues(i) == infiniteEigenvalue)
                    continue;
                const double share =
                    dot(shapes, i, massProducts, j) / dot(shapes, i, massProducts, i);
                for (int k = 0; k < shapes.noRows(); ++k) {
                    shapes(k, j) -= share * shapes(k, i);
                    massProducts(k, j) -= share * massProducts(k, i);
                }
            }
        const double own = dot(shapes, j, massProducts, j);
        double largest = 0.0;
        for (int k = 0; k < shapes.noRows(); ++k)
            largest = std::max(largest, std::abs(shapes(k, j)));
        const double scale = unitMass ? 1.0 / std::sqrt(own) : 1.0 / largest;
        if (!(own > 0.0) || !std::isfinite(scale))
            continue;
        for (int k = 0; k < shapes.noRows(); ++k) {
            shapes(k, j) *= scale;
            massProducts(k, j) *= scale;
        }
    }
}

// The magnitude of the lowest finite eigenvalue that is not 0 to within the others' round-off
// (the highest where all are). A mode far below the highest found is 0 so, unless its eigenvalue
// lies beyond what round-off makes of 0 and is not its shape's quotient: that mode strains the
// model, and its residual is its own. Under Lagrange multipliers the iteration gave a chain whose
// mass of 1e8 hangs on bars of 100 9.973658e-07 for 9.9999998e-07, which its shape held to 1e-9,
// and its residual of 2.6e-3 of its K·φ passed beside the mode of 50 above it. The quotient is of
// the elements' K·φ where the eigenvalues were refined, but for the motion alone beside
// multipliers, whose refined quotient is the bordered matrix's.
double ModeCheck::lowestNonZeroMode() const {
    double highest = 0.0;
    for (const double value : eigenvalues)
        if (value != infiniteEigenvalue)
            highest = std::max(highest, std::abs(value));
    double reference = highest;
    const int n = shapes.noRows(), numModes = shapes.noCols();
    const bool refined =
        multipliers.Size() == 0 && exactProducts.size() == static_cast<std::size_t>(n) * numModes;
    for (int mode = 0; mode < eigenvalues.Size(); ++mode) {
        const double value = std::abs(eigenvalues(mode));
        bool zero = value <= zeroModeShare * highest;
        if (zero && mode < numModes && value > zeroModeUnits * zeroLevel(mode)) {
            long double energy = 0.0L, modalMass = 0.0L;
            for (int k = 0; k < n; ++k) {
                const long double product =
                    refined ? exactProducts[static_cast<std::size_t>(mode) * n + k]
                            : static_cast<long double>(stiffnessProducts(k, mode));
                energy += product * shapes(k, mode);
                modalMass += static_cast<long double>(massProducts(k, mode)) * shapes(k, mode);
            }
            const long double quotient = energy / modalMass;
            // Of the lowest modes refined, against the solver's eigenvalue: the refined one is the
            // quotient itself. Beside a floor of 5e13 hung off a top of 2e4, eigen 4 passed a
            // shape mixed of two sways, 4.014006e-11 for 2.557245e-11, as 0 beside the fourth
            // mode's 0.116422.
            const double given = lowest && solvedEigenvalues.Size() == eigenvalues.Size()
                                     ? solvedEigenvalues(mode)
                                     : eigenvalues(mode);
            zero = !(std::abs(quotient - given) > quotientShare * value);
        }
        if (!zero)
            reference = std::min(reference, value);
    }
    return reference;
}

// A solution some ε·‖K‖ off moves an eigenvalue by up to ε·‖K‖·‖φ‖² over the modal mass, which
// beside a stiff part can reach the digits that eigen gives: 2.5e-6 of the first eigenvalue of a
// frame with columns 1e9 times as stiff as its beams, whose residual was below 1e-8 of |K·φ|. The
// sums that formed the assembled K are some ε off row by row, each of the terms summed in its row,
// the diagonals that the elements added with them: of |K| symmetric, they move it by up to ε
// times the sum of each row's |K|·1 times φ_k², and ‖K‖ is that of the assembled K. Where a tie
// makes a stiff bar one equation, its diagonals weigh only the modes that move that equation: a
// frame's mode that hardly moved it was taken as moved by ε times the bar's stiffness, and refused.
bool ModeCheck::mayHaveLostDigits(int j) const {
    return eigenvalues(j) != infiniteEigenvalue && mayHaveLostDigits(j, sizeOf(j, true));
}

bool ModeCheck::mayHaveLostDigits(int j, const ModeSize& size) const {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    constexpr double digitsGiven = 1e-7;
    if (eigenvalues(j) == infiniteEigenvalue)
        return false;
    const double weighed =
        size.rowsWeighed ? std::max(assembledNorm * size.length * size.length, size.weighedRows)
                         : stiffnessNorm * size.length * size.length;
    // A solution of M transformed by a group is as far off as some ε of its terms: a floor's mass
    // hung on a rigid link gives them the squares of the link, far above a mode that barely moves
    // the floor.
    const double bound = backwardUnits * eps *
                         (weighed + std::abs(eigenvalues(j)) * size.massTerms) / size.modalMass;
    return !(bound <= digitsGiven * std::abs(eigenvalues(j)));
}

bool ModeCheck::mayHaveLostDigits(const std::vector<ModeSize>& sizes) const {
    for (int j = 0; j < shapes.noCols(); ++j)
        if (mayHaveLostDigits(j, sizes[j]))
            return true;
    return false;
}

// A backward-stable solution leaves a mode of 0 some ε times the rows of |K| that its shape
// moves, weighed by its squares, over its modal mass: the dense solution of a free lattice beside
// a bar of 1e14 gave one 2.08e-07. The rows that it does not move tell nothing of it: beside a
// bar of 1e100, 4.601016e+64 was no mode of 0, as its shape hardly moved the bar.
bool ModeCheck::weighedAsZero(int mode) const {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const ModeSize size = sizeOf(mode, true);
    if (!size.rowsWeighed || !(size.modalMass > 0.0))
        return false;
    return std::abs(eigenvalues(mode)) <=
           zeroModeUnits * backwardUnits * eps * size.weighedRows / size.modalMass;
}

// Each sum in its own order, as each was formed alone.
ModeCheck::ModeSize ModeCheck::sizeOf(int mode, bool withRows) const {
    const int n = shapes.noRows(), sums = shapes.noCols();
    const double* shape = shapes.column(mode);
    const double* mass = massProducts.column(mode);
    ModeSize size;
    size.rowsWeighed =
        withRows && absoluteProducts.noRows() == n && absoluteProducts.noCols() == sums + 1;
    double squares = 0.0, modalMass = 0.0, weighed = 0.0;
    if (size.rowsWeighed) {
        const double* rows = absoluteProducts.column(sums);
        for (int k = 0; k < n; ++k) {
            squares += shape[k] * shape[k];
            modalMass += shape[k] * mass[k];
            weighed += rows[k] * shape[k] * shape[k];
        }
    } else {
        for (int k = 0; k < n; ++k) {
            squares += shape[k] * shape[k];
            modalMass += shape[k] * mass[k];
        }
    }
    size.length = std::isfinite(squares) ? std::sqrt(squares) : norm(shapes, mode);
    size.modalMass = modalMass;
    size.weighedRows = weighed;
    if (massEntryList && massEntryList->transformed && massEntryList->numEquations == n) {
        const MassEntries& entries = *massEntryList;
        long double terms = 0.0L;
        for (std::size_t t = 0; t < entries.values.size(); ++t)
            terms += std::abs(static_cast<long double>(entries.values[t]) * shape[entries.rows[t]] *
                              shape[entries.columns[t]]);
        size.massTerms = static_cast<double>(terms);
    }
    return size;
}

std::vector<ModeCheck::ModeSize> ModeCheck::sizesOfModes() const {
    const int n = shapes.noRows(), count = shapes.noCols();
    std::vector<ModeSize> sizes(count);
    const bool rowsWeighed = absoluteProducts.noRows() == n &&
                             absoluteProducts.noCols() == count + 1 && massProducts.noRows() == n &&
                             massProducts.noCols() >= count;
    if (!rowsWeighed ||
        (massEntryList && massEntryList->transformed && massEntryList->numEquations == n)) {
        for (int j = 0; j < count; ++j)
            sizes[j] = sizeOf(j, true);
        return sizes;
    }
    // The sums of `sizeOf`, of all the shapes at once.
    std::vector<double> squares(count), modalMasses(count), weighed(count);
    sumSizes(shapes, massProducts, absoluteProducts.column(count), squares.data(),
             modalMasses.data(), weighed.data());
    for (int j = 0; j < count; ++j) {
        ModeSize& size = sizes[j];
        size.rowsWeighed = true;
        size.length = std::isfinite(squares[j]) ? std::sqrt(squares[j]) : norm(shapes, j);
        size.modalMass = modalMasses[j];
        size.weighedRows = weighed[j];
    }
    return sizes;
}

namespace {

/// Of an element's `tangent` of `size` DOFs, the two whose rows hold its entries where it is a
/// spring between them, k·[1 -1; -1 1] of k above 0, and k.
std::optional<std::tuple<int, int, double>> springBetween(const Matrix& tangent, int size);

} // namespace

// Where a part of the model is far stiffer than the modes, the factors of K - σ·M keep fewer
// digits of them than their shapes do: beside columns 1e9 times as stiff as the beams, the
// solutions left the first eigenvalue of a frame 2.5e-6 off, where the Rayleigh quotient of its
// shape has it to 1e-11. K·φ of the stiff elements is a difference of terms 1e11 times as large,
// which in extended precision keeps the digits that double precision loses.
void ModeCheck::refineEigenvalues(bool onlyDoubtful) {
    const int n = shapes.noRows(), numModes = shapes.noCols();
    // Beside multipliers, the quotient is held against that of the shape with its ties held
    // exactly, by K alone: the bordered matrix counts 2·μᵀ·C·φ of a break C·φ of round-off, which a
    // multiplier left at 4.6e14 made 0.2 of a chain's lowest eigenvalue, and K alone k·b² of a
    // stiff element between tied nodes. No double holds a tie across 1e30 exactly: the quotient of
    // φ - d, d the part of φ along the constraints in extended precision, is φᵀKφ - 2·dᵀKφ + dᵀKd.
    const bool holdsTies = !constraintForces.empty();
    const Matrix& given = bordered.noCols() > 0 ? bordered : shapes;
    // Of a mode whose digits no solution some ε·‖K‖ off may have moved, the solution's
    // eigenvalue stands, as where no mode's may, and its K·φ is the assembled K's: of a slender
    // frame's 21 lowest, the first few are refined, and the products of all took 10 % of eigen.
    std::vector<int> modes;
    for (int j = 0; onlyDoubtful && j < numModes; ++j)
        if (mayHaveLostDigits(j))
            modes.push_back(j);
    if (modes.empty() || static_cast<int>(modes.size()) == numModes) {
        modes.resize(numModes);
        std::iota(modes.begin(), modes.end(), 0);
    }
    const int refined = static_cast<int>(modes.size());
    Matrix picked;
    if (refined < numModes) {
        picked = Matrix(n, refined);
        for (int c = 0; c < refined; ++c)
            std::copy_n(given.column(modes[c]), n, picked.column(c));
    }
    const Matrix& operands = refined < numModes ? picked : given;
    std::vector<long double> energy(refined, 0.0L);
    exactProducts.assign(static_cast<std::size_t>(n) * numModes, 0.0L);
    if (refined < numModes) {
        std::vector<bool> kept(numModes, true);
        for (const int j : modes)
            kept[j] = false;
        for (int j = 0; j < numModes; ++j)
            for (int k = 0; kept[j] && k < n; ++k)
                exactProducts[static_cast<std::size_t>(j) * n + k] = stiffnessProducts(k, j);
    }
    stiffnessDiagonal = Vector(n);
    // Forming an element's stiffness rounds each entry by some ε of the terms that it sums, a few
    // times √(K_ii·K_kk) at most: an element whose diagonal, times 100 ε, does less work on a
    // mode than 1e-12 of its energy cannot move the quotient by forming it again, a beam whose
    // bending is far stiffer than the modes can.
    constexpr double eps = std::numeric_limits<double>::epsilon();
    constexpr double formingUnits = 1e2, negligibleShare = 1e-12;
    std::vector<double> negligibleWork(refined, 0.0);
    for (int c = 0; c < refined; ++c)
        if (const int j = modes[c]; eigenvalues(j) != infiniteEigenvalue)
            negligibleWork[c] = negligibleShare * std::abs(eigenvalues(j)) *
                                std::abs(dot(shapes, j, massProducts, j)) / (formingUnits * eps);
    const auto matters = [&](const Matrix& tangent, const std::vector<double>& values, int size) {
        for (int c = 0; c < refined; ++c) {
            double work = 0.0;
            for (int i = 0; i < size; ++i) {
                const double value = values[static_cast<std::size_t>(c) * size + i];
                work += std::abs(tangent(i, i)) * value * value;
            }
            if (!(work <= negligibleWork[c]))
                return true;
        }
        return false;
    };
    // The work of a multiplier's terms is summed alone, element by element, and added last: its
    // two terms, far larger than the energy and cancelling, would round the work of the elements
    // summed between them by their ulp, which a multiplier of 1.1e14 beside a bar of 1e40 made
    // 3.6e-6 of a chain's lowest eigenvalue, its tie unbroken.
    std::vector<bool> ofMultiplier(n, false);
    for (const int equation : multipliers)
        if (equation >= 0 && equation < n)
            ofMultiplier[equation] = true;
    std::vector<long double> constraintWork(refined, 0.0L);
    // Of the held quotient's energy, the sum of its terms' magnitudes, then some ε of it.
    std::vector<long double> heldRoundOff(refined, 0.0L);
    const bool heldStretchesGiven = theSystem.heldBarsApart() && multipliers.Size() == 0;
    std::vector<long double> heldForces;
    // A spring between two DOFs whose difference the solution held apart works by that
    // difference, k·d, where the shape's doubles keep none of it: beside a tie's penalty of 1e50
    // between a mass and a joint without mass, the tie's force of the shape's doubles was 0, and
    // the bars at the joint left a chain's second mode, 100, a residual of 0.7 of its K·φ. The
    // products are then those of a shape whose one end of the pair moved by the gap between the
    // difference held and that of its doubles, some ε of them, where the other parts at both
    // ends and the inertia are of the doubles: that gap, times the sums of their entries' sizes
    // at both ends, bounds what they leave in the residual, which is taken only where it lies
    // within 1e-9 of the mode's inertia. Only a DOF at the end of one such pair alone is so moved.
    std::vector<int> partner(
        byHeldDifferences && theSystem.heldPairsApart() && multipliers.Size() == 0 ? n : 0, -1);
    std::vector<long double> restAt, massAt;
    if (!partner.empty()) {
        restAt.assign(n, 0.0L);
        massAt.assign(n, generalized ? 0.0L : 1.0L);
        forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
            const ID& id = element.getID();
            const auto spring = id.Size() == count ? springBetween(tangent, count) : std::nullopt;
            if (spring) {
                const int a = id(std::get<0>(*spring)), b = id(std::get<1>(*spring));
                if (a >= 0 && a < n && b >= 0 && b < n && a != b &&
                    theSystem.heldDifference(a, b, 1)) {
                    for (const auto& [end, other] : {std::pair{a, b}, std::pair{b, a}})
                        partner[end] = partner[end] == -1 || partner[end] == other ? other : -2;
                    return;
                }
            }
            for (int i = 0; i < count; ++i)
                for (int k = 0; k < count; ++k)
                    if (id(i) >= 0 && id(i) < n)
                        restAt[id(i)] += std::abs(static_cast<long double>(tangent(i, k)));
        });
        if (generalized)
            forEachMass(false, [&](const Matrix& mass, const ID& id) {
                const int count = std::min({id.Size(), mass.noRows(), mass.noCols()});
                for (int i = 0; i < count; ++i)
                    for (int k = 0; k < count; ++k)
                        if (id(i) >= 0 && id(i) < n)
                            massAt[id(i)] += std::abs(static_cast<long double>(mass(i, k)));
            });
    }
    // Of each mode refined, the largest entry of its inertia λ·M·φ.
    const auto inertiaOf = [&](int c) {
        const int j = modes[c];
        long double largest = 0.0L;
        for (int k = 0; k < n; ++k)
            largest = std::max(
                largest, std::abs(static_cast<long double>(eigenvalues(j)) * massProducts(k, j)));
        return largest;
    };
    constexpr long double heldGapShare = 1e-9L;
    // What the differences held change of each mode's products and energy, taken once the sums
    // are formed, and only where they balance the rows they change: a difference held that
    // leaves its pair's ends unbalanced is no difference of the mode's, and would lead the
    // refinement astray. Beside a tie's penalty of 1e100 on a bar of 1e14, the difference that
    // the solution held made the tie's force 1e16 in a mode of 0.2492186, whose refinement then
    // passed 0.2492354.
    std::vector<long double> heldShift, heldShiftWork(refined, 0.0L);
    std::vector<bool> heldShifted;
    if (!partner.empty()) {
        heldShift.assign(static_cast<std::size_t>(refined) * n, 0.0L);
        heldShifted.assign(static_cast<std::size_t>(refined) * n, false);
    }
    constexpr long double balancedShare = 1e-6L;
    forEachElementProduct(
        operands, matters,
        [&](const ID& id, const Matrix& tangent, int size, const std::vector<long double>& given) {
            bool ties = false;
            for (int i = 0; i < size; ++i)
                if (id(i) >= 0 && id(i) < n) {
                    stiffnessDiagonal(id(i)) += tangent(i, i);
                    ties = ties || ofMultiplier[id(i)];
                }
            const std::vector<long double>* held = &given;
            if (!partner.empty() && id.Size() == size)
                if (const auto spring = springBetween(tangent, size)) {
                    const auto [endA, endB, k] = *spring;
                    const int a = id(endA), b = id(endB);
                    if (a >= 0 && a < n && b >= 0 && b < n && partner[a] == b && partner[b] == a)
                        for (int c = 0; c < refined; ++c)
                            if (const std::optional<double> difference =
                                    heldDifferenceOf(a, b, operands(a, c), operands(b, c))) {
                                const long double gap =
                                    std::abs(static_cast<long double>(*difference) -
                                             (static_cast<long double>(operands(a, c)) -
                                              static_cast<long double>(operands(b, c))));
                                const long double left =
                                    gap *
                                    (restAt[a] + restAt[b] +
                                     std::abs(static_cast<long double>(eigenvalues(modes[c]))) *
                                         (massAt[a] + massAt[b]));
                                if (!(left <= heldGapShare * inertiaOf(c)))
                                    continue;
                                const long double force = static_cast<long double>(k) * *difference;
                                for (const auto& [end, row, sign] :
                                     {std::tuple{endA, a, 1.0L}, std::tuple{endB, b, -1.0L}}) {
                                    const long double moved =
                                        sign * force -
                                        given[static_cast<std::size_t>(c) * size + end];
                                    heldShift[static_cast<std::size_t>(c) * n + row] += moved;
                                    heldShiftWork[c] += moved * operands(row, c);
                                    heldShifted[static_cast<std::size_t>(c) * n + row] = true;
                                }
                            }
                }
            // A bar across the axes that the solution held apart works by the stretch that it
            // held, k·w·s, where its shape's entries lose it: a truss's highest mode beside a bar
            // of 1.5e44 came out 1.471413e+15 for 1.4714046e+15, the bar strained by k·(ε·|φ|)².
            if (heldStretchesGiven)
                for (int c = 0; c < refined; ++c)
                    if (const std::optional<HeldBar> bar =
                            heldBarOf(id, tangent, size, operands, c)) {
                        if (held == &given)
                            heldForces = given;
                        held = &heldForces;
                        for (int i = 0; i < size; ++i)
                            heldForces[static_cast<std::size_t>(c) * size + i] =
                                static_cast<long double>(bar->k) * bar->along[i] * bar->stretch;
                    }
            const std::vector<long double>& forces = *held;
            // The sums of a column are taken in registers, in the same order, and kept after it.
            for (int c = 0; c < refined; ++c) {
                long double sum = ties ? 0.0L : energy[c], roundOff = heldRoundOff[c];
                long double* const products =
                    exactProducts.data() + static_cast<std::size_t>(modes[c]) * n;
                for (int i = 0; i < size; ++i) {
                    if (id(i) < 0 || id(i) >= n)
                        continue;
                    const long double force = forces[static_cast<std::size_t>(c) * size + i];
                    sum += force * operands(id(i), c);
                    if (holdsTies)
                        roundOff += std::abs(force * operands(id(i), c));
                    products[id(i)] += force;
                }
                long double work = 0.0L;
                (ties ? work : energy[c]) = sum;
                constraintWork[c] += work;
                heldRoundOff[c] = roundOff;
            }
        });
    for (int c = 0; c < refined; ++c)
        energy[c] += constraintWork[c];
    for (int c = 0; c < refined && !heldShift.empty(); ++c) {
        const int j = modes[c];
        long double* const products = exactProducts.data() + static_cast<std::size_t>(j) * n;
        const long double* const shift = heldShift.data() + static_cast<std::size_t>(c) * n;
        bool any = false, balanced = true;
        const long double allowed = balancedShare * inertiaOf(c);
        for (int k = 0; k < n; ++k) {
            if (!heldShifted[static_cast<std::size_t>(c) * n + k])
                continue;
            any = true;
            const long double r = products[k] + shift[k] -
                                  static_cast<long double>(eigenvalues(j)) * massProducts(k, j);
            balanced = balanced && std::abs(r) <= allowed;
        }
        if (!any || !balanced)
            continue;
        for (int k = 0; k < n; ++k)
            products[k] += shift[k];
        energy[c] += heldShiftWork[c];
    }
    std::vector<long double> heldEnergy = energy, holdingCost(refined, 0.0L);
    // The held shape's own modal mass, φᵀMφ - 2·dᵀMφ + dᵀMd: a break that moves a heavy DOF
    // moves the quotient by its mass as by its stiffness. Beside a bar of 1e30 a chain's heavy
    // end, tied by equalDOF, lagged its tie by 6.4e-5 of itself, and the held quotient by the
    // shape's mass came out 1.000128e-05, as the refined one, for 9.9999996e-06.
    std::vector<long double> heldMass(refined, 0.0L);
    for (int c = 0; c < refined; ++c)
        heldMass[c] = dot(shapes, modes[c], massProducts, modes[c]);
    heldMode = -1;
    heldAsZero.assign(numModes, std::numeric_limits<double>::quiet_NaN());
    if (holdsTies) {
        Matrix along(n, refined);
        std::vector<long double> alongExact;
        bool breaks = false;
        for (int c = 0; c < refined; ++c) {
            constraintForces.along(operands.column(c), n, alongExact, &stiffnessDiagonal);
            long double crossed = 0.0L;
            for (int i = 0; i < n; ++i) {
                along(i, c) = static_cast<double>(alongExact[i]);
                const long double term =
                    alongExact[i] * exactProducts[static_cast<std::size_t>(modes[c]) * n + i];
                crossed += term;
                heldRoundOff[c] += 2.0L * std::abs(term);
                breaks = breaks || alongExact[i] != 0.0L;
            }
            heldEnergy[c] -= 2.0L * crossed;
        }
        if (breaks) {
            Matrix alongMass(n, refined);
            if (generalized)
                multiplyByMass(along, alongMass);
            else
                alongMass = along;
            for (int c = 0; c < refined; ++c) {
                long double crossed = 0.0L, own = 0.0L;
                for (int i = 0; i < n; ++i) {
                    crossed += static_cast<long double>(along(i, c)) * massProducts(i, modes[c]);
                    own += static_cast<long double>(along(i, c)) * alongMass(i, c);
                }
                heldMass[c] += own - 2.0L * crossed;
            }
        }
        // Holding a tie whose break is round-off moves its DOFs alone, and strains each stiff
        // element beside them that the solution moved with them: |d|ᵀ·|K|·|d| bounds that energy.
        if (breaks)
            forEachElementProduct(
                along, [](const Matrix&, const std::vector<double>&, int) { return false; },
                [&](const ID& id, const Matrix& tangent, int size,
                    const std::vector<long double>& forces) {
                    for (int c = 0; c < refined; ++c)
                        for (int i = 0; i < size; ++i) {
                            if (id(i) < 0 || id(i) >= n)
                                continue;
                            const long double term =
                                forces[static_cast<std::size_t>(c) * size + i] * along(id(i), c);
                            heldEnergy[c] += term;
                            heldRoundOff[c] += std::abs(term);
                            for (int k = 0; k < size; ++k)
                                if (id(k) >= 0 && id(k) < n)
                                    holdingCost[c] +=
                                        std::abs(static_cast<long double>(along(id(i), c)) *
                                                 tangent(i, k) * along(id(k), c));
                        }
                });
    }
    // Each sum in extended precision rounds its terms by a few of its ε; a tenth of the digits
    // given is kept for what the shape itself leaves.
    constexpr long double sumUnits = 8.0L;
    constexpr double heldDigits = 1e-7;
    for (long double& sum : heldRoundOff)
        sum *= sumUnits * std::numeric_limits<long double>::epsilon();
    for (int c = 0; c < refined; ++c) {
        const int j = modes[c];
        const double modalMass = dot(shapes, j, massProducts, j);
        if (eigenvalues(j) == infiniteEigenvalue || !(modalMass > 0.0))
            continue;
        const double quotient = static_cast<double>(energy[c] / modalMass);
        const double held = static_cast<double>(heldEnergy[c] / heldMass[c]);
        const double holding = static_cast<double>(holdingCost[c] / modalMass);
        // A refined quotient above the held one beyond what the digits given allow, by no more
        // than the energy of the break itself, that the stiff element between the tied DOFs
        // stores of it, is high by that energy: the held quotient is the mode's, where its own
        // terms keep the digits given. A step's shape broke a tie across a bar of 1e30 by two
        // ulps, and its quotient came out 0.9884453 for 0.98844372, held 0.9884437242; beside a
        // bar of 1e25, 1.000001e-08 for 9.9999996e-09, within 1e-6 of it but not as given.
        const bool breakAlone = holdsTies && std::isfinite(held) && held < quotient &&
                                quotient - held <= heldCostUnits * holding &&
                                heldRoundOff[c] <= heldDigits * std::abs(heldEnergy[c]) &&
                                quotient - held > allowedDistance(std::abs(quotient));
        if (std::isfinite(quotient))
            eigenvalues(j) = breakAlone ? held : quotient;
        bool asZero = false;
        if (holdsTies && heldMode < 0 && std::isfinite(held) && !breakAlone) {
            if (!heldAgrees(j, quotient, held, holding, asZero)) {
                heldMode = j;
                heldQuotient = held;
            } else if (asZero) {
                heldAsZero[j] = held;
            }
        }
    }
}

// The quotient of a shape with its ties held exactly lies above the model's eigenvalue by the
// energy of what the shape's round-off left beside the ties, at first order: one below the refined
// quotient beyond the digits given proves that one high, as the bar of 1e30 between a chain's tied
// nodes gave 1.000735e-06 for 9.9999995e-07. One above it may be the cost of holding the break,
// some ε of the shape's entries, against the stiff elements beside the tied DOFs, which the
// solution moved with them: beside a support's bar of 1e30 a mode of 0 came out 2.2e-11 held. A
// mode that passes as 0, its shape a motion that strains nothing, passes where its held quotient
// is 0 as well, within what a backward-stable solution leaves of 0.
bool ModeCheck::heldAgrees(int j, double quotient, double held, double holding, bool& asZero) {
    constexpr double digitsGiven = 1e-6;
    const double difference = held - quotient;
    const double size = std::max(std::abs(held), std::abs(quotient));
    const bool holdingCost = difference > 0.0 && difference <= heldCostUnits * holding;
    // Within the digits given but beyond what leaves the value printed within them, a quotient
    // agrees only as a mode of 0 does: beside a bar of 1e25 between tied nodes, a chain's lowest
    // mode came out 1.000001e-08, its held quotient 9.9999996e-09 the model's.
    asZero = !holdingCost && std::abs(difference) > allowedDistance(size);
    if (!(std::abs(difference) > digitsGiven * size) || holdingCost)
        return true;
    asZero = true;
    // Below the round-off of the zero level itself both quotients are 0 whatever the shape, as a
    // mode of 0's are: a free space frame on a diaphragm gave a mode of 7.03e-35 whose held
    // quotient was 6.95e-35, and it was refused, where its modes of 0 are right.
    const double zero = zeroLevel(j);
    const double belowZero = std::numeric_limits<double>::epsilon() * zero;
    if (std::abs(quotient) <= belowZero && std::abs(held) <= belowZero)
        return true;
    return std::abs(quotient) <= zero && std::abs(held) <= zero && isRigidMotion(j);
}

namespace {

std::optional<std::tuple<int, int, double>> springBetween(const Matrix& tangent, int size) {
    int ends[2] = {-1, -1}, count = 0;
    for (int a = 0; a < size; ++a) {
        bool any = false;
        for (int b = 0; b < size && !any; ++b)
            any = tangent(a, b) != 0.0 || tangent(b, a) != 0.0;
        if (!any)
            continue;
        if (count == 2)
            return std::nullopt;
        ends[count++] = a;
    }
    if (count != 2)
        return std::nullopt;
    const auto [a, b] = ends;
    const double k = tangent(a, a);
    if (!(k > 0.0) || !std::isfinite(k) || tangent(b, b) != k || tangent(a, b) != -k ||
        tangent(b, a) != -k)
        return std::nullopt;
    return std::tuple{a, b, k};
}

} // namespace

std::optional<double> ModeCheck::heldDifferenceOf(int a, int b, double ua, double ub) const {
    if (!theSystem.heldPairsApart() || multipliers.Size() > 0 || a == b)
        return std::nullopt;
    constexpr double units = 4.0 * std::numeric_limits<double>::epsilon();
    const long double allowed = units * std::max(std::abs(ua), std::abs(ub));
    for (int mode = 1; mode <= shapes.noCols(); ++mode) {
        const std::optional<double> held = theSystem.heldDifference(a, b, mode);
        if (!held)
            return std::nullopt;
        const Vector& given = theSystem.getEigenvector(mode);
        if (std::max(a, b) >= given.Size() || given(a) != ua || given(b) != ub)
            continue;
        if (std::abs(static_cast<long double>(*held) -
                     (static_cast<long double>(ua) - static_cast<long double>(ub))) <= allowed)
            return *held;
    }
    return std::nullopt;
}

std::optional<ModeCheck::HeldBar> ModeCheck::heldBarOf(const ID& id, const Matrix& tangent,
                                                       int size, const Matrix& x,
                                                       int column) const {
    const int n = x.noRows();
    if (multipliers.Size() > 0 || id.Size() != size || size < 4)
        return std::nullopt;
    std::vector<int> equations(size);
    for (int i = 0; i < size; ++i) {
        if (id(i) < 0 || id(i) >= n)
            return std::nullopt;
        equations[i] = id(i);
    }
    constexpr double eps = std::numeric_limits<double>::epsilon(), units = 8.0 * eps;
    HeldBar bar;
    for (int mode = 1; mode <= shapes.noCols(); ++mode) {
        const std::optional<double> held = theSystem.heldStretch(equations, mode, bar.along);
        if (!held)
            return std::nullopt;
        const Vector& given = theSystem.getEigenvector(mode);
        bool same = true;
        for (int i = 0; i < size && same; ++i)
            same = id(i) < given.Size() && given(id(i)) == x(id(i), column);
        if (!same)
            continue;
        // The element is the bar k·w·wᵀ to some units of its entries' round-off, |n| = 1.
        long double k = 0.0L;
        for (int i = 0; i < size; ++i)
            k += tangent(i, i);
        k /= 2;
        if (!(k > 0.0L) || !std::isfinite(static_cast<double>(k)))
            return std::nullopt;
        for (int a = 0; a < size; ++a)
            for (int b = 0; b < size; ++b)
                if (std::abs(tangent(a, b) - k * bar.along[a] * bar.along[b]) > 1e3L * units * k)
                    return std::nullopt;
        long double stretch = 0.0L, magnitude = 0.0L;
        for (int i = 0; i < size; ++i) {
            stretch += static_cast<long double>(bar.along[i]) * x(id(i), column);
            magnitude += std::abs(x(id(i), column));
        }
        const long double gap = std::abs(stretch - *held);
        if (gap > units * magnitude)
            return std::nullopt;
        bar.k = static_cast<double>(k);
        bar.stretch = *held;
        return bar;
    }
    return std::nullopt;
}

// Each element's K·x, of its stiffness formed again from its geometry where it offers that and
// `formAgain` holds, and of its tangent in extended precision otherwise.
template <bool withRigidity, class Take>
void ModeCheck::forEachProductOf(
    const Matrix& x,
    const std::function<bool(const Matrix&, const std::vector<double>&, int)>& formAgain,
    const Take& take) {
    const int n = x.noRows(), columns = x.noCols();
    std::vector<long double> displacements, forces, exact;
    std::vector<double> values, products, magnitudes;
    forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int size) {
        const ID& id = element.getID();
        const auto count = static_cast<std::size_t>(size) * columns;
        values.assign(count, 0.0);
        for (int i = 0; i < size; ++i) {
            if (id(i) < 0 || id(i) >= n)
                continue;
            for (int j = 0; j < columns; ++j)
                values[static_cast<std::size_t>(j) * size + i] = x(id(i), j);
        }
        displacements.assign(values.begin(), values.end());
        // Where the element forms its stiffness again from its geometry, K·φ is the model's
        // beside a rigid-body motion too, which a beam's tangent in double precision lends
        // forces of the round-off of its length: those moved the first eigenvalue of a frame on
        // soft springs by 5e-6 of itself, whatever the solution. Beyond that round-off the two
        // would differ by the element's own rule, which the tangent is.
        exact.resize(count);
        const bool offered = id.Size() == size && formAgain(tangent, values, size) &&
                             element.multiplyStiffnessExactly(displacements, exact);
        const bool formedAgain =
            offered && agreesWithTangent(exact, tangent, values, size, products, magnitudes);
        if (formedAgain) {
            forces.swap(exact);
        } else {
            forces.assign(count, 0.0L);
            for (int j = 0; j < columns; ++j) {
                const long double* u = displacements.data() + static_cast<std::size_t>(j) * size;
                for (int i = 0; i < size; ++i) {
                    long double force = 0.0L;
                    for (int k = 0; k < size; ++k)
                        force += static_cast<long double>(tangent(i, k)) * u[k];
                    forces[static_cast<std::size_t>(j) * size + i] = force;
                }
            }
        }
        if constexpr (withRigidity)
            take(id, tangent, size, forces, formedAgain && element.multipliesByOneRigidity());
        else
            take(id, tangent, size, forces);
    });
}

void ModeCheck::forEachElementProduct(
    const Matrix& x,
    const std::function<bool(const Matrix&, const std::vector<double>&, int)>& formAgain,
    const std::function<void(const ID&, const Matrix&, int, const std::vector<long double>&)>&
        take) {
    forEachProductOf<false>(x, formAgain, take);
}

void ModeCheck::forEachElementProduct(
    const Matrix& x,
    const std::function<bool(const Matrix&, const std::vector<double>&, int)>& formAgain,
    const std::function<void(const ID&, const Matrix&, int, const std::vector<long double>&, bool)>&
        take) {
    forEachProductOf<true>(x, formAgain, take);
}

// Where every DOF has mass and M is diagonal, the residual in the norm of M⁻¹ bounds a mode as
// well as any: of the pencil's M^(-1/2)·K·M^(-1/2), the quotient ρ of φ lies within
// η = ‖r‖²_M⁻¹/φᵀMφ of the nearest eigenvalue in its square, within η/δ of it where δ is the gap to
// the others (Kato and Temple), and the square of the sine of the angle in M between φ and its
// eigenvector within η/δ² (Davis and Kahan). The gaps are those that the factor's bounds take. Of
// a slender frame's lowest mode, whose digits a solution some ε·‖K‖ off may have moved, the
// residual of K·φ in extended precision left η/δ some 1e-13 of what the digits allow, and the
// factor of K that weighs it by K⁻¹ took 30-80 % of eigen. Where any mode's bound is not so
// clearly within the digits, its eigenvalue may be 0, or a DOF has no mass, the factor judges.
// Of the highest modes, the lowest found may have eigenvalues not found just below it: it is
// bounded by the residual's length alone, the others by the gaps to the modes found beside them,
// between which the count above the lowest proves none missed. Beside a support's penalty of
// 1e48, where no factor of K keeps its digits, the mode of a tie's penalty of 1e35 came out with
// a residual of 8e-44 of its K·φ and was refused as bounded by no solution by K. There each
// entry of K·φ carries the round-off of the elements' stiffness that formed it, some ε of |K|·|φ|:
// a mode far below the stiff parts that its shape moves is bounded so only where that is small.
bool ModeCheck::boundedByMass(const std::vector<bool>& doubtfulModes) {
    if (boundedByMass(doubtfulModes, nullptr))
        return true;
    if (lowest || exactProducts.size() != static_cast<std::size_t>(shapes.noRows()) *
                                              static_cast<std::size_t>(shapes.noCols()))
        return false;
    const std::vector<long double> bounds = residualBoundsOfElements(doubtfulModes, false);
    if (!bounds.empty() && boundedByMass(doubtfulModes, &bounds))
        return true;
    // Merged in part, the rows without mass left condensed with the merged model's stiffness.
    const auto boundedMergedInPart = [&] {
        const std::vector<long double> partBounds = residualBoundsOfElements(doubtfulModes, true);
        return !partBounds.empty() && !mergedRows.empty() &&
               boundedByMass(doubtfulModes, &partBounds);
    };
    if (boundedMergedInPart())
        return true;
    if (mergedMoreWidely([&] {
            const std::vector<long double> widerBounds =
                residualBoundsOfElements(doubtfulModes, false);
            return (!widerBounds.empty() && boundedByMass(doubtfulModes, &widerBounds)) ||
                   boundedMergedInPart();
        }))
        return true;
    return boundedByOwnForming(doubtfulModes);
}

// Some ε of |K|·|φ| bounds the round-off of forming a row of K·φ of any element's tangent. Of an
// element that forms its K·φ again in extended precision and rounds to double precision only its
// rigidity, a factor of all its forces, that round-off is some ε of its own forces there, and what
// extended precision rounds: a tie's penalty of 1e100 whose DOFs move as one does no work on a
// mode, but its |K|·|φ|, 1e100 times the shape's entries, times 100 ε left the mode of a bar of
// 2e92 held by it 4e-6 of itself uncertain: the highest six of a lattice, that mode the lowest,
// came out right and were refused under every system and solver, where the forces bound it to
// 4e-9 of itself.
bool ModeCheck::boundedByOwnForming(const std::vector<bool>& doubtfulModes) {
    constexpr double eps = std::numeric_limits<double>::epsilon(), formingUnits = 1e2;
    constexpr long double extended = std::numeric_limits<long double>::epsilon();
    // Of the rigidity and its product with the extension in extended precision, and of the sums
    // of the forces into each row, one term more a force.
    constexpr double rigidityUnits = 16.0;
    constexpr long double extendedUnits = 64.0L;
    const int n = shapes.noRows(), numModes = shapes.noCols();
    if (lowest || multipliers.Size() > 0 || !constraintForces.empty() ||
        exactProducts.size() != static_cast<std::size_t>(n) * numModes ||
        static_cast<int>(doubtfulModes.size()) != numModes || absoluteProducts.noRows() != n ||
        absoluteProducts.noCols() <= numModes)
        return false;
    bool anyOfOne = false;
    for (FE_Element& element : theModel.getFEs())
        anyOfOne = anyOfOne || element.multipliesByOneRigidity();
    if (!anyOfOne)
        return false;
    std::vector<int> modes;
    for (int j = 0; j < numModes; ++j)
        if (doubtfulModes[j])
            modes.push_back(j);
    if (modes.empty())
        return false;
    const int count = static_cast<int>(modes.size());
    Matrix picked(n, count);
    for (int c = 0; c < count; ++c)
        std::copy_n(shapes.column(modes[c]), n, picked.column(c));
    std::vector<long double> products = exactProducts;
    std::vector<long double> absolute(static_cast<std::size_t>(n) * count, 0.0L);
    std::vector<long double> own(static_cast<std::size_t>(n) * count, 0.0L);
    std::vector<int> terms(static_cast<std::size_t>(n), 0);
    for (const int j : modes)
        std::fill_n(products.begin() + static_cast<std::ptrdiff_t>(j) * n, n, 0.0L);
    forEachElementProduct(
        picked, [](const Matrix&, const std::vector<double>&, int) { return true; },
        [&](const ID& id, const Matrix& tangent, int size, const std::vector<long double>& forces,
            bool byOneRigidity) {
            for (int i = 0; i < size; ++i) {
                if (id(i) < 0 || id(i) >= n)
                    continue;
                ++terms[static_cast<std::size_t>(id(i))];
                for (int c = 0; c < count; ++c) {
                    const std::size_t at = static_cast<std::size_t>(c) * n + id(i);
                    const long double force = forces[static_cast<std::size_t>(c) * size + i];
                    products[static_cast<std::size_t>(modes[c]) * n + id(i)] += force;
                    long double sizes = 0.0L;
                    for (int k = 0; k < size; ++k)
                        if (id(k) >= 0 && id(k) < n)
                            sizes += std::abs(static_cast<long double>(tangent(i, k)) *
                                              picked(id(k), c));
                    // The forces formed again also where the tangent's entries are 0.
                    sizes = std::max(sizes, std::abs(force));
                    absolute[at] += sizes;
                    own[at] += byOneRigidity ? rigidityUnits * eps * std::abs(force)
                                             : formingUnits * eps * sizes;
                }
            }
        });
    // Judged as that round-off in the units of |K|·|φ| that `boundedByMass` takes, the modes' own
    // columns of it set aside for that while.
    Matrix kept(n, count);
    for (int c = 0; c < count; ++c)
        for (int k = 0; k < n; ++k) {
            const std::size_t at = static_cast<std::size_t>(c) * n + k;
            const long double bound =
                own[at] +
                (extendedUnits + terms[static_cast<std::size_t>(k)]) * extended * absolute[at];
            if (!std::isfinite(bound))
                return false;
            kept(k, c) = static_cast<double>(bound / (formingUnits * eps)) * (1.0 + 4.0 * eps);
        }
    const auto exchange = [&] {
        for (int c = 0; c < count; ++c)
            for (int k = 0; k < n; ++k)
                std::swap(absoluteProducts(k, modes[c]), kept(k, c));
        exactProducts.swap(products);
    };
    const double closestBefore = closestShare;
    exchange();
    const bool bounded = boundedByMass(doubtfulModes, nullptr);
    exchange();
    if (!bounded)
        closestShare = closestBefore;
    return bounded;
}

// A row without mass is merged first only where the others' stiffness at it lies below 1e-13 of
// its bar's, where the merged model's residual of the solver's shape is the model's but for
// round-off; merged so far, its shift of the eigenvalues leaves the most room for the residual.
// Where that bound fails, it is merged where they lie below 1e-8 of it, each eigenvalue's share
// s/k of its shift still far within the digits given and taken out of what they allow: beside
// equalDOF ties, a massless node hung by a bar of 1.5e14 to a mass of 2 and by one of 1.5e5 to a
// mass of 10 left the bar's k·(u_a - u_b) of the solver's shape, 0.015, in the residual of the
// highest mode, 180001.2, which was refused as off by 1.4e-2 where 1.3e-2 is allowed.
bool ModeCheck::mergedMoreWidely(const std::function<bool()>& bounded) {
    constexpr double widerLimit = 1e-8;
    const double before = std::exchange(mergedLimit, widerLimit);
    const bool holds = bounded();
    mergedLimit = before;
    return holds;
}

void ModeCheck::ExactRowSums::addSpring(std::size_t atA, std::size_t atB, double k, double ua,
                                        double ub) {
    const double difference = ua - ub, part = difference - ua;
    const double rest = (ua - (difference - part)) + (-ub - part);
    for (const double d : {difference, rest})
        if (d != 0.0) {
            addProduct(atA, k, d);
            addProduct(atB, -k, d);
        }
}

template <class RowOf, class ShapeOf>
bool ModeCheck::ExactRowSums::addTangentProducts(const Matrix& tangent,
                                                 const std::vector<int>& support,
                                                 std::size_t columns, RowOf rowOf, ShapeOf shapeOf,
                                                 std::vector<long double>* forming,
                                                 double formingShare) {
    bool finite = true;
    for (const int a : support)
        for (const int b : support) {
            const double entry = tangent(a, b);
            if (entry == 0.0)
                continue;
            finite = finite && std::isfinite(entry);
            for (std::size_t column = 0; column < columns; ++column) {
                const std::size_t at = rowOf(column, a);
                const double shape = shapeOf(column, b);
                addProduct(at, entry, shape);
                if (forming)
                    (*forming)[at] += formingShare * std::abs(entry * shape);
            }
        }
    return finite;
}

// Each part of a row is below the least bit of the one after it. A term is added from the
// smallest part up, the sum so far split each time into its value, carried on, and its exact
// error, which takes the part's place where it is not 0: the row keeps every bit of its terms.
// Summed in extended precision with the errors of its sums kept apart, the partial sums of those
// errors were counted as round-off: beside a tie of 1e100, terms of 1e100 times the noise of a
// shape that it does not move left one of 3.5e7 in a residual of 1e-18.
void ModeCheck::ExactRowSums::add(std::vector<double>& row, double term) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const double part = row[i], total = term + part, virtualPart = total - term;
        const double error = (term - (total - virtualPart)) + (part - virtualPart);
        if (error != 0.0)
            row[kept++] = error;
        term = total;
    }
    row.resize(kept);
    if (term != 0.0)
        row.push_back(term);
}

void ModeCheck::ExactRowSums::addProduct(std::size_t at, double a, double b) {
    constexpr long double units = std::numeric_limits<long double>::epsilon();
    const double product = a * b, error = std::fma(a, b, -product);
    // The error is exact unless it falls below the normal doubles.
    roundOff[at] += std::numeric_limits<double>::denorm_min() / units;
    add(parts[at], product);
    add(parts[at], error);
}

long double ModeCheck::ExactRowSums::sum(std::size_t at) const {
    long double total = 0.0L;
    for (const double part : parts[at])
        total += part;
    return total;
}

long double ModeCheck::ExactRowSums::residualBound(std::size_t at, long double inertia) const {
    constexpr long double units = std::numeric_limits<long double>::epsilon();
    constexpr long double productUnits = 64.0L * units;
    const long double total = sum(at);
    return std::abs(total - inertia) + 4.0L * units * (std::abs(total) + roundOff[at]) +
           productUnits * std::abs(inertia);
}

// Of the highest modes, each row's residual K·φ - λ·M·φ of the elements' tangents, summed exactly
// (`ExactRowSums`), as `takeModesBesideRigidMotions` sums it. Forming
// an element's stiffness rounds each entry by some ε of the terms that it sums, and the rows of its
// DOFs carry that of |K|·|φ|; but an element whose terms over the equations are one stiffness k at
// a single DOF, or k and -k between two, a spring, a bar along an axis or a penalty, rounds k
// alone, which scales its share of K and moves no eigenvalue by more than that share of itself,
// whatever its ends' motion. Beside a bar of 1e97 whose two ends the solver's shape moved alike
// by 1.3e-35, 100 ε of |K|·|φ| at those rows was 5.6e48, where the residual itself is 1.3e-18.
std::vector<long double> ModeCheck::residualBoundsOfElements(const std::vector<bool>& modes,
                                                             bool partly) {
    constexpr double eps = std::numeric_limits<double>::epsilon(), formingUnits = 1e2;
    constexpr long double units = std::numeric_limits<long double>::epsilon();
    const int n = shapes.noRows(), numModes = shapes.noCols();
    const Vector& massDiagonal = heldDiagonalOfMass();
    if (massDiagonal.Size() != n || static_cast<int>(modes.size()) != numModes)
        return {};
    std::vector<int> taken;
    for (int j = 0; j < numModes; ++j)
        if (modes[j])
            taken.push_back(j);
    const std::size_t size = static_cast<std::size_t>(n) * numModes;
    ExactRowSums sums(size);
    std::vector<long double> forming(size, 0.0L);
    // Of each row of a stiff pair held apart, how far the shape judged, of the pair's difference
    // as held, may lie off the entry: a spring's ends moved so that their difference is the one
    // held, their centre of mass where it was, each by no more than the two differences' gap.
    std::vector<long double> heldOff(size, 0.0L);
    std::vector<int> support;
    bool finite = true;
    const std::vector<int> into = mergedAcrossStiffBars(massDiagonal, partly);
    // Each row's partner in a pair held apart, -1 where none and -2 where it is the end of more
    // than one: differences held around a row that two pairs share move it by the sum of their
    // gaps, and around a loop may fit no shape at all.
    std::vector<int> partner(theSystem.heldPairsApart() ? n : 0, -1);
    if (!partner.empty())
        forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
            const ID& id = element.getID();
            const auto spring = id.Size() == count ? springBetween(tangent, count) : std::nullopt;
            if (!spring)
                return;
            const int a = id(std::get<0>(*spring)), b = id(std::get<1>(*spring));
            if (a < 0 || a >= n || b < 0 || b >= n || a == b || !theSystem.heldDifference(a, b, 1))
                return;
            // A row merged into another is no end of its pair in the merged model; the pairs
            // between rows left as they were are held there as in the model: beside a bar of
            // 1e300 to a joint without mass, merged into the node beyond, a bar of 1e14 held apart
            // was balanced by its ends' doubles alone, which keep its stretch of 1e-12 of their
            // motion to some 1e-4, and a chain's highest two, 1000.009 and 1.01e17, were refused.
            if (!into.empty() && (into[a] != a || into[b] != b))
                return;
            for (const auto& [end, other] : {std::pair{a, b}, std::pair{b, a}})
                partner[end] = partner[end] == -1 || partner[end] == other ? other : -2;
        });
    const auto heldBetween = [&](int a, int b, double ua, double ub) -> std::optional<double> {
        if (partner.empty() || partner[a] != b || partner[b] != a)
            return std::nullopt;
        return heldDifferenceOf(a, b, ua, ub);
    };
    const auto rowOf = [&into](int row) { return into.empty() ? row : into[row]; };
    forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
        const ID& id = element.getID();
        // The bar that a row without mass is merged across joins nothing in the merged model.
        if (!into.empty() && count == 2 && id(0) >= 0 && id(0) < n && id(1) >= 0 && id(1) < n &&
            rowOf(id(0)) == rowOf(id(1)))
            return;
        support.clear();
        bool repeats = false;
        for (int a = 0; a < count; ++a) {
            if (id(a) < 0 || id(a) >= n)
                continue;
            bool any = false;
            for (int b = 0; b < count && !any; ++b)
                any = id(b) >= 0 && id(b) < n && (tangent(a, b) != 0.0 || tangent(b, a) != 0.0);
            if (!any)
                continue;
            for (const int other : support)
                repeats = repeats || id(other) == id(a);
            support.push_back(a);
        }
        const auto of = [&](int a, int b) { return tangent(support[a], support[b]); };
        const bool scaled =
            !repeats && ((support.size() == 1 && of(0, 0) > 0.0) ||
                         (support.size() == 2 && of(0, 0) > 0.0 && of(1, 1) == of(0, 0) &&
                          of(0, 1) == -of(0, 0) && of(1, 0) == -of(0, 0)));
        // A bar across the axes at 45 degrees, whose entries are all ±k as k·w·wᵀ with w of ±1,
        // rounds k alone as a bar along an axis does: its K·φ is k·w·(wᵀ·φ), the sum wᵀ·φ kept
        // whole in parts, so where its ends move alike along it no term of k·φ is summed.
        bool diagonal = !repeats && !scaled && support.size() > 2 && of(0, 0) > 0.0;
        for (std::size_t a = 0; diagonal && a < support.size(); ++a)
            for (std::size_t b = 0; diagonal && b < support.size(); ++b) {
                const bool alike =
                    (of(0, static_cast<int>(a)) > 0.0) == (of(0, static_cast<int>(b)) > 0.0);
                diagonal =
                    of(static_cast<int>(a), static_cast<int>(b)) == (alike ? of(0, 0) : -of(0, 0));
            }
        if (diagonal) {
            const double k = of(0, 0);
            finite = finite && std::isfinite(k);
            for (const int j : taken) {
                std::vector<double> along;
                for (std::size_t a = 0; a < support.size(); ++a) {
                    const double u = shapes(rowOf(id(support[a])), j);
                    ExactRowSums::add(along, of(0, static_cast<int>(a)) > 0.0 ? u : -u);
                }
                for (std::size_t a = 0; a < support.size(); ++a) {
                    const double force = of(0, static_cast<int>(a)) > 0.0 ? k : -k;
                    for (const double part : along)
                        sums.addProduct(static_cast<std::size_t>(j) * n + rowOf(id(support[a])),
                                        force, part);
                }
            }
            return;
        }
        // Of a spring between two DOFs, k·(u_a - u_b), the difference split exactly into two
        // doubles: where the two ends move alike no term of k·u is summed.
        if (scaled && support.size() == 2) {
            const double k = of(0, 0);
            finite = finite && std::isfinite(k);
            const int rowA = rowOf(id(support[0])), rowB = rowOf(id(support[1]));
            for (const int j : taken) {
                const std::size_t atA = static_cast<std::size_t>(j) * n + rowA,
                                  atB = static_cast<std::size_t>(j) * n + rowB;
                const double ua = shapes(rowA, j), ub = shapes(rowB, j);
                if (const std::optional<double> held = heldBetween(rowA, rowB, ua, ub)) {
                    sums.addProduct(atA, k, *held);
                    sums.addProduct(atB, -k, *held);
                    const long double off = std::abs(static_cast<long double>(*held) -
                                                     (static_cast<long double>(ua) - ub));
                    heldOff[atA] = std::max(heldOff[atA], off);
                    heldOff[atB] = std::max(heldOff[atB], off);
                    continue;
                }
                sums.addSpring(atA, atB, k, ua, ub);
            }
            return;
        }
        finite = sums.addTangentProducts(
                     tangent, support, taken.size(),
                     [&](std::size_t t, int a) {
                         return static_cast<std::size_t>(taken[t]) * n + rowOf(id(a));
                     },
                     [&](std::size_t t, int b) { return shapes(rowOf(id(b)), taken[t]); },
                     scaled ? nullptr : &forming, formingUnits * eps) &&
                 finite;
    });
    if (!finite)
        return {};
    // What the ends' moves leave in the residual: the other elements' forces of them, and the
    // inertia.
    if (std::any_of(heldOff.begin(), heldOff.end(), [](long double off) { return off > 0.0L; }))
        forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
            const ID& id = element.getID();
            const auto spring = id.Size() == count ? springBetween(tangent, count) : std::nullopt;
            const auto heldIn = [&](int j) {
                if (!spring)
                    return false;
                const int a = id(std::get<0>(*spring)), b = id(std::get<1>(*spring));
                return a >= 0 && a < n && b >= 0 && b < n &&
                       heldBetween(a, b, shapes(a, j), shapes(b, j)).has_value();
            };
            for (int a = 0; a < count; ++a)
                for (int b = 0; b < count; ++b) {
                    if (id(a) < 0 || id(a) >= n || id(b) < 0 || id(b) >= n || tangent(a, b) == 0.0)
                        continue;
                    for (const int j : taken) {
                        if (heldIn(j))
                            continue;
                        const std::size_t from = static_cast<std::size_t>(j) * n + rowOf(id(b));
                        if (heldOff[from] > 0.0L)
                            forming[static_cast<std::size_t>(j) * n + rowOf(id(a))] +=
                                std::abs(tangent(a, b)) * heldOff[from] * (1.0L + 4.0L * units);
                    }
                }
        });
    std::vector<long double> bounds(size, 0.0L), signedResiduals(size, 0.0L);
    for (const int j : taken)
        for (int k = 0; k < n; ++k) {
            const std::size_t at = static_cast<std::size_t>(j) * n + k;
            const long double inertia =
                static_cast<long double>(eigenvalues(j)) * massDiagonal(k) * shapes(k, j);
            forming[at] += std::abs(static_cast<long double>(eigenvalues(j)) * massDiagonal(k)) *
                           heldOff[at] * (1.0L + 4.0L * units);
            bounds[at] = sums.residualBound(at, inertia) + forming[at];
            signedResiduals[at] = sums.sum(at) - inertia;
            if (!std::isfinite(static_cast<double>(bounds[at])))
                return {};
        }
    // Of each mode, a bound of the residual's part along its shape over the rows with mass,
    // φᵀ·r, from the residual as summed and its bound: over the modal mass it is the distance
    // of the eigenvalue as given from the shape's quotient, where the rows without mass keep no
    // residual. A row's bound, grown by the condensation of the rows without mass beside it,
    // holds what that adds to its residual.
    const auto keptAlong = [&](std::vector<long double>& kept) -> std::vector<long double>& {
        alongShapes.assign(numModes, std::numeric_limits<long double>::infinity());
        for (const int j : taken) {
            long double along = 0.0L, roundOff = 0.0L;
            for (int k = 0; k < n; ++k) {
                const std::size_t at = static_cast<std::size_t>(j) * n + k;
                if (!(massDiagonal(k) > 0.0))
                    continue;
                const long double shape = shapes(k, j), r = signedResiduals[at];
                along += shape * r;
                roundOff += std::abs(shape) * (std::max(kept[at] - std::abs(r), 0.0L) +
                                               4.0L * units * std::abs(r)) +
                            heldOff[at] * std::max(kept[at], std::abs(r)) * (1.0L + 4.0L * units);
            }
            alongShapes[static_cast<std::size_t>(j)] = std::abs(along) + roundOff;
        }
        return kept;
    };
    // Rows without mass, where no element joins two of them, are condensed one by one: the
    // shape's part there less y = r_z / K_zz leaves them no residual, and the rows with mass
    // K_mz·y more of it, each term taken at its size (see `MasslessRows`).
    std::vector<long double> diagonal(n, 0.0L);
    bool joined = false, anyWithoutMass = false;
    for (int k = 0; k < n; ++k)
        anyWithoutMass = anyWithoutMass || massDiagonal(k) == 0.0;
    if (!anyWithoutMass || !into.empty())
        return keptAlong(bounds);
    forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
        const ID& id = element.getID();
        for (int a = 0; a < count; ++a) {
            if (id(a) < 0 || id(a) >= n || massDiagonal(id(a)) != 0.0)
                continue;
            for (int b = 0; b < count; ++b)
                if (id(b) >= 0 && id(b) < n && massDiagonal(id(b)) == 0.0 && id(b) != id(a) &&
                    tangent(a, b) != 0.0)
                    joined = true;
                else if (id(b) == id(a))
                    diagonal[id(a)] += tangent(a, b);
        }
    });
    if (joined)
        return keptAlong(bounds);
    std::vector<long double> moved(size, 0.0L);
    for (const int j : taken)
        for (int k = 0; k < n; ++k) {
            const std::size_t at = static_cast<std::size_t>(j) * n + k;
            if (massDiagonal(k) != 0.0 || bounds[at] == 0.0L)
                continue;
            if (!(diagonal[k] > 0.0L))
                return keptAlong(bounds);
            moved[at] = bounds[at] / (diagonal[k] * (1.0L - static_cast<long double>(n) * units));
        }
    forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
        const ID& id = element.getID();
        for (int a = 0; a < count; ++a) {
            if (id(a) < 0 || id(a) >= n || massDiagonal(id(a)) == 0.0)
                continue;
            for (int b = 0; b < count; ++b) {
                if (id(b) < 0 || id(b) >= n || massDiagonal(id(b)) != 0.0 || tangent(a, b) == 0.0)
                    continue;
                for (const int j : taken)
                    bounds[static_cast<std::size_t>(j) * n + id(a)] +=
                        std::abs(tangent(a, b)) * moved[static_cast<std::size_t>(j) * n + id(b)] *
                        (1.0L + formingUnits * eps + 4.0L * units);
            }
        }
    });
    for (const int j : taken)
        for (int k = 0; k < n; ++k)
            if (massDiagonal(k) == 0.0)
                bounds[static_cast<std::size_t>(j) * n + k] = 0.0L;
    return keptAlong(bounds);
}

// Of the highest modes, a DOF without mass held to one other that has mass by a spring or bar of
// k, every other stiffness at it a spring whose sum s lies below 1e-13 of k, is merged into the
// other: condensing it leaves the merged model's K within (1 - s/k)·K_merged ≤ K̂ ≤ K_merged (the
// condensed energy is a minimum, and k·δ² outweighs what s loses by the shift δ), so each finite
// eigenvalue lies within s/k of itself of the merged model's, whose residual of the solver's shape
// taken at the other DOF no term k·(u_a - u_b) enters. Beside a bar of 1e50 whose end without mass
// the shape moved 1e-53 apart, that term left 1.7e-3 in the residual of a mode of 25.0025 and a
// mass of 1e3. Empty where no DOF is merged; `mergedShare` keeps the largest s/k. Where
// `partly`, the rows without mass that do not merge are left as they are, to be condensed with
// the merged model's stiffness (`mergedRows` keeps the merge): the Schur complement keeps the order
// of (1 - s/k)·K_merged ≤ K̂ ≤ K_merged and scales with it, so condensing them after leaves each
// finite eigenvalue within the same s/k of itself.
std::vector<int> ModeCheck::mergedAcrossStiffBars(const Vector& massDiagonal, bool partly) {
    const int n = shapes.noRows();
    mergedShare = 0.0;
    mergedRows.clear();
    if (lowest || massDiagonal.Size() != n)
        return {};
    std::vector<int> into = mergedAcrossStiffBars(
        std::span<const double>(massDiagonal.data(), static_cast<std::size_t>(n)),
        [&](const auto& visit) {
            forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
                visit(element.getID(), tangent, count);
            });
        },
        [&](int row, int mode) { return shapes(row, mode); }, partly, mergedShare);
    if (partly)
        mergedRows = into;
    return into;
}

// Over the rows of `weights`, the equations that `forEach` gives each element, as in the model so
// in the tied one, whose sets of tied DOFs are its rows.
std::vector<int> ModeCheck::mergedAcrossStiffBars(std::span<const double> weights,
                                                  const MasslessRows::EachStiffness& forEach,
                                                  const std::function<double(int, int)>& shapeAt,
                                                  bool partly, double& share) const {
    constexpr double mergedApart = 1e-10;
    const int n = static_cast<int>(weights.size());
    share = 0.0;
    struct Row {
        double stiffest = 0.0, others = 0.0;
        int partner = -1;
        bool merges = true;
    };
    std::vector<Row> rows(static_cast<std::size_t>(n));
    const auto massAt = [&weights](int row) { return weights[static_cast<std::size_t>(row)]; };
    forEach([&](const ID& id, const Matrix& tangent, int count) {
        std::vector<int> support;
        for (int a = 0; a < count; ++a)
            for (int b = 0; b < count; ++b)
                if (tangent(a, b) != 0.0 &&
                    std::find(support.begin(), support.end(), a) == support.end())
                    support.push_back(a);
        const auto inModel = [&](int a) { return id(a) >= 0 && id(a) < n; };
        const bool bar = support.size() == 2 && inModel(support[0]) && inModel(support[1]) &&
                         id(support[0]) != id(support[1]) &&
                         tangent(support[0], support[0]) > 0.0 &&
                         tangent(support[1], support[1]) == tangent(support[0], support[0]) &&
                         tangent(support[0], support[1]) == -tangent(support[0], support[0]) &&
                         tangent(support[1], support[0]) == -tangent(support[0], support[0]);
        const bool spring = support.size() == 1 && tangent(support[0], support[0]) > 0.0;
        // A bar across the axes at 45 degrees, its entries all ±k as k·w·wᵀ with w of ±1, is
        // as positive as a spring: its diagonal at the row is one of the others.
        const double first = support.empty() ? 0.0 : tangent(support[0], support[0]);
        bool across = !bar && !spring && support.size() > 2 && first > 0.0;
        for (const int a : support)
            for (const int b : support)
                across = across && tangent(a, b) == ((tangent(support[0], a) > 0.0) ==
                                                             (tangent(support[0], b) > 0.0)
                                                         ? first
                                                         : -first);
        for (const int a : support) {
            if (!inModel(a) || massAt(id(a)) != 0.0)
                continue;
            Row& row = rows[static_cast<std::size_t>(id(a))];
            const double k = tangent(a, a);
            if (!(bar || spring || across) || !std::isfinite(k)) {
                row.merges = false;
                continue;
            }
            const int other = bar ? id(support[0] == a ? support[1] : support[0]) : -1;
            if (bar && k > row.stiffest) {
                row.others += row.stiffest;
                row.stiffest = k;
                row.partner = other;
            } else {
                row.others += k;
            }
        }
    });
    std::vector<int> into(static_cast<std::size_t>(n));
    double largestShare = 0.0, sharesSummed = 0.0;
    bool any = false;
    for (int k = 0; k < n; ++k) {
        const Row& row = rows[static_cast<std::size_t>(k)];
        into[static_cast<std::size_t>(k)] = k;
        if (massAt(k) != 0.0)
            continue;
        // A row without mass left out would be condensed with the stiffness of the model, not
        // of the merged one: none is merged then, unless `partly`, where the caller condenses
        // those left with the merged model's stiffness.
        if (!row.merges || row.partner < 0 || !(massAt(row.partner) > 0.0) ||
            !(row.others <= mergedLimit * row.stiffest)) {
            if (partly)
                continue;
            return {};
        }
        into[static_cast<std::size_t>(k)] = row.partner;
        largestShare = std::max(largestShare, row.others / row.stiffest);
        sharesSummed += row.others / row.stiffest;
        any = true;
    }
    if (!any)
        return {};
    // The shape at a row merged is the one returned there: it stands only where it moves with
    // the other within what the bar lets the two move apart, each spring's shift by both its
    // ends merged counted twice.
    const int numModes = shapes.noCols();
    for (int j = 0; j < numModes; ++j) {
        double largest = 0.0;
        for (int k = 0; k < n; ++k)
            largest = std::max(largest, std::abs(shapeAt(k, j)));
        for (int k = 0; k < n; ++k) {
            const Row& row = rows[static_cast<std::size_t>(k)];
            const double apart = into[static_cast<std::size_t>(k)] == k
                                     ? 0.0
                                     : mergedApart + 4.0 * row.others / row.stiffest;
            if (!(std::abs(shapeAt(k, j) - shapeAt(into[static_cast<std::size_t>(k)], j)) <=
                  apart * largest))
                return {};
        }
    }
    share = std::max(2.0 * largestShare, sharesSummed);
    return into;
}

// Each element's tangent over the tied model's equations, its DOFs' equations there by `setAt`,
// -1 for a held DOF or a multiplier's: one with no term between those equations, as a
// multiplier's, is left out, and so is a spring or bar along an axis whose two ends are of one
// set, k and -k, which adds nothing there; `joinsSet` tells where another joins two DOFs of one
// set, whose terms would sum there.
void ModeCheck::forEachTiedElement(
    const std::function<int(int)>& setAt, bool& joinsSet,
    const std::function<void(const ID&, const Matrix&, int)>& visit) {
    forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
        const ID& id = element.getID();
        ID tied(count);
        for (int a = 0; a < count; ++a)
            tied(a) = setAt(id(a));
        std::vector<int> support;
        for (int a = 0; a < count; ++a) {
            bool any = false;
            for (int c = 0; c < count && !any; ++c)
                any =
                    tied(a) >= 0 && tied(c) >= 0 && (tangent(a, c) != 0.0 || tangent(c, a) != 0.0);
            if (any)
                support.push_back(a);
        }
        if (support.empty())
            return;
        if (support.size() == 2 && tied(support[0]) == tied(support[1])) {
            const double k = tangent(support[0], support[0]);
            if (k > 0.0 && std::isfinite(k) && tangent(support[1], support[1]) == k &&
                tangent(support[0], support[1]) == -k && tangent(support[1], support[0]) == -k)
                return;
        }
        for (std::size_t a = 0; a < support.size(); ++a)
            for (std::size_t c = 0; c < a; ++c)
                joinsSet = joinsSet || tied(support[c]) == tied(support[a]);
        visit(tied, tangent, count);
    });
}

// Of the constraints' forces, each a column of u_a - u_b, an equalDOF tie, or of u_a, a support,
// the sets of DOFs that the ties join, each found by its first DOF, and those that a support
// holds, left out: each free set is an equation of the tied model, numbered in the order of its
// first DOF.
std::optional<ModeCheck::TiedSets> ModeCheck::tiedSets(const Vector& massDiagonal) {
    const int n = shapes.noRows();
    if (massDiagonal.Size() != n)
        return std::nullopt;
    TiedSets tied;
    tied.isMultiplier.assign(static_cast<std::size_t>(n), false);
    for (int k = 0; k < multipliers.Size(); ++k)
        if (multipliers(k) >= 0 && multipliers(k) < n)
            tied.isMultiplier[static_cast<std::size_t>(multipliers(k))] = true;
    const std::vector<bool>& isMultiplier = tied.isMultiplier;
    std::vector<int> first(static_cast<std::size_t>(n));
    std::iota(first.begin(), first.end(), 0);
    const auto root = [&first](int k) {
        while (first[static_cast<std::size_t>(k)] != k)
            k = first[static_cast<std::size_t>(k)] =
                first[static_cast<std::size_t>(first[static_cast<std::size_t>(k)])];
        return k;
    };
    std::vector<bool> held(static_cast<std::size_t>(n), false);
    const Matrix columns = constraintForces.columns(n);
    for (int c = 0; c < columns.noCols(); ++c) {
        int at[2] = {-1, -1}, count = 0;
        for (int k = 0; k < n; ++k)
            if (columns(k, c) != 0.0) {
                if (count == 2 || isMultiplier[static_cast<std::size_t>(k)] ||
                    !std::isfinite(columns(k, c)))
                    return std::nullopt;
                at[count++] = k;
            }
        if (count == 1)
            held[static_cast<std::size_t>(at[0])] = true;
        else if (count == 2 && columns(at[0], c) == -columns(at[1], c))
            first[static_cast<std::size_t>(root(at[1]))] = root(at[0]);
        else
            return std::nullopt;
    }
    std::vector<bool> setHeld(static_cast<std::size_t>(n), false);
    std::vector<double> setMass(static_cast<std::size_t>(n), 0.0);
    std::vector<int> firstOf(static_cast<std::size_t>(n), -1);
    for (int k = 0; k < n; ++k) {
        if (isMultiplier[static_cast<std::size_t>(k)])
            continue;
        const double mass = massDiagonal(k);
        if (!(mass >= 0.0) || !std::isfinite(mass))
            return std::nullopt;
        const auto r = static_cast<std::size_t>(root(k));
        setHeld[r] = setHeld[r] || held[static_cast<std::size_t>(k)];
        setMass[r] += mass;
        if (firstOf[r] < 0)
            firstOf[r] = k;
    }
    std::vector<int> numbered(static_cast<std::size_t>(n), -1);
    for (int k = 0; k < n; ++k)
        if (!isMultiplier[static_cast<std::size_t>(k)] && root(k) == k && !setHeld[k]) {
            numbered[static_cast<std::size_t>(k)] = static_cast<int>(tied.weights.size());
            tied.weights.push_back(setMass[static_cast<std::size_t>(k)]);
            tied.firstOf.push_back(firstOf[static_cast<std::size_t>(k)]);
        }
    tied.setOf.assign(static_cast<std::size_t>(n), -1);
    for (int k = 0; k < n; ++k)
        if (!isMultiplier[static_cast<std::size_t>(k)])
            tied.setOf[static_cast<std::size_t>(k)] = numbered[static_cast<std::size_t>(root(k))];
    return tied;
}

// Beside multipliers whose rows are each u_a - u_b, an equalDOF tie, or u_a, a support, the model
// that constraints Transformation keeps is the one of the tied sets of DOFs, each moving as one,
// the held ones left out: Zᵀ·K·Z, Zᵀ·M·Z, where Zᵀ sums the rows of a set and takes out the
// multipliers' forces exactly. A shape φ stands there as y, each set's value that of its first
// DOF, and the residual of y, Zᵀ·(K·Z·y - λ·M·Z·y), is summed from the elements' tangents as
// `residualBoundsOfElements` sums it; it bounds λ's distance to an eigenvalue of the tied model,
// which are the model's, by its length alone where φ breaks a constraint, its quotient then not
// being y's. Of a chain on a support beside a bar of 1e200 whose end has no mass, a tie beside it,
// the highest mode was refused as unbalanced, where the tied model's residual bounds it to 1e-16.
bool ModeCheck::boundedWhereTied(const std::vector<bool>& doubtfulModes) {
    return boundedInTiedModel(doubtfulModes) ||
           mergedMoreWidely([&] { return boundedInTiedModel(doubtfulModes); });
}

bool ModeCheck::boundedInTiedModel(const std::vector<bool>& doubtfulModes) {
    constexpr double shapeDigits = 1e-6, clusterWidth = 1e-6;
    constexpr double eps = std::numeric_limits<double>::epsilon(), formingUnits = 1e2;
    const int n = shapes.noRows(), numModes = shapes.noCols();
    if (constraintForces.empty() ||
        exactProducts.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(numModes))
        return false;
    const Vector& massDiagonal = heldDiagonalOfMass();
    if (massDiagonal.Size() != n)
        return false;
    const std::optional<TiedSets> tied = tiedSets(massDiagonal);
    if (!tied)
        return false;
    const std::vector<bool>& isMultiplier = tied->isMultiplier;
    std::vector<double> weights = tied->weights;
    bool withoutMass =
        std::any_of(weights.begin(), weights.end(), [](double weight) { return !(weight > 0.0); });
    // Of each set, its set in the model merged across stiff bars; empty where none is merged.
    std::vector<int> mergedInto;
    const auto setAt = [&](int equation) {
        if (equation < 0 || equation >= n || isMultiplier[static_cast<std::size_t>(equation)])
            return -1;
        const int set = tied->setOf[static_cast<std::size_t>(equation)];
        return set < 0 || mergedInto.empty() ? set : mergedInto[static_cast<std::size_t>(set)];
    };
    int sets = static_cast<int>(weights.size());
    // The elements' tangents over the tied model's equations; none where an element joins two
    // DOFs of one set, whose terms would sum there, but a spring or bar along an axis between
    // them, k and -k, which adds nothing there, and an element with no term between the tied
    // model's equations, as a multiplier's: they are left out.
    bool joinsSet = false;
    const auto forEach = [&](const std::function<void(const ID&, const Matrix&, int)>& visit) {
        forEachTiedElement(setAt, joinsSet, visit);
    };
    // Each set's value that of its first DOF.
    std::vector<int> representative = [&] {
        std::vector<int> of(static_cast<std::size_t>(sets), -1);
        for (int k = 0; k < n; ++k)
            if (const int set = setAt(k); set >= 0 && of[static_cast<std::size_t>(set)] < 0)
                of[static_cast<std::size_t>(set)] = tied->firstOf[static_cast<std::size_t>(
                    tied->setOf[static_cast<std::size_t>(k)])];
        return of;
    }();
    // Sets without mass that a stiff bar holds to one with mass merged into it, as
    // `mergedAcrossStiffBars` merges rows: the bar joins nothing in the merged model, whose
    // eigenvalues lie within `share` of themselves of the tied model's. Beside a bar of 2e88
    // whose end without mass the shape moved 1e-90 apart from the other, its term left the
    // residual of the highest mode, 8.008e7, some 1e-2 where it is 1e-8.
    double share = 0.0;
    if (withoutMass) {
        const std::vector<int> into = mergedAcrossStiffBars(
            std::span<const double>(weights.data(), weights.size()), forEach,
            [&](int set, int mode) {
                return shapes(representative[static_cast<std::size_t>(set)], mode);
            },
            true, share);
        if (!into.empty()) {
            std::vector<double> keptWeights;
            std::vector<int> keptRepresentative;
            for (const int set : setsKept(into, mergedInto)) {
                keptWeights.push_back(weights[static_cast<std::size_t>(set)]);
                keptRepresentative.push_back(representative[static_cast<std::size_t>(set)]);
            }
            weights = std::move(keptWeights);
            representative = std::move(keptRepresentative);
            sets = static_cast<int>(weights.size());
            withoutMass = std::any_of(weights.begin(), weights.end(),
                                      [](double weight) { return !(weight > 0.0); });
        }
    }
    std::vector<double> scaling(static_cast<std::size_t>(sets), 0.0);
    if (withoutMass) {
        scaling = diagonalSums(forEach, sets);
        if (joinsSet)
            return false;
    }
    // Whether a mode's shape breaks a constraint: its quotient is then not y's.
    std::vector<int> taken;
    for (int j = 0; j < numModes; ++j)
        if (doubtfulModes[j])
            taken.push_back(j);
    std::vector<bool> broken(taken.size(), false);
    for (std::size_t t = 0; t < taken.size(); ++t)
        for (int k = 0; k < n && !broken[t]; ++k) {
            if (isMultiplier[static_cast<std::size_t>(k)])
                continue;
            const int set = setAt(k);
            broken[t] = set < 0
                            ? shapes(k, taken[t]) != 0.0
                            : shapes(k, taken[t]) !=
                                  shapes(representative[static_cast<std::size_t>(set)], taken[t]);
        }
    // Each mode's y, each set's value at its first DOF.
    const std::size_t size = taken.size() * static_cast<std::size_t>(sets);
    std::vector<double> values(size);
    for (std::size_t t = 0; t < taken.size(); ++t)
        for (int set = 0; set < sets; ++set)
            values[t * sets + static_cast<std::size_t>(set)] =
                shapes(representative[static_cast<std::size_t>(set)], taken[t]);
    // Whether each mode lies within the digits given of the tied model's eigenvalue by the
    // residual of y, its quotient not y's where `off`, y within `turnDigits` of the eigenvector.
    const auto boundedBy = [&](const std::vector<double>& y, const std::vector<bool>& off,
                               double turnDigits) {
        // The tied model's K·y of the elements, y each set's value at its first DOF, summed
        // exactly: a spring or bar along an axis whose two ends are of one set adds nothing, and
        // one that rounds its stiffness k alone, k at a DOF or k and -k between two, scales its
        // share of K.
        ExactRowSums sums(size);
        std::vector<long double> forming(size, 0.0L);
        bool finite = true;
        forEach([&](const ID& tied, const Matrix& tangent, int count) {
            std::vector<int> support;
            for (int a = 0; a < count; ++a) {
                if (tied(a) < 0)
                    continue;
                bool any = false;
                for (int c = 0; c < count && !any; ++c)
                    any = tied(c) >= 0 && (tangent(a, c) != 0.0 || tangent(c, a) != 0.0);
                if (any)
                    support.push_back(a);
            }
            const auto of = [&](std::size_t a, std::size_t c) {
                return tangent(support[a], support[c]);
            };
            const bool scaled = (support.size() == 1 && of(0, 0) > 0.0) ||
                                (support.size() == 2 && of(0, 0) > 0.0 && of(1, 1) == of(0, 0) &&
                                 of(0, 1) == -of(0, 0) && of(1, 0) == -of(0, 0));
            if (scaled && support.size() == 2) {
                const int setA = tied(support[0]), setB = tied(support[1]);
                if (setA == setB)
                    return;
                const double k = of(0, 0);
                finite = finite && std::isfinite(k);
                for (std::size_t t = 0; t < taken.size(); ++t) {
                    const std::size_t atA = t * sets + static_cast<std::size_t>(setA),
                                      atB = t * sets + static_cast<std::size_t>(setB);
                    sums.addSpring(atA, atB, k, y[atA], y[atB]);
                }
                return;
            }
            finite = sums.addTangentProducts(
                         tangent, support, taken.size(),
                         [&](std::size_t t, int a) {
                             return t * sets + static_cast<std::size_t>(tied(a));
                         },
                         [&](std::size_t t, int c) {
                             return y[t * sets + static_cast<std::size_t>(tied(c))];
                         },
                         scaled ? nullptr : &forming, formingUnits * eps) &&
                     finite;
        });
        if (!finite)
            return false;
        std::vector<CondensedMode> condensed;
        std::vector<long double> residuals;
        double closest = 0.0;
        for (std::size_t t = 0; t < taken.size(); ++t) {
            const int j = taken[t];
            const double value = eigenvalues(j);
            if (!std::isfinite(value) || !(value > 0.0))
                return false;
            // The rounding of each scaled stiffness k moves the eigenvalue by that share of itself,
            // and the merging by `share` of it.
            const double allowedHere =
                nearShare * allowedDistance(value) - (formingUnits * eps + share) * value;
            long double weighed = 0.0L, modalMass = 0.0L;
            const std::size_t start = residuals.size();
            if (withoutMass)
                residuals.resize(start + static_cast<std::size_t>(sets), 0.0L);
            for (int set = 0; set < sets; ++set) {
                const auto at = static_cast<std::size_t>(set);
                const long double shape = y[t * sets + at];
                const long double inertia = static_cast<long double>(value) * weights[at] * shape;
                const long double r =
                    sums.residualBound(t * sets + at, inertia) + forming[t * sets + at];
                if (weights[at] > 0.0) {
                    weighed += r * r / weights[at];
                    modalMass += weights[at] * shape * shape;
                } else {
                    residuals[start + at] = r;
                }
            }
            // Held in extended precision to where it is compared, as `boundedByMass` holds it: of a
            // mode far above the doubles' square root its square comes out beyond their range.
            if (!(modalMass > 0.0L) || !std::isfinite(weighed))
                return false;
            const long double eta = weighed / modalMass;
            const bool belowUnfound =
                std::none_of(eigenvalues.begin(), eigenvalues.end(), [&](double other) {
                    return std::isfinite(other) && other < value - clusterWidth * value;
                });
            const double gap = belowUnfound                   ? 0.0
                               : !provenShare && countsGap(j) ? clusterWidth * value
                                                              : provenGap(j);
            if (withoutMass) {
                condensed.push_back({0.0L, static_cast<double>(modalMass), weighed,
                                     std::min(allowedHere, 0.5 * value),
                                     gap > 0.0 ? std::sqrt(turnDigits) * gap
                                               : std::numeric_limits<double>::infinity(),
                                     value});
                continue;
            }
            const long double apart = gap;
            const auto distance = static_cast<double>(
                gap > 0.0 && !off[t] ? std::min(std::sqrt(eta), eta / apart) : std::sqrt(eta));
            const long double turn = gap > 0.0 ? eta / (apart * apart) : 0.0L;
            if (!(turn <= turnDigits && 2.0 * distance < value) || !(distance <= allowedHere))
                return false;
            closest = std::max(closest, distance / allowedDistance(value));
        }
        if (!condensed.empty()) {
            // The sets without mass condensed as `boundedByMass` condenses the rows without mass.
            const MasslessRows massless(std::span<const double>(weights.data(), weights.size()),
                                        std::span<const double>(scaling.data(), scaling.size()),
                                        forEach);
            if (joinsSet || !condensedWithin(condensed, residuals, static_cast<std::size_t>(sets),
                                             massless, forEach, closest))
                return false;
        }
        closestShare = closest;
        return true;
    };
    if (boundedBy(values, broken, shapeDigits))
        return true;
    // Where the solver's shape is off in the rows that the mode does not drive, each row whose
    // K_ss - λ·m_s outweighs twice the rest of its row follows the others: a few sweeps of
    // Gauss-Seidel over those rows give a y whose residual bounds λ as well as any, its
    // quotient no longer λ. It stands only within half the shape's digits of the solver's shape,
    // and its own turn within the other half. Beside a bar of 5e56 whose end without mass was
    // merged into a mass of 7.25e9, the shape there, 1e-10 of the mode's, was off by as much, and
    // left a mode of 6.27126e9 a residual of 5.2e4 where 577 is allowed; so moved it is 1e-6.
    constexpr int sweeps = 4;
    std::vector<std::vector<std::pair<int, double>>> rowsOfK(static_cast<std::size_t>(sets));
    forEach([&](const ID& tied, const Matrix& tangent, int count) {
        for (int a = 0; a < count; ++a)
            for (int c = 0; c < count; ++c)
                if (tied(a) >= 0 && tied(c) >= 0 && tangent(a, c) != 0.0)
                    rowsOfK[static_cast<std::size_t>(tied(a))].push_back({tied(c), tangent(a, c)});
    });
    std::vector<long double> diagonal(static_cast<std::size_t>(sets), 0.0L),
        beside(static_cast<std::size_t>(sets), 0.0L);
    for (int set = 0; set < sets; ++set)
        for (const auto& [column, entry] : rowsOfK[static_cast<std::size_t>(set)])
            (column == set ? diagonal : beside)[static_cast<std::size_t>(set)] +=
                column == set ? entry : std::abs(entry);
    std::vector<double> polished = values;
    bool moved = false;
    for (std::size_t t = 0; t < taken.size(); ++t) {
        const long double value = eigenvalues(taken[t]);
        std::vector<bool> follows(static_cast<std::size_t>(sets), false);
        for (int set = 0; set < sets; ++set) {
            const auto at = static_cast<std::size_t>(set);
            const long double pivot = diagonal[at] - value * weights[at];
            follows[at] = std::isfinite(static_cast<double>(pivot)) &&
                          std::isfinite(static_cast<double>(beside[at])) &&
                          std::abs(pivot) > 2.0L * beside[at];
        }
        double* y = polished.data() + t * sets;
        for (int sweep = 0; sweep < sweeps; ++sweep)
            for (int set = 0; set < sets; ++set) {
                const auto at = static_cast<std::size_t>(set);
                if (!follows[at])
                    continue;
                long double sum = 0.0L;
                for (const auto& [column, entry] : rowsOfK[at])
                    if (column != set)
                        sum += static_cast<long double>(entry) * y[column];
                y[set] = static_cast<double>(-sum / (diagonal[at] - value * weights[at]));
            }
        long double apart = 0.0L, length = 0.0L;
        for (int set = 0; set < sets; ++set) {
            const auto at = static_cast<std::size_t>(set);
            const long double d = static_cast<long double>(y[set]) - values[t * sets + at];
            apart += weights[at] * d * d;
            length += weights[at] * static_cast<long double>(values[t * sets + at]) *
                      values[t * sets + at];
            moved = moved || y[set] != values[t * sets + at];
        }
        if (!(length > 0.0L) || !(apart <= 0.25L * shapeDigits * length))
            return false;
    }
    return moved && boundedBy(polished, std::vector<bool>(taken.size(), true), 0.25 * shapeDigits);
}

// The constraints of ties and supports hold exactly in the tied model, Zᵀ·(K - σ·M)·Z, Z of 0 and
// 1, where the count of the matrix that the multipliers border sums a bar between two tied DOFs
// into K - σ·M as it stands: beside a bar of 5e71 between two nodes tied by equalDOF, the sums at
// their DOFs, of 5e71 and -1e72, kept nothing of σ times their masses, and a chain's highest
// mode, 180001.2, was refused as one of two above it. The bar strains nothing in the tied model
// and adds nothing there; each other element's terms go to the sets of their DOFs, each entry
// summed exactly and rounded to quadruple precision, and the count stands where every pivot
// keeps some 1e3 units of the terms that it sums, as the counts of the model's K keep theirs: a
// bar of 1e30 to a support leaves the pivots beside it their digits.
std::optional<int> ModeCheck::tiedCountBelow(double shift, BorderedFactor* kept,
                                             double pivotShare) {
    constexpr int mostSets = 200;
    const int n = shapes.noRows();
    // Each constraint takes one DOF off the sets at most: a model too large to count so is left
    // before its constraints' forces are formed.
    if (constraintForces.empty() || n - 2 * multipliers.Size() > mostSets ||
        !std::isfinite(shift) || !massIsDiagonal())
        return std::nullopt;
    const Vector& massDiagonal = heldDiagonalOfMass();
    if (massDiagonal.Size() != n)
        return std::nullopt;
    const std::optional<TiedSets> tiedModel = tiedSets(massDiagonal);
    if (!tiedModel || tiedModel->weights.empty() ||
        tiedModel->weights.size() > static_cast<std::size_t>(mostSets))
        return std::nullopt;
    const int sets = static_cast<int>(tiedModel->weights.size());
    const auto setAt = [&](int equation) {
        return equation < 0 || equation >= n ? -1
                                             : tiedModel->setOf[static_cast<std::size_t>(equation)];
    };
    // The entries below the diagonal and on it, each summed exactly.
    const auto m = static_cast<std::size_t>(sets);
    const auto lowerAt = [](std::size_t i, std::size_t j) { return i * (i + 1) / 2 + j; };
    std::vector<std::vector<double>> parts(m * (m + 1) / 2);
    bool joinsSet = false, finite = true;
    forEachTiedElement(setAt, joinsSet, [&](const ID& tied, const Matrix& tangent, int count) {
        for (int b = 0; b < count; ++b)
            for (int c = 0; c < count; ++c) {
                if (tied(b) < 0 || tied(c) < 0)
                    continue;
                const auto row = static_cast<std::size_t>(tied(b)),
                           column = static_cast<std::size_t>(tied(c));
                const double entry = tangent(b, c);
                if (!std::isfinite(entry))
                    finite = false;
                else if (column <= row && entry != 0.0)
                    ExactRowSums::add(parts[lowerAt(row, column)], entry);
            }
    });
    if (joinsSet || !finite)
        return std::nullopt;
    for (int k = 0; k < n; ++k)
        if (const int set = setAt(k); set >= 0 && massDiagonal(k) != 0.0) {
            const double inertia = shift * massDiagonal(k),
                         error = std::fma(shift, massDiagonal(k), -inertia);
            if (!std::isfinite(inertia))
                return std::nullopt;
            std::vector<double>& diagonal =
                parts[lowerAt(static_cast<std::size_t>(set), static_cast<std::size_t>(set))];
            ExactRowSums::add(diagonal, -inertia);
            ExactRowSums::add(diagonal, -error);
        }
    // L·D·Lᵀ within the profile of the rows in quadruple precision, each pivot taken where it
    // keeps some 1e3 units of the terms that it sums, as the counts of the model's K take theirs.
    const double countUnits = pivotShare > 0.0 ? pivotShare : std::ldexp(1e3, -112);
    std::vector<int> profile(m, 0);
    std::vector<std::size_t> start(m + 1, 0);
    for (std::size_t i = 0; i < m; ++i) {
        std::size_t j = 0;
        while (j < i && parts[lowerAt(i, j)].empty())
            ++j;
        profile[i] = static_cast<int>(j);
        start[i + 1] = start[i] + (i + 1 - j);
    }
    std::vector<Quad> entries(start[m]);
    for (std::size_t i = 0; i < m; ++i)
        for (auto j = static_cast<std::size_t>(profile[i]); j <= i; ++j) {
            // The parts of a sum rise in size and do not overlap: summed from the least, the
            // value lies within a unit or two of its last place.
            Quad value = 0;
            for (const double part : parts[lowerAt(i, j)])
                value += Quad(part);
            entries[start[i] + (j - static_cast<std::size_t>(profile[i]))] = value;
        }
    start.pop_back();
    // Where the factor weighs residuals, each pivot is weighed against the round-off carried to
    // it from the pivots before as well as its own, as of the factor beside stiff bars.
    std::vector<Quad> termsOf;
    const std::optional<int> negative =
        negativePivotsKept(entries, profile, start, countUnits, kept ? &termsOf : nullptr);
    if (!negative || !kept)
        return negative;
    const Quad unit = Quad(std::ldexp(1.0, -112));
    if (!pivotsOutweighCarriedRoundOff(entries, profile, start, termsOf, unit,
                                       Quad(countUnits) / unit))
        return std::nullopt;
    kept->entries = std::move(entries);
    kept->first = std::move(profile);
    kept->start = std::move(start);
    kept->place = tiedModel->setOf;
    kept->ownRows.clear();
    return negative;
}

// Beside multipliers that each tie two DOFs equal or hold one, the factor of the tied model's
// K - σ·M, σ a hundredth of the lowest mode found below 0, where its count proves no eigenvalue
// below σ, each pivot keeping its digits: a force's solution is that of the sums of its rows over
// each set, which takes the constraints' forces out exactly, and each DOF of a set moves as the
// set, a held one not at all, as the factor with the multipliers' rows bordering K - σ·M solves
// it. It forms where a support holds a massless node beside a bar far stiffer than the rest,
// whose row that factor cannot place. None where the tied model is not counted so.
ModeCheck::StiffnessFactor ModeCheck::factorOfTiedModel() {
    // Of the modes found that strain the model: the motions that strain nothing, which σ·M
    // alone holds, come out at the round-off of 0, as does a shape mostly of them.
    const auto asMotion = [&](int j) {
        return isRigidMotion(j) ||
               (weighedAsZero(j) && motionsStrainingNothing().motions.noCols() > 0 &&
                shareBeyondRigidMotions(j) < leastShare);
    };
    double lowestFound = 0.0;
    for (int j = 0; j < eigenvalues.Size() && j < shapes.noCols(); ++j) {
        const double value = eigenvalues(j);
        if (value > 0.0 && value != infiniteEigenvalue && std::isfinite(value) && !asMotion(j) &&
            (lowestFound == 0.0 || value < lowestFound))
            lowestFound = value;
    }
    constexpr double belowLowest = 1e-2, digitsShare = 1e-28;
    const double shift = -belowLowest * lowestFound;
    if (!(shift < 0.0))
        return {};
    auto formed = std::make_shared<BorderedFactor>();
    if (const std::optional<int> below = tiedCountBelow(shift, formed.get(), digitsShare);
        !below || *below != 0 || formed->place.size() != static_cast<std::size_t>(shapes.noRows()))
        return {};
    StiffnessFactor factor;
    factor.shift = shift;
    factor.bordered = std::move(formed);
    return factor;
}

// Of the highest modes, where every route refused them, the tied model's own: the sets that the
// ties join, the held ones left out, each set without mass that a stiff bar holds to one with mass
// merged into it as `boundedInTiedModel` merges them, by the bars' stiffnesses alone. Its K is
// summed from the elements, whose bars inside a set add nothing, and solved dense with its
// diagonal M; each shape is lifted back, a DOF taking its set's value, and the multipliers'
// forces are those that balance its residual at the DOFs, by least squares. The check judges
// them as any solution's. Beside a bar of 7.25e85 to a joint without mass, every route refused the
// highest two of a supported chain, 186161.9 and 1440224, as moving the stiffness that round-off
// ate, where its tied model of three sets is solved to all digits.
bool ModeCheck::tiedModelModes(int numModes, Vector& values, Matrix& lifted) {
    constexpr int mostSets = 200;
    const int n = theModel.getNumEqn();
    if (!generalized || lowest || n <= 0 || numModes <= 0)
        return false;
    multipliers = knownMultipliers ? *knownMultipliers : multiplierEquations(theModel);
    if (multipliers.Size() == 0 || n - 2 * multipliers.Size() > mostSets)
        return false;
    shapes.resize(n, 1);
    shapes.Zero();
    constraintForces.form(theModel, multipliers, n);
    if (constraintForces.empty() || !massIsDiagonal())
        return false;
    const Vector massDiagonal = heldDiagonalOfMass();
    if (massDiagonal.Size() != n)
        return false;
    const std::optional<TiedSets> tied = tiedSets(massDiagonal);
    if (!tied || tied->weights.empty())
        return false;
    std::vector<double> weights = tied->weights;
    std::vector<int> mergedInto;
    const auto setAt = [&](int equation) {
        if (equation < 0 || equation >= n || tied->isMultiplier[static_cast<std::size_t>(equation)])
            return -1;
        const int set = tied->setOf[static_cast<std::size_t>(equation)];
        return set < 0 || mergedInto.empty() ? set : mergedInto[static_cast<std::size_t>(set)];
    };
    bool joinsSet = false;
    const auto forEach = [&](const std::function<void(const ID&, const Matrix&, int)>& visit) {
        forEachTiedElement(setAt, joinsSet, visit);
    };
    int sets = static_cast<int>(weights.size());
    if (std::any_of(weights.begin(), weights.end(), [](double w) { return !(w > 0.0); })) {
        double share = 0.0;
        const std::vector<int> into = mergedAcrossStiffBars(
            std::span<const double>(weights.data(), weights.size()), forEach,
            [](int, int) { return 0.0; }, true, share);
        if (!into.empty()) {
            std::vector<double> kept;
            for (const int set : setsKept(into, mergedInto))
                kept.push_back(weights[static_cast<std::size_t>(set)]);
            weights = std::move(kept);
            sets = static_cast<int>(weights.size());
        }
    }
    // The tied model's K, its entries each summed exactly.
    const auto m = static_cast<std::size_t>(sets);
    std::vector<std::vector<double>> parts(m * m);
    bool finite = true;
    forEach([&](const ID& at, const Matrix& tangent, int count) {
        for (int b = 0; b < count; ++b)
            for (int c = 0; c < count; ++c) {
                const double entry = tangent(b, c);
                if (at(b) < 0 || at(c) < 0 || entry == 0.0)
                    continue;
                if (!std::isfinite(entry))
                    finite = false;
                else
                    ExactRowSums::add(parts[static_cast<std::size_t>(at(b)) * m +
                                            static_cast<std::size_t>(at(c))],
                                      entry);
            }
    });
    if (joinsSet || !finite)
        return false;
    std::vector<long double> stiffness(m * m, 0.0L);
    for (std::size_t e = 0; e < m * m; ++e)
        for (const double part : parts[e])
            stiffness[e] += part;
    const auto entry = [&](int i, int j) -> long double& {
        return stiffness[static_cast<std::size_t>(i) * m + static_cast<std::size_t>(j)];
    };
    // The sets without mass condensed, each pivot kept where it holds more than some 1e-12 of
    // its diagonal, in the order of the sets; their rows stay as eliminated, for the shapes.
    std::vector<int> condensed, massed(static_cast<std::size_t>(sets), -1);
    std::vector<bool> eliminated(m, false);
    int numMassed = 0;
    for (int z = 0; z < sets; ++z) {
        if (weights[static_cast<std::size_t>(z)] > 0.0) {
            massed[static_cast<std::size_t>(z)] = numMassed++;
            continue;
        }
        const long double diagonal = entry(z, z);
        long double own = 0.0L;
        for (const double part :
             parts[static_cast<std::size_t>(z) * m + static_cast<std::size_t>(z)])
            own = std::max(own, static_cast<long double>(std::abs(part)));
        if (!(diagonal > 1e-12L * own) || !std::isfinite(static_cast<double>(diagonal)))
            return false;
        for (int i = 0; i < sets; ++i) {
            if (i == z || eliminated[static_cast<std::size_t>(i)] || entry(i, z) == 0.0L)
                continue;
            const long double factor = entry(i, z) / diagonal;
            for (int j = 0; j < sets; ++j)
                if (j != z && !eliminated[static_cast<std::size_t>(j)])
                    entry(i, j) -= factor * entry(z, j);
        }
        eliminated[static_cast<std::size_t>(z)] = true;
        condensed.push_back(z);
    }
    if (numMassed < numModes)
        return false;
    Matrix scaled(numMassed, numMassed);
    for (int i = 0; i < sets; ++i)
        for (int j = 0; j < sets; ++j) {
            const int a = massed[static_cast<std::size_t>(i)],
                      b = massed[static_cast<std::size_t>(j)];
            if (a < 0 || b < 0)
                continue;
            scaled(a, b) = static_cast<double>(
                entry(i, j) /
                std::sqrt(static_cast<long double>(weights[static_cast<std::size_t>(i)]) *
                          weights[static_cast<std::size_t>(j)]));
            if (!std::isfinite(scaled(a, b)))
                return false;
        }
    Vector all;
    if (!symmetricEigen(scaled, all))
        return false;
    // The highest, ascending; each shape y = M^(-1/2)·z, of unit modal mass.
    values.resize(numModes);
    lifted.resize(n, numModes);
    lifted.Zero();
    std::vector<long double> residual(static_cast<std::size_t>(n));
    std::vector<long double> y(m);
    for (int mode = 0; mode < numModes; ++mode) {
        const int column = numMassed - numModes + mode;
        const double lambda = all(column);
        values(mode) = lambda;
        for (int set = 0; set < sets; ++set)
            if (const int a = massed[static_cast<std::size_t>(set)]; a >= 0)
                y[static_cast<std::size_t>(set)] =
                    scaled(a, column) /
                    std::sqrt(static_cast<long double>(weights[static_cast<std::size_t>(set)]));
        // The condensed sets' values from the rows as they were eliminated, the last first.
        for (auto z = condensed.rbegin(); z != condensed.rend(); ++z) {
            long double sum = 0.0L;
            for (int j = 0; j < sets; ++j)
                if (j != *z && (massed[static_cast<std::size_t>(j)] >= 0 ||
                                std::find(condensed.begin(), condensed.end(), j) > z.base() - 1))
                    sum += entry(*z, j) * y[static_cast<std::size_t>(j)];
            y[static_cast<std::size_t>(*z)] = -sum / entry(*z, *z);
        }
        for (int k = 0; k < n; ++k)
            if (const int set = setAt(k); set >= 0)
                lifted(k, mode) = static_cast<double>(y[static_cast<std::size_t>(set)]);
        // Each multiplier's force, by least squares of B·μ = -(K·φ - λ·M·φ) at the DOFs, B the
        // multipliers' columns.
        std::fill(residual.begin(), residual.end(), 0.0L);
        for (int k = 0; k < n; ++k)
            if (!tied->isMultiplier[static_cast<std::size_t>(k)])
                residual[static_cast<std::size_t>(k)] =
                    -static_cast<long double>(lambda) * massDiagonal(k) * lifted(k, mode);
        const int c = multipliers.Size();
        Matrix columns(n, c);
        std::vector<int> columnOf(static_cast<std::size_t>(n), -1);
        for (int j = 0; j < c; ++j)
            if (multipliers(j) >= 0 && multipliers(j) < n)
                columnOf[static_cast<std::size_t>(multipliers(j))] = j;
        forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int count) {
            const ID& id = element.getID();
            for (int a = 0; a < count; ++a) {
                if (id(a) < 0 || id(a) >= n || tied->isMultiplier[static_cast<std::size_t>(id(a))])
                    continue;
                for (int b = 0; b < count; ++b) {
                    if (id(b) < 0 || id(b) >= n)
                        continue;
                    if (const int j = columnOf[static_cast<std::size_t>(id(b))]; j >= 0)
                        columns(id(a), j) += tangent(a, b);
                    else if (!tied->isMultiplier[static_cast<std::size_t>(id(b))])
                        residual[static_cast<std::size_t>(id(a))] +=
                            static_cast<long double>(tangent(a, b)) * lifted(id(b), mode);
                }
            }
        });
        // Normal equations, solved with partial pivoting.
        std::vector<long double> normal(static_cast<std::size_t>(c) * (c + 1), 0.0L);
        const auto at = [&](int i, int j) -> long double& {
            return normal[static_cast<std::size_t>(i) * (c + 1) + static_cast<std::size_t>(j)];
        };
        for (int i = 0; i < c; ++i) {
            for (int j = 0; j < c; ++j)
                for (int k = 0; k < n; ++k)
                    at(i, j) += static_cast<long double>(columns(k, i)) * columns(k, j);
            for (int k = 0; k < n; ++k)
                at(i, c) -=
                    static_cast<long double>(columns(k, i)) * residual[static_cast<std::size_t>(k)];
        }
        for (int p = 0; p < c; ++p) {
            int pivot = p;
            for (int i = p + 1; i < c; ++i)
                if (std::abs(at(i, p)) > std::abs(at(pivot, p)))
                    pivot = i;
            if (!(at(pivot, p) != 0.0L))
                return false;
            for (int j = 0; j <= c; ++j)
                std::swap(at(p, j), at(pivot, j));
            for (int i = 0; i < c; ++i)
                if (i != p) {
                    const long double factor = at(i, p) / at(p, p);
                    for (int j = p; j <= c; ++j)
                        at(i, j) -= factor * at(p, j);
                }
        }
        for (int j = 0; j < c; ++j)
            if (multipliers(j) >= 0 && multipliers(j) < n) {
                const double force = static_cast<double>(at(j, c) / at(j, j));
                if (!std::isfinite(force))
                    return false;
                lifted(multipliers(j), mode) = force;
            }
    }
    return true;
}

// No value that a solver gave is trusted: the count of K - σ·M of the elements, the stiff bars
// held apart, just below and above a value finds how many eigenvalues lie between, to the count's
// own digits, whatever the shape or the value beside it. Beside a bar of 1e93, the dense solution
// of a truss's highest two, 4e12 and 8e19, was right, but the quotient of its shape in double
// precision carried the bar's stretch of round-off, 1e50, and every route refused it.
bool ModeCheck::countedHighestModes(int numModes, std::vector<double> solved, Vector& values,
                                    Matrix& found, std::vector<GivenStretch>& stretches,
                                    std::vector<double>& within) {
    const int n = theModel.getNumEqn();
    if (lowest || n <= 0 || numModes <= 0 || solved.empty())
        return false;
    multipliers = knownMultipliers ? *knownMultipliers : multiplierEquations(theModel);
    if (multipliers.Size() > 0)
        return false;
    shapes.resize(n, 1);
    shapes.Zero();
    if (!massIsDiagonal())
        return false;
    const Vector massDiagonal = heldDiagonalOfMass();
    if (massDiagonal.Size() != n)
        return false;
    // With M diagonal, as many finite eigenvalues as DOFs with mass, where the DOFs without it
    // leave K positive there: the count below a shift under every one proves that, below.
    int finite = 0;
    for (int k = 0; k < n; ++k) {
        if (!(massDiagonal(k) >= 0.0) || !std::isfinite(massDiagonal(k)))
            return false;
        finite += massDiagonal(k) > 0.0 ? 1 : 0;
    }
    if (numModes > finite)
        return false;
    // The values told apart by 2e-6, the highest first: each group of those within it is one
    // candidate, its middle value and its range.
    std::erase_if(solved, [](double v) { return !(v > 0.0) || !std::isfinite(v); });
    std::sort(solved.begin(), solved.end(), std::greater<>());
    struct Candidate {
        double value, lowest, highest;
    };
    std::vector<Candidate> candidates;
    constexpr double apart = 2e-6;
    for (std::size_t i = 0; i < solved.size();) {
        std::size_t j = i + 1;
        while (j < solved.size() && solved[j - 1] <= solved[j] * (1.0 + apart))
            ++j;
        candidates.push_back({solved[(i + j) / 2], solved[j - 1], solved[i]});
        i = j;
    }
    // Of each, the narrowest window about its range in which the counts find eigenvalues; from
    // the top, none lies between two windows, none above. A window may hold several, equal or
    // nearly so, as the like parts of a symmetric model give, whether a solver gave each or
    // one of them alone.
    struct Window {
        double value, below, above;
        int countedBelow, countedAbove;
        int held() const { return countedAbove - countedBelow; }
    };
    // About its middle value first, then about its whole range: of a pair that a solver gave as
    // 1.5e50 and 1.4999995e50, the eigenvalue lies at the first, and the window about the
    // second holds none.
    const auto windowAbout = [&](const Candidate& candidate) -> std::optional<Window> {
        for (const bool whole : {false, true}) {
            if (whole && candidate.lowest == candidate.highest)
                break;
            for (const double width : {1e-12, 1e-10, 1e-8, 1e-7}) {
                const double below = (whole ? candidate.lowest : candidate.value) * (1.0 - width),
                             above = (whole ? candidate.highest : candidate.value) * (1.0 + width);
                const std::optional<int> under = countBelowBesideStiffBars(below);
                const std::optional<int> over =
                    under ? countBelowBesideStiffBars(above) : std::nullopt;
                if (under && over && *over > *under)
                    return Window{candidate.value, below, above, *under, *over};
            }
        }
        return std::nullopt;
    };
    std::vector<Window> kept;
    int expected = finite, counted = 0;
    for (std::size_t i = 0; i < candidates.size() && counted < numModes; ++i) {
        const std::optional<Window> window = windowAbout(candidates[i]);
        if (!window)
            continue;
        if (window->countedAbove != expected ||
            (!kept.empty() && !(window->above < kept.back().below)))
            return false;
        kept.push_back(*window);
        counted += window->held();
        expected = window->countedBelow;
    }
    if (counted < numModes)
        return false;
    // None below a shift under all: every finite one is counted, no DOF without mass is lost.
    if (countBelowBesideStiffBars(-kept.back().below) != 0)
        return false;
    std::reverse(kept.begin(), kept.end());
    // The shapes of each window by inverse iteration at its lower edge, as near its eigenvalues as
    // the window is narrow, a block of as many as it holds kept M-orthonormal: an eigenvalue
    // beside it as near leaves a shape mixed, which the check of the shapes refuses. Of the lowest
    // window, only as many as are asked for, its highest by the Rayleigh-Ritz values.
    const std::vector<Matrix>& tangents = elementStiffnesses();
    std::vector<const ID*> ids;
    for (FE_Element& element : theModel.getFEs())
        ids.push_back(&element.getID());
    struct Bar {
        std::size_t element;
        int column;
        std::vector<double> along;
        double scale;
        std::vector<std::optional<double>> ofMode;
    };
    std::vector<Bar> bars;
    const auto barOf = [&](std::size_t element, int column) -> Bar* {
        for (Bar& bar : bars)
            if (bar.element == element)
                return bar.column == column ? &bar : nullptr;
        if (element >= tangents.size() || element >= ids.size())
            return nullptr;
        const Matrix& tangent = tangents[element];
        const ID& id = *ids[element];
        const int size = id.Size();
        if (size < 4 || tangent.noRows() < size || tangent.noCols() < size || column < 0 ||
            column >= size)
            return nullptr;
        long double k = 0.0L;
        for (int i = 0; i < size; ++i) {
            if (id(i) < 0 || id(i) >= n)
                return nullptr;
            k += tangent(i, i);
        }
        k /= 2;
        const long double own = tangent(column, column);
        if (!(k > 0.0L) || !(own > 0.0L))
            return nullptr;
        Bar& bar = bars.emplace_back();
        bar.element = element;
        bar.column = column;
        for (int i = 0; i < size; ++i)
            bar.along.push_back(static_cast<double>(tangent(i, column) / std::sqrt(k * own)));
        bar.scale = static_cast<double>(std::sqrt(own / k));
        bar.ofMode.assign(static_cast<std::size_t>(numModes), std::nullopt);
        return &bar;
    };
    values = Vector(numModes);
    found = Matrix(n, numModes);
    std::vector<std::vector<Quad>> solvedShapes;
    const auto massProduct = [&](const std::vector<Quad>& a, const std::vector<Quad>& b) {
        Quad sum = 0;
        for (int k = 0; k < n; ++k)
            sum += Quad(massDiagonal(k)) * a[k] * b[k];
        return sum;
    };
    int mode = 0, beyond = counted - numModes;
    for (const Window& window : kept) {
        const int size = window.held();
        const int taken = size - std::exchange(beyond, 0);
        std::optional<BorderedFactor> factor(std::in_place);
        if (countBelowBesideStiffBars(window.below, false, &*factor) != window.countedBelow)
            factor.reset();
        if (!factor)
            return false;
        std::vector<std::vector<Quad>> x(static_cast<std::size_t>(size), std::vector<Quad>(n)),
            whole(static_cast<std::size_t>(size)), before;
        for (int j = 0; j < size; ++j)
            for (int k = 0; k < n; ++k)
                x[j][k] = massDiagonal(k) > 0.0
                              ? Quad(0.5 + std::fmod(0.6180339887498949 * (k + 1) +
                                                         0.5698402909980532 * j * (k + 1) * (k + 1),
                                                     1.0))
                              : Quad(0);
        // The block as solved is to the block as kept x·T, T of the Gram-Schmidt steps.
        std::vector<std::vector<long double>> transform;
        std::vector<long double> force(n, 0.0L);
        constexpr int steps = 4;
        for (int step = 0; step < steps; ++step) {
            before = x;
            for (int j = 0; j < size; ++j) {
                for (int k = 0; k < n; ++k)
                    force[k] = static_cast<long double>(Quad(massDiagonal(k)) * before[j][k]);
                x[j] = solveBordered(*factor, force, &whole[j]);
            }
            transform.assign(static_cast<std::size_t>(size),
                             std::vector<long double>(static_cast<std::size_t>(size), 0.0L));
            for (int j = 0; j < size; ++j)
                transform[j][j] = 1.0L;
            // Twice over, as Gram-Schmidt keeps the block orthogonal only so.
            for (int pass = 0; pass < (size > 1 ? 2 : 1); ++pass)
                for (int j = 0; j < size; ++j) {
                    for (int i = 0; i < j; ++i) {
                        const Quad along = massProduct(x[i], x[j]);
                        for (int k = 0; k < n; ++k)
                            x[j][k] -= along * x[i][k];
                        for (std::size_t k = 0; k < whole[j].size() && k < whole[i].size(); ++k)
                            whole[j][k] -= along * whole[i][k];
                        for (int r = 0; r < size; ++r)
                            transform[r][j] -= static_cast<long double>(along) * transform[r][i];
                    }
                    const long double norm =
                        std::sqrt(static_cast<long double>(massProduct(x[j], x[j])));
                    if (!(norm > 0.0L) || !std::isfinite(norm))
                        return false;
                    const long double scale = 1.0L / norm;
                    for (Quad& entry : x[j])
                        entry *= Quad(scale);
                    for (Quad& entry : whole[j])
                        entry *= Quad(scale);
                    for (int r = 0; r < size; ++r)
                        transform[r][j] *= scale;
                }
        }
        // Of a block, the Rayleigh-Ritz pairs in it: as (K - σ·M)·x = M·before of each solved x,
        // xᵀ·(K - σ·M)·x of the kept block is xᵀ·M·before·T, whose eigenvalues are λ - σ,
        // ascending.
        Vector ritz(size);
        Matrix rotation(size, size);
        for (int j = 0; j < size; ++j)
            rotation(j, j) = 1.0;
        if (size > 1) {
            Matrix projected(size, size);
            for (int i = 0; i < size; ++i)
                for (int j = 0; j < size; ++j) {
                    long double sum = 0.0L;
                    for (int r = 0; r < size; ++r)
                        sum += static_cast<long double>(massProduct(x[i], before[r])) *
                               transform[r][j];
                    projected(i, j) = static_cast<double>(sum);
                }
            for (int i = 0; i < size; ++i)
                for (int j = 0; j < i; ++j)
                    projected(i, j) = projected(j, i) = (projected(i, j) + projected(j, i)) / 2;
            if (!symmetricEigen(projected, ritz))
                return false;
            rotation = projected;
        }
        for (int column = size - taken; column < size; ++column, ++mode) {
            std::vector<Quad> shape(n, Quad(0)), held(whole[0].size(), Quad(0));
            for (int j = 0; j < size; ++j) {
                const Quad turn(rotation(j, column));
                for (int k = 0; k < n; ++k)
                    shape[k] += turn * x[j][k];
                for (std::size_t k = 0; k < held.size() && k < whole[j].size(); ++k)
                    held[k] += turn * whole[j][k];
            }
            for (int k = 0; k < n; ++k)
                found(k, mode) = static_cast<double>(shape[k]);
            for (const BorderedFactor::HeldRow& row : factor->heldRows)
                if (row.element >= 0 && row.row >= 0 && row.row < static_cast<int>(held.size()))
                    if (Bar* bar = barOf(static_cast<std::size_t>(row.element), row.column))
                        bar->ofMode[static_cast<std::size_t>(mode)] =
                            static_cast<double>(held[row.row] * Quad(bar->scale));
            solvedShapes.push_back(std::move(shape));
            // A value of the block its Ritz value where that lies in the window, which holds
            // the eigenvalue.
            double value = window.value;
            if (size > 1) {
                const double quotient = window.below + ritz(column);
                if (quotient >= window.below && quotient <= window.above)
                    value = quotient;
            }
            values(mode) = value;
            within.push_back(std::max(value - window.below, window.above - value));
        }
    }
    // Of a mode whose factor did not hold a bar apart, its stretch as its shape in extended
    // precision gives it.
    for (Bar& bar : bars) {
        GivenStretch& given = stretches.emplace_back();
        const ID& id = *ids[bar.element];
        for (int i = 0; i < id.Size(); ++i)
            given.equations.push_back(id(i));
        given.along = bar.along;
        for (int mode = 0; mode < numModes; ++mode) {
            if (const std::optional<double> held = bar.ofMode[static_cast<std::size_t>(mode)]) {
                given.ofMode.push_back(*held);
                continue;
            }
            Quad stretch = 0;
            for (int i = 0; i < id.Size(); ++i)
                stretch += Quad(bar.along[static_cast<std::size_t>(i)]) *
                           solvedShapes[static_cast<std::size_t>(mode)][id(i)];
            given.ofMode.push_back(static_cast<double>(stretch));
        }
    }
    return true;
}

std::vector<double> ModeCheck::highestPlacedByCounts(int numModes) {
    constexpr int mostEquations = 200;
    const int n = theModel.getNumEqn();
    if (lowest || n <= 0 || n > mostEquations || numModes <= 0)
        return {};
    multipliers = knownMultipliers ? *knownMultipliers : multiplierEquations(theModel);
    if (multipliers.Size() > 0)
        return {};
    shapes.resize(n, 1);
    shapes.Zero();
    if (!massIsDiagonal())
        return {};
    const Vector massDiagonal = heldDiagonalOfMass();
    if (massDiagonal.Size() != n)
        return {};
    int finite = 0;
    for (int k = 0; k < n; ++k)
        finite += massDiagonal(k) > 0.0 ? 1 : 0;
    if (numModes > finite)
        return {};
    // The counts at powers of ten, from the top down to one below every value sought: each
    // value is bracketed by the two powers about it whose counts form.
    constexpr int lowestPower = -300, highestPower = 306, powerStep = 3;
    std::vector<std::pair<int, int>> atPowers; // power, count; descending
    for (int power = highestPower; power >= lowestPower; power -= powerStep) {
        const std::optional<int> counted = countBelowBesideStiffBars(std::pow(10.0, power));
        if (!counted)
            continue;
        if (atPowers.empty() && *counted != finite)
            return {};
        atPowers.emplace_back(power, *counted);
        if (*counted <= finite - numModes)
            break;
    }
    if (atPowers.empty() || atPowers.back().second > finite - numModes)
        return {};
    // Each value, the least σ below which the count reaches its rank, bisected in log10 σ.
    constexpr double relative = 1e-10;
    const double step = std::log10(1.0 + relative);
    std::vector<double> placed;
    for (int rank = finite; rank > finite - numModes; --rank) {
        std::size_t at = 0;
        while (at + 1 < atPowers.size() && atPowers[at + 1].second >= rank)
            ++at;
        if (at + 1 >= atPowers.size())
            break;
        double below = atPowers[at + 1].first, above = atPowers[at].first;
        // Where the count at the middle does not form, at another point within: any keeps
        // the bracket.
        while (above - below > step) {
            std::optional<int> counted;
            double point = 0.0;
            for (const double share : {0.5, 0.375, 0.625, 0.25, 0.75, 0.125, 0.875}) {
                point = below + share * (above - below);
                if ((counted = countBelowBesideStiffBars(std::pow(10.0, point))))
                    break;
            }
            if (!counted)
                break;
            (*counted >= rank ? above : below) = point;
        }
        if (above - below > step)
            break;
        placed.push_back(std::pow(10.0, (below + above) / 2));
    }
    return placed;
}

bool ModeCheck::condensedWithin(std::vector<CondensedMode>& condensed,
                                const std::vector<long double>& residuals, std::size_t rows,
                                const MasslessRows& massless,
                                const MasslessRows::EachStiffness& forEach, double& closest) {
    constexpr long double unbounded = std::numeric_limits<long double>::infinity();
    const double stiffness = massless.weighedStiffness();
    for (std::size_t c = 0; c < condensed.size(); ++c)
        condensed[c].weighed = massless.weighedByDiagonal(
            std::span<const long double>(residuals.data() + c * rows, rows));
    // Of the coupling C, the distance that K_zz ≥ γ·S leaves K_mz·y is C·√(r_zᵀ·S⁻¹·r_z / m) / γ.
    const auto within = [&](double coupled) {
        if (!std::isfinite(stiffness) && !std::isfinite(coupled))
            return false;
        const auto coupledTerm = [coupled](const CondensedMode& mode, long double share) {
            return std::sqrt(static_cast<long double>(coupled) * mode.weighed / mode.modalMass) /
                   share;
        };
        double share = 0.0;
        for (const CondensedMode& mode : condensed) {
            const long double largest =
                std::isfinite(stiffness)
                    ? largestCondensedShift(mode.modalMass, mode.massWeighed, mode.allowed,
                                            mode.turnLimit, stiffness)
                    : 0.0L;
            if (!(largest >= 0.0L) || !std::isfinite(mode.weighed))
                return false;
            if (mode.weighed == 0.0L)
                continue;
            // The share that the coupling needs: q/m = r_zᵀ·K_zz⁻¹·r_z / m within what is
            // allowed, and its distance within the room that the rows with mass leave.
            long double byCoupling = unbounded;
            const long double room =
                static_cast<long double>(std::min(mode.allowed, mode.turnLimit)) -
                std::sqrt(mode.massWeighed / mode.modalMass);
            if (std::isfinite(coupled) && room > 0.0L && mode.allowed > 0.0)
                byCoupling = std::max(mode.weighed /
                                          (static_cast<long double>(mode.allowed) * mode.modalMass),
                                      coupledTerm(mode, 1.0L) / room);
            const long double needed =
                std::min(largest > 0.0L ? mode.weighed / largest : unbounded, byCoupling);
            if (!std::isfinite(needed))
                return false;
            share = std::max(share, shareAsDouble(needed));
        }
        if (share > 0.0 && !massless.holdsFloor(share, forEach))
            return false;
        double farthest = closest;
        for (const CondensedMode& mode : condensed) {
            // q within its share of the floor, and the distance as `largestCondensedShift` sums
            // it, or by the coupling where that is closer.
            const long double q = share > 0.0 ? mode.weighed / share : 0.0L;
            long double moved =
                std::isfinite(stiffness)
                    ? std::sqrt(static_cast<long double>(stiffness) * q / mode.modalMass)
                    : unbounded;
            if (std::isfinite(coupled))
                moved = std::min(moved, share > 0.0 ? coupledTerm(mode, share) : 0.0L);
            const auto distance =
                static_cast<double>(std::sqrt(mode.massWeighed / mode.modalMass) + moved);
            farthest = std::max(farthest, distance / allowedDistance(mode.value));
        }
        closest = farthest;
        return true;
    };
    // Λ first, and where it bounds no share, the coupling, which walks the elements again: beside
    // a bar of 2e300 between two masses, a node without mass that a bar of 2e14 holds to the
    // support and one of 2 to that pair's end weighed its residual by Λ of the pair's 2.7e300,
    // and the mode of a tie's penalty of 1e6, 335008.6, was refused however small that residual,
    // where the bar of 2 leaves C² some 1e-14.
    return within(std::numeric_limits<double>::infinity()) ||
           within(massless.coupledStiffness(forEach));
}

// Of the highest modes, the lowest found may have an eigenvalue not found just below it, and so
// its residual's length alone bounds it. Where the elements' K - σ·M, σ below it, counts no more
// eigenvalues above σ than were found there, none lies between σ and the mode, and by Kato and
// Temple the residual bounds it by η/(λ - σ), η its square over the modal mass, as the gap to a
// mode found beside it bounds the others. That bound is of the shape's quotient, which lies from
// the eigenvalue as given by the residual's part along the shape, φᵀ·r over the modal mass, and
// which is added to it: taken from the eigenvalue as given, a chain's highest mode of 5e28 beside
// a bar of 7e55 passed as 5.000017e+28. The count is that of the sums, or with the stiff bars
// held apart of them where the sums lose their digits: beside a bar of 1.75e86 on a node without
// mass, the highest mode of a chain, a support's penalty of 1e6 under a mass of 20, 50181.25, came
// out of the iteration with a residual of 1.1e-7 of itself, beyond the digits given by its length
// alone, and every solver was refused. 0 where no count proves a gap.
double ModeCheck::countedGapBelow(int mode) {
    constexpr double shares[] = {0.1, 0.01, 1e-3};
    const double value = eigenvalues(mode);
    if (lowest || multipliers.Size() > 0 || !(value > 0.0) || !std::isfinite(value))
        return 0.0;
    if (gapBelowCounted && gapBelowCounted->first == value)
        return gapBelowCounted->second;
    double gap = 0.0;
    const int finite = finiteEigenvalues();
    for (const double share :
         finite >= 0 ? std::span<const double>(shares) : std::span<const double>()) {
        const double shift = value * (1.0 - share);
        int foundAbove = 0;
        for (const double other : eigenvalues)
            if (std::isfinite(other) && other != infiniteEigenvalue && other > shift)
                ++foundAbove;
        std::optional<int> counted;
        if (const StiffnessFactor below = countBelow(shift); !below.empty() && !below.tooLarge)
            counted = below.negativePivots;
        else
            counted = countBelowBesideStiffBars(shift);
        if (counted && finite - *counted == foundAbove) {
            gap = std::min(value - shift, gapOf(mode));
            break;
        }
    }
    gapBelowCounted.emplace(value, gap);
    return gap;
}

bool ModeCheck::boundedByMass(const std::vector<bool>& doubtfulModes,
                              const std::vector<long double>* rowBounds) {
    // As the factor's bounds: the shape's digits, and the width of a cluster beyond which an
    // eigenvalue not found is taken first.
    constexpr double shapeDigits = 1e-6, clusterWidth = 1e-6;
    constexpr double eps = std::numeric_limits<double>::epsilon(), formingUnits = 1e2;
    const int n = shapes.noRows(), numModes = shapes.noCols();
    if ((byElements && lowest) ||
        (generalized && !theSystem.holdsDiagonalMass() && (lowest || !massIsDiagonal())))
        return false;
    if (!lowest && absoluteProducts.noCols() <= numModes)
        return false;
    if (multipliers.Size() > 0 || !constraintForces.empty())
        return !rowBounds && !lowest && boundedWhereTied(doubtfulModes);
    const Vector& massDiagonal = heldDiagonalOfMass();
    // Of the highest modes, rows without mass are condensed, as `settledByResidual` condenses
    // them: the residual there, weighed by K_zz⁻¹, which the discs of K_zz or each element's
    // own block bound, moves the shape's rows with mass by K_mz·K_zz⁻¹·r_z. The elements' K
    // weighs it, whatever round-off of the assembled K ate: beside a bar of 1e97 between a node
    // without mass and one of 1e7, the highest mode of a chain, a support's penalty of 1e8 under
    // a mass of 0.01, was refused as bounded by no factor of K, which round-off left not
    // positive, where its residual bounds it to 1e-16 of itself.
    bool withoutMass = false;
    for (int k = 0; k < n; ++k) {
        const double mass = massDiagonal(k);
        if (!(mass >= 0.0) || !std::isfinite(mass))
            return false;
        if (mass == 0.0) {
            if (lowest || stiffnessDiagonal.Size() != n)
                return false;
            withoutMass = true;
        }
    }
    std::vector<CondensedMode> condensed;
    std::vector<long double> residuals;
    double closest = 0.0;
    for (int j = 0; j < numModes; ++j) {
        if (!doubtfulModes[j])
            continue;
        const double value = eigenvalues(j);
        const double modalMass = dot(shapes, j, massProducts, j);
        if (!std::isfinite(value) || !(value > 0.0) || !(modalMass > 0.0))
            return false;
        long double weighed = 0.0L, along = 0.0L, alongRoundOff = 0.0L;
        const std::size_t first = residuals.size();
        if (withoutMass)
            residuals.resize(first + n, 0.0L);
        for (int k = 0; k < n; ++k) {
            long double r = exactProducts[static_cast<std::size_t>(j) * n + k] -
                            static_cast<long double>(value) * massProducts(k, j);
            along += static_cast<long double>(shapes(k, j)) * r;
            alongRoundOff +=
                std::abs(static_cast<long double>(shapes(k, j))) *
                (formingUnits * eps * absoluteProducts(k, j) +
                 4.0L * eps * std::abs(static_cast<long double>(value) * massProducts(k, j)));
            if (rowBounds)
                r = (*rowBounds)[static_cast<std::size_t>(j) * n + k];
            else if (!lowest)
                r = std::abs(r) + formingUnits * eps * absoluteProducts(k, j);
            if (massDiagonal(k) > 0.0)
                weighed += r * r / massDiagonal(k);
            else
                residuals[first + k] = r;
        }
        // Kept in extended precision, whose range holds the square of a residual of the doubles:
        // of a bar's mode of 1.001e300 its round-off of 1.1e284 is 1e-16 of it, and η, 1.2e568,
        // taken as a double came out infinite, which refused the mode and the 1e23 below it.
        const long double eta = weighed / modalMass;
        const bool belowUnfound =
            !lowest && std::none_of(eigenvalues.begin(), eigenvalues.end(), [&](double other) {
                return std::isfinite(other) && other < value - clusterWidth * value;
            });
        const auto within = [&](double gap) {
            const long double apart = gap;
            const auto distance = static_cast<double>(
                gap > 0.0 ? std::min(std::sqrt(eta), eta / apart) : std::sqrt(eta));
            const long double turn = gap > 0.0 ? eta / (apart * apart) : 0.0L;
            return std::pair{distance, turn <= shapeDigits && 2.0 * distance < value};
        };
        // The count that proves the gap above the highest mode found costs more than the factor
        // here: that mode is judged as if an eigenvalue not found lay just beyond its cluster,
        // and by the factor where that leaves it uncertain.
        const double gap = belowUnfound                   ? 0.0
                           : !provenShare && countsGap(j) ? clusterWidth * value
                                                          : provenGap(j);
        // Of the residual's bounds by the elements' tangents, what the rounding of the stiffness
        // of the elements that they weigh as scaled moves the eigenvalue by.
        const double allowedHere = nearShare * allowedDistance(value) -
                                   (rowBounds ? (formingUnits * eps + mergedShare) * value : 0.0);
        if (withoutMass) {
            // Bounded by the residual's length alone, the condensed rows' share added to it.
            const double allowed = std::min(allowedHere, 0.5 * value);
            condensed.push_back(
                {0.0L, modalMass, weighed, allowed,
                 gap > 0.0 ? std::sqrt(shapeDigits) * gap : std::numeric_limits<double>::infinity(),
                 value, belowUnfound && rowBounds ? j : -1});
            continue;
        }
        auto [distance, passes] = within(gap);
        // The square of the residual over the gap bounds the distance from the quotient of the
        // shape, which lies from the eigenvalue as given by the residual's share along the shape.
        if ((!passes || !(distance <= allowedHere)) && belowUnfound && !rowBounds)
            if (const double counted = countedGapBelow(j); counted > 0.0) {
                const double offQuotient =
                    static_cast<double>((std::abs(along) + alongRoundOff) / modalMass);
                if (counted > offQuotient) {
                    std::tie(distance, passes) = within(counted - offQuotient);
                    distance += offQuotient;
                }
            }
        if (!passes || !(distance <= allowedHere))
            return false;
        closest = std::max(closest, distance / allowedDistance(value));
    }
    // Where the rows without mass keep no residual, as where they were condensed before, the
    // residual's length alone bounds each mode.
    if (!condensed.empty() &&
        std::all_of(residuals.begin(), residuals.end(), [](long double r) { return r == 0.0L; })) {
        for (const CondensedMode& mode : condensed) {
            const long double eta = mode.massWeighed / mode.modalMass;
            auto distance = static_cast<double>(std::sqrt(eta));
            // As where no row lacks mass, the square of the residual over the gap counted below
            // the lowest found bounds it from the shape's quotient.
            if (!(distance <= std::min(mode.allowed, mode.turnLimit)) && mode.unfoundBelow >= 0 &&
                alongShapes.size() == static_cast<std::size_t>(numModes))
                if (const double counted = countedGapBelow(mode.unfoundBelow); counted > 0.0) {
                    const double offQuotient = static_cast<double>(
                        alongShapes[static_cast<std::size_t>(mode.unfoundBelow)] / mode.modalMass);
                    const double apart = counted - offQuotient - mergedShare * mode.value;
                    if (apart > 0.0 && eta <= static_cast<long double>(shapeDigits) * apart * apart)
                        distance =
                            std::min(distance, static_cast<double>(eta / apart) + offQuotient);
                }
            if (!(2.0 * distance < mode.value) ||
                !(distance <= std::min(mode.allowed, mode.turnLimit)))
                return false;
            closest = std::max(closest, distance / allowedDistance(mode.value));
        }
        condensed.clear();
    }
    // Where the residual is that of the model merged across its stiff bars, the rows without
    // mass left are condensed with the merged model's stiffness: each element's equations taken
    // to the rows they merge into, the bar that joins nothing there left out, and a row merged
    // away, which no element reaches and whose residual is 0, weighed as one with mass.
    const bool merged = rowBounds && mergedRows.size() == static_cast<std::size_t>(n);
    if (!condensed.empty() && merged) {
        bool joins = false;
        const auto forEach = [&](const auto& visit) {
            forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int dofs) {
                const ID& id = element.getID();
                ID moved(id);
                std::vector<int> reached;
                bool repeats = false;
                for (int a = 0; a < dofs; ++a) {
                    if (id(a) < 0 || id(a) >= n)
                        continue;
                    moved(a) = mergedRows[static_cast<std::size_t>(id(a))];
                    bool any = false;
                    for (int b = 0; b < dofs && !any; ++b)
                        any = tangent(a, b) != 0.0 || tangent(b, a) != 0.0;
                    if (!any)
                        continue;
                    for (const int row : reached)
                        repeats = repeats || row == moved(a);
                    reached.push_back(moved(a));
                }
                if (reached.size() == 2 && reached[0] == reached[1])
                    return;
                joins = joins || repeats;
                visit(moved, tangent, dofs);
            });
        };
        std::vector<double> weights(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k)
            weights[static_cast<std::size_t>(k)] =
                mergedRows[static_cast<std::size_t>(k)] != k ? 1.0 : massDiagonal(k);
        const std::vector<double> scaling = diagonalSums(forEach, n);
        if (joins)
            return false;
        for (int k = 0; k < n; ++k)
            if (mergedRows[static_cast<std::size_t>(k)] != k &&
                residuals.size() == condensed.size() * static_cast<std::size_t>(n))
                for (std::size_t c = 0; c < condensed.size(); ++c)
                    if (residuals[c * n + k] != 0.0L)
                        return false;
        const MasslessRows massless(weights, scaling, forEach);
        if (!condensedWithin(condensed, residuals, static_cast<std::size_t>(n), massless, forEach,
                             closest))
            return false;
    } else if (!condensed.empty()) {
        const auto forEach = [&](const auto& visit) {
            forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int dofs) {
                visit(element.getID(), tangent, dofs);
            });
        };
        const MasslessRows massless(
            std::span<const double>(massDiagonal.data(), static_cast<std::size_t>(n)),
            std::span<const double>(stiffnessDiagonal.data(), static_cast<std::size_t>(n)),
            forEach);
        if (!condensedWithin(condensed, residuals, static_cast<std::size_t>(n), massless, forEach,
                             closest))
            return false;
    }
    closestShare = closest;
    return true;
}

// The test of `mayHaveLostDigits` takes the worst that a backward-stable solution may leave, some
// ε·‖K‖; the residual r = K·φ - ρ·M·φ of the elements' K·φ in extended precision measures what it
// left, of the model's own K: ‖r‖/‖φ‖, with the round-off of forming each entry of K·φ, some ε of
// |K|·|φ|, is the backward error that makes the quotient ρ an eigenvalue of a pencil that near,
// and it moves ρ by up to that times ‖φ‖² over the modal mass. Of the building of rigid floors and
// of a plate whose rotations have no mass, the worst case was 1.6 and 1.03 times the digits
// given, the measured 0.04 and 0.14 of them, and the factor of K that weighs the residual by K⁻¹
// took 90 % of the check, to pass them by 1e-7 of what they allow. That first-order test alone
// is not a bound: the residual in the norm of M⁻¹ bounds the quotient's distance to an
// eigenvalue, and with the gap to the other modes found the turn of the shape (Kato and Temple;
// Davis and Kahan), as `boundedByMass` weighs it. Where DOFs have no mass, the residual in their
// rows is what condensing them moves the shape by: the quotient by r_zᵀ·K_zz⁻¹·r_z over the modal
// mass, the residual in the rows with mass by K_mz·K_zz⁻¹·r_z (see `MasslessRows`), both held
// within the same share of the digits. Each row's own stiffness alone is no bound of K_zz⁻¹,
// which the rows beside it soften: of cantilevers whose beams' ends springs tie to the columns'
// rotations, r_zᵀ·K_zz⁻¹·r_z was up to 4.6e11 times Σ r_k²/K_kk, beyond the weight of 1e6 that
// stood for it. K_zz⁻¹ is bounded by the scaled discs of K_zz, or by each element's own
// block, or by the system's factor of K; where none bounds it, the factor judges. Above the highest
// mode found the gap is taken as the width of a cluster, as where no count proves it. A mode within
// a share of 1e-4 of another found, or that any test leaves in doubt, is judged by the factor.
bool ModeCheck::settledByResidual(bool assembled, const std::vector<ModeSize>* sizes) {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    constexpr double formingUnits = 1e2, digitsGiven = 1e-7;
    constexpr double shapeDigits = 1e-6, clusterWidth = 1e-6, shapesShare = 1e-4;
    const int n = shapes.noRows(), numModes = shapes.noCols();
    if (!lowest || byElements || multipliers.Size() > 0 || !constraintForces.empty() ||
        heldMode >= 0 || absoluteProducts.noRows() != n || absoluteProducts.noCols() <= numModes)
        return false;
    if (!assembled && (exactProducts.size() != static_cast<std::size_t>(n) * numModes ||
                       stiffnessDiagonal.Size() != n))
        return false;
    double highest = 0.0;
    for (int j = 0; j < numModes; ++j) {
        if (!std::isfinite(eigenvalues(j)) || eigenvalues(j) == infiniteEigenvalue)
            return false;
        highest = std::max(highest, eigenvalues(j));
    }
    // Where a mode in doubt is of 0 or below, or M is the identity, the modes are refined, and no
    // bound of the assembled K·φ is formed first.
    if (assembled && !generalized)
        return false;
    for (int j = 0; assembled && j < numModes; ++j) {
        const ModeSize size = sizes ? (*sizes)[j] : sizeOf(j, true);
        if (mayHaveLostDigits(j, size) && !(eigenvalues(j) > 0.0 && size.modalMass > 0.0))
            return false;
    }
    // Of the assembled K·φ, each row a sum of no more terms than the elements' equations at it,
    // w: each entry of the residual lies within γ_w·|K|·|φ| of its own, γ_w = (w + 3)·ε over
    // 1 - (w + 3)·ε with the product by M and the sum of sizes, which rounds down by less. The
    // elements' diagonals as they sum weigh its rows without mass; refined, as the refinement
    // summed them.
    std::vector<double> widened;
    Vector summedDiagonal;
    if (assembled) {
        std::vector<int> terms(n, 0);
        summedDiagonal = Vector(n);
        double* sums = summedDiagonal.data();
        int* ofRow = terms.data();
        forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int dofs) {
            const ID& id = element.getID();
            const int* equation = id.data();
            const int size = id.Size();
            int count = 0;
            for (int i = 0; i < size; ++i)
                count += static_cast<unsigned>(equation[i]) < static_cast<unsigned>(n);
            const double* entries = tangent.data();
            const std::size_t stride = static_cast<std::size_t>(tangent.noRows()) + 1;
            for (int i = 0; i < size; ++i) {
                const int k = equation[i];
                if (static_cast<unsigned>(k) >= static_cast<unsigned>(n))
                    continue;
                ofRow[k] += count;
                if (i < dofs)
                    sums[k] += entries[i * stride];
            }
        });
        widened.resize(n);
        for (int k = 0; k < n; ++k) {
            const double units = terms[k] + 3.0;
            if (!(units * eps < 0.01))
                return false;
            widened[k] = 1.01 * units * eps / (1.0 - units * eps);
        }
    }
    const Vector& diagonal = assembled ? summedDiagonal : stiffnessDiagonal;
    const auto residualEntry = [&](int j, int k) {
        return exactProducts[static_cast<std::size_t>(j) * n + k] -
               static_cast<long double>(eigenvalues(j)) * massProducts(k, j);
    };
    // Where M is not diagonal, of each row its diagonal m_kk less the terms m_ki beside it times
    // √(m_kk/m_ii): where that is positive in every row with mass, M less that diagonal, scaled by
    // 1/√m_kk both ways, is diagonally dominant, so M is no smaller than it and weighs the
    // residual no less. Of a floor's mass at a node off its centre, which couples its sway with
    // its turn, the diagonal less the terms was below 0 in its rows of sway; so scaled, each pair
    // of rows keeps it positive wherever the pair's own 2 x 2 is. Where the system no longer holds
    // M, of the terms as each element or node gave them.
    Vector massDiagonal = heldDiagonalOfMass();
    // M and each element's and node's share of it are positive semidefinite, so the terms of m_ki
    // sum to no more than √(m_kk·m_ii) in magnitude: |M|·|φ| is no more than √m_kk times
    // Σ √m_ii·|φ_i|, a row of as many terms as there are equations, an entry of as many as there
    // are elements and nodes, or, of the terms as they gave them, as many as a row holds.
    double massWidened = 0.0;
    std::vector<double> massRoots, massSums;
    if (assembled) {
        int entriesInRow = n;
        if (massEntryList && massEntryList->numEquations == n) {
            std::vector<int> count(n, 0);
            for (const int row : massEntryList->rows)
                if (row >= 0 && row < n)
                    entriesInRow = std::max(entriesInRow, ++count[row]);
        }
        const double massUnits =
            n + entriesInRow + theModel.getNumFE_Elements() + theModel.getNumDOF_Groups() + 3.0;
        if (massDiagonal.Size() != n || !(massUnits * eps < 0.01))
            return false;
        massWidened = 1.01 * massUnits * eps / (1.0 - massUnits * eps);
        massRoots.resize(n);
        for (int k = 0; k < n; ++k) {
            if (!(massDiagonal(k) >= 0.0))
                return false;
            massRoots[k] = std::sqrt(massDiagonal(k));
        }
        massSums.assign(numModes, 0.0);
        for (int j = 0; j < numModes; ++j)
            for (int k = 0; k < n; ++k)
                massSums[j] += massRoots[k] * std::abs(shapes(k, j));
    }
    if (generalized && !theSystem.holdsDiagonalMass()) {
        Vector beside(n);
        if (!theSystem.massBesideDiagonal(beside)) {
            const MassEntries& entries = massEntries();
            if (entries.numEquations != n)
                return false;
            for (std::size_t t = 0; t < entries.values.size(); ++t) {
                const int row = entries.rows[t], column = entries.columns[t];
                if (row != column && entries.values[t] != 0.0)
                    beside(row) += massDiagonal(row) > 0.0 && massDiagonal(column) > 0.0
                                       ? std::abs(entries.values[t]) *
                                             std::sqrt(massDiagonal(row) / massDiagonal(column))
                                       : std::numeric_limits<double>::infinity();
            }
        }
        for (int k = 0; k < n; ++k) {
            if (massDiagonal(k) == 0.0 && beside(k) == 0.0)
                continue;
            massDiagonal(k) -= beside(k);
            if (!(massDiagonal(k) > 0.0))
                return false;
        }
    }
    // Of each mode whose residual has rows without mass: how much it weighs by S there, and the
    // largest r_zᵀ·K_zz⁻¹·r_z that would leave it within the digits, once Λ is known.
    struct Condensed {
        long double weighed;
        double modalMass;
        long double massWeighed;
        double allowed, turnLimit;
    };
    std::vector<Condensed> condensed;
    std::vector<long double> residuals;
    for (int j = 0; j < numModes; ++j) {
        const ModeSize size = sizes ? (*sizes)[j] : sizeOf(j, true);
        if (!mayHaveLostDigits(j, size))
            continue;
        const double value = eigenvalues(j);
        if (!(value > 0.0) || !(size.modalMass > 0.0))
            return false;
        long double squares = 0.0L, rounding = 0.0L, weighed = 0.0L, withoutMass = 0.0L;
        long double along = 0.0L, alongRounding = 0.0L;
        const double* shape = shapes.column(j);
        if (assembled) {
            // In double precision, each entry of the residual taken at the far end of its bound:
            // the sums of positive terms within γ_n of themselves, φᵀ·r within γ_n of its sizes.
            const double* products = stiffnessProducts.column(j);
            const double* masses = massProducts.column(j);
            const double* sizesOfTerms = absoluteProducts.column(j);
            const double ofMass = massWidened * std::abs(value) * massSums[j];
            double sumOfSquares = 0.0, byMass = 0.0, byStiffness = 0.0, dotted = 0.0;
            double bounds = 0.0, dottedSizes = 0.0, sizesSquared = 0.0;
            for (int k = 0; k < n; ++k) {
                sizesSquared += sizesOfTerms[k] * sizesOfTerms[k];
                const double given = products[k] - value * masses[k];
                const double bound = widened[k] * sizesOfTerms[k] + ofMass * massRoots[k];
                dotted += given * shape[k];
                dottedSizes += std::abs(given * shape[k]);
                bounds += bound * std::abs(shape[k]);
                const double r = std::abs(given) + bound, square = r * r;
                sumOfSquares += square;
                if (massDiagonal(k) > 0.0)
                    byMass += square / massDiagonal(k);
                else if (diagonal(k) > 0.0)
                    byStiffness += square / diagonal(k);
                else if (r != 0.0)
                    return false;
            }
            const double sums = 1.0 + 2.0 * roundOffOf(n + 4.0);
            squares = sumOfSquares * sums;
            // The round-off of the elements' own entries, as after the refinement.
            rounding = formingUnits * eps * formingUnits * eps * sizesSquared * sums;
            weighed = byMass * sums;
            withoutMass = byStiffness * sums;
            along = dotted;
            alongRounding = (bounds + roundOffOf(n + 2.0) * dottedSizes) * sums;
        }
        for (int k = 0; !assembled && k < n; ++k) {
            const long double r = residualEntry(j, k);
            const long double forming = formingUnits * eps * absoluteProducts(k, j);
            squares += r * r;
            rounding += forming * forming;
            if (massDiagonal(k) > 0.0)
                weighed += r * r / massDiagonal(k);
            else if (diagonal(k) > 0.0)
                withoutMass += r * r / diagonal(k);
            else if (r != 0.0L)
                return false;
        }
        const double backward = static_cast<double>(std::sqrt(squares) + std::sqrt(rounding));
        // The solver's eigenvalue lies φᵀ·r over the modal mass from its shape's quotient, and the
        // assembled K's eigenvalues as far from the elements' as its sums' round-off moves them.
        const double ofAssembly = backwardUnits * eps * size.weighedRows / size.modalMass;
        const double fromQuotient =
            assembled ? static_cast<double>((std::abs(along) + alongRounding) / size.modalMass)
                      : 0.0;
        const double moved =
            std::max(backward * size.length / size.modalMass, ofAssembly) + fromQuotient;
        double gap = std::numeric_limits<double>::infinity();
        for (int i = 0; i < numModes; ++i)
            if (i != j)
                gap = std::min(gap, std::abs(eigenvalues(i) - value));
        // Unrefined, only the eigenvalue's digits are asked of the residual, whose distance needs
        // no gap: its shape is judged, and a cluster counted, as those of any mode whose digits no
        // solution some ε·‖K‖ off could move.
        if (!assembled && !(gap > shapesShare * value))
            return false;
        if (value == highest)
            gap = clusterWidth * value;
        const Condensed mode{
            withoutMass, size.modalMass, weighed,
            nearShare * allowedDistance(value) - (assembled ? fromQuotient + ofAssembly : 0.0),
            assembled ? std::numeric_limits<double>::infinity() : std::sqrt(shapeDigits) * gap};
        if (!(moved <= digitsGiven * value) || !(mode.allowed > 0.0) ||
            !(largestCondensedShift(mode.modalMass, mode.massWeighed, mode.allowed, mode.turnLimit,
                                    0.0) >= 0.0L))
            return false;
        if (withoutMass == 0.0L)
            continue;
        condensed.push_back(mode);
        for (int k = 0; !assembled && k < n; ++k)
            residuals.push_back(massDiagonal(k) > 0.0 ? 0.0L : residualEntry(j, k));
    }
    if (condensed.empty())
        return true;
    // Unrefined, where the rows with mass are stiff enough that no K_zz, at most its diagonal,
    // could hold the modes: Λ is no less than any K_kk over its row's weight, and a share of S
    // above 1 fails, so the modes are refined without forming the discs first.
    if (assembled) {
        double stiffest = 0.0;
        for (int k = 0; k < n; ++k)
            if (massDiagonal(k) > 0.0 && diagonal(k) > 0.0)
                stiffest = std::max(stiffest, diagonal(k) / massDiagonal(k));
        stiffest *= 1.0 - roundOffOf(n + 8.0);
        for (const Condensed& mode : condensed) {
            const long double most = largestCondensedShift(mode.modalMass, mode.massWeighed,
                                                           mode.allowed, mode.turnLimit, stiffest);
            if (!(mode.weighed <= most))
                return false;
        }
    }
    const auto forEach = [&](const auto& visit) {
        forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int dofs) {
            visit(element.getID(), tangent, dofs);
        });
    };
    const MasslessRows massless(
        std::span<const double>(massDiagonal.data(), static_cast<std::size_t>(n)),
        std::span<const double>(diagonal.data(), static_cast<std::size_t>(n)), forEach);
    // The share of S that K_zz must outweigh for every mode to pass, and each mode's largest q.
    std::vector<long double> largest(condensed.size());
    double share = 0.0;
    for (std::size_t c = 0; c < condensed.size(); ++c) {
        const Condensed& mode = condensed[c];
        largest[c] = largestCondensedShift(mode.modalMass, mode.massWeighed, mode.allowed,
                                           mode.turnLimit, massless.weighedStiffness());
        if (!(largest[c] > 0.0L))
            return false;
        share = std::max(share, shareAsDouble(mode.weighed / largest[c]));
    }
    if (massless.holdsFloor(share, forEach))
        return true;
    // The held factor weighs the residual's own entries, not their bounds.
    if (assembled)
        return false;
    for (std::size_t c = 0; c < condensed.size(); ++c) {
        const std::optional<double> shift = shiftByHeldFactor(
            std::span<const long double>(residuals.data() + c * n, static_cast<std::size_t>(n)),
            massDiagonal);
        if (!shift || !(*shift <= largest[c]))
            return false;
    }
    return true;
}

// (K⁻¹)_zz, the inverse of K_zz less K_zm·K_mm⁻¹·K_mz, is no less than K_zz⁻¹: of the residual
// in the rows without mass alone, rᵀ·K⁻¹·r bounds r_zᵀ·K_zz⁻¹·r_z. The system's factor is of a
// K positive to within its digits, and the bound is taken twice over for their round-off.
std::optional<double> ModeCheck::shiftByHeldFactor(std::span<const long double> residual,
                                                   const Vector& massDiagonal) {
    constexpr double factorMargin = 2.0;
    const int n = massDiagonal.Size();
    if (!theSystem.holdsFactorsOfStiffness() || static_cast<int>(residual.size()) != n)
        return std::nullopt;
    Vector solution(n);
    for (int k = 0; k < n; ++k)
        if (!(massDiagonal(k) > 0.0))
            solution(k) = static_cast<double>(residual[k]);
    if (!theSystem.solveByStiffness(solution))
        return std::nullopt;
    long double weighed = 0.0L;
    for (int k = 0; k < n; ++k)
        if (!(massDiagonal(k) > 0.0))
            weighed += residual[k] * solution(k);
    const double shift = factorMargin * static_cast<double>(weighed);
    if (!(shift >= 0.0) || !std::isfinite(shift))
        return std::nullopt;
    return shift;
}

// A Rayleigh quotient ρ of a shape whose residual r = K·φ - ρ·M·φ is known lies within
// ‖r‖²/(δ·φᵀMφ) of an eigenvalue, δ the gap to the eigenvalues beside it, and within ‖r‖/‖φ‖ in
// the norm of M⁻¹ (Kato and Temple). Of K·φ in extended precision, element by element, the
// residual is the model's own, whatever the assembled K lost: a chain of bars from 1e-4 to 1e8
// and masses from 1 to 1e8 gave its first eigenvalue 1.8e-5 off, 3.333389e-13 for 3.333329e-13,
// within what a solution some ε·‖K‖ off may leave, and its residual tells so. A DOF without mass
// takes its residual as a force on its own stiffness, whose energy moves the quotient.
int ModeCheck::uncertainMode(double& bound, double& share, int& equation) {
    const bool failedBefore = systemFactorsFailed;
    const double givenBound = bound, givenShare = share;
    const int givenEquation = equation;
    const int mode = judgeUncertainty(bound, share, equation);
    if (systemFactorsFailed == failedBefore)
        return mode;
    // The eigen system's factors failed on the way: judged again as without them.
    bound = givenBound;
    share = givenShare;
    equation = givenEquation;
    return judgeUncertainty(bound, share, equation);
}

// Beside Lagrange multipliers, an iteration for the highest modes over the matrix that they
// border leaves those far below the highest short of digits that no solution some ε·‖K‖ off
// would lose: beside a mode of 1e8, a lattice's 3.541546e-06, its pendulum tied by equalDOF, came
// out 3.541538e-06 with success, as the Rayleigh quotient of its shape, of K·φ in extended
// precision, does too. Its residual weighed by each DOF's mass tells so, as of a refined mode.
bool ModeCheck::unsettledFarBelowHighest() {
    if (lowest || multipliers.Size() == 0)
        return false;
    const Vector solved = eigenvalues, diagonal = stiffnessDiagonal;
    std::vector<long double> products = exactProducts;
    refineEigenvalues();
    const std::vector<bool> unsettled = unsettledHighestModes();
    eigenvalues = solved;
    exactProducts.swap(products);
    stiffnessDiagonal = diagonal;
    return std::find(unsettled.begin(), unsettled.end(), true) != unsettled.end();
}

// Of the highest modes, those far below the highest found whose residual of the elements' K·φ,
// weighed by each DOF's mass, or by its stiffness where it has none, bounds the eigenvalue to fewer
// than the digits given.
std::vector<bool> ModeCheck::unsettledHighestModes() {
    constexpr double digitsGiven = 1e-7;
    // Within this share of the highest found, a solution's residual of the digits of the largest
    // leaves a mode its digits: beside penalties of 1e48, the highest of a lattice's eight, 1e40,
    // is right, though no factor of K bounds it.
    constexpr double farBelow = 1e-6;
    const int n = shapes.noRows(), numModes = shapes.noCols();
    std::vector<bool> unsettled(numModes, false);
    if (lowest || stiffnessDiagonal.Size() != n ||
        exactProducts.size() != static_cast<std::size_t>(n) * numModes)
        return unsettled;
    double highest = 0.0;
    for (const double value : eigenvalues)
        if (value != infiniteEigenvalue && std::isfinite(value))
            highest = std::max(highest, std::abs(value));
    const Vector massDiagonal = heldDiagonalOfMass();
    for (int j = 0; j < numModes; ++j) {
        const double value = eigenvalues(j);
        const double modalMass = dot(shapes, j, massProducts, j);
        if (value == infiniteEigenvalue || !std::isfinite(value) || !(modalMass > 0.0) ||
            !(std::abs(value) <= farBelow * highest))
            continue;
        unsettled[j] = !(residualByMass(j, massDiagonal) <= digitsGiven * std::abs(value));
    }
    return unsettled;
}

long double ModeCheck::residualByMass(int j, const Vector& massDiagonal) const {
    const int n = shapes.noRows();
    const double value = eigenvalues(j);
    long double weighed = 0.0L;
    for (int k = 0; k < n; ++k) {
        const long double r = exactProducts[static_cast<std::size_t>(j) * n + k] -
                              static_cast<long double>(value) * massProducts(k, j);
        const double weight =
            massDiagonal(k) > 0.0 ? massDiagonal(k) : std::abs(stiffnessDiagonal(k));
        if (weight > 0.0)
            weighed += r * r / weight;
    }
    return std::sqrt(weighed / dot(shapes, j, massProducts, j));
}

namespace {
#if defined(__x86_64__) && defined(__GNUC__)
template <class Factor>
[[gnu::target("avx2,fma")]] void
refinedSolvesWide(const Factor& factor, std::span<const std::vector<long double>* const> forces,
                  std::span<std::vector<DoubleWord>> solutions);
#endif
} // namespace

int ModeCheck::judgeUncertainty(double& bound, double& share, int& equation) {
    constexpr double digitsGiven = 1e-6;
    gapCountDeferred = false;
    // Of a shape, the square of the sine of its angle to its eigenvector's space: some 1e-3 of
    // its largest entry.
    constexpr double shapeDigits = 1e-6;
    // As `gapOf`, eigenvalues within this share of a mode are of its cluster.
    constexpr double clusterWidth = 1e-6;
    // As `provenGap`, the shapes of eigenvalues within this share of each other are one space.
    constexpr double shapesShare = 1e-4;
    shapeTurn = 0.0;
    zerosBeyondMotions = false;
    zeroBelowApart = 0.0;
    boundAsZero.clear();
    zeroWithinBound.assign(shapes.noCols(), false);
    enclosures.assign(shapes.noCols(), std::nullopt);
    judgedSolutions.assign(shapes.noCols(), std::nullopt);
    // A mode refused before its residual is measured has none to name.
    share = std::numeric_limits<double>::quiet_NaN();
    equation = -1;
    const int n = shapes.noRows(), numModes = shapes.noCols();
    closestShare = 0.0;
    withinDigits = false;
    if (exactProducts.size() != static_cast<std::size_t>(n) * numModes)
        return -1;
    // Beside Lagrange multipliers only K⁻¹ weighs a residual: the constraints' forces are taken
    // out of it, and K⁻¹ of the DOFs, unconstrained, weighs no less than that of the motions
    // that the constraints allow.
    // Of the highest modes, a solver's residual is small against the K·φ of the stiff parts, its
    // shapes converged to the digits of the largest: weighed by each DOF's mass, or its stiffness
    // where it has none, the residual that the modes far below the largest keep may move them
    // where no round-off of K would. Of a lattice's highest seven under -fullGenLapack, beside a
    // bar of 1e8, the fifth came out 3.094363e-06 for 3.094382e-06 with success, its residual
    // 3e-11 of |K·φ|.
    const std::vector<bool> unsettled = unsettledHighestModes();
    const auto doubtful = [&](int j) {
        return mayHaveLostDigits(j) || (byElements && eigenvalues(j) != infiniteEigenvalue) ||
               unsettled[j];
    };
    std::vector<bool> doubtfulModes(numModes);
    bool anyDoubtful = false;
    for (int j = 0; j < numModes; ++j) {
        doubtfulModes[j] = doubtful(j);
        anyDoubtful = anyDoubtful || doubtfulModes[j];
    }
    if (anyDoubtful && boundedByMass(doubtfulModes))
        return -1;
    const StiffnessFactor none;
    const StiffnessFactor* held = anyDoubtful ? &positiveFactor() : &none;
    // Where σ·M holds more than the motions that strain nothing, K with one DOF of each held
    // bounds the modes in their place, as K⁺ does the residuals taken without them: beside a
    // bar of 1e30 that equalDOF tied across a bar of 0, σ·M of a free chain's factor held its
    // soft modes of 9.9e-9 and 2e-6 with its translation, and a σ below them left the
    // translation's pivot 0.04 of the multiplier's unit of 1e30; every solver's modes were
    // refused. So too where no factor formed beside multipliers: see `factorHoldingMotions`.
    if (anyDoubtful && !withoutMotionsHeld && (held->empty() || held->shift != 0.0) &&
        !rigidMotions().usable)
        if (const StiffnessFactor& holding = factorHoldingMotions(); !holding.empty()) {
            held = &holding;
            motionsHeldTaken = true;
        }
    // Beside Lagrange multipliers where no factor of K formed, the dense solution's eigenvalue
    // tells a lowest mode's digits only where what a backward-stable solution leaves of an
    // eigenvalue, ε·‖K‖ over the shape's modal mass, is within them: beyond that it is its own
    // shape's quotient, however wrong the shape, and the refined quotient agrees with it. There
    // the factor with the stiff bars held apart and the multipliers' rows bordering it, or that of
    // the tied model, weighs the residual within the constraints, and where neither forms the mode
    // is refused: beside a bar of 3.5e56 that round-off made rigid with the light node beside it,
    // the dense solution held that node still, and a heavy node's mode of 0.02 on its bar came out
    // 0.0200001 with success, its quotient 3.5e-18 from the solution's and that level 3e30; so
    // weighed, it lies within 2e-7 of an eigenvalue, 1e-5 of itself.
    const auto movedWithinSolution = [&](int j) {
        if (!theSystem.solvesWholePencil() || j >= solvedEigenvalues.Size())
            return false;
        const double value = eigenvalues(j), move = std::abs(value - solvedEigenvalues(j));
        return move * move <= allowedDistance(std::abs(value)) * gapOf(j);
    };
    const auto provenBySolution = [&](int j) {
        return zeroLevel(j) <= allowedDistance(std::abs(eigenvalues(j)));
    };
    const auto movesAsZero = [&](int j) {
        return weighedAsZero(j) && motionsStrainingNothing().motions.noCols() > 0 &&
               shareBeyondRigidMotions(j) < leastShare;
    };
    if (lowest && anyDoubtful && !byElements && !constraintForces.empty() && held->empty() &&
        !held->tooLarge && !held->roundOffOutweighs) {
        bool unproven = false;
        for (int j = 0; !unproven && j < numModes; ++j)
            unproven = doubtful(j) && dot(shapes, j, massProducts, j) > 0.0 && !isRigidMotion(j) &&
                       !movesAsZero(j) && movedWithinSolution(j) && !provenBySolution(j);
        if (unproven) {
            // The tied model's factor in place of one whose σ·M holds a motion alone, or whose σ
            // lies far below the modes, which weighs their residuals by σ.
            if (!borderedBesideMoves) {
                borderedBesideMoves = factorBesideStiffBars();
                if (!borderedBesideMoves->borderedDefinite)
                    if (StiffnessFactor tied = factorOfTiedModel(); !tied.empty())
                        borderedBesideMoves = std::move(tied);
            }
            if (!borderedBesideMoves->empty())
                held = &*borderedBesideMoves;
        }
    }
    // Where the elements' K keeps what round-off ate only for the modes as the solver gave them,
    // beside a stiffness some 1e28 times the soft ones, σ·M of K - σ·M outweighs the soft DOFs'
    // pivots, which pass for motions that only σ·M holds, and only the factor of K itself bounds a
    // mode: beside a bar of 1e30, the lowest five modes of a chain came out 38.91931 262.0807 ...
    // for 0.9569452 6.974521 ... with success, the modes nearest 0 taken out of every residual.
    // Not where the motions that σ·M holds are those that the search found, which the residuals
    // are taken without: see `motionsHeldByShift`.
    if (byUnshiftedFactor && anyDoubtful &&
        (held->empty() || (held->shift != 0.0 && !motionsHeldAreFound() &&
                           !(held->bordered && held->borderedDefinite))))
        for (int j = 0; j < numModes; ++j)
            if (doubtfulModes[j]) {
                bound = std::numeric_limits<double>::infinity();
                return j;
            }
    // Of K - σ·M, the residual is taken in the space M-orthogonal to K's rigid-body motions Ψ,
    // where K is positive: a shape that holds a share c of such a motion has its residual
    // c·λ·M·ψ along it, which (K - σ·M)⁻¹ weighs by 1/|σ|: beside a tie of a free chain, its
    // highest modes were refused for c of 1e-8, which moves their quotients by c². Where K has
    // more motions that strain nothing than those, as a mechanism's, the residual is weighed as
    // where no factor is held.
    // Where the search found no such motion, as of a mass that swings free on a bar hung from a
    // frame, the modes found at the round-off of 0, as many as the motions that only σ·M holds in
    // the factor, stand for them: beside members 1e13 times as stiff as the springs under the
    // frame, the second mode came out 5e-6 off, mixed with the third, and passed within the weight
    // of each DOF's own stiffness.
    std::optional<RigidMotions> zeroModes;
    if (!held->empty() && held->shift != 0.0 && !rigidMotions().usable) {
        zeroModes = foundZeroModes(held->tinyPivots);
        // Beside Lagrange multipliers no other weight bounds a doubtful mode: there the factor
        // weighs the residual whole, which bounds it, if widely by the shares of those motions.
        // Beside bars of 1e30 and 1e40 that equalDOF tied, two of a chain's modes asked and two
        // motions held by σ·M, the second came out 1.877600e-02 for 1.000098e-02 with success.
        // Not the factor beside stiff bars, whose K holds no such motion: its σ lies below every
        // eigenvalue, and K - σ·M weighs the residual whole.
        if (!zeroModes && constraintForces.empty() &&
            !(held->bordered && held->borderedDefinite &&
              motionsStrainingNothing().motions.noCols() == 0))
            held = &none;
    }
    const RigidMotions& deflation = zeroModes ? *zeroModes : rigidMotions();
    const StiffnessFactor& factor = *held;
    const bool constrained = !constraintForces.empty();
    // Beside Lagrange multipliers no other weight bounds a doubtful mode. Past the size that the
    // check factors, a mode whose digits a solution may have moved is refused, as without them,
    // but for a rigid-body motion: a mesh of 60 by 60 quads on supports that multipliers held,
    // beside a zone 1e15 times as stiff, gave its first mode 0.1360295 for 0.1357716 with success.
    // So too where the stiff parts' round-off gives the rigid-body motions a stiffness that no
    // shift tells from the modes': a free beam beside a member of 1e25, its end tied by equalDOF,
    // gave 22270.75 and 662893.5 for 22256.87 and 647576.3 with success. The highest modes lie
    // far above those motions, and are judged by the count above them.
    if (constrained && factor.empty()) {
        if (byElements)
            return 0;
        for (int j = 0; (factor.tooLarge || (lowest && factor.roundOffOutweighs)) && j < numModes;
             ++j)
            if (doubtful(j) && dot(shapes, j, massProducts, j) > 0.0 && !isRigidMotion(j)) {
                bound = std::numeric_limits<double>::infinity();
                return j;
            }
        // Of the lowest modes of a solution of the whole pencil, a quotient that moved from the
        // solver's eigenvalue by δ is of a shape that the solution left some δ/g off its mode, g
        // the gap to the modes beside it, and so some δ²/g off itself, which no factor bounds
        // here: beside a post of 1e40, the dense solution's 1.270450e-07 of a lattice held by
        // multipliers came out of the refinement 1.344745e-07 for 1.341354e-07, with success. A
        // mode of 0 to what such a solution leaves of it is judged as those are, where the model
        // has motions that strain nothing: else no mode is 0, and a quotient within the
        // round-off of the stiff parts' is no mode's either. Beside bars of 1e40 and 1e30 whose
        // round-off ate a bar of 1 at a chain's tie, the dense solution's -1.1e20 came out of the
        // refinement 1.243735e+10, a shape that stretched the bar of 1e30 by 1.1e-6 of itself,
        // and passed as 0 to that round-off, with success, where the chain's mode is 9.998e-07.
        // Such a mode is one of 0 only where its shape lies among those motions: of a chain tied
        // by multipliers beside bars of 2e53 and 2e61, whose lowest two are 0 and 222.2222 within
        // their round-off of 0, a dense solution may give either part alone, and with 4 units of
        // round-off of its largest motion in the part held still, the second came out of the
        // refinement 5.400598e+31 and passed as 0 with success. Of an iteration, whose
        // eigenvalue tells nothing of the whole pencil, nothing bounds such a mode: beside a bar
        // of 7.25e76 to a support that a multiplier held, the lowest of ten modes of a lattice
        // that the iteration gave with the same round-off in their shapes came out 0 1.643217e+11
        // 5.753109e+11 ... for 0 7.570899e-04 1.104652e-02 ... with success.
        for (int j = 0; lowest && j < numModes; ++j) {
            if (doubtful(j) && dot(shapes, j, massProducts, j) > 0.0 && !isRigidMotion(j) &&
                !movesAsZero(j) && !(movedWithinSolution(j) && provenBySolution(j))) {
                bound = std::numeric_limits<double>::infinity();
                return j;
            }
        }
        // The count above the highest modes proves none missed, not the digits of a quotient
        // that moved from the solver's eigenvalue where the shape is far from any mode's: beside a
        // bar of 1e30 a shape that held 5e-11 of the bar's own mode, which moved its quotient by
        // that squared times 5e29, gave it 1.501176e+12 where the solver's 1.5e12 was right, its
        // residual weighed by each DOF's mass 2.4e19. A quotient that moved beyond the digits
        // given, but by less than half of itself, of a shape whose residual so weighed is beyond
        // its eigenvalue, is refused. One that moved further stands only where its residual so
        // weighed bounds it to the digits given: beside a bar of 1e30, the iteration's
        // -3.590694e+30 for the bar's own mode of 5e29 came out of the refinement 4.038036e+26, its
        // residual as large. So too where it moved to 0 or from it against the other modes: no
        // count tells such a mode from one of 0, and its quotient is no eigenvalue's but for that
        // bound, unless it is a mode of 0 to what a backward-stable solution leaves of it whose
        // shape lies among the motions that strain nothing, as of the lowest modes. Beside a bar
        // of 3.5e94 between tied nodes, a lattice's mode of 1.5e17, a light node's on a bar of
        // 1.5e10, came out of the dense solution 9.324546e+75 and of the refinement 8.987927e+71,
        // below 1e-6 of the highest, 7.6e78, and passed as moved to 0, with success; the modes of
        // 0 among a lattice's ten came out within the round-off of 0 from -8.19097 and -2.9e-4.
        // Nor is a mode of 0 among the highest where the model has as many eigenvalues beyond
        // the motions that strain nothing as were asked: beside a bar of 7.25e85 whose own mode
        // is the highest, a chain's two free parts held by multipliers gave of the iteration
        // 1.684997e+66 and of the refinement 8.885664e+55, a shape among those motions, and it
        // passed as the second highest with success, where that is 3e5.
        const Vector massDiagonal = lowest ? Vector() : heldDiagonalOfMass();
        const auto zeroAmongHighest = [&] {
            const int finite = finiteEigenvalues();
            return finite < 0 || finite - motionsStrainingNothing().motions.noCols() < numModes;
        };
        const auto quotientUnproven = [&](int j) {
            const double value = eigenvalues(j), solved = solvedEigenvalues(j);
            const double move = std::abs(value - solved);
            if (move <= allowedDistance(std::abs(value)))
                return false;
            const long double residual = residualByMass(j, massDiagonal);
            if (move < 0.5 * std::max(std::abs(value), std::abs(solved)))
                return !(residual <= std::abs(value));
            const bool asZero = weighedAsZero(j) &&
                                motionsStrainingNothing().motions.noCols() > 0 &&
                                shareBeyondRigidMotions(j) < leastShare && zeroAmongHighest();
            return !asZero && !(residual <= allowedDistance(std::abs(value)));
        };
        for (int j = 0; !lowest && stiffnessDiagonal.Size() == n && j < numModes &&
                        j < solvedEigenvalues.Size();
             ++j)
            if (doubtful(j) && dot(shapes, j, massProducts, j) > 0.0 && !isRigidMotion(j) &&
                quotientUnproven(j)) {
                bound = std::numeric_limits<double>::infinity();
                return j;
            }
        return -1;
    }
    // Where K strains every motion, as the search for those that it leaves free tells, but no
    // factor of it keeps its digits, the round-off of its stiff parts outweighs the soft ones
    // beside them, and no inverse of K bounds a mode: the girder of a portal on springs of 0.0017
    // to 0.18, 1e12 times as stiff as its columns, has the columns of its stiffness in extended
    // precision some 1e-19 of it, 3e-3, off, which left K of the elements not positive, and the
    // lowest three modes came out 0.01473210 0.02162990 0.03832431 for 0.001795384 0.02587499
    // 0.04078155 with success, within the weight of each DOF's own stiffness. Not where a mode
    // found is 0 to the digits of the highest, as of masses that swing free on their bars, nor
    // where one lies below 0 and an element's own stiffness is not positive, as of a tangent past
    // buckling: K need not be positive there. Nor, beside such an element, where the modes are the
    // highest: those below them may lie below 0, as the lowest of a frame past its buckling load
    // under gravity, whose highest 28 modes of 30 beside penalties of 1e12 were refused.
    double highestFound = 0.0;
    // Of the lowest modes, one this share of the highest found or below is far below it.
    constexpr double farBelowHighest = 1e-8;
    for (const double value : eigenvalues)
        if (value != infiniteEigenvalue && std::isfinite(value))
            highestFound = std::max(highestFound, std::abs(value));
    const bool unfactored =
        factor.empty() && !factor.tooLarge && anyDoubtful &&
        std::none_of(eigenvalues.begin(), eigenvalues.end(),
                     [&](double value) {
                         return std::abs(value) <=
                                std::numeric_limits<double>::epsilon() * highestFound;
                     }) &&
        motionsStrainingNothing().motions.noCols() == 0 && motionsSought &&
        ((lowest && std::none_of(eigenvalues.begin(), eigenvalues.end(),
                                 [](double value) { return value < 0.0; })) ||
         elementsSemiDefinite(std::vector<bool>(n, false)));
    // Where K held along its motions that strain nothing refused a mode, and the modes are judged
    // again without it as neither K nor K - σ·M formed a factor, the weight of each DOF's own
    // stiffness is no bound: of K positive beyond those motions, (K⁻¹)_kk is no less than 1/K_kk,
    // and a residual along a soft mode, whose DOFs move together, is resisted by that mode's
    // stiffness alone. Beside a bar of 3.5e9 the weight of each DOF took a lattice's fourth mode,
    // 1.394505e-11, as 2.5e-18 off, where it is 2.1e-17 off, and it passed with success.
    const bool heldRefused = factor.empty() && !factor.tooLarge && anyDoubtful &&
                             withoutMotionsHeld && positiveFactor().empty() &&
                             motionsStrainingNothing().motions.noCols() > 0;
    const Vector massDiagonal = heldDiagonalOfMass();
    // Where no factor weighs a residual, the stiffness of its own DOF does, as a strain of that
    // DOF alone. Where that diagonal is a bar's, beyond the digits of the softest share that went
    // into it, the bar resists only the residual that strains it, uᵀr along its unit axis u over
    // its DOFs; the rest moves the DOF with the bar's other end, which only the soft shares that
    // round-off ate resist, and the softest weighs it. Beside bars of 1e30 and 1e14 a lattice
    // that turns about its pin, its turn held by the eaten stiffness in the assembled K, came out
    // 9.999997e-07 5.8 for 0 2.101822 with success, the force of 29 at the stiff bar's end
    // weighed by 1e30. So too where the shape moves the DOF with the bar: the pair moves as one,
    // and beside a bar of 2e34 whose round-off ate the diagonal's share of 2.7e11 at both ends, a
    // lattice's third highest mode came out 9.280822e+11 for 9.280848e+11 with success, the force
    // of 2e9 on the pair weighed by 2e34. What supports the bar's DOFs resists the rest only
    // where the bar's axis lies along one DOF at each end or holds one node alone: a bar across a
    // lattice's bay turns about its other end, whatever holds that end, and beside a penalty of
    // 1e50 at the pin of a bar of 5e44 whose round-off ate the stiffness of 700 at its free end,
    // a node's mode on a bar of 0.02 to that end came out 5.714286e-04 for 5.714149e-04 with
    // success, the force at that end weighed by the penalty.
    constexpr double eatenShare = 64 * std::numeric_limits<double>::epsilon();
    constexpr double heldStill = 1e-8;
    std::vector<double> softestShare, supportShare;
    // Of each such DOF, the equations of its stiffest bar and the bar's axis at them.
    std::vector<std::vector<std::pair<int, double>>> barAxis;
    if (factor.empty() && anyDoubtful) {
        softestShare.assign(n, std::numeric_limits<double>::infinity());
        supportShare.assign(n, 0.0);
        std::vector<double> stiffest(n, 0.0);
        // Of each DOF, the elements whose share round-off did not eat: where two stiff bars meet,
        // as in a chain of them, the residual that strains the other is not the first's to weigh.
        std::vector<int> stiffShares(n, 0);
        forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int size) {
            const ID& id = element.getID();
            int equations = 0;
            for (int a = 0; a < size; ++a)
                equations += id(a) >= 0 && id(a) < n ? 1 : 0;
            for (int a = 0; a < size; ++a)
                if (const double share = std::abs(tangent(a, a));
                    id(a) >= 0 && id(a) < n && share > 0.0) {
                    softestShare[id(a)] = std::min(softestShare[id(a)], share);
                    stiffest[id(a)] = std::max(stiffest[id(a)], share);
                    if (equations == 1)
                        supportShare[id(a)] += share;
                    if (share > eatenShare * std::abs(stiffnessDiagonal(id(a))))
                        ++stiffShares[id(a)];
                }
        });
        forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int size) {
            const ID& id = element.getID();
            int pivot = -1;
            for (int a = 0; a < size; ++a)
                if (id(a) >= 0 && id(a) < n && tangent(a, a) == stiffest[id(a)] &&
                    softestShare[id(a)] <= eatenShare * std::abs(stiffnessDiagonal(id(a))) &&
                    (pivot < 0 || tangent(a, a) > tangent(pivot, pivot)))
                    pivot = a;
            if (pivot < 0 || !isBar(tangent, size))
                return;
            // Of its DOFs that are equations: a support's stands still.
            double length = 0.0;
            for (int a = 0; a < size; ++a)
                if (id(a) >= 0 && id(a) < n)
                    length += tangent(a, pivot) * tangent(a, pivot);
            length = std::sqrt(length);
            std::vector<std::pair<int, double>> axis;
            for (int a = 0; a < size; ++a)
                if (id(a) >= 0 && id(a) < n && tangent(a, pivot) != 0.0)
                    axis.emplace_back(id(a), tangent(a, pivot) / length);
            if (barAxis.empty())
                barAxis.resize(n);
            for (int a = 0; a < size; ++a)
                if (id(a) >= 0 && id(a) < n && tangent(a, a) == stiffest[id(a)] &&
                    softestShare[id(a)] <= eatenShare * std::abs(stiffnessDiagonal(id(a))) &&
                    stiffShares[id(a)] == 1)
                    barAxis[id(a)] = axis;
        });
    }
    // Of the lowest modes of a model that strains every motion, where no factor formed, the weight
    // of each DOF's own diagonal bounds nothing once a stiff bar ties DOFs that the shape moves as
    // one: K resists their common motion by the soft parts beside them alone. Beside a bar of 7e56
    // on a support's penalty of 1e50, two masses tied by a bar of 7e8 move together on bars of
    // 3.5e-5 and 7e-4 alone, and under RCM and BandSPD the first mode came out 2.693622e-13 for
    // 2.693619e-13 with success; a shape of node 2's mode of 4e-9 that held 1.7e-7 of the pair's
    // modal mass passed 4.006238e-09, its residual at the pair weighed by 7e8. Where the factor of
    // K - σ·M with the stiff bars held apart forms, its count proving no eigenvalue below σ, it
    // weighs each such residual as K does, and a mode beyond the digits given by that weight is
    // refused, whatever the diagonal's.
    // Beside a part that moves freely, σ·M holds its motions in that factor as it holds every other
    // DOF, and a shape that moves no such part is weighed by it as without that part: beside a
    // lone node of mass 1 elsewhere, the shape of 4e-9 that held 1e-4 of the pair's mode passed
    // 4.000371e-09 with success, each DOF's own stiffness weighing its residual. A shape that
    // moves a free part is left to the weights below, as the motions' round-off there moves what
    // that factor gives; so is every shape where σ lies far below the modes, whose bound proves
    // nothing of them: beside a free part that a bar of 1e300 holds together, a chain's mode of
    // 100 under penalties of 1e100, right, was refused by the factor at σ = -2.2e290.
    const StiffnessFactor* tiedFactor = nullptr;
    // Of each equation, whether a motion that strains nothing moves its part; none without them.
    std::vector<bool> movesFreely;
    bool besideFreeParts = false;
    if (factor.empty() && !factor.tooLarge && anyDoubtful && lowest && !constrained &&
        !unfactored && multipliers.Size() == 0) {
        const Matrix& freeMotions = motionsStrainingNothing().motions;
        besideFreeParts = freeMotions.noCols() > 0;
        bool anyHeld = freeMotions.noCols() == 0;
        if (!anyHeld && freeMotions.noRows() == n) {
            const std::vector<int>& partOf = equationParts();
            if (static_cast<int>(partOf.size()) == n) {
                std::vector<bool> freePart(static_cast<std::size_t>(std::max(numParts, 0)), false);
                for (int k = 0; k < n; ++k)
                    for (int l = 0; l < freeMotions.noCols(); ++l)
                        if (freeMotions(k, l) != 0.0 && partOf[k] >= 0 && partOf[k] < numParts)
                            freePart[partOf[k]] = true;
                movesFreely.assign(n, true);
                for (int k = 0; k < n; ++k)
                    if (partOf[k] >= 0 && partOf[k] < numParts && !freePart[partOf[k]])
                        movesFreely[k] = false;
                anyHeld =
                    std::find(movesFreely.begin(), movesFreely.end(), false) != movesFreely.end();
            }
        }
        if (anyHeld) {
            if (!factorBesideTies)
                factorBesideTies = factorBesideStiffBars();
            if (!factorBesideTies->empty() && (!besideFreeParts || factorBesideTies->nearModes))
                tiedFactor = &*factorBesideTies;
        }
    }
    // Whether the shape of mode `j` moves a part that moves freely beyond what holds it still.
    const auto movesFreePart = [&](int j) {
        if (!besideFreeParts)
            return false;
        if (movesFreely.empty())
            return true;
        double largest = 0.0, freeMost = 0.0;
        for (int k = 0; k < n; ++k) {
            largest = std::max(largest, std::abs(shapes(k, j)));
            if (movesFreely[k])
                freeMost = std::max(freeMost, std::abs(shapes(k, j)));
        }
        return !(freeMost <= heldStill * largest);
    };
    std::vector<bool> unprovenBesideTies(numModes, false);
    std::vector<double> tiedDistance(numModes, 0.0);
    std::vector<long double> modeResidual(barAxis.empty() ? 0 : n);
    std::vector<double> distance(numModes, 0.0);
    // The squared sine of the angle in M between a shape and the space of its eigenvalue, or of
    // its cluster's, where K⁻¹ weighs the residual.
    std::vector<double> turn(numModes, 0.0);
    std::vector<int> weighsMost(numModes, -1);
    std::vector<double> residualShare(numModes, 0.0);
    std::vector<bool> supported(numModes, false);
    std::vector<long double> residual(factor.empty() ? 0 : n);
    Vector unconstrained(constrained ? n : 0);
    // Of K, or of K held along its motions, refined in double words, the residuals of the modes
    // that it weighs are solved four side by side, each lane to the bit as one alone; a mode
    // takes its solution where the residual that it is judged by is the one solved, by the same
    // factor.
    std::vector<std::vector<long double>> presolvedFor(numModes);
    std::vector<std::vector<DoubleWord>> presolved(numModes);
    std::optional<std::vector<double>> aloneStiffness;
    const bool byOwnK = !factor.heldMotions && factorOfK && &factor == &*factorOfK &&
                        !(borderedBesideMoves && &factor == &*borderedBesideMoves) &&
                        factor.shift == 0.0;
    const bool refinedFailedBefore = refinedFailed;
#if defined(__x86_64__) && defined(__GNUC__)
    if ((factor.heldMotions || byOwnK) && factor.refined && !factor.bordered &&
        !factor.approximate() && !constrained && hasWideFusedVectors() &&
        (!factor.pivotWords.empty() ||
         factor.placesOfWords.start.size() == static_cast<std::size_t>(n) + 1)) {
        std::vector<int> taken;
        for (int j = 0; j < numModes; ++j) {
            const double value = eigenvalues(j);
            if (!doubtful(j) || !(dot(shapes, j, massProducts, j) > 0.0) ||
                !(value - factor.shift > 0.0))
                continue;
            std::vector<long double>& r = presolvedFor[j];
            r.resize(n);
            for (int k = 0; k < n; ++k)
                r[k] = exactProducts[static_cast<std::size_t>(j) * n + k] -
                       static_cast<long double>(value) * massProducts(k, j);
            if (factor.holdsMotions() && !(zeroModes && shareBeyond(*zeroModes, j) < 0.5))
                deflation.deflate(r);
            taken.push_back(j);
        }
        // A residual alone is solved alone, in fewer instructions than four lanes take.
        constexpr std::size_t width = 4;
        for (std::size_t from = 0; from + 1 < taken.size(); from += width) {
            const std::size_t lanes = std::min(width, taken.size() - from);
            std::array<const std::vector<long double>*, width> forces{};
            std::array<std::vector<DoubleWord>, width> solutions;
            for (std::size_t lane = 0; lane < lanes; ++lane)
                forces[lane] = &presolvedFor[taken[from + lane]];
            refinedSolvesWide(factor, std::span(forces.data(), lanes),
                              std::span(solutions.data(), lanes));
            for (std::size_t lane = 0; lane < lanes; ++lane)
                presolved[taken[from + lane]] = std::move(solutions[lane]);
        }
    }
#endif
    // Whether the residual of mode j is the one solved before, to the bit.
    const auto solvedBefore = [&](int j) {
        const std::vector<long double>& r = presolvedFor[j];
        if (presolved[j].empty() || r.size() != residual.size())
            return false;
        for (std::size_t k = 0; k < r.size(); ++k)
            if (!(r[k] == residual[k]) || std::signbit(r[k]) != std::signbit(residual[k]))
                return false;
        return true;
    };
    for (int j = 0; j < numModes; ++j) {
        const double value = eigenvalues(j);
        const double modalMass = dot(shapes, j, massProducts, j);
        if (!doubtful(j) || !(modalMass > 0.0))
            continue;
        // The count that proves the gap above the highest mode found costs a factor: where K⁻¹
        // weighs the residual, the mode is judged first as if an eigenvalue not found lay just
        // beyond its cluster, and counted only where that leaves it uncertain: where the count is
        // not formed, as beyond its size, its attempt took 1.3 % of eigen 1 of the building of 12
        // rigid floors.
        const bool deferred =
            !residual.empty() && value - factor.shift > 0.0 && !provenShare && countsGap(j);
        const double gap = deferred ? clusterWidth * std::abs(value) : provenGap(j);
        // Of the highest modes, the lowest found has below it eigenvalues not found, and the gap
        // to those found above bounds it only where the pivots of K - s·M, s below it, count no
        // more above s than were found there; where they count more, only the residual's own
        // length bounds it. The highest five modes of a free chain beside a bar 1e9 times as
        // stiff gave the lowest 1.199943e-04 for 1.199999e-04 with success, its bound taken with
        // the gap of 46 above it where 0 lies 1.2e-4 below.
        const bool belowUnfound =
            !lowest && numModes < n &&
            std::none_of(eigenvalues.begin(), eigenvalues.end(), [&](double other) {
                return std::isfinite(other) && other < value - clusterWidth * std::abs(value);
            });
        // Of the highest modes, the shapes of eigenvalues within `shapesShare` of each other are
        // given as one space, and a shape may be any of it: a shape's turn is judged toward the
        // eigenvalues beyond it, the found ones and, where none found lies below that space,
        // those that the count proves below it. Of a frame's highest four under penalties of 1e12,
        // its first two 2.4e-6 apart, the dense solution gave their space to 1.6e-9 and each shape
        // turned within it by 2.3e-3 toward the other, which their residuals can tell apart only
        // to some 1e-3, and the call was refused.
        const double shapeGap = lowest ? gap : std::max(gap, gapOf(j, shapesShare));
        const bool spaceAtBottom =
            !lowest && numModes < n &&
            std::none_of(eigenvalues.begin(), eigenvalues.end(), [&](double other) {
                return std::isfinite(other) && other < value - shapesShare * std::abs(value);
            });
        const auto spaceGapOf = [&](int mode) {
            return std::max(gapOf(mode), gapOf(mode, shapesShare));
        };
        double below = shapeGap;
        if (belowUnfound) {
            below = gapBelowHighest(j, shapeGap);
        } else if (spaceAtBottom && shapeGap > gap) {
            // The count proves the gap below the lowest found, which lies below this one.
            int lowestFound = j;
            for (int i = 0; i < numModes; ++i)
                if (std::isfinite(eigenvalues(i)) && eigenvalues(i) < eigenvalues(lowestFound))
                    lowestFound = i;
            below = value - eigenvalues(lowestFound) +
                    gapBelowHighest(lowestFound, spaceGapOf(lowestFound));
        }
        const double apartBelow = belowUnfound ? std::min(below, gap) : gap;
        const double spaceApart = std::min(below, shapeGap);
        long double inertial = 0.0L, elastic = 0.0L, residualSquared = 0.0L, productSquared = 0.0L;
        long double largest = -1.0L;
        for (std::size_t k = 0; k < modeResidual.size(); ++k) {
            modeResidual[k] =
                exactProducts[static_cast<std::size_t>(j) * n + k] -
                static_cast<long double>(value) * massProducts(static_cast<int>(k), j);
        }
        for (int k = 0; k < n; ++k) {
            const long double product = exactProducts[static_cast<std::size_t>(j) * n + k];
            const long double r = product - static_cast<long double>(value) * massProducts(k, j);
            residualSquared += r * r;
            productSquared += product * product;
            if (!residual.empty())
                residual[k] = r;
            long double weight = 0.0L;
            // Beside a stiff part the residual stands for a strain that its own stiffness
            // resists, whose energy is what it moves the quotient by.
            double stiffness = std::abs(stiffnessDiagonal(k) - value * massDiagonal(k));
            // Where the DOF's inertia at the quotient outweighs its own stiffness, K - ρ·M is no
            // stiffness there, and the distance of its diagonal from 0 bounds nothing: only the
            // mass weighs that residual. Of a lattice's highest five under penalties of 1e20, the
            // third came out 7.08045e+21 for 7.080460e+21 with success, the force on a DOF of
            // mass 0.15 tied by the penalty weighed by 9.6e20, the inertia less the penalty.
            // So too, of the lowest modes where no factor of K weighs
            // the residual, at a DOF whose residual stands clear of the round-off of its own
            // K·φ: that force is no strain of the DOF alone, and its own stiffness bounds nothing
            // of what the soft parts behind it carry. Beside bars of 1e30 and 1e20, no factor of
            // a lattice's K formed, and its second mode, weighed so, passed 2.644727e-07 for
            // 2.642346e-07 with success, where K - σ·M weighs that residual some 1e4 times as
            // much. So too of the standard problem, whose M is the identity: beside an inclined
            // bar of 1e14 among bars of 1-1e3, a free truss's sixth mode passed 0.2974274 for
            // 0.2974252 with success under -symmBandLapack -standard, weighed by the stiffness of
            // each DOF, where the generalized problem of the same K and M refined it.
            // Where the DOF is held by stiffness of its own alone, a support's penalty, that
            // stiffness is a part of K, the rest of K positive beside it, and K⁻¹ weighs the
            // force on it by no more than its inverse, whatever lies behind it. Of the standard
            // problem, beside a tie's penalty of 1e50 on a free bar, a chain's mode of 1 whose
            // shape lacked the 1e-50 that the support's penalty of 1e50 holds beside it was
            // weighed by its mass and refused as moved by 1 of itself.
            const bool clearOfRoundOff =
                lowest && residual.empty() &&
                std::abs(r) > 1e3 * std::numeric_limits<double>::epsilon() * absoluteProducts(k, j);
            double heldAlone = 0.0;
            if (clearOfRoundOff && !generalized && !constrained) {
                if (!aloneStiffness)
                    aloneStiffness = stiffnessHoldingAlone();
                heldAlone = (*aloneStiffness)[k] - std::abs(value) * massDiagonal(k);
            }
            const bool inertiaOutweighs =
                massDiagonal(k) > 0.0 &&
                (std::abs(stiffnessDiagonal(k)) < std::abs(value) * massDiagonal(k) ||
                 (clearOfRoundOff && !(heldAlone > gap * massDiagonal(k))));
            if (clearOfRoundOff && heldAlone > gap * massDiagonal(k))
                stiffness = std::min(stiffness, heldAlone);
            const auto weigh = [&](long double force, double by) {
                const double mass = massDiagonal(k);
                long double weighed = 0.0L;
                if (mass > 0.0 && (by <= gap * mass || inertiaOutweighs))
                    inertial += weighed = force * force / mass;
                else if (by > 0.0)
                    elastic += weighed = force * force / (by + gap * std::max(mass, 0.0));
                return weighed;
            };
            // Where the mass weighs the whole of the residual, the bar's share and the rest are
            // one force on it: weighed apart, their squares sum to as little as half its square.
            const bool byMassAlone =
                massDiagonal(k) > 0.0 && (inertiaOutweighs || stiffness <= gap * massDiagonal(k));
            if (!barAxis.empty() && !barAxis[k].empty() && !byMassAlone) {
                long double strain = 0.0L, own = 0.0L;
                double soft = softestShare[k];
                for (const auto& [tied, along] : barAxis[k]) {
                    strain += along * modeResidual[tied];
                    if (barAxis[k].size() <= 2 || tied == k)
                        soft += supportShare[tied];
                    if (tied == k)
                        own = along;
                }
                weight = weigh(own * strain, stiffness) +
                         weigh(r - own * strain, std::min(stiffness, soft));
            } else {
                weight = weigh(r, stiffness);
            }
            if (weight > largest) {
                largest = weight;
                weighsMost[j] = k;
            }
        }
        const long double linear = std::sqrt(inertial / modalMass);
        const long double quadratic = apartBelow > 0.0 ? inertial / modalMass / apartBelow : linear;
        distance[j] = static_cast<double>(std::min(linear, quadratic) + elastic / modalMass);
        residualShare[j] =
            static_cast<double>(std::sqrt(residualSquared / std::max(productSquared, 1e-300L)));
        // Each DOF's own stiffness weighs nothing of a motion that strains no element, and no
        // residual tells a shape's share 1 - b of one: it lowers the quotient by ρ·(1 - b)/b.
        // Beside a bar of 1e300 at its pin, a lattice's second mode came out 7.452165e-09 for
        // 7.452217e-09 with success, 7e-6 of its modal mass the turn about the pin, its bound by
        // the stiffness at each DOF 3.4e-16.
        const auto lowerByMotions = [&] {
            if (const double beyond = shareBeyondRigidMotions(j); beyond > 0.0 && beyond < 1.0)
                distance[j] = std::max(
                    distance[j], std::min(distance[j] + std::abs(value) * (1.0 - beyond) / beyond,
                                          std::abs(value)));
        };
        if (residual.empty() && motionsStrainingNothing().motions.noCols() > 0 && !isRigidMotion(j))
            lowerByMotions();
        if (tiedFactor && value - tiedFactor->shift > 0.0 && !movesFreePart(j)) {
            std::vector<long double> whole(n);
            for (int k = 0; k < n; ++k)
                whole[k] = exactProducts[static_cast<std::size_t>(j) * n + k] -
                           static_cast<long double>(value) * massProducts(k, j);
            const auto [energy, where] = inverseEnergy(whole, nullptr, tiedFactor);
            const double shifted = value - tiedFactor->shift;
            const long double lengthSquared = static_cast<long double>(shifted) * modalMass;
            const long double nearest = gap > 0.0 ? energy * (shifted + gap) / (gap * lengthSquared)
                                                  : std::numeric_limits<long double>::infinity();
            tiedDistance[j] =
                std::isfinite(static_cast<double>(energy))
                    ? static_cast<double>(shifted *
                                          std::min(std::sqrt(energy / lengthSquared), nearest))
                    : std::numeric_limits<double>::infinity();
            if (!(tiedDistance[j] <= allowedDistance(std::abs(value)))) {
                unprovenBesideTies[j] = true;
                if (where >= 0)
                    weighsMost[j] = where;
            }
        }
        // Where K is held, its inverse weighs the residual as the model carries it: through the
        // stiff parts into the soft ones beside them, where a stiff DOF's own diagonal takes it as
        // a strain of that DOF alone. Beside a beam made rigid by its area, the first mode of a
        // portal on soft springs came out 45 % off, and a chain's tiny first mode 7 % off, within
        // that local weight. Of M·φ = μ·K·φ, μ = 1/λ, whose K is positive, the quotient of φ is
        // within |s|²/(δ·φᵀKφ) of a μ, s = -r/ρ in the norm of K⁻¹ (Kato and Temple), δ the gap
        // to the next μ, and within |s|/|φ| of K.
        const double shifted = value - factor.shift;
        if (residual.empty() || !(shifted > 0.0))
            continue;
        if (constrained) {
            for (int k = 0; k < n; ++k)
                unconstrained(k) = static_cast<double>(residual[k]);
            constraintForces.remove(unconstrained);
            for (int k = 0; k < n; ++k)
                residual[k] = unconstrained(k);
            for (const int k : multipliers)
                if (k >= 0 && k < n)
                    residual[k] = 0.0L;
        }
        // Where the modes found nearest 0 stand for the motions that σ·M holds, one of them keeps
        // its residual along the others: that share is their shapes' mixing, which moves its
        // quotient. Beside bars of 1e30 and 1e40 that equalDOF tied across, a chain's two lowest
        // modes, 1.01e-06 and 0.01, stood for the factor's two such motions, and the first, a
        // heavy node's own, came out 1.010000e-06 for 1.009898e-06 with success, the motion of
        // 1e-4 that its shape lacked of the tied part beside it taken out of its residual.
        const bool deflated =
            factor.holdsMotions() && !(zeroModes && shareBeyond(*zeroModes, j) < 0.5);
        if (deflated)
            deflation.deflate(residual);
        // The solution by K, which the shape's turn weighs again where it is judged.
        std::vector<Quad> along;
        const bool ownFactor =
            factor.heldMotions || (borderedBesideMoves && &factor == &*borderedBesideMoves);
        std::vector<DoubleWord> alongInWords;
        const auto [energy, where] =
            inverseEnergy(residual, &along, ownFactor ? &factor : nullptr,
                          factor.heldMotions || !ownFactor ? &alongInWords : nullptr,
                          (ownFactor || (byOwnK && refinedFailed == refinedFailedBefore &&
                                         factorOfK && &factor == &*factorOfK)) &&
                                  solvedBefore(j)
                              ? &presolved[j]
                              : nullptr);
        // Where K held along the motions weighs no residual of this shape, the weight of each
        // DOF's own stiffness stands, and the shape's share of those motions with it: beside a
        // penalty of 1e50 at the pin, a lattice's modes 1.172118e-04 and 1.785630e-04, each some
        // half a motion of 0 beside its mode of 2.957746e-04, passed with success by that weight.
        if (!std::isfinite(static_cast<double>(energy))) {
            if (factor.heldMotions && !isRigidMotion(j))
                lowerByMotions();
            continue;
        }
        // The residual whole, solved by the factor of K itself, is the correction's own.
        if (!constrained && !deflated && !factor.heldMotions && factor.shift == 0.0 && factorOfK &&
            &factor == &*factorOfK &&
            (along.size() == static_cast<std::size_t>(n) ||
             alongInWords.size() == static_cast<std::size_t>(n))) {
            JudgedSolution& judgedSolution = judgedSolutions[j].emplace();
            judgedSolution.value = value;
            judgedSolution.shape.assign(shapes.column(j), shapes.column(j) + n);
            judgedSolution.solution = along;
            judgedSolution.words = alongInWords;
        }
        // Of K itself, positive, and the residual r = K·φ - ρ·M·φ whole, K⁻¹·M is symmetric in
        // the inner product of K, and holds an eigenvalue 1/λ within ‖K⁻¹·r‖/(ρ·‖φ‖) of 1/ρ in
        // its norm (Weinstein): λ lies within ρ/(1 + a) and ρ/(1 - a), a² = rᵀK⁻¹r/φᵀK·φ, a taken
        // twice over for the round-off of those sums. Where such intervals are apart, each holds
        // an eigenvalue of its own, which the count above them tells where they lie.
        if (!constrained && factor.shift == 0.0 && !factor.holdsMotions()) {
            long double stiffness = 0.0L;
            for (int k = 0; k < n; ++k)
                stiffness += shapes(k, j) * exactProducts[static_cast<std::size_t>(j) * n + k];
            constexpr long double enclosureMargin = 2.0L;
            if (const long double a = enclosureMargin * std::sqrt(energy / stiffness);
                stiffness > 0.0L && a < 0.5L) {
                Enclosure& enclosure = enclosures[j].emplace();
                enclosure.value = value;
                enclosure.low = static_cast<double>(value / (1.0L + a));
                enclosure.high = static_cast<double>(value / (1.0L - a));
                enclosure.shape.assign(shapes.column(j), shapes.column(j) + n);
            }
        }
        const long double lengthSquared = static_cast<long double>(shifted) * modalMass;
        const long double apart = std::sqrt(energy / lengthSquared);
        std::optional<double> stepShare, lowShare;
        // Of the highest modes, those below them are not found, and each weighs in that energy by
        // (ρ - λ_i)²/(λ_i - σ), far beyond δ²/(ρ - σ + δ) where λ_i is near σ: beside a column
        // 1e9 times as stiff over soft springs, the round-off share of the springs' sways in a
        // pair of a portal's highest modes 1.3 % apart took their shapes, right to 6e-9, as turned
        // by 2.5e-3, and under penalties of 1e8 one eigenvalue as moved by 8.2e-7 of itself. Of
        // K + τ·M, τ the highest mode found, below every eigenvalue as σ is, those weigh by no
        // more than ρ²/τ, and the rest as before, no less than δ²/(ρ + τ + δ) beyond δ: both
        // bounds hold, and the lesser is taken. Beside Lagrange multipliers too: that factor holds
        // the constraints by α·CᵀC, and over every DOF weighs a residual that their forces were
        // taken out of no less than over the motions they allow. Without it, a frame's highest
        // eight beside a roof beam 1e8 times as stiff, tied by equalDOF, were refused under every
        // general system, the second of a pair 8.6e-5 apart as a shape that might turn by 1.8e-2.
        std::optional<std::pair<long double, double>> aboveEnergy;
        const auto boundAbove = [&](double between, double turnGap) {
            if (distance[j] <= allowedDistance(std::abs(value)) && !(turn[j] > shapeDigits))
                return;
            if (!aboveEnergy) {
                aboveEnergy.emplace(std::numeric_limits<long double>::infinity(), 0.0);
                if (const StiffnessFactor& above = factorAboveModes(); !above.empty())
                    if (const std::vector<Quad> along = solve(above, residual); !along.empty()) {
                        Quad weighed = 0;
                        for (int k = 0; k < n; ++k)
                            weighed += along[k] * residual[k];
                        aboveEnergy.emplace(static_cast<long double>(weighed), value - above.shift);
                    }
            }
            const auto [weighed, raised] = *aboveEnergy;
            if (!std::isfinite(static_cast<double>(weighed)) || !(raised > 0.0))
                return;
            const long double length = static_cast<long double>(raised) * modalMass;
            const long double nearest = between > 0.0
                                            ? weighed * (raised + between) / (between * length)
                                            : std::numeric_limits<long double>::infinity();
            distance[j] = std::min(
                distance[j],
                static_cast<double>(raised * std::min(std::sqrt(weighed / length), nearest)));
            if (turnGap > 0.0)
                turn[j] = std::min(turn[j], static_cast<double>(weighed * (raised + turnGap) /
                                                                (turnGap * turnGap) / modalMass));
        };
        const auto boundWith = [&](double between, double turnGap) {
            const long double nearest =
                between > 0.0 ? energy * (shifted + between) / (between * lengthSquared)
                              : std::numeric_limits<long double>::infinity();
            distance[j] = static_cast<double>(shifted * std::min(apart, nearest));
            // Of the shares c_i of the eigenvectors in φ, M-orthonormal, those of eigenvalues at
            // least δ from ρ weigh in rᵀ(K - σ·M)⁻¹r by (λ_i - ρ)²/(λ_i - σ) each, no less than
            // δ²/(ρ - σ + δ): their sum, of φᵀMφ, is within that energy over it. A residual that
            // moves the quotient by no more than the digits given can turn the shape far more where
            // the next mode is near: beside a beam far stiffer than the rest, the two lowest modes
            // of a frame on turned springs came out with the eigenvalues right and their shapes
            // mixed by 1.2e-3, the square of which moves each quotient by 6e-7 of itself. That
            // energy weighs the stiff modes' shares by their stiffness: beside a beam 1e8 times as
            // stiff, it took a floor's first mode, its shape right to 6e-7, as turned by 0.1 toward
            // the second, 3.4e-4 above it. In M, s = (K - σ·M)⁻¹r weighs each c_i² by
            // ((λ_i - ρ)/(λ_i - σ))², no less than (δ/(ρ - σ + δ))² beyond δ, and near 1 of the
            // stiff modes. Where no gap is proven, eigenvalues not found lie within 1e-4 of it, as
            // the others of a cluster whose first is the highest found: the shape may be any of
            // their space's, and only its eigenvalue is judged.
            turn[j] = turnGap > 0.0 ? static_cast<double>(energy * (shifted + turnGap) /
                                                          (turnGap * turnGap) / modalMass)
                                    : 0.0;
            if (!(turnGap > 0.0 && turn[j] > shapeDigits))
                return;
            // Of a mode found far below ρ, its share of s is c_i·(λ_i - ρ)/(λ_i - σ), and φ's
            // own share c_i that times (λ_i - σ)/(ρ - λ_i): s is weighed so along those shapes,
            // the rest of it as beyond δ. A shape mostly of such a mode has its quotient far
            // below ρ too, and one within a hundredth of ρ - σ holds no more than a hundredth of
            // the modes near ρ, whose share of s it leaves in the rest. Beside a pair 2e-5 apart
            // at 1e10, modes of 3.8e-13 to 9990 that the shape held by round-off lent s a share
            // of 2e-15, which weighed as of the pair's other mode turned the shape by 2e-3.
            if (!stepShare) {
                Matrix step(n, 1), stepMass(n, 1);
                if (alongInWords.empty())
                    for (int k = 0; k < n; ++k)
                        step(k, 0) = static_cast<double>(along[k]);
                else
                    for (int k = 0; k < n; ++k)
                        step(k, 0) = static_cast<double>(static_cast<Quad>(alongInWords[k]));
                if (generalized)
                    multiplyByMass(step, stepMass);
                else
                    stepMass = step;
                constexpr double margin = 1e-3, farBelow = 1e-2;
                double low = 0.0;
                for (int k = 0; k < numModes; ++k) {
                    const double own = dot(shapes, k, massProducts, k);
                    const double below = (eigenvalues(k) - factor.shift) * (1.0 + margin);
                    if (k == j || !(below > 0.0 && below <= farBelow * shifted) || !(own > 0.0))
                        continue;
                    const double share = dot(shapes, k, stepMass, 0) / own;
                    const double weight = share * below / (shifted - below);
                    low += weight * weight * own;
                    for (int i = 0; i < n; ++i) {
                        step(i, 0) -= share * shapes(i, k);
                        stepMass(i, 0) -= share * massProducts(i, k);
                    }
                }
                lowShare = low / modalMass;
                stepShare = std::max(dot(step, 0, stepMass, 0), 0.0) / modalMass;
            }
            const double widened = (shifted + turnGap) / turnGap;
            turn[j] = std::min(turn[j], *lowShare + *stepShare * widened * widened);
        };
        boundWith(apartBelow, spaceApart);
        if (!lowest)
            boundAbove(apartBelow, spaceApart);
        const bool undeferred =
            deferred && !(distance[j] <= digitsGiven * std::abs(value) && !(turn[j] > shapeDigits));
        if (undeferred)
            boundWith(provenGap(j), provenGap(j));
        else if (deferred)
            gapCountDeferred = true;
        // Of the lowest modes, K⁻¹ weighs the share c of a mode far below ρ that a shape in double
        // precision keeps by ρ²/λ_i, where it moves the quotient by c²·ρ: beside a bar of 1e30
        // tied by equalDOF across a bar of 0, a chain's own mode of the bar, 5e29, kept 1e-16 of
        // the mode of 0.111 beside it, bounded by 3 % of itself, and 0 0.1111111 5e29 were
        // refused under every general system. Of the highest mode found, where a mode found lies
        // so far below it, K + τ·M weighs that share by no more than ρ²/τ; it is formed only
        // where K⁻¹ leaves that mode uncertain, and the lesser bound is taken. Not of modes
        // nearer each other, which refinement settles: the factor cost the building of 12 floors
        // under penalties of 1e12 thirteen times its call.
        if (lowest && std::abs(value) == highestFound && (!deferred || undeferred) &&
            std::any_of(eigenvalues.begin(), eigenvalues.end(), [&](double other) {
                return std::isfinite(other) && std::abs(other) <= farBelowHighest * highestFound;
            }))
            boundAbove(undeferred ? provenGap(j) : apartBelow,
                       undeferred ? provenGap(j) : spaceApart);
        // The residual is taken without the motions that σ·M alone holds, whose share c of the
        // modal mass strains nothing: it lowers the quotient by c of itself, which the residual
        // no longer tells, and no further than 0, their eigenvalue. Of the highest modes, where
        // those motions are not found, the lowest of a free chain's three beside a massless end
        // held by a bar 7e10 times as stiff came out 1.422874e-03 for 1.423084e-03 with success,
        // 1.5e-4 of its modal mass a translation.
        if (factor.holdsMotions() && !zeroModes)
            if (const double beyond = shareBeyond(deflation, j); beyond < 1.0) {
                const double lowered = std::abs(value) * (1.0 - beyond) / beyond;
                distance[j] =
                    std::max(distance[j], std::min(distance[j] + lowered, std::abs(value)));
            }
        // Beside Lagrange multipliers the refined quotient is the bordered matrix's, which counts
        // 2·μᵀ·C·φ of a break C·φ of round-off that the residual, the multipliers' rows and the
        // constraints' forces taken out of it, does not weigh: beside a bar of 1e29 from a pin
        // whose multiplier the solution left 7e11 and its DOF 2.3e-16, a chain's second mode came
        // out 167.1700 for 167.169676, bounded by 2e-5 of its 3.2e-4.
        if (constrained && bordered.noCols() == numModes) {
            long double breakWork = 0.0L;
            for (const int k : multipliers)
                if (k >= 0 && k < n)
                    breakWork += static_cast<long double>(bordered(k, j)) *
                                 exactProducts[static_cast<std::size_t>(j) * n + k];
            distance[j] += static_cast<double>(2.0L * std::abs(breakWork) / modalMass);
        }
        weighsMost[j] = where;
        supported[j] = true;
    }
    // A mode whose eigenvalue may be 0 to within the bound, or to within what a backward-stable
    // solution leaves, as a rigid-body one, is left to the residual's check: its shape's
    // round-off in the stiff parts outweighs its own quotient. Weighed by K⁻¹, a mode is 0 only
    // to within the digits of the gap beside it, as a mechanism's whose K the elements' round-off
    // leaves positive: a sway of 1.7e-5 beside 1.3e-3 is no rigid-body mode, whatever a solution
    // some ε·‖K‖ off leaves of it. Beside Lagrange multipliers only K⁻¹ judges.
    // Of K - σ·M, a rigid-body mode's eigenvalue is 0 to within its bound, and that bound is
    // below the digits of the lowest mode that it tells apart from 0, where one is found: the
    // zero modes of a free frame came out 1e-29 to 1e-27 beside a first mode of 1.8e-6.
    double lowestApart = 0.0;
    for (int j = 0; j < numModes; ++j)
        if (const double size = std::abs(eigenvalues(j));
            supported[j] && 2.0 * distance[j] < size && (lowestApart == 0.0 || size < lowestApart))
            lowestApart = size;
    if (lowestApart == 0.0)
        lowestApart = std::numeric_limits<double>::infinity();
    // The eigenvalues are given to 7 digits, each rounded by up to half a unit of its last: a
    // quotient may lie only as far from the eigenvalue as leaves the value given within 1e-6 of
    // it. A ShellMITC9 plate's first mode passed 4.7e-7 of itself from the model's, and was given
    // as 0.3748219 for 0.37482149.
    const auto allowed = allowedDistance;
    std::vector<int> passedAsZero, zeroBesideApart, unboundedModes;
    bool passedApart = false;
    // The lowest mode that passes told apart from 0 by its bound.
    double lowestPassedApart = std::numeric_limits<double>::infinity();
    // Every mode is judged: whether those refused lie within 1e-6 of themselves of an
    // eigenvalue, beyond the rounding of the digits given alone, tells what refining them may do.
    int first = -1;
    withinDigits = true;
    const auto refuse = [&](int j, double ratio) {
        withinDigits = withinDigits && ratio <= digitsGiven;
        if (first >= 0)
            return;
        first = j;
        bound = ratio;
        share = residualShare[j];
        equation = weighsMost[j];
    };
    for (int j = 0; j < numModes; ++j) {
        const double size = std::abs(eigenvalues(j));
        // Where the assembled K lost a stiffness that the modes move, only the factor of the
        // elements' K bounds a mode, and only a shape that strains nothing is 0 whatever its
        // bound: a quotient below the digits of the gap beside it may be the part of an
        // eigenvalue that the factor's own round-off left.
        if (byElements && doubtful(j) && (dot(shapes, j, massProducts, j) > 0.0) &&
            (!supported[j] || distance[j] > allowed(size)) && !isRigidMotion(j)) {
            refuse(j, supported[j] ? distance[j] / size : std::numeric_limits<double>::infinity());
            continue;
        }
        if (unprovenBesideTies[j] && !isRigidMotion(j)) {
            refuse(j, tiedDistance[j] / size);
            continue;
        }
        // Beside multipliers a mode that no factor bounds passes unjudged, but a lowest one within
        // what a backward-stable solution leaves of 0, unless a motion that strains nothing, has
        // no digits that tell it from 0 or from the modes beside it, and is refused. Beside a bar
        // of 3e27 the iteration's lowest three modes of a lattice held by multipliers came out
        // -2.289941e-05 -5.692888e-06 -1.400999e-06 with success, where they are 4.3e-9, 4.9e-7
        // and 1.2e-6, and that level 1.4e14.
        if (constrained && !supported[j]) {
            if (lowest && doubtful(j) && eigenvalues(j) != 0.0 && size <= zeroLevel(j) &&
                dot(shapes, j, massProducts, j) > 0.0 && !isRigidMotion(j))
                refuse(j, std::numeric_limits<double>::infinity());
            // A motion that strains nothing passes so as one of the modes of 0, which the rules
            // below count: beside a bar of 1e50 that equalDOF tied along its axis, the rigid-body
            // modes given as 0 passed unjudged, and the soft modes, 0.2122434 1.917998 969.1088
            // for 4.987958e-04 0.2071068 0.5, each within the bar's round-off of 0, passed as
            // zero modes beside them with success.
            else if (isRigidMotion(j))
                passedAsZero.push_back(j);
            continue;
        }
        // Of K itself, a mode is 0 only where its bound cannot tell it from 0 as well: a block of
        // 1e8 on a bar of 1e-4 beside a tie's penalty of 1e14, whose round-off in a solution bent
        // the bars of 100 beside the tie, came out 1.011487e-12 for 9.998970e-13 with success,
        // 1e-10 of the next mode but its bound 1.2 % of itself.
        // Where no mode is told apart from 0, no digits of one bound a zero mode's: it is 0 only
        // within what a backward-stable solution leaves. Beside two free frames tied by a spring,
        // whose every mode's bound was beyond itself, the first elastic mode, 5.651570e-06 for
        // 5.657738e-06, its bound 3.3, would pass as a zero mode.
        const bool zeroBeside = std::isfinite(lowestApart)
                                    ? distance[j] <= digitsGiven * lowestApart
                                    : size <= zeroLevel(j);
        // Unweighed by K⁻¹, a mode within what a backward-stable solution leaves of 0 is one only
        // where its shape does not hold a mode of its own beyond the motions that strain nothing,
        // where those were found: beside a bar of 1e30 that level was 3e16, and the modes of a
        // free lattice from 7.29 to 161, each a quotient of the elements' K, passed as zero modes
        // 0.03-3 % off. So too where its bound cannot tell it from 0, unless it lies within what
        // such a solution leaves in the rows that the shape moves: beside a support's penalty of
        // 1e120, the dense solver's first shape of a lattice moved one node along its bar of 1e9
        // to the pin, and the pin by 3e-35, whose penalty gave it 7.900274e+50, bounded only by
        // the penalty's diagonal; it held none of the turn about the pin, the model's mode of 0,
        // and passed as one with success.
        const auto ownMode = [&] {
            return motionsStrainingNothing().motions.noCols() > 0 &&
                   shareBeyondRigidMotions(j) >= leastShare;
        };
        const bool zero =
            !supported[j] ? (2.0 * distance[j] >= size && !(ownMode() && !weighedAsZero(j))) ||
                                (size <= zeroLevel(j) && !ownMode())
            : !factor.holdsMotions() ? 2.0 * distance[j] >= size && size <= digitsGiven * gapOf(j)
                                     : 2.0 * distance[j] >= size && zeroBeside;
        // Beyond the size that the factor is formed to, the stiffness of a residual's own DOF
        // alone weighs it, which beside a stiff zone the soft parts carry, and what a solution
        // some ε·‖K‖ off leaves of a mode may be all of it: a mesh of 60 by 60 quads gave its
        // first mode 3.9e-5 off with success, its zone 1e11 times as stiff, before the factor
        // was sparse. A mode whose digits such a solution may have moved is refused there, but
        // for a rigid-body motion; and so where the tangents' round-off left no σ that holds the
        // rigid-body motions: a free beam beside one 1e11 times as stiff gave 2.493573 for
        // 2.493553 with success; and so where K has no factor that keeps its digits.
        if ((factor.tooLarge || factor.roundOffOutweighs || unfactored) && doubtful(j) &&
            !supported[j] && !isRigidMotion(j)) {
            refuse(j, std::numeric_limits<double>::infinity());
            continue;
        }
        // A mode that K held along the motions refused passes no weight of each DOF's own
        // stiffness: it is judged by that weight only where the weight refuses it, whose refusal
        // names the DOF that its residual weighs most, as node 5 DOF 1 of a lattice pinned beside
        // a bar of 1e100, where the pivot that lost its digits is that of node 9.
        if (heldRefused && doubtful(j) && !supported[j] && !isRigidMotion(j))
            unboundedModes.push_back(j);
        // A lowest mode that passes so, whose quotient the refinement moved from the solver's
        // own beyond the digits given, has no digits of its own: beyond what a backward-stable
        // solution leaves of 0 in the rows that its shape moves it is refused, and solved again
        // as refused modes are. A cantilever's sway of 9e-20, 4.5e-28 of its axial mode, came out
        // of the iteration 7.45e-9 and of the refinement 1.729908e-19, and passed with success;
        // the next solution gives 9e-20. Within that round-off its refined value stands, as it
        // may be the model's: given as 0 there, a chain's 33.33333 beside a bar of 1e100, and
        // one of two modes beside a penalty of 1e50, came out 0 with success; see
        // `boundAsZeroAt`. Not where its shape holds a mode of its own beyond the motions that
        // strain nothing, which those found tell: beside a bar of 1e300 and a support's penalty of
        // 1e50, a chain's fourth mode, 3.809119e+50, came out of a dense solution at round-off,
        // -5.289478e+284, and of the refinement 1.952551e+270, and passed as 0 with success, its
        // shape beyond the free part's translation. Where the two agree the value stands: a
        // leaning column's -3 beside supports held by penalties of 1e100 passes as 0. Of the
        // highest modes too, but for a motion that strains nothing: beside a bar of 1e200, whose
        // round-off leaves 0 within some 1e184, a chain's lowest of its highest four,
        // 1000100.005, came out of a graded solution 985247.3 and of the refinement 1000099.2,
        // and passed as 0 with success.
        if (zero) {
            (std::isfinite(lowestApart) ? zeroBesideApart : passedAsZero).push_back(j);
            zeroWithinBound[j] = true;
            if (eigenvalues(j) != 0.0 && j < solvedEigenvalues.Size() &&
                !(std::abs(eigenvalues(j) - solvedEigenvalues(j)) <= allowed(size))) {
                if (!isRigidMotion(j) && !(lowest && weighedAsZero(j) && !ownMode())) {
                    refuse(j, distance[j] / size);
                    continue;
                }
                if (lowest)
                    boundAsZero.push_back(eigenvalues(j));
            }
            continue;
        }
        if (distance[j] <= allowed(size) && !(turn[j] > shapeDigits)) {
            if (size > 0.0)
                closestShare = std::max(closestShare, distance[j] / allowed(size));
            passedApart = passedApart || 2.0 * distance[j] < size;
            if (2.0 * distance[j] < size)
                lowestPassedApart = std::min(lowestPassedApart, size);
            // A quotient whose held one agreed with it only as a mode of 0's does has no digits
            // apart from 0, whatever its residual, which the constraints' forces took the break
            // out of: beside bars of 1e30, one between tied nodes that the shape's round-off
            // stretched by 3.5e-16 of it, a chain's lowest mode passed as 3.374294e-08, its held
            // quotient 3.332968e-08, both below the round-off of the stiff bars.
            if (heldMode < 0 && static_cast<std::size_t>(j) < heldAsZero.size() &&
                std::isfinite(heldAsZero[j])) {
                heldMode = j;
                heldQuotient = heldAsZero[j];
            }
            continue;
        }
        // A shape that strains no element is an eigenvector of 0 whatever its quotient, which is
        // then round-off of the elements' rigid-body forces: a free brick's rigid-body modes came
        // out at 2.6e-9, a residual of ε·‖K‖ that K⁻¹, definite but for that round-off, weighed
        // as moving them by 5 % of themselves.
        if (size <= zeroLevel(j) && isRigidMotion(j))
            continue;
        if (first < 0)
            shapeTurn = distance[j] <= allowed(size) ? std::sqrt(turn[j]) : 0.0;
        refuse(j, distance[j] / size);
    }
    // Where no mode passes apart from 0, those that pass as 0 are no more than the motions that
    // strain nothing: K has no more eigenvalues of 0. Beside a beam 1e12 times as stiff, the
    // corrections of a free beam's lowest four modes mixed its turn with its first bending mode,
    // 2.493553, and gave 0 0 1.876348 6.293201, each within what a backward-stable solution
    // leaves of 0 and bounded beyond itself, with success. Beside a mode that passes apart, the
    // search may have missed a motion, as a turn about a pin, whose quotient of 1.7e-17 lies
    // below a first mode of 41301.
    // Beside a mode told apart from 0, those that pass as 0 within its digits are no more than
    // the motions that strain nothing either: a free chain's soft mode of 1e-6 beside 66.7, its
    // heavy masses on a bar of 1e14, came out mixed with the turn as one body under the
    // single-precision factor, 3.818193e-07 6.181807e-07 for 0 and 9.9999998e-07, and both passed
    // as 0 with success.
    if (const auto held = zeroBesideApart.empty() ? std::size_t{0}
                                                  : static_cast<std::size_t>(
                                                        motionsStrainingNothing().motions.noCols());
        held > 0 && zeroBesideApart.size() > held) {
        std::sort(zeroBesideApart.begin(), zeroBesideApart.end(), [&](int a, int b) {
            return std::abs(eigenvalues(a)) > std::abs(eigenvalues(b));
        });
        for (std::size_t i = 0; i < zeroBesideApart.size() - held; ++i)
            refuse(zeroBesideApart[i],
                   distance[zeroBesideApart[i]] / std::abs(eigenvalues(zeroBesideApart[i])));
    }
    // A lowest mode that passes as 0 only as its bound cannot tell it from 0 is given as its
    // quotient, which is 0 to the digits of the modes told apart only within their digits of the
    // lowest of them, unless its bound proves that quotient, or its shape strains nothing, a mode
    // of 0. Beside a support's penalty of 1e100 and a bar of 5e16 to a joint without mass, a
    // pinned truss's turn about its pin, whose penalty's round-off leaves 0 within some 1e87,
    // came out 1.417595e-06 beside its first mode, 7.142857e-09, told apart, and passed as the
    // mode of 0 with success. Those digits are `zeroShare` of the lowest told apart, the level at
    // which a value given for 0 is 0 to them, not the digits given of a mode of its own: a
    // chain's heavy body of 1e8 on a bar of 1e3 came out 1.998579e-05, its quotient with the
    // node beside it swung twice as far, within its bound of 0, and passed beside its mode of
    // 1000 with success, where it is 1e-05.
    constexpr double zeroShare = 1e-9;
    if (lowest && std::isfinite(lowestPassedApart))
        for (const std::vector<int>* zeros : {&passedAsZero, &zeroBesideApart})
            for (const int j : *zeros)
                if (const double size = std::abs(eigenvalues(j));
                    !(size <= zeroShare * lowestPassedApart) && !(distance[j] <= allowed(size)) &&
                    !isRigidMotion(j))
                    refuse(j, distance[j] / size);
    for (const int j : zeroBesideApart)
        if (!isRigidMotion(j))
            zeroBelowApart = lowestApart;
    // Of the highest modes, those that pass as 0 beside one told apart are no more than those
    // motions either: beside a support's penalty of 1e100 and a bar of 5e64, a lattice with one
    // mechanism passed both its 5e64 and a bar's 4e13 as 0 below the penalties' pair under the
    // standard problem, and gave the second 3.999996e+13 for 4.000000e+13 with success.
    const auto motions = passedAsZero.empty() || (passedApart && lowest)
                             ? std::size_t{0}
                             : static_cast<std::size_t>(motionsStrainingNothing().motions.noCols());
    zerosBeyondMotions = motions > 0 && passedAsZero.size() > motions;
    // So too of the lowest beside one told apart, where the motions were found: the largest of
    // those beyond them that no bound tells from 0 are refused, to be solved again. Beside three
    // motions of a lattice held at one pin, its soft mode of 4.950242e-13 came out 1.603448e-12
    // and passed as 0 within its bound of the next mode, 0.039, with three more, with success.
    if (const std::size_t found =
            static_cast<std::size_t>(motionsStrainingNothing().motions.noCols());
        lowest && passedApart && found > 0 && passedAsZero.size() > found) {
        std::vector<int> beyond;
        for (const int j : passedAsZero)
            if (!isRigidMotion(j) && !(distance[j] <= allowed(std::abs(eigenvalues(j)))))
                beyond.push_back(j);
        std::sort(beyond.begin(), beyond.end(), [&](int a, int b) {
            return std::abs(eigenvalues(a)) > std::abs(eigenvalues(b));
        });
        for (std::size_t i = 0; i < beyond.size() && i < passedAsZero.size() - found; ++i)
            refuse(beyond[i], distance[beyond[i]] / std::abs(eigenvalues(beyond[i])));
    }
    // Where the motions were sought and none strains nothing, K has no eigenvalue of 0, and a
    // mode that passes as one only as its bound cannot tell it from 0 has no digits: beside a bar
    // of 1e100 that holds a DOF of a supported lattice alone, the shapes that a search below a
    // shift of -2.2e90 gave were refined to 3.7e13 and 1.96e49, the second's bound 3.9e49, far
    // below the 6e79 that a backward-stable solution leaves of 0, and passed for 1.3e-7 and
    // 3.6e-7. So are the modes beside one that passes apart: of a supported chain whose bar of
    // 1e300 ate a bar of 1e50, the lowest two, 0.5 and 8.33e49, came out 3.333333e+49 5e+49 with
    // success beside the stiff bar's own mode; of the highest seven of a pinned lattice beside a
    // bar of 1.5e43, under penalties of 1e12, the lowest four passed as 0 below the 1.5e43 and
    // the 2e14 that passed apart, and the first came out 1.000001e+10 for 1.000002e+10.
    if (!passedAsZero.empty() && motionsSought && motionsStrainingNothing().motions.noCols() == 0)
        for (const int j : passedAsZero)
            if (!(2.0 * distance[j] < std::abs(eigenvalues(j))))
                refuse(j, distance[j] / std::abs(eigenvalues(j)));
    if (zerosBeyondMotions) {
        std::sort(passedAsZero.begin(), passedAsZero.end(), [&](int a, int b) {
            return std::abs(eigenvalues(a)) > std::abs(eigenvalues(b));
        });
        for (std::size_t i = 0; i < passedAsZero.size() - motions; ++i)
            refuse(passedAsZero[i],
                   distance[passedAsZero[i]] / std::abs(eigenvalues(passedAsZero[i])));
    }
    for (const int j : unboundedModes)
        refuse(j, std::numeric_limits<double>::infinity());
    return first;
}

// The rigid-body motions Ψ of the parts of the model, where the factor is of K - σ·M, and as
// many as the motions that only σ·M holds in it.
const ModeCheck::RigidMotions& ModeCheck::rigidMotions() {
    if (rigid)
        return *rigid;
    const StiffnessFactor& factor = positiveFactor();
    rigid = motionsStrainingNothing();
    const int m = rigid->motions.noCols();
    rigid->usable = !factor.empty() &&
                    (m >= factor.tinyPivots || (m > 0 && m >= motionsHeldByShift(factor))) &&
                    (m == 0 || !rigid->inverseGram.empty());
    // Where σ·M of the largest diagonal's share holds soft DOFs as well, a σ from the lowest
    // mode that strains the model may hold those motions alone: beside a bar of 1e30, σ of -1e4
    // of the standard problem lay above the soft modes of a pinned lattice, 9.68 to 62.5.
    if (!rigid->usable && m > 0 && !factor.empty() && factor.shift < 0.0 && !factor.belowModes &&
        !rigid->inverseGram.empty()) {
        double farBelow = 0.0;
        const std::optional<double> above = shiftAboveRoundOff(farBelow);
        const double sigma = above && *above < 0.0 ? *above : farBelow;
        if (sigma < 0.0 && sigma > factor.shift)
            if (StiffnessFactor lower = stiffnessFactor(true, sigma);
                !lower.empty() && m >= motionsHeldByShift(lower)) {
                *factorOfK = std::move(lower);
                rigid->usable = true;
            }
    }
    return *rigid;
}

std::vector<int> ModeCheck::equationsHoldingMotions(const Matrix& motions,
                                                    const std::vector<int>& place) const {
    // Of the entries within this share of the largest left, the one factored last.
    constexpr double largeShare = 0.5;
    const int n = motions.noRows(), m = motions.noCols();
    std::vector<bool> ofMultiplier(n, false);
    for (const int k : multipliers)
        if (k >= 0 && k < n)
            ofMultiplier[k] = true;
    Matrix left = motions;
    std::vector<int> held;
    std::vector<bool> taken(n, false);
    for (int i = 0; i < m; ++i) {
        double largest = 0.0;
        for (int k = 0; k < n; ++k)
            if (!taken[k] && !ofMultiplier[k])
                largest = std::max(largest, std::abs(left(k, i)));
        if (!(largest > 0.0))
            return {};
        int at = -1;
        for (int k = 0; k < n; ++k)
            if (!taken[k] && !ofMultiplier[k] && std::abs(left(k, i)) >= largeShare * largest &&
                (at < 0 || place[k] > place[at]))
                at = k;
        taken[at] = true;
        held.push_back(at);
        for (int l = i + 1; l < m; ++l)
            if (const double ratio = left(at, l) / left(at, i); ratio != 0.0)
                for (int k = 0; k < n; ++k)
                    left(k, l) -= ratio * left(k, i);
    }
    return held;
}

bool ModeCheck::motionsHeldAreFound() {
    return motionsStrainingNothing().motions.noCols() > 0 && rigidMotions().usable;
}

const ModeCheck::StiffnessFactor& ModeCheck::factorHoldingMotions() {
    if (!heldFactor) {
        heldFactor.emplace();
        const StiffnessFactor& factor = positiveFactor();
        const RigidMotions& motions = rigidMotions();
        // Where neither K nor K - σ·M formed, their pivots judged against the largest diagonal,
        // K so held may: of a free chain whose bar of 1e30 equalDOF tied across a bar of 0 to its
        // far part, a pivot of 0.5 of terms of 2e6 beside the tie's unit of 1e30 left no factor,
        // and 0 0.1666667 1 were refused on every general system. So without multipliers: beside
        // a bar of 3.5e9 and penalties of 1e8, a lattice with three motions that strain nothing,
        // one a DOF of a mass of 1e-7 and no stiffness, formed no factor, and its fourth mode came
        // out 1.394505e-11 for 1.394503e-11 with success, within the weight of each DOF's own
        // stiffness; K so held bounds it 4.1e-17 off, where it is 2.1e-17 off.
        const bool noneFormed = factor.empty() && !factor.tooLarge;
        if (!motions.usable && motions.motions.noCols() > 0 && !motions.inverseGram.empty() &&
            (noneFormed || (!factor.empty() && factor.shift < 0.0 && !factor.belowModes))) {
            motionsHeld = true;
            *heldFactor = stiffnessFactor(false);
            motionsHeld = false;
        }
    }
    return *heldFactor;
}

// Of K - σ·M, a pivot of a motion that only σ·M holds is σ times its mass, and doubles with σ;
// one of K's stiffness, which σ·M hardly reaches, stays. Beside bars of 1e30, σ of 1e-26 of the
// largest diagonal over the heaviest mass, 1e8, is 2e-4, and the pivots of two masses of 1 on
// bars of 100 fell below 1e-22 of that diagonal, beside the free chain's one rigid-body motion:
// taken for three such motions, they left no factor to bound its modes, and `eigen 2` was
// refused, where 0 100 are right.
int ModeCheck::motionsHeldByShift(const StiffnessFactor& factor) {
    constexpr double grows = 1.5;
    if (factor.tinyPivots == 0 || factor.shift == 0.0 || factor.shiftedPivots.empty())
        return factor.tinyPivots;
    const StiffnessFactor twice = stiffnessFactor(true, 2.0 * factor.shift);
    if (twice.empty() || twice.shiftedPivots.size() != factor.shiftedPivots.size())
        return factor.tinyPivots;
    int held = 0;
    for (std::size_t i = 0; i < factor.shiftedPivots.size(); ++i)
        if (factor.tiny[i] &&
            !(factor.keepsDigits[i] && twice.shiftedPivots[i] < grows * factor.shiftedPivots[i]))
            ++held;
    return held;
}

std::optional<ModeCheck::RigidMotions> ModeCheck::foundZeroModes(int count) {
    if (count <= 0 || motionsStrainingNothing().motions.noCols() > 0)
        return std::nullopt;
    // The `count` modes nearest 0, far nearer it than the others: the round-off that a
    // solution leaves of 0 beside a stiff part may reach the modes above.
    constexpr double apart = 1e-6;
    const int numModes = eigenvalues.Size(), n = shapes.noRows(), m = count;
    if (m >= numModes)
        return std::nullopt;
    std::vector<int> order(numModes);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return std::abs(eigenvalues(a)) < std::abs(eigenvalues(b)); });
    const std::vector<int> zero(order.begin(), order.begin() + m);
    if (!std::isfinite(eigenvalues(order[m])) ||
        !(std::abs(eigenvalues(order[m - 1])) <= apart * std::abs(eigenvalues(order[m]))))
        return std::nullopt;
    RigidMotions found;
    found.motions = Matrix(n, m);
    found.mass = Matrix(n, m);
    for (int i = 0; i < m; ++i) {
        std::copy_n(shapes.column(zero[i]), n, found.motions.column(i));
        std::copy_n(massProducts.column(zero[i]), n, found.mass.column(i));
    }
    found.inverseGram = inverseOf(gramOf(found.motions, found.mass), m);
    if (found.inverseGram.empty())
        return std::nullopt;
    found.usable = true;
    return found;
}

// A motion of the equations that nothing holds and nothing weighs, their rows of |K|·1 and of M·1
// 0, as the rotation of a node that no element joins, is no motion of any mode: the factors leave
// those equations out, and its modal mass of 0 left the motions' Gram matrix singular, so that no
// factor formed beside the free masses' translations, and the refined quotient of a frame's
// highest mode but one passed 4.4e-6 of itself high, weighed by each DOF's own stiffness.
Matrix ModeCheck::withoutNullMotions(const Matrix& motions) {
    const int n = motions.noRows(), m = motions.noCols(), sums = shapes.noCols();
    if (m == 0 || !generalized)
        return motions;
    equationParts();
    if (static_cast<int>(rowMasses.size()) != n || absoluteProducts.noRows() != n ||
        absoluteProducts.noCols() != sums + 1)
        return motions;
    const auto isNull = [&](int k) {
        return absoluteProducts(k, sums) == 0.0 && rowMasses[static_cast<std::size_t>(k)] == 0.0;
    };
    std::vector<int> kept;
    for (int c = 0; c < m; ++c) {
        bool onNullRowsOnly = true;
        for (int k = 0; k < n && onNullRowsOnly; ++k)
            onNullRowsOnly = motions(k, c) == 0.0 || isNull(k);
        if (!onNullRowsOnly)
            kept.push_back(c);
    }
    if (static_cast<int>(kept.size()) == m)
        return motions;
    Matrix left(n, static_cast<int>(kept.size()));
    for (std::size_t c = 0; c < kept.size(); ++c)
        for (int k = 0; k < n; ++k)
            left(k, static_cast<int>(c)) = motions(k, kept[c]);
    return left;
}

const ModeCheck::RigidMotions& ModeCheck::motionsStrainingNothing() {
    if (unstrained)
        return *unstrained;
    unstrained.emplace();
    unstrained->motions = withoutNullMotions(unstrainedMotions());
    const int m = unstrained->motions.noCols();
    if (m == 0)
        return *unstrained;
    unstrained->mass = Matrix(shapes.noRows(), m);
    if (generalized)
        multiplyByMass(unstrained->motions, unstrained->mass);
    else
        unstrained->mass = unstrained->motions;
    std::vector<long double> gram = gramOf(unstrained->motions, unstrained->mass);
    unstrained->inverseGram = inverseOfGram(gram, m);
    // Of a free lattice's four motions, one moving masses of 1e-3 beside another's 2e12, the
    // Gram matrix scaled to unit masses had its last pivot 2.1e-13, and no mode of 0 was one of
    // them: each was refused. Its entries hold some 1e-19 of themselves, and the share beyond
    // the motions bounds itself, whatever c: see `shareBeyond`.
    if (unstrained->inverseGram.empty())
        unstrained->shareGram = inverseOfGram(std::move(gram), m, 1e-15L);
    return *unstrained;
}

// φᵀMφ - (ΨᵀMφ)ᵀ(ΨᵀMΨ)⁻¹(ΨᵀMφ), what of the shape's modal mass lies beyond the motions that
// strain no element, against φᵀMφ; 1 where there are none.
double ModeCheck::shareBeyondRigidMotions(int mode) {
    return shareBeyond(motionsStrainingNothing(), mode);
}

double ModeCheck::shareBeyond(const RigidMotions& motions, int mode) const {
    const int n = shapes.noRows(), m = motions.motions.noCols();
    long double modalMass = 0.0L;
    for (int k = 0; k < n; ++k)
        modalMass += static_cast<long double>(shapes(k, mode)) * massProducts(k, mode);
    const std::vector<long double>& inverse =
        motions.inverseGram.empty() ? motions.shareGram : motions.inverseGram;
    if (m == 0 || inverse.empty() || !(modalMass > 0.0L))
        return 1.0;
    std::vector<long double> along(m, 0.0L), share(m, 0.0L);
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k)
            along[i] += static_cast<long double>(motions.mass(k, i)) * shapes(k, mode);
    for (int i = 0; i < m; ++i)
        for (int l = 0; l < m; ++l)
            share[i] += inverse[static_cast<std::size_t>(i) * m + l] * along[l];
    // The part beyond the motions itself, φ - Ψ·c, and its modal mass: φᵀMφ less the mass that
    // the motions hold of it keeps the round-off of the two, which beside motions of masses 0.06
    // to 7.4e10 left a mode of 0 1e-8 of itself beyond them, where a rigid-body motion is 1e-12.
    long double beyond = 0.0L;
    for (int k = 0; k < n; ++k) {
        long double shape = shapes(k, mode), mass = massProducts(k, mode);
        for (int i = 0; i < m; ++i) {
            shape -= motions.motions(k, i) * share[i];
            mass -= motions.mass(k, i) * share[i];
        }
        beyond += shape * mass;
    }
    return static_cast<double>(std::max(beyond, 0.0L) / modalMass);
}

bool ModeCheck::isRigidMotion(int mode) {
    return shareBeyondRigidMotions(mode) <= rigidShare;
}

bool ModeCheck::passedAsZeroOnly(int mode) {
    return mode >= 0 && static_cast<std::size_t>(mode) < zeroWithinBound.size() &&
           zeroWithinBound[mode] && !isRigidMotion(mode);
}

double ModeCheck::shareBeyondRigidMotions(const Vector& shape) {
    const int n = theModel.getNumEqn();
    shapes = Matrix(n, 1);
    std::copy_n(shape.begin(), std::min(n, shape.Size()), shapes.column(0));
    massProducts = Matrix(n, 1);
    if (generalized)
        multiplyByMass(shapes, massProducts);
    else
        massProducts = shapes;
    return shareBeyondRigidMotions(0);
}

bool ModeCheck::isRigidMotion(const Vector& shape) {
    return shareBeyondRigidMotions(shape) <= rigidShare;
}

// f - M·Ψ·(ΨᵀMΨ)⁻¹·Ψᵀf, Ψᵀ of which is 0.
std::vector<long double> ModeCheck::RigidMotions::deflate(std::vector<long double>& force) const {
    const int n = motions.noRows(), m = motions.noCols();
    if (inverseGram.empty())
        return {};
    std::vector<long double> along(m, 0.0L), share(m, 0.0L);
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k)
            along[i] += motions(k, i) * force[k];
    for (int i = 0; i < m; ++i)
        for (int l = 0; l < m; ++l)
            share[i] += inverseGram[static_cast<std::size_t>(i) * m + l] * along[l];
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k)
            force[k] -= mass(k, i) * share[i];
    return share;
}

// x - Ψ·(ΨᵀMΨ)⁻¹·ΨᵀMx, and M·x as well: the share that `deflate` takes from M·x along M·Ψ is
// that of x along Ψ.
void ModeCheck::RigidMotions::project(Matrix& x, Matrix& xMass) const {
    const int n = motions.noRows(), m = motions.noCols();
    std::vector<long double> force(n);
    for (int j = 0; j < x.noCols(); ++j) {
        std::copy_n(xMass.column(j), n, force.begin());
        const std::vector<long double> share = deflate(force);
        if (share.empty())
            return;
        for (int k = 0; k < n; ++k) {
            long double shape = x(k, j);
            for (int i = 0; i < m; ++i)
                shape -= motions(k, i) * share[i];
            x(k, j) = static_cast<double>(shape);
            xMass(k, j) = static_cast<double>(force[k]);
        }
    }
}

// Where K is not positive, as the tangent of a frame that leans past its buckling load under
// gravity, K - σ·M is positive for σ below its lowest eigenvalue. The lowest mode found is that
// eigenvalue where the modes are the lowest: σ lies as far below it as the next mode lies above,
// or as it lies below 0, and a factor with positive pivots tells that no eigenvalue lies below σ.
// Without it a residual is weighed where it stands, by the diagonal of K: a soft mode 2e-4 off,
// mixed with the next by a solution about a shift some 1e12 below, whose residual lay at the
// beams' axial DOFs, 1e12 times as stiff, passed as moving its eigenvalue by 5e-8 of itself.
const ModeCheck::StiffnessFactor& ModeCheck::positiveFactor() {
    if (factorOfK)
        return *factorOfK;
    // K is not positive where it holds rigid-body motions, whose pivots in double precision are
    // round-off.
    const RigidMotions& motions = motionsStrainingNothing();
    const int numMotions = motions.motions.noCols();
    // The eigen system's factors of the assembled K spare the order and the factor of the
    // elements' K in double precision: the 12-storey building of rigid floors took 5.5e6
    // instructions for them, 6 % of its eigen.
    if (numMotions == 0 && !systemFactorsFailed && theSystem.holdsFactorsOfStiffness())
        factorOfK = stiffnessFactor(false, std::nullopt, false, true, true);
    if (numMotions == 0 && (!factorOfK || factorOfK->empty()))
        factorOfK = stiffnessFactor(false, std::nullopt, false, true);
    // Where K holds rigid-body motions, its factor and that of K - σ·M form only where the
    // tangents' round-off leaves those motions a stiffness above 0, or above σ·M: a free beam of
    // 400 elements took 1.9e7 instructions, a quarter of its eigen, to find that neither formed.
    // Neither is tried where that round-off proves that it does not form.
    unformableFactors(shiftShare, ownUnformable, shiftedUnformable);
    // The last equation whose pivot lost its digits, of the factors tried, that a refusal
    // names where none forms.
    int lostAt = -1;
    const auto keepLostPlace = [&] {
        if (factorOfK && factorOfK->empty() && factorOfK->lostDigitsAt >= 0)
            lostAt = factorOfK->lostDigitsAt;
    };
    if (!factorOfK || factorOfK->empty())
        factorOfK = stiffnessFactor(false);
    keepLostPlace();
    if (factorOfK->empty())
        factorOfK = stiffnessFactor(true);
    keepLostPlace();
    ownUnformable = shiftedUnformable = false;
    if (factorOfK->empty() && !factorOfK->tooLarge) {
        double farBelow = 0.0;
        if (const std::optional<double> shift = shiftAboveRoundOff(farBelow)) {
            if (*shift < 0.0)
                factorOfK = stiffnessFactor(true, *shift);
            keepLostPlace();
            factorOfK->roundOffOutweighs = factorOfK->empty();
        } else if (farBelow < 0.0) {
            // The round-off that the tangents leave those motions is far below the modes, and
            // still the factors at a σ of the largest diagonal's share failed: their pivot of such
            // a motion came out far from the last, and dividing by it cost K - σ·M the digits of
            // the pivots after it, which fell below 0. A box of beams of 1e14 on springs of 0.01
            // to 0.2, free to translate, lost its factor so, and its modes, each passed within the
            // weight of its own DOFs, came out 1.772922e-04 to 1.909909e-04 for 1.772742e-04 with
            // success under every system, each within what a backward-stable solution leaves of
            // 0. A σ of a hundredth of the lowest mode that strains the model leaves that pivot
            // its digits; where that factor fails too, or is beyond the size that the check
            // factors, the modes are weighed as before.
            if (StiffnessFactor below = stiffnessFactor(true, farBelow); !below.empty())
                factorOfK = std::move(below);
            else if (below.lostDigitsAt >= 0)
                lostAt = below.lostDigitsAt;
        }
    }
    // Where the elements form the columns of their stiffness in extended precision, those leave
    // the motions the round-off of that precision alone: a brick of 2.6e10 on springs of 0.1 to
    // 8 along y and z, free along x, lent the translation along x a stiffness of -1.5e-6 of its
    // modal mass by its tangent's entries in double precision, which no σ far below the first
    // mode, 0.0367, outweighs, and every mode beside it was refused; its columns lend it 5.6e-11.
    // The counts take K so from then on.
    if (factorOfK->roundOffOutweighs) {
        columnsBesideMotions = true;
        double farBelow = 0.0;
        const std::optional<double> shift = shiftAboveRoundOff(farBelow, true);
        // Where the columns leave those motions a round-off far below the modes, a σ of a
        // hundredth of the lowest mode that strains the model holds them, as above: beside a beam
        // of 3e21, 1.5e10 times as stiff, a free beam's columns lent its turn 2.3e-13, below any
        // σ that outweighs round-off, and every solver's modes were refused.
        const double sigma = shift ? *shift : farBelow;
        if (sigma < 0.0) {
            if (StiffnessFactor byColumns = stiffnessFactor(true, sigma); !byColumns.empty())
                factorOfK = std::move(byColumns);
            else if (byColumns.lostDigitsAt >= 0)
                lostAt = byColumns.lostDigitsAt;
        }
        columnsBesideMotions = !factorOfK->empty();
    }
    // Of the lowest modes, a factor of K - σ·M whose σ·M outweighs the soft DOFs bounds none of
    // them where round-off ate what those DOFs keep: beside a bar of 1.75e66 on a support's
    // penalty of 1e30, a chain's lowest mode, 0.35, was refused by every solver. The factor with
    // the stiff bars held apart takes its place where σ·M holds no motion alone in it.
    if (lowest && !factorOfK->empty() && factorOfK->shift != 0.0 && !factorOfK->tooLarge) {
        factorLost = true;
        if (barsApartInFactor)
            if (StiffnessFactor apart = factorBesideStiffBars();
                !apart.empty() && apart.borderedDefinite)
                factorOfK = std::move(apart);
    }
    if (factorOfK->empty() && !factorOfK->tooLarge) {
        factorLost = true;
        if (barsApartInFactor)
            if (StiffnessFactor apart = factorBesideStiffBars(); !apart.empty())
                factorOfK = std::move(apart);
    }
    if (factorOfK->empty())
        factorOfK->lostDigitsAt = lostAt;
    if (!factorOfK->empty() || !lowest)
        return *factorOfK;
    int first = -1;
    for (int j = 0; j < eigenvalues.Size(); ++j)
        if (eigenvalues(j) != infiniteEigenvalue && std::isfinite(eigenvalues(j)) &&
            (first < 0 || eigenvalues(j) < eigenvalues(first)))
            first = j;
    if (first >= 0 && eigenvalues(first) < 0.0) {
        const double lowestValue = eigenvalues(first);
        factorOfK = stiffnessFactor(true, lowestValue - std::max(-lowestValue, gapOf(first)));
        factorOfK->belowModes = !factorOfK->empty();
    }
    return *factorOfK;
}

// Beside a bar some 1e30 times as stiff as the elements at its ends, the sums of K - σ·M in
// quadruple precision keep nothing of those elements, and no factor of them keeps its digits:
// beside a bar of 1.5e83, a chain's bar of 2e6 at its end. Held apart of the sums, each such bar
// borders them by a row of its own, and the factor of that matrix solves K - σ·M whole, the
// bar's stiffness k·c·cᵀ its row's Schur complement. σ lies a hundredth of the lowest mode found
// below 0, or as that of the shifted factor; the factor stands only where its count proves no
// eigenvalue below σ, each pivot keeping its digits, and no equation was taken out of it.
//
// Beside Lagrange multipliers each multiplier's row borders the matrix as well, as the counts
// beside the stiff bars place it: [K - σ·M Cᵀ; C 0] solves within the constraints, its x that of
// the tied model's K - σ·M, and its pivots count one below 0 for each constraint beside those of
// that model, which the count takes off. So it bounds the residuals as the tied model weighs them,
// where the check takes them within the constraints, their forces out and 0 at the multipliers:
// the factor that holds each constraint by a penalty of the largest diagonal lost the soft bars
// beside a tie of a free chain to its round-off, beside a bar of 5e92 to a joint without mass,
// and its highest two, 0.317965 and 4.285714e+46, were refused on every system.
//
// Of the highest modes, a factor far below them weighs their residuals by σ and bounds none: where
// the equations in their order formed one only there, each equation without mass that only the
// held rows stiffen is placed after them, and the factor just below the modes so placed, where it
// forms, takes its place. Beside a bar of 1e200 to a support held by a penalty of 1e50, the joint
// without mass at its other end, numbered before the support, had a pivot of 0 before the rows of
// the bar and of the penalty, and a chain's highest two, 1998000.002 and 2002001999.998, were
// refused on every system as bounded by no solution.
ModeCheck::StiffnessFactor ModeCheck::factorBesideStiffBars() {
    StiffnessFactor inOrder =
        barsApartUnstiffenedAfter ? StiffnessFactor() : factorBesideStiffBarsInOrder();
    if (!inOrder.empty() && (lowest || inOrder.nearModes || barsApartFarBelow))
        return inOrder;
    unstiffenedAfterRows = true;
    StiffnessFactor formed = factorBesideStiffBarsInOrder();
    unstiffenedAfterRows = false;
    if (!inOrder.empty() && (formed.empty() || !formed.nearModes))
        return inOrder;
    return formed;
}

ModeCheck::StiffnessFactor ModeCheck::factorBesideStiffBarsInOrder() {
    const int n = shapes.noRows();
    if (n == 0 || (multipliers.Size() > 0 && constraintForces.empty()))
        return {};
    double stiffest = 0.0, heaviest = generalized ? 0.0 : 1.0;
    std::size_t index = 0;
    const std::vector<Matrix>& tangents = elementStiffnesses();
    for (FE_Element& element : theModel.getFEs()) {
        const Matrix& tangent = tangents[index++];
        const ID& id = element.getID();
        for (int i = 0; i < std::min({id.Size(), tangent.noRows(), tangent.noCols()}); ++i)
            if (id(i) >= 0 && id(i) < n)
                stiffest = std::max(stiffest, std::abs(tangent(i, i)));
    }
    if (generalized)
        forEachMass(false, [&](const Matrix& mass, const ID& id) {
            for (int i = 0; i < std::min({id.Size(), mass.noRows(), mass.noCols()}); ++i)
                if (id(i) >= 0 && id(i) < n)
                    heaviest = std::max(heaviest, std::abs(mass(i, i)));
        });
    if (!(stiffest > 0.0) || !(heaviest > 0.0) || !std::isfinite(stiffest / heaviest))
        return {};
    double lowestFound = 0.0;
    for (const double value : eigenvalues)
        if (value > 0.0 && value != infiniteEigenvalue && std::isfinite(value) &&
            (lowestFound == 0.0 || value < lowestFound))
            lowestFound = value;
    constexpr double belowLowest = 1e-2;
    // Each pivot keeps some six digits of its terms, as those of the factor of K.
    constexpr double digitsShare = 1e-28;
    const double nearShift = -belowLowest * lowestFound;
    const double farShift = -shiftShare * stiffest / heaviest;
    // The factor at `shift`, called definite, σ·M holding no motion alone, where `definite` holds
    // of it.
    const auto formAt = [&](double shift, const auto& definite) -> StiffnessFactor {
        for (const bool barsAfterFirst : {false, true}) {
            auto formed = std::make_shared<BorderedFactor>();
            const std::optional<int> below = countBelowBesideStiffBars(
                shift, barsAfterFirst, false, false, formed.get(), digitsShare);
            if (!below || *below != 0 ||
                std::any_of(formed->place.begin(), formed->place.end(),
                            [](int at) { return at < 0; }))
                continue;
            StiffnessFactor factor;
            factor.shift = shift;
            factor.nearModes = shift != farShift;
            factor.borderedDefinite = definite(*formed);
            factor.bordered = std::move(formed);
            return factor;
        }
        return {};
    };
    // No pivot far below the largest.
    constexpr double tinyShare = 1e-22;
    const auto noTinyPivot = [&](const BorderedFactor& formed) {
        const auto pivotAt = [&](int at) {
            const Quad pivot =
                formed.entries[formed.start[at] + static_cast<std::size_t>(at - formed.first[at])];
            return pivot < 0 ? -pivot : pivot;
        };
        Quad largest = 0;
        for (const int at : formed.place)
            largest = std::max(largest, pivotAt(at));
        return std::none_of(formed.place.begin(), formed.place.end(),
                            [&](int at) { return pivotAt(at) < Quad(tinyShare) * largest; });
    };
    if (nearShift < 0.0 && !barsApartFarBelow && !generalized)
        if (StiffnessFactor near = provenFactorOfStandardProblem(nearShift, digitsShare);
            !near.empty())
            return near;
    if (nearShift < 0.0 && !barsApartFarBelow && generalized) {
        StiffnessFactor near = formAt(nearShift, noTinyPivot);
        // A soft pivot far below a penalty kept in the sums may be K's own all the same: the
        // factor is definite where the count proves that K holds its σ, or a hundredth of it,
        // some eight digits below the lowest mode found at most, as a wrong eigenvalue of a solver
        // is no proof of one. So of the highest modes too: beside a support's penalty of 1e50,
        // held apart, the soft bars' pivots lay 1e-47 of the largest, and the chain above was
        // refused so.
        constexpr int provenSteps = 4;
        bool unproven = !near.empty() && !near.borderedDefinite;
        for (int step = 0; unproven && step < provenSteps; ++step) {
            const double trial = nearShift * std::pow(belowLowest, step);
            if (!shiftHeldByK(trial, digitsShare))
                continue;
            unproven = false;
            if (step == 0) {
                near.borderedDefinite = true;
            } else if (StiffnessFactor held =
                           formAt(trial, [](const BorderedFactor&) { return true; });
                       !held.empty()) {
                return held;
            }
        }
        // Of the highest modes, the eigenvalues below them that no solution found may lie below
        // 2|σ| for every σ of those steps, as a soft part's far below the stiff ones: the counts
        // then seek the σ that K holds, each trial proven as those are, by steps of `seekShare`
        // of it down to the first proven, then halving the span of the exponent above it. Beside
        // a light node on a bar of 2.5e-4, whose mode lies there, the chain above had its highest
        // two refused so.
        if (!lowest && unproven) {
            constexpr double seekShare = 1e-4, leastShift = 1e-280;
            constexpr int downSteps = 16, upSteps = 4;
            double refused = nearShift * std::pow(belowLowest, provenSteps - 1), held = 0.0;
            for (int step = 0; held == 0.0 && step < downSteps; ++step) {
                const double trial = refused * seekShare;
                if (!(trial < -leastShift))
                    break;
                (shiftHeldByK(trial, digitsShare) ? held : refused) = trial;
            }
            for (int step = 0; held < 0.0 && step < upSteps; ++step) {
                const double trial = -std::sqrt(refused * held);
                (shiftHeldByK(trial, digitsShare) ? held : refused) = trial;
            }
            if (held < 0.0)
                if (StiffnessFactor proven =
                        formAt(held, [](const BorderedFactor&) { return true; });
                    !proven.empty())
                    return proven;
        }
        if (!near.empty())
            return near;
    }
    if (farShift < 0.0)
        return formAt(farShift, [](const BorderedFactor&) { return false; });
    return {};
}

// Whether K, not σ·M, makes each pivot of K - σ·M, σ below 0: where the count with the stiff bars
// held apart proves no eigenvalue below s = `heldShare`·|σ|, xᵀ(-σ·M)x is no more than
// xᵀK·x/`heldShare` for every x, and each pivot of K - σ·M, a least energy over the equations
// before it, is K's to within that share, whatever its size beside the others; the factor's own
// count proves that they keep their digits. Not where K has motions that strain nothing: σ·M
// holds those alone. A soft pivot far below a penalty kept in the sums tells nothing of σ·M:
// beside a tie's penalty of 1e100 a chain's bar of 1 kept one 1e-100 of the largest, K's own,
// and its lowest modes, 0.6637103 and 301.3363, were refused on every system. Nor does σ, a
// hundredth of the lowest mode found, prove itself: a solver's wrong eigenvalue of 1.98e30 for a
// truss's 2.035e6, beside a bar of 1.5e100 and a tie's penalty of 1e30, gave σ·M 1e25 times what
// K held at a soft joint, and that factor, its soft pivots taken as K's, passed 4.195981e6 as the
// lowest mode.
bool ModeCheck::shiftHeldByK(double shift, double digitsShare) {
    const std::optional<int> below = countBelowHeldShift(shift, digitsShare);
    return below && *below == 0;
}

std::optional<int> ModeCheck::countBelowHeldShift(double shift, double digitsShare) {
    constexpr double heldShare = 2.0;
    const double proven = -heldShare * shift;
    if (!(proven > 0.0) || !std::isfinite(proven))
        return std::nullopt;
    const bool unstiffened = unstiffenedAfterRows;
    std::optional<int> below = countBelowBesideStiffBars(proven, multipliers.Size() > 0);
    unstiffenedAfterRows = unstiffened;
    // Or as the factor itself is formed, its rows kept and each pivot keeping `digitsShare` of
    // its terms: the count that takes out a joint without mass with its bar forms where that
    // does not, and the other way about.
    for (const bool barsAfterFirst : {false, true})
        if (BorderedFactor formed; !below)
            below = countBelowBesideStiffBars(proven, barsAfterFirst, false, false, &formed,
                                              digitsShare);
    return below;
}

// Of the standard problem σ·I lifts every pivot of K - σ·I alike, so that no pivot lies far below
// the largest whatever K holds, and a σ of a hundredth of the lowest mode found is no σ that K
// holds where the solver's eigenvalue is wrong: beside a bar of 1e300 and penalties of 1e100, a
// truss's lowest mode found, 2.6e63 where the lowest two are 36.36 and 1e20, gave σ·I that
// outweighed every stiffness but theirs, and its factor, taken as K's, passed 5e19 twice with
// success. σ stands only where the count with the stiff bars held apart proves no eigenvalue
// below 2|σ| but the motions that strain nothing: at that of the lowest mode found, or else at
// the largest that the count proves, by a bisection in the decades below it; none where no count
// proves one. Where the model holds no such motion, K holds σ in every pivot; beside them σ·I
// holds those alone, and the factor stands as definite only where no pivot lies far below the
// largest, as that of the generalized problem.
ModeCheck::StiffnessFactor ModeCheck::provenFactorOfStandardProblem(double nearShift,
                                                                    double digitsShare) {
    const int motions = motionsStrainingNothing().motions.noCols();
    const auto held = [&](double shift) {
        const std::optional<int> below = countBelowHeldShift(shift, digitsShare);
        return below && *below <= motions;
    };
    double shift = nearShift;
    if (!held(shift)) {
        // The decades of |σ|, the count refusing `above` and proving `below`.
        constexpr double decadesSearched = 300.0;
        constexpr int steps = 12;
        double above = std::log10(-nearShift);
        double below =
            std::max(above - decadesSearched, std::log10(std::numeric_limits<double>::min()) + 1.0);
        if (!held(-std::pow(10.0, below)))
            return {};
        for (int step = 0; step < steps && above - below > 1.0; ++step) {
            const double middle = 0.5 * (above + below);
            (held(-std::pow(10.0, middle)) ? below : above) = middle;
        }
        shift = -std::pow(10.0, below);
    }
    constexpr double tinyShare = 1e-22;
    for (const bool barsAfterFirst : {false, true}) {
        auto formed = std::make_shared<BorderedFactor>();
        const std::optional<int> below = countBelowBesideStiffBars(
            shift, barsAfterFirst, false, false, formed.get(), digitsShare);
        if (!below || *below != 0 ||
            std::any_of(formed->place.begin(), formed->place.end(), [](int at) { return at < 0; }))
            continue;
        bool definite = motions == 0;
        if (!definite) {
            const auto pivotAt = [&](int at) {
                const Quad pivot = formed->entries[formed->start[at] + static_cast<std::size_t>(
                                                                           at - formed->first[at])];
                return pivot < 0 ? -pivot : pivot;
            };
            Quad largest = 0;
            for (const int at : formed->place)
                largest = std::max(largest, pivotAt(at));
            definite = std::none_of(formed->place.begin(), formed->place.end(), [&](int at) {
                return pivotAt(at) < Quad(tinyShare) * largest;
            });
        }
        StiffnessFactor factor;
        factor.shift = shift;
        factor.nearModes = true;
        factor.borderedDefinite = definite;
        factor.bordered = std::move(formed);
        return factor;
    }
    return {};
}

// The tangents in double precision leave a rigid-body motion ψ a stiffness ψᵀK·ψ of their
// round-off, of either sign, where the motion moves a stiff part far from where it turns: of a
// free beam of 400 elements, one of them 1e8 times as stiff, the turn about its end kept -0.5,
// some -4e-7 of its modal mass, where σ·M of 1e-26 of the largest diagonal was 8e-9 of it, and
// K - σ·M had a negative pivot. σ is 1e3 times the largest eigenvalue of Ψᵀ·K·Ψ over ΨᵀMΨ, which
// that round-off bounds, where it is below a hundredth of the lowest mode found that strains the
// model, and 0 where it is not: no σ then both holds those motions and leaves the modes' weights
// as they are. None where the model holds no such motion, or no mode found strains it, or where
// that round-off is below 1e-10 of the lowest mode, as where no part is far stiffer than the
// rest: the modes are weighed there as before, where the residual stands, and a factor for them
// took a free beam of 400 equal elements two thirds more than its call. In that last case, where
// that mode lies within what a backward-stable solution leaves of 0, `farBelow` is a hundredth
// of it below 0, else 0.
std::optional<double> ModeCheck::shiftAboveRoundOff(double& farBelow, bool byColumns) {
    farBelow = 0.0;
    constexpr double margin = 1e3, belowModes = 1e-2, heldShare = 1e-10;
    const RigidMotions& motions = motionsStrainingNothing();
    const int n = shapes.noRows(), m = motions.motions.noCols();
    if (m == 0 || motions.inverseGram.empty())
        return std::nullopt;
    // Ψᵀ·K·Ψ element by element, K·ψ of each in extended precision, of its columns K·e_b where
    // `byColumns` and the element forms them. Of the motions whose bodies that the search's
    // round-off alone moves stand still: that round-off is no stiffness of the tangents, and a
    // penalty of 1e88 made it one of 4.5e51 where the tangents left the turn of a lattice about
    // its support some 1e-31.
    const Matrix& moved =
        stillMotions.noRows() == n && stillMotions.noCols() == m ? stillMotions : motions.motions;
    std::vector<long double> held(static_cast<std::size_t>(m) * m, 0.0L);
    // The equation of the largest term of it, that a refusal names.
    long double heldMost = 0.0L;
    roundOffMostAt = -1;
    std::vector<double> along;
    std::vector<long double> units, columns;
    forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int size) {
        const ID& id = element.getID();
        const bool exact = byColumns && exactColumns(element, tangent, units, columns);
        along.assign(static_cast<std::size_t>(size) * m, 0.0);
        for (int a = 0; a < size; ++a)
            if (id(a) >= 0 && id(a) < n)
                for (int l = 0; l < m; ++l)
                    along[static_cast<std::size_t>(l) * size + a] = moved(id(a), l);
        for (int l = 0; l < m; ++l) {
            const double* motion = along.data() + static_cast<std::size_t>(l) * size;
            for (int a = 0; a < size; ++a) {
                long double force = 0.0L;
                for (int b = 0; b < size; ++b)
                    if (exact)
                        force += columns[static_cast<std::size_t>(b) * size + a] * motion[b];
                    else if (const double entry = tangent(a, b); entry != 0.0 && motion[b] != 0.0)
                        force += static_cast<long double>(entry) * motion[b];
                if (force == 0.0L)
                    continue;
                for (int i = 0; i < m; ++i)
                    held[static_cast<std::size_t>(i) * m + l] +=
                        along[static_cast<std::size_t>(i) * size + a] * force;
                if (const long double share = std::abs(motion[a] * force); share > heldMost) {
                    heldMost = share;
                    roundOffMostAt = id(a);
                }
            }
        }
    });
    // The largest row sum of (ΨᵀMΨ)⁻¹·ΨᵀKΨ bounds its eigenvalues.
    long double largest = 0.0L;
    for (int i = 0; i < m; ++i) {
        long double row = 0.0L;
        for (int l = 0; l < m; ++l) {
            long double entry = 0.0L;
            for (int q = 0; q < m; ++q)
                entry += motions.inverseGram[static_cast<std::size_t>(i) * m + q] *
                         held[static_cast<std::size_t>(q) * m + l];
            row += std::abs(entry);
        }
        largest = std::max(largest, row);
    }
    const double roundOff = static_cast<double>(largest);
    // A mode within that round-off of 0 whose shape strains no element by more than a millionth
    // of the element's largest entry is a motion of 0 as well, one that the search did not take,
    // as a turn of a frame about a pin at the corner of a quad, whose shape strained its members
    // by 4e-11 of theirs: taken for the lowest mode that strains the model, its 5.9e-22 left no
    // σ for the motions' round-off of 5.1e-7, and both modes of 0 were refused beside modes from
    // 41301. A soft mode there strains its springs by a third of theirs, and stands.
    std::vector<int> nearZero;
    for (int j = 0; j < eigenvalues.Size(); ++j)
        if (const double value = eigenvalues(j); value > 0.0 && value <= margin * roundOff &&
                                                 value != infiniteEigenvalue && !isRigidMotion(j))
            nearZero.push_back(j);
    std::vector<bool> strains(eigenvalues.Size(), false);
    if (!nearZero.empty()) {
        constexpr double strainedShare = 1e-6;
        forEachElementStiffness([&](FE_Element& element, const Matrix& tangent, int size) {
            const ID& id = element.getID();
            double largestEntry = 0.0;
            for (int a = 0; a < size; ++a)
                for (int b = 0; b < size; ++b)
                    largestEntry = std::max(largestEntry, std::abs(tangent(a, b)));
            for (const int j : nearZero) {
                if (strains[j])
                    continue;
                double moved = 0.0;
                for (int a = 0; a < size; ++a)
                    if (id(a) >= 0 && id(a) < n)
                        moved = std::max(moved, std::abs(shapes(id(a), j)));
                const long double allowed =
                    static_cast<long double>(strainedShare) * largestEntry * moved;
                for (int a = 0; a < size && !strains[j]; ++a) {
                    long double force = 0.0L;
                    for (int b = 0; b < size; ++b)
                        if (id(b) >= 0 && id(b) < n)
                            force += static_cast<long double>(tangent(a, b)) * shapes(id(b), j);
                    strains[j] = std::abs(force) > allowed;
                }
            }
        });
    }
    double lowestStrained = std::numeric_limits<double>::infinity();
    int lowestMode = -1;
    for (int j = 0; j < eigenvalues.Size(); ++j)
        if (const double value = eigenvalues(j); value > 0.0 && value < lowestStrained &&
                                                 value != infiniteEigenvalue && !isRigidMotion(j) &&
                                                 (value > margin * roundOff || strains[j])) {
            lowestStrained = value;
            lowestMode = j;
        }
    if (!std::isfinite(lowestStrained))
        return std::nullopt;
    if (!(roundOff > heldShare * lowestStrained)) {
        if (lowestStrained <= zeroLevel(lowestMode))
            farBelow = -belowModes * lowestStrained;
        return std::nullopt;
    }
    return margin * roundOff <= belowModes * lowestStrained ? -margin * roundOff : 0.0;
}

const ModeCheck::StiffnessFactor& ModeCheck::factorAboveModes() {
    if (!aboveModes) {
        double highest = 0.0;
        for (const double value : eigenvalues)
            if (value != infiniteEigenvalue && std::isfinite(value))
                highest = std::max(highest, std::abs(value));
        aboveModes = highest > 0.0 ? stiffnessFactor(true, -highest) : StiffnessFactor{};
    }
    return *aboveModes;
}

// K of the elements summed in quadruple precision, and factored so, L·D·Lᵀ: its digits are those
// of the model's K, where the assembled one rounds the sums at a joint of a stiff member, and
// where extended precision, some 1e-19 of the largest diagonal, leaves nothing of a sway of 1e-7
// beside a beam of 1e14. A norm needs no more than a few digits of the smallest pivots. Where K
// holds rigid-body motions or a mechanism, K - σ·M, σ below 0, is positive where M moves them:
// σ·M is some 1e-26 of K's largest diagonal, 1e4 times the pivots that round-off leaves a
// rigid-body motion of K, and far below any stiffness that the factor tells apart from them. Its
// eigenvalues are λ - σ, and the residual of a shape is that of K.
ModeCheck::StiffnessFactor ModeCheck::stiffnessFactor(bool shifted, std::optional<double> below,
                                                      bool counting, bool approximate,
                                                      bool bySystem) {
    // The products of the factor, some 350 instructions each in quadruple precision: a plane
    // frame of 3,906 equations, some 60 to a row, takes 6.5e6 of them, a mesh of 40 by 40 quads,
    // 3,280 equations some 80 to a row, 2e7, half a second. Beyond, a residual is weighed by the
    // stiffness of its own DOF alone: beside that mesh's zone of quads 1e11 times as stiff, whose
    // residual the soft mesh carries, that weight left its first mode 5e-6 off with success.
    constexpr double largestWork = 3e7;
    // A count alone as much: see `largestCountWork`.
    const double mostWork = counting ? largestCountWork : largestWork;
    constexpr double pivotShare = 1e-30; // some 1e4 units of quadruple precision
    const double countUnits = std::ldexp(1e3, -112);
    const int n = shapes.noRows();
    if (n == 0)
        return {};
    // Where an inclined bar's round-off holds a DOF, the count with the stiff bars held apart
    // stands, or none.
    if (counting && below)
        if (const int heldAt = inclinedRoundOffHoldsAt(*below); heldAt >= 0) {
            StiffnessFactor apart;
            if (const std::optional<int> counted = countBelowBesideStiffBars(*below)) {
                apart.shift = *below;
                apart.negativePivots = *counted;
                apart.counted = true;
            } else {
                apart.lostDigitsAt = heldAt;
            }
            return apart;
        }
    // The multipliers' equations are left out, as units, and their constraints C held by a
    // penalty α·CᵀC of the size of K: a support that a multiplier holds leaves K of the elements
    // free there, and K + α·CᵀC is K over the motions that the constraints allow.
    std::vector<bool> kept(n, true);
    for (const int k : multipliers)
        if (k >= 0 && k < n)
            kept[k] = false;
    // So is an equation that nothing holds and nothing weighs, its row of |K|·1 and of M·1 0, as
    // the rotation of a node whose element was removed: it has no mode, and its pivot of 0 left
    // no factor, where the modes of the frame beside it, short of the digits without one, were
    // refused, or passed unrefined.
    const int sums = shapes.noCols();
    if (static_cast<int>(rowMasses.size()) == n && absoluteProducts.noRows() == n &&
        absoluteProducts.noCols() == sums + 1)
        for (int k = 0; k < n; ++k)
            if (absoluteProducts(k, sums) == 0.0 && rowMasses[k] == 0.0)
                kept[k] = false;
    const auto counts = [&](int k) { return k >= 0 && k < n && kept[k]; };
    // A pivot below 1e-22 of the largest diagonal is one of a motion that only σ·M holds.
    constexpr double tinyShare = 1e-22;
    StiffnessFactor factor;
    // The profile of the rows, of the equations that an element or a node couples, and the work
    // of factoring within it.
    const auto profileOfRows = [&](std::vector<int>& first) {
        return profileOf(factor.row, kept, first);
    };
    // Beyond its work in the numberer's order, in the narrowest of orders of the nodes and of the
    // equations that the model gives whatever its numbering: see `narrowestOrder`.
    StiffnessFactor beyond;
    beyond.tooLarge = true;
    // Beyond that too, a count is of a sparse factor, its equations in a minimum degree order: a
    // floor of 22 by 22 bays on 529 columns beside a smaller one, 4,803 equations, took 5.8e7
    // products within its profile in a reverse Cuthill-McKee order and takes 2e6 there, and while
    // it went uncounted, every generalized solver gave the smaller floor's second mode for its
    // first with success, beside a beam 1e8 times as stiff.
    // So is the factor itself, where no multiplier's constraint takes the profile's: a free
    // building of 5 by 4 bays and 14 storeys, 2,700 equations, took more than 3e7 products within
    // the profile of its narrowest order, and its seventh mode was refused as beyond the size
    // that the check factors.
    bool sparse = false;
    double profileWork = approximate ? 0.0 : profileOfRows(factor.first);
    if (!approximate && profileWork > mostWork) {
        profileWork = narrowestOrder(kept, mostWork, factor.row, factor.first);
        if (profileWork > mostWork) {
            if (counting ? shifted : multipliers.Size() > 0)
                return beyond;
            sparse = true;
        }
    }
    // Within it too, where the sparse factor takes fewer products: the penalties that hold each
    // rigid floor of a building of 12 couple its 25 nodes to the floor's own, and widen the
    // profile to 2.2e7 products where a minimum degree order leaves 9.7e6. The count of a
    // multiplier's constraints takes the profile's factor itself.
    constexpr double sparseFromWork = 1e5;
    if (!sparse && sparseWhereFewer && counting && below && !shifted && !approximate &&
        multipliers.Size() == 0 && profileWork > sparseFromWork)
        if (const std::optional<double> products = sparseProducts(n);
            products && *products < profileWork)
            sparse = true;
    // So is the factor of K in double words that its residuals refine, where it takes far fewer
    // products, each pivot taken as within the profile and the profile's factor taken where one
    // is not: beside penalties of 1e12 that hold the rigid floors of a building of 12 storeys,
    // 10.8 million products within the profile, 3.9e5 in a minimum degree order.
    constexpr double fewerShare = 0.5;
    bool sparseRefined = false;
    if (!sparse && !counting && !below && !shifted && !approximate && !refinedFailed &&
        !sparseRefinedRefused && multipliers.Size() == 0 && profileWork > sparseFromWork)
        if (const std::optional<double> products = sparseProducts(n);
            products && *products < fewerShare * profileWork)
            sparse = sparseRefined = true;
    if (sparse) {
        factor.row.clear();
        factor.first.clear();
    }
    if (!counting && !approximate && !below && (shifted ? shiftedUnformable : ownUnformable))
        return {};
    // The factor in double precision is sparse, its entries of K gathered equation by equation,
    // and so is a count beyond its profile's size.
    const bool gathered = approximate || sparse;
    std::vector<Triplet> triplets;
    // The diagonal, of which a multiplier's unit is the largest, summed only where one is.
    const bool unitsWanted = std::find(kept.begin(), kept.end(), false) != kept.end();
    std::vector<Quad> diagonal(gathered && (unitsWanted || (sparse && !counting)) ? n : 0, Quad(0));
    if (!gathered) {
        factor.start.resize(n + 1);
        factor.start[0] = 0;
        for (int i = 0; i < n; ++i)
            factor.start[i + 1] =
                factor.start[i] + static_cast<std::size_t>(i - factor.first[i] + 1);
        factor.entries.assign(factor.start[n], Quad(0));
    }
    // Of the entries of equations i and k, those that the factor keeps, below the diagonal, and
    // adding one.
    const auto keeps = [&](int i, int k) {
        return gathered ? k <= i : factor.rowOf(k) <= factor.rowOf(i);
    };
    // Where asked, of each entry of the profile, what its sum and the products it sums rounded
    // away: K of the elements is the entries plus it, to some 2⁻¹⁰⁰ of it.
    std::vector<Quad> roundOff(boundsSums && !gathered ? factor.entries.size() : 0, Quad(0));
    const auto accumulate = [&](int i, int k, Quad value, Quad rounded = 0) {
        if (!gathered) {
            Quad& entry = factor.at(factor.rowOf(i), factor.rowOf(k));
            if (!roundOff.empty()) {
                const Quad sum = entry + value, back = sum - entry;
                const Quad error = (entry - (sum - back)) + (value - back);
                roundOff[static_cast<std::size_t>(&entry - factor.entries.data())] +=
                    error + rounded;
            }
            entry += value;
        } else {
            triplets.push_back({i, k, value});
            if (k == i && !diagonal.empty())
                diagonal[i] += value;
        }
    };
    std::vector<int> held;
    const auto add = [&](const Matrix& matrix, const ID& id, Quad scale,
                         std::vector<std::vector<std::pair<int, double>>>* constraints,
                         const long double* extended = nullptr) {
        const int size = std::min({id.Size(), matrix.noRows(), matrix.noCols()});
        // The entries that the factor counts, those of a multiplier's row aside.
        held.clear();
        bool ofMultiplier = false;
        for (int i = 0; i < size; ++i)
            if (counts(id(i)))
                held.push_back(i);
            else
                ofMultiplier = ofMultiplier || (id(i) >= 0 && id(i) < n);
        // A zero, most of the entries of a beam and of a penalty's element, changes no sum that
        // K's entries form, nor a sign: each entry begins at +0, or at its first term.
        for (const int i : held)
            for (const int k : held) {
                const std::size_t at = static_cast<std::size_t>(k) * size + i;
                if (!keeps(id(i), id(k)) || (extended ? extended[at] == 0.0L : matrix(i, k) == 0.0))
                    continue;
                accumulate(id(i), id(k),
                           extended     ? inQuadruple(extended[at])
                           : scale == 1 ? Quad(matrix(i, k))
                                        : Quad(matrix(i, k)) * scale);
            }
        for (int i = 0; constraints && ofMultiplier && i < size; ++i)
            if (id(i) >= 0 && id(i) < n && !kept[id(i)])
                for (const int k : held)
                    if (matrix(i, k) != 0.0)
                        (*constraints)[id(i)].emplace_back(id(k), matrix(i, k));
    };
    std::vector<std::vector<std::pair<int, double>>> constraints(n);
    std::size_t index = 0;
    const std::vector<Matrix>& tangents = elementStiffnesses();
    if (gathered) {
        std::size_t expected = static_cast<std::size_t>(n);
        for (const Matrix& tangent : tangents)
            expected += static_cast<std::size_t>(tangent.noRows()) * (tangent.noRows() + 1) / 2;
        triplets.reserve(expected);
    }
    std::vector<long double> units, columns;
    // The diagonal of the elements' K alone, without the penalties'.
    std::vector<Quad> ownDiagonal(n, Quad(0));
    // Of each row of the profile, the largest diagonal entry of the elements at its equation: see
    // `accept`.
    std::vector<Quad> stiffestBeside(gathered ? 0 : n, Quad(0));
    // Of an element that forms K·u from its geometry, the columns of K·e_k in extended precision:
    // its tangent in double precision lends a motion as one body a stiffness of ε times its
    // entries, which the factor would take for the model's, and inverse iteration by it gives the
    // modes of that stiffness. Beside a zone of quads 1e11 times as stiff as the mesh around it,
    // that held the first mode 5e-6 off. Not where K holds rigid-body motions: the columns leave
    // them pivots of the round-off of extended precision, which the factor takes for stiffness
    // as it takes those that the tangents leave, and weighs a residual along them the more:
    // modes of a free column of bricks came out right and were refused.
    const bool heldStill = motionsStrainingNothing().motions.noCols() == 0;
    // The elements' entries gathered once serve every factor and count after the first, which
    // summed them again: under penalties of 1e12 on the building of 12 rigid floors, its two
    // factors and two counts took 1e7 instructions in all to do so. Beyond some eight megabytes of
    // them, they are gathered each time.
    constexpr std::size_t mostGathered = std::size_t{1} << 18;
    const bool exactColumns = heldStill || columnsBesideMotions;
    const bool gatheredBefore = gathered && gatheredElements && gatheredElements->kept == kept &&
                                gatheredElements->exactColumns == exactColumns;
    if (gatheredBefore) {
        for (const Triplet& entry : gatheredElements->triplets)
            accumulate(entry.row, entry.column, entry.value);
        ownDiagonal = gatheredElements->ownDiagonal;
        constraints = gatheredElements->constraints;
    }
    for (FE_Element& element : theModel.getFEs()) {
        if (gatheredBefore)
            break;
        const Matrix& tangent = tangents[index++];
        const int size = element.getID().Size();
        const long double* exact =
            exactColumns ? columnsOf(element, index - 1, tangent, units, columns) : nullptr;
        add(tangent, element.getID(), Quad(1), &constraints, exact);
        const ID& id = element.getID();
        for (int i = 0;
             element.holdsElement() && i < std::min({size, tangent.noRows(), tangent.noCols()});
             ++i)
            if (counts(id(i)))
                ownDiagonal[factor.rowOf(id(i))] +=
                    exact ? inQuadruple(exact[static_cast<std::size_t>(i) * size + i])
                          : Quad(tangent(i, i));
        if (!element.holdsElement() || stiffestBeside.empty())
            continue;
        Quad stiffest = 0;
        for (int i = 0; i < std::min({size, tangent.noRows(), tangent.noCols()}); ++i)
            if (counts(id(i)))
                stiffest = std::max(stiffest, Quad(std::abs(tangent(i, i))));
        for (int i = 0; i < std::min({size, tangent.noRows(), tangent.noCols()}); ++i)
            if (counts(id(i))) {
                Quad& beside = stiffestBeside[factor.rowOf(id(i))];
                beside = std::max(beside, stiffest);
            }
    }
    if (gathered && !gatheredBefore && triplets.size() <= mostGathered)
        gatheredElements = GatheredElements{kept, exactColumns, triplets, ownDiagonal, constraints};
    const auto magnitude = [](Quad x) { return x < 0 ? -x : x; };
    const auto forEachMass = [&](const auto& visit) {
        for (FE_Element& element : theModel.getFEs())
            visit(massOf(element), element.getID());
        for (DOF_Group& group : theModel.getDOFs()) {
            group.zeroTangent();
            group.addMtoTang(1.0);
            visit(group.getTangent(nullptr), group.getID());
        }
    };
    if (counting)
        factor.shift = below.value_or(0.0);
    // An equation that no entry couples to another is a part of its own, its pivot its diagonal
    // whatever the rest: the digits that the others keep, and the shift that holds their motions,
    // are those of the coupled ones. Beside a free chain, a support's penalty of 1e74 on a DOF
    // that its bar of 0 left alone refused every pivot of the chain, and its rigid-body mode,
    // with 100 above it, was refused.
    // Only a factor formed here, or one shifted by its stiffest, weighs its pivots so.
    const bool weighed = shifted || !(approximate || (sparse && counting));
    std::vector<bool> coupled(n, !weighed);
    if (weighed && gathered) {
        for (const Triplet& entry : triplets)
            if (entry.row != entry.column && !isZero(entry.value))
                coupled[entry.row] = coupled[entry.column] = true;
    } else if (weighed) {
        for (int i = 0; i < n; ++i)
            for (int m = factor.first[i]; m < i; ++m)
                if (!isZero(factor.at(i, m)))
                    coupled[i] = coupled[m] = true;
    }
    // A multiplier's equation couples those that its constraint holds, which join it below.
    for (int i = 0; i < n; ++i)
        if (!kept[i])
            coupled[gathered ? i : factor.rowOf(i)] = true;
    if (std::find(coupled.begin(), coupled.end(), true) == coupled.end())
        coupled.assign(n, true);
    if (shifted) {
        Quad stiffest = 0;
        for (int i = 0; i < n; ++i)
            if (coupled[i])
                stiffest = std::max(stiffest, magnitude(gathered ? diagonal[i] : factor.at(i, i)));
        double heaviest = generalized ? 0.0 : 1.0;
        const auto heaviestOf = [&](const Matrix& mass, const ID& id) {
            for (int i = 0; i < std::min({id.Size(), mass.noRows(), mass.noCols()}); ++i)
                if (counts(id(i)))
                    heaviest = std::max(heaviest, std::abs(mass(i, i)));
        };
        if (generalized)
            forEachMass(heaviestOf);
        if (!(heaviest > 0.0))
            return {};
        factor.shift = below ? *below : -shiftShare * static_cast<double>(stiffest) / heaviest;
    }
    if (factor.shift != 0.0) {
        if (!generalized)
            for (int i = 0; i < n; ++i)
                if (kept[i])
                    accumulate(i, i, Quad(-factor.shift));
        // So are the entries of M, other than 0, that each count below a shift takes: the two
        // counts of the 12 rigid floors formed the elements' and the nodes' masses in 2.6e6
        // instructions each.
        const bool massesKept = gathered && gatheredElements && gatheredElements->kept == kept &&
                                gatheredElements->exactColumns == exactColumns;
        if (generalized && massesKept && !gatheredElements->masses) {
            std::vector<Triplet>& masses = gatheredElements->masses.emplace();
            forEachMass([&](const Matrix& mass, const ID& id) {
                const int size = std::min({id.Size(), mass.noRows(), mass.noCols()});
                held.clear();
                for (int i = 0; i < size; ++i)
                    if (counts(id(i)))
                        held.push_back(i);
                for (const int i : held)
                    for (const int k : held)
                        if (mass(i, k) != 0.0 && keeps(id(i), id(k)))
                            masses.push_back({id(i), id(k), Quad(mass(i, k))});
            });
        }
        const Quad scale = -factor.shift;
        if (generalized && massesKept)
            for (const Triplet& entry : *gatheredElements->masses)
                accumulate(entry.row, entry.column, scale == 1 ? entry.value : entry.value * scale);
        else if (generalized)
            forEachMass(
                [&](const Matrix& mass, const ID& id) { add(mass, id, -factor.shift, nullptr); });
    }
    // One equation of each rigid-body motion held, by a penalty of its own diagonal: see
    // `factorHoldingMotions`. K so held is definite, and each pivot keeps the digits of its own
    // terms: beside a bar of 1e30 the chain's bar of 1, a pivot of 1 of terms of 201, fell to
    // 1e-30 of the largest diagonal.
    const bool holding = !shifted && !below && !counting && !approximate && motionsHeld;
    std::vector<int> heldAt;
    if (holding) {
        std::vector<int> place(n);
        for (int k = 0; k < n; ++k)
            place[k] = sparse ? minimumDegreePlaces(n)[k] : factor.rowOf(k);
        heldAt = equationsHoldingMotions(motionsStrainingNothing().motions, place);
        if (heldAt.empty())
            return {};
    }
    for (const int k : heldAt)
        if (counts(k)) {
            const Quad own = ownDiagonal[factor.rowOf(k)];
            accumulate(k, k, own > 0 ? own : Quad(1));
        }
    // A multiplier's own equation holds a unit, of which its diagonal had nothing.
    Quad unit = 0;
    for (int i = 0; unitsWanted && i < n; ++i)
        unit = std::max(unit, magnitude(gathered ? diagonal[i] : factor.at(i, i)));
    // Above 0, σ·M leaves a diagonal below 0, which a penalty of its own size may cancel: see
    // `countBelow`. There each constraint's penalty adds twice the largest diagonal at least to
    // each DOF that it holds, which no diagonal cancels. So in every count of the lowest modes: a
    // pivot that kept its digits does not tell that no penalty cancelled a diagonal. Of a chain
    // whose fixed node, the heaviest, holds a bar of 1e20 to a node without mass that equalDOF
    // ties to a light one, the pivot at the fixed node came out of what the cancellation left,
    // and the count below its third mode, 2e+23, found one more within the constraints than the
    // model has. The highest modes' counts stay as they were: so outweighed, those of chains
    // beside bars of 1e28 to 1e30, right before, were refused.
    const bool outweighing = factor.shift > 0.0 && (penaltiesOutweigh || (counting && lowest));
    for (int i = 0; i < n; ++i) {
        if (kept[i])
            continue;
        accumulate(i, i, unit);
        Quad length = 0, least = 0;
        for (const auto& [dof, c] : constraints[i]) {
            const Quad square = Quad(c) * c;
            length += square;
            if (square > 0 && (least == 0 || square < least))
                least = square;
        }
        if (!(length > 0))
            continue;
        const Quad scale = outweighing ? 2 * unit / least : unit / length;
        for (const auto& [row, a] : constraints[i])
            for (const auto& [column, b] : constraints[i]) {
                if (!keeps(row, column))
                    continue;
                if (roundOff.empty())
                    accumulate(row, column, scale * a * b);
                else {
                    const auto [part, partError] = exactProduct(scale, Quad(a));
                    const auto [product, error] = exactProduct(part, Quad(b));
                    accumulate(row, column, product, error + partError * b);
                }
            }
    }
    if (approximate)
        return approximateFactor(n, std::move(triplets),
                                 bySystem ? std::vector<int>{} : minimumDegreePlaces(n),
                                 bySystem ? &theSystem : nullptr);
    if (sparse && counting)
        return sparseCount(n, std::move(triplets), minimumDegreePlaces(n), factor.shift);
    Quad largest = 0, stiffestElements = 0;
    for (int i = 0; i < n; ++i) {
        if (coupled[i])
            largest = std::max(largest, magnitude(sparse ? diagonal[i] : factor.at(i, i)));
        stiffestElements = std::max(stiffestElements, magnitude(ownDiagonal[i]));
    }
    // A pivot keeps the digits of the terms that form it and of the elements' stiffness, a
    // penalty's only where it forms the pivot: beside penalties of 1e100 at the supports,
    // against the largest diagonal the factor was refused at the first soft DOF, and a brick
    // of 6.7e14 on springs of 3 to 90 kept a first mode 1.3e-6 off with success; a pivot of
    // a pair that a penalty ties is round-off of that penalty. Of K - σ·M, σ is of the
    // largest, and where K holds rigid-body motions, their pivots of round-off are told from
    // the model's stiffness against the largest.
    // Within the profile, the elements' stiffness is that of the elements at the pivot's own
    // equation: a stiff element's entries elsewhere reach it only through the products that
    // elimination subtracts, which its terms hold. Beside a bar of 1e30 tied by equalDOF, the
    // pivot of a chain's end, 1 of its bar of 1 alone, stood against the bar's 1e30, and no
    // factor bounded a fixed chain's lowest mode, 9.9999996e-06.
    int tinyPivots = 0, accepted = 0;
    // Of the pivot of row `row`, in the order taken.
    const auto elementsAt = [&](int row) {
        return row < static_cast<int>(stiffestBeside.size()) ? stiffestBeside[row]
                                                             : stiffestElements;
    };
    // A pivot that keeps some six digits of its terms is told from round-off.
    constexpr double digitsShare = 1e-28;
    std::vector<double> pivots;
    std::vector<bool> tinyAt, keepsDigits;
    const auto keepPivots = [&](StiffnessFactor& formed) {
        formed.tinyPivots = tinyPivots;
        formed.shiftedPivots = std::move(pivots);
        formed.tiny = std::move(tinyAt);
        formed.keepsDigits = std::move(keepsDigits);
        formed.heldMotions = holding;
    };
    const auto accept = [&](Quad pivot, Quad terms) {
        const Quad digitsOf = holding                 ? terms
                              : shifted || !heldStill ? largest
                                                      : std::max(terms, elementsAt(accepted));
        ++accepted;
        if (counting) {
            // A pivot's sign is that of the round-off of the terms that elimination subtracted
            // from the diagonal where it is not some 1e3 units of quadruple precision of them;
            // whatever the largest diagonal, as those of bars of 1e30 beside a mass of 1e8 on a
            // bar of 1e-4, whose count below the stiffer of two such chains was refused and the
            // mode of the softer, 2.7e-5 below it, missed with success.
            if (!(magnitude(pivot) > Quad(countUnits) * terms))
                return false;
            factor.negativePivots += pivot < 0 ? 1 : 0;
        } else if (!(pivot > Quad(pivotShare) * digitsOf))
            return false;
        const bool tiny = shifted && pivot <= Quad(tinyShare) * largest;
        tinyPivots += tiny ? 1 : 0;
        if (shifted) {
            pivots.push_back(static_cast<double>(pivot));
            tinyAt.push_back(tiny);
            keepsDigits.push_back(pivot > Quad(digitsShare) * terms);
        }
        return true;
    };
    // A pivot of the factor in double words that residuals refine: see `refinedPivotShare`.
    const auto acceptRefined = [&](const DoubleWord& pivot, const DoubleWord& terms) {
        const Quad size = static_cast<Quad>(pivot), sum = static_cast<Quad>(terms);
        const Quad digitsOf = holding      ? sum
                              : !heldStill ? largest
                                           : std::max(sum, elementsAt(accepted));
        return terms > DoubleWord(1e-250) && size > Quad(refinedPivotShare) * digitsOf &&
               accept(size, sum);
    };
    if (sparseRefined) {
        StiffnessFactor refined = refinedSparseFactor(
            n, std::move(triplets), minimumDegreePlaces(n), mostWork, acceptRefined);
        if (!refined.empty()) {
            refined.heldMotions = holding;
            return refined;
        }
        sparseRefinedRefused = true;
        return stiffnessFactor(shifted, below, counting, approximate, bySystem);
    }
    if (sparse) {
        StiffnessFactor exact = sparseFactor(n, std::move(triplets), minimumDegreePlaces(n),
                                             factor.shift, mostWork, accept);
        keepPivots(exact);
        return exact;
    }
    // Of K alone, the factor in double words first, some ten times cheaper, K itself kept in
    // quadruple precision and in double words: each solution by that factor is refined by the
    // residuals of that K, which give it the digits of the factor in quadruple precision. Each
    // pivot is held to `refinedPivotShare` of what the factor in quadruple precision holds it to,
    // so that it takes each that this one takes, and where one is not, the factor is in quadruple
    // precision. Beside penalties of 1e12 that hold the rigid floors of a building of 12
    // storeys, the factor in quadruple precision and its solutions took 8.2e9 of the 9.9e9
    // instructions of eigen 2.
    if (!counting && !shifted && !refinedFailed) {
        auto [words, within] = roundedToDoubleWords(factor.entries);
        if (within && inDoubleWords([&] {
                return factorInProfile(words, factor.first, factor.start, acceptRefined,
                                       &factor.placesOfWords);
            })) {
            factor.words = std::move(words);
            factor.refined = true;
            factor.heldMotions = holding;
            for (int i = 0; i < n; ++i)
                for (int m = factor.first[i]; m <= i; ++m)
                    if (const Quad value = factor.at(i, m); !isZero(value))
                        factor.nonZero.push_back({i, m, value, DoubleWord(value)});
            return factor;
        }
        factor.placesOfWords = {};
    }
    // A count in double words first, as `sparseCount` counts, some ten times cheaper: each pivot
    // taken where it keeps `doubleWordCountShare` of the terms that it sums, and in quadruple
    // precision where one does not. Its factor is kept in them too, for the count within the
    // constraints of Lagrange multipliers. The 120-DOF building of tied floors spent 13 % of
    // eigen 3 on its count in the profile.
    if (counting && !shifted) {
        auto [words, within] = roundedToDoubleWords(factor.entries);
        const auto acceptWord = [&](const DoubleWord& pivot, const DoubleWord& terms) {
            const DoubleWord size = pivot < 0 ? -pivot : pivot;
            return size > DoubleWord(doubleWordCountShare) * terms && terms > DoubleWord(1e-250) &&
                   accept(static_cast<Quad>(pivot), static_cast<Quad>(terms));
        };
        if (within && inDoubleWords([&] {
                return factorInProfile(words, factor.first, factor.start, acceptWord);
            })) {
            for (std::size_t e = 0; e < words.size(); ++e)
                factor.entries[e] = static_cast<Quad>(words[e]);
            factor.words = std::move(words);
            return factor;
        }
        factor.negativePivots = 0;
    }
    accepted = 0;
    pivots.clear();
    tinyAt.clear();
    keepsDigits.clear();
    // A pivot that the worst of the round-off carried to it may reach is taken by the round-off
    // that the factor and the sums of K left, which asks K again with those sums bounded.
    bool carried = false;
    if (!factorInProfile(factor.entries, factor.first, factor.start, accept,
                         static_cast<EntriesOtherThanZero<Quad>*>(nullptr),
                         roundOff.empty() ? nullptr : &roundOff, &carried)) {
        if (carried && !boundsSums) {
            boundsSums = true;
            StiffnessFactor again =
                stiffnessFactor(shifted, below, counting, approximate, bySystem);
            boundsSums = false;
            return again;
        }
        StiffnessFactor lost;
        for (int k = 0; k < n; ++k)
            if (factor.rowOf(k) == accepted - 1)
                lost.lostDigitsAt = k;
        return lost;
    }
    keepPivots(factor);
    return factor;
}

// The entries of K by rows up to the diagonal, in the minimum degree order `order`, each summed
// in quadruple precision and sorted by column, those not 0, with the elimination tree and the
// count of each column of L: a minimum degree order leaves a factor few products.
ModeCheck::SparseRows ModeCheck::sparseRows(int n, std::vector<Triplet> triplets,
                                            const std::vector<int>& order, bool ordered) {
    SparseRows rows;
    if (ordered) {
        rows.row = order;
        if (rows.row.empty())
            return {};
    } else {
        rows.row.resize(n);
        std::iota(rows.row.begin(), rows.row.end(), 0);
    }
    // Each row's entries up to the diagonal, in the order of the factor, summed: placed column by
    // column, then row by row, so that each row's are in the order of their columns, and the
    // terms of an entry in the order they came in.
    std::vector<std::size_t> placed(n + 1, 0), byColumn(n + 1, 0);
    for (Triplet& entry : triplets) {
        const int row = rows.row[entry.row], column = rows.row[entry.column];
        entry.row = std::max(row, column);
        entry.column = std::min(row, column);
        ++placed[entry.row + 1];
        ++byColumn[entry.column + 1];
    }
    for (int i = 0; i < n; ++i) {
        placed[i + 1] += placed[i];
        byColumn[i + 1] += byColumn[i];
    }
    std::vector<std::pair<int, Quad>> byRow(triplets.size());
    {
        std::vector<int> ofColumns(triplets.size());
        for (int index = 0; const Triplet& entry : triplets)
            ofColumns[byColumn[entry.column]++] = index++;
        std::vector<std::size_t> next(placed.begin(), placed.end() - 1);
        for (const int index : ofColumns) {
            const Triplet& entry = triplets[static_cast<std::size_t>(index)];
            byRow[next[entry.row]++] = {entry.column, entry.value};
        }
    }
    triplets = {};
    rows.start.assign(n + 1, 0);
    for (int i = 0; i < n; ++i) {
        const auto first = byRow.begin() + static_cast<std::ptrdiff_t>(placed[i]);
        const auto last = byRow.begin() + static_cast<std::ptrdiff_t>(placed[i + 1]);
        for (auto entry = first; entry != last;) {
            // From the first term, not from 0: each sum in quadruple precision costs some 100
            // instructions, and most entries have one or two terms.
            const int column = entry->first;
            Quad value = entry->second;
            for (++entry; entry != last && entry->first == column; ++entry)
                value += entry->second;
            if (!isZero(value)) {
                rows.entries.emplace_back(column, value);
                ++rows.start[i + 1];
            }
        }
    }
    for (int i = 0; i < n; ++i)
        rows.start[i + 1] += rows.start[i];
    if (!ordered)
        return rows;
    // The elimination tree, and the entries of each column of L.
    rows.parent.assign(n, -1);
    rows.count.assign(n, 0);
    std::vector<int> flag(n);
    for (int k = 0; k < n; ++k) {
        flag[k] = k;
        for (std::size_t e = rows.start[k]; e < rows.start[k + 1]; ++e)
            for (int i = rows.entries[e].first; flag[i] != k; i = rows.parent[i]) {
                if (rows.parent[i] == -1)
                    rows.parent[i] = k;
                ++rows.count[i];
                flag[i] = k;
            }
    }
    for (int k = 0; k < n; ++k) {
        rows.work += static_cast<double>(rows.count[k]) * rows.count[k];
        rows.size += rows.count[k];
    }
    return rows;
}

namespace {

// L·D·Lᵀ by rows, each row's pattern that of the rows of its entries up the elimination tree
// (Liu), L by columns from `lowerStart`, each pivot taken by `accept(pivot, terms)`, `terms` the
// sum of the magnitudes of those that form it, and where it stands above the round-off that
// the pivots above pass on to it: false where one is not.
template <class Scalar, class Rows, class ValueOf, class Accept>
bool factorByRows(const Rows& rows, const ValueOf& valueOf, std::vector<std::size_t>& lowerStart,
                  std::vector<int>& lowerRow, std::vector<Scalar>& lower,
                  std::vector<Scalar>& pivots, const Accept& accept) {
    const int n = static_cast<int>(rows.parent.size());
    const auto magnitude = [](Scalar x) { return x < 0 ? -x : x; };
    lowerStart.assign(n + 1, 0);
    for (int k = 0; k < n; ++k)
        lowerStart[k + 1] = lowerStart[k] + rows.count[k];
    lowerRow.resize(lowerStart[n]);
    lower.resize(lowerStart[n]);
    pivots.resize(n);
    std::vector<SumOf<Scalar>> y(n);
    std::vector<Scalar> solved, moved;
    // The bounds of `keepsInherited` in extended precision: see `factorInProfile`.
    // A factor in double precision, which residuals in extended precision refine, only needs its
    // pivots to keep some digits of their own terms.
    constexpr bool weighsInherited = !std::is_same_v<Scalar, double>;
    std::vector<BoundOf<Scalar>> carried(weighsInherited ? n : 0);
    const bool wide = hasWideFusedVectors();
    int longest = 0;
    std::vector<int> pattern(n), flag(n), count(n, 0);
    for (int k = 0; k < n; ++k) {
        // The pattern of row k of L, in the order that the rows above it are eliminated.
        int top = n;
        flag[k] = k;
        for (std::size_t e = rows.start[k]; e < rows.start[k + 1]; ++e) {
            int i = rows.entries[e].first;
            y[i].add(valueOf(e));
            int length = 0;
            for (; flag[i] != k; i = rows.parent[i]) {
                pattern[length++] = i;
                flag[i] = k;
            }
            while (length > 0)
                pattern[--top] = pattern[--length];
        }
        SumOf<Scalar> pivot(y[k].value()), terms(magnitude(y[k].value()));
        BoundOf<Scalar> inherited = boundSize(y[k].value());
        const int inRow = n - top;
        y[k] = SumOf<Scalar>();
        for (; top < n; ++top) {
            const int i = pattern[top];
            const Scalar value = y[i].value();
            y[i] = SumOf<Scalar>();
            const std::size_t first = lowerStart[i], last = first + count[i];
            subtractColumn(y.data(), lowerRow.data() + first, lower.data() + first, last - first,
                           value, wide);
            const Scalar entry = value / pivots[i];
            const Scalar term = entry * value;
            pivot.subtract(term);
            terms.add(magnitude(term));
            if constexpr (weighsInherited) {
                const BoundOf<Scalar> l = boundSize(entry);
                inherited += l * l * carried[i];
            }
            lowerRow[last] = k;
            lower[last] = entry;
            ++count[i];
        }
        if (!accept(pivot.value(), terms.value()))
            return false;
        longest = std::max(longest, inRow + 1);
        if (weighsInherited && !keepsInherited(pivot.value(), inherited, longest)) {
            // |w|ᵀ·|L|·|D|·|Lᵀ|·|w|, w = L⁻ᵀ·e_k by the columns up to this row: see
            // `keepsInherited`.
            if (solved.empty())
                solved.assign(n, Scalar(0)), moved.assign(n, Scalar(0));
            solved[k] = moved[k] = Scalar(1);
            Scalar bound = magnitude(pivot.value());
            for (int j = k - 1; j >= 0; --j) {
                SumOf<Scalar> sum;
                Scalar size(0);
                for (std::size_t p = lowerStart[j]; p < lowerStart[j] + count[j]; ++p)
                    if (const Scalar w = solved[lowerRow[p]]; !isZero(w)) {
                        sum.subtractProduct(lower[p], w);
                        size += magnitude(lower[p]) * magnitude(w);
                    }
                solved[j] = sum.value();
                moved[j] = magnitude(solved[j]) + size;
                bound += magnitude(pivots[j]) * moved[j] * moved[j];
            }
            for (int j = 0; j <= k; ++j)
                solved[j] = moved[j] = Scalar(0);
            if (!keepsInherited(pivot.value(), static_cast<long double>(bound), longest))
                return false;
            inherited = boundSize(bound);
        }
        if (weighsInherited)
            carried[k] = inherited;
        pivots[k] = pivot.value();
    }
    return true;
}

/// Whether the entries of `rows` lie where double words keep their digits through a factor:
/// within 1e-150 and 1e150 of 1, where quadruple precision reaches 1e±4932.
template <class Rows>
bool withinDoubleWords(const Rows& rows) {
    constexpr double smallest = 1e-150, largest = 1e150;
    for (const auto& [column, value] : rows.entries) {
        const double magnitude = std::abs(static_cast<double>(value));
        if (magnitude != 0.0 && !(magnitude >= smallest && magnitude <= largest))
            return false;
    }
    return true;
}

/// Whether a sparse factor of `rows` forms within `mostWork` products and the entries that it
/// keeps; `tooLarge` of `factor` where it does not for them, none where no order was formed.
template <class Rows, class Factor>
bool formsWithin(const Rows& rows, double mostWork, Factor& factor) {
    if (rows.row.empty())
        return false;
    factor.tooLarge = rows.work > mostWork || rows.size > largestSparseSize;
    return !factor.tooLarge;
}

/// The negative pivots of the L·D·Lᵀ factor of `rows` in `Scalar`, each pivot more than `units`
/// of the terms that it sums and those terms above `leastTerms`; none where one is not.
template <class Scalar, class Rows>
std::optional<int> sparsePivotsBelow(const Rows& rows, double units, double leastTerms) {
    const auto magnitude = [](Scalar x) { return x < 0 ? -x : x; };
    std::vector<std::size_t> lowerStart;
    std::vector<int> lowerRow;
    std::vector<Scalar> lower, pivots;
    const auto valueOf = [&rows](std::size_t e) { return Scalar(rows.entries[e].second); };
    int negative = 0;
    const auto accept = [&](Scalar pivot, Scalar terms) {
        if (!(magnitude(pivot) > Scalar(units) * terms) || !(terms > Scalar(leastTerms)))
            return false;
        negative += pivot < 0 ? 1 : 0;
        return true;
    };
    if (!factorByRows(rows, valueOf, lowerStart, lowerRow, lower, pivots, accept))
        return std::nullopt;
    return negative;
}

} // namespace

// K in extended precision, each row's entries up to the diagonal that are not 0, and its factor in
// double precision: the factor rounds K, as the assembled one does, and loses the soft parts'
// digits beside a stiff one, which the residuals of K in extended precision give back, step by
// step, where the factor is of a K near enough to converge. Its products take a few instructions
// each where those of quadruple precision take some 250, and a minimum degree order leaves it
// few: the 12-storey building of rigid floors took 4.1e8 instructions for its factor in
// quadruple precision, within a profile of 2.6e6 products.
ModeCheck::StiffnessFactor ModeCheck::approximateFactor(int n, std::vector<Triplet> triplets,
                                                        const std::vector<int>& order,
                                                        EigenSOE* system) {
    // Round-off of the pivot's terms leaves some 1e-16 of them: a pivot of 1e-12 keeps some four
    // digits, enough for the residuals to refine.
    constexpr double pivotShare = 1e-12;
    // The products of the factor and its entries: 1e9 products take some 1 s, as long as the
    // solver's own factor of a model of that size, and 3e7 entries some 0.4 GB.
    constexpr double largestWork = 1e9, largestSize = 3e7;
    const SparseRows rows = sparseRows(n, std::move(triplets), order, !system);
    if (rows.row.empty())
        return {};
    if (!system && (rows.work > largestWork || rows.size > largestSize)) {
        StiffnessFactor beyond;
        beyond.tooLarge = true;
        return beyond;
    }
    StiffnessFactor factor;
    factor.row = rows.row;
    factor.rowStart = rows.start;
    factor.stiffness.reserve(rows.entries.size());
    for (const auto& [column, value] : rows.entries)
        factor.stiffness.push_back({column, DoubleWord(value)});
    factor.system = system;
    if (system)
        return factor;
    const auto valueOf = [&factor](std::size_t e) { return factor.stiffness[e].value.high; };
    const auto accept = [](double pivot, double terms) {
        return pivot > pivotShare * terms && std::isfinite(pivot);
    };
    if (!factorByRows(rows, valueOf, factor.lowerStart, factor.lowerRow, factor.lower,
                      factor.pivots, accept))
        return {};
    return factor;
}

// The count of the negative pivots of the entries `triplets` of K - σ·M, σ the `shift`, by a
// sparse L·D·Lᵀ in quadruple precision in a minimum degree order, as the profile's count.
ModeCheck::StiffnessFactor ModeCheck::sparseCount(int n, std::vector<Triplet> triplets,
                                                  const std::vector<int>& order, double shift) {
    const SparseRows rows = sparseRows(n, std::move(triplets), order);
    StiffnessFactor factor;
    if (!formsWithin(rows, largestSparseCountWork, factor))
        return factor;
    // A pivot's sign is that of the round-off of the terms that elimination subtracted from the
    // diagonal where it is not some 1e3 units of quadruple precision of them, as the profile's
    // count takes it, whatever the largest diagonal: beside a lattice of 12,100 bars, twin chains
    // of bars from 1e30 to 1e-4 with masses of 1e8 gave the stiffer chain's first mode,
    // 9.999980e-13, for 9.999710e-13 with success under SparseSYM, its count refused for pivots
    // below 1e-30 of the bars of 1e30.
    // In double words first, some ten times cheaper, each pivot held to `doubleWordCountShare` of
    // its terms, and those terms where a double word keeps their digits: where each pivot keeps
    // that, its sign is the one that quadruple precision gives, and where one does not,
    // quadruple precision counts. The 12-storey building of rigid floors held by penalties of
    // 1e12 spent 93 % of eigen 3 on its two counts.
    std::optional<int> negative;
    if (withinDoubleWords(rows))
        negative = inDoubleWords(
            [&] { return sparsePivotsBelow<DoubleWord>(rows, doubleWordCountShare, 1e-250); });
    if (!negative)
        negative = sparsePivotsBelow<Quad>(rows, std::ldexp(1e3, -112), 0.0);
    if (!negative)
        return {};
    factor.shift = shift;
    factor.negativePivots = *negative;
    factor.counted = true;
    return factor;
}

ModeCheck::StiffnessFactor ModeCheck::sparseFactor(int n, std::vector<Triplet> triplets,
                                                   const std::vector<int>& order, double shift,
                                                   double mostWork,
                                                   const std::function<bool(Quad, Quad)>& accept) {
    const SparseRows rows = sparseRows(n, std::move(triplets), order);
    StiffnessFactor factor;
    if (!formsWithin(rows, mostWork, factor))
        return factor;
    const auto valueOf = [&rows](std::size_t e) { return rows.entries[e].second; };
    if (!factorByRows(rows, valueOf, factor.lowerStart, factor.lowerRow, factor.sparseLower,
                      factor.sparsePivots, accept))
        return {};
    factor.row = rows.row;
    factor.shift = shift;
    return factor;
}

ModeCheck::StiffnessFactor ModeCheck::refinedSparseFactor(
    int n, std::vector<Triplet> triplets, const std::vector<int>& order, double mostWork,
    const std::function<bool(const DoubleWord&, const DoubleWord&)>& accept) {
    const SparseRows rows = sparseRows(n, std::move(triplets), order);
    StiffnessFactor factor;
    if (!formsWithin(rows, mostWork, factor))
        return {};
    std::vector<DoubleWord> words;
    words.reserve(rows.entries.size());
    for (const auto& [column, value] : rows.entries) {
        words.emplace_back(value);
        if (!withinDoubleWord(words.back()))
            return {};
    }
    const auto valueOf = [&words](std::size_t e) { return words[e]; };
    if (!inDoubleWords([&] {
            return factorByRows(rows, valueOf, factor.lowerStart, factor.lowerRow,
                                factor.lowerWords, factor.pivotWords, accept);
        }))
        return {};
    factor.row = rows.row;
    factor.refined = true;
    factor.nonZero.reserve(rows.entries.size());
    for (int i = 0; i < n; ++i)
        for (std::size_t e = rows.start[i]; e < rows.start[i + 1]; ++e)
            factor.nonZero.push_back({i, rows.entries[e].first, rows.entries[e].second,
                                      DoubleWord(rows.entries[e].second)});
    return factor;
}

namespace {

/// x = (L·D·Lᵀ)⁻¹x of a factor within the profile of its rows, as `factorInProfile` leaves it, in
/// quadruple precision or in double words; the products of a zero are skipped, by the `places`
/// of L's entries other than 0 where they are given, and by a test of each entry otherwise.
template <class Scalar>
void substituteInProfile(const std::vector<Scalar>& entries, const std::vector<int>& first,
                         const std::vector<std::size_t>& start, std::vector<Scalar>& z,
                         const EntriesOtherThanZero<Scalar>* places = nullptr) {
    const int n = static_cast<int>(first.size());
    const auto at = [&](int i, int k) -> const Scalar& {
        return entries[start[i] + (k - first[i])];
    };
    // Each entry of L other than 0 in row i, by its column m, in order: take(m, -L(i, m)).
    const auto forEachOfRow = [&](int i, const auto& take) {
        if (places) {
            const int* const columns = places->columns.data();
            const Scalar* const negated = places->negated.data();
            for (std::size_t p = places->start[i], end = places->start[i + 1]; p < end; ++p)
                take(columns[p], negated[p]);
            return;
        }
        for (int m = first[i]; m < i; ++m)
            if (!isZero(at(i, m)))
                take(m, -at(i, m));
    };
    for (int i = 0; i < n; ++i) {
        SumOf<Scalar> sum(z[i]);
        forEachOfRow(i, [&](int m, const Scalar& negated) { sum.addProduct(negated, z[m]); });
        z[i] = sum.value();
    }
    std::vector<SumOf<Scalar>> sums;
    sums.reserve(n);
    for (int i = 0; i < n; ++i)
        sums.emplace_back(z[i] / at(i, i));
    for (int i = n - 1; i >= 0; --i) {
        z[i] = sums[i].value();
        forEachOfRow(i, [&](int m, const Scalar& negated) { sums[m].addProduct(negated, z[i]); });
    }
}

/// x = (L·D·Lᵀ)⁻¹x of a sparse factor, L by its columns, in double or quadruple precision or in
/// double words: a product with 0 changes no sum, and in quadruple precision costs some 250
/// instructions.
template <class Scalar>
void substitute(const std::vector<std::size_t>& lowerStart, const std::vector<int>& lowerRow,
                const std::vector<Scalar>& lower, const std::vector<Scalar>& pivots,
                std::vector<Scalar>& x) {
    const int n = static_cast<int>(pivots.size());
    const bool wide = hasWideFusedVectors();
    for (int j = 0; j < n; ++j)
        if (const Scalar value = x[j]; !isZero(value))
            subtractColumn(x.data(), lowerRow.data() + lowerStart[j], lower.data() + lowerStart[j],
                           lowerStart[j + 1] - lowerStart[j], value, wide);
    for (int i = 0; i < n; ++i)
        x[i] = x[i] / pivots[i];
    for (int j = n - 1; j >= 0; --j) {
        SumOf<Scalar> value(x[j]);
        for (std::size_t p = lowerStart[j]; p < lowerStart[j + 1]; ++p)
            if (const Scalar entry = x[lowerRow[p]]; !isZero(entry))
                value.subtractProduct(lower[p], entry);
        x[j] = value.value();
    }
}

/// The sizes of a refinement's step: the energy of its correction and that of x, in place, and
/// whether both are finite.
bool finiteStep(long double& correction, long double& energy) {
    correction = std::abs(correction);
    energy = std::abs(energy);
    return std::isfinite(static_cast<double>(correction)) &&
           std::isfinite(static_cast<double>(energy));
}

} // namespace

// Of the factor in double precision, x = x + (L·D·Lᵀ)⁻¹(f - K·x), x and K·x in double words, from
// x = 0. The error of x shrinks by what the factor's K is off from K, as the corrections do:
// where they shrink each to half the one before at most, and the last is 1e-12 of x in the energy
// norm, x is K⁻¹f to that, and the corrections not taken sum to less than the last. Where the
// caller takes that last as the error, x is taken once the next, at the fall just seen, would be
// 1e-12 of it. Where they stop shrinking, the residuals' own round-off is reached: x is taken
// where the last is 1e-4 of it at most, that correction its error, and the factor refused
// otherwise. Each residual's entry is a compensated sum of its m products, within γ²ₘ of their
// magnitudes, γₘ some m·2⁻⁵³ (Ogita, Rump and Oishi), each product within a few units of 2⁻¹⁰⁶
// of its own and K's entries within 2⁻¹⁰⁶ of their sums in quadruple precision: some 2⁴⁰ below
// what extended precision leaves, and the same whatever the processor's long double. Where that
// is a double, beside penalties of 1e12 holding the rigid floors of a building of 12 storeys, the
// first solution's corrections stopped shrinking, and the check formed its factor in double words
// as well. f is taken by a power of 2 that brings its largest entry near 1, and x given back by
// it, which rounds nothing, so that neither K·x nor its parts leave a double word's range.
std::vector<ModeCheck::Quad> ModeCheck::solve(const StiffnessFactor& factor,
                                              const std::vector<long double>& force,
                                              long double* error, std::vector<DoubleWord>* words) {
    const int n = static_cast<int>(force.size());
    if (error)
        *error = 0.0L;
    if (factor.bordered)
        return solveBordered(*factor.bordered, force);
    if (factor.approximate())
        return inDoubleWords([&] { return refinedByDoubleFactor(factor, force, error, words); });
    if (factor.refined) {
        std::vector<long double> f(n);
        for (int i = 0; i < n; ++i)
            f[factor.rowOf(i)] = force[i];
        return refinedSolve(factor, f, words);
    }
    std::vector<Quad> z(n);
    for (int i = 0; i < n; ++i)
        z[factor.rowOf(i)] = force[i];
    if (!factor.sparsePivots.empty()) {
        substitute(factor.lowerStart, factor.lowerRow, factor.sparseLower, factor.sparsePivots, z);
        std::vector<Quad> solution(n);
        for (int i = 0; i < n; ++i)
            solution[i] = z[factor.rowOf(i)];
        return solution;
    }
    substituteInProfile(factor.entries, factor.first, factor.start, z);
    std::vector<Quad> solution(n);
    for (int i = 0; i < n; ++i)
        solution[i] = z[factor.rowOf(i)];
    return solution;
}

std::vector<ModeCheck::Quad> ModeCheck::refinedByDoubleFactor(const StiffnessFactor& factor,
                                                              const std::vector<long double>& force,
                                                              long double* error,
                                                              std::vector<DoubleWord>* words) {
    constexpr double contraction = 0.5, negligible = 1e-12, enough = 1e-4;
    constexpr int steps = 30;
    const int n = static_cast<int>(force.size());
    long double largest = 0.0L;
    for (const long double entry : force)
        largest = std::max(largest, std::abs(entry));
    if (!std::isfinite(static_cast<double>(largest)))
        return {};
    const int scale = largest > 0.0L ? std::ilogb(largest) : 0;
    std::vector<DoubleWord> f(n), x(n), s(n);
    for (int i = 0; i < n; ++i) {
        // A long double's 64 bits lie in two doubles, exactly.
        const long double scaled = std::scalbn(force[i], -scale);
        const double high = static_cast<double>(scaled);
        f[factor.rowOf(i)] = DoubleWord(high) + DoubleWord(static_cast<double>(scaled - high));
    }
    s = f;
    std::vector<double> d(n);
    double previous = 0.0;
    bool shrank = false;
    std::vector<DoubleWordSum> sums(n);
    for (int step = 0; step < steps; ++step) {
        for (int i = 0; i < n; ++i)
            d[i] = s[i].high;
        if (factor.system) {
            Vector solution(d.data(), n);
            if (!factor.system->solveByStiffness(solution))
                return {};
        } else {
            substitute(factor.lowerStart, factor.lowerRow, factor.lower, factor.pivots, d);
        }
        // dᵀ(L·D·Lᵀ)d, the correction's energy, and xᵀK·x, near xᵀf.
        DoubleWordSum correctionSum, energySum;
        for (int i = 0; i < n; ++i) {
            correctionSum.addProduct(DoubleWord(d[i]), s[i]);
            x[i] += DoubleWord(d[i]);
            energySum.addProduct(x[i], f[i]);
        }
        const double correction = std::abs(correctionSum.value().high),
                     energy = std::abs(energySum.value().high);
        if (!std::isfinite(correction) || !std::isfinite(energy))
            return {};
        const bool shrinking = step == 0 || correction <= contraction * contraction * previous;
        if (step > 0 && !shrinking && !(shrank && correction <= enough * enough * energy))
            return {};
        // Where the caller takes the last correction as the error, x stands once the next, as
        // far below this one as this one fell, would be 1e-12 of it: the bound holds the error
        // that this leaves, and the residual pass and substitution that would only shrink it are
        // spared. So too of a step of the shapes, which the modes' judgement weighs after. The
        // rigid floors of a building of 12 storeys under penalties of 1e12 took five
        // substitutions a solution, each correction some 1e-7 of the energy of the one before.
        const bool nextNegligible =
            error && step > 1 &&
            correction * (correction / previous) <= negligible * negligible * energy;
        if (!shrinking || correction <= negligible * negligible * energy || nextNegligible) {
            if (error)
                *error = std::scalbn(std::sqrt(static_cast<long double>(correction)), scale);
            // In double words where each part, taken back by that power, is exact.
            if (words) {
                words->resize(n);
                bool exact = true;
                for (int i = 0; i < n && exact; ++i) {
                    const DoubleWord& word = x[factor.rowOf(i)];
                    const double high = std::ldexp(word.high, scale),
                                 low = std::ldexp(word.low, scale);
                    exact = std::isfinite(high) && (word.high == 0.0 || std::isnormal(high)) &&
                            (word.low == 0.0 || std::isnormal(low));
                    (*words)[i] = DoubleWord(high) + DoubleWord(low);
                }
                if (exact)
                    return {};
                words->clear();
            }
            const Quad unscale = std::ldexp(1.0L, scale);
            std::vector<Quad> solution(n);
            for (int i = 0; i < n; ++i)
                solution[i] = static_cast<Quad>(x[factor.rowOf(i)]) * unscale;
            return solution;
        }
        shrank = shrank || step > 0;
        previous = correction;
        for (int i = 0; i < n; ++i)
            sums[i] = DoubleWordSum(f[i]);
        // A row's own sum is taken apart, in the same order: no other row adds to it while its
        // entries are taken.
        for (int i = 0; i < n; ++i) {
            DoubleWordSum own = sums[i];
            const DoubleWord at = x[i];
            for (std::size_t e = factor.rowStart[i]; e < factor.rowStart[i + 1]; ++e) {
                const auto& [k, value] = factor.stiffness[e];
                own.subtractProduct(value, x[k]);
                if (k != i)
                    sums[k].subtractProduct(value, at);
            }
            sums[i] = own;
        }
        for (int i = 0; i < n; ++i)
            s[i] = sums[i].value();
    }
    return {};
}

// Of the factor in double words, x = x + (L·D·Lᵀ)⁻¹(f - K·x), K·x of K in quadruple precision,
// from x = 0, `f` in the factor's order: the error of x shrinks by some ε of double words times
// the condition of K a step, and the corrections with it, the first of which is x itself. Where
// they shrink so, the error left after the last is some of it over the one before times it, and
// x is taken where that is 1e-28 of x in the energy norm, below the round-off of the factor in
// quadruple precision. Where they stop shrinking to a quarter of the one before, the round-off
// of the residuals in quadruple precision is reached, which the factor in quadruple precision
// leaves its solution too: beside penalties of 1e18, 1e-16 of x. x is taken there where the last
// correction is 1e-12 of it at most, and none otherwise.
void ModeCheck::substituteInWords(const StiffnessFactor& factor, std::vector<DoubleWord>& d) {
    inDoubleWords([&] {
        if (factor.pivotWords.empty())
            substituteInProfile(factor.words, factor.first, factor.start, d, &factor.placesOfWords);
        else
            substitute(factor.lowerStart, factor.lowerRow, factor.lowerWords, factor.pivotWords, d);
    });
}

std::vector<ModeCheck::Quad> ModeCheck::refinedInQuadruple(const StiffnessFactor& factor,
                                                           const std::vector<Quad>& f) {
    constexpr long double contraction = 0.5L, negligible = 1e-28L, enough = 1e-12L;
    constexpr int steps = 8;
    const int n = static_cast<int>(f.size());
    std::vector<Quad> x(n, Quad(0)), r = f;
    std::vector<DoubleWord> d(n);
    // f in extended precision, once: quadruple precision is converted in software, and the
    // first step's residual is f itself.
    std::vector<long double> extendedF(n);
    for (int i = 0; i < n; ++i)
        extendedF[i] = static_cast<long double>(f[i]);
    long double previous = 0.0L;
    for (int step = 0; step < steps; ++step) {
        for (int i = 0; i < n; ++i)
            d[i] = DoubleWord(r[i]);
        substituteInWords(factor, d);
        // dᵀ(L·D·Lᵀ)d, the correction's energy, and xᵀK·x, near xᵀf.
        long double correction = 0.0L, energy = 0.0L;
        for (int i = 0; i < n; ++i) {
            correction += static_cast<long double>(d[i]) *
                          (step == 0 ? extendedF[i] : static_cast<long double>(r[i]));
            x[i] += static_cast<Quad>(d[i]);
            energy += static_cast<long double>(x[i]) * extendedF[i];
        }
        if (!finiteStep(correction, energy))
            return {};
        const bool shrinking = step == 0 || correction <= contraction * contraction * previous;
        if (!shrinking && !(step > 1 && correction <= enough * enough * energy))
            return {};
        if (!shrinking || (step > 0 && correction * (correction / previous) <=
                                           negligible * negligible * energy)) {
            std::vector<Quad> solution(n);
            for (int i = 0; i < n; ++i)
                solution[i] = x[factor.rowOf(i)];
            return solution;
        }
        previous = correction;
        r = f;
        for (const auto& place : factor.nonZero) {
            r[place.row] -= place.value * x[place.column];
            if (place.column != place.row)
                r[place.column] -= place.value * x[place.row];
        }
    }
    return {};
}

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
/// Double words of four lanes, each lane a `DoubleWord`.
struct WideWord {
    __m256d high, low;
};

/// a + b and its rounding error of four lanes (Knuth), as `DoubleWord`'s.
[[gnu::target("avx2"), gnu::always_inline]] inline WideWord wideTwoSum(__m256d a, __m256d b) {
    __m256d error;
    const __m256d sum = twoSumWide(a, b, error);
    return {sum, error};
}

/// a + b and its rounding error of four lanes, |a| ≥ |b| (Dekker), as `DoubleWord`'s.
[[gnu::target("avx2"), gnu::always_inline]] inline WideWord wideFastTwoSum(__m256d a, __m256d b) {
    __m256d error;
    const __m256d sum = fastTwoSumWide(a, b, error);
    return {sum, error};
}

[[gnu::target("avx2"), gnu::always_inline]] inline WideWord wideNegated(WideWord a) {
    const __m256d sign = _mm256_set1_pd(-0.0);
    return {_mm256_xor_pd(a.high, sign), _mm256_xor_pd(a.low, sign)};
}

[[gnu::target("avx2"), gnu::always_inline]] inline WideWord wideSum(WideWord a, WideWord b) {
    const WideWord sum = wideTwoSum(a.high, b.high), lows = wideTwoSum(a.low, b.low);
    const WideWord high = wideFastTwoSum(sum.high, _mm256_add_pd(sum.low, lows.high));
    return wideFastTwoSum(high.high, _mm256_add_pd(high.low, lows.low));
}

[[gnu::target("avx2,fma"), gnu::always_inline]] inline WideWord wideProduct(WideWord a,
                                                                            WideWord b) {
    const __m256d product = _mm256_mul_pd(a.high, b.high);
    const __m256d error = _mm256_fmsub_pd(a.high, b.high, product);
    const __m256d crossed =
        _mm256_fmadd_pd(a.low, b.high, _mm256_fmadd_pd(a.high, b.low, _mm256_mul_pd(a.low, b.low)));
    return wideFastTwoSum(product, _mm256_add_pd(error, crossed));
}

[[gnu::target("avx2,fma"), gnu::always_inline]] inline WideWord wideQuotient(WideWord a,
                                                                             WideWord b) {
    const __m256d first = _mm256_div_pd(a.high, b.high);
    const WideWord remainder =
        wideSum(a, wideNegated(wideProduct(b, {first, _mm256_setzero_pd()})));
    return wideFastTwoSum(first, _mm256_div_pd(remainder.high, b.high));
}

[[gnu::target("avx2"), gnu::always_inline]] inline WideWord wideOf(const DoubleWord& a) {
    return {_mm256_set1_pd(a.high), _mm256_set1_pd(a.low)};
}

/// `DoubleWordSum` of four lanes.
struct WideWordSum {
    __m256d high, error;
};

[[gnu::target("avx2,fma"), gnu::always_inline]] inline void addWideProduct(WideWordSum& sum,
                                                                           WideWord a, WideWord b) {
    const __m256d product = _mm256_mul_pd(a.high, b.high);
    const __m256d productError = _mm256_fmsub_pd(a.high, b.high, product);
    const __m256d crossed =
        _mm256_fmadd_pd(a.low, b.high, _mm256_fmadd_pd(a.high, b.low, _mm256_mul_pd(a.low, b.low)));
    const WideWord added = wideTwoSum(sum.high, product);
    sum.high = added.high;
    sum.error =
        _mm256_add_pd(sum.error, _mm256_add_pd(added.low, _mm256_add_pd(productError, crossed)));
}

[[gnu::target("avx2"), gnu::always_inline]] inline WideWord valueOf(const WideWordSum& sum) {
    return wideTwoSum(sum.high, sum.error);
}

/// Lane `lane` of four.
[[gnu::target("avx2"), gnu::always_inline]] inline double laneOf(__m256d x, int lane) {
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, x);
    return lanes[lane];
}

/// Four lanes of double words, or of a `DoubleWordSum`'s high parts and errors, as memory holds
/// them: a container aligns them as doubles, not as the widest vectors.
struct WideStored {
    double high[4], low[4];
};

[[gnu::target("avx2"), gnu::always_inline]] inline WideWord loaded(const WideStored& stored) {
    return {_mm256_loadu_pd(stored.high), _mm256_loadu_pd(stored.low)};
}

[[gnu::target("avx2"), gnu::always_inline]] inline void store(WideStored& stored, WideWord word) {
    _mm256_storeu_pd(stored.high, word.high);
    _mm256_storeu_pd(stored.low, word.low);
}

[[gnu::target("avx2"), gnu::always_inline]] inline WideWordSum loadedSum(const WideStored& stored) {
    return {_mm256_loadu_pd(stored.high), _mm256_loadu_pd(stored.low)};
}

[[gnu::target("avx2"), gnu::always_inline]] inline void storeSum(WideStored& stored,
                                                                 const WideWordSum& sum) {
    _mm256_storeu_pd(stored.high, sum.high);
    _mm256_storeu_pd(stored.low, sum.error);
}

/// Lane `lane` of a double word of four.
DoubleWord inLane(const WideStored& stored, int lane) {
    DoubleWord word;
    word.high = stored.high[lane];
    word.low = stored.low[lane];
    return word;
}

/// `substituteInProfile` of double words, of four right-hand sides a lane each.
[[gnu::target("avx2,fma")]] void
substituteInProfileWide(const std::vector<DoubleWord>& entries, const std::vector<int>& first,
                        const std::vector<std::size_t>& start,
                        const EntriesOtherThanZero<DoubleWord>& places, std::vector<WideStored>& z,
                        std::vector<WideStored>& sums) {
    const int n = static_cast<int>(first.size());
    const int* const columns = places.columns.data();
    const DoubleWord* const negated = places.negated.data();
    for (int i = 0; i < n; ++i) {
        const WideWord start = loaded(z[i]);
        WideWordSum sum{start.high, start.low};
        for (std::size_t p = places.start[i], end = places.start[i + 1]; p < end; ++p)
            addWideProduct(sum, wideOf(negated[p]), loaded(z[columns[p]]));
        store(z[i], valueOf(sum));
    }
    for (int i = 0; i < n; ++i) {
        const WideWord quotient =
            wideQuotient(loaded(z[i]), wideOf(entries[start[i] + (i - first[i])]));
        storeSum(sums[i], {quotient.high, quotient.low});
    }
    for (int i = n - 1; i >= 0; --i) {
        const WideWord value = valueOf(loadedSum(sums[i]));
        store(z[i], value);
        for (std::size_t p = places.start[i], end = places.start[i + 1]; p < end; ++p) {
            WideWordSum sum = loadedSum(sums[columns[p]]);
            addWideProduct(sum, wideOf(negated[p]), value);
            storeSum(sums[columns[p]], sum);
        }
    }
}

/// Of four lanes, `kept` where `taken` holds 0 in the lane, else `formed`: what skips a
/// product with 0 leaves.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d
blendWhereZero(__m256d taken, __m256d kept, __m256d formed) {
    return _mm256_blendv_pd(formed, kept, _mm256_cmp_pd(taken, _mm256_setzero_pd(), _CMP_EQ_OQ));
}

/// `substitute` of a sparse factor in double words, of four right-hand sides a lane each; a
/// lane whose entry is 0 skips its products, as one alone does.
[[gnu::target("avx2,fma")]] void substituteWide(const std::vector<std::size_t>& lowerStart,
                                                const std::vector<int>& lowerRow,
                                                const std::vector<DoubleWord>& lower,
                                                const std::vector<DoubleWord>& pivots,
                                                std::vector<WideStored>& x) {
    const int n = static_cast<int>(pivots.size());
    for (int j = 0; j < n; ++j) {
        const WideWord value = loaded(x[j]);
        if (_mm256_movemask_pd(_mm256_cmp_pd(value.high, _mm256_setzero_pd(), _CMP_NEQ_UQ)) == 0)
            continue;
        for (std::size_t p = lowerStart[j]; p < lowerStart[j + 1]; ++p) {
            WideStored& row = x[lowerRow[p]];
            const WideWord before = loaded(row);
            const WideWord after =
                wideSum(before, wideNegated(wideProduct(wideOf(lower[p]), value)));
            store(row, {blendWhereZero(value.high, before.high, after.high),
                        blendWhereZero(value.high, before.low, after.low)});
        }
    }
    for (int i = 0; i < n; ++i)
        store(x[i], wideQuotient(loaded(x[i]), wideOf(pivots[i])));
    for (int j = n - 1; j >= 0; --j) {
        const WideWord start = loaded(x[j]);
        WideWordSum value{start.high, start.low};
        for (std::size_t p = lowerStart[j]; p < lowerStart[j + 1]; ++p) {
            const WideWord entry = loaded(x[lowerRow[p]]);
            WideWordSum formed = value;
            addWideProduct(formed, wideNegated(wideOf(lower[p])), entry);
            value = {blendWhereZero(entry.high, value.high, formed.high),
                     blendWhereZero(entry.high, value.error, formed.error)};
        }
        store(x[j], valueOf(value));
    }
}

/// `ModeCheck::refinedSolve` in double words, of up to four forces
/// side by side, a lane each, every lane the operations of one solution in their order: of each
/// force, its solution in double words in the equations' order where its corrections converge in
/// them, and none where they do not, which the solution alone takes further.
template <class Factor>
[[gnu::target("avx2,fma")]] void
refinedSolvesWide(const Factor& factor, std::span<const std::vector<long double>* const> forces,
                  std::span<std::vector<DoubleWord>> solutions) {
    constexpr long double contraction = 0.5L, negligible = 1e-28L, enough = 1e-12L;
    constexpr int steps = 8, width = 4;
    const int lanes = static_cast<int>(std::min(forces.size(), solutions.size()));
    if (lanes == 0)
        return;
    const int n = static_cast<int>(forces[0]->size());
    // Lanes beyond those given repeat the last, and are not taken.
    std::array<std::vector<long double>, width> f;
    for (int lane = 0; lane < width; ++lane) {
        const std::vector<long double>& force = *forces[std::min(lane, lanes - 1)];
        f[lane].resize(n);
        for (int i = 0; i < n; ++i)
            f[lane][factor.rowOf(i)] = force[i];
    }
    std::vector<WideStored> exactF(n), x(n), d(n), r(n), sums(n);
    for (int i = 0; i < n; ++i)
        for (int lane = 0; lane < width; ++lane) {
            const double rounded = static_cast<double>(f[lane][i]);
            const DoubleWord word =
                DoubleWord(rounded) + DoubleWord(static_cast<double>(f[lane][i] - rounded));
            exactF[i].high[lane] = word.high;
            exactF[i].low[lane] = word.low;
            x[i].high[lane] = x[i].low[lane] = 0.0;
        }
    r = exactF;
    std::array<long double, width> previous{};
    std::array<bool, width> active{};
    for (int lane = 0; lane < lanes; ++lane)
        active[lane] = true;
    for (int step = 0; step < steps; ++step) {
        d = r;
        if (factor.pivotWords.empty())
            substituteInProfileWide(factor.words, factor.first, factor.start, factor.placesOfWords,
                                    d, sums);
        else
            substituteWide(factor.lowerStart, factor.lowerRow, factor.lowerWords, factor.pivotWords,
                           d);
        for (int i = 0; i < n; ++i)
            store(x[i], wideSum(loaded(x[i]), loaded(d[i])));
        // dᵀ(L·D·Lᵀ)d and xᵀK·x of each lane, as one solution sums them.
        bool any = false;
        for (int lane = 0; lane < width; ++lane) {
            if (!active[lane])
                continue;
            long double correction = 0.0L, energy = 0.0L;
            for (int i = 0; i < n; ++i) {
                correction += static_cast<long double>(inLane(d[i], lane)) *
                              static_cast<long double>(inLane(r[i], lane));
                energy += static_cast<long double>(inLane(x[i], lane)) * f[lane][i];
            }
            active[lane] = false;
            if (!finiteStep(correction, energy))
                continue;
            const bool shrinking =
                step == 0 || correction <= contraction * contraction * previous[lane];
            if (!shrinking && !(step > 1 && correction <= enough * enough * energy))
                continue;
            if (!shrinking || (step > 0 && correction * (correction / previous[lane]) <=
                                               negligible * negligible * energy)) {
                solutions[lane].resize(n);
                for (int i = 0; i < n; ++i)
                    solutions[lane][i] = inLane(x[factor.rowOf(i)], lane);
                continue;
            }
            previous[lane] = correction;
            active[lane] = any = true;
        }
        if (!any)
            return;
        for (int i = 0; i < n; ++i)
            sums[i] = exactF[i];
        for (const auto& place : factor.nonZero) {
            const WideWord word = wideNegated(wideOf(place.word));
            WideWordSum sum = loadedSum(sums[place.row]);
            addWideProduct(sum, word, loaded(x[place.column]));
            storeSum(sums[place.row], sum);
            if (place.column != place.row) {
                WideWordSum other = loadedSum(sums[place.column]);
                addWideProduct(other, word, loaded(x[place.row]));
                storeSum(sums[place.column], other);
            }
        }
        for (int i = 0; i < n; ++i)
            store(r[i], valueOf(loadedSum(sums[i])));
    }
}
#endif

} // namespace

// Of the factor in double words, x = x + (L·D·Lᵀ)⁻¹(f - K·x), K·x of K in double words, from
// x = 0, `f` in the factor's order: the error of x shrinks by some ε of double words times the
// condition of K a step, and the corrections with it, the first of which is x itself. Where they
// shrink so, the error left after the last is some of it over the one before times it, and x is
// taken where that is 1e-28 of x in the energy norm. Where they stop shrinking to a quarter of
// the one before, the round-off of the residuals is reached: x is taken there where the last
// correction is 1e-12 of it at most. Otherwise the residuals in quadruple precision refine it, as
// `refinedInQuadruple`, and none where they do not.
// Those took some 200 instructions a product, in software: twelve rigid floors under penalties
// of 1e12 spent 7.7e6 of each solution's 9.9e6 on them. In double words each product and sum is
// exact but for some 8 units of 2⁻¹⁰⁶ of the terms of its row (Ogita, Rump and Oishi's
// compensated sum): f - K·x is that of a K some 8·2⁻¹⁰⁶ of each entry off, as the factor in
// double words is of one some units of 2⁻¹⁰⁶ of |L|·|D|·|Lᵀ| off, which is no less than |K|. So
// the residuals' round-off moves x by no more than some units of what the factor's own does,
// which the first correction measures: where it is 1e-14 of x, as the factor's taken in a step
// needs, the round-off of the residuals is some 1e-13 of x, within the 1e-12 that a correction
// stopped by that round-off is allowed; where the round-off outweighs that, the corrections stop
// shrinking and tell it. Beside a bar of 1e30 on a chain of bars of 1 to 1e6, the corrections
// stopped some 3e-12 of x, where those in quadruple precision stop below 1e-12.
std::vector<ModeCheck::Quad> ModeCheck::refinedSolve(const StiffnessFactor& factor,
                                                     const std::vector<long double>& f,
                                                     std::vector<DoubleWord>* words) {
    constexpr long double contraction = 0.5L, negligible = 1e-28L, enough = 1e-12L;
    constexpr int steps = 8;
    const int n = static_cast<int>(f.size());
    // f in double words, exactly: an extended-precision value has 64 bits.
    std::vector<DoubleWord> x(n), d(n), exactF(n);
    for (int i = 0; i < n; ++i) {
        const double high = static_cast<double>(f[i]);
        exactF[i] = DoubleWord(high) + DoubleWord(static_cast<double>(f[i] - high));
    }
    std::vector<DoubleWord> r = exactF;
    std::vector<DoubleWordSum> sums(n);
    long double previous = 0.0L;
    const auto inQuadruple = [&] {
        std::vector<Quad> z(n);
        for (int i = 0; i < n; ++i)
            z[i] = f[i];
        return refinedInQuadruple(factor, z);
    };
    for (int step = 0; step < steps; ++step) {
        d = r;
        substituteInWords(factor, d);
        // dᵀ(L·D·Lᵀ)d, the correction's energy, and xᵀK·x, near xᵀf.
        long double correction = 0.0L, energy = 0.0L;
        inDoubleWords([&] {
            for (int i = 0; i < n; ++i) {
                correction += static_cast<long double>(d[i]) * static_cast<long double>(r[i]);
                x[i] += d[i];
                energy += static_cast<long double>(x[i]) * f[i];
            }
        });
        if (!finiteStep(correction, energy))
            return inQuadruple();
        const bool shrinking = step == 0 || correction <= contraction * contraction * previous;
        if (!shrinking && !(step > 1 && correction <= enough * enough * energy))
            return inQuadruple();
        if (!shrinking || (step > 0 && correction * (correction / previous) <=
                                           negligible * negligible * energy)) {
            if (words) {
                words->resize(n);
                for (int i = 0; i < n; ++i)
                    (*words)[i] = x[factor.rowOf(i)];
                return {};
            }
            std::vector<Quad> solution(n);
            for (int i = 0; i < n; ++i)
                solution[i] = static_cast<Quad>(x[factor.rowOf(i)]);
            return solution;
        }
        previous = correction;
        inDoubleWords([&] {
            for (int i = 0; i < n; ++i)
                sums[i] = DoubleWordSum(exactF[i]);
            for (const auto& [i, m, value, word] : factor.nonZero) {
                sums[i].subtractProduct(word, x[m]);
                if (m != i)
                    sums[m].subtractProduct(word, x[i]);
            }
            for (int i = 0; i < n; ++i)
                r[i] = sums[i].value();
        });
    }
    return inQuadruple();
}

std::vector<ModeCheck::Quad> ModeCheck::solveByK(const std::vector<long double>& force,
                                                 long double* error,
                                                 std::vector<DoubleWord>* words) {
    if (words)
        words->clear();
    const StiffnessFactor& factor = positiveFactor();
    if (factor.empty())
        return {};
    std::vector<Quad> z = solve(factor, force, error, words);
    const bool solved = !z.empty() || (words && !words->empty());
    // The assembled K may be too far from the elements' for its factors to converge, as beside a
    // part far stiffer than the rest, whose tangents lend its rigid-body motions a stiffness of
    // their round-off: the check's own factor then, as without them.
    if (!solved && factor.system) {
        systemFactorsFailed = true;
        factorOfK.reset();
        return solveByK(force, error, words);
    }
    // Where the residuals do not refine the factor in double words, the one in quadruple
    // precision takes its place.
    if (!solved && factor.refined) {
        refinedFailed = true;
        factorOfK = stiffnessFactor(false);
        if (factorOfK->empty())
            return {};
        return solve(*factorOfK, force, error, words);
    }
    if (solved || !factor.approximate() || factor.alone)
        return z;
    StiffnessFactor exact = stiffnessFactor(false);
    if (exact.empty()) {
        factorOfK->alone = true;
        factorOfK->tooLarge = exact.tooLarge;
        return {};
    }
    factorOfK = std::move(exact);
    return solve(*factorOfK, force, error, words);
}

// rᵀ(K - σ·M)⁻¹r of the factor, and the equation where r·(K - σ·M)⁻¹r weighs most. Of a solution
// that the factor in double precision refined, whose last correction was e in the norm of K and
// its error ‖z - K⁻¹r‖ no more, rᵀK⁻¹r is at most (√(zᵀK·z) + e)², zᵀK·z near rᵀz: twice e is
// taken, for the round-off of those norms.
std::pair<long double, int> ModeCheck::inverseEnergy(const std::vector<long double>& residual,
                                                     std::vector<Quad>* solution,
                                                     const StiffnessFactor* by,
                                                     std::vector<DoubleWord>* words,
                                                     const std::vector<DoubleWord>* solved) {
    long double error = 0.0L;
    // Of a factor in double words that their residuals refine, rᵀz is summed in them too,
    // compensated, and widened by its bound, γ²ₙ of the magnitudes of the terms (Ogita, Rump and
    // Oishi), as z·r may cancel: of a free beam of 400 elements, ten modes beside its three
    // motions that strain nothing, each solution's conversion to quadruple precision and its
    // products there, in software, took 8.7e6 instructions of the 1.9e7 that the ten took.
    std::vector<DoubleWord> inWords;
    const bool wordsWanted = words && (!by || (by->refined && !by->approximate() && !by->bordered));
    std::vector<Quad> z;
    if (solved && wordsWanted)
        inWords = *solved;
    else
        z = by ? solve(*by, residual, &error, wordsWanted ? &inWords : nullptr)
               : solveByK(residual, &error, wordsWanted ? &inWords : nullptr);
    if (!inWords.empty()) {
        DoubleWordSum energy;
        int where = -1;
        long double heaviest = -1.0L, magnitudes = 0.0L;
        inDoubleWords([&] {
            for (std::size_t i = 0; i < residual.size(); ++i) {
                const double high = static_cast<double>(residual[i]);
                energy.addProduct(inWords[i], DoubleWord(high) + DoubleWord(static_cast<double>(
                                                                     residual[i] - high)));
                const long double weight =
                    std::abs(residual[i] * static_cast<long double>(inWords[i]));
                magnitudes += weight;
                if (weight > heaviest) {
                    heaviest = weight;
                    where = static_cast<int>(i);
                }
            }
        });
        *words = std::move(inWords);
        // The products' own round-off, some units of 2⁻¹⁰⁶ each, and the sum's, (n + 4)·2⁻⁵³
        // taken for γₙ.
        const long double gamma = std::ldexp(static_cast<long double>(residual.size() + 4), -53);
        const long double bound =
            static_cast<long double>(energy.value()) + 2.0L * gamma * gamma * magnitudes;
        // Of a solution that the factor in double precision refined, its last correction e
        // widens it as below.
        if (error > 0.0L) {
            const long double root = std::sqrt(std::max(bound, 0.0L));
            return {(root + 2.0L * error) * (root + 2.0L * error), where};
        }
        return {bound, where};
    }
    if (z.empty())
        return {std::numeric_limits<long double>::infinity(), -1};
    Quad energy = 0;
    int where = -1;
    long double heaviest = -1.0L;
    for (std::size_t i = 0; i < residual.size(); ++i) {
        energy += z[i] * residual[i];
        if (const long double weight = std::abs(residual[i] * static_cast<long double>(z[i]));
            weight > heaviest) {
            heaviest = weight;
            where = static_cast<int>(i);
        }
    }
    if (solution)
        *solution = std::move(z);
    if (error > 0.0L) {
        const long double root = std::sqrt(std::max(static_cast<long double>(energy), 0.0L));
        return {(root + 2.0L * error) * (root + 2.0L * error), where};
    }
    return {static_cast<long double>(energy), where};
}

// The factor holds the Lagrange multipliers' constraints by a penalty, K + α·CᵀC, which holds
// them only to 1/α: its solution is taken within the motions that they allow, Qᵀ·z = 0, by the
// solutions K⁻¹·Q of their forces, formed once, and on those motions K + α·CᵀC is K. Beside a
// rigid body held by rigidLink to a column 1e12 times as stiff on springs, whose stiffness the
// assembled K had eaten, nothing refined the modes, and the first, 40.16920, was refused.
std::vector<ModeCheck::Quad> ModeCheck::solveConstrained(const std::vector<long double>& force,
                                                         std::vector<long double>* stiffness,
                                                         long double* error) {
    if (stiffness)
        *stiffness = force;
    if (constraintForces.empty())
        return solveByK(force, error);
    if (!constrainedSolutions) {
        constrainedSolutions.emplace();
        const int r = constraintForces.count();
        if (r > mostConstraints || positiveFactor().empty() || positiveFactor().shift != 0.0)
            return {};
        std::optional<ConstrainedSolutions> solved = constrainedSolutionsBy(
            [this](const std::vector<long double>& column) { return solveByK(column); });
        if (!solved)
            return {};
        constrainedSolutions = std::move(solved);
    }
    const ConstrainedSolutions& solved = *constrainedSolutions;
    if (solved.inverse.empty() || positiveFactor().shift != 0.0)
        return {};
    std::vector<Quad> z = solveByK(force, error);
    if (z.empty())
        return z;
    refinedWithinConstraints = true;
    keepWithinConstraints(solved, z, stiffness);
    return z;
}

std::optional<ModeCheck::ConstrainedSolutions> ModeCheck::constrainedSolutionsBy(
    const std::function<std::vector<Quad>(const std::vector<long double>&)>& solveBy) {
    const int n = shapes.noRows();
    const int r = constraintForces.count();
    ConstrainedSolutions solved{constraintForces.forces(n), {}, {}};
    std::vector<long double> column(n);
    for (int c = 0; c < r; ++c) {
        std::copy_n(solved.forces.column(c), n, column.begin());
        solved.solutions.push_back(solveBy(column));
        if (solved.solutions.back().empty())
            return std::nullopt;
    }
    std::vector<long double> gram(static_cast<std::size_t>(r) * r);
    for (int i = 0; i < r; ++i)
        for (int c = 0; c < r; ++c) {
            long double sum = 0.0L;
            for (int k = 0; k < n; ++k)
                sum += solved.forces(k, i) * static_cast<long double>(solved.solutions[c][k]);
            gram[static_cast<std::size_t>(i) * r + c] = sum;
        }
    solved.inverse = inverseOf(std::move(gram), r);
    if (solved.inverse.empty())
        return std::nullopt;
    return solved;
}

void ModeCheck::keepWithinConstraints(const ConstrainedSolutions& solved, std::vector<Quad>& z,
                                      std::vector<long double>* stiffness) const {
    const int n = shapes.noRows();
    const int r = static_cast<int>(solved.solutions.size());
    std::vector<long double> along(r, 0.0L);
    for (int i = 0; i < r; ++i)
        for (int k = 0; k < n; ++k)
            along[i] += solved.forces(k, i) * static_cast<long double>(z[k]);
    for (int c = 0; c < r; ++c) {
        long double carried = 0.0L;
        for (int i = 0; i < r; ++i)
            carried += solved.inverse[static_cast<std::size_t>(c) * r + i] * along[i];
        for (int k = 0; k < n; ++k)
            z[k] -= Quad(carried) * solved.solutions[c][k];
        if (stiffness)
            for (int k = 0; k < n; ++k)
                (*stiffness)[k] -= carried * solved.forces(k, c);
    }
    // A shape's multipliers are 0, and so is C·z.
    for (const int k : multipliers)
        if (k >= 0 && k < n) {
            z[k] = 0;
            if (stiffness)
                (*stiffness)[k] = 0.0L;
        }
}

namespace {

/// Of the profile factor `below`, L·D·Lᵀ, its `entries` in `Scalar`, laid out as `below`'s, the
/// product YᵀD⁻¹Y, Y = L⁻¹Q, Q the columns of `forces`, in `product`, a row after another: the
/// forward substitutions alone, each from `from`, the first equation in the factor's order that its
/// force loads, as those above it stay 0, and each product over the equations below both firsts.
/// False where a value of double words leaves their range.
template <class Scalar, class Factor>
bool reducedProducts(const Factor& below, const std::vector<Scalar>& entries, const Matrix& forces,
                     const std::vector<int>& from, std::vector<long double>& product) {
    constexpr bool inWords = std::is_same_v<Scalar, DoubleWord>;
    const int n = forces.noRows(), r = forces.noCols();
    std::vector<std::vector<Scalar>> reduced(r);
    std::vector<std::vector<int>> nonZero(r);
    std::vector<Scalar> scaled(n);
    for (int c = 0; c < r; ++c) {
        const int top = from[c];
        std::vector<Scalar>& y = reduced[c];
        y.assign(n - top, Scalar(0));
        for (int k = 0; k < n; ++k)
            if (const double value = forces(k, c); value != 0.0)
                y[below.rowOf(k) - top] = Scalar(value);
        // Of the rows above, only those whose solution is not 0 load a row: most of a profile's
        // are 0 below the first equation that the force loads.
        std::vector<int>& loaded = nonZero[c];
        for (int i = top; i < n; ++i) {
            // Row i's entry of column m at `entries[m + offset]`.
            const std::ptrdiff_t offset =
                static_cast<std::ptrdiff_t>(below.start[i]) - below.first[i];
            SumOf<Scalar> sum(y[i - top]);
            for (auto m = std::lower_bound(loaded.begin(), loaded.end(), below.first[i]);
                 m != loaded.end(); ++m)
                if (const Scalar l = entries[*m + offset]; !isZero(l))
                    sum.subtractProduct(l, y[*m - top]);
            const Scalar value = y[i - top] = sum.value();
            scaled[i] = value / entries[i + offset];
            if constexpr (inWords)
                if (!withinDoubleWord(value) || !withinDoubleWord(scaled[i]))
                    return false;
            if (!isZero(value))
                loaded.push_back(i);
        }
        // Each product over the equations where both solutions are not 0, in their order, by the
        // shorter list of the two.
        for (int j = 0; j <= c; ++j) {
            const std::vector<int>& other = nonZero[j];
            const auto fromOther = std::lower_bound(other.begin(), other.end(), top);
            const auto fromThis = std::lower_bound(loaded.begin(), loaded.end(), from[j]);
            const std::vector<Scalar>& solution = reduced[j];
            SumOf<Scalar> sum;
            if (other.end() - fromOther <= loaded.end() - fromThis) {
                for (auto k = fromOther; k != other.end(); ++k)
                    if (!isZero(scaled[*k]))
                        sum.addProduct(solution[*k - from[j]], scaled[*k]);
            } else {
                for (auto k = fromThis; k != loaded.end(); ++k)
                    if (const Scalar& value = solution[*k - from[j]];
                        !isZero(value) && !isZero(scaled[*k]))
                        sum.addProduct(value, scaled[*k]);
            }
            product[static_cast<std::size_t>(j) * r + c] =
                product[static_cast<std::size_t>(c) * r + j] =
                    static_cast<long double>(sum.value());
        }
    }
    return true;
}

} // namespace

// F = K + α·CᵀC - σ·M, the count's factor, holds the constraints by a penalty, which leaves
// each eigenvalue below the constrained one: beside ties to columns 1e15 stiff, whose penalty is
// of their size, F may count more below σ than the model has. The bordered matrix [F Q; Qᵀ 0],
// Q the constraints' forces, is congruent to [K - σ·M Q; Qᵀ 0], whose negative eigenvalues are
// those of K - σ·M within the motions that the constraints allow and one for each column of Q;
// by its Schur complement of F they are F's and Q's columns less the negative eigenvalues of
// QᵀF⁻¹Q. Those below σ within the constraints are so F's negative pivots less those of QᵀF⁻¹Q.
// None where F is not kept, the solutions would cost more than the count, or QᵀF⁻¹Q is singular
// to within its digits.
std::optional<int> ModeCheck::constrainedCount(const StiffnessFactor& below) {
    constexpr long double singularShare = 1e-14L;
    const int n = shapes.noRows(), r = constraintForces.count();
    if (below.empty() || below.counted || below.approximate() || r > mostConstraints)
        return std::nullopt;
    if (r == 0)
        return below.negativePivots;
    // Each solution costs two products an entry of the factor, which the count took once.
    if (2.0 * r * static_cast<double>(below.entries.size()) > largestCountWork)
        return std::nullopt;
    const Matrix forces = constraintForces.forces(n);
    std::vector<long double> product(static_cast<std::size_t>(r) * r);
    // With F = L·D·Lᵀ, QᵀF⁻¹Q = YᵀD⁻¹Y, Y = L⁻¹Q: the forward substitutions alone, each from the
    // first equation that its force loads, as those above it stay 0, and each product over the
    // equations below both firsts. Where the columns of Y would take too much memory, a full
    // solution for each force.
    std::vector<int> from(r, n);
    for (int c = 0; c < r; ++c)
        for (int k = 0; k < n; ++k)
            if (forces(k, c) != 0.0)
                from[c] = std::min(from[c], below.rowOf(k));
    double kept = 0.0;
    for (const int first : from)
        kept += n - first;
    // In double words first, of the factor's entries rounded to them, and in quadruple precision
    // where a value leaves their range: the 120-DOF building of tied floors spent 84 % of eigen 3
    // on this product in quadruple precision.
    bool formed = false;
    if (kept <= mostReducedEntries) {
        std::vector<DoubleWord> rounded;
        if (below.words.empty())
            for (const Quad entry : below.entries)
                rounded.emplace_back(entry);
        const std::vector<DoubleWord>& entries = below.words.empty() ? rounded : below.words;
        const bool within = std::all_of(entries.begin(), entries.end(), withinDoubleWord);
        if (within)
            formed = inDoubleWords(
                [&] { return reducedProducts<DoubleWord>(below, entries, forces, from, product); });
        if (!formed)
            formed = reducedProducts<Quad>(below, below.entries, forces, from, product);
    }
    if (!formed) {
        std::vector<std::vector<int>> nonZero(r);
        for (int c = 0; c < r; ++c)
            for (int k = 0; k < n; ++k)
                if (forces(k, c) != 0.0)
                    nonZero[c].push_back(k);
        std::vector<long double> column(n);
        for (int c = 0; c < r; ++c) {
            std::copy_n(forces.column(c), n, column.begin());
            const std::vector<Quad> z = solve(below, column);
            for (int i = 0; i < r; ++i) {
                Quad sum = 0;
                for (const int k : nonZero[i])
                    sum += Quad(forces(k, i)) * z[k];
                product[static_cast<std::size_t>(i) * r + c] = static_cast<long double>(sum);
            }
        }
        for (int i = 0; i < r; ++i)
            for (int c = 0; c < i; ++c) {
                long double& lower = product[static_cast<std::size_t>(i) * r + c];
                long double& upper = product[static_cast<std::size_t>(c) * r + i];
                lower = upper = 0.5L * (lower + upper);
            }
    }
    const std::optional<int> relaxed = negativeEigenvalues(std::move(product), r, singularShare);
    if (!relaxed)
        return std::nullopt;
    return below.negativePivots - *relaxed;
}

// Not of the highest modes, nor where K - σ·M would magnify rigid-body motions that are not all
// found; beside Lagrange multipliers, only where `solveConstrained` is.
const ModeCheck::StiffnessFactor* ModeCheck::stepFrom(Matrix& given, Matrix& givenMass) {
    if (!lowest)
        return nullptr;
    const StiffnessFactor& factor = positiveFactor();
    if (factor.empty() || (factor.shift != 0.0 && !rigidMotions().usable) ||
        (multipliers.Size() > 0 && (factor.shift != 0.0 || constraintForces.empty())) ||
        !unitShapes(given, givenMass))
        return nullptr;
    return &factor;
}

// One step of inverse iteration from the shapes, (K⁻¹·M·Φ), by the factor of K in quadruple
// precision, and the Ritz pairs of its span: each mode's error shrinks by its eigenvalue over
// that of the first mode beyond those found, where the solution's factors in double precision
// left the stiff parts' share of a soft mode to round-off. Beside K's rigid-body motions Ψ the
// iteration is of K - σ·M on the shapes M-orthogonal to them, which it would magnify by 1/|σ|
// otherwise, and the Ritz pairs of Ψ beside it. Beside Lagrange multipliers, within the motions
// that their constraints allow.
bool ModeCheck::refineByInverseIteration() {
    if (!lowest)
        return refineHighestByInverseIteration();
    const int n = shapes.noRows(), numModes = shapes.noCols();
    Matrix given, givenMass;
    const StiffnessFactor* const held = stepFrom(given, givenMass);
    if (!held)
        return false;
    const StiffnessFactor& factor = *held;
    const bool shifted = factor.shift != 0.0;
    // The rigid-body motions first, of K·ψ 0, then each shape's step that keeps a share of its
    // M-norm M-orthogonal to them.
    const int m = shifted ? rigidMotions().motions.noCols() : 0;
    // Where the assembled K lost a stiffness that the modes move, its solution's shapes may hold
    // nothing of a mode of the model: of two chains 1e-5 apart whose bars of 1e11 ate the soft
    // bars beside them, masses of 1e300 at their ends, the shape asked for held the stiffer
    // alone, and its step gave that one's mode, 4.999992e-305, where the softer's is
    // 4.999943e-305. The steps from the DOFs of the largest mass over stiffness, which such modes
    // move most, stand beside them, as the starting vectors of a subspace iteration (Bathe).
    const Matrix starts = byElements ? heaviestDirections(numModes) : Matrix();
    Matrix startMass(n, starts.noCols());
    if (generalized && starts.noCols() > 0)
        multiplyByMass(starts, startMass);
    else
        startMass = starts;
    std::vector<std::vector<long double>> forces;
    for (int j = 0; j < numModes + startMass.noCols(); ++j) {
        const double* column = j < numModes ? givenMass.column(j) : startMass.column(j - numModes);
        std::vector<long double> force(column, column + n);
        if (shifted) {
            long double before = 0.0L, after = 0.0L;
            const auto along = [&](int k) {
                return j < numModes ? given(k, j) : starts(k, j - numModes);
            };
            for (int k = 0; k < n; ++k)
                before += force[k] * along(k);
            rigidMotions().deflate(force);
            for (int k = 0; k < n; ++k)
                after += force[k] * along(k);
            if (!(after > leastShare * before))
                continue;
        }
        forces.push_back(std::move(force));
    }
    const int steps = static_cast<int>(forces.size());
    const bool spanned = startMass.noCols() > 0 && withShapes;
    const int columns = m + steps + (spanned ? numModes : 0);
    if (m + steps < numModes)
        return false;
    Matrix basis(n, columns), basisMass(n, columns), basisStiffness(n, columns);
    for (int i = 0; i < m; ++i)
        std::copy_n(rigidMotions().motions.column(i), n, basis.column(i));
    // Each step is scaled to a largest entry of 1, as its span is all that counts: beside a mass
    // of 1e300 on springs of 100, the step of a shape of unit modal mass reached 3e148, its M·z
    // overflowed, and the Ritz pairs came out NaN, which the refusal printed.
    std::vector<long double> stiffness;
    for (std::size_t j = 0; j < forces.size(); ++j) {
        // A step stands as a solution that takes its last correction as its error: the modes
        // are judged after it.
        long double stepError = 0.0L;
        const std::vector<Quad> z = solveConstrained(forces[j], &stiffness, &stepError);
        if (z.empty())
            return false;
        Quad largest = 0;
        for (const Quad value : z)
            largest = std::max(largest, value < 0 ? -value : value);
        if (!(largest > 0) || !std::isfinite(static_cast<double>(largest)))
            return false;
        const int column = m + static_cast<int>(j);
        for (int k = 0; k < n; ++k) {
            basis(k, column) = static_cast<double>(z[k] / largest);
            basisStiffness(k, column) =
                static_cast<double>(stiffness[k] / static_cast<long double>(largest));
        }
    }
    if (generalized)
        multiplyByMass(basis, basisMass);
    else
        basisMass = basis;
    // K·z = f + σ·M·z of (K - σ·M)·z = f, where K·z of a beam 1e14 times as stiff as the
    // springs beside it, in extended precision, keeps none of a soft mode's digits.
    for (int j = m; j < m + steps; ++j)
        for (int k = 0; k < n; ++k)
            basisStiffness(k, j) += factor.shift * basisMass(k, j);
    if (startMass.noCols() == 0)
        return takeRitzPairs(basis, basisMass, &basisStiffness, givenMass);
    if (!spanned)
        return takeRitzPairsOfSpan(basis, basisMass, basisStiffness, givenMass);
    // Beside those steps, the shapes themselves, K·φ of the elements as their quotients took it:
    // a step from a shape of a mode far above the lowest holds little more than the lowest mode,
    // which the steps from the heaviest DOFs hold too.
    for (int j = 0; j < numModes; ++j) {
        const long double scale =
            1.0L / std::sqrt(static_cast<long double>(dot(shapes, j, massProducts, j)));
        const int column = m + steps + j;
        for (int k = 0; k < n; ++k) {
            basis(k, column) = given(k, j);
            basisMass(k, column) = givenMass(k, j);
            basisStiffness(k, column) =
                static_cast<double>(exactProducts[static_cast<std::size_t>(j) * n + k] * scale);
        }
    }
    return takeRitzPairsOfSpan(basis, basisMass, basisStiffness, givenMass);
}

// Unit directions e_i at the DOFs of the largest ratio of mass to the elements' stiffness, one more
// than the modes asked for and eight at most, each at a DOF of its own.
Matrix ModeCheck::heaviestDirections(int numModes) {
    constexpr int most = 8;
    const int n = shapes.noRows();
    if (stiffnessDiagonal.Size() != n)
        return Matrix();
    const Vector massDiagonal = heldDiagonalOfMass();
    std::vector<bool> ofMultiplier(n, false);
    for (const int k : multipliers)
        if (k >= 0 && k < n)
            ofMultiplier[k] = true;
    std::vector<std::pair<double, int>> ratios;
    for (int k = 0; k < n; ++k)
        if (!ofMultiplier[k] && massDiagonal(k) > 0.0 && stiffnessDiagonal(k) > 0.0)
            ratios.emplace_back(massDiagonal(k) / stiffnessDiagonal(k), k);
    const int count = std::min({numModes + 1, most, static_cast<int>(ratios.size())});
    std::partial_sort(ratios.begin(), ratios.begin() + count, ratios.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    Matrix units(n, count);
    for (int j = 0; j < count; ++j)
        units(ratios[j].second, j) = 1.0;
    return units;
}

// Of the highest modes, a step of inverse iteration about σ, between the lowest found and the
// shift below which the count proved every eigenvalue not found, a tenth of the way from it to the
// mode, magnifies each mode found near the lowest against those below by ten times at least; the
// Ritz pairs of those steps and the other shapes are the modes. Beside a frame hung on quads whose
// beams within one equation are 2e4 in area, the residual of the lowest of its highest 40 modes
// left its bound 1.9e-6 of itself by the gap that the count proves below. The modes far above
// keep their shapes, whose steps would keep fewer of their digits, but those far below the
// highest that their residual leaves short of the digits, each stepped about a shift of its own.
// Beside Lagrange multipliers, whose constraints the factor holds by a penalty, within them.
// Where the count proves no gap below the lowest found, as beside an eigenvalue not found within a
// digit of it, the step is about a shift a thousandth above it, which magnifies the modes of its
// cluster a thousand times against those far below, of the lowest found alone and those within
// the shift: under a support's penalty of 1e99, the dense solution of a lattice's standard
// problem left the tie's mode of 2e88, whose twin 100 from it was not asked for, a residual of
// 8.5e-7 of its K·φ in the soft DOFs, some ε·‖K‖, and the call was refused. So beside Lagrange
// multipliers, each step within their constraints: the highest five of a frame on springs, whose
// feet's two vertical modes lie 9e-8 of themselves apart, left the upper a residual of 0.707 of
// its K·φ along a stiff beam, which moved it by 1.4e-6 of itself, under every system and solver.
bool ModeCheck::refineHighestByInverseIteration() {
    constexpr double nearShare = 0.1, aboveShare = 1e-3;
    const int n = shapes.noRows(), numModes = shapes.noCols();
    Matrix given, givenMass;
    const bool constrained = multipliers.Size() > 0;
    if (!belowHighest ||
        (constrained && (constraintForces.empty() || constraintForces.count() > mostConstraints)) ||
        exactProducts.size() != static_cast<std::size_t>(n) * numModes ||
        !unitShapes(given, givenMass))
        return false;
    double lowestFound = std::numeric_limits<double>::infinity();
    for (const double value : eigenvalues)
        lowestFound = std::min(lowestFound, value);
    const double proven =
        belowHighest->proven ? lowestFound - belowHighest->shift : aboveShare * lowestFound;
    if (!(proven > 0.0))
        return false;
    const double shift =
        belowHighest->proven ? lowestFound - nearShare * proven : lowestFound + proven;
    const StiffnessFactor factor = stiffnessFactor(false, shift, true);
    // Where round-off of the sums leaves K - σ·M no factor, as beside a support's penalty of 1e50
    // on a chain of bars of 100, that with the stiff bars and penalties held apart of the sums,
    // as the counts hold them, takes the steps: without them a chain's highest three, the lowest
    // 324.698 beside a support's penalty, kept the residual of the graded solution at the
    // support, 0.18 of its K·φ, and were refused under every system and solver.
    steppedBesideBars = false;
    const auto heldApartAt = [&](double at) -> std::optional<BorderedFactor> {
        if (constrained)
            return std::nullopt;
        std::optional<BorderedFactor> formed = borderedFactorAt(at);
        if (formed && formed->ownRows.empty())
            steppedBesideBars = true;
        return formed;
    };
    std::optional<BorderedFactor> bordered;
    if (factor.empty() || factor.counted) {
        bordered = heldApartAt(shift);
        if (!bordered)
            return false;
    }
    // Beside Lagrange multipliers, whose constraints the factor holds by a penalty, each step is
    // taken within the motions that they allow, where that penalty is 0.
    const auto withinBy = [&](const StiffnessFactor& by) -> std::optional<ConstrainedSolutions> {
        return constrainedSolutionsBy(
            [&](const std::vector<long double>& column) { return solve(by, column); });
    };
    std::optional<ConstrainedSolutions> within;
    if (constrained) {
        within = withinBy(factor);
        if (!within)
            return false;
    }
    Matrix basis(n, numModes), basisMass(n, numModes), basisStiffness(n, numModes);
    std::vector<long double> force(n);
    std::vector<double> stepShift(numModes, shift);
    std::vector<bool> ownShift(numModes, false);
    // A mode far below the highest whose residual leaves it short of the digits is stepped about
    // a shift of its own, a tenth of the way to the next mode found below it, or to 0.
    const std::vector<bool> unsettled = unsettledHighestModes();
    for (int j = 0; j < numModes; ++j) {
        if (eigenvalues(j) <= lowestFound + proven || !(unsettled[j] || j == refusedHighest))
            continue;
        double next = 0.0;
        for (int k = 0; k < numModes; ++k)
            if (k != j && eigenvalues(k) < eigenvalues(j))
                next = std::max(next, eigenvalues(k));
        stepShift[j] = eigenvalues(j) - nearShare * (eigenvalues(j) - next);
        ownShift[j] = true;
    }
    std::vector<bool> stepped(numModes, false);
    for (int j = 0; j < numModes; ++j) {
        bool steps = eigenvalues(j) <= lowestFound + proven || ownShift[j];
        // Where no factor about its own shift keeps its digits, as beside a bar of 1e100, the
        // mode stands as found beside the others' steps: of a lattice's highest eight under
        // Lagrange multipliers, the lowest, 1.21982e-06, was refused at a bound of 9.8e-7 of
        // itself where no mode was stepped.
        std::optional<StiffnessFactor> own;
        std::optional<ConstrainedSolutions> ownWithin;
        std::optional<BorderedFactor> ownBordered;
        if (ownShift[j]) {
            own = stiffnessFactor(false, stepShift[j], true);
            if (!own->empty() && !own->counted && constrained)
                ownWithin = withinBy(*own);
            if (own->empty() || own->counted)
                ownBordered = heldApartAt(stepShift[j]);
            steps = (!own->empty() && !own->counted && (!constrained || ownWithin)) ||
                    ownBordered.has_value();
        }
        if (!steps) {
            const long double scale =
                1.0L / std::sqrt(static_cast<long double>(dot(shapes, j, massProducts, j)));
            for (int k = 0; k < n; ++k) {
                basis(k, j) = given(k, j);
                basisStiffness(k, j) =
                    static_cast<double>(exactProducts[static_cast<std::size_t>(j) * n + k] * scale);
            }
            continue;
        }
        stepped[j] = true;
        std::copy_n(givenMass.column(j), n, force.begin());
        std::vector<Quad> z = ownBordered ? solveBordered(*ownBordered, force)
                              : own       ? solve(*own, force)
                              : bordered  ? solveBordered(*bordered, force)
                                          : solve(factor, force);
        if (const auto& inside = own ? ownWithin : within; inside && !z.empty())
            keepWithinConstraints(*inside, z, &force);
        if (static_cast<int>(z.size()) != n)
            return false;
        // Scaled to a largest entry of 1, as its span is all that counts.
        Quad largest = 0;
        for (const Quad entry : z)
            largest = std::max(largest, entry < 0 ? -entry : entry);
        if (!(largest > 0) || !std::isfinite(static_cast<double>(largest)))
            return false;
        for (int k = 0; k < n; ++k) {
            basis(k, j) = static_cast<double>(z[k] / largest);
            basisStiffness(k, j) = static_cast<double>(force[k] / largest);
        }
    }
    if (generalized)
        multiplyByMass(basis, basisMass);
    else
        basisMass = basis;
    // K·z = f + σ·M·z of (K - σ·M)·z = f.
    for (int j = 0; j < numModes; ++j)
        for (int k = 0; stepped[j] && k < n; ++k)
            basisStiffness(k, j) += stepShift[j] * basisMass(k, j);
    return takeRitzPairs(basis, basisMass, &basisStiffness, givenMass);
}

// The eigenvalue missed lies above the shift of the count's refusal and below the next mode
// found, as many eigenvalues above that as modes found there: bisection of the interval by the
// counts, on a scale of logarithms, brackets it within a ten-millionth of itself, and inverse
// iteration about the bracket's middle, from the refused shape, magnifies its mode against any
// other by as much a step. Beside a bar of 1e100, whose round-off of some 1e84 leaves a dense
// solution no digit of the modes below it, the lower of a lattice's highest two came out of the
// refinement about its own 3.7e30 as 9.35e25, where the count put 3.54e29, a bar of 1e30's own
// mode, among the highest; the solution's 1e92 stands.
bool ModeCheck::locateMissedHighest(Vector& values, Matrix& modes) {
    constexpr double margin = 1e-6, bracketShare = 1e-7;
    constexpr int mostCounts = 80, steps = 3;
    const int n = shapes.noRows(), numModes = shapes.noCols();
    const bool constrained = multipliers.Size() > 0;
    if (!missedAbove ||
        (constrained && (constraintForces.empty() || constraintForces.count() > mostConstraints)))
        return false;
    const auto [mode, shift] = *missedAbove;
    double next = std::numeric_limits<double>::infinity();
    for (int j = 0; j < numModes; ++j)
        if (j != mode && eigenvalues(j) > eigenvalues(mode))
            next = std::min(next, eigenvalues(j));
    const int finite = finiteEigenvalues();
    if (mode < 0 || mode >= numModes || !(shift > 0.0) || !std::isfinite(next) || finite < 0)
        return false;
    // As many found above it as asked for less the one missed, each of the others.
    const auto countedAbove = [&](double at) -> std::optional<int> {
        const StiffnessFactor below = countBelow(at);
        if (below.tooLarge || below.empty())
            return std::nullopt;
        const std::optional<int> counted =
            constrained ? constrainedCount(below) : std::optional<int>(below.negativePivots);
        if (!counted)
            return std::nullopt;
        return finite - *counted;
    };
    double low = shift, high = next * (1.0 - margin);
    const std::optional<int> atLow = countedAbove(low), atHigh = countedAbove(high);
    if (!(low < high) || !atLow || !atHigh || *atLow < numModes || *atHigh > numModes - 1)
        return false;
    for (int count = 0; count < mostCounts && high > low * (1.0 + bracketShare); ++count) {
        const double middle = std::exp(0.5 * (std::log(low) + std::log(high)));
        const std::optional<int> above = countedAbove(middle);
        if (!above)
            return false;
        (*above >= numModes ? low : high) = middle;
    }
    if (!(high <= low * (1.0 + bracketShare)))
        return false;
    const double about = 0.5 * (low + high);
    const StiffnessFactor factor = stiffnessFactor(false, about, true);
    Matrix given, givenMass;
    if (factor.empty() || factor.counted || !unitShapes(given, givenMass))
        return false;
    // Beside Lagrange multipliers, whose constraints the factor holds by a penalty, each step is
    // taken within the motions that they allow.
    std::optional<ConstrainedSolutions> within;
    if (constrained) {
        within = constrainedSolutionsBy(
            [&](const std::vector<long double>& column) { return solve(factor, column); });
        if (!within)
            return false;
    }
    // K·φ of the other shapes, of the elements in extended precision.
    const std::vector<long double> products = modelProducts(given);
    Matrix basis = given, basisMass(n, numModes), basisStiffness(n, numModes);
    for (int j = 0; j < numModes; ++j)
        for (int k = 0; k < n; ++k)
            basisStiffness(k, j) =
                static_cast<double>(products[static_cast<std::size_t>(j) * n + k]);
    Matrix step(n, 1), stepMass(n, 1);
    std::copy_n(given.column(mode), n, step.column(0));
    std::vector<long double> force(n);
    for (int s = 0; s < steps; ++s) {
        if (generalized)
            multiplyByMass(step, stepMass);
        else
            stepMass = step;
        std::copy_n(stepMass.column(0), n, force.begin());
        std::vector<Quad> z = solve(factor, force);
        if (within && !z.empty())
            keepWithinConstraints(*within, z, &force);
        Quad largest = 0;
        for (const Quad entry : z)
            largest = std::max(largest, entry < 0 ? -entry : entry);
        if (z.empty() || !(largest > 0) || !std::isfinite(static_cast<double>(largest)))
            return false;
        // K·z = f + σ·M·z of (K - σ·M)·z = f, scaled as z to a largest entry of 1.
        for (int k = 0; k < n; ++k) {
            step(k, 0) = static_cast<double>(z[k] / largest);
            basisStiffness(k, mode) = static_cast<double>(force[k] / largest);
        }
    }
    std::copy_n(step.column(0), n, basis.column(mode));
    if (generalized)
        multiplyByMass(basis, basisMass);
    else
        basisMass = basis;
    for (int k = 0; k < n; ++k)
        basisStiffness(k, mode) += about * basisMass(k, mode);
    if (!takeRitzPairs(basis, basisMass, &basisStiffness, givenMass))
        return false;
    values = eigenvalues;
    modes = shapes;
    return true;
}

// Inverse iteration by the factor, of the elements' tangents, converges to the modes of those
// tangents, whose round-off beside a stiff part the model's own K·φ does not share: beside SSPquads
// 3e7 times as stiff as the mesh, its steps left mode 10 of a free plane mesh where a bound of
// 1.17e-6 of itself refused it, step after step. The correction (K - σ·M)⁻¹·r of each shape, r
// its residual of the elements' K·φ formed again from their geometry, takes out what the
// tangents' round-off leaves of it, and the Ritz pairs over the shapes and their corrections, of
// that K·φ, are the modes of the model within the span. Beside Lagrange multipliers, as inverse
// iteration.
bool ModeCheck::refineByCorrection() {
    Matrix given, givenMass;
    const StiffnessFactor* const factor = stepFrom(given, givenMass);
    if (!factor)
        return false;
    const int n = shapes.noRows(), numModes = shapes.noCols();
    const std::vector<long double> products = modelProducts(given);
    std::vector<std::vector<Quad>> corrections;
    std::vector<long double> residual(n);
    for (int j = 0; j < numModes; ++j) {
        const long double* product = products.data() + static_cast<std::size_t>(j) * n;
        long double quotient = 0.0L;
        for (int k = 0; k < n; ++k)
            quotient += product[k] * given(k, j);
        for (int k = 0; k < n; ++k)
            residual[k] = product[k] - quotient * givenMass(k, j);
        // Along K's rigid-body motions (K - σ·M)⁻¹ would magnify the residual by 1/|σ|.
        if (factor->shift != 0.0)
            rigidMotions().deflate(residual);
        // Of the shape as judged, K⁻¹ of its residual is the judgement's, of a shape of another
        // modal mass and of its eigenvalue of double precision for this quotient: the difference,
        // some ε of the eigenvalue along K⁻¹·M·φ, lies along the shape, which the correction is
        // taken M-orthogonal to. Twelve rigid floors under penalties of 1e12 solved each
        // residual twice, the judgement's and the correction's.
        const auto judgedAs = [&]() -> const JudgedSolution* {
            if (factor->shift != 0.0 || !constraintForces.empty() ||
                static_cast<std::size_t>(j) >= judgedSolutions.size() || !judgedSolutions[j])
                return nullptr;
            const JudgedSolution& judgedSolution = *judgedSolutions[j];
            if (judgedSolution.value != eigenvalues(j) ||
                !std::equal(judgedSolution.shape.begin(), judgedSolution.shape.end(),
                            shapes.column(j), shapes.column(j) + n))
                return nullptr;
            return &judgedSolution;
        };
        std::vector<Quad> z;
        if (const JudgedSolution* judgedSolution = judgedAs(); !judgedSolution)
            z = solveConstrained(residual);
        else if (judgedSolution->words.empty())
            z = judgedSolution->solution;
        else
            for (const DoubleWord& word : judgedSolution->words)
                z.push_back(static_cast<Quad>(word));
        if (z.empty())
            return false;
        Quad largest = 0;
        for (const Quad value : z)
            largest = std::max(largest, value < 0 ? -value : value);
        if (!(largest > 0) || !std::isfinite(static_cast<double>(largest)))
            continue;
        for (Quad& value : z)
            value /= largest;
        corrections.push_back(std::move(z));
    }
    // M-orthonormal to the shapes and to each other, twice, as the corrections of modes that the
    // same round-off of a stiff part moved share its few directions: what of one lies in the
    // others' span only round-off is left of, and it is dropped.
    Matrix kept(n, numModes + static_cast<int>(corrections.size()));
    Matrix keptMass(n, kept.noCols());
    std::copy_n(given.data(), given.numEntries(), kept.data());
    std::copy_n(givenMass.data(), givenMass.numEntries(), keptMass.data());
    int columns = numModes;
    Matrix column(n, 1), columnMass(n, 1);
    const auto massOfColumn = [&] {
        if (generalized)
            multiplyByMass(column, columnMass);
        else
            columnMass = column;
    };
    for (const std::vector<Quad>& correction : corrections) {
        for (int k = 0; k < n; ++k)
            column(k, 0) = static_cast<double>(correction[k]);
        massOfColumn();
        const double before = dot(column, 0, columnMass, 0);
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < columns; ++i) {
                const double along = dot(keptMass, i, column, 0);
                for (int k = 0; k < n; ++k)
                    column(k, 0) -= along * kept(k, i);
            }
        massOfColumn();
        const double after = dot(column, 0, columnMass, 0);
        if (!(after > leastCorrection * before))
            continue;
        const double scale = 1.0 / std::sqrt(after);
        for (int k = 0; k < n; ++k) {
            kept(k, columns) = scale * column(k, 0);
            keptMass(k, columns) = scale * columnMass(k, 0);
        }
        ++columns;
    }
    if (columns == numModes)
        return false;
    Matrix basis(n, columns), basisMass(n, columns), basisStiffness(n, columns);
    std::copy_n(kept.data(), basis.numEntries(), basis.data());
    std::copy_n(keptMass.data(), basisMass.numEntries(), basisMass.data());
    Matrix added(n, columns - numModes);
    std::copy_n(basis.column(numModes), added.numEntries(), added.data());
    const std::vector<long double> addedProducts = modelProducts(added);
    for (int j = 0; j < columns; ++j)
        for (int k = 0; k < n; ++k)
            basisStiffness(k, j) = static_cast<double>(
                j < numModes ? products[static_cast<std::size_t>(j) * n + k]
                             : addedProducts[static_cast<std::size_t>(j - numModes) * n + k]);
    return takeRitzPairs(basis, basisMass, &basisStiffness, givenMass);
}

std::vector<long double> ModeCheck::modelProducts(const Matrix& x) {
    const int n = x.noRows();
    std::vector<long double> products(static_cast<std::size_t>(n) * x.noCols(), 0.0L);
    forEachElementProduct(
        x, [](const Matrix&, const std::vector<double>&, int) { return true; },
        [&](const ID& id, const Matrix&, int size, const std::vector<long double>& forces) {
            for (int j = 0; j < x.noCols(); ++j)
                for (int i = 0; i < size; ++i)
                    if (id(i) >= 0 && id(i) < n)
                        products[static_cast<std::size_t>(j) * n + id(i)] +=
                            forces[static_cast<std::size_t>(j) * size + i];
        });
    return products;
}

// Of the highest modes found, the lowest has below it eigenvalues not found: by Sylvester's law of
// inertia, where the pivots of K - s·M, s a share of the gap `above` below the mode, count at least
// as many eigenvalues below s as were not found, none lies between, and the gap is proven; it is 0
// where no count proves it, whether one is formed or not. The
// count in double precision, where its round-off moves no eigenvalue past its margin; else that of
// the factor in quadruple precision, within the constraints of the Lagrange multipliers: a chain
// whose joint to a bar 1e10 times as stiff has no mass gave its highest mode 7.272492e-02 for
// 7.272500e-02 with success under -fullGenLapack, with or without multipliers, its bound taken
// with a gap of its own size where the next lies 5.6 % below. The shift that proves it is kept,
// for the steps of inverse iteration about it.
double ModeCheck::gapBelowHighest(int mode, double above) {
    constexpr double shares[] = {1.0, 0.1, 0.01, 1e-3};
    constexpr double countMargin = 1e-3;
    const int n = shapes.noRows(), numModes = shapes.noCols();
    const double value = eigenvalues(mode);
    if (belowHighest)
        return !belowHighest->proven ? belowHighest->gap
                                     : std::max(value - belowHighest->shift, 0.0);
    // Of a gap far wider than the mode, the shares of the mode itself: below 0 a count tells
    // nothing of the eigenvalues between.
    const double span = value > 0.0 ? std::min(above, value) : above;
    bool formed = false, uncounted = false;
    std::optional<int> eigenvaluesOfModel;
    for (const double share : shares) {
        const double margin = countMargin * share * span;
        const double at = value - share * span;
        int finite = n;
        if (const std::optional<int> below = countInDouble(at - margin, margin, &finite)) {
            formed = true;
            if (*below >= finite - numModes) {
                belowHighest = {at + margin, 0.0, true};
                return share * span - margin;
            }
            continue;
        }
        if (!uncounted && !eigenvaluesOfModel) {
            eigenvaluesOfModel = finiteEigenvalues();
            uncounted = *eigenvaluesOfModel < 0;
        }
        if (uncounted)
            continue;
        const StiffnessFactor counted = stiffnessFactor(false, at, true);
        // Beyond its size at one shift, a count is so at the others.
        uncounted = counted.tooLarge;
        std::optional<int> below;
        if (!counted.empty())
            below = multipliers.Size() == 0 ? std::optional<int>(counted.negativePivots)
                                            : constrainedCount(counted);
        if (!below)
            continue;
        formed = true;
        if (*below >= *eigenvaluesOfModel - numModes) {
            belowHighest = {at, 0.0, true};
            return share * span;
        }
    }
    // Where neither count is formed, as beside a stiff bar whose round-off eats the sums, that
    // with the stiff bars held apart of them; unproven, the gap is 0, whether a count was formed
    // or not: an eigenvalue not found may lie nearer below than the modes found lie above. Of a
    // chain under Lagrange multipliers beside a support's constraint of 1e200, whose highest two
    // were asked, a solution gave the lower 5.02 for 5.0200265956 with success, its bound taken
    // with the gap of 3e200 to the mode above where the next lies 5.01 below.
    if (!formed && (eigenvaluesOfModel || (eigenvaluesOfModel = finiteEigenvalues())) &&
        *eigenvaluesOfModel >= 0)
        for (const double share : shares) {
            const double at = value - share * span;
            int foundAbove = 0;
            for (const double other : eigenvalues)
                if (std::isfinite(other) && other != infiniteEigenvalue && other > at)
                    ++foundAbove;
            const std::optional<int> counted = countBelowBesideStiffBars(at);
            if (!counted)
                continue;
            if (*counted >= *eigenvaluesOfModel - foundAbove) {
                belowHighest = {at, 0.0, true};
                return share * span;
            }
        }
    belowHighest = {0.0, 0.0, false};
    return 0.0;
}

// Of the pencil within the multipliers' constraints, the eigenvalues are as many as its motions,
// less those that move no mass: the DOFs less the constraints, less the DOFs of no mass but as
// many as the constraints' forces span among them, less the rank that M's terms leave short of
// the DOFs with mass that they couple, at most. Where a DOF, or a motion of such a set, has none,
// K over it is to be positive semi-definite, or an eigenvalue at infinity may count below a shift
// as the finite ones do: the elements' stiffnesses each so.
int ModeCheck::finiteEigenvalues() {
    constexpr long double independentShare = 1e-12L;
    const int n = shapes.noRows();
    std::vector<bool> ofMultiplier(n, false);
    for (const int k : multipliers)
        if (k >= 0 && k < n)
            ofMultiplier[k] = true;
    const Vector massDiagonal = heldDiagonalOfMass();
    std::vector<int> massless;
    for (int k = 0; k < n; ++k)
        if (!ofMultiplier[k] && !(massDiagonal(k) > 0.0))
            massless.push_back(k);
    const int shortfall = massRankShortfall();
    if ((!massless.empty() || shortfall > 0) && !elementsSemiDefinite(ofMultiplier))
        return -1;
    const int constraints = multipliers.Size() == 0 ? 0 : constraintForces.count();
    // The rank of the forces over the DOFs of no mass, by Gram-Schmidt: a force that round-off
    // leaves apart from the others counts, which counts the eigenvalues no fewer.
    int spanned = 0;
    if (constraints > 0 && !massless.empty()) {
        const Matrix forces = constraintForces.forces(n);
        std::vector<std::vector<long double>> kept;
        for (int c = 0; c < constraints; ++c) {
            std::vector<long double> force;
            for (const int k : massless)
                force.push_back(forces(k, c));
            for (const std::vector<long double>& other : kept) {
                long double along = 0.0L;
                for (std::size_t i = 0; i < force.size(); ++i)
                    along += force[i] * other[i];
                for (std::size_t i = 0; i < force.size(); ++i)
                    force[i] -= along * other[i];
            }
            long double length = 0.0L;
            for (const long double entry : force)
                length += entry * entry;
            length = std::sqrt(length);
            if (!(length > independentShare))
                continue;
            for (long double& entry : force)
                entry /= length;
            kept.push_back(std::move(force));
        }
        spanned = static_cast<int>(kept.size());
    }
    return n - multipliers.Size() - constraints - static_cast<int>(massless.size()) + spanned -
           shortfall;
}

// A mass hung on a rigid link moves the DOFs that it hangs from along its arm alone: a node's
// mass mᵢ in its DOF i, turned by T, is mᵢ·tᵢ·tᵢᵀ, tᵢ the row i of T, of rank 1 however many DOFs
// the arm couples. M is the sum of such terms, and of the elements' and the nodes' masses that no
// T turns, each of rank no more than the DOFs it fills; over each set of DOFs that the terms
// couple, M has rank no more than the terms' ranks summed, where the DOFs that its diagonal gives
// mass may be more: a mass of 1e-6 hung 7.5 off a node whose turn has no inertia of its own gave
// that node's sway and turn mass on M's diagonal and one finite eigenvalue between them, and the
// highest five modes of a frame were refused as one too few. The bound rests on the terms alone,
// not on the pivots of the assembled M, whose round-off leaves of a rank lost no 0 but a pivot as
// small as a true inertia's may be. Under the constraints of Lagrange multipliers, and beside a
// negative mass, nothing is taken off.
int ModeCheck::massRankShortfall() {
    if (rankShortfall)
        return *rankShortfall;
    rankShortfall = 0;
    const int n = shapes.noRows();
    if (multipliers.Size() > 0 || !generalized || massIsDiagonal())
        return 0;
    // Each term: the equations that it fills, and its rank at most.
    std::vector<int> supports, ranks;
    std::vector<std::size_t> starts{0};
    bool negative = false;
    const auto onEquation = [&](const ID& id, int i) { return id(i) >= 0 && id(i) < n; };
    const auto closeTerm = [&](int rank) {
        if (supports.size() == starts.back())
            return;
        ranks.push_back(rank);
        starts.push_back(supports.size());
    };
    // Terms of rank 1 along the same direction, to the bit, add no rank: two masses hung at one
    // point off a node without inertia of its own give its sway and turn one direction, and a
    // frame's highest mode was refused as one of two.
    std::set<std::vector<std::pair<int, double>>> directions;
    const auto rankOfDirection = [&](std::vector<std::pair<int, double>> direction) {
        return directions.insert(std::move(direction)).second ? 1 : 0;
    };
    const auto isDiagonal = [](const Matrix& mass, int size) {
        for (int i = 0; i < size; ++i)
            for (int k = 0; k < size; ++k)
                if (i != k && mass(i, k) != 0.0)
                    return false;
        return true;
    };
    // A mass over `id`, of `ownRank` at most: each equation whose row holds an entry.
    const auto takeBlock = [&](const Matrix& mass, const ID& id, int ownRank) {
        const int size = std::min({id.Size(), mass.noRows(), mass.noCols()});
        for (int i = 0; i < size; ++i) {
            if (!onEquation(id, i))
                continue;
            for (int k = 0; k < size; ++k)
                if (onEquation(id, k) && mass(i, k) != 0.0) {
                    supports.push_back(id(i));
                    break;
                }
        }
        closeTerm(std::min(ownRank, static_cast<int>(supports.size() - starts.back())));
    };
    for (FE_Element& element : theModel.getFEs()) {
        if (!element.hasMass())
            continue;
        const Matrix& mass = massOf(element);
        const ID& id = element.getID();
        const int size = std::min({id.Size(), mass.noRows(), mass.noCols()});
        if (!isDiagonal(mass, size)) {
            takeBlock(mass, id, size);
            continue;
        }
        for (int i = 0; i < size; ++i) {
            negative = negative || mass(i, i) < 0.0;
            if (mass(i, i) > 0.0 && onEquation(id, i)) {
                supports.push_back(id(i));
                closeTerm(rankOfDirection({{id(i), 1.0}}));
            }
        }
    }
    for (DOF_Group& group : theModel.getDOFs()) {
        group.zeroTangent();
        group.addMtoTang(1.0);
        const Matrix own = group.DOF_Group::getTangent(nullptr);
        const ID& id = group.getID();
        const Matrix* const T = group.getT();
        const int rows = own.noRows();
        for (int i = 0; i < rows; ++i)
            negative = negative || own(i, i) < 0.0;
        if (!T) {
            if (isDiagonal(own, rows))
                for (int i = 0; i < std::min(rows, id.Size()); ++i) {
                    if (own(i, i) > 0.0 && onEquation(id, i)) {
                        supports.push_back(id(i));
                        closeTerm(rankOfDirection({{id(i), 1.0}}));
                    }
                }
            else
                takeBlock(own, id, rows);
            continue;
        }
        if (T->noRows() != rows || !isDiagonal(own, rows)) {
            takeBlock(group.getTangent(nullptr), id, rows);
            continue;
        }
        const int columns = std::min(T->noCols(), id.Size());
        for (int i = 0; i < rows; ++i) {
            if (!(own(i, i) > 0.0))
                continue;
            std::vector<std::pair<int, double>> direction;
            for (int j = 0; j < columns; ++j)
                if ((*T)(i, j) != 0.0 && onEquation(id, j)) {
                    supports.push_back(id(j));
                    direction.emplace_back(id(j), (*T)(i, j));
                }
            std::sort(direction.begin(), direction.end());
            closeTerm(rankOfDirection(std::move(direction)));
        }
    }
    if (negative)
        return 0;
    JoinedSets sets(n);
    for (std::size_t t = 0; t + 1 < starts.size(); ++t)
        for (std::size_t k = starts[t] + 1; k < starts[t + 1]; ++k)
            sets.join(supports[starts[t]], supports[k]);
    std::vector<int> setOf(n);
    sets.numberInOrder(setOf.data(), n);
    std::vector<long long> bound(sets.count(), 0), massive(sets.count(), 0);
    for (std::size_t t = 0; t + 1 < starts.size(); ++t)
        bound[setOf[supports[starts[t]]]] += ranks[t];
    // A DOF with mass that no term fills is of a mass the terms do not hold: nothing is known.
    std::vector<bool> filled(n, false);
    for (const int equation : supports)
        filled[equation] = true;
    const Vector& massDiagonal = heldDiagonalOfMass();
    for (int k = 0; k < std::min(n, massDiagonal.Size()); ++k)
        if (massDiagonal(k) > 0.0) {
            if (!filled[k])
                return 0;
            ++massive[setOf[k]];
        }
    long long shortfall = 0;
    for (int set = 0; set < sets.count(); ++set)
        shortfall += std::max(0LL, massive[set] - bound[set]);
    rankShortfall = static_cast<int>(shortfall);
    return *rankShortfall;
}

// The gap to the modes found beside it, those of its own cluster aside. A cluster is of values
// within the digits given: two modes 2.4e-5 apart that a solution left mixed came out 0.01750401
// and 0.01750412 for 0.01750385 and 0.01750427, each bounded by the gap to the third mode as one
// of a cluster 6e-6 wide, with success.
double ModeCheck::gapOf(int mode, double clusterShare) const {
    const double value = eigenvalues(mode);
    double gap = 0.0;
    for (int i = 0; i < eigenvalues.Size(); ++i) {
        const double apart = std::abs(eigenvalues(i) - value);
        if (i != mode && eigenvalues(i) != infiniteEigenvalue &&
            apart > clusterShare * std::max(std::abs(value), std::abs(eigenvalues(i))) &&
            (gap == 0.0 || apart < gap))
            gap = apart;
    }
    return gap == 0.0 ? std::abs(value) : gap;
}

// Of the lowest modes found, the highest has its gap below it only: the next eigenvalue, not
// found, may lie nearer above. Asked for one mode of a floor beside a beam 1e6 times as stiff, the
// banded solver gave 0.01394792 for 0.01394788 with success, its bound taken with a gap of the
// mode's own size where the second lies 2 % above it. By Sylvester's law of inertia, where the
// pivots of K - σ·I of the elements, σ above the mode, count no more eigenvalues below σ than
// were found there, none lies between: the gap is proven to be σ less the mode. Of the
// generalized problem, K - σ·M counts so: asked for one mode, the default solver gave the first of
// a floor beside a beam 1e6 times as stiff 1.9e-6 off with success, the second 20 % above it.
// Beside Lagrange multipliers the factor holds their constraints by a penalty, which leaves each
// eigenvalue below the constrained one: where it counts no more below σ than were found, no more
// of the model's lie there either. The count is tried a tenth as far at a time, down to a
// thousandth, and then at 1e-4 of the mode; where it is not formed, as beyond its size, the count
// with the stiff bars held apart, and where none proves it the gap is 0: beside bars of 1e200, of
// a pair on a spring of 1 tied by 0.001 to a mass on 0.5, a shape of the first mode with a
// twentieth of the second in it came out 0.5001383 for 0.5001340 with success, bounded by the gap
// of its own size to the mode of 0 found below. So too below 0: of springs of -1 and -0.5005
// there, past buckling, such a shape of the first mode came out -0.5002036 for -0.5002071 with
// success, where the highest mode found below 0 was taken as no count's.
bool ModeCheck::countsGap(int mode) const {
    constexpr double clusterShare = 1e-5;
    const double value = eigenvalues(mode);
    if (!lowest || !(value != 0.0) || !std::isfinite(value) || !(gapOf(mode) > 0.0))
        return false;
    for (const double other : eigenvalues)
        if (std::isfinite(other) && other > value + clusterShare * std::abs(value))
            return false;
    return true;
}

double ModeCheck::provenGap(int mode) {
    constexpr double shares[] = {1.0, 0.1, 0.01, 1e-3};
    constexpr double countMargin = 1e-3;
    // The shapes of eigenvalues within this share of each other are given as one space: a shape
    // is given to 1e-3 of it.
    constexpr double shapesShare = 1e-4;
    const double gap = gapOf(mode);
    const double value = eigenvalues(mode);
    if (!countsGap(mode))
        return gap;
    // A count proves the gap up to its shift alone: where refinement moved the highest mode to
    // or past it, it is counted anew. Beside bars of 1e95 and 3e25, the count above a truss's
    // fourth mode as the solver gave it, 6e25, proved the gap there, the refinement moved that
    // mode to the bar of 1e95's own, and 1e+95 passed for 6e25 with success.
    if (provenShare && gapCounted && !(value < gapCountedBelow)) {
        provenShare.reset();
        gapCounted = unprovenGapAbove = false;
        gapCount.reset();
    }
    if (!provenShare) {
        provenShare = 1.0;
        bool counted = false;
        for (const double share : shares) {
            const double shift = value + share * gap;
            // A count in double precision first, whose round-off is bounded a thousandth of the
            // gap above the shift: the one in quadruple precision only where that does not prove
            // it.
            if (const std::optional<int> inDouble = countInDouble(shift, countMargin * share * gap);
                inDouble && *inDouble <= eigenvalues.Size()) {
                provenShare = share;
                gapCounted = true;
                gapCountedBelow = shift;
                keepGapCount(shift, *inDouble);
                return *provenShare * gap;
            }
            const StiffnessFactor below = countBelow(shift);
            // Beyond its size at one shift, a count is so at the others: the building of 12 rigid
            // floors spent 5 % of eigen 1 on three more that were not formed.
            if (below.tooLarge)
                break;
            if (below.empty())
                continue;
            counted = true;
            if (below.negativePivots <= eigenvalues.Size()) {
                provenShare = share;
                gapCounted = true;
                gapCountedBelow = shift;
                keepGapCount(shift, below.negativePivots);
                break;
            }
            provenShare = 0.0;
        }
        // An eigenvalue not found within a thousandth of the mode may be another mode's, whose
        // shape is not the mode's: asked for one mode of two portals whose stiffnesses differ by
        // 5e-4, tied by a spring some 1e-5 of theirs, the solvers gave the first 8.969069 with its
        // shape turned by 1e-3 to 1.8e-3 toward the second, 8.973558, with success, as if the
        // two were one mode. Where the count proves none within 1e-4, that gap bounds the shape.
        if (const double near = shapesShare * std::abs(value);
            counted && *provenShare == 0.0 && near < shares[std::size(shares) - 1] * gap) {
            const std::optional<int> inDouble = countInDouble(value + near, countMargin * near);
            bool none = inDouble && *inDouble <= eigenvalues.Size();
            if (!none) {
                const StiffnessFactor below = countBelow(value + near);
                none = !below.empty() && below.negativePivots <= eigenvalues.Size();
            }
            if (none)
                provenShare = near / gap;
        }
        // Where neither count is formed, as beside a stiff bar whose round-off eats the sums or
        // beyond their size, that with the stiff bars held apart of them; unproven, the gap is 0:
        // an eigenvalue not found may lie nearer above than the modes found lie below.
        if (!counted) {
            provenShare = 0.0;
            for (const double share : shares)
                if (const std::optional<int> beside =
                        countBelowBesideStiffBars(value + share * gap);
                    beside && *beside <= eigenvalues.Size()) {
                    provenShare = share;
                    break;
                }
            unprovenGapAbove = *provenShare == 0.0;
        }
    }
    return *provenShare * gap;
}

// A count's round-off, a few units of double words of |K| and of s·|M| of its largest row,
// moves an eigenvalue by no more than that over the lightest mass, within some 1e4 times such
// units: it counts every eigenvalue below its shift less that reach, and is kept so. None is kept
// where that reach passes the highest mode found: beside bars of 7e52 and 1e59, whose |K| is
// 2e59, it is some 1.6e32, beyond the shift above the mode of 3.333333e+29 that a penalty of
// 1e30 holds, where the count just below that mode took the round-off for one more.
void ModeCheck::keepGapCount(double shift, int counted) {
    constexpr double countUnits = 0x1p-90;
    double lightest = generalized ? std::numeric_limits<double>::infinity() : 1.0,
           heaviest = generalized ? 0.0 : 1.0;
    for (const double mass : rowMasses)
        if (generalized && mass > 0.0 && std::isfinite(mass)) {
            lightest = std::min(lightest, mass);
            heaviest = std::max(heaviest, mass);
        }
    double highest = 0.0;
    for (const double value : eigenvalues)
        if (std::isfinite(value) && value != infiniteEigenvalue)
            highest = std::max(highest, std::abs(value));
    const double reach = countUnits * (stiffnessNorm + std::abs(shift) * heaviest) / lightest;
    if (std::isfinite(reach) && shift - reach > highest)
        gapCount.emplace(shift - reach, counted);
}

// The count that proved the gap above the modes found leaves no more eigenvalues below its shift
// than it counted; where every mode found, as it stands, has an enclosure below that shift apart
// from the others', and as many as counted, each holds one of them and no other lies below the
// shift: below a shift beneath it that no enclosure holds lie those of the enclosures below it.
// Under penalties of 1e12, the building of 12 rigid floors counted its two modes below 0.14125,
// and again below 0.14107, 1e-6 below the second, whose enclosure is 2e-7 of itself wide.
std::optional<int> ModeCheck::enclosedBelow(double shift) const {
    const int n = shapes.noRows(), numModes = shapes.noCols();
    if (!gapCount || multipliers.Size() > 0 || !(shift <= gapCount->first) ||
        gapCount->second != numModes || static_cast<int>(enclosures.size()) != numModes)
        return std::nullopt;
    std::vector<std::pair<double, double>> intervals;
    for (int j = 0; j < numModes; ++j) {
        const std::optional<Enclosure>& enclosure = enclosures[j];
        if (!enclosure || enclosure->value != eigenvalues(j) ||
            !std::equal(enclosure->shape.begin(), enclosure->shape.end(), shapes.column(j),
                        shapes.column(j) + n) ||
            !(enclosure->high < gapCount->first) || !(enclosure->low > 0.0))
            return std::nullopt;
        intervals.emplace_back(enclosure->low, enclosure->high);
    }
    std::sort(intervals.begin(), intervals.end());
    int below = 0;
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        if (i > 0 && !(intervals[i - 1].second < intervals[i].first))
            return std::nullopt;
        if (!(shift < intervals[i].first || intervals[i].second < shift))
            return std::nullopt;
        below += intervals[i].second < shift ? 1 : 0;
    }
    return below;
}

namespace {

/// What DOFs without mass add to the round-off that a count in double precision bounds.
struct MasslessBlock {
    double weight = 1.0; ///< 1 + 2c², c bounding ‖K_zz⁻¹·K_zm‖
    double floor = std::numeric_limits<double>::infinity(); ///< below the least eigenvalue of K_zz
};

// Of K - s·M assembled by rows within a profile (`entries`, the rows' first columns `first`, each
// row's round-off within `rowRoundOff`), split into the DOFs with mass, m, and those without, z,
// on which M has no term: a bound c of ‖G‖, G = -K_zz⁻¹·K_zm, and one below the least eigenvalue
// of K_zz, by the exact entries, each within its row's round-off of the one assembled. With D the
// inverse of K_zz's diagonal, K_zz = D⁻¹·(I + X), X = D·(K_zz off its diagonal), so that
// ‖G‖ ≤ ‖(I + X)⁻¹‖·‖D·K_zm‖, ‖(I + X)⁻¹‖_p ≤ 1/(1 - ‖X‖_p) where ‖X‖_p < 1, and ‖A‖₂² no more
// than ‖A‖₁·‖A‖_∞: c² = ‖D·K_zm‖₁·‖D·K_zm‖_∞ / ((1 - ‖X‖₁)·(1 - ‖X‖_∞)). Its discs put K_zz's
// eigenvalues no lower than the least of its diagonal times 1 - that row's sum of |X|. None where
// K_zz's rows do not outweigh what lies beside their diagonal, or where no DOF is without mass.
std::optional<MasslessBlock> masslessBlock(const std::vector<double>& entries,
                                           const std::vector<std::size_t>& start,
                                           const std::vector<int>& first,
                                           const std::vector<bool>& hasMass,
                                           const std::vector<double>& rowRoundOff) {
    const int n = static_cast<int>(first.size());
    // What the sums and quotients below round: each of no more than n + 8 operations on
    // magnitudes.
    const double rounding = roundOffOf(n + 8.0);
    MasslessBlock block;
    // The least that each row of z may have on its diagonal.
    std::vector<double> least(n, 0.0);
    bool any = false;
    for (int i = 0; i < n; ++i) {
        if (hasMass[i])
            continue;
        any = true;
        least[i] = (entries[start[i] + (i - first[i])] - rowRoundOff[i]) * (1.0 - rounding);
        if (!(least[i] > 0.0) || !std::isfinite(least[i]))
            return std::nullopt;
    }
    if (!any)
        return block;
    // Row and column sums of |X| and of |D·K_zm|, every entry taken at its magnitude plus its
    // row's round-off, on both sides of the diagonal.
    std::vector<double> rowOfX(n, 0.0), columnOfX(n, 0.0), rowOfCoupling(n, 0.0),
        columnOfCoupling(n, 0.0);
    for (int i = 0; i < n; ++i)
        for (int k = first[i]; k < i; ++k) {
            const double entry = std::abs(entries[start[i] + (k - first[i])]) + rowRoundOff[i];
            if (!hasMass[i] && !hasMass[k]) {
                rowOfX[i] += entry / least[i];
                columnOfX[k] += entry / least[i];
                rowOfX[k] += entry / least[k];
                columnOfX[i] += entry / least[k];
            } else if (!hasMass[i] && hasMass[k]) {
                rowOfCoupling[i] += entry / least[i];
                columnOfCoupling[k] += entry / least[i];
            } else if (hasMass[i] && !hasMass[k]) {
                rowOfCoupling[k] += entry / least[k];
                columnOfCoupling[i] += entry / least[k];
            }
        }
    const auto largest = [](const std::vector<double>& sums) {
        return *std::max_element(sums.begin(), sums.end());
    };
    const double up = 1.0 + rounding;
    const double xRows = largest(rowOfX) * up, xColumns = largest(columnOfX) * up;
    if (!(xRows < 1.0) || !(xColumns < 1.0))
        return std::nullopt;
    for (int i = 0; i < n; ++i)
        if (!hasMass[i])
            block.floor = std::min(block.floor, least[i] * (1.0 - rowOfX[i] * up));
    const double squared = largest(rowOfCoupling) * largest(columnOfCoupling) * up * up /
                           ((1.0 - xRows) * (1.0 - xColumns));
    block.weight = (1.0 + 2.0 * squared) * up;
    block.floor *= 1.0 - rounding;
    if (!std::isfinite(block.weight) || !(block.floor > 0.0))
        return std::nullopt;
    return block;
}

} // namespace

double ModeCheck::profileOf(const std::vector<int>& row, const std::vector<bool>& kept,
                            std::vector<int>& first) {
    // Each factor and count of K - σ·M weighed its profile again: 3.7e6 instructions each for the
    // twelve rigid floors under penalties of 1e12, four times in eigen 2.
    for (const Profile& profile : profiles)
        if (profile.row == row && profile.kept == kept) {
            first = profile.first;
            return profile.work;
        }
    const int n = static_cast<int>(kept.size());
    const auto rowOf = [&](int k) { return row.empty() ? k : row[k]; };
    first.resize(n);
    for (int i = 0; i < n; ++i)
        first[i] = i;
    const auto couple = [&](const ID& id) {
        int lowest = n;
        for (const int k : id)
            if (k >= 0 && k < n && kept[k])
                lowest = std::min(lowest, rowOf(k));
        for (const int k : id)
            if (k >= 0 && k < n && kept[k])
                first[rowOf(k)] = std::min(first[rowOf(k)], lowest);
    };
    for (FE_Element& element : theModel.getFEs())
        couple(element.getID());
    for (DOF_Group& group : theModel.getDOFs())
        couple(group.getID());
    // Each row's products summed in integers, exactly: below 2⁵³ in all, every sum of them in
    // double precision is exact as well, and the work is the same whatever their order.
    constexpr std::int64_t exactInDouble = std::int64_t{1} << 53;
    std::int64_t exactWork = 0;
    double work = 0.0;
    for (int i = 0; i < n && exactWork < exactInDouble; ++i) {
        std::int64_t ofRow = 0;
        for (int k = first[i]; k < i; ++k)
            ofRow += k - std::max(first[i], first[k]);
        exactWork += ofRow;
        work += static_cast<double>(ofRow);
    }
    if (exactWork >= exactInDouble) {
        work = 0.0;
        for (int i = 0; i < n; ++i)
            for (int k = first[i]; k < i; ++k)
                work += k - std::max(first[i], first[k]);
    }
    profiles.push_back({row, kept, first, work});
    return work;
}

// The numberer orders the equations for the solver: AMD's, for a sparse one, is wide in a profile,
// and a reverse Cuthill-McKee order of the equations in their numbering starts where that
// numbering does, or at the far end from there, and breaks its ties by it. Under AMD's numbering
// a free building of 7 by 3 bays and 11 storeys, 2,304 equations, took 3.02e7 products from the
// far end, beyond the factor's size, and its mode 7 was refused where under RCM, 2.86e7 in its
// order of the nodes, and the plain numbering it was given. The nodes' order and their graph are
// the model's whatever the numbering, and the verdict with them.
double ModeCheck::narrowestOrder(const std::vector<bool>& kept, double most, std::vector<int>& row,
                                 std::vector<int>& first) {
    const int n = static_cast<int>(kept.size());
    double least = profileOf(row, kept, first);
    if (least <= most)
        return least;
    std::vector<int> narrowest = row, candidateFirst;
    const auto weigh = [&](std::vector<int> places) {
        if (places.empty())
            return;
        const double work = profileOf(places, kept, candidateFirst);
        if (work < least) {
            least = work;
            narrowest = std::move(places);
        }
    };
    // The equations' own, from the first and from the far end of the model.
    RCM numberer;
    Graph& equations = theModel.getDOFGraph();
    const ID fromFirstEquation = numberer.number(equations, GraphNumberer::noVertex);
    weigh(placesOf(fromFirstEquation, n));
    if (fromFirstEquation.Size() > 0)
        weigh(placesOf(numberer.number(equations, fromFirstEquation(0)), n));
    // The equations of the nodes in an order of the nodes, each once, as a numberer hands them out.
    const auto ofNodes = [&](const ID& nodes) {
        std::vector<int> places(n, -1);
        int next = 0;
        for (const int tag : nodes)
            if (DOF_Group* group = theModel.getDOF_Group(tag))
                for (const int k : group->getID())
                    if (k >= 0 && k < n && places[k] < 0)
                        places[k] = next++;
        return next == n ? places : std::vector<int>{};
    };
    ID plain(theModel.getNumDOF_Groups());
    int count = 0;
    for (DOF_Group& group : theModel.getDOFs())
        plain(count++) = group.getTag();
    weigh(ofNodes(plain));
    if (count > 0) {
        Graph& nodes = theModel.getGroupGraph();
        const ID fromFirst = numberer.number(nodes, GraphNumberer::noVertex);
        weigh(ofNodes(fromFirst));
        if (fromFirst.Size() > 0)
            weigh(ofNodes(numberer.number(nodes, fromFirst(0))));
        theModel.clearDOFGroupGraph();
    }
    row = std::move(narrowest);
    return profileOf(row, kept, first);
}

ModeCheck::StiffnessFactor ModeCheck::countBelow(double shift) {
    sparseWhereFewer = true;
    StiffnessFactor count = stiffnessFactor(false, shift, true);
    sparseWhereFewer = false;
    // Above 0, the penalty that holds a multiplier's constraint, of the largest diagonal of
    // K - σ·M, may cancel the diagonal of the DOF that it holds, and that pivot came out 0: beside
    // a bar of 2e3, the bar of 1e-5 at a fixed end, of a mass of 7.25, left -2000 there, and the
    // count above the one mode of 275.862 lost its digits and was refused. Where the count lost
    // them so, it is taken again with penalties that add twice the largest diagonal at least to
    // each DOF that they hold, which keeps each such pivot no less than the largest diagonal.
    if (count.empty() && !count.tooLarge && count.lostDigitsAt >= 0 && shift > 0.0 &&
        multipliers.Size() > 0) {
        penaltiesOutweigh = true;
        sparseWhereFewer = true;
        StiffnessFactor again = stiffnessFactor(false, shift, true);
        sparseWhereFewer = penaltiesOutweigh = false;
        if (!again.empty())
            return again;
    }
    return count;
}

const std::vector<int>& ModeCheck::minimumDegreePlaces(int n) {
    if (!degreePlaces || degreePlaces->first != n)
        degreePlaces.emplace(n, placesOf(minimumDegreeOrder(theModel.getDOFGraph()), n));
    return degreePlaces->second;
}

std::optional<double> ModeCheck::sparseProducts(int n) {
    if (!degreeProducts || degreeProducts->first != n)
        degreeProducts.emplace(n, productsInDegreeOrder(n));
    return degreeProducts->second;
}

std::optional<double> ModeCheck::productsInDegreeOrder(int n) {
    const std::vector<int>& row = minimumDegreePlaces(n);
    if (row.empty())
        return std::nullopt;
    // Each row's entries below the diagonal, in the order of the factor, and the elimination
    // tree's count of each column of L, as `sparseRows` counts them. The rows' entries are
    // counted first and then laid out each in its row's place, where a list of its own for each
    // row grew by some 9,700 allocations for the building of 12 rigid floors.
    const auto forEachEntry = [&](const auto& take) {
        const auto couple = [&](const ID& id) {
            for (const int i : id)
                for (const int k : id)
                    if (i >= 0 && i < n && k >= 0 && k < n && row[k] < row[i])
                        take(row[i], row[k]);
        };
        for (FE_Element& element : theModel.getFEs())
            couple(element.getID());
        for (DOF_Group& group : theModel.getDOFs())
            couple(group.getID());
    };
    std::vector<std::size_t> start(n + 1, 0);
    forEachEntry([&](int i, int) { ++start[i + 1]; });
    for (int i = 0; i < n; ++i)
        start[i + 1] += start[i];
    std::vector<int> lower(start[n]);
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    forEachEntry([&](int i, int k) { lower[next[i]++] = k; });
    std::vector<int> parent(n, -1), flag(n), count(n, 0);
    for (int k = 0; k < n; ++k) {
        flag[k] = k;
        for (std::size_t entry = start[k]; entry < start[k + 1]; ++entry)
            for (int i = lower[entry]; flag[i] != k; i = parent[i]) {
                if (parent[i] == -1)
                    parent[i] = k;
                ++count[i];
                flag[i] = k;
            }
    }
    // A column of c entries takes c·(c + 1)/2 products as the rows below eliminate it.
    double products = 0.0;
    for (const int c : count)
        products += 0.5 * c * (c + 1.0);
    return products;
}

// The first bound of `countInDouble`, of the largest diagonal of K - s·M, s the count's shift
// `above` as rounded, taken from the elements' tangents and M's diagonal before K is assembled
// for it: where half of that diagonal, less some 1e-8 of the terms that it sums, moves the
// eigenvalues too far, the whole does, and that count is not formed. Beside penalties of 1e12
// the building of 12 rigid floors assembled its K for 6.7e6 instructions to find that.
bool ModeCheck::diagonalMovesTooFar(double shift, double above, int widest) {
    constexpr double termsShare = 1e-8, taken = 0.5;
    const int n = shapes.noRows();
    std::vector<double> diagonal(n, 0.0), terms(n, 0.0);
    const std::vector<Matrix>& tangents = elementStiffnesses();
    std::size_t index = 0;
    for (FE_Element& element : theModel.getFEs()) {
        const Matrix& tangent = tangents[index++];
        const ID& id = element.getID();
        for (int i = 0; i < std::min({id.Size(), tangent.noRows(), tangent.noCols()}); ++i)
            if (id(i) >= 0 && id(i) < n) {
                diagonal[id(i)] += tangent(i, i);
                terms[id(i)] += std::abs(tangent(i, i));
            }
    }
    const Vector masses = diagonalOfMass();
    double largest = 0.0, lightest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        const double mass = masses(i), product = std::abs(above * mass);
        largest = std::max(largest, std::abs(diagonal[i] - above * mass) -
                                        termsShare * (terms[i] + product));
        if (mass > 0.0)
            lightest = std::min(lightest, mass);
    }
    const double roundOff =
        taken * 2.0 * roundOffOf(widest + 3.0) * largest * (1.0 - roundOffOf(4.0 * (n + 8.0)));
    return std::isfinite(roundOff) && lightest > 0.0 && std::isfinite(lightest) &&
           !(roundOff / lightest <= 0.5 * (above - shift));
}

// A count of the eigenvalues of K and M of the elements below a shift, by Sylvester's law of
// inertia, from an L·D·Lᵀ factor of K - s·M in double precision whose round-off is bounded.
//
// The factor in quadruple precision counts beside a stiff part whose round-off in double would
// swamp the soft modes, but its products cost some 250 instructions each, and the entries that
// it sums as many: a free beam of 400 elements spent 14 % of eigen 10 on the one count that proves
// the gap above its tenth mode, of a profile a few entries wide. In double precision the computed
// factors are exactly those of K - s·M + E, E symmetric, |E| within γ of |L|·|D|·|Lᵀ| and of the
// terms that the entries sum; where M is definite, by its Gershgorin discs no less than μ, each
// eigenvalue of (K + E, M) is within ‖E‖/μ of that of (K, M) (Weyl). So where s lies that far above
// the shift, the negative pivots count every eigenvalue below the shift at least; and where they
// are no more than the modes found, none was missed there, as the count in quadruple precision
// would tell.
//
// Where DOFs z have no mass (a frame's rotations) and those m have, M's discs give μ of M_mm
// only, and each eigenvector is x = (x_m, G·x_m), G = -K_zz⁻¹·K_zm, K_zz definite, its finite
// eigenvalues as many as the DOFs m. With ‖G‖ ≤ c and e ≥ ‖E‖: over the eigenvectors below the
// shift, xᵀ(K - s·M + E)x ≤ -(s - shift)·μ·|x_m|² + e·(1 + c²)·|x_m|², negative where
// e·(1 + 2c²)/μ is below s - shift, and there as many negative pivots at least as eigenvalues below
// the shift. Over the eigenvectors at s + δ and above, with any w of z beside them, the cross terms
// of K - s·M are 0 and xᵀ(K - s·M + E)x ≥ δ·μ·|x_m|² + λ_min(K_zz)·|w|² - e·(1 + 2c²)·|x_m|² -
// 2e·|w|², positive where δ exceeds e·(1 + 2c²)/μ and 2e is below λ_min(K_zz): no more negative
// pivots than eigenvalues below s + δ. So e·(1 + 2c²)/μ bounds how far the count's round-off moves
// an eigenvalue as ‖E‖/μ does where every DOF has mass, while 2e lies below K_zz's least
// eigenvalue. Beside the rotations of a frame, whose K_zz its discs bound, the count in double
// words was formed for each count: the dense floors' three highest modes under Transformation
// spent 35.9e6 instructions inside eigen, 33.1e6 where a count in double precision proves their
// gap.
std::optional<int> ModeCheck::countInDouble(double shift, double margin, int* finite) {
    const int n = shapes.noRows();
    // The multipliers' constraints are held by a penalty in the factor in quadruple precision,
    // whose round-off this bound does not weigh.
    if (n == 0 || multipliers.Size() > 0 || !(margin > 0.0) || inclinedRoundOffHoldsAt(shift) >= 0)
        return std::nullopt;
    // The shift of the factor, as it is rounded.
    const double above = shift + margin;
    const std::vector<bool> kept(n, true);
    std::vector<int> row, first;
    if (profileOf(row, kept, first) > largestCountWork) {
        if (narrowestOrder(kept, largestCountWork, row, first) > largestCountWork)
            return std::nullopt;
    }
    const auto rowOf = [&](int k) { return row.empty() ? k : row[k]; };
    std::vector<std::size_t> start(n + 1, 0);
    int widest = 0;
    for (int i = 0; i < n; ++i) {
        start[i + 1] = start[i] + static_cast<std::size_t>(i - first[i] + 1);
        widest = std::max(widest, i - first[i] + 1);
    }
    if (diagonalMovesTooFar(shift, above, widest))
        return std::nullopt;
    std::vector<double> entries(start[n], 0.0);
    const auto at = [&](int i, int k) -> double& { return entries[start[i] + (k - first[i])]; };
    // Of each row, in the order of the factor, the sum of the magnitudes of the terms that its
    // entries sum and how many matrices add to it: the round-off of the sums.
    std::vector<double> termsOfRow(n, 0.0);
    std::vector<int> addsToRow(n, 0);
    // M's diagonal, the magnitudes of the terms that it sums and those beside it, for its
    // Gershgorin discs.
    std::vector<double> massDiagonal(n, generalized ? 0.0 : 1.0), massTerms(n, 0.0),
        massBeside(n, 0.0);
    // The rows and columns in which M has a term other than 0.
    std::vector<bool> hasMass(n, false);
    const auto add = [&](const Matrix& matrix, const ID& id, double scale,
                         const long double* extended, bool mass) {
        const int size = std::min({id.Size(), matrix.noRows(), matrix.noCols()});
        for (int i = 0; i < size; ++i) {
            if (id(i) < 0 || id(i) >= n)
                continue;
            const int r = rowOf(id(i));
            ++addsToRow[r];
            for (int k = 0; k < size; ++k) {
                if (id(k) < 0 || id(k) >= n)
                    continue;
                const double given =
                    extended ? static_cast<double>(extended[static_cast<std::size_t>(k) * size + i])
                             : matrix(i, k);
                // A zero changes no sum, as where K's entries are formed in quadruple precision.
                if (given == 0.0)
                    continue;
                const double term = scale * given;
                termsOfRow[r] += std::abs(term);
                if (rowOf(id(k)) <= r)
                    at(r, rowOf(id(k))) += term;
                if (!mass)
                    continue;
                hasMass[r] = true;
                hasMass[rowOf(id(k))] = true;
                if (k == i) {
                    massDiagonal[r] += given;
                    massTerms[r] += std::abs(given);
                } else
                    massBeside[r] += std::abs(given);
            }
        }
    };
    // K as the factor in quadruple precision takes it: of the columns in extended precision where
    // the element forms them and the model holds no rigid-body motion, or the factor takes them
    // beside such motions.
    const bool heldStill = motionsStrainingNothing().motions.noCols() == 0;
    const std::vector<Matrix>& tangents = elementStiffnesses();
    std::vector<long double> units, columns;
    std::size_t index = 0;
    for (FE_Element& element : theModel.getFEs()) {
        const Matrix& tangent = tangents[index++];
        add(tangent, element.getID(), 1.0,
            heldStill || columnsBesideMotions
                ? columnsOf(element, index - 1, tangent, units, columns)
                : nullptr,
            false);
    }
    if (generalized) {
        for (FE_Element& element : theModel.getFEs())
            add(massOf(element), element.getID(), -above, nullptr, true);
        for (DOF_Group& group : theModel.getDOFs()) {
            group.zeroTangent();
            group.addMtoTang(1.0);
            add(group.getTangent(nullptr), group.getID(), -above, nullptr, true);
        }
    } else
        for (int i = 0; i < n; ++i) {
            at(i, i) -= above;
            termsOfRow[i] += std::abs(above);
            ++addsToRow[i];
        }
    double leastMass = std::numeric_limits<double>::infinity();
    double sums = 0.0;
    std::vector<double> rowRoundOff(n);
    for (int i = 0; i < n; ++i) {
        const double adds = addsToRow[i] + 3.0;
        rowRoundOff[i] = roundOffOf(adds) * termsOfRow[i];
        sums = std::max(sums, rowRoundOff[i]);
        if (generalized && !hasMass[i])
            continue;
        leastMass = std::min(leastMass, massDiagonal[i] - roundOffOf(adds) * massTerms[i] -
                                            massBeside[i] * (1.0 + roundOffOf(adds)));
    }
    if (!(leastMass > 0.0) || !std::isfinite(leastMass))
        return std::nullopt;
    // As |K - s·M| ≤ |L|·|D|·|Lᵀ| (and their computed sums within a few γ of n of each other),
    // its diagonal and its own row sums bound those of the factor from below: where even they
    // leave the round-off too large, the factor is not formed. Beside penalties of 1e12 the dense
    // floors' two counts took 5.8e6 instructions for nothing.
    const auto movesTooFar = [&](double roundOff, double weight) {
        return !(roundOff * weight / leastMass <= 0.5 * (above - shift));
    };
    const auto roundOffOver = [&](double sum) {
        return sums + 2.0 * roundOffOf(widest + 3.0) * sum * (1.0 - roundOffOf(4.0 * (n + 8.0)));
    };
    std::vector<double> rowOfMagnitudes(n, 0.0);
    for (int i = 0; i < n; ++i)
        rowOfMagnitudes[i] = std::abs(at(i, i));
    if (movesTooFar(roundOffOver(*std::max_element(rowOfMagnitudes.begin(), rowOfMagnitudes.end())),
                    1.0))
        return std::nullopt;
    for (int i = 0; i < n; ++i)
        for (int k = first[i]; k < i; ++k) {
            const double magnitude = std::abs(at(i, k));
            rowOfMagnitudes[i] += magnitude;
            rowOfMagnitudes[k] += magnitude;
        }
    const double leastRoundOff =
        roundOffOver(*std::max_element(rowOfMagnitudes.begin(), rowOfMagnitudes.end()));
    if (movesTooFar(leastRoundOff, 1.0))
        return std::nullopt;
    const std::optional<MasslessBlock> massless =
        generalized ? masslessBlock(entries, start, first, hasMass, rowRoundOff) : MasslessBlock{};
    if (!massless || movesTooFar(leastRoundOff, massless->weight))
        return std::nullopt;
    // L·D·Lᵀ by rows within the profile, L below the diagonal and D on it.
    std::vector<double> scaled(n);
    int negative = 0;
    for (int i = 0; i < n; ++i) {
        double* own = entries.data() + start[i];
        for (int k = first[i]; k < i; ++k) {
            const double* other = entries.data() + start[k];
            double sum = own[k - first[i]];
            for (int m = std::max(first[i], first[k]); m < k; ++m)
                sum -= scaled[m] * other[m - first[k]];
            scaled[k] = sum;
            own[k - first[i]] = sum / other[k - first[k]];
        }
        double pivot = own[i - first[i]];
        for (int m = first[i]; m < i; ++m)
            pivot -= scaled[m] * own[m - first[i]];
        if (!(pivot != 0.0) || !std::isfinite(pivot))
            return std::nullopt;
        own[i - first[i]] = pivot;
        negative += pivot < 0.0 ? 1 : 0;
    }
    // The row sums of |L|·|D|·|Lᵀ|: |Lᵀ|·1, times |D|, then |L| of that.
    std::vector<double> down(n, 1.0);
    for (int i = 0; i < n; ++i)
        for (int m = first[i]; m < i; ++m)
            down[m] += std::abs(at(i, m));
    for (int i = 0; i < n; ++i)
        down[i] *= std::abs(at(i, i));
    double factored = 0.0;
    for (int i = 0; i < n; ++i) {
        double sum = down[i];
        for (int m = first[i]; m < i; ++m)
            sum += std::abs(at(i, m)) * down[m];
        factored = std::max(factored, sum);
    }
    const double roundOff = sums + 2.0 * roundOffOf(widest + 3.0) * factored;
    if (movesTooFar(roundOff, massless->weight) || !(2.0 * roundOff < massless->floor))
        return std::nullopt;
    if (finite)
        *finite =
            generalized ? static_cast<int>(std::count(hasMass.begin(), hasMass.end(), true)) : n;
    return negative;
}

double ModeCheck::zeroLevel(int mode) const {
    return zeroLevel(sizeOf(mode, false));
}

double ModeCheck::zeroLevel(const ModeSize& size) const {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    return backwardUnits * eps * stiffnessNorm * size.length * size.length / size.modalMass;
}

std::vector<double> ModeCheck::massMagnitudesOf(int j) {
    const int n = shapes.noRows();
    if (!generalized)
        return {};
    const MassEntries& entries = massEntries();
    if (entries.numEquations != n)
        return {};
    std::vector<double> magnitude(n, 0.0);
    // Each element's or node's matrix whole, both of its triangles.
    for (std::size_t t = 0; t < entries.values.size(); ++t)
        magnitude[entries.rows[t]] +=
            std::abs(entries.values[t]) * std::abs(shapes(entries.columns[t], j));
    return magnitude;
}

double ModeCheck::massMagnitudeOf(int j) {
    const std::vector<double> magnitude = massMagnitudesOf(j);
    const double length =
        normOf(static_cast<int>(magnitude.size()), [&](int k) { return magnitude[k]; });
    return std::isfinite(length) ? length : 0.0;
}

int ModeCheck::unbalancedMode(double& share, int& equation, bool strict) {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = shapes.noRows();
    equation = -1;
    // Each part that the elements hold together is judged on its own as well, its residual
    // against the round-off of its own K·φ and of its own K: beside a body held by a bar of 1e30
    // that a bar of 0 joins to a chain of 100, what the body's K leaves, ε·1e30, hid a residual
    // of the chain's own size, and modes of 165 and 228 passed for 0 and 19.8.
    const bool inParts = numParts > 1 && static_cast<int>(partOfEquation.size()) == n;
    const int partsJudged = inParts ? numParts : 0;
    std::vector<double> partStiffness(partsJudged, 0.0), partResidual(partsJudged),
        partRoundOff(partsJudged), partLargest(partsJudged);
    std::vector<int> partPlace(partsJudged);
    const int sums = shapes.noCols();
    // No eigenvalue of a part's own lies above the largest of its rows' |K| over their mass: a
    // mode is 0 in a part against the lowest mode that is not 0 where that lies below it, else
    // against that bound, and the round-off of a body of 1e100 makes no mode of 3.6e29 a zero
    // mode of a chain of 100. A row without mass raises no eigenvalue: condensed out, its DOF
    // leaves the rows with mass a K no stiffer than their own. Beside a bar of 1e50 tied by a
    // multiplier, a chain of masses of 1e8 whose end node had none gave 1.008695e-06 and
    // 1.517642e-02 for 4.9e-91 and 2e-06 with success, each judged against 3e17, the round-off
    // of the bar's rigid-body motion.
    std::vector<double> partCeiling(partsJudged, 0.0);
    std::vector<bool> partHasMass(partsJudged, false);
    for (int k = 0; inParts && k < n; ++k) {
        const int part = partOfEquation[k];
        partStiffness[part] = std::max(partStiffness[part], absoluteProducts(k, sums));
        if (rowMasses[k] == 0.0)
            continue;
        if (!(rowMasses[k] > 0.0))
            partCeiling[part] = std::numeric_limits<double>::infinity();
        else
            partCeiling[part] =
                std::max(partCeiling[part], absoluteProducts(k, sums) / rowMasses[k]);
        partHasMass[part] = true;
    }
    for (int part = 0; part < partsJudged; ++part)
        if (!partHasMass[part])
            partCeiling[part] = std::numeric_limits<double>::infinity();
    // A mode of eigenvalue 0, as a rigid-body one, is balanced to within the round-off of the
    // others: its residual is judged against the lowest mode found that is not 0.
    const double reference = lowestNonZeroMode();
    const int kept = constraintForces.empty() ? 0 : n;
    Vector residual(kept);
    // K·φ and M·φ of each mode, a pair of columns, without the constraints' forces: taken out
    // four columns side by side, each as alone.
    std::unique_ptr<double[]> removedArea;
    const auto removed = [&](int column) {
        return removedArea.get() + static_cast<std::size_t>(column) * n;
    };
    if (kept > 0) {
        removedArea = std::make_unique_for_overwrite<double[]>(2 * static_cast<std::size_t>(n) *
                                                               shapes.noCols());
        std::vector<double*> columns;
        for (int j = 0; j < shapes.noCols(); ++j) {
            if (eigenvalues(j) == infiniteEigenvalue)
                continue;
            std::copy_n(stiffnessProducts.column(j), n, removed(2 * j));
            std::copy_n(massProducts.column(j), n, removed(2 * j + 1));
            columns.push_back(removed(2 * j));
            columns.push_back(removed(2 * j + 1));
        }
        constraintForces.removeFromEach(columns);
    }
    // The sums of the norms below, of every shape at once, in their order.
    std::array<std::vector<double>, 4> normSums;
    if (constraintForces.empty())
        sumResiduals(shapes.noCols(), stiffnessProducts, massProducts, absoluteProducts,
                     eigenvalues, normSums);
    // Without the constraints' forces: a shape whose M·φ they carry, as the highest that an
    // iteration over the bordered matrix gave, at 1e21 to 1e62 beside a pencil whose highest was
    // 6.6e10, has a residual of their size, which λ·M·φ would scale to nothing.
    for (int j = 0; j < shapes.noCols(); ++j) {
        if (eigenvalues(j) == infiniteEigenvalue)
            continue;
        double size = 0.0, massNorm = 0.0;
        // The norms of K·φ and |K|·|φ|, where they are summed with the others.
        std::optional<double> stiffnessLength, absoluteLength;
        if (constraintForces.empty()) {
            const double* ofStiffness = stiffnessProducts.column(j);
            const double* ofMass = massProducts.column(j);
            size = normSums[0][j];
            massNorm = normSums[1][j];
            const double stiffnessSquares = normSums[2][j], absoluteSquares = normSums[3][j];
            if (std::isfinite(stiffnessSquares))
                stiffnessLength = std::sqrt(stiffnessSquares);
            if (std::isfinite(absoluteSquares))
                absoluteLength = std::sqrt(absoluteSquares);
            size = std::sqrt(size);
            massNorm = std::sqrt(massNorm);
            if (!std::isfinite(size) || !std::isfinite(massNorm)) {
                long double extended = 0.0L;
                for (int k = 0; k < n; ++k) {
                    const long double r = ofStiffness[k] - eigenvalues(j) * ofMass[k];
                    extended += r * r;
                }
                size = static_cast<double>(std::sqrt(extended));
                massNorm = norm(massProducts, j);
            }
        } else {
            const double* stiffness = removed(2 * j);
            const double* mass = removed(2 * j + 1);
            for (int k = 0; k < n; ++k)
                residual(k) = stiffness[k] - eigenvalues(j) * mass[k];
            size = normOf(n, [&](int k) { return residual(k); });
            massNorm = normOf(n, [&](int k) { return mass[k]; });
        }
        // A zero mode is judged against the lowest mode that is not one.
        const double scale =
            std::max(stiffnessLength ? *stiffnessLength : norm(stiffnessProducts, j),
                     std::max(std::abs(eigenvalues(j)), reference) * massNorm);
        const double roundOff =
            roundOffUnits * eps * (absoluteLength ? *absoluteLength : norm(absoluteProducts, j));
        // The shape's length, taken once for the whole and for each part.
        const double shapeLength = strict ? 0.0 : norm(shapes, j);
        const double backward = strict ? 0.0 : backwardUnits * eps * stiffnessNorm * shapeLength;
        // λ·M·φ is only as near the model's as the terms summed into M: beside a floor of 5e13
        // hung 3.2 off a corner whose own inertia is 0.01, M's terms of 5e14 in the corner's turns
        // carry some 0.1 of round-off, and a turn of 0.02247849 that leaves the floor still had
        // its residual 4.4e-8 of |K·φ|, 1.3e-7 the round-off of λ·|M|·|φ| (the exact shape's own
        // 2.7e-8), and was refused as no mode. Strict, of K·φ alone: a mode that only M's
        // round-off balances is refined, and judged by its bounds.
        if (size > largestResidual * scale + std::max(roundOff, backward)) {
            const double ofMass =
                strict ? 0.0
                       : massRoundOffUnits * eps * std::abs(eigenvalues(j)) * massMagnitudeOf(j);
            if (!(size <= largestResidual * scale + std::max(roundOff + ofMass, backward))) {
                share = size / scale;
                return j;
            }
        }
        if (!inParts)
            continue;
        std::fill(partResidual.begin(), partResidual.end(), 0.0);
        std::fill(partRoundOff.begin(), partRoundOff.end(), 0.0);
        std::fill(partLargest.begin(), partLargest.end(), -1.0);
        for (int k = 0; k < n; ++k) {
            const double r = constraintForces.empty()
                                 ? stiffnessProducts(k, j) - eigenvalues(j) * massProducts(k, j)
                                 : residual(k);
            const int part = partOfEquation[k];
            partResidual[part] += r * r;
            partRoundOff[part] += absoluteProducts(k, j) * absoluteProducts(k, j);
            if (std::abs(r) > partLargest[part]) {
                partLargest[part] = std::abs(r);
                partPlace[part] = k;
            }
        }
        // Of its own K, a part's residual is judged against λ·M·φ of the whole shape: the
        // largest entries of K·φ may be another part's round-off.
        // A part that no element holds says only that the mode is 0 where it moves it, which the
        // whole shape's residual judges.
        for (int part = 0; part < numParts; ++part) {
            if (!(partStiffness[part] > 0.0))
                continue;
            const double massScale =
                std::max(std::abs(eigenvalues(j)), std::min(reference, partCeiling[part])) *
                massNorm;
            const double partSize = std::sqrt(partResidual[part]);
            const double partAllowance =
                std::max(roundOffUnits * eps * std::sqrt(partRoundOff[part]),
                         strict ? 0.0 : backwardUnits * eps * partStiffness[part] * shapeLength);
            if (partSize <= largestResidual * massScale + partAllowance)
                continue;
            share = partSize / scale;
            equation = partPlace[part];
            return j;
        }
    }
    return -1;
}

} // namespace velmora
