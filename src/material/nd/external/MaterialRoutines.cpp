/*
 * Evaluates three constitutive laws on raw arrays: isotropic elasticity, linear viscoelasticity
 * and plasticity with linear isotropic hardening. Each routine reads strains and constants and
 * adds its stress and tangent to the caller's arrays, so these must be cleared beforehand unless
 * accumulation is wanted. The two laws with history read the committed array and write the trial
 * one, leaving the commit to the caller. `setMaterialCommon` must run first when the time step or
 * the plasticity switch matters, since both are shared by all calls.
 */
#include "material/nd/external/MaterialRoutines.h"

#include <cmath>

namespace velmora {

namespace {

/// What the routines share between calls, set by `setMaterialCommon`.
struct MaterialCommon {
    double routineTimeStep = 0;
    int plasticitySwitch = 1;
};
MaterialCommon common;

constexpr double rootTwoThirds = 0.816496580927726;

/// One-based views of the routines' arrays.
struct OneBased {
    double* values;
    double& operator()(int i) const { return values[i - 1]; }
};
struct Tangent {
    double* values;
    /// Entry (row, column), both from 1, of the column-major 6 x 6 block.
    double& operator()(int row, int column) const { return values[(column - 1) * 6 + row - 1]; }
};

/// Adds an isotropic stiffness: `diagonal` and `offDiagonal` on the normal block, `shear` on
/// the shear diagonal.
void addIsotropic(Tangent D, double diagonal, double offDiagonal, double shear) {
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            D(i, j) += i == j ? diagonal : offDiagonal;
        D(i + 3, i + 3) += shear;
    }
}

} // namespace

// Both pointers are dereferenced, so neither may be null. The values persist until the next call;
// before the first one the time step is 0 and plasticity is on.
void setMaterialCommon(double* timeStep, int* plasticitySwitch) {
    common.routineTimeStep = *timeStep;
    common.plasticitySwitch = *plasticitySwitch;
}

void matl01(double* strainArray, double* volumetric, double*, double*, double* udArray, double*,
            double*, int*, double* stressArray, double* tangentArray, int*) {
    const OneBased eps{strainArray}, ud{udArray}, sig{stressArray};
    const Tangent D{tangentArray};
    const double E = ud(1), nu = ud(2);
    const double twoG = E / (1 + nu), lambda = nu * twoG / (1 - 2 * nu), G = twoG / 2;
    for (int i = 1; i <= 3; ++i) {
        // Normal strains take 2G, but shears take G because they arrive as engineering strains,
        // twice the tensor ones.
        sig(i) += twoG * eps(i) + lambda * *volumetric;
        sig(i + 3) += G * eps(i + 3);
    }
    addIsotropic(D, twoG + lambda, lambda, G);
}

void matl02(double* strainArray, double* volumetric, double*, double*, double* udArray,
            double* committedArray, double* trialArray, int*, double* stressArray,
            double* tangentArray, int*) {
    const OneBased eps{strainArray}, ud{udArray}, hn{committedArray}, h{trialArray},
        sig{stressArray};
    const Tangent D{tangentArray};
    // History layout: 1 to 6 hold the deviatoric strain, 7 the volumetric strain, 8 to 13 the
    // deviatoric internal variables and 14 the volumetric one. A branch whose fraction is not
    // positive leaves its entries unwritten.
    const double K = ud(1), G = ud(2), muK = ud(3), muG = ud(4), lamK = ud(5), lamG = ud(6),
                 theta = ud(7);
    const double dt = common.routineTimeStep, tr = *volumetric;

    double effectiveVolumetric = tr, Keff = K;
    if (muK > 0) {
        const double a = 1 + theta * dt / lamK;
        h(7) = tr;
        // One step of q' + q / lamK = tr', weighted by theta between the old and new values. With
        // theta = 0.5, dt / lamK = 1 and no history, a is 1.5 and qK is tr / 1.5; for muK = 0.6
        // both the pressure and Keff then scale with 0.4 + 0.6 / 1.5 = 0.8.
        const double qK = (tr - hn(7) + (1 - (1 - theta) * dt / lamK) * hn(14)) / a;
        h(14) = qK;
        effectiveVolumetric = (1 - muK) * tr + muK * qK;
        Keff = K * ((1 - muK) + muK / a);
    }
    const double p = K * effectiveVolumetric;

    double e[7];
    for (int i = 1; i <= 3; ++i) {
        e[i] = eps(i) - tr / 3;
        e[i + 3] = eps(i + 3);
    }
    double s[7];
    double Geff = G;
    if (muG > 0) {
        const double b = 1 + theta * dt / lamG, c = 1 - (1 - theta) * dt / lamG;
        for (int i = 1; i <= 6; ++i) {
            h(i) = e[i];
            const double q = (c * hn(7 + i) + e[i] - hn(i)) / b;
            h(7 + i) = q;
            s[i] = (i <= 3 ? 2 * G : G) * ((1 - muG) * e[i] + muG * q);
        }
        Geff = G * ((1 - muG) + muG / b);
    } else {
        for (int i = 1; i <= 6; ++i)
            s[i] = (i <= 3 ? 2 * G : G) * e[i];
    }
    for (int i = 1; i <= 6; ++i)
        sig(i) += s[i] + (i <= 3 ? p : 0);
    addIsotropic(D, Keff + 4.0 / 3 * Geff, Keff - 2.0 / 3 * Geff, Geff);
}

void matl03(double* strainArray, double* volumetric, double*, double*, double* udArray,
            double* committedArray, double* trialArray, int*, double* stressArray,
            double* tangentArray, int*) {
    const OneBased eps{strainArray}, ud{udArray}, hn{committedArray}, h{trialArray},
        sig{stressArray};
    const Tangent D{tangentArray};
    const double K = ud(1), G = ud(2), sigY = ud(3), Hiso = ud(4), tr = *volumetric;

    // The volume, then the deviator; the lower triangle is mirrored at the end.
    for (int i = 1; i <= 3; ++i) {
        sig(i) += K * tr;
        for (int j = 1; j <= i; ++j)
            D(i, j) += K;
    }
    // Shears are halved here to tensor components, because the norm and the flow direction are
    // defined on tensors; index 0 is unused.
    double e[7], ep[7], str[7];
    for (int i = 1; i <= 3; ++i) {
        e[i] = eps(i) - tr / 3;
        e[i + 3] = 0.5 * eps(i + 3);
        ep[i] = hn(i);
        ep[i + 3] = 0.5 * hn(i + 3);
    }
    double norm = 0;
    for (int i = 1; i <= 6; ++i) {
        str[i] = 2 * G * (e[i] - ep[i]);
        // Each shear stands for two symmetric tensor entries, hence the weight 2.
        norm += (i <= 3 ? 1 : 2) * str[i] * str[i];
    }
    norm = std::sqrt(norm);
    const double alpha = hn(7);
    const double f = norm - rootTwoThirds * (sigY + Hiso * alpha);

    const auto addDeviatoric = [&](double factor) {
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= i; ++j)
                D(i, j) += (i == j ? 4.0 / 3 : -2.0 / 3) * G * factor;
            D(i + 3, i + 3) += G * factor;
        }
    };
    // The elastic case copies the history forward, since the caller will take the trial array as
    // the new state. A switch of 0 forces this case whatever the stress.
    if (common.plasticitySwitch == 0 || f < 0) {
        for (int i = 1; i <= 7; ++i)
            h(i) = hn(i);
        for (int i = 1; i <= 6; ++i)
            sig(i) += str[i];
        addDeviatoric(1);
    } else {
        double n[7];
        // As long as the yield radius is positive, f >= 0 implies a positive norm, so this
        // division is defined.
        for (int i = 1; i <= 6; ++i)
            n[i] = str[i] / norm;
        // Returns the stress to the hardened yield surface in one step, as the hardening is
        // linear. With 2G = 100, Hiso = 0, a norm of 10 and a radius of 8, f is 2, dGamma is 0.02,
        // and the stress drops by 100 * 0.02 = 2 to the radius.
        const double dGamma = f / (2.0 / 3 * Hiso + 2 * G);
        for (int i = 1; i <= 6; ++i) {
            ep[i] += dGamma * n[i];
            // Plastic shears go back to engineering size, matching the halving on entry.
            h(i) = i <= 3 ? ep[i] : 2 * ep[i];
            sig(i) += str[i] - 2 * G * dGamma * n[i];
        }
        h(7) = alpha + rootTwoThirds * dGamma;
        addDeviatoric(1 - 2 * G * dGamma / norm);
        // Together with the reduced deviatoric part this gives the tangent consistent with the
        // finite return step, not just the continuum one, which keeps a Newton iteration
        // converging quadratically.
        const double beta = 2 * G * G * (1 / (G + Hiso / 3) - 2 * dGamma / norm);
        const double third = (n[1] + n[2] + n[3]) / 3;
        for (int i = 1; i <= 6; ++i) {
            const double v = i <= 3 ? n[i] - third : n[i];
            for (int k = 1; k <= i; ++k)
                D(i, k) -= beta * v * n[k];
        }
    }
    // This assigns rather than adds: whatever the upper triangle held on entry is replaced by the
    // accumulated lower one.
    for (int i = 1; i <= 6; ++i)
        for (int j = i + 1; j <= 6; ++j)
            D(i, j) = D(j, i);
}

} // namespace velmora
