#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

namespace velmora {

/// The eigenvalues of the symmetric `matrix`, of its upper triangle, ascending, by the QR algorithm
/// (dsyev), and where `withVectors` its eigenvectors in its place; false where LAPACK fails.
bool symmetricEigen(Matrix& matrix, Vector& values, bool withVectors = true);

} // namespace velmora
