#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

#include <vector>

namespace velmora {

/// What the wall macro-elements share: fibers side by side across the wall from -Lw/2 to Lw/2 in
/// the order given, the kinematics of the two end nodes, and the layout of the end stiffness and
/// forces over (u_i, v_i, θ_i, u_j, v_j, θ_j). The shear spring stands at c h above node i.
struct WallLayout {
    WallLayout() = default;
    WallLayout(const std::vector<double>& widths, double c);

    /// v_j - v_i + x_k (θ_j - θ_i)
    double elongation(int fiber, const Vector& di, const Vector& dj) const {
        return dj(1) - di(1) + fiberX[fiber] * (dj(2) - di(2));
    }
    /// u_i - u_j - c h θ_i - (1 - c) h θ_j
    double shearDeformation(const Vector& di, const Vector& dj) const {
        return di(0) - dj(0) - c * height * di(2) - (1 - c) * height * dj(2);
    }

    /// The sums of a fiber quantity, and of it times x and x².
    struct Sums {
        double S0 = 0, S1 = 0, S2 = 0;
        void add(double value, double x) {
            S0 += value;
            S1 += value * x;
            S2 += value * x * x;
        }
    };

    /// Writes the end block of the stiffness from the fibers' axial stiffness and the shear
    /// stiffness kh.
    void setEndStiffness(const Sums& fibers, double kh, Matrix& K) const;
    /// Puts the lumped mass of each end on its translations.
    static void setEndMass(double nodeMass, Matrix& M);
    /// Writes the end forces from the fibers' axial forces and the shear force V.
    void setEndForces(const Sums& fibers, double V, Vector& P) const;

    double c = 0;
    double height = 0; ///< set once the nodes are known
    std::vector<double> fiberX;
};

} // namespace velmora
