#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

namespace velmora {

/// The eigenvalues of the symmetric `matrix`, of its upper triangle, ascending, by the QR algorithm
/// (dsyev), and where `withVectors` its eigenvectors in its place; false where LAPACK fails.
bool symmetricEigen(Matrix& matrix, Vector& values, bool withVectors = true);

/// As `symmetricEigen` with vectors, for a matrix of a few rows, by cyclic Jacobi rotations: each
/// rotation is backward stable, and the sweeps stop where every coupling lies within ε of the
/// geometric mean of its two diagonals, which leaves each eigenvalue the relative accuracy of
/// its entries. For two or three rows it takes some tenth of the instructions of the QR algorithm,
/// whose reduction and queries of the machine's constants outweigh the arithmetic. False where
/// an entry is not finite or the sweeps do not settle.
bool symmetricEigenOfFew(Matrix& matrix, Vector& values);

/// As `symmetricEigen`, by bisection of the tridiagonal form reduced from the last column to the
/// relative accuracy that its entries give (dsyevx): where the matrix is graded, its order of the
/// largest diagonal last, the eigenvalues far below the largest keep the digits that the QR
/// algorithm's round-off of some ε times the largest takes. LAPACK scales a matrix whose largest
/// entry lies beyond some 8e76 to that size, and the tolerance with it, which beyond some 1e93
/// falls to 0, where bisection works to ε times the largest: `scaled`, the matrix is scaled by a
/// power of 2 first, exactly, and keeps the tolerance of its entries. The two differ where
/// round-off of a stiffness ate a motion: the relative bisection gives the rounded matrix's
/// eigenvalue of it, which may lie anywhere below ε times the largest, and the other puts it at
/// round-off of it, which each solution's check judges. A coordinate whose couplings shift none of
/// the others beyond ε² of them is taken apart where it lies some 1e100 above them, and where
/// `anyGap` whatever the gap; where `belowRoundOff`, whatever the gap too, where it shifts none
/// of them beyond their round-off.
bool symmetricEigenGraded(Matrix& matrix, Vector& values, bool scaled = false, bool anyGap = false,
                          bool belowRoundOff = false);

/// Whether `symmetricEigenGraded` of `matrix` scaled is another solution than as it stands.
bool gradedScaleChanges(const Matrix& matrix);

} // namespace velmora
