#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

namespace velmora {

/// The eigenvalues of the symmetric `matrix`, of its upper triangle, ascending, by the QR algorithm
/// (dsyev), and where `withVectors` its eigenvectors in its place; false where LAPACK fails.
bool symmetricEigen(Matrix& matrix, Vector& values, bool withVectors = true);

/// As `symmetricEigen`, by bisection of the tridiagonal form reduced from the last column to the
/// relative accuracy that its entries give (dsyevx): where the matrix is graded, its order of the
/// largest diagonal last, the eigenvalues far below the largest keep the digits that the QR
/// algorithm's round-off of some ε times the largest takes.
bool symmetricEigenGraded(Matrix& matrix, Vector& values);

} // namespace velmora
