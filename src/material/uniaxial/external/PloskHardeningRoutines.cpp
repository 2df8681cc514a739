/*
 * Carries out one step of one-dimensional plasticity on a block of 11 numbers that the routines
 * share. Loading fills the first ten, the response updates the history and stores the new tangent
 * in the eleventh, and the stiffness and history calls read the result. The calls must come in
 * that order.
 */
#include "material/uniaxial/external/PloskHardeningRoutines.h"

#include <cmath>

namespace velmora {

namespace {

/// The block by the routines' own numbering, which starts at 1.
struct Block {
    double* values;
    double& operator()(int i) const { return values[i - 1]; }
};

// The positions must agree with the zero-based offsets in the copies below: data at 1 to 4,
// history at 5 to 7, the committed strain, stress and tangent at 8 to 10.
enum : int {
    E = 1,
    sigY,
    Hiso,
    Hkin,
    plasticStrain,
    accumulated,
    backStress,
    deformation,
    stress,
    committedTangent,
    currentTangent
};

} // namespace

void hardeningLoadBlock(HardeningBlock* block, const double* data, const double* history,
                        const double* committedTriple) {
    for (int i = 0; i < 4; ++i)
        block->values[i] = data[i];
    for (int i = 0; i < 3; ++i)
        block->values[4 + i] = history[i];
    for (int i = 0; i < 3; ++i)
        block->values[7 + i] = committedTriple[i];
}

void hardeningResponse(HardeningBlock* block, const int*, const int*, const int*, const int*,
                       const int*, const int*, const int*, double* workIncrement, double* output9,
                       double* output10, const double*, double* staticForces, double* dampingForces,
                       double* output14, const double* increments, const double* displacements,
                       const double*) {
    const Block B{block->values};
    *output9 = 0;
    *output10 = 0;
    for (int i = 0; i < 2; ++i)
        dampingForces[i] = output14[i] = 0;
    const double u = displacements[1] - displacements[0];
    // Trial stress with the plastic strain frozen; only its excess over the yield surface is
    // corrected below.
    double sigma = B(E) * (u - B(plasticStrain));
    const double xi = sigma - B(backStress);
    const double f = std::abs(xi) - (B(sigY) + B(Hiso) * B(accumulated));
    if (f <= 0) {
        B(currentTangent) = B(E);
    } else {
        // With E = 100, sigY = 1, Hiso = 10, Hkin = 15 and u = 0.02 from a virgin state, the trial
        // stress is 2, f = 1 and dGamma = 1 / 125 = 0.008. The stress becomes 1.2, the back stress
        // 0.12, and 1.08 equals the grown yield stress 1 + 10 * 0.008. The tangent is 20.
        const double sum = B(E) + B(Hiso) + B(Hkin);
        const double dGamma = f / sum;
        const double s = xi > 0 ? 1.0 : -1.0;
        sigma -= B(E) * dGamma * s;
        B(plasticStrain) += s * dGamma;
        B(accumulated) += dGamma;
        B(backStress) += s * B(Hkin) * dGamma;
        B(currentTangent) = B(E) * (B(Hiso) + B(Hkin)) / sum;
    }
    staticForces[0] = -sigma;
    staticForces[1] = sigma;
    *workIncrement = 0.5 * (B(stress) + sigma) * (increments[1] - increments[0]);
    // The work above averages the old and new stress, so the stored stress may be replaced only
    // after it.
    B(deformation) = u;
    B(stress) = sigma;
}

void hardeningStiffness(HardeningBlock* block, const int* formFlag, const int* zeroFlag,
                        const int* n, double* K) {
    const Block B{block->values};
    const int size = *n;
    const auto at = [&](int row, int column) -> double& {
        return K[(column - 1) * size + row - 1];
    };
    const double kt = B(currentTangent);
    const double kc = B(committedTangent);
    at(1, 1) = kt;
    at(1, 2) = at(2, 1) = -kt;
    at(2, 2) = kt;
    if (*formFlag == 0) {
        at(1, 1) = at(2, 2) = kt - kc;
        at(1, 2) = at(2, 1) = -(kt - kc);
    }
    // The current tangent falls back to the committed one, so a second call without a new response
    // would return that instead.
    B(currentTangent) = kc;
    if (*zeroFlag == -1)
        at(1, 1) = at(1, 2) = at(2, 1) = at(2, 2) = 0;
}

void hardeningSaveHistory(const HardeningBlock* block, double* history) {
    for (int i = 0; i < 3; ++i)
        history[i] = block->values[4 + i];
}

} // namespace velmora
