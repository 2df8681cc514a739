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

/// The shift that a reversal to `loading` moves ahead, in a law whose constants a1 and a2 harden
/// the compression asymptote and a3 and a4 the tension one. From the derivatives of the constants,
/// the range and the yield strain it gives the derivatives of the four.
template <class Constants>
IsotropicShift shiftAhead(const Constants& q, int loading, double range, double yieldStrain) {
    if (loading < 0)
        return {q.a1, q.a2, range, yieldStrain};
    return {q.a3, q.a4, range, yieldStrain};
}

/// The step's sensitivities of the extremes and the shifts, in `next`, of a bilinear steel of
/// strength `fy` and modulus `E0` and their `derivatives`: a reversal records the committed strain,
/// of sensitivity `committedStrain`, as an extreme, and moves the asymptote ahead by the range
/// between the extremes.
template <class State, class Constants, class Sensitivities>
void followExtremes(const State& trial, const State& committed, bool reversal,
                    const Constants& constants, const Constants& derivatives, double fy, double E0,
                    double committedStrain, Sensitivities& next) {
    if (trial.maxStrain != committed.maxStrain)
        next.maxStrain = committedStrain;
    if (trial.minStrain != committed.minStrain)
        next.minStrain = committedStrain;
    if (!reversal)
        return;
    const double yieldStrain = fy / E0;
    const double dYieldStrain = (derivatives.fy - yieldStrain * derivatives.E0) / E0;
    const IsotropicShift shift =
        shiftAhead(constants, trial.loading, trial.maxStrain - trial.minStrain, yieldStrain);
    const IsotropicShift change =
        shiftAhead(derivatives, trial.loading, next.maxStrain - next.minStrain, dYieldStrain);
    (trial.loading < 0 ? next.shiftN : next.shiftP) = shift.factorSensitivity(change);
}

} // namespace velmora
