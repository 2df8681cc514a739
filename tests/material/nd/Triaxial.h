#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {

/// A three-dimensional point held at a lateral stress while its axial strain is driven.
struct Triaxial {
    NDMaterial& material;
    double lateralStress;
    Vector strain = Vector(6);

    /// The axial stress at the axial strain `ez`, committed.
    double push(double ez) {
        strain(2) = ez;
        for (int pass = 0; pass < 50; ++pass) {
            EXPECT_EQ(material.setTrialStrain(strain), 0);
            const double r = material.getStress()(0) - lateralStress;
            if (std::abs(r) < 1e-11 * (1 + std::abs(lateralStress)))
                break;
            const Matrix& D = material.getTangent();
            // The two lateral strains stay equal: solve with the sum of their columns.
            const double change = -r / (D(0, 0) + D(0, 1));
            strain(0) += change;
            strain(1) += change;
        }
        EXPECT_EQ(material.commitState(), 0);
        return material.getStress()(2);
    }
    double volumetric() const { return strain(0) + strain(1) + strain(2); }
};

} // namespace velmora
