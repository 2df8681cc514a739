#include "system/eigen/ArpackSOE.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/equations/LinearSOESolver.h"
#include "core/Error.h"
#include "core/ID.h"
#include "core/graph/Graph.h"
#include "core/numeric/SideBySide.h"
#include "system/eigen/ArpackSolver.h"
#include "system/eigen/FullGenEigenSOE.h"
#include "system/sparse/UmfpackGenLinSOE.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>

namespace velmora {

ArpackSOE::ArpackSOE(double shift)
    : EigenSOE(classTag, std::make_unique<ArpackSolver>(this)), givenShift(shift), shift(shift) {}

int ArpackSOE::setLinearSOE(LinearSOE& system) {
    theSOE = &system;
    return 0;
}

int ArpackSOE::setSize(const Graph& graph) {
    if (!theSOE)
        return -1;
    clearMass();
    K.clear();
    int largestTag = graph.getFreeTag() - 1;
    const int result = processes.findLargest(largestTag);
    size = largestTag + 1;
    return result;
}

std::unique_ptr<EigenSOE> ArpackSOE::makeDenseSystem(int numModes) const {
    // As many modes as equations with mass stay refused, as the iteration refuses them.
    if (size > largestDenseSize || processes.getProcessID() >= 0 ||
        numModes >= numEquationsWithMass())
        return nullptr;
    return std::make_unique<FullGenEigenSOE>();
}

std::unique_ptr<LinearSOE> ArpackSOE::makeSystemInDouble() const {
    if (!theSOE || processes.getProcessID() >= 0)
        return nullptr;
    const LinearSOESolver* solver = theSOE->getSolver();
    const bool beyondRange = solver && solver->getSingularity() == Singularity::BeyondRange;
    if (!theSOE->isDiagonal() && !beyondRange)
        return nullptr;
    return std::make_unique<UmfpackGenLinSOE>();
}

void ArpackSOE::setMultipliers(const ID& equations) {
    hasMultipliers = equations.Size() > 0;
    multipliers.assign(equations.begin(), equations.end());
}

bool ArpackSOE::checkLinked(const char* operation) const {
    if (!theSOE)
        report("ArpackSOE::", operation, "() - no SOE set\n");
    return theSOE;
}

void ArpackSOE::zeroA() {
    largestStiffness = 0.0;
    assembledShift = shift;
    stiffnessSemidefinite = true;
    isMultiplier.assign(std::max(size, 0), false);
    for (const int equation : multipliers)
        if (equation >= 0 && equation < size)
            isMultiplier[equation] = true;
    K.clear();
    if (checkLinked("zeroA"))
        theSOE->zeroA();
}

// Grown as they come, the entries of a block of 8,064 bricks, 74 MB, were copied three times
// beyond the heap, each copy into memory never touched before, which costs more than the copy.
void ArpackSOE::expectStiffnessEntries(std::size_t count) {
    K.makeRoom(count);
}

void ArpackSOE::zeroM() {
    if (checkLinked("zeroM"))
        clearMass();
}

void ArpackSOE::clearMass() {
    M.clear();
    keptShapes = keptMass = Matrix();
}

void ArpackSOE::keepMassOf(const Matrix& shapes, const Matrix& product) {
    // A lumped mass multiplies in less than the copies take.
    M.makeRows(size);
    if (M.diagonal)
        return;
    keptShapes = shapes;
    keptMass = product;
}

void ArpackSOE::AddedMatrix::clear() {
    runs.clear();
    numAdded = 0;
    rowsMade = false;
    complete = true;
    smallestDiagonal = std::numeric_limits<double>::infinity();
}

// Of the places at equations, each place's next of the same equation, -1 where none: whether any
// is. No two places share an equation where none shared a bit of the equations' remainders by 64.
bool ArpackSOE::AddedMatrix::linkRepeatedPlaces(int numPlaces, std::uint64_t collided, int size) {
    if (!collided)
        return false;
    const int* const equation = placeEquations.data();
    int* const next = nextPlace.data();
    if (static_cast<int>(latestPlace.size()) < size)
        latestPlace.resize(size, -1);
    bool repeated = false;
    for (int p = numPlaces - 1; p >= 0; --p) {
        int& latest = latestPlace[equation[p]];
        next[p] = latest;
        repeated = repeated || latest >= 0;
        latest = p;
    }
    for (int p = 0; p < numPlaces; ++p)
        latestPlace[equation[p]] = -1;
    return repeated;
}

// The entries of m are taken row by row, each row's in the order of its columns, as a column after
// another adds them to each row. An equation that m holds at several places has one run of them
// all, column by column, its places in turn in each.
void ArpackSOE::AddedMatrix::add(const Matrix& m, const ID& id, double fact, int size) {
    // A matrix of zeros, as an element without mass gives for its M, adds nothing: one pass finds
    // it.
    if (std::all_of(m.begin(), m.end(), [](double entry) { return entry == 0.0; }))
        return;
    const int count = id.Size();
    const std::size_t rows = m.noRows();
    if (static_cast<int>(placeEquations.size()) < count) {
        placeRows.resize(count);
        placeEquations.resize(count);
        placeOffsets.resize(count);
        nextPlace.resize(count);
    }
    int* const rowOf = placeRows.data();
    int* const equationOf = placeEquations.data();
    std::size_t* const offsetOf = placeOffsets.data();
    int numPlaces = 0;
    std::uint64_t bits = 0, collided = 0;
    for (int i = 0; i < count; ++i)
        if (const int equation = id(i); equation >= 0 && equation < size) {
            const std::uint64_t bit = std::uint64_t{1} << (equation & 63);
            collided |= bits & bit;
            bits |= bit;
            rowOf[numPlaces] = i;
            equationOf[numPlaces] = equation;
            offsetOf[numPlaces++] = i * rows;
        }
    const bool repeated = linkRepeatedPlaces(numPlaces, collided, size);
    makeRoom(static_cast<std::size_t>(numPlaces) * numPlaces);
    int used = numAdded;
    int* const column = addedColumns.data();
    double* const value = addedValues.data();
    const double* const entries = m.data();
    if (!repeated) {
        for (int p = 0; p < numPlaces; ++p) {
            const double* const entriesOfRow = entries + rowOf[p];
            const int first = used;
            for (int q = 0; q < numPlaces; ++q)
                if (const double entry = entriesOfRow[offsetOf[q]]; entry != 0.0) {
                    column[used] = equationOf[q];
                    value[used++] = fact * entry;
                }
            if (used == first)
                continue;
            runs.push_back({equationOf[p], first, used, -1});
            if (const double entry = entriesOfRow[offsetOf[p]]; entry != 0.0)
                smallestDiagonal = std::min(smallestDiagonal, std::abs(fact * entry));
        }
        numAdded = used;
        rowsMade = false;
        return;
    }
    const int* const next = nextPlace.data();
    const auto isFirstOfEquation = [&](int p) {
        for (int q = 0; q < p; ++q)
            if (next[q] == p)
                return false;
        return true;
    };
    for (int p = 0; p < numPlaces; ++p) {
        if (!isFirstOfEquation(p))
            continue;
        const int row = equationOf[p], first = used;
        for (int q = 0; q < numPlaces; ++q)
            for (int r = p; r >= 0; r = next[r])
                if (const double entry = entries[rowOf[r] + offsetOf[q]]; entry != 0.0) {
                    column[used] = equationOf[q];
                    value[used++] = fact * entry;
                    if (row == equationOf[q])
                        smallestDiagonal = std::min(smallestDiagonal, std::abs(fact * entry));
                }
        if (used > first)
            runs.push_back({row, first, used, -1});
    }
    numAdded = used;
    rowsMade = false;
}

void ArpackSOE::AddedMatrix::grow(std::size_t needed) {
    const std::size_t grown = std::max(needed, 2 * addedColumns.size());
    addedColumns.resize(grown);
    addedValues.resize(grown);
}

void ArpackSOE::AddedMatrix::add(int row, int column, double value) {
    makeRoom(1);
    const int place = numAdded++;
    if (runs.empty() || runs.back().row != row)
        runs.push_back({row, place, place, -1});
    addedColumns[place] = column;
    addedValues[place] = value;
    runs.back().end = place + 1;
    rowsMade = false;
}

int ArpackSOE::addToSystem(const Matrix& m, const ID& id, double fact) {
    for (int i = 0; i < std::min(m.noRows(), m.noCols()); ++i)
        largestStiffness = std::max(largestStiffness, std::abs(fact * m(i, i)));
    return checkLinked("addA") ? theSOE->addA(m, id, fact) : -1;
}

// A sum of positive semi-definite matrices is one: where every element's is, no mode lies below 0.
// fact·m + δ·I, δ the round-off of its largest entry, has an L·D·Lᵀ with positive pivots where no
// eigenvalue of fact·m lies below -δ, as at a free element's rigid-body motions; it has none where
// a motion has energy below that, as across an element under compression, which loses N/L. A
// constraint's multipliers leave the modes of the motions that keep it, and their rows are no
// element's: a matrix with one is left out.
bool ArpackSOE::isSemidefinite(const Matrix& m, const ID& id, double fact) {
    const int n = m.noRows();
    if (n != m.noCols())
        return false;
    for (const int equation : id)
        if (equation >= 0 && equation < static_cast<int>(isMultiplier.size()) &&
            isMultiplier[equation])
            return true;
    work.resize(static_cast<std::size_t>(n) * n);
    const auto at = [&](int i, int j) -> double& {
        return work[i + static_cast<std::size_t>(j) * n];
    };
    double largest = 0.0;
    for (int j = 0; j < n; ++j)
        for (int i = j; i < n; ++i) {
            at(i, j) = fact * m(i, j);
            largest = std::max(largest, std::abs(at(i, j)));
        }
    if (!std::isfinite(largest))
        return false;
    constexpr double roundOff = 1e-12;
    for (int j = 0; j < n; ++j)
        at(j, j) += roundOff * largest;
    for (int j = 0; j < n; ++j) {
        const double pivot = at(j, j);
        if (!(pivot > 0.0))
            return false;
        for (int k = j + 1; k < n; ++k) {
            const double factor = at(k, j) / pivot;
            if (factor != 0.0)
                for (int i = k; i < n; ++i)
                    at(i, k) -= at(i, j) * factor;
        }
    }
    return true;
}

int ArpackSOE::addA(const Matrix& m, const ID& id, double fact) {
    if (addToSystem(m, id, fact) < 0)
        return -1;
    if (stiffnessSemidefinite && !isSemidefinite(m, id, fact))
        stiffnessSemidefinite = false;
    if (id.Size() == m.noRows() && id.Size() == m.noCols())
        K.add(m, id, fact, size);
    else
        K.complete = false;
    return 0;
}

int ArpackSOE::addM(const Matrix& m, const ID& id, double) {
    if (!checkLinked("addM") || addToSystem(m, id, -shift) < 0)
        return -1;
    if (id.Size() != m.noRows() || id.Size() != m.noCols())
        return fail(-1, "ArpackSOE::addM() - Matrix and ID not of similar sizes\n");
    M.add(m, id, 1.0, size);
    if (keptShapes.noCols() > 0)
        keptShapes = keptMass = Matrix();
    return 0;
}

// Elements that share a node add to the same places, so the entries as added are several times
// more than the places. The iteration multiplies by M a few hundred times; it reads each place
// once, in the order of the rows.
void ArpackSOE::AddedMatrix::makeRows(int size) {
    if (rowsMade)
        return;
    // Each row's runs are linked in the order added. Linked from the last run back, each takes its
    // row's first so far as its next. Each row is then read through its links and its places
    // written in turn: no pass counts the rows' entries and none moves them into their rows first,
    // which took a fifth more instructions.
    const int count = static_cast<int>(runs.size());
    std::vector<int> firstOfRow(size, -1);
    int* const firstOf = firstOfRow.data();
    Run* const run = runs.data();
#pragma GCC unroll 4
    for (int r = count - 1; r >= 0; --r) {
        int& first = firstOf[run[r].row];
        run[r].next = first;
        first = r;
    }
    start.resize(size + 1);
    columns.clear();
    values.clear();
    columns.resize(numAdded);
    values.resize(numAdded);
    int* const rowStart = start.data();
    int* const column = columns.data();
    double* const value = values.data();
    const int* const addedColumn = addedColumns.data();
    const double* const addedValue = addedValues.data();
    // The entries of a row that share a column are summed in the order added, at the place of the
    // column's first.
    std::vector<int> placeOfColumn(size, -1);
    int* const placeOf = placeOfColumn.data();
    int kept = 0;
    for (int row = 0; row < size; ++row) {
        const int first = kept;
        rowStart[row] = first;
        for (int r = firstOf[row]; r >= 0; r = run[r].next)
            for (int entry = run[r].first; entry < run[r].end; ++entry) {
                const int at = addedColumn[entry];
                if (placeOf[at] >= first) {
                    value[placeOf[at]] += addedValue[entry];
                    continue;
                }
                placeOf[at] = kept;
                column[kept] = at;
                value[kept++] = addedValue[entry];
            }
    }
    start[size] = kept;
    columns.resize(kept);
    values.resize(kept);
    diagonal = true;
    for (int row = 0; row < size && diagonal; ++row)
        diagonal = start[row + 1] == start[row] ||
                   (start[row + 1] == start[row] + 1 && columns[start[row]] == row);
    diagonalValues.clear();
    diagonalKept.clear();
    if (diagonal) {
        diagonalValues.assign(size, 0.0);
        diagonalKept.assign(size, 0);
        for (int row = 0; row < size; ++row)
            if (start[row] < start[row + 1]) {
                diagonalValues[row] = values[start[row]];
                diagonalKept[row] = ~std::uint64_t{0};
            }
    }
    rowsMade = true;
}

namespace {

// y = 0 + d·x of each row, and +0 of a row without a term: the mask keeps all the bits of the sum
// or none, whatever x holds there, a row after another without a branch, in the widest vectors
// where the processor has them; each row's value is the same in either.
void multiplyByDiagonal(int size, const double* __restrict value,
                        const std::uint64_t* __restrict kept, const double* __restrict x,
                        double* __restrict y) {
    for (int row = 0; row < size; ++row)
        y[row] = std::bit_cast<double>(std::bit_cast<std::uint64_t>(0.0 + value[row] * x[row]) &
                                       kept[row]);
}

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::flatten, gnu::target("avx2")]] void multiplyByDiagonalWide(int size, const double* value,
                                                                  const std::uint64_t* kept,
                                                                  const double* x, double* y) {
    multiplyByDiagonal(size, value, kept, x, y);
}
#endif

} // namespace

void ArpackSOE::AddedMatrix::multiply(const double* x, double* y) const {
    const int size = static_cast<int>(start.size()) - 1;
    const int* first = start.data();
    if (diagonal) {
        // The sum of one term, as the rows would take it.
#if defined(__x86_64__) && defined(__GNUC__)
        static const bool hasWideVectors = __builtin_cpu_supports("avx2");
        if (hasWideVectors)
            return multiplyByDiagonalWide(size, diagonalValues.data(), diagonalKept.data(), x, y);
#endif
        multiplyByDiagonal(size, diagonalValues.data(), diagonalKept.data(), x, y);
        return;
    }
    for (int row = 0; row < size; ++row) {
        double sum = 0.0;
        for (int place = first[row]; place < first[row + 1]; ++place)
            sum += values[place] * x[columns[place]];
        y[row] = sum;
    }
}

void ArpackSOE::AddedMatrix::multiply(const double* x, double* y, double* absolute) const {
    for (int row = 0; row + 1 < static_cast<int>(start.size()); ++row) {
        double sum = 0.0, sumOfSizes = 0.0;
        for (int place = start[row]; place < start[row + 1]; ++place) {
            const double term = values[place] * x[columns[place]];
            sum += term;
            sumOfSizes += std::abs(term);
        }
        y[row] = sum;
        absolute[row] = sumOfSizes;
    }
}

// A row's sums stay in registers for the columns taken, and eight read the values the fewest
// times; one column or two take them alone, as a pass of four would add zeros, and so do the
// columns of a lumped matrix without the sizes, a term a row.
namespace {
constexpr int widestSideBySide = 8, fewestSideBySide = 3, widestAsAdded = 24;
} // namespace

void ArpackSOE::AddedMatrix::multiply(const Matrix& x, Matrix& y, Matrix& absolute) const {
    if (x.noCols() < fewestSideBySide) {
        for (int k = 0; k < x.noCols(); ++k)
            multiply(x.column(k), y.column(k), absolute.column(k));
        return;
    }
    multiplySideBySide<true>(x, y, absolute);
}

void ArpackSOE::AddedMatrix::multiply(const Matrix& x, Matrix& y) const {
    if (x.noCols() < fewestSideBySide || diagonal) {
        for (int k = 0; k < x.noCols(); ++k)
            multiply(x.column(k), y.column(k));
        return;
    }
    multiplySideBySide<false>(x, y, y);
}

template <bool withSizes>
void ArpackSOE::AddedMatrix::multiplySideBySide(const Matrix& x, Matrix& y,
                                                Matrix& absolute) const {
    SideBySide side;
    const int size = static_cast<int>(start.size()) - 1;
    for (int first = 0; first < x.noCols(); first += side.width) {
        side.take(x, first, SideBySide::widthFor(x.noCols() - first, widestSideBySide), false);
        side.dispatch(
            [&]<int Width>() {
                for (int row = 0; row < size; ++row) {
                    double sums[Width] = {}, sizes[Width] = {};
                    for (int place = start[row]; place < start[row + 1]; ++place) {
                        const double* operands = side.operandsOf(columns[place]);
                        if constexpr (withSizes)
                            SideBySide::addTerms<Width>(values[place], operands, sums, sizes);
                        else
                            SideBySide::addTerms<Width>(values[place], operands, sums);
                    }
                    if constexpr (withSizes && Width == 4)
                        side.giveNarrow(sums, sizes, row, y, absolute);
                    else if constexpr (withSizes)
                        side.give(sums, sizes, row, y, absolute);
                    else
                        side.give(sums, row, y);
                }
            },
            true);
    }
}

namespace {

// Four columns' terms of an entry in one vector, a column a lane, each lane multiplied and added
// alone, as the wider passes take eight in two: a loop over the lanes kept none in vectors and
// took twice the instructions.
using Lanes = double __attribute__((vector_size(32)));
using LaneBits = std::uint64_t __attribute__((vector_size(32)));

constexpr std::uint64_t allButSign = ~(std::uint64_t{1} << 63);

} // namespace

// The terms of a row are those of its places, summed run by run in the order added rather than
// place by place: the round-off of either sum is bounded by the sizes of its terms, which each
// keeps, and those of the entries as added keep the stiffness of an element where the places'
// sums cancel it. Of one product of a few columns, the rows cost more than the product itself: for
// the 630 equations of a plane frame, K's rows took 1.65e5 instructions and the product of two
// modes and the ones 9.9e4, where the entries' product takes 1.84e5. Each pass reads a third more
// entries than the rows hold, and each of its runs and rows costs some twenty instructions beside
// its entries: a pass takes up to 24 columns, where passes of eight took up to 1.8 times as many.
void ArpackSOE::AddedMatrix::multiplyAsAdded(const Matrix& x, Matrix& y, Matrix& absolute) const {
    const int size = y.noRows(), count = static_cast<int>(runs.size());
    // Each row's runs linked in the order added, as `makeRows` links them.
    std::vector<int> firstOfRow(size, -1);
    const auto nextOfRun = std::make_unique_for_overwrite<int[]>(count);
    int* const firstOf = firstOfRow.data();
    int* const next = nextOfRun.get();
    const Run* const run = runs.data();
    for (int r = count - 1; r >= 0; --r) {
        const int row = run[r].row;
        if (row >= size)
            continue;
        next[r] = firstOf[row];
        firstOf[row] = r;
    }
    const int* const addedColumn = addedColumns.data();
    const double* const addedValue = addedValues.data();
    SideBySide side;
    // Each row's sums and sizes, laid side by side as the operands are, then turned into y's
    // columns.
    const int widest = SideBySide::widthFor(x.noCols(), widestAsAdded);
    const auto laidArea =
        std::make_unique_for_overwrite<double[]>(2 * static_cast<std::size_t>(size) * widest);
    for (int first = 0; first < x.noCols(); first += side.width) {
        side.take(x, first, SideBySide::widthFor(x.noCols() - first, widestAsAdded), false);
        side.dispatch(
            [&]<int Width>() {
                constexpr int numLanes = Width / 4;
                constexpr bool inRegisters = numLanes <= 4;
                constexpr LaneBits magnitude = {allButSign, allButSign, allButSign, allButSign};
                const double* __restrict const operands = side.operandsOf(0);
                const int* __restrict const columnOf = addedColumn;
                const double* __restrict const valueOf = addedValue;
                const Run* __restrict const runOf = run;
                const int* __restrict const firstRun = firstOf;
                const int* __restrict const nextRun = next;
                double* __restrict const laidSums = laidArea.get();
                double* __restrict const laidSizes =
                    laidArea.get() + static_cast<std::size_t>(size) * Width;
                for (int row = 0; row < size; ++row) {
                    double* const sumsTo = laidSums + static_cast<std::size_t>(row) * Width;
                    double* const sizesTo = laidSizes + static_cast<std::size_t>(row) * Width;
                    // Past four lanes the row's sums are kept in its laid row, the runs' terms
                    // alone in registers.
                    Lanes sums[inRegisters ? numLanes : 1] = {},
                                                        sizes[inRegisters ? numLanes : 1] = {};
                    if constexpr (!inRegisters) {
                        const Lanes zeros = {};
#pragma GCC unroll 8
                        for (int lane = 0; lane < numLanes; ++lane) {
                            std::memcpy(sumsTo + 4 * lane, &zeros, sizeof zeros);
                            std::memcpy(sizesTo + 4 * lane, &zeros, sizeof zeros);
                        }
                    }
                    for (int r = firstRun[row]; r >= 0; r = nextRun[r]) {
                        int entry = runOf[r].first;
                        const int last = runOf[r].end;
                        if (entry == last)
                            continue;
                        // A run's sums start from its first term, not from 0 and the term: they
                        // differ only where every term is -0, whose sum the row's, from +0, adds
                        // as +0 all the same.
                        Lanes terms[numLanes], termSizes[numLanes];
                        const auto addTerms = [&]<bool First>() {
                            const double* const from =
                                operands + static_cast<std::size_t>(columnOf[entry]) * Width;
                            const double value = valueOf[entry];
#pragma GCC unroll 8
                            for (int lane = 0; lane < numLanes; ++lane) {
                                Lanes operand;
                                std::memcpy(&operand, from + 4 * lane, sizeof operand);
                                const Lanes term = value * operand;
                                const Lanes termSize = reinterpret_cast<Lanes>(
                                    reinterpret_cast<LaneBits>(term) & magnitude);
                                if constexpr (First) {
                                    terms[lane] = term;
                                    termSizes[lane] = termSize;
                                } else {
                                    terms[lane] += term;
                                    termSizes[lane] += termSize;
                                }
                            }
                        };
                        addTerms.template operator()<true>();
                        for (++entry; entry < last; ++entry)
                            addTerms.template operator()<false>();
#pragma GCC unroll 8
                        for (int lane = 0; lane < numLanes; ++lane) {
                            if constexpr (inRegisters) {
                                sums[lane] += terms[lane];
                                sizes[lane] += termSizes[lane];
                            } else {
                                Lanes sum, sumOfSizes;
                                std::memcpy(&sum, sumsTo + 4 * lane, sizeof sum);
                                std::memcpy(&sumOfSizes, sizesTo + 4 * lane, sizeof sumOfSizes);
                                sum += terms[lane];
                                sumOfSizes += termSizes[lane];
                                std::memcpy(sumsTo + 4 * lane, &sum, sizeof sum);
                                std::memcpy(sizesTo + 4 * lane, &sumOfSizes, sizeof sumOfSizes);
                            }
                        }
                    }
                    if constexpr (inRegisters) {
#pragma GCC unroll 4
                        for (int lane = 0; lane < numLanes; ++lane) {
                            std::memcpy(sumsTo + 4 * lane, &sums[lane], sizeof sums[lane]);
                            std::memcpy(sizesTo + 4 * lane, &sizes[lane], sizeof sizes[lane]);
                        }
                    }
                }
                SideBySide::giveLaid<Width>(laidSums, size, side.count, y.column(first),
                                            static_cast<std::size_t>(y.noRows()));
                SideBySide::giveLaid<Width>(laidSizes, size, side.count, absolute.column(first),
                                            static_cast<std::size_t>(absolute.noRows()));
            },
            true);
    }
}

int ArpackSOE::multiplyByMass(const Vector& x, Vector& y) {
    M.makeRows(size);
    M.multiply(x, y);
    return processes.sum(y);
}

int ArpackSOE::multiplyByAddedStiffness(const Vector& x, Vector& y) {
    K.makeRows(size);
    K.multiply(x, y);
    return processes.sum(y);
}

int ArpackSOE::multiplyByK(const Vector& x, Vector& y) {
    if (theSOE && processes.getProcessID() < 0 && assembledShift == 0.0) {
        terms.resize(size);
        if (theSOE->multiply(x, y, terms))
            return 0;
    }
    return multiplyByAddedStiffness(x, y);
}

int ArpackSOE::solveShifted(Vector& y) {
    if (!theSOE)
        return -1;
    // Alone, y is solved in its own place.
    if (!processes.isCooperating())
        return theSOE->solveInPlace(y) < 0 || !y.isFinite() ? -1 : 0;
    theSOE->zeroB();
    if (theSOE->solve() < 0 || !theSOE->getX().isFinite())
        return -1;
    y = theSOE->getX();
    return 0;
}

// A - σ·M of the iteration is K itself where σ is 0 and no multiplier borders it. Of a positive
// K, the terms that form a pivot of L·D·Lᵀ sum to twice its diagonal at most: one that keeps less
// than 1e-12 of them is round-off, as the soft chain's beside bars of 1e30.
bool ArpackSOE::holdsFactorsOfStiffness() const {
    constexpr double pivotShare = 2e-12;
    if (!factorsAreOfStiffness())
        return false;
    std::vector<double> pivots;
    if (!theSOE->symmetricPivots(pivots) || static_cast<int>(pivots.size()) != size)
        return false;
    for (int equation = 0; equation < size; ++equation)
        if (const double diagonal = theSOE->diagonalOf(equation);
            !(diagonal > 0.0 && pivots[equation] > pivotShare * diagonal &&
              std::isfinite(pivots[equation])))
            return false;
    return true;
}

bool ArpackSOE::factorsAreOfStiffness() const {
    return theSOE && processes.getProcessID() < 0 && assembledShift == 0.0 && multipliers.empty() &&
           theSOE->getNumEqn() == size && theSOE->holdsFactors();
}

bool ArpackSOE::solveByStiffness(Vector& x) {
    return factorsAreOfStiffness() && x.Size() == size && theSOE->solveByFactors(x);
}

bool ArpackSOE::lowerSingularShift() {
    const LinearSOESolver* solver = theSOE ? theSOE->getSolver() : nullptr;
    // Where the factors took a pivot of round-off, the iteration went on, and failed otherwise.
    if (shift != 0.0 || !solver || solver->getSingularity() == Singularity::None)
        return false;
    return lowerShift(solver->largestGrowth());
}

// Of a free model, the factors at 0 may take the pivots of round-off of its rigid-body modes and
// go on: the operator then holds those pivots' round-off in every solution, and beside stiffnesses
// and masses far apart the iteration's other modes were not the model's, as -4.8e11 among the
// lowest modes of a free frame of rigid zones whose elastic modes begin at 3.55e9, where below 0
// it gives them.
// An iteration that stops once every estimate is within machine precision is not always the one
// that gets the modes right: of a chain beside a bar of 1e50 that ate the bar of 1 beside it, two
// vectors stopped at once on 1.6e33 for 0.00494878, where a thousand restarts, and a wider
// subspace from their vectors, gave 0.00494878.
bool ArpackSOE::iterateToTheEnd() {
    if (iteratesToTheEnd || processes.getProcessID() >= 0)
        return false;
    // From the start of the request, its draws as well.
    startRequest();
    iteratesToTheEnd = true;
    return true;
}

bool ArpackSOE::lowerShiftOfRefusedModes() {
    const LinearSOESolver* solver = theSOE ? theSOE->getSolver() : nullptr;
    if (shift != 0.0 || solvedShift != 0.0 || !solver || processes.getProcessID() >= 0)
        return false;
    return lowerShift(solver->largestGrowth());
}

bool ArpackSOE::lowerShift(double growth) {
    // A share of the highest mode, a thousand over the growth by which a solution of the factors
    // keeps digits: far enough below 0 that a pivot of the rigid-body modes, their share of the
    // shifted mass, stands a million times above the round-off of the stiffest element beside it,
    // and near enough that those modes stand apart from the lowest others in the iteration. It is
    // 2e-10 of the highest mode for factors in double precision, 1e-3 in single.
    constexpr double margin = 1e3;
    const double scale = highestModeScale();
    if (!(scale > 0.0) || !std::isfinite(scale))
        return false;
    shift = -margin * scale / growth;
    return true;
}

// K·x, of the A that the linear system holds beside its factors. Where A holds K - σ·M, the shift
// has taken the digits of the stiffness at the DOFs whose mass it weighs beside it: beside a bar
// of 1e30 the shift below 0 of a model that round-off left singular was 1e20 times the mass, and
// a shape that held a node on that round-off balanced K - σ·M, not K. The elements have K then.
// A system that factors A in its place keeps no A: K is then the one that the elements added here,
// each row's terms as added, with their sizes.
bool ArpackSOE::multiplyByStiffness(const Matrix& x, Matrix& product, Matrix& absolute) {
    if (!theSOE || processes.getProcessID() >= 0 || x.noRows() != size || assembledShift != 0.0)
        return false;
    if (theSOE->multiplyColumns(x, product, absolute))
        return true;
    if (!K.complete)
        return false;
    K.multiplyAsAdded(x, product, absolute);
    return true;
}

bool ArpackSOE::multiplyByMass(const Matrix& x, Matrix& product) {
    if (processes.getProcessID() >= 0 || x.noRows() != size || product.noRows() != size ||
        product.noCols() < x.noCols())
        return false;
    // Of the same shapes, the products are those kept, as formed in the same order.
    if (x.noCols() > 0 && x.noCols() == keptShapes.noCols() && x.noRows() == keptShapes.noRows() &&
        std::memcmp(x.data(), keptShapes.data(), x.numEntries() * sizeof(double)) == 0) {
        for (int j = 0; j < x.noCols(); ++j)
            std::copy_n(keptMass.column(j), size, product.column(j));
        return true;
    }
    M.makeRows(size);
    M.multiply(x, product);
    return true;
}

bool ArpackSOE::diagonalOfMass(Vector& diagonal) {
    if (processes.getProcessID() >= 0 || diagonal.Size() != size)
        return false;
    diagonal = massDiagonal();
    return true;
}

bool ArpackSOE::holdsDiagonalMass() {
    if (processes.getProcessID() >= 0 || !M.complete)
        return false;
    M.makeRows(size);
    return M.diagonal;
}

bool ArpackSOE::massBesideDiagonal(Vector& beside) {
    if (processes.getProcessID() >= 0 || !M.complete || beside.Size() != size)
        return false;
    const Vector diagonal = massDiagonal();
    for (int row = 0; row < size; ++row) {
        double sum = 0.0;
        for (int place = M.start[row]; place < M.start[row + 1]; ++place) {
            const int column = M.columns[place];
            if (column == row || M.values[place] == 0.0)
                continue;
            sum += diagonal(row) > 0.0 && diagonal(column) > 0.0
                       ? std::abs(M.values[place]) * std::sqrt(diagonal(row) / diagonal(column))
                       : std::numeric_limits<double>::infinity();
        }
        beside(row) = sum;
    }
    return true;
}

Vector ArpackSOE::massDiagonal() {
    M.makeRows(size);
    Vector diagonal(size);
    for (int row = 0; row < size; ++row)
        for (int place = M.start[row]; place < M.start[row + 1]; ++place)
            if (M.columns[place] == row)
                diagonal(row) = M.values[place];
    return diagonal;
}

std::vector<bool> ArpackSOE::equationsWithMass() const {
    std::vector<bool> hasMass(size);
    for (const AddedMatrix::Run& run : M.runs)
        hasMass[run.row] = true;
    return hasMass;
}

int ArpackSOE::numEquationsWithMass() const {
    if (processes.getProcessID() >= 0)
        return size;
    const std::vector<bool> hasMass = equationsWithMass();
    return static_cast<int>(std::count(hasMass.begin(), hasMass.end(), true));
}

// A multiplier's row of K is its constraint, of independent rows where the bordered matrix is
// regular.
int ArpackSOE::numConstraintsOfMass() {
    if (processes.getProcessID() >= 0 || multipliers.empty())
        return 0;
    const std::vector<bool> hasMass = equationsWithMass();
    K.makeRows(size);
    int count = 0;
    for (const int row : multipliers) {
        if (row < 0 || row >= size)
            continue;
        bool ofMass = K.start[row] < K.start[row + 1];
        for (int place = K.start[row]; place < K.start[row + 1] && ofMass; ++place)
            ofMass = K.values[place] == 0.0 || hasMass[K.columns[place]];
        count += ofMass ? 1 : 0;
    }
    return count;
}

// The largest of the ratios over every diagonal entry of M as added, which is that over the
// smallest: a quotient by a larger size is no larger.
double ArpackSOE::highestModeScale() const {
    return std::isinf(M.smallestDiagonal) ? 0.0 : largestStiffness / M.smallestDiagonal;
}

} // namespace velmora
