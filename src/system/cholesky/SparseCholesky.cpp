#include "system/cholesky/SparseCholesky.h"

#include "core/graph/Graph.h"
#include "core/numeric/Lapack.h"
#include "system/Kernels.h"

#include <cmath>
#include <iostream>

namespace velmora {

void SparseCholesky::symFactorization(const Graph& graph, BlockPartition partition) {
    *this = {};
    blocks = std::move(partition);
    rowEnvelope = {0};
    rowSegments = {0};

    std::vector<int> reached; // the earlier blocks that the row enters
    std::vector<int> lastRowIn(blocks.numBlocks(), -1), firstColIn(blocks.numBlocks());
    std::size_t numValues = 0;
    for (int row = 0; row < blocks.size(); ++row) {
        const int ownBlock = blocks.blockOfRow[row];
        lastRowIn[ownBlock] = firstColIn[ownBlock] = row;
        reached.clear();
        for (int neighbour : graph.getVertex(blocks.perm[row])->getAdjacency()) {
            // Fill runs from the neighbour up the elimination tree to the row.
            for (int column = blocks.newIndex[neighbour]; column < row;) {
                const int block = blocks.blockOfRow[column];
                if (std::exchange(lastRowIn[block], row) == row) {
                    firstColIn[block] = std::min(firstColIn[block], column);
                    break;
                }
                firstColIn[block] = column;
                reached.push_back(block);
                column = blocks.blockExit[block];
            }
        }
        std::sort(reached.begin(), reached.end());
        for (int block : reached) {
            const int length = blocks.blockStart[block + 1] - firstColIn[block];
            segmentList.push_back({row, firstColIn[block], length, endOfChain, numValues});
            numValues += length;
        }
        rowSegments.push_back(static_cast<int>(segmentList.size()));
        rowEnvelope.push_back(rowEnvelope.back() + (row - firstColIn[ownBlock]));
    }

    blockChain.assign(blocks.numBlocks(), endOfChain);
    for (int s = rowSegments.back() - 1; s >= 0; --s)
        segmentList[s].nextInBlock =
            std::exchange(blockChain[blocks.blockOfRow[segmentList[s].firstCol]], s);
    diag.resize(blocks.size());
    envelope.resize(rowEnvelope.back());
    segmentValues.resize(numValues);
}

void SparseCholesky::zero() {
    for (std::vector<double>* values : {&diag, &envelope, &segmentValues})
        std::fill(values->begin(), values->end(), 0.0);
}

SparseCholesky::Run SparseCholesky::find(int row, int column) {
    if (column == row)
        return {{row, &diag[row]}, row + 1};
    if (column >= row - envLen(row))
        return {envelopeOf(row), row};
    const auto last = segmentList.begin() + rowSegments[row + 1];
    const auto segment =
        std::partition_point(segmentList.begin() + rowSegments[row], last,
                             [column](const auto& s) { return s.firstCol + s.length <= column; });
    return segment == last ? Run() : Run{valuesOf(*segment), segment->firstCol + segment->length};
}

bool SparseCholesky::pfsfct() {
    // So many columns at a time bound the work space of a long block.
    constexpr int frontWidth = 256;
    for (int block = 0; block < blocks.numBlocks(); ++block) {
        if (!pfefct(block))
            return false;
        substituteSegments(block);
        const int end = blocks.blockStart[block + 1];
        for (int first = blocks.blockStart[block]; first < end; first += frontWidth)
            updateLaterRows(block, first, std::min(first + frontWidth, end));
        for (int s = blockChain[block]; s != endOfChain; s = segmentList[s].nextInBlock)
            scaleRow(segmentList[s].row, valuesOf(segmentList[s]), end);
    }
    return true;
}

/// Turns entries of L·D into those of L, and takes their share from the row's pivot.
void SparseCholesky::scaleRow(int row, Strip<double> entries, int end) {
    double share = 0.0;
    for (int column = entries.first; column < end; ++column) {
        double& entry = *entries.at(column);
        const double unscaled = entry;
        entry /= diag[column];
        share += entry * unscaled;
    }
    diag[row] -= share;
}

/// Turns the segments that lie in a factored block into L·D.
void SparseCholesky::substituteSegments(int block) {
    for (int s = blockChain[block]; s != endOfChain;) {
        strips.clear();
        for (; s != endOfChain && strips.size() < PanelSubstitution::width;
             s = segmentList[s].nextInBlock)
            strips.push_back(valuesOf(segmentList[s]));
        substitutePanel(rowsOfL(), std::span<const Strip<double>>(strips),
                        blocks.blockStart[block + 1]);
    }
}

/// Takes L·D·Lᵀ over the block's columns `first` up to `end` from the rows after the block, but
/// for their pivots.
void SparseCholesky::updateLaterRows(int block, int first, int end) {
    frontSegments.clear();
    frontRows.clear();
    for (int s = blockChain[block]; s != endOfChain; s = segmentList[s].nextInBlock) {
        if (segmentList[s].firstCol < end) {
            frontSegments.push_back(s);
            frontRows.push_back(segmentList[s].row);
        }
    }
    const int numRows = static_cast<int>(frontRows.size());
    const int depth = end - first;
    const auto startOf = [depth](int place) { return static_cast<std::size_t>(place) * depth; };
    frontLD.resize(startOf(numRows));
    frontL.resize(startOf(numRows));
    for (int place = 0; place < numRows; ++place) {
        const std::size_t start = startOf(place);
        valuesOf(segmentList[frontSegments[place]]).expand(first, end, &frontLD[start]);
        for (int k = 0; k < depth; ++k)
            frontL[start + k] = frontLD[start + k] / diag[first + k];
    }

    constexpr int rowsAtOnce = 64;
    constexpr double one = 1, zero = 0;
    for (int place = 0; place < numRows; place += rowsAtOnce) {
        const int count = std::min(rowsAtOnce, numRows - place);
        const int length = place + count;
        frontProducts.resize(std::max<std::size_t>(frontProducts.size(), count * length));
        dgemm_("T", "N", &length, &count, &depth, &one, frontL.data(), &depth,
               &frontLD[startOf(place)], &depth, &zero, frontProducts.data(), &length);
        for (int k = 0; k < count; ++k)
            subtractFromRow(place + k, &frontProducts[k * length]);
    }
}

/// Subtracts from a row of the front its products with the rows before it, which name the columns.
void SparseCholesky::subtractFromRow(int place, const double* products) {
    const int row = frontRows[place];
    int k = 0;
    const auto subtractFrom = [&](Strip<double> entries, int end) {
        for (; frontRows[k] < end; ++k)
            *entries.at(frontRows[k]) -= products[k];
    };
    for (int s = frontSegments[place] + 1; s < rowSegments[row + 1]; ++s)
        subtractFrom(valuesOf(segmentList[s]), segmentList[s].firstCol + segmentList[s].length);
    subtractFrom(envelopeOf(row), row);
}

/// Factors the envelope of one block.
bool SparseCholesky::pfefct(int block) {
    constexpr double smallestPivot = 1e-60;
    const int first = blocks.blockStart[block], end = blocks.blockStart[block + 1];
    for (int row = first; row < end; ++row) {
        const int panelStart = row - (row - first) % PanelSubstitution::width;
        if (row == panelStart) {
            strips.clear();
            for (int i = row; i < std::min(row + PanelSubstitution::width, end); ++i)
                strips.push_back(envelopeOf(i));
            substitutePanel(rowsOfL(), std::span<const Strip<double>>(strips), row);
        }
        forwardSubstitute(rowsOfL(), envelopeOf(row), panelStart, row);
        scaleRow(row, envelopeOf(row), row);
        if (std::abs(diag[row]) >= smallestPivot)
            continue;
        if (envLen(row) == 0 && rowSegments[row] < rowSegments[row + 1])
            std::cout << "!!!pfsfct(): The diagonal entry " << row << " is zero !!!" << std::endl;
        else
            std::cout << "!!! pfefct(): diagonal " << row - first << " is zero !!!" << std::endl;
        return false;
    }
    return true;
}

void SparseCholesky::symSparseSolve(double* x) const {
    for (int row = 0; row < blocks.size(); ++row) {
        for (int s = rowSegments[row]; s < rowSegments[row + 1]; ++s)
            x[row] -= dotProduct(&segmentValues[segmentList[s].offset], x + segmentList[s].firstCol,
                                 segmentList[s].length);
        x[row] -=
            dotProduct(envelope.data() + rowEnvelope[row], x + row - envLen(row), envLen(row));
    }
    for (int row = 0; row < blocks.size(); ++row)
        x[row] /= diag[row];
    for (int row = blocks.size() - 1; row >= 0; --row) {
        subtractMultiple(x + row - envLen(row), x[row], envelope.data() + rowEnvelope[row],
                         envLen(row));
        for (int s = rowSegments[row]; s < rowSegments[row + 1]; ++s)
            subtractMultiple(x + segmentList[s].firstCol, x[row],
                             &segmentValues[segmentList[s].offset], segmentList[s].length);
    }
}

} // namespace velmora
