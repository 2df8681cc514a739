#pragma once

#include "system/Envelope.h"
#include "system/cholesky/BlockPartition.h"

#include <cstddef>
#include <span>

namespace velmora {

/// The lower triangle of a sparse symmetric matrix, stored with room for its fill and factored in
/// place into L·D·Lᵀ. Rows and columns are elimination positions.
///
/// Within its own block a row holds an envelope that ends before the diagonal. In each earlier
/// block that it reaches it holds a segment, from its first column there to the block's end.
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
    Run find(int row, int column);

    /// The numeric factorisation; false, after a message, at a zero pivot.
    bool pfsfct();
    /// Solves L·D·Lᵀ·y = x in place.
    void symSparseSolve(double* x) const;
    /// D, once factored.
    std::span<const double> pivots() const { return diag; }

private:
    struct OffDiagSegment {
        int row;
        int firstCol;
        int length;
        int nextInBlock; ///< the segment of the next row that reaches the same block
        std::size_t offset;
    };
    static constexpr int endOfChain = -1;

    int envLen(int row) const { return static_cast<int>(rowEnvelope[row + 1] - rowEnvelope[row]); }
    /// The envelope of a row from one of its columns on.
    std::size_t envelopeAt(int row, int column) const {
        return rowEnvelope[row + 1] - (row - column);
    }

    Strip<double> envelopeOf(int row) {
        return {row - envLen(row), envelope.data() + rowEnvelope[row]};
    }
    auto rowsOfL() {
        return [this](int row) { return envelopeOf(row); };
    }
    Strip<double> valuesOf(const OffDiagSegment& segment) {
        return {segment.firstCol, &segmentValues[segment.offset]};
    }

    void scaleRow(int row, Strip<double> entries, int end);
    bool pfefct(int block);
    void substituteSegments(int block);
    void updateLaterRows(int block, int first, int end);
    void subtractFromRow(int place, const double* products);

    BlockPartition blocks;
    std::vector<double> diag;
    std::vector<double> envelope;
    std::vector<std::size_t> rowEnvelope;    ///< where each row's envelope starts, then the end
    std::vector<OffDiagSegment> segmentList; ///< by row, then by column
    std::vector<int> rowSegments;            ///< each row's first segment, then the end
    std::vector<int> blockChain;             ///< the first segment that lies in each block
    std::vector<double> segmentValues;

    // The work space of the factorisation
    PanelSubstitution substitutePanel;
    std::vector<Strip<double>> strips;
    /// The segments that reach the columns being eliminated, and their rows.
    std::vector<int> frontSegments, frontRows;
    /// Those columns of L·D and of L, a segment after the other, and some of their products.
    std::vector<double> frontLD, frontL, frontProducts;
};

} // namespace velmora
