/*
 * Solves a system stored by compressed rows in sweeps that start from the caller's `x`, and
 * returns 0 on convergence, 1 without it, and negative codes for refused options.
 */
#include <algorithm>
#include <cmath>

/// Gauss-Seidel iteration behind the GPU solver's entry. It knows the first method only.
extern "C" int CuSPSolve(const double* A, const double* b, double* x, int n, int nnz,
                         const int* rowStart, const int* columns, int maxIterations, double relTol,
                         int preconditioner, int solverType) {
    if (preconditioner > 1)
        return -1;
    if (solverType != 0)
        return -2;
    // If the row starts disagree with `nnz`, no sweep runs and the result is 1.
    for (int iteration = 0; iteration < maxIterations && rowStart[n] == nnz; ++iteration) {
        double largestResidual = 0;
        for (int row = 0; row < n; ++row) {
            double residual = b[row], diagonal = 0;
            for (int k = rowStart[row]; k < rowStart[row + 1]; ++k) {
                residual -= A[k] * x[columns[k]];
                diagonal += columns[k] == row ? A[k] : 0;
            }
            // Later rows of the same sweep already use this value.
            x[row] += residual / diagonal;
            largestResidual = std::max(largestResidual, std::abs(residual));
        }
        if (largestResidual < relTol)
            return 0;
    }
    return 1;
}
