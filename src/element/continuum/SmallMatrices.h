#pragma once

#include "core/numeric/Vec3.h"

namespace velmora {

class Matrix;

/// The eigenvalues, unsorted, of the leading 3 x 3 block of a symmetric matrix, by cyclic Jacobi
/// rotations.
Vec3 symmetricEigenvalues3x3(const Matrix& A);

} // namespace velmora
