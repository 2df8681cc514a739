/*
 * Finds the three eigenvalues by rotating away one off-diagonal term at a time until their
 * absolute sum is negligible.
 */
#include "element/continuum/SmallMatrices.h"

#include "core/Matrix.h"

namespace velmora {

Vec3 symmetricEigenvalues3x3(const Matrix& A) {
    constexpr double tolerance = 1e-8;
    constexpr int maxSweeps = 50;
    constexpr int selectiveSweeps = 3; // these rotate only the larger couplings

    Vec3 d(A(0, 0), A(1, 1), A(2, 2));
    Vec3 e(A(0, 1), A(1, 2), A(2, 0)); // e[p] couples p with the next
    for (int sweep = 0; sweep < maxSweeps; ++sweep) {
        const double sum = std::abs(e[0]) + std::abs(e[1]) + std::abs(e[2]);
        // The limit is absolute, not relative to the matrix. Written this way, the test also stops
        // on NaN.
        if (!(sum > tolerance))
            break;
        const double threshold = sweep < selectiveSweeps ? 0.011 * sum : 0;
        for (int p = 0; p < 3; ++p) {
            const int q = (p + 1) % 3;
            const int r = (p + 2) % 3;
            if (std::abs(e[p]) <= threshold)
                continue;
            const double u = (d[q] - d[p]) / e[p];
            // The smaller root for the rotation's tangent, so |t| is at most 1. Equal diagonals
            // with e = 1 give u = 0 and t = -1, hence d + 1 and d - 1.
            const double t = (u > 0 ? 2 : -2) / (std::abs(u) + std::hypot(u, 2));
            const double c = 1 / std::hypot(t, 1);
            const double s = t * c;
            d[p] -= t * e[p];
            d[q] += t * e[p];
            // Both remaining couplings need the values from before the rotation.
            const Vec3 before = e;
            e[p] = 0;
            e[q] = c * before[q] + s * before[r];
            e[r] = c * before[r] - s * before[q];
        }
    }
    return d;
}

} // namespace velmora
