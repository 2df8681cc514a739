/*
 * Advances the hysteretic variable z over one displacement increment by Newton iteration on its
 * implicit evolution equation, for one direction or two coupled ones. Both versions start from the
 * committed z passed in and change no member, so a step can be repeated from the same state. The
 * outcome travels in the result; `checked` turns it into a warning and a return code.
 */
#include "element/bearing/BoucWen.h"

#include "core/Error.h"
#include "element/bearing/Sign.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

/// The outcome once the corrections stop: the last one must have met the tolerance.
BoucWen::Outcome settled(double correction, double tol) {
    // A not-a-number correction fails `>= tol`, which ends the loop, and fails this test too, so
    // it counts as not converged.
    return correction < tol ? BoucWen::Outcome::Converged : BoucWen::Outcome::NotConverged;
}

} // namespace

// Solves z - zc - (A - |z|^eta w) du / uy = 0. With A = 1, eta = 2, beta = gamma = 0.5 and du / uy
// = 0.1, the first correction takes z from 0 to 0.1, the second to about 0.099.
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
    // `n` and `w` still belong to the iterate before the last correction; `z` includes it.
    result.outcome = settled(result.correction, tol);
    return result;
}

BoucWen::Step<2> BoucWen::step(const std::array<double, 2>& committedZ,
                               const std::array<double, 2>& du, double uy) const {
    Step<2> result;
    auto& z = result.z;
    z = committedZ;
    do {
        const double norm = std::hypot(z[0], z[1]);
        // The exponents eta - 2 and eta - 4 below can be negative, and a zero norm would then give
        // infinity times zero, which is not-a-number.
        const double n = norm == 0 ? epsilon : norm;
        const double s = z[0] * du[0] + z[1] * du[1];
        result.n = n;
        result.w = sign(s) * beta + gamma;
        // For z = (0.5, 0.5) and du = (1, -2), s is -0.5, so the shared weight is gamma - beta for
        // both; per direction the first becomes gamma + beta.
        for (int i = 0; i < 2; ++i)
            result.weights[i] = signPerDirection ? sign(z[i] * du[i]) * beta + gamma : result.w;
        const auto& w = result.weights;
        // c = sum_i w_i z_i du_i; F_i = z_i - zc_i - (A du_i - z_i n^(eta-2) c) / uy.
        const double c = w[0] * z[0] * du[0] + w[1] * z[1] * du[1];
        const double power = std::pow(n, eta - 2);
        std::array<double, 2> residual{};
        std::array<std::array<double, 2>, 2> J{};
        for (int i = 0; i < 2; ++i) {
            residual[i] = z[i] - committedZ[i] - (A * du[i] - z[i] * power * c) / uy;
            // With the weights held.
            for (int k = 0; k < 2; ++k)
                J[i][k] = (i == k ? 1 + power * c / uy : 0) +
                          ((eta - 2) * std::pow(n, eta - 4) * z[i] * z[k] * c +
                           power * z[i] * w[k] * du[k]) /
                              uy;
        }
        const double determinant = J[0][0] * J[1][1] - J[0][1] * J[1][0];
        // A vanishing diagonal entry also stops the step; z then keeps its last iterate.
        if (std::abs(J[0][0]) <= epsilon || std::abs(J[1][1]) <= epsilon || determinant == 0) {
            result.outcome = Outcome::SingularJacobian;
            return result;
        }
        const double delta0 = (J[1][1] * residual[0] - J[0][1] * residual[1]) / determinant;
        const double delta1 = (J[0][0] * residual[1] - J[1][0] * residual[0]) / determinant;
        z[0] -= delta0;
        z[1] -= delta1;
        result.correction = std::hypot(delta0, delta1);
        ++result.iterations;
    } while (result.correction >= tol && result.iterations < maxIter);
    result.outcome = settled(result.correction, tol);
    return result;
}

template <std::size_t N>
int BoucWen::checked(const Step<N>& step, const char* className) {
    // The plane's messages speak of a derivative and of one parameter.
    constexpr bool inThePlane = N == 1;
    if (step.outcome == Outcome::SingularJacobian)
        return fail(-1, "WARNING: ", className, "::update() - zero ",
                    inThePlane ? "derivative" : "Jacobian",
                    " in Newton-Raphson scheme for hysteretic evolution parameter z.\n");
    if (step.outcome == Outcome::NotConverged)
        return fail(-2, "WARNING: ", className,
                    "::update() - did not find the hysteretic evolution ",
                    inThePlane ? "parameter" : "parameters", " z after ", step.iterations,
                    " iterations and norm: ", step.correction, "\n");
    return 0;
}

// The template's body stands in this source, so other sources can link only to the sizes
// instantiated here.
template int BoucWen::checked(const Step<1>&, const char*);
template int BoucWen::checked(const Step<2>&, const char*);

} // namespace velmora
