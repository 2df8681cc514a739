#include "material/uniaxial/external/MorvekRoutines.h"
#include "material/uniaxial/external/FromOne.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// 0.8 as the single-precision constant it is.
constexpr double steel2CurvatureExponent = static_cast<double>(0.8f);

} // namespace

void steel2Update(const double* parameters, const double* committedHistory, double* trialHistory,
                  const double* committedStrain, const double* committedStress,
                  const double* strainIncrement, double* stress, double* tangent, const int*) {
    const FromOne P{parameters};
    const FromOne H{committedHistory};
    const FromOneOut T{trialHistory};
    const double fy = P(1), E0 = P(2), b = P(3), R0 = P(4), cR1 = P(5), cR2 = P(6);
    const double a1 = P(7), a2 = P(8), a3 = P(9), a4 = P(10);
    const double epsy = fy / E0;
    const double Esh = b * E0;
    const double epsP = *committedStrain;
    const double sigP = *committedStress;
    const double deps = *strainIncrement;

    double epsmax = H(1), epsmin = H(2), eps0 = H(3), sig0 = H(4), epsr = H(5), sigr = H(6);
    double epspl = H(7);
    int index = static_cast<int>(H(8));

    if (index == 0) {
        if (deps == 0) {
            for (int i = 1; i <= 8; ++i)
                T(i) = H(i);
            *stress = 0;
            *tangent = E0;
            return;
        }
        epsmax = epsy;
        epsmin = -epsy;
        if (deps >= 0) {
            eps0 = epsy;
            sig0 = fy;
            epspl = epsy;
            index = 1;
        } else {
            eps0 = -epsy;
            sig0 = -fy;
            epspl = -epsy;
            index = 2;
        }
    } else if (index == 2 && deps > 0) {
        sigr = sigP;
        epsmin = std::min(epsmin, epsP);
        const double shift =
            1 + a3 * std::pow((epsmax - epsmin) / (2 * a4 * epsy), steel2CurvatureExponent);
        eps0 = (E0 * epsP - sigr + (fy - epsy * Esh) * shift) / (E0 - Esh);
        sig0 = fy * shift + Esh * (eps0 - shift * epsy);
        epsr = epsP;
        epspl = epsmax;
        index = 1;
    } else if (index == 1 && deps < 0) {
        sigr = sigP;
        epsmax = std::max(epsmax, epsP);
        const double shift =
            1 + a1 * std::pow((epsmax - epsmin) / (2 * a2 * epsy), steel2CurvatureExponent);
        eps0 = ((-fy + epsy * Esh) * shift + E0 * epsP - sigr) / (E0 - Esh);
        sig0 = -fy * shift + Esh * (shift * epsy + eps0);
        epsr = epsP;
        epspl = epsmin;
        index = 2;
    }

    const double eps = epsP + deps;
    const double xi = std::abs((epspl - eps0) / epsy);
    const double R = R0 * (1 - cR1 * xi / (xi + cR2));
    const double epsrat = (eps - epsr) / (eps0 - epsr);
    const double m = 1 + std::pow(std::abs(epsrat), R);
    const double n = std::pow(m, 1 / R);
    *stress = (b * epsrat + (1 - b) * epsrat / n) * (sig0 - sigr) + sigr;
    *tangent = (sig0 - sigr) / (eps0 - epsr) * (b + (1 - b) / (m * n));

    T(1) = epsmax;
    T(2) = epsmin;
    T(3) = eps0;
    T(4) = sig0;
    T(5) = epsr;
    T(6) = sigr;
    T(7) = epspl;
    T(8) = index;
}

void steel1Update(const double* parameters, const double* committedHistory, double* trialHistory,
                  const double* committedStrain, const double*, const double* strainIncrement,
                  double* stress, double* tangent, const int*) {
    const FromOne P{parameters};
    const double eps = *committedStrain + *strainIncrement;
    const double size = std::abs(eps);
    double magnitude = 0;
    if (P(4) > size) {
        magnitude = P(1) * size;
        *tangent = P(1);
    } else if (P(5) > size) {
        magnitude = P(2) * P(4) + P(2) * (size - P(4));
        *tangent = P(2);
    } else {
        magnitude = P(2) * (P(5) - P(4)) + P(2) * P(4) + P(3) * (size - P(5));
        *tangent = P(3);
    }
    *stress = eps < 0 ? -magnitude : magnitude;
    std::copy(committedHistory, committedHistory + 7, trialHistory);
}

void hardeningUpdate(const double* parameters, const double* committedHistory, double* trialHistory,
                     const double* committedStrain, const double*, const double* strainIncrement,
                     double* stress, double* tangent, const int*) {
    const FromOne P{parameters};
    const FromOne H{committedHistory};
    const FromOneOut T{trialHistory};
    const double E = P(1), sigY = P(2), Hiso = P(3), Hkin = P(4);
    double plasticStrain = H(1), alpha = H(2), backStress = H(3);

    const double eps = *committedStrain + *strainIncrement;
    const double trialStress = E * (eps - plasticStrain);
    const double xi = trialStress - backStress;
    const double f = std::abs(xi) - (sigY + Hiso * alpha);
    if (f <= 0) {
        *stress = trialStress;
        *tangent = E;
    } else {
        const double dGamma = f / (E + Hiso + Hkin);
        const double sign = xi > 0 ? 1.0 : -1.0;
        *stress = trialStress - E * dGamma * sign;
        plasticStrain += sign * dGamma;
        alpha += dGamma;
        backStress += Hkin * dGamma * sign;
        *tangent = E * (Hiso + Hkin) / (E + Hiso + Hkin);
    }
    T(1) = plasticStrain;
    T(2) = alpha;
    T(3) = backStress;
}

} // namespace velmora
