/*
 * Checks the correlation that two variables need in standard normal space, and the matrix factors
 * and eigenpairs of MatrixOperations. The correlation comes either from fitted factors, chosen by
 * the names of the distributions, or from quadrature over the variables themselves; both return an
 * empty optional where they have no answer. MatrixOperations is used in two steps: a compute call
 * that returns 0 on success and a negative number on refusal, then the getters that read its
 * result.
 */
#include "reliability/Distributions.h"
#include "reliability/LognormalRV.h"
#include "reliability/NormalRV.h"
#include "reliability/transformation/MatrixOperations.h"
#include "reliability/transformation/NatafProbabilityTransformation.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

using Marginal = NatafProbabilityTransformation::Marginal;

// An empty optional fails the test here and goes on as NAN, so that the caller's comparison runs
// without an exception from reading it.
double fitted(double rho, const Marginal& first, const Marginal& second) {
    const std::optional<double> rho0 =
        NatafProbabilityTransformation::fittedCorrelation(rho, first, second);
    EXPECT_TRUE(rho0.has_value());
    return rho0.value_or(NAN);
}

TEST(NatafFitting, RowsWorkedByHand) {
    const Marginal normal{"NORMAL", 0.1, 0, 0}, lognormal{"LOGNORMAL", 0.3, 0, 0};
    // The factor is delta / sqrt(ln(1 + delta^2)) with the lognormal's delta of 0.3: 0.3 / 0.29356
    // = 1.0219, hence 0.51097 for 0.5. The normal variable's own 0.1 does not enter.
    EXPECT_NEAR(fitted(0.5, normal, lognormal), 0.5 * 0.3 / std::sqrt(std::log(1.09)), 1e-12);
    EXPECT_NEAR(fitted(0.5, lognormal, normal), 0.51097, 1e-5);

    const Marginal exponential{"EXPONENTIAL", 1.0, 0, 0};
    const Marginal shifted{"SHIFTEDEXPONENTIAL", 1.0, 0, 0};
    // At 0.99 the factor is 1.0156 and the product 1.0055. The fit is returned as it stands,
    // beyond 1, so a caller cannot take the result for a valid correlation without checking it.
    const double F = 1.229 - 0.367 * 0.99 + 0.153 * 0.99 * 0.99;
    EXPECT_NEAR(fitted(0.99, exponential, shifted), 0.99 * F, 1e-12);
    EXPECT_GT(0.99 * F, 1.0);

    // N-GM with delta of the gamma variable, whichever comes first.
    const Marginal gamma{"GAMMA", 0.4, 0, 0};
    const double ngm = 0.3 * (1.001 - 0.007 * 0.4 + 0.118 * 0.16);
    EXPECT_NEAR(fitted(0.3, normal, gamma), ngm, 1e-12);
    EXPECT_NEAR(fitted(0.3, gamma, normal), ngm, 1e-12);

    // A beta variable enters by its normalised moments; B-B switches at rho = 0.
    const Marginal beta{"BETA", 0.0, 0.5, 0.2236};
    // The polynomial in rho = 0.2 and the two moments 0.5 and 0.2236; 0.04 and 0.25 are the
    // squares of 0.2 and 0.5. The call passes the beta variable first, so the order of the pair
    // must not matter.
    const double nb = 1.026 + 0.001 * 0.2 - 0.178 * 0.5 + 0.268 * 0.2236 - 0.001 * 0.04 +
                      0.178 * 0.25 - 0.679 * 0.2236 * 0.2236 - 0.003 * 0.2 * 0.2236;
    EXPECT_NEAR(fitted(0.2, beta, normal), 0.2 * nb, 1e-12);
    EXPECT_EQ(fitted(0.0, beta, normal), 0.0);
    EXPECT_NE(fitted(1e-4, beta, beta) / 1e-4, fitted(-1e-4, beta, beta) / -1e-4);

    // A pair without a fitted factor gives an empty optional, not 0, which would read as
    // uncorrelated.
    EXPECT_FALSE(NatafProbabilityTransformation::fittedCorrelation(
        0.5, {"WEIBULL", 0.2, 0, 0}, {"TYPE3SMALLESTVALUE", 0.2, 0, 0}));
    EXPECT_FALSE(
        NatafProbabilityTransformation::fittedCorrelation(0.5, {"LAPLACE", 0.2, 0, 0}, normal));
}

// The correlations of comonotone and countermonotone pairs, where they have a closed form.
TEST(NatafFitting, ReachableCorrelationsOfClosedForms) {
    auto range = [](RandomVariable& a, RandomVariable& b) {
        return NatafProbabilityTransformation::reachableCorrelations(a, b);
    };
    NormalRV normal(1, 10.0, 2.0);
    auto uniform = findDistribution("uniform")->fromParameters(2, Vector{6, 14});
    // For U = Phi(Z), the covariance with Z is 1 / (2 sqrt(pi)); divided by the uniform's
    // deviation 1 / sqrt(12) it gives sqrt(3 / pi) = 0.977. The means, deviations and end points
    // drop out, as shifting and scaling leave a correlation alone.
    const double normalUniform = std::sqrt(3 / std::numbers::pi);
    EXPECT_NEAR(range(normal, *uniform).first, -normalUniform, 1e-9);
    EXPECT_NEAR(range(*uniform, normal).second, normalUniform, 1e-9);

    // Lognormals: (exp(+-zeta1 zeta2) - 1) / (delta1 delta2); with a normal, +-zeta / delta.
    LognormalRV narrow(3, 10.0, 1.0), wide(4, 10.0, 15.0);
    // The deltas are 1 / 10 = 0.1 and 15 / 10 = 1.5, hence 1 + 0.01, 1 + 2.25 and the divisor
    // 0.15. The reachable range is not symmetric: about -0.684 to 0.763.
    const double z1 = std::sqrt(std::log(1.01)), z2 = std::sqrt(std::log(3.25));
    const auto [least, greatest] = range(narrow, wide);
    // The tail beyond the quadrature's reach costs the wide one a few digits.
    EXPECT_NEAR(least, std::expm1(-z1 * z2) / 0.15, 1e-7);
    EXPECT_NEAR(greatest, std::expm1(z1 * z2) / 0.15, 1e-7);
    EXPECT_NEAR(range(normal, wide).second, z2 / 1.5, 1e-7);

    // Two exponentials reach 1, and no less than 1 - pi^2 / 6.
    auto e1 = findDistribution("exponential")->fromParameters(5, Vector{0.5});
    auto e2 = findDistribution("exponential")->fromParameters(6, Vector{3.0});
    // The countermonotone pair is -ln U and -ln(1 - U) up to scale. Their product averages 2 -
    // pi^2 / 6, and less the product of the means, 1, this leaves -0.645. The rates 0.5 and 3 only
    // scale the variables.
    EXPECT_NEAR(range(*e1, *e2).first, 1 - std::numbers::pi * std::numbers::pi / 6, 1e-9);
    EXPECT_NEAR(range(*e1, *e2).second, 1.0, 1e-12);
}

// The quadrature that solves for rho0 where the fitted factors give none, against the closed
// form of two lognormals, ln(1 + rho delta1 delta2) / (zeta1 zeta2), mirrored ones included.
TEST(NatafFitting, SolvedCorrelationOfLognormals) {
    LognormalRV first(1, 10.0, 10.0), second(2, 5.0, 10.0), mirrored(3, -5.0, 10.0);
    // The deltas are 10 / 10 = 1 and 10 / 5 = 2, so zeta^2 is ln 2 and ln 5. The negative mean
    // mirrors the second variable, which turns the sign of both rho and the solution.
    const double z1 = std::sqrt(std::log(2.0)), z2 = std::sqrt(std::log(5.0));
    // Each rho must lie within the pair's reach, whose lower end is (exp(-zeta1 zeta2) - 1) / 2 =
    // -0.326; -0.3 is close to it.
    for (double rho : {-0.3, 0.1, 0.4}) {
        const double exact = std::log1p(rho * 1.0 * 2.0) / (z1 * z2);
        EXPECT_NEAR(NatafProbabilityTransformation::solvedCorrelation(first, second, rho).value(),
                    exact, 1e-6)
            << rho;
        EXPECT_NEAR(
            NatafProbabilityTransformation::solvedCorrelation(first, mirrored, -rho).value(),
            -exact, 1e-6)
            << rho;
    }
    // Beyond what the pair can reach, (exp(zeta1 zeta2) - 1) / (delta1 delta2) = 0.938, none.
    EXPECT_FALSE(NatafProbabilityTransformation::solvedCorrelation(first, second, 0.95));
}

// Fills an n by n matrix row by row: for n = 2 the value k = 3 goes to (1, 1). The list must not
// hold more than n * n values, as k is not checked.
Matrix matrix(int n, std::initializer_list<double> values) {
    Matrix result(n, n);
    int k = 0;
    for (double value : values) {
        result(k / n, k % n) = value;
        ++k;
    }
    return result;
}

void expectMatrix(const Matrix& actual, const Matrix& expected) {
    for (int i = 0; i < expected.noRows(); ++i)
        for (int j = 0; j < expected.noCols(); ++j)
            EXPECT_NEAR(actual(i, j), expected(i, j), 1e-12) << i << ", " << j;
}

TEST(MatrixOperations, FactorsInverseTraceAndEigenpairs) {
    MatrixOperations diagonal(matrix(2, {4, 0, 0, 9}));
    ASSERT_EQ(diagonal.computeCholeskyAndItsInverse(), 0);
    expectMatrix(diagonal.getLowerCholesky(), matrix(2, {2, 0, 0, 3}));
    expectMatrix(diagonal.getInverseLowerCholesky(), matrix(2, {0.5, 0, 0, 1.0 / 3}));
    ASSERT_EQ(diagonal.computeInverse(), 0);
    expectMatrix(diagonal.getInverse(), matrix(2, {0.25, 0, 0, 1.0 / 9}));
    ASSERT_EQ(diagonal.computeTrace(), 0);
    EXPECT_EQ(diagonal.getTrace(), 36.0);

    MatrixOperations coupled(matrix(2, {2, 1, 1, 2}));
    ASSERT_EQ(coupled.computeCholeskyAndItsInverse(), 0);
    // By hand: l11 = sqrt 2, l21 = 1 / l11, l22 = sqrt(2 - 1/2). The inverse's lower left entry is
    // -l21 / (l11 l22).
    const double r = std::sqrt(2.0), s = std::sqrt(1.5);
    expectMatrix(coupled.getLowerCholesky(), matrix(2, {r, 0, 1 / r, s}));
    expectMatrix(coupled.getInverseLowerCholesky(), matrix(2, {1 / r, 0, -1 / (r * r * s), 1 / s}));
    ASSERT_EQ(coupled.computeInverse(), 0);
    expectMatrix(coupled.getInverse(), matrix(2, {2.0 / 3, -1.0 / 3, -1.0 / 3, 2.0 / 3}));
    ASSERT_EQ(coupled.performEigenAnalysis(1, 2), 0);
    EXPECT_NEAR(coupled.getEigenvalue(1), 1.0, 1e-12);
    EXPECT_NEAR(coupled.getEigenvalue(2), 3.0, 1e-12);
    // An eigenvector is fixed only up to its sign, so the tests take a magnitude, and the sum or
    // difference of the components, which is 0 for either sign.
    const Vector& first = coupled.getEigenVector(1);
    EXPECT_NEAR(std::fabs(first(0)), 1 / r, 1e-12);
    EXPECT_NEAR(first(0) + first(1), 0.0, 1e-12);
    const Vector& second = coupled.getEigenVector(2);
    EXPECT_NEAR(second(0) - second(1), 0.0, 1e-12);
    ErrorCapture capture;
    EXPECT_EQ(coupled.getEigenvalue(3), 0.0);
    EXPECT_EQ(capture.take(), "Hessian::getEigenvalue() -- mode 3 is out of range (1 - 2)\n");
    // A range whose first mode comes after its last is accepted and returns 0.
    EXPECT_EQ(coupled.performEigenAnalysis(3, 1), 0);
}

TEST(MatrixOperations, RefusesWhatHasNoFactor) {
    ErrorCapture capture;
    MatrixOperations singular(matrix(2, {1, 1, 1, 1}));
    EXPECT_LT(singular.computeCholeskyAndItsInverse(), 0);
    EXPECT_NE(capture.take().find("matrix may be close to singular"), std::string::npos);
    // The second pivot is 1 - 2 * 2 = -3, which has no real root; in the singular matrix above it
    // is 1 - 1 = 0.
    MatrixOperations indefinite(matrix(2, {1, 2, 2, 1}));
    EXPECT_LT(indefinite.computeLowerCholesky(), 0);
    // The determinant is -1, but the first pivot is 0, and that alone must be refused.
    MatrixOperations zeroPivot(matrix(2, {0, 1, 1, 0}));
    EXPECT_LT(zeroPivot.computeInverse(), 0);
    MatrixOperations rectangular(Matrix(2, 3));
    EXPECT_LT(rectangular.computeTrace(), 0);
    capture.take();
}

} // namespace
} // namespace velmora
