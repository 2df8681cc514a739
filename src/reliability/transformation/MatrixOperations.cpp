/*
 * Factors, inverts and analyses one matrix that the object owns, leaving each outcome in a member
 * for the getters to hand out. One Cholesky routine serves both public factorisations; the inverse
 * of the factor is built from it, whereas the full inverse runs its own elimination on a work
 * matrix. After a negative return the matching members may be partly filled, so the code is to be
 * checked before they are read. The eigenvalue part passes the upper triangle to LAPACK and
 * remembers which modes were asked for.
 */
#include "reliability/transformation/MatrixOperations.h"

#include "core/Error.h"
#include "core/numeric/Lapack.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
constexpr double nearlySingular = 1e-8;
}

// The member matrix is declared first in the class, so it already holds the moved argument when
// the other members take their sizes from it; given must not be read after the move.
MatrixOperations::MatrixOperations(Matrix given)
    : matrix(std::move(given)), lowerCholesky(matrix.noRows(), matrix.noCols()),
      inverseLowerCholesky(matrix.noRows(), matrix.noCols()),
      inverse(matrix.noRows(), matrix.noCols()), numModes(matrix.noRows()) {}

// Fills L row by row, each entry from those left of it and the rows above. For rows (4, 2) and (2,
// 5): L(0,0) = 2, L(1,0) = 2/2 = 1, L(1,1) = sqrt(5 - 1) = 2. A zero radicand in the last row
// still returns 0, since no later row divides by it.
int MatrixOperations::cholesky(const char* operation) {
    const int n = matrix.noRows();
    if (matrix.noCols() != n)
        return fail(-1, "MatrixOperations::", operation, "() - the matrix is not square.", "\n");
    auto warn = [operation] {
        report("WARNING: MatrixOperations::", operation, "()", "\n",
               " ... matrix may be close to singular. ", "\n");
    };
    Matrix& L = lowerCholesky;
    L.Zero();
    // Reset on each run, so that -1 after a failure tells a zero pivot from a negative radicand.
    notPositiveDefiniteRow = -1;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < i; ++j) {
            if (std::fabs(L(j, j)) < nearlySingular)
                warn();
            if (L(j, j) == 0.0)
                return fail(-1, "MatrixOperations::", operation, "() - zero pivot in row ", j, ".",
                            "\n");
            double sum = matrix(i, j);
            for (int k = 0; k < j; ++k)
                sum -= L(i, k) * L(j, k);
            L(i, j) = sum / L(j, j);
        }
        double radicand = matrix(i, i);
        for (int k = 0; k < i; ++k)
            radicand -= L(i, k) * L(i, k);
        // The threshold meets the radicand here but its root in the pivot test above: a radicand
        // of 1e-10 warns here, while its root 1e-5 passes there.
        if (radicand < nearlySingular)
            warn();
        // A NaN fails both comparisons with numbers, so it needs its own test to be stopped before
        // the root.
        if (radicand < 0.0 || std::isnan(radicand)) {
            notPositiveDefiniteRow = i;
            return fail(-1, "MatrixOperations::", operation,
                        "() - the matrix is not positive definite (row ", i, ").", "\n");
        }
        L(i, i) = std::sqrt(radicand);
    }
    return 0;
}

int MatrixOperations::computeLowerCholesky() {
    return cholesky("computeLowerCholesky");
}

// K = L^-1 by forward substitution, row by row.
int MatrixOperations::computeCholeskyAndItsInverse() {
    constexpr const char* operation = "computeCholeskyAndItsInverse";
    if (cholesky(operation) < 0)
        return -1;
    const int n = matrix.noRows();
    const Matrix& L = lowerCholesky;
    Matrix& K = inverseLowerCholesky;
    K.Zero();
    for (int i = 0; i < n; ++i) {
        // Catches the zero that the factorisation lets through in the last row, as for a 2 by 2
        // matrix of ones, where L(1,1) = 0.
        if (L(i, i) == 0.0)
            return fail(-1, "MatrixOperations::", operation, "() - zero pivot in row ", i, ".",
                        "\n");
        if (std::fabs(L(i, i)) < nearlySingular)
            report("WARNING: MatrixOperations::", operation, "()", "\n",
                   " ... matrix may be close to singular. ", "\n");
        K(i, i) = 1.0 / L(i, i);
        // Needs the rows of K above i complete. With L rows (2, 0) and (1, 2), K(1,0) = -(1 * 0.5)
        // / 2 = -0.25.
        for (int j = 0; j < i; ++j) {
            double sum = 0.0;
            for (int k = j; k < i; ++k)
                sum += L(i, k) * K(k, j);
            K(i, j) = -sum / L(i, i);
        }
    }
    return 0;
}

int MatrixOperations::computeInverse() {
    const int n = matrix.noRows();
    if (matrix.noCols() != n)
        return fail(-1, "MatrixOperations::computeInverse() - the matrix is not square.", "\n");
    // The left half takes the matrix, the right half the identity; only its ones are written, so
    // the rest counts on a new Matrix starting at zero.
    Matrix work(n, 2 * n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            work(i, j) = matrix(i, j);
        work(i, n + i) = 1.0;
    }
    for (int i = 0; i < n; ++i) {
        const double pivot = work(i, i);
        // Rows are not exchanged, so a zero on the diagonal ends the run even for an invertible
        // matrix with rows (0, 1) and (1, 0).
        if (pivot == 0.0 || !std::isfinite(pivot))
            return fail(-1, "MatrixOperations::computeInverse() - zero pivot in row ", i, ".",
                        "\n");
        for (int c = i; c < 2 * n; ++c)
            work(i, c) /= pivot;
        for (int j = i + 1; j < n; ++j) {
            const double factor = work(j, i);
            for (int c = i; c < 2 * n; ++c)
                work(j, c) -= factor * work(i, c);
        }
    }
    // The left half is now upper triangular with ones on its diagonal; clearing the entries above
    // them, from the last row up, turns the right half into the inverse.
    for (int i = n - 1; i > 0; --i)
        for (int j = i - 1; j >= 0; --j) {
            const double factor = work(j, i);
            for (int c = i; c < 2 * n; ++c)
                work(j, c) -= factor * work(i, c);
        }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            inverse(i, j) = work(i, n + j);
    return 0;
}

int MatrixOperations::computeTrace() {
    if (matrix.noRows() != matrix.noCols())
        return fail(-1, "MatrixOperations::computeTrace() - can not", "\n",
                    " compute the trace of a non-quadratic matrix.", "\n");
    // Starts at 1 because the entries are multiplied: a diagonal of 2, 3, 4 leaves 24.
    trace = 1.0;
    for (int i = 0; i < matrix.noRows(); ++i)
        trace *= matrix(i, i);
    return 0;
}

int MatrixOperations::performEigenAnalysis(int lower, int upper) {
    const int n = matrix.noRows();
    if (n == 0)
        fatalError("error, Hessian does not exist in MatrixOperator::performEigenAnalysis !", "\n");
    if (matrix.noCols() != n)
        fatalError("MatrixOperations::performEigenAnalysis wrong. m!=n", "\n");
    lowerMode = lower;
    upperMode = upper;
    // An empty range counts as success. Nothing is computed, and older eigenvalues stay out of
    // reach because no mode fits the range.
    if (upper < lower) {
        numModes = 0;
        return 0;
    }
    if (lower < 1 || upper > n)
        return fail(-1, "MatrixOperations::performEigenAnalysis() - modes ", lower, " to ", upper,
                    " are outside 1 to ", n, ".", "\n");
    numModes = std::min(n, upper - lower + 1);
    eigenvalues.assign(static_cast<std::size_t>(n), 0.0);
    eigenvector.resize(n);
    eigenvectors.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(numModes), 0.0);

    // The upper triangle in band storage with the full bandwidth.
    const std::size_t size = static_cast<std::size_t>(n);
    std::vector<double> band(size * size, 0.0), q(size * size), work(7 * size);
    std::vector<int> iwork(5 * size), ifail(size);
    // Entry (i, j) goes to row n - 1 + i - j of column j: for n = 3, entry (0, 2) lands at 2 + 0 -
    // 2 + 6 = 6.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i)
            band[static_cast<std::size_t>((n - 1) + i - j + j * n)] = matrix(i, j);
    const int kd = n - 1;
    // With range "I" dsbevx selects by index and does not read vl and vu; a tolerance that is not
    // positive asks for its default.
    const double vl = 0.0, vu = 1.0, abstol = -1.0;
    int found = 0, info = 0;
    dsbevx_("V", "I", "U", &n, &kd, band.data(), &n, q.data(), &n, &vl, &vu, &lower, &upper,
            &abstol, &found, eigenvalues.data(), eigenvectors.data(), &n, work.data(), iwork.data(),
            ifail.data(), &info, 1, 1, 1);
    if (info < 0)
        return fail(info, "Hessian::performEigenAnalysis() -- invalid argument number ", -info,
                    " passed to LAPACK dsbevx\n");
    // The sign is turned so that this failure, too, is a negative return.
    if (info > 0)
        return fail(-info, "Hessian::performEigenAnalysis() -- LAPACK dsbevx returned error code ",
                    info, "\n");
    if (found < numModes) {
        report("Hessian::performEigenAnalysis() -- LAPACK dsbevx only computed ", found,
               " eigenvalues, ", numModes, "were requested\n");
        numModes = found;
    }
    return 0;
}

double MatrixOperations::getEigenvalue(int mode) const {
    if (mode < lowerMode || mode > upperMode)
        return fail(0, "Hessian::getEigenvalue() -- mode ", mode, " is out of range (1 - ",
                    numModes, ")\n");
    if (eigenvalues.empty())
        return fail(0, "Hessian::getEigenvalue() -- eigenvalues not yet computed\n");
    return eigenvalues[static_cast<std::size_t>(mode - lowerMode)];
}

const Vector& MatrixOperations::getEigenVector(int mode) {
    const int n = matrix.noRows();
    if (eigenvector.Size() != n)
        eigenvector.resize(n);
    // Cleared first, so that a refused mode yields a zero vector rather than the one of the last
    // call.
    eigenvector.Zero();
    if (mode < lowerMode || mode > upperMode || mode - lowerMode >= numModes) {
        report("Hessian::getEigenVector() -- mode ", mode, " is out of range (1 - ", numModes,
               ")\n");
        return eigenvector;
    }
    if (eigenvectors.empty()) {
        report("Hessian::getEigenVector() -- eigenvectors not yet computed\n");
        return eigenvector;
    }
    const std::size_t column = static_cast<std::size_t>(mode - lowerMode);
    for (int k = 0; k < n; ++k)
        eigenvector(k) =
            eigenvectors[column * static_cast<std::size_t>(n) + static_cast<std::size_t>(k)];
    return eigenvector;
}

} // namespace velmora
