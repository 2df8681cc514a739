#include "system/cholesky/SparseCholesky.h"

#include "core/graph/Graph.h"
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

double* SparseCholesky::find(int row, int column) {
    if (column == row)
        return &diag[row];
    if (column >= row - envLen(row))
        return &envelope[envelopeAt(row, column)];
    const auto last = segmentList.begin() + rowSegments[row + 1];
    const auto segment =
        std::partition_point(segmentList.begin() + rowSegments[row], last,
                             [column](const auto& s) { return s.firstCol + s.length <= column; });
    if (segment == last || column < segment->firstCol)
        return nullptr;
    return &segmentValues[segment->offset + (column - segment->firstCol)];
}

bool SparseCholesky::pfsfct() {
    for (int block = 0; block < blocks.numBlocks(); ++block) {
        const int first = blocks.blockStart[block], end = blocks.blockStart[block + 1];
        for (int s = rowSegments[first]; s < rowSegments[end]; ++s) {
            const OffDiagSegment& segment = segmentList[s];
            scaleRow(segment.row, segment.firstCol, &segmentValues[segment.offset], segment.length);
            updateFromSegment(segment, block);
        }
        if (!pfefct(block))
            return false;
        for (int s = blockChain[block]; s != endOfChain; s = segmentList[s].nextInBlock)
            forwardInBlock(segmentList[s].firstCol, segmentList[s].length,
                           &segmentValues[segmentList[s].offset]);
    }
    return true;
}

/// Turns entries of L·D into those of L, and takes their share from the row's pivot.
void SparseCholesky::scaleRow(int row, int firstCol, double* entries, int length) {
    double share = 0.0;
    for (int k = 0; k < length; ++k) {
        const double unscaled = entries[k];
        entries[k] /= diag[firstCol + k];
        share += entries[k] * unscaled;
    }
    diag[row] -= share;
}

/// Updates the column of the segment's row, which lies in `block`, in every later row that reaches
/// the same earlier block. Those rows still hold L·D there.
void SparseCholesky::updateFromSegment(const OffDiagSegment& segment, int block) {
    const int column = segment.row;
    int target = blockChain[block];
    for (int s = segment.nextInBlock; s != endOfChain; s = segmentList[s].nextInBlock) {
        const OffDiagSegment& later = segmentList[s];
        const int common = std::min(segment.length, later.length);
        const double product =
            dotProduct(&segmentValues[segment.offset + (segment.length - common)],
                       &segmentValues[later.offset + (later.length - common)], common);
        if (later.row < blocks.blockStart[block + 1]) {
            envelope[envelopeAt(later.row, column)] -= product;
            continue;
        }
        while (segmentList[target].row != later.row)
            target = segmentList[target].nextInBlock;
        segmentValues[segmentList[target].offset + (column - segmentList[target].firstCol)] -=
            product;
    }
}

/// Factors the envelope of one block.
bool SparseCholesky::pfefct(int block) {
    constexpr double smallestPivot = 1e-60;
    const int first = blocks.blockStart[block];
    for (int row = first; row < blocks.blockStart[block + 1]; ++row) {
        const int length = envLen(row);
        double* entries = envelope.data() + rowEnvelope[row];
        forwardInBlock(row - length, length, entries);
        scaleRow(row, row - length, entries, length);
        if (std::abs(diag[row]) >= smallestPivot)
            continue;
        if (length == 0 && rowSegments[row] < rowSegments[row + 1])
            std::cout << "!!!pfsfct(): The diagonal entry " << row << " is zero !!!" << std::endl;
        else
            std::cout << "!!! pfefct(): diagonal " << row - first << " is zero !!!" << std::endl;
        return false;
    }
    return true;
}

/// y = L⁻¹·y over `count` positions of one block, from `first` on.
void SparseCholesky::forwardInBlock(int first, int count, double* y) const {
    for (int k = 1; k < count; ++k) {
        const int row = first + k;
        const int length = std::min(k, envLen(row));
        y[k] -= dotProduct(envelope.data() + envelopeAt(row, row - length), y + k - length, length);
    }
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
