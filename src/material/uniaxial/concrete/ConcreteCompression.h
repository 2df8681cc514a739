#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

/// Whether a modulus lies above the secant to a peak whose stress and strain have one sign, as a
/// curve of Popovics' kind, whose exponent is E / (E - secant), needs to rise to that peak.
constexpr bool risesToPeak(double modulus, double stress, double strain) {
    return stress * strain > 0 && modulus > stress / strain;
}

/// The compression envelope of Kent and Park: a parabola up to (epsc0, fpc), a line down to
/// (epscu, fpcu) and a plateau. Compression is negative.
struct KentParkEnvelope {
    double fpc = 0;
    double epsc0 = 0;
    double fpcu = 0;
    double epscu = 0;

    void makeNegative() {
        for (double* value : {&fpc, &epsc0, &fpcu, &epscu})
            if (*value > 0)
                *value = -*value;
    }

    double initialModulus() const { return 2 * fpc / epsc0; }

    double parabolaStress(double strain) const {
        const double eta = strain / epsc0;
        return fpc * eta * (2 - eta);
    }
    double parabolaTangent(double strain) const { return initialModulus() * (1 - strain / epsc0); }

    double descendingSlope() const { return (fpc - fpcu) / (epsc0 - epscu); }
    double descendingStress(double strain) const {
        return fpc + descendingSlope() * (strain - epsc0);
    }
};

/// The line on which concrete unloads from the compression envelope and reloads.
struct UnloadingLine {
    double slope = 0;
    double endStrain = 0; ///< where it reaches zero stress

    double stressAt(double strain) const { return (strain - endStrain) * slope; }

    bool operator==(const UnloadingLine&) const = default;
};

/// Karsan and Jirsa's strain left after unloading from `eta`; both in units of the peak strain.
inline double residualStrainRatio(double eta) {
    return eta < 2 ? 0.145 * eta * eta + 0.13 * eta : 0.707 * (eta - 2) + 0.834;
}

inline double residualStrainRatioSlope(double eta) {
    return eta < 2 ? 0.29 * eta + 0.13 : 0.707;
}

/// The line from a point of the envelope to its residual strain, but no steeper than `Ec0`.
inline UnloadingLine unloadingLine(double strain, double stress, double epsc0, double epscu,
                                   double Ec0) {
    const double endStrain = residualStrainRatio(std::max(strain, epscu) / epsc0) * epsc0;
    const double recovered = strain - endStrain;
    if (recovered > -std::numeric_limits<double>::epsilon())
        return {Ec0, endStrain};
    const double elastic = stress / Ec0;
    if (recovered <= elastic)
        return {stress / recovered, endStrain};
    return {Ec0, strain - elastic};
}

} // namespace velmora
