#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

namespace velmora {

/// An orthonormal basis of the space that the columns of `columns` span: its left singular vectors
/// whose singular values round-off of the largest leaves above 0, so that columns that repeat one
/// another count once. No columns where the decomposition fails.
Matrix orthonormalColumnBasis(Matrix columns);

/// The left singular vectors of `columns`, one for each of the smaller of its dimensions, and
/// their singular values in descending order; false where the decomposition fails.
bool leftSingularVectors(Matrix columns, Matrix& left, Vector& singular);

} // namespace velmora
