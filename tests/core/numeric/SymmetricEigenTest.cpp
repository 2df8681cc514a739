#include "core/numeric/SymmetricEigen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace velmora {
namespace {

constexpr double eps = std::numeric_limits<double>::epsilon();

Matrix randomSymmetric(int size, std::mt19937_64& random) {
    std::uniform_real_distribution<double> entry(-1.0, 1.0);
    Matrix matrix(size, size);
    for (int j = 0; j < size; ++j)
        for (int i = 0; i <= j; ++i)
            matrix(i, j) = matrix(j, i) = entry(random);
    return matrix;
}

// The rotations give the QR algorithm's eigenvalues ascending, and vectors that are orthonormal
// and leave residuals of round-off, over matrices of one to five rows.
TEST(SymmetricEigenOfFew, AgreesWithTheQrAlgorithm) {
    std::mt19937_64 random(7);
    for (int size = 1; size <= 5; ++size)
        for (int trial = 0; trial < 50; ++trial) {
            const Matrix matrix = randomSymmetric(size, random);
            Matrix vectors = matrix, reference = matrix;
            Vector values, referenceValues;
            ASSERT_TRUE(symmetricEigenOfFew(vectors, values));
            ASSERT_TRUE(symmetricEigen(reference, referenceValues));
            for (int k = 0; k < size; ++k) {
                EXPECT_NEAR(values(k), referenceValues(k), 1e2 * eps) << size << " " << trial;
                for (int l = 0; l < size; ++l) {
                    double product = 0.0;
                    for (int i = 0; i < size; ++i)
                        product += vectors(i, k) * vectors(i, l);
                    EXPECT_NEAR(product, k == l ? 1.0 : 0.0, 1e2 * eps);
                }
                for (int i = 0; i < size; ++i) {
                    double residual = -values(k) * vectors(i, k);
                    for (int j = 0; j < size; ++j)
                        residual += matrix(i, j) * vectors(j, k);
                    EXPECT_NEAR(residual, 0.0, 1e2 * eps);
                }
            }
        }
}

// Of a graded matrix the small eigenvalue keeps the digits of its entries, where the QR
// algorithm's lies within ε of the largest: [[1, 1e-11], [1e-11, 1e-20]] has 1e-20 - 1e-22 to
// first order.
TEST(SymmetricEigenOfFew, KeepsTheDigitsOfAGradedMatrix) {
    Matrix matrix(2, 2);
    matrix(0, 0) = 1.0;
    matrix(0, 1) = matrix(1, 0) = 1e-11;
    matrix(1, 1) = 1e-20;
    Vector values;
    ASSERT_TRUE(symmetricEigenOfFew(matrix, values));
    // λ₁·λ₂ = det, λ₁ + λ₂ = trace: λ₁ = det / λ₂ with λ₂ = 1 + 1e-22 to the digits.
    const double determinant = 1e-20 - 1e-22, large = 1.0 + 1e-22;
    EXPECT_NEAR(values(0), determinant / large, 1e1 * eps * 1e-20);
    EXPECT_DOUBLE_EQ(values(1), large);
}

TEST(SymmetricEigenOfFew, RefusesAnEntryThatIsNotFinite) {
    Matrix matrix(2, 2);
    matrix(0, 0) = 1.0;
    matrix(0, 1) = matrix(1, 0) = std::numeric_limits<double>::quiet_NaN();
    Vector values;
    EXPECT_FALSE(symmetricEigenOfFew(matrix, values));
    matrix(0, 1) = matrix(1, 0) = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(symmetricEigenOfFew(matrix, values));
}

} // namespace
} // namespace velmora
