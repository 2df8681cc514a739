#pragma once

#include <cmath>

namespace velmora {

/// How far isotropic hardening has moved a yield asymptote outward: by the factor 1 + `increase`
/// when the strain range is 2 `ductility` yield strains.
struct IsotropicShift {
    double increase = 0;
    double ductility = 0;
    double strainRange = 0;
    double yieldStrain = 0;

    double factor() const {
        if (increase == 0)
            return 1;
        return 1 + increase * std::pow(relativeRange(), 0.8);
    }

    /// The derivative of the factor, given the derivatives of the four values in `change`.
    double factorSensitivity(const IsotropicShift& change) const {
        const double range = relativeRange();
        if (!(range > 0))
            return 0;
        const double rangeChange =
            range * (change.strainRange / strainRange - change.ductility / ductility -
                     change.yieldStrain / yieldStrain);
        return change.increase * std::pow(range, 0.8) +
               increase * 0.8 * std::pow(range, -0.2) * rangeChange;
    }

private:
    double relativeRange() const { return strainRange / (2 * ductility * yieldStrain); }
};

} // namespace velmora
