#pragma once

#include "core/Error.h"

#include <cmath>
#include <utility>

namespace velmora {

/// sgn of the smooth hysteretic laws: +1 for a positive value, -1 for zero and below.
inline double hystereticSign(double x) {
    return x > 0 ? 1.0 : -1.0;
}

/// |z|^m, taken as 0 where z is 0 (the powers of |z| in the derivatives of these laws).
inline double powerOfAbs(double z, double m) {
    return z == 0 ? 0.0 : std::pow(std::abs(z), m);
}

/// The Newton iteration on the hysteretic variable z of a smooth Bouc-Wen law over one step.
/// Each step starts from z = 0.01, not from the committed z, and makes at least one iteration,
/// then goes on while fewer than `maxNumIter` have been made and the last change of z exceeds
/// `tolerance`. `residual(z)` gives the pair (f, df/dz). A flat derivative is reported and the
/// iteration goes on; a z that is no longer a number, or one whose last change still exceeds
/// `tolerance` at the limit, fails the step, so that no step ends on a z that solves nothing.
template <class Residual>
bool solveHystereticVariable(const char* name, double tolerance, int maxNumIter, double& z,
                             Residual&& residual) {
    constexpr double start = 0.01;
    constexpr double flatDerivative = 1e-10;
    z = start;
    int count = 0;
    double change = 0;
    do {
        const double zOld = z;
        const auto [f, derivative] = residual(zOld);
        if (std::abs(derivative) < flatDerivative)
            report("WARNING: ", name, "::setTrialStrain() -- zero derivative ", "\n",
                   " in Newton-Raphson scheme", "\n");
        z = zOld - f / derivative;
        ++count;
        change = std::abs(zOld - z);
        if (count == maxNumIter)
            report("WARNING: ", name, "::setTrialStrain() -- did not", "\n",
                   " find the root z_{i+1}, after ", maxNumIter, " iterations", "\n",
                   " and norm: ", change, "\n");
        if (!std::isfinite(z)) {
            report("WARNING: ", name,
                   "::setTrialStrain() -- the hysteretic variable is not a number\n");
            return false;
        }
    } while (count < maxNumIter && change > tolerance);
    return change <= tolerance;
}

} // namespace velmora
