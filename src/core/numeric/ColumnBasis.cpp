#include "core/numeric/ColumnBasis.h"

#include "core/numeric/Lapack.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

bool leftSingularVectors(Matrix columns, Matrix& left, Vector& singular) {
    const int n = columns.noRows(), m = columns.noCols(), one = 1;
    const int width = std::min(n, m);
    singular = Vector(width);
    left = Matrix(n, width);
    if (width == 0)
        return true;
    // A force at one equation, as that of a support held by a multiplier: its own size, and the
    // unit that the decomposition gives it, without the decomposition's set-up, which cost the
    // building of twelve rigid floors 186 of them a call.
    if (n == 1 && m == 1 && std::isfinite(columns(0, 0))) {
        singular(0) = std::abs(columns(0, 0));
        left(0, 0) = 1.0;
        return true;
    }
    double noRightVectors = 0.0, optimal = 0.0;
    int lwork = -1, info = 0;
    dgesvd_("S", "N", &n, &m, columns.data(), &n, singular.data(), left.data(), &n, &noRightVectors,
            &one, &optimal, &lwork, &info);
    lwork = std::max(static_cast<int>(optimal), 5 * std::max(n, m));
    Vector work(lwork);
    dgesvd_("S", "N", &n, &m, columns.data(), &n, singular.data(), left.data(), &n, &noRightVectors,
            &one, work.data(), &lwork, &info);
    return info == 0;
}

Matrix orthonormalColumnBasis(Matrix columns) {
    const int n = columns.noRows(), m = columns.noCols();
    Matrix left;
    Vector singular;
    if (!leftSingularVectors(std::move(columns), left, singular))
        return Matrix(n, 0);
    if (singular.Size() == 0)
        return Matrix(n, 0);
    const double roundOff = std::max(n, m) * std::numeric_limits<double>::epsilon() * singular(0);
    const int rank = static_cast<int>(std::count_if(singular.begin(), singular.end(),
                                                    [roundOff](double s) { return s > roundOff; }));
    Matrix basis(n, rank);
    std::copy_n(left.data(), static_cast<std::size_t>(n) * rank, basis.data());
    return basis;
}

} // namespace velmora
