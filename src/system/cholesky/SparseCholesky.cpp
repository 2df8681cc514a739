#include "system/cholesky/SparseCholesky.h"

#include "analysis/equations/LinearSOESolver.h"
#include "core/graph/Graph.h"
#include "core/numeric/Lapack.h"
#include "system/Kernels.h"

#include <cmath>
#include <iostream>
#include <numeric>

namespace velmora {
namespace {

constexpr double one = 1, minusOne = -1;
/// Columns eliminated at a time; the products that update the rest take so many columns each.
constexpr int eliminationWidth = 256;
constexpr int productWidth = 256;
/// The products of later rows are taken in tiles of so many columns beside the rows that give them,
/// and in pieces of so many rows below them.
constexpr int tileWidth = 64, pieceHeight = 512;

/// Makes the array anew, of `size` zeros: memory mapped afresh holds them already.
void makeZeros(ResidentFactorArray<double>& values, std::size_t size) {
    values = {};
    values.resize(size);
    if (!isMappedAfresh(values.capacity() * sizeof(double)))
        std::fill(values.begin(), values.end(), 0.0);
}

} // namespace

/// The segments and envelopes of the rows, for the blocks as they stand.
void SparseCholesky::findStructure(const Graph& graph) {
    rowEnvelope = {0};
    rowSegments = {0};
    segmentList.clear();

    // A position and its block: of each equation, and of the exit of each block.
    struct Place {
        int position, block;
    };
    const int n = blocks.size();
    std::vector<Place> placeOf(n), exitOf(blocks.numBlocks());
    for (int position = 0; position < n; ++position)
        placeOf[blocks.perm[position]] = {position, blocks.blockOfRow[position]};
    for (int block = 0; block < blocks.numBlocks(); ++block) {
        const int exit = blocks.blockExit[block];
        exitOf[block] = {exit, exit < n ? blocks.blockOfRow[exit] : block};
    }

    std::vector<int> reached; // the earlier blocks that the row enters
    struct Reach {
        int lastRow = -1, firstCol = 0;
    };
    std::vector<Reach> reachOf(blocks.numBlocks());
    std::vector<Place> below;
    rowEnvelope.reserve(n + 1);
    rowSegments.reserve(n + 1);
    // Rows seldom have more segments than entries below the diagonal; room left unused is never
    // touched, and costs no memory.
    segmentList.reserve(graph.getNumEdge());
    for (int row = 0; row < n; ++row) {
        const int ownBlock = blocks.blockOfRow[row];
        reachOf[ownBlock] = {row, row};
        reached.clear();
        // The neighbours before the row, picked out without a branch, which would go either way.
        const ID& adjacency = graph.getVertex(blocks.perm[row])->getAdjacency();
        below.resize(adjacency.Size());
        int numBelow = 0;
        for (int neighbour : adjacency) {
            below[numBelow] = placeOf[neighbour];
            numBelow += below[numBelow].position < row;
        }
        for (int k = 0; k < numBelow; ++k) {
            // Fill runs from the neighbour up the elimination tree to the row.
            for (Place at = below[k]; at.position < row; at = exitOf[at.block]) {
                Reach& reach = reachOf[at.block];
                if (std::exchange(reach.lastRow, row) == row) {
                    reach.firstCol = std::min(reach.firstCol, at.position);
                    break;
                }
                reach.firstCol = at.position;
                reached.push_back(at.block);
            }
        }
        std::sort(reached.begin(), reached.end());
        for (int block : reached) {
            const int firstCol = reachOf[block].firstCol;
            const int length = blocks.blockStart[block + 1] - firstCol;
            segmentList.push_back({row, firstCol, length, 0});
        }
        rowSegments.push_back(static_cast<int>(segmentList.size()));
        rowEnvelope.push_back(rowEnvelope.back() + (row - reachOf[ownBlock].firstCol));
    }
}

/// Cuts each block whose panel and later rows would hold more than twice its entries, as a long
/// chain of thin rows does (a line of bars makes one), where a later row enters it and where a row
/// no longer reaches back across half of the piece that it would join. Each piece is a chain
/// still. Whether any block was cut.
bool SparseCholesky::splitThinBlocks() {
    std::vector<std::size_t> entries(blocks.numBlocks());
    std::vector<int> numLater(blocks.numBlocks());
    std::vector<bool> entered(blocks.size());
    for (int row = 0; row < blocks.size(); ++row)
        entries[blocks.blockOfRow[row]] += envLen(row) + 1;
    for (const OffDiagSegment& segment : segmentList) {
        entries[blocks.blockOfRow[segment.firstCol]] += segment.length;
        ++numLater[blocks.blockOfRow[segment.firstCol]];
        entered[segment.firstCol] = true;
    }
    BlockPartition cut{blocks.perm, blocks.newIndex, {}, {}, {}};
    for (int block = 0; block < blocks.numBlocks(); ++block) {
        const std::size_t width = this->width(block);
        // A block whose rows and later rows are full is never thin.
        const bool thin = width * (width + numLater[block]) > 2 * entries[block] + 1024;
        const int first = blocks.blockStart[block], end = blocks.blockStart[block + 1];
        for (int row = first, start = first; row < end; ++row) {
            if (row == first ||
                (thin && (entered[row] || row - envLen(row) > start + (row - start) / 2))) {
                if (row > first)
                    cut.blockExit.push_back(row);
                cut.blockStart.push_back(start = row);
            }
            cut.blockOfRow.push_back(static_cast<int>(cut.blockStart.size()) - 1);
        }
        cut.blockExit.push_back(blocks.blockExit[block]);
    }
    cut.blockStart.push_back(blocks.size());
    if (cut.numBlocks() == blocks.numBlocks())
        return false;
    blocks = std::move(cut);
    return true;
}

void SparseCholesky::symFactorization(const Graph& graph, BlockPartition partition) {
    *this = {};
    blocks = std::move(partition);
    findStructure(graph);
    if (splitThinBlocks())
        findStructure(graph);

    // The later rows of each block, in increasing order, and their values, which lie together row
    // after row, each from the block's first column.
    blockChain.assign(blocks.numBlocks() + 1, 0);
    for (const OffDiagSegment& segment : segmentList)
        ++blockChain[blocks.blockOfRow[segment.firstCol] + 1];
    std::partial_sum(blockChain.begin(), blockChain.end(), blockChain.begin());
    laterValues.assign(blocks.numBlocks() + 1, 0);
    for (int block = 0; block < blocks.numBlocks(); ++block)
        laterValues[block + 1] =
            laterValues[block] + static_cast<std::size_t>(numLaterRows(block)) * width(block);
    laterRows.resize(segmentList.size());
    std::vector<int> nextLater(blockChain.begin(), blockChain.end() - 1);
    for (int s = 0; s < static_cast<int>(segmentList.size()); ++s) {
        OffDiagSegment& segment = segmentList[s];
        const int block = blocks.blockOfRow[segment.firstCol];
        const int k = nextLater[block]++;
        laterRows[k] = {segment.row, segment.firstCol, s};
        segment.offset = laterValues[block] +
                         static_cast<std::size_t>(k - blockChain[block]) * width(block) +
                         (segment.firstCol - blocks.blockStart[block]);
    }
    diag.resize(blocks.size());

    // The factorisation's work space, for the largest block.
    for (int block = 0; block < blocks.numBlocks(); ++block) {
        const std::size_t width = this->width(block);
        const std::size_t later = numLaterRows(block), height = width + later;
        const std::size_t front = std::min<std::size_t>(productWidth, later);
        workSizes.panel = std::max(workSizes.panel, width * width);
        workSizes.width = std::max(workSizes.width, width);
        workSizes.kept =
            std::max({workSizes.kept, height * std::min<std::size_t>(eliminationWidth, width),
                      front * width});
        workSizes.products =
            std::max(workSizes.products, front * std::max<std::size_t>(front, pieceHeight));
    }
    makeZeros(envelope, rowEnvelope.back());
    makeZeros(segmentValues, laterValues.back());
    isZero = true;
}

void SparseCholesky::zero() {
    if (std::exchange(isZero, true))
        return;
    std::fill(diag.begin(), diag.end(), 0.0);
    for (ResidentFactorArray<double>* values : {&envelope, &segmentValues})
        std::fill(values->begin(), values->end(), 0.0);
}

SparseCholesky::Run SparseCholesky::find(int row, int column, int& from) {
    isZero = false;
    if (column == row)
        return {{row, &diag[row]}, row + 1};
    if (column >= row - envLen(row))
        return {envelopeOf(row), row};
    const int last = rowSegments[row + 1];
    from = std::max(from, rowSegments[row]);
    while (from < last && segmentList[from].firstCol + segmentList[from].length <= column)
        ++from;
    if (from == last)
        return {};
    const OffDiagSegment& segment = segmentList[from];
    return {valuesOf(segment), segment.firstCol + segment.length};
}

bool SparseCholesky::pfsfct(bool refuseRoundOff, bool raiseRoundOff) {
    refusingRoundOff = refuseRoundOff;
    raisingRoundOff = raiseRoundOff;
    isZero = false;
    reserveWorkSpace();
    assembled.assign(diag.begin(), diag.end());
    refused = -1;
    refusedRoundOff = false;
    for (int block = 0; block < blocks.numBlocks(); ++block) {
        gatherPanel(block);
        if (!factorPanel(block))
            return false;
        scatterPanel(block);
        updateLaterRows(block);
    }
    return true;
}

/// Makes the work space of the largest block at once, and only once for a layout.
void SparseCholesky::reserveWorkSpace() {
    if (workSizes.panel > panel.size())
        makeZeros(panel, workSizes.panel);
    for (auto [values, size] : {std::pair{&frontLD, workSizes.kept},
                                {&frontProducts, workSizes.products},
                                {&blockPivots, workSizes.width}})
        if (size > values->size())
            values->resize(size, 0.0);
}

/// Writes out the block's columns in full for its own rows, row after row; the later rows that
/// reach it lie so in the storage already.
void SparseCholesky::gatherPanel(int block) {
    frontSegments.clear();
    frontRows.clear();
    for (int k = blockChain[block]; k < blockChain[block + 1]; ++k) {
        frontSegments.push_back(laterRows[k].segment);
        frontRows.push_back(laterRows[k].row);
    }
    // Where a run of consecutive rows ends, for subtracting from them together.
    runEnd.resize(frontRows.size());
    for (int k = static_cast<int>(frontRows.size()) - 1; k >= 0; --k)
        runEnd[k] =
            k + 1 < static_cast<int>(frontRows.size()) && frontRows[k + 1] == frontRows[k] + 1
                ? runEnd[k + 1]
                : k + 1;

    const int first = blocks.blockStart[block], end = blocks.blockStart[block + 1];
    const int width = end - first;
    panelHeight = width + static_cast<int>(frontRows.size());
    // A row is zero before its first entry; what lies after its pivot is never read.
    for (int row = first; row < end; ++row) {
        double* const values = panelRow(row - first, width);
        const int start = row - envLen(row) - first;
        std::fill_n(values, start, 0.0);
        std::copy_n(envelopeValues(row), envLen(row), values + start);
        values[row - first] = diag[row];
    }
}

/// Puts L and D of the block's own rows back into the storage.
void SparseCholesky::scatterPanel(int block) {
    const int first = blocks.blockStart[block], end = blocks.blockStart[block + 1];
    const int width = end - first;
    for (int row = first; row < end; ++row) {
        const double* const values = panelRow(row - first, width);
        std::copy_n(values + (row - envLen(row) - first), envLen(row),
                    envelope.data() + rowEnvelope[row]);
        diag[row] = values[row - first];
    }
}

// The rows of the panel, and of the later rows in the storage, are the columns of a matrix to
// BLAS, which sees its transpose.

/// Factors the block's columns into L·D·Lᵀ, so many columns at a time: those columns first, then
/// their products with the columns after them. Its own rows are in the panel, the later rows that
/// reach it in the storage, both row after row, as wide as the block.
bool SparseCholesky::factorPanel(int block) {
    const int first = blocks.blockStart[block];
    const int width = blocks.blockStart[block + 1] - first;
    const int height = panelHeight;
    double* const own = panel.data();
    double* const later = laterValuesOf(block);
    const auto at = [&](int i, int j) {
        return (i < width ? own + static_cast<std::size_t>(i) * width
                          : later + static_cast<std::size_t>(i - width) * width) +
               j;
    };
    // Calls `take(first, count)` for the rows from `first` to `end` that lie together.
    const auto inParts = [&](int first, int end, const auto& take) {
        const int split = std::clamp(width, first, end);
        if (split > first)
            take(first, split - first);
        if (end > split)
            take(split, end - split);
    };
    for (int start = 0; start < width; start += eliminationWidth) {
        const int end = std::min(start + eliminationWidth, width);
        int numColumns = end - start;
        for (int j = start; j < end; ++j) {
            if (!acceptsPivot(block, first + j))
                return false;
            // The column's L·D is kept in the upper triangle until the columns are done.
            const double pivot = *at(j, j);
            for (int i = j + 1; i < end; ++i) {
                *at(j, i) = *at(i, j);
                *at(i, j) /= pivot;
            }
            for (int i = j + 1; i < end; ++i)
                subtractMultiple(at(i, j + 1), *at(i, j), at(j, j + 1), i - j);
        }
        // The rows below: L·D = A·L⁻ᵀ over the columns, then L.
        if (end == height)
            continue;
        inParts(end, height, [&](int firstRow, int rows) {
            dtrsm_("L", "U", "T", "U", &numColumns, &rows, &one, at(start, start), &width,
                   at(firstRow, start), &width);
        });
        // L by the pivots' inverses, which multiply faster than the pivots divide.
        double* const inverses = blockPivots.data();
        for (int j = 0; j < numColumns; ++j)
            inverses[j] = 1 / *at(start + j, start + j);
        for (int i = end; i < height; ++i) {
            double* const values = at(i, start);
            double* const kept = &frontLD[static_cast<std::size_t>(i - end) * numColumns];
            for (int j = 0; j < numColumns; ++j) {
                kept[j] = values[j];
                values[j] *= inverses[j];
            }
        }
        // The lower triangle of the columns after them, and all of the later rows: so many
        // columns at a time, beside their own rows in narrower tiles, which leave less of the
        // upper triangle.
        // rows [firstRow, firstRow + rows) -= their L times L·D of the columns from firstColumn
        const auto subtractProducts = [&](int firstColumn, int columns, int firstRow, int rows) {
            inParts(firstRow, firstRow + rows, [&](int fromRow, int count) {
                dgemm_("T", "N", &columns, &count, &numColumns, &minusOne,
                       &frontLD[static_cast<std::size_t>(firstColumn - end) * numColumns],
                       &numColumns, at(fromRow, start), &width, &one, at(fromRow, firstColumn),
                       &width);
            });
        };
        for (int next = end; next < width; next += productWidth) {
            const int columns = std::min(productWidth, width - next);
            for (int tile = 0; tile < columns; tile += tileWidth)
                subtractProducts(next + tile, std::min(tileWidth, columns - tile), next + tile,
                                 columns - tile);
            if (next + columns < height)
                subtractProducts(next, columns, next + columns, height - next - columns);
        }
    }
    return true;
}

/// Whether the pivot of a row of the block is large enough; otherwise says why not.
bool SparseCholesky::acceptsPivot(int block, int row) {
    constexpr double smallestPivot = 1e-60;
    const int first = blocks.blockStart[block];
    const int width = blocks.blockStart[block + 1] - first;
    double& pivot = panel[static_cast<std::size_t>(row - first) * (width + 1)];
    if (raisingRoundOff && std::abs(raisedPivot(pivot, assembled[row])) >= smallestPivot)
        pivot = raisedPivot(pivot, assembled[row]);
    refused = row;
    refusedValue = pivot;
    if (std::abs(pivot) >= smallestPivot) {
        refusedRoundOff = refusingRoundOff && keepsOnlyRoundOff(pivot, assembled[row]);
        if (!refusedRoundOff)
            refused = -1;
        return !refusedRoundOff;
    }
    if (envLen(row) == 0 && rowSegments[row] < rowSegments[row + 1])
        std::cout << "!!!pfsfct(): The diagonal entry " << row << " is zero !!!" << std::endl;
    else
        std::cout << "!!! pfefct(): diagonal " << row - first << " is zero !!!" << std::endl;
    return false;
}

/// Takes L·D·Lᵀ over the block's columns from the later rows that reach it, so many of their
/// columns at a time.
void SparseCholesky::updateLaterRows(int block) {
    const int numRows = static_cast<int>(frontRows.size());
    if (numRows == 0)
        return;
    int width = this->width(block);
    const double* const L = laterValuesOf(block);
    const auto rowOfL = [&](int k) { return L + static_cast<std::size_t>(k) * width; };
    nextSegment.resize(numRows);
    for (int place = 0; place < numRows; ++place)
        nextSegment[place] = frontSegments[place] + 1;

    double* const pivots = blockPivots.data();
    for (int j = 0; j < width; ++j)
        pivots[j] = panel[static_cast<std::size_t>(j) * (width + 1)];
    for (int from = 0; from < numRows; from += productWidth) {
        int count = std::min(productWidth, numRows - from);
        for (int k = 0; k < count; ++k) {
            const double* const values = rowOfL(from + k);
            double* const kept = &frontLD[static_cast<std::size_t>(k) * width];
            for (int j = 0; j < width; ++j)
                kept[j] = values[j] * pivots[j];
        }
        // The products of the later rows with the rows `from` up to `from + count`, a piece of
        // the later rows after the other, each taken from the rows while it is at hand. Beside
        // those rows the products are narrower tiles, which leave less of the upper triangle.
        // The products are added to zeros, which each row of them is left as once it is taken.
        for (int tile = 0; tile < count; tile += tileWidth) {
            int columns = std::min(tileWidth, count - tile), rows = count - tile;
            dgemm_("T", "N", &columns, &rows, &width, &one,
                   &frontLD[static_cast<std::size_t>(tile) * width], &width, rowOfL(from + tile),
                   &width, &one, &frontProducts[static_cast<std::size_t>(tile) * (count + 1)],
                   &count);
        }
        for (int place = from; place < from + count; ++place) {
            double* const products = &frontProducts[static_cast<std::size_t>(place - from) * count];
            subtractFromRow(place, from, place + 1, products);
            // The row's last tile reaches beyond its pivot.
            const int tileEnd = std::min(count, ((place - from) / tileWidth + 1) * tileWidth);
            std::fill_n(products, tileEnd, 0.0);
        }
        for (int piece = from + count; piece < numRows; piece += pieceHeight) {
            int rows = std::min(pieceHeight, numRows - piece);
            dgemm_("T", "N", &count, &rows, &width, &one, frontLD.data(), &width, rowOfL(piece),
                   &width, &one, frontProducts.data(), &count);
            for (int place = piece; place < piece + rows; ++place) {
                double* const products =
                    &frontProducts[static_cast<std::size_t>(place - piece) * count];
                subtractFromRow(place, from, from + count, products);
                std::fill_n(products, count, 0.0);
            }
        }
    }
}

/// Subtracts from a row of the front its products with the rows `from` up to `to`, which name the
/// columns: in the row's segments after the block, in its envelope, and from its pivot.
void SparseCholesky::subtractFromRow(int place, int from, int to, const double* products) {
    const int row = frontRows[place];
    const int lastSegment = rowSegments[row + 1];
    const int offDiagonalEnd = std::min(to, place);
    // Consecutive columns are a run of consecutive entries.
    const auto subtractRuns = [&](int& k, int end, double* values, int firstColumn) {
        while (k < offDiagonalEnd && frontRows[k] < end) {
            const int runLength = std::min({runEnd[k], offDiagonalEnd, k + end - frontRows[k]}) - k;
            double* const entries = values + (frontRows[k] - firstColumn);
            const double* const subtracted = products + (k - from);
            for (int j = 0; j < runLength; ++j)
                entries[j] -= subtracted[j];
            k += runLength;
        }
    };
    int& s = nextSegment[place];
    int k = from;
    while (k < offDiagonalEnd && s < lastSegment) {
        const OffDiagSegment& segment = segmentList[s];
        subtractRuns(k, segment.firstCol + segment.length, &segmentValues[segment.offset],
                     segment.firstCol);
        // The segment ends before the next column.
        if (k < offDiagonalEnd)
            ++s;
    }
    subtractRuns(k, row, envelope.data() + rowEnvelope[row], row - envLen(row));
    if (to > place)
        diag[row] -= products[place - from];
}

namespace {

// The substitutions' kernels for `width` vectors of `numVectors`, which lie position by position.

/// target[v] -= Σ values[j]·x[j][v]
template <int width>
void subtractProducts(double* target, const double* values, const double* x, int length,
                      int numVectors) {
    double sums[width] = {};
    for (int j = 0; j < length; ++j, x += numVectors)
#pragma GCC unroll 8
        for (int v = 0; v < width; ++v)
            sums[v] += values[j] * x[v];
    for (int v = 0; v < width; ++v)
        target[v] -= sums[v];
}

/// x[j][v] -= values[j]·source[v]
template <int width>
void subtractFromEach(double* x, const double* values, const double* source, int length,
                      int numVectors) {
    double factors[width];
    std::copy_n(source, width, factors);
    for (int j = 0; j < length; ++j, x += numVectors)
#pragma GCC unroll 8
        for (int v = 0; v < width; ++v)
            x[v] -= values[j] * factors[v];
}

/// Calls `kernel(width, first)` for groups of the vectors that cover them all.
template <class Kernel>
void inGroups(int numVectors, const Kernel& kernel) {
    int first = 0;
    for (; first + 8 <= numVectors; first += 8)
        kernel(std::integral_constant<int, 8>(), first);
    for (; first + 4 <= numVectors; first += 4)
        kernel(std::integral_constant<int, 4>(), first);
    for (; first + 2 <= numVectors; first += 2)
        kernel(std::integral_constant<int, 2>(), first);
    for (; first < numVectors; ++first)
        kernel(std::integral_constant<int, 1>(), first);
}

/// y -= factor·values, from the last entry to the first.
[[gnu::always_inline]] inline void subtractMultipleDownwards(double* __restrict y, double factor,
                                                             const double* __restrict values,
                                                             int count) {
    for (int i = count - 1; i >= 0; --i)
        y[i] -= factor * values[i];
}

/// The storage as the substitutions read it.
template <class LaterRow>
struct StoredBlocks {
    int numBlocks;
    const int* blockStart;
    const int* blockChain;
    const LaterRow* laterRows;
    const std::size_t* laterValues;
    const double* segmentValues;
    const std::size_t* rowEnvelope;
    const double* envelope;
    const double* diag;

    int envLen(int row) const { return static_cast<int>(rowEnvelope[row + 1] - rowEnvelope[row]); }
};

/// Solves L·D·Lᵀ·y = x a block at a time, with `subtractProducts(row, values, first, length)`
/// taking Σ values[j]·x[first + j] from x[row] and `subtractFromEach(row, values, first, length)`
/// taking values[j]·x[row] from each x[first + j], and `divide(row)` by the pivot. Each entry of x
/// loses the same products in the same order as it would row by row. The backward walk takes the
/// rows from the last, and so reads the storage downwards throughout, which the processor fetches
/// ahead as it does upwards.
template <class LaterRow, class Products, class Each, class Divide>
[[gnu::always_inline]] inline void
solveByBlocks(const StoredBlocks<LaterRow>& L, const Products& subtractProducts,
              const Each& subtractFromEach, const Divide& divide) {
    for (int block = 0; block < L.numBlocks; ++block) {
        const int first = L.blockStart[block], end = L.blockStart[block + 1];
        for (int row = first; row < end; ++row)
            subtractProducts(row, L.envelope + L.rowEnvelope[row], row - L.envLen(row),
                             L.envLen(row));
        const double* values = L.segmentValues + L.laterValues[block];
        for (int k = L.blockChain[block]; k < L.blockChain[block + 1]; ++k, values += end - first)
            subtractProducts(L.laterRows[k].row, values + (L.laterRows[k].firstCol - first),
                             L.laterRows[k].firstCol, end - L.laterRows[k].firstCol);
    }
    for (int row = 0; row < L.blockStart[L.numBlocks]; ++row)
        divide(row);
    for (int block = L.numBlocks - 1; block >= 0; --block) {
        const int first = L.blockStart[block], end = L.blockStart[block + 1];
        const double* values = L.segmentValues + L.laterValues[block + 1];
        for (int k = L.blockChain[block + 1] - 1; k >= L.blockChain[block]; --k) {
            values -= end - first;
            subtractFromEach(L.laterRows[k].row, values + (L.laterRows[k].firstCol - first),
                             L.laterRows[k].firstCol, end - L.laterRows[k].firstCol);
        }
        for (int row = end - 1; row >= first; --row)
            subtractFromEach(row, L.envelope + L.rowEnvelope[row], row - L.envLen(row),
                             L.envLen(row));
    }
}

/// The substitution of one vector.
template <class LaterRow>
[[gnu::always_inline]] inline void solveOne(const StoredBlocks<LaterRow>& L, double* x) {
    solveByBlocks(
        L,
        [x](int row, const double* values, int first, int length) {
            x[row] -= dotProduct(values, x + first, length);
        },
        [x](int row, const double* values, int first, int length) {
            subtractMultipleDownwards(x + first, x[row], values, length);
        },
        [x, &L](int row) { x[row] /= L.diag[row]; });
}

// Compiled for the processor's widest vectors and for any: the sums are the same in either.
template <class LaterRow>
[[gnu::flatten]] void solveOneAnywhere(const StoredBlocks<LaterRow>& L, double* x) {
    solveOne(L, x);
}
#if defined(__x86_64__) && defined(__GNUC__)
template <class LaterRow>
[[gnu::flatten, gnu::target("avx2")]] void solveOneWide(const StoredBlocks<LaterRow>& L,
                                                        double* x) {
    solveOne(L, x);
}
#endif

template <class LaterRow>
void solveOneVector(const StoredBlocks<LaterRow>& L, double* x) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool hasWideVectors = __builtin_cpu_supports("avx2");
    if (hasWideVectors)
        return solveOneWide(L, x);
#endif
    solveOneAnywhere(L, x);
}

} // namespace

void SparseCholesky::symSparseSolve(double* x, int numVectors) const {
    const StoredBlocks<LaterRow> L{
        blocks.numBlocks(), blocks.blockStart.data(), blockChain.data(),
        laterRows.data(),   laterValues.data(),       segmentValues.data(),
        rowEnvelope.data(), envelope.data(),          diag.data()};
    if (numVectors == 1)
        return solveOneVector(L, x);
    const int k = numVectors;
    const auto at = [x, k](int position) { return x + static_cast<std::size_t>(position) * k; };
    solveByBlocks(
        L,
        [&](int row, const double* values, int first, int length) {
            inGroups(k, [&](auto width, int v) {
                subtractProducts<width>(at(row) + v, values, at(first) + v, length, k);
            });
        },
        [&](int row, const double* values, int first, int length) {
            inGroups(k, [&](auto width, int v) {
                subtractFromEach<width>(at(first) + v, values, at(row) + v, length, k);
            });
        },
        [&](int row) {
            for (double* value = at(row); value < at(row + 1); ++value)
                *value /= diag[row];
        });
}

} // namespace velmora
