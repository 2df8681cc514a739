#pragma once

#include "core/Vector.h"

#include <array>
#include <cstddef>

/// The responses that the planar and spatial joints number alike, and the values of their
/// springs that they report alike.
namespace velmora::joint {

enum ResponseID {
    InternalNode = 1,
    Size,
    Moments,
    Deformations,
    DeformationsAndForces,
    Stiffness,
    PlasticRotations,
    Damages
};

/// Fills `v` for a spring response: the moments, the deformations, both, or the plastic
/// rotations (the deformation less the moment over the initial stiffness, 0 where that is 0).
template <std::size_t N>
void springResponse(int responseID, const std::array<double, N>& strains,
                    const std::array<double, N>& stresses,
                    const std::array<double, N>& initialTangents, Vector& v) {
    const int n = static_cast<int>(N);
    for (std::size_t s = 0; s < N; ++s) {
        const int i = static_cast<int>(s);
        switch (responseID) {
        case Moments: v(i) = stresses[s]; break;
        case Deformations: v(i) = strains[s]; break;
        case DeformationsAndForces:
            v(i) = strains[s];
            v(n + i) = stresses[s];
            break;
        case PlasticRotations: {
            const double k0 = initialTangents[s];
            v(i) = k0 != 0 ? strains[s] - stresses[s] / k0 : 0.0;
            break;
        }
        default: return;
        }
    }
}

} // namespace velmora::joint
