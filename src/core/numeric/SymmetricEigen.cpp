#include "core/numeric/SymmetricEigen.h"

#include "core/numeric/Lapack.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace velmora {

bool symmetricEigen(Matrix& matrix, Vector& values, bool withVectors) {
    const int size = matrix.noRows();
    const char* job = withVectors ? "V" : "N";
    int lwork = -1, info = 0;
    double optimal = 0.0;
    values.resize(size);
    dsyev_(job, "U", &size, matrix.data(), &size, values.data(), &optimal, &lwork, &info);
    lwork = std::max(3 * size - 1, static_cast<int>(optimal));
    Vector work(lwork);
    dsyev_(job, "U", &size, matrix.data(), &size, values.data(), work.data(), &lwork, &info);
    return info == 0;
}

namespace {

/// The largest entry of a matrix that dsyevx solves as it stands, and the tolerance with it.
constexpr int largestGradedExponent = 250;

double largestEntry(const Matrix& matrix) {
    double largest = 0.0;
    for (const double entry : matrix)
        largest = std::max(largest, std::abs(entry));
    return largest;
}

} // namespace

bool gradedScaleChanges(const Matrix& matrix) {
    return largestEntry(matrix) > std::ldexp(1.0, largestGradedExponent);
}

bool symmetricEigenGraded(Matrix& matrix, Vector& values, bool scaled) {
    const int size = matrix.noRows();
    values.resize(size);
    if (size == 0)
        return true;
    // dsyevx scales a matrix whose largest entry lies beyond some 8e76 down to that size, and its
    // tolerance with it, which beyond some 1e93 falls to 0, where bisection takes ε times the
    // largest instead: beside a bar of 1e300 a chain's highest mode below it, 21.51388, came out
    // 0. Scaled here by a power of 2, exactly, the matrix is not scaled again, and the tolerance
    // stays that of the entries.
    const double largest = largestEntry(matrix);
    const int exponent = scaled && largest > std::ldexp(1.0, largestGradedExponent)
                             ? std::ilogb(largest) - largestGradedExponent + 1
                             : 0;
    if (exponent != 0)
        for (double& entry : matrix)
            entry = std::ldexp(entry, -exponent);
    const double unusedBound = 0.0, relative = 2.0 * std::numeric_limits<double>::min();
    const int first = 1;
    int numFound = 0, info = 0, lwork = -1;
    double optimal = 0.0;
    Matrix vectors(size, size);
    std::vector<int> iwork(5 * static_cast<std::size_t>(size)), ifail(size);
    dsyevx_("V", "A", "U", &size, matrix.data(), &size, &unusedBound, &unusedBound, &first, &size,
            &relative, &numFound, values.data(), vectors.data(), &size, &optimal, &lwork,
            iwork.data(), ifail.data(), &info);
    lwork = std::max(8 * size, static_cast<int>(optimal));
    Vector work(lwork);
    dsyevx_("V", "A", "U", &size, matrix.data(), &size, &unusedBound, &unusedBound, &first, &size,
            &relative, &numFound, values.data(), vectors.data(), &size, work.data(), &lwork,
            iwork.data(), ifail.data(), &info);
    if (info != 0 || numFound != size)
        return false;
    for (double& value : values)
        value = std::ldexp(value, exponent);
    matrix = std::move(vectors);
    return true;
}

} // namespace velmora
