#pragma once

#include "element/bearing/ShearStrength.h"

#include <array>

namespace velmora {

/// The shear of an elastomeric bearing along one or two directions: an elastic-perfectly plastic
/// part of stiffness `k0` whose force yields on a circle of radius `qYield`, by a radial return
/// from the committed plastic deformation, beside the hardening part.
template <std::size_t N>
struct PlasticShear {
    std::array<double, N> force{};
    std::array<std::array<double, N>, N> tangent{};
    std::array<double, N> plasticDeformation{};

    static PlasticShear evaluate(const ShearStrength& law, const std::array<double, N>& u,
                                 const std::array<double, N>& committedPlastic) {
        std::array<double, N> trial{};
        double squared = 0;
        for (std::size_t i = 0; i < N; ++i) {
            trial[i] = law.k0 * (u[i] - committedPlastic[i]);
            squared += trial[i] * trial[i];
        }
        const double n = std::sqrt(squared);

        PlasticShear result;
        result.plasticDeformation = committedPlastic;
        const bool yields = n - law.qYield > 0;
        for (std::size_t i = 0; i < N; ++i) {
            if (!yields) {
                result.force[i] = trial[i] + law.hardening(u[i]);
                result.tangent[i][i] = law.k0 + law.hardeningTangent(u[i]);
                continue;
            }
            result.plasticDeformation[i] += (n - law.qYield) / law.k0 * trial[i] / n;
            result.force[i] = law.qYield * trial[i] / n + law.hardening(u[i]);
            // The derivative of qYield q / |q|.
            for (std::size_t j = 0; j < N; ++j)
                result.tangent[i][j] = law.qYield * law.k0 *
                                       ((i == j ? squared : 0) - trial[i] * trial[j]) / (n * n * n);
            result.tangent[i][i] += law.hardeningTangent(u[i]);
        }
        return result;
    }
};

} // namespace velmora
