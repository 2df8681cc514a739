#pragma once

#include <cmath>

namespace velmora {

/// The factor by which isotropic hardening has moved a yield asymptote outward: it reaches
/// 1 + `increase` when the strain range is 2 `ductility` yield strains.
inline double isotropicShift(double increase, double ductility, double strainRange,
                             double yieldStrain) {
    if (increase == 0)
        return 1;
    return 1 + increase * std::pow(strainRange / (2 * ductility * yieldStrain), 0.8);
}

} // namespace velmora
