#pragma once

#include "system/cholesky/BlockPartition.h"

#include <cstddef>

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
    /// The entry (row, column), column ≤ row; none outside the structure.
    double* find(int row, int column);

    /// The numeric factorisation; false, after a message, at a zero pivot.
    bool pfsfct();
    /// Solves L·D·Lᵀ·y = x in place.
    void symSparseSolve(double* x) const;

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

    void scaleRow(int row, int firstCol, double* entries, int length);
    void updateFromSegment(const OffDiagSegment& segment, int block);
    bool pfefct(int block);
    void forwardInBlock(int first, int count, double* y) const;

    BlockPartition blocks;
    std::vector<double> diag;
    std::vector<double> envelope;
    std::vector<std::size_t> rowEnvelope;    ///< where each row's envelope starts, then the end
    std::vector<OffDiagSegment> segmentList; ///< by row, then by column
    std::vector<int> rowSegments;            ///< each row's first segment, then the end
    std::vector<int> blockChain;             ///< the first segment that lies in each block
    std::vector<double> segmentValues;
};

} // namespace velmora
