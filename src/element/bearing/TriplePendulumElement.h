#pragma once

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "element/bearing/TriplePendulumKernel.h"

#include <limits>

namespace velmora::triple_pendulum {

/// Advances the surfaces by the end increment dU under the committed vertical force W. On a
/// failure the trial is left as it was and the reason is reported for element `tag` of
/// `className`: -1.
inline int advance(TriplePendulumKernel& kernel, const TriplePendulumKernel::State& committed,
                   const TriplePendulumKernel::Vec4& dU, double W,
                   TriplePendulumKernel::State& trial, const char* className, int tag) {
    TriplePendulumKernel::State surfaces;
    const int result = kernel.advance(committed, dU, W, surfaces);
    if (result == -1)
        return fail(-1, "WARNING ", className, "::update() - element ", tag,
                    ": the increment needs more than ", TriplePendulumKernel::maxSubSteps,
                    " sub-steps\n");
    if (result < 0)
        return fail(-1, "WARNING ", className, "::update() - element ", tag,
                    ": the internal stiffness of the surfaces is singular\n");
    trial = surfaces;
    return 0;
}

/// Zeroes the element's force and tangent and sets in them the end forces F and the condensed
/// stiffness K4 of the first `directions` horizontal directions, node j's DOFs starting at `o`.
inline void assembleSurfaces(Vector& force, Matrix& tangent, const TriplePendulumKernel::Vec4& F,
                             const TriplePendulumKernel::Mat4& K4, int o, int directions) {
    force.Zero();
    tangent.Zero();
    for (int a = 0; a < directions; ++a) {
        force(a) = F[a];
        force(o + a) = F[2 + a];
    }
    for (int a = 0; a < directions; ++a)
        for (int b = 0; b < directions; ++b) {
            tangent(a, b) = K4[a][b];
            tangent(o + a, o + b) = K4[2 + a][2 + b];
            tangent(o + a, b) = K4[2 + a][b];
            tangent(a, o + b) = K4[a][2 + b];
        }
}

/// Sets the spring in compression only at DOF v of either node, node j's DOFs starting at `o`,
/// for the closing `gap` of node i onto node j. Open, it keeps a vanishing stiffness so the
/// tangent stays regular. Gives the vertical force.
inline double assembleVerticalSpring(Vector& force, Matrix& tangent, int v, int o, double K,
                                     double gap) {
    double kv = 0;
    double verticalForce = 0;
    if (gap >= 0) {
        kv = K;
        verticalForce = K * gap;
        force(v) = verticalForce;
        force(o + v) = -verticalForce;
    } else {
        kv = K * std::numeric_limits<double>::epsilon();
    }
    tangent(v, v) = tangent(o + v, o + v) = kv;
    tangent(v, o + v) = tangent(o + v, v) = -kv;
    return verticalForce;
}

inline Vector toVector(const TriplePendulumKernel::Vec8& values) {
    Vector vector(8);
    for (int k = 0; k < 8; ++k)
        vector(k) = values[k];
    return vector;
}

} // namespace velmora::triple_pendulum
