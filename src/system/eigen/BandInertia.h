#pragma once

#include <optional>
#include <vector>

namespace velmora {

/// Factors a symmetric band matrix as L·D·Lᵀ without pivoting, in place: `band` holds its lower
/// band by columns, entry (i, j) with i ≥ j at i - j + j·(width + 1), and `rowScale` the largest
/// magnitude of each row before the factor. By Sylvester's law of inertia the negative pivots are
/// as many as the negative eigenvalues; nothing where a pivot cancels its row to round-off, when it
/// has the sign of that round-off, or is not finite. L takes the band below the diagonal, D the
/// diagonal.
/// Whether a pivot of a factor without pivoting is finite and stands above the round-off of its
/// row, `rowScale` being the largest magnitude of the row before the factor, so that its sign is
/// that of the matrix.
bool isTrustedPivot(double pivot, double rowScale);

std::optional<int> countNegativePivots(std::vector<double>& band, int size, int width,
                                       const std::vector<double>& rowScale);

} // namespace velmora
