#pragma once

#include <cmath>
#include <tuple>

namespace velmora {

/// One branch of a Giuffré-Menegotto-Pinto steel: it curves from the reversal point round the
/// point where the elastic line and the hardening asymptote meet.
struct CurvedBranch {
    double extremeStrain = 0;   ///< the strain the branch heads for, which sets its sharpness
    double asymptoteStrain = 0; ///< where the two asymptotes meet
    double asymptoteStress = 0;
    double reversalStrain = 0; ///< where the branch began
    double reversalStress = 0;

    auto fields() {
        return std::tie(extremeStrain, asymptoteStrain, asymptoteStress, reversalStrain,
                        reversalStress);
    }
};

/// The shape of every branch: hardening ratio b, and the sharpness R0 (1 - cR1 x / (cR2 + x))
/// after a plastic excursion of x yield strains.
struct MenegottoPintoShape {
    double b = 0;
    double R0 = 15;
    double cR1 = 0.925;
    double cR2 = 0.15;
    double yieldStrain = 0;

    struct Point {
        double stress;
        double tangent;
    };

    Point at(const CurvedBranch& branch, double strain) const {
        const double excursion =
            std::abs((branch.extremeStrain - branch.asymptoteStrain) / yieldStrain);
        const double R = R0 * (1 - cR1 * excursion / (cR2 + excursion));
        const double strainSpan = branch.asymptoteStrain - branch.reversalStrain;
        const double stressSpan = branch.asymptoteStress - branch.reversalStress;
        const double ratio = (strain - branch.reversalStrain) / strainSpan;
        const double base = 1 + std::pow(std::abs(ratio), R);
        const double root = std::pow(base, 1 / R);
        return {(b * ratio + (1 - b) * ratio / root) * stressSpan + branch.reversalStress,
                (b + (1 - b) / (base * root)) * stressSpan / strainSpan};
    }
};

} // namespace velmora
