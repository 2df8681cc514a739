#pragma once

#include "core/Matrix.h"

namespace velmora {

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
