/*
 * Finds the weights a quadrature rule still lacks by making it integrate powers of x exactly. Both
 * solvers move the known terms to the right-hand side, build that in the tail of the output span,
 * and let solveVandermonde turn it into the unknowns in place. The first numGiven entries of the
 * output must therefore be set before the call.
 */
#include "element/integration/MomentConditions.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// Replaces the moments b by the w with Σ w x^k = b[k], in place (Björck and Pereyra, 1970).
/// Coincident points leave values that are not finite.
void solveVandermonde(std::span<const double> x, std::span<double> b) {
    const int n = static_cast<int>(x.size());
    for (int k = 0; k < n - 1; ++k)
        for (int i = n - 1; i > k; --i)
            b[i] -= x[k] * b[i - 1];
    // For x = {0, 1} and b = {1, 1/2} this gives b[1] = 1/2, then b[0] = 1 - 1/2 = 1/2.
    for (int k = n - 2; k >= 0; --k) {
        for (int i = k + 1; i < n; ++i)
            b[i] /= x[i] - x[i - k - 1];
        for (int i = k; i < n - 1; ++i)
            b[i] -= b[i + 1];
    }
}

} // namespace

double integerPower(double base, int exponent) {
    double result = 1;
    for (; exponent > 0; exponent /= 2, base *= base)
        if (exponent % 2 == 1)
            result *= base;
    return result;
}

bool solveFreeWeights(std::span<const double> x, int numGiven, std::span<double> w) {
    const std::span<double> moments = w.subspan(numGiven);
    for (int k = 0; k < std::ssize(moments); ++k) {
        moments[k] = 1.0 / (k + 1);
        for (int j = 0; j < numGiven; ++j)
            moments[k] -= integerPower(x[j], k) * w[j];
    }
    solveVandermonde(x.subspan(numGiven), moments);
    return std::all_of(w.begin(), w.end(), [](double weight) { return std::isfinite(weight); });
}

void solveFreeWeightDerivatives(std::span<const double> x, std::span<const double> w,
                                std::span<const double> dx, int numGiven, std::span<double> dw) {
    const std::span<double> moments = dw.subspan(numGiven);
    for (int k = 0; k < std::ssize(moments); ++k) {
        moments[k] = 0;
        for (int j = 0; j < numGiven; ++j)
            moments[k] -= integerPower(x[j], k) * dw[j];
        // The points move too, so w x^k also contributes k x^(k-1) dx w, for given and free points
        // alike. At k = 0 integerPower gets exponent -1 and returns 1, which the factor k cancels.
        for (int j = 0; j < std::ssize(x); ++j)
            moments[k] -= k * integerPower(x[j], k - 1) * dx[j] * w[j];
    }
    solveVandermonde(x.subspan(numGiven), moments);
}

} // namespace velmora
