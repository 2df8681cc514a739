#pragma once

#include <array>
#include <cstddef>

namespace velmora {

/// One step of the Dormand-Prince pair for a scalar force F over a step of length `h`: the
/// fifth-order force and the difference from the fourth-order one. `rate(fraction, F)` is dF/dt
/// at a fraction of the step; the last stage is taken at the fifth-order force.
struct DormandPrinceStep {
    double force;
    double error;
};

template <class Rate>
DormandPrinceStep dormandPrinceStep(double F, double h, const Rate& rate) {
    constexpr std::size_t stages = 7;
    static constexpr double nodes[stages] = {0, 1. / 5, 3. / 10, 4. / 5, 8. / 9, 1, 1};
    static constexpr double tableau[stages][stages - 1] = {
        {},
        {1. / 5},
        {3. / 40, 9. / 40},
        {44. / 45, -56. / 15, 32. / 9},
        {19372. / 6561, -25360. / 2187, 64448. / 6561, -212. / 729},
        {9017. / 3168, -355. / 33, 46732. / 5247, 49. / 176, -5103. / 18656},
        {35. / 384, 0, 500. / 1113, 125. / 192, -2187. / 6784, 11. / 84},
    };
    static constexpr double errorWeights[stages] = {
        71. / 57600, 0, -71. / 16695, 71. / 1920, -17253. / 339200, 22. / 525, -1. / 40};

    std::array<double, stages> k{};
    double force = F;
    for (std::size_t i = 0; i < stages; ++i) {
        force = F;
        for (std::size_t j = 0; j < i; ++j)
            force += tableau[i][j] * k[j];
        k[i] = h * rate(nodes[i], force);
    }
    double error = 0;
    for (std::size_t i = 0; i < stages; ++i)
        error += errorWeights[i] * k[i];
    return {force, error};
}

} // namespace velmora
