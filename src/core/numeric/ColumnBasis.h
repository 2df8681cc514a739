#pragma once

#include "core/Matrix.h"

namespace velmora {

/// An orthonormal basis of the space that the columns of `columns` span: its left singular vectors
/// whose singular values round-off of the largest leaves above 0, so that columns that repeat one
/// another count once. No columns where the decomposition fails.
Matrix orthonormalColumnBasis(Matrix columns);

} // namespace velmora
