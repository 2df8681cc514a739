#pragma once

#include <cmath>
#include <tuple>

namespace velmora {

/// Stress and tangent of a point on a curve.
struct CurvePoint {
    double stress;
    double tangent;
};

/// How a branch treats a strain behind its start.
enum class BehindStart {
    Mirrored,  ///< the curve is odd about its start
    Undefined, ///< the power of a negative ratio is not a number, nor is the point
};

/// The Menegotto-Pinto curve from a start point towards the target where its elastic line meets
/// its asymptote of slope b times the secant: with xi the strain's share of the way to the target
/// and P = xi^R, the stress is start + span xi (b + (1 - b) / (1 + P)^(1/R)).
inline CurvePoint menegottoPintoBranch(double startStrain, double startStress, double targetStrain,
                                       double targetStress, double b, double R, double strain,
                                       BehindStart behind = BehindStart::Mirrored) {
    const double strainSpan = targetStrain - startStrain;
    const double stressSpan = targetStress - startStress;
    const double ratio = (strain - startStrain) / strainSpan;
    const double P = std::pow(behind == BehindStart::Mirrored ? std::abs(ratio) : ratio, R);
    const double root = std::pow(1 + P, 1 / R);
    return {startStress + stressSpan * ratio * (b + (1 - b) / root),
            stressSpan / strainSpan * (b + (1 - b) / ((1 + P) * root))};
}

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

    using Point = CurvePoint;

    Point at(const CurvedBranch& branch, double strain) const {
        const double excursion =
            std::abs((branch.extremeStrain - branch.asymptoteStrain) / yieldStrain);
        const double R = R0 * (1 - cR1 * excursion / (cR2 + excursion));
        return menegottoPintoBranch(branch.reversalStrain, branch.reversalStress,
                                    branch.asymptoteStrain, branch.asymptoteStress, b, R, strain);
    }
};

} // namespace velmora
