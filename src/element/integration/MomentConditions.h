#pragma once

#include <span>

namespace velmora {

// The weights w at the points x integrate x^k exactly over [0, 1] when Σ w x^k = 1 / (k + 1). Here
// the first `numGiven` weights are known, and the other n satisfy this for k = 0 to n - 1.

/// Completes `w`. False when two of the free points coincide, or a weight is not finite.
bool solveFreeWeights(std::span<const double> x, int numGiven, std::span<double> w);

/// Completes the derivatives `dw` of such weights from those of the points and the given weights.
void solveFreeWeightDerivatives(std::span<const double> x, std::span<const double> w,
                                std::span<const double> dx, int numGiven, std::span<double> dw);

/// base^exponent by repeated squaring; 0^0 is 1.
double integerPower(double base, int exponent);

} // namespace velmora
