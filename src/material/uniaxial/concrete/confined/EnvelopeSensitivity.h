#pragma once

namespace velmora {

/// The derivatives that a confined concrete keeps per gradient: of its most compressive strain,
/// of the modulus and the plastic strain of its unloading line, and of its stress and strain.
struct UnloadingDerivatives {
    double minStrain = 0, modulus = 0, plasticStrain = 0, stress = 0, strain = 0;
};

/// Of the stress off the envelope, on the line of `modulus` through the committed point or
/// towards the plastic strain, with the strain's own derivative `g`.
inline double lineStressSensitivity(const UnloadingDerivatives& d, double g, double strain,
                                    double committedStrain, double committedStress, double modulus,
                                    double plasticStrain) {
    const double increment = strain - committedStrain;
    if (increment < 0)
        return strain < plasticStrain
                   ? (g - d.plasticStrain) * modulus + (strain - plasticStrain) * d.modulus
                   : 0;
    return modulus * increment + committedStress < 0
               ? (g - d.strain) * modulus + increment * d.modulus + d.stress
               : 0;
}

} // namespace velmora
