#pragma once

#include "system/Envelope.h"
#include "system/FactorArray.h"
#include "system/cholesky/BlockPartition.h"

#include <cstddef>
#include <span>

namespace velmora {

/// The lower triangle of a sparse symmetric matrix, stored with room for its fill and factored in
/// place into L·D·Lᵀ. Rows and columns are elimination positions.
///
/// Within its own block a row holds an envelope that ends before the diagonal. In each earlier
/// block that it reaches it holds a segment, from its first column there to the block's end. The
/// segments in a block lie together, row after row, each in a row as wide as the block, whose
/// entries before the segment stay zero.
///
/// The factorisation takes a block at a time, as a supernode: the block's own rows are written out
/// in full, and factored with the later rows that reach it, where they lie, with dense matrix
/// products; then the later rows lose their products over those columns. The substitutions go a
/// block at a time, which streams the storage, and take any number of vectors at once.
class SparseCholesky {
public:
    /// The symbolic phase: finds the structure of the factor and makes its zeroed storage.
    void symFactorization(const Graph& graph, BlockPartition partition);

    const BlockPartition& partition() const { return blocks; }
    void zero();
    /// An unbroken run of a row's stored entries, up to the column `end`.
    struct Run : Strip<double> {
        int end;

        bool holds(int column) const { return column >= first && column < end; }
    };
    /// The run with the entry (row, column), column ≤ row; one without it outside the structure.
    /// The search of the row's segments begins at `from`, which is left at the run found, so that
    /// a row's columns taken in increasing order are found in one pass; 0 begins the row.
    Run find(int row, int column, int& from);

    /// The numeric factorisation; false, after a message, at a zero pivot, or without one at a
    /// pivot that kept only round-off of its diagonal unless `refuseRoundOff` is false.
    /// With `raiseRoundOff`, a pivot that keeps only round-off of its diagonal, zero too, is
    /// raised to that.
    bool pfsfct(bool refuseRoundOff = true, bool raiseRoundOff = false);
    /// The position whose pivot the last factorisation refused, or -1.
    int refusedPosition() const { return refused; }
    bool refusedForRoundOff() const { return refusedRoundOff; }
    /// That pivot, and the diagonal of A that it began with.
    double refusedPivot() const { return refusedValue; }
    double assembledDiagonal(int position) const { return assembled[position]; }
    /// Solves L·D·Lᵀ·y = x in place for `numVectors` vectors at once, which lie position by
    /// position: the values of a position are consecutive. Each entry of L is read once for all.
    void symSparseSolve(double* x, int numVectors = 1) const;
    /// D, once factored.
    std::span<const double> pivots() const { return diag; }

private:
    struct OffDiagSegment {
        int row;
        int firstCol;
        int length;
        std::size_t offset;
    };
    /// A row that reaches a later block than its own, and its segment there.
    struct LaterRow {
        int row;
        int firstCol;
        int segment;
    };

    int width(int block) const { return blocks.blockStart[block + 1] - blocks.blockStart[block]; }
    int numLaterRows(int block) const { return blockChain[block + 1] - blockChain[block]; }
    /// The values of the block's later rows, row after row, each from the block's first column.
    double* laterValuesOf(int block) { return segmentValues.data() + laterValues[block]; }
    int envLen(int row) const { return static_cast<int>(rowEnvelope[row + 1] - rowEnvelope[row]); }
    /// The envelope of a row from one of its columns on.
    std::size_t envelopeAt(int row, int column) const {
        return rowEnvelope[row + 1] - (row - column);
    }

    Strip<double> envelopeOf(int row) {
        return {row - envLen(row), envelope.data() + rowEnvelope[row]};
    }
    Strip<double> valuesOf(const OffDiagSegment& segment) {
        return {segment.firstCol, &segmentValues[segment.offset]};
    }
    const double* envelopeValues(int row) const { return envelope.data() + rowEnvelope[row]; }

    double* panelRow(int place, int width) {
        return &panel[static_cast<std::size_t>(place) * width];
    }
    void findStructure(const Graph& graph);
    bool splitThinBlocks();
    void reserveWorkSpace();
    void gatherPanel(int block);
    bool factorPanel(int block);
    void scatterPanel(int block);
    void updateLaterRows(int block);
    void subtractFromRow(int place, int from, int to, const double* products);
    bool acceptsPivot(int block, int row);

    BlockPartition blocks;
    std::vector<double> diag;
    std::vector<double> assembled; ///< the diagonal before the factorisation
    int refused = -1;
    double refusedValue = 0;
    bool refusedRoundOff = false;
    bool refusingRoundOff = true;
    bool raisingRoundOff = false;
    /// Nothing has been written since the storage was zeroed, which spares zeroing it again.
    bool isZero = false;
    ResidentFactorArray<double> envelope;
    std::vector<std::size_t> rowEnvelope;    ///< where each row's envelope starts, then the end
    std::vector<OffDiagSegment> segmentList; ///< by row, then by column
    std::vector<int> rowSegments;            ///< each row's first segment, then the end
    /// The later rows that reach each block, block after block, in increasing order.
    std::vector<LaterRow> laterRows;
    std::vector<int> blockChain; ///< where each block's later rows begin, then the end
    /// Where the values of each block's later rows begin, then the end.
    std::vector<std::size_t> laterValues;
    ResidentFactorArray<double> segmentValues;

    // The work space of the factorisation
    /// The rows of the block being factored that lie in later blocks, and their segments there.
    std::vector<int> frontRows, frontSegments;
    /// The end of the run of consecutive rows of the front from each on.
    std::vector<int> runEnd;
    /// Where the next update of each of those rows goes: the segment that reaches its column, or
    /// the end of the row's segments for its envelope and pivot.
    std::vector<int> nextSegment;
    /// The block's columns in full, row after row: its own rows, then `frontRows`.
    ResidentFactorArray<double> panel;
    int panelHeight = 0;
    struct {
        std::size_t panel = 0, kept = 0, products = 0, width = 0;
    } workSizes;
    /// Columns of L·D; and products that are taken from later rows, zero while they are not in use.
    FactorArray<double> frontLD, frontProducts;
    /// The pivots of the block's columns, side by side.
    FactorArray<double> blockPivots;
};

} // namespace velmora
