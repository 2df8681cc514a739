#include "element/bearing/BoucWen.h"

#include "element/bearing/Sign.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

/// The outcome once the corrections stop: the last one must have met the tolerance.
BoucWen::Outcome settled(double correction, double tol) {
    return correction < tol ? BoucWen::Outcome::Converged : BoucWen::Outcome::NotConverged;
}

} // namespace

BoucWen::Step<1> BoucWen::step(double committedZ, double du, double uy) const {
    Step<1> result;
    double& z = result.z[0];
    z = committedZ;
    do {
        result.n = std::abs(z) == 0 ? epsilon : std::abs(z);
        result.w = sign(z * du) * beta + gamma;
        const double derivative =
            1 + sign(z) * eta * std::pow(result.n, eta - 1) * result.w * du / uy;
        if (std::abs(derivative) <= epsilon) {
            result.outcome = Outcome::SingularJacobian;
            return result;
        }
        const double residual = z - committedZ - (A - std::pow(result.n, eta) * result.w) * du / uy;
        const double delta = residual / derivative;
        z -= delta;
        result.correction = std::abs(delta);
        ++result.iterations;
    } while (result.correction >= tol && result.iterations < maxIter);
    result.outcome = settled(result.correction, tol);
    return result;
}

BoucWen::Step<2> BoucWen::step(const std::array<double, 2>& committedZ,
                               const std::array<double, 2>& du, double uy) const {
    Step<2> result;
    auto& [z0, z1] = result.z;
    result.z = committedZ;
    const auto [du0, du1] = du;
    do {
        const double norm = std::hypot(z0, z1);
        const double n = norm == 0 ? epsilon : norm;
        const double s = z0 * du0 + z1 * du1;
        const double w = sign(s) * beta + gamma;
        result.n = n;
        result.w = w;
        const double c2 = std::pow(n, eta - 2) * s * w;
        const std::array<double, 2> residual{z0 - committedZ[0] - (A * du0 - z0 * c2) / uy,
                                             z1 - committedZ[1] - (A * du1 - z1 * c2) / uy};
        // The Jacobian of the residual, with w held.
        const double c4 = std::pow(n, eta - 4) * w / uy;
        const double J00 = 1 + c4 * (eta * z0 * z0 * z0 * du0 + (eta - 1) * z0 * z0 * z1 * du1 +
                                     2 * z0 * z1 * z1 * du0 + z1 * z1 * z1 * du1);
        const double J01 =
            c4 * z0 * ((eta - 2) * z0 * z1 * du0 + z0 * z0 * du1 + (eta - 1) * z1 * z1 * du1);
        const double J10 =
            c4 * z1 * ((eta - 1) * z0 * z0 * du0 + z1 * z1 * du0 + (eta - 2) * z0 * z1 * du1);
        const double J11 = 1 + c4 * (eta * z1 * z1 * z1 * du1 + (eta - 1) * z0 * z1 * z1 * du0 +
                                     2 * z0 * z0 * z1 * du1 + z0 * z0 * z0 * du0);
        const double determinant = J00 * J11 - J01 * J10;
        if (std::abs(J00) <= epsilon || std::abs(J11) <= epsilon || determinant == 0) {
            result.outcome = Outcome::SingularJacobian;
            return result;
        }
        const double delta0 = (J11 * residual[0] - J01 * residual[1]) / determinant;
        const double delta1 = (J00 * residual[1] - J10 * residual[0]) / determinant;
        z0 -= delta0;
        z1 -= delta1;
        result.correction = std::hypot(delta0, delta1);
        ++result.iterations;
    } while (result.correction >= tol && result.iterations < maxIter);
    result.outcome = settled(result.correction, tol);
    return result;
}

} // namespace velmora
