#pragma once

#include "core/Matrix.h"
#include "material/uniaxial/concrete/ConcreteCompression.h"

namespace velmora {

/// In the sensitivity of the confined concretes their envelope stands as the parabola
/// fc (2 eta - eta^2) of eta = strain / e0, unloading to Karsan and Jirsa's plastic strain. These
/// are the derivatives of fc and e0 with respect to the active parameter, and their values.
struct ParabolaSeeds {
    double dfc = 0, de0 = 0;
    double fc = 0, e0 = 0;

    /// Of the stress on the parabola, with the strain's own derivative `g`.
    double stress(double strain, double g) const {
        const double eta = strain / e0;
        return dfc * (2 * eta - eta * eta) + fc * ((2 * g * e0 - 2 * strain * de0) / (e0 * e0) -
                                                   (g * e0 - strain * de0) * (2 * eta) / (e0 * e0));
    }

    /// Of the initial modulus 2 fc / e0.
    double initialModulus() const { return (2 * dfc * e0 - 2 * fc * de0) / (e0 * e0); }
};

/// Of the line that unloads from a new minimum (strain, stress), with derivatives g and dStress,
/// towards the plastic strain that Karsan and Jirsa give for `reference` (derivative `dReference`).
struct UnloadingSensitivity {
    double modulus = 0;
    double plasticStrain = 0;
    bool degenerate = false; ///< the line has no length; the caller settles the plastic strain
};

inline UnloadingSensitivity unloadingSensitivity(const ParabolaSeeds& s, double strain,
                                                 double stress, double dStress, double g,
                                                 double reference, double dReference) {
    const double eta = reference / s.e0;
    const double dEta = (s.e0 * dReference - reference * s.de0) / (s.e0 * s.e0);
    const double ratio = residualStrainRatio(eta);
    const double span = strain - s.e0 * ratio;
    const double dSpan = g - s.e0 * residualStrainRatioSlope(eta) * dEta - ratio * s.de0;
    if (span == 0)
        return {s.initialModulus(), 0, true};
    if (stress * s.e0 / (2 * s.fc) > span)
        return {(span * dStress - stress * dSpan) / (span * span), g - dSpan};
    return {s.initialModulus(),
            g - ((stress * s.de0 + s.e0 * dStress) * 2 * s.fc - 2 * stress * s.e0 * s.dfc) /
                    (4 * s.fc * s.fc)};
}

/// The derivatives that a confined concrete keeps per gradient: of its most compressive strain,
/// of the modulus and the plastic strain of its unloading line, and of its stress and strain.
struct UnloadingDerivatives {
    double minStrain = 0, modulus = 0, plasticStrain = 0, stress = 0, strain = 0;
};

/// One column of `UnloadingDerivatives` per gradient, made by the first commit.
class UnloadingHistory {
public:
    bool exists() const { return columns.noRows() != 0; }
    void create(int numGradients) { columns = Matrix(rows, numGradients); }
    void clear() { columns = Matrix(); }
    void zero() { columns.Zero(); }
    bool holds(int gradIndex) const { return gradIndex >= 0 && gradIndex < columns.noCols(); }

    /// Zeros for a gradient not kept yet.
    UnloadingDerivatives at(int gradIndex) const {
        if (!exists() || !holds(gradIndex))
            return {};
        return {columns(0, gradIndex), columns(1, gradIndex), columns(2, gradIndex),
                columns(3, gradIndex), columns(4, gradIndex)};
    }
    void store(int gradIndex, const UnloadingDerivatives& d) {
        const double values[] = {d.minStrain, d.modulus, d.plasticStrain, d.stress, d.strain};
        for (int row = 0; row < rows; ++row)
            columns(row, gradIndex) = values[row];
    }

private:
    static constexpr int rows = 5;
    Matrix columns;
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
