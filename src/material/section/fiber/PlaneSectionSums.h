#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

namespace velmora {

// Sums over uniaxial fibers at (y, z) from the section's axis, whose strain is ε0 − y κz + z κy.
// They fill the leading rows of a result: P and Mz, and My when the result has room for it.

struct FiberForceSum {
    double P = 0;
    double Mz = 0;
    double My = 0;

    void add(double y, double z, double force) {
        P += force;
        Mz -= y * force;
        My += z * force;
    }

    void store(Vector& forces) const {
        forces(0) = P;
        forces(1) = Mz;
        if (forces.Size() > 2)
            forces(2) = My;
    }
};

struct FiberStiffnessSum {
    double k00 = 0, k10 = 0, k11 = 0;
    double k20 = 0, k21 = 0, k22 = 0;

    /// `stiffness` is the fiber's modulus times its area.
    void add(double y, double z, double stiffness) {
        const double aboutZ = -y * stiffness;
        const double aboutY = z * stiffness;
        k00 += stiffness;
        k10 += aboutZ;
        k11 -= y * aboutZ;
        k20 += aboutY;
        k21 += z * aboutZ;
        k22 += z * aboutY;
    }

    void store(Matrix& tangent) const {
        tangent(0, 0) = k00;
        tangent(1, 0) = tangent(0, 1) = k10;
        tangent(1, 1) = k11;
        if (tangent.noRows() > 2) {
            tangent(2, 0) = tangent(0, 2) = k20;
            tangent(2, 1) = tangent(1, 2) = k21;
            tangent(2, 2) = k22;
        }
    }
};

} // namespace velmora
