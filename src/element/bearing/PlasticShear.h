#pragma once

#include "element/bearing/Sign.h"

#include <array>
#include <cmath>
#include <tuple>

namespace velmora {

/// The shear of an elastomeric bearing along one or two directions: an elastic-perfectly plastic
/// part of stiffness `k0` whose force yields on a circle of radius `qYield`, by a radial return
/// from the committed plastic deformation, beside a hardening part k2 u + k3 sign(u) |u|^mu in
/// each direction.
struct PlasticShear {
    /// The words of a command.
    struct Parameters {
        double kInit = 0, fy = 0;
        double alpha1 = 0; ///< of kInit, the linear hardening stiffness
        double alpha2 = 0; ///< of kInit, the coefficient of the power-law hardening
        double mu = 2;     ///< the exponent of the power-law hardening
    };

    double k0 = 0, qYield = 0, k2 = 0, k3 = 0, mu = 2;

    static PlasticShear from(const Parameters& p) {
        return {(1 - p.alpha1) * p.kInit,
                p.fy * (1 - p.alpha1 - p.alpha2 * std::pow(p.fy / p.kInit, p.mu - 1)),
                p.alpha1 * p.kInit, p.alpha2 * p.kInit, p.mu};
    }

    auto fields() { return std::tie(k0, qYield, k2, k3, mu); }

    template <std::size_t N>
    struct Result {
        std::array<double, N> force{};
        std::array<std::array<double, N>, N> tangent{};
        std::array<double, N> plasticDeformation{};
    };

    template <std::size_t N>
    Result<N> evaluate(const std::array<double, N>& u,
                       const std::array<double, N>& committedPlastic) const {
        std::array<double, N> trial{};
        double squared = 0;
        for (std::size_t i = 0; i < N; ++i) {
            trial[i] = k0 * (u[i] - committedPlastic[i]);
            squared += trial[i] * trial[i];
        }
        const double n = std::sqrt(squared);

        Result<N> result;
        result.plasticDeformation = committedPlastic;
        const bool yields = n - qYield > 0;
        for (std::size_t i = 0; i < N; ++i) {
            // Without the power term its derivative would be 0 times infinity at u = 0 for mu < 1.
            const double hardening =
                k2 * u[i] + (k3 != 0 ? k3 * sign(u[i]) * std::pow(std::abs(u[i]), mu) : 0);
            const double hardeningTangent =
                k2 + (k3 != 0 ? k3 * mu * std::pow(std::abs(u[i]), mu - 1) : 0);
            if (!yields) {
                result.force[i] = trial[i] + hardening;
                result.tangent[i][i] = k0 + hardeningTangent;
                continue;
            }
            result.plasticDeformation[i] += (n - qYield) / k0 * trial[i] / n;
            result.force[i] = qYield * trial[i] / n + hardening;
            for (std::size_t j = 0; j < N; ++j)
                result.tangent[i][j] =
                    qYield * k0 * ((i == j ? squared : 0) - trial[i] * trial[j]) / (n * n * n);
            result.tangent[i][i] += hardeningTangent;
        }
        return result;
    }
};

} // namespace velmora
