#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

#include <vector>

namespace velmora {

/// Operations on one square matrix, kept with their results: the lower Cholesky factor and its
/// inverse, the inverse, the product of the diagonal (the "trace"), and chosen eigenpairs of the
/// symmetric matrix in ascending order (modes counted from 1).
class MatrixOperations {
public:
    explicit MatrixOperations(Matrix matrix);

    /// Cholesky-Banachiewicz, reading the lower triangle; warns of radicands or pivots below
    /// 1e-8. -1 for a negative radicand or a zero pivot.
    int computeLowerCholesky();
    int computeCholeskyAndItsInverse();
    /// Gauss-Jordan without pivoting; -1 at a zero pivot.
    int computeInverse();
    /// -1 for a matrix that is not square.
    int computeTrace();
    double getTrace() const { return trace; }
    const Matrix& getLowerCholesky() const { return lowerCholesky; }
    /// The row at which the last Cholesky factorisation found the matrix not positive definite,
    /// or -1.
    int getNotPositiveDefiniteRow() const { return notPositiveDefiniteRow; }
    const Matrix& getInverseLowerCholesky() const { return inverseLowerCholesky; }
    const Matrix& getInverse() const { return inverse; }

    /// Eigenpairs of the modes lowerMode ... upperMode; 0, or LAPACK's failure.
    int performEigenAnalysis(int lowerMode, int upperMode);
    double getEigenvalue(int mode) const;
    /// Valid until the next call.
    const Vector& getEigenVector(int mode);

private:
    int cholesky(const char* operation);

    Matrix matrix, lowerCholesky, inverseLowerCholesky, inverse;
    double trace = 0.0;
    int lowerMode = 1, upperMode = 0, numModes;
    int notPositiveDefiniteRow = -1;
    std::vector<double> eigenvalues, eigenvectors;
    Vector eigenvector;
};

} // namespace velmora
