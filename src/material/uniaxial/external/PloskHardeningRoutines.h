#pragma once

namespace velmora {

/// What the hardening routines share between their calls: E sigY Hiso Hkin; plasticStrain,
/// accumulatedPlasticStrain, backStress; deformation, stress, committedTangent, currentTangent.
struct HardeningBlock {
    double values[11] = {};
};

/// Loads the 4 data values, the 3 history values and the committed strain, stress and tangent.
void hardeningLoadBlock(HardeningBlock* block, const double* data, const double* history,
                        const double* committedTriple);

/// The end forces of the two-end element whose end displacements are `displacements`.
void hardeningResponse(HardeningBlock* block, const int* numEnds, const int* control2,
                       const int* control3, const int* control4, const int* control5,
                       const int* control6, const int* control7, double* workIncrement,
                       double* output9, double* output10, const double* beta, double* staticForces,
                       double* dampingForces, double* output14, const double* increments,
                       const double* displacements, const double* velocities);

/// The n-by-n stiffness, stored by columns; in change form when `formFlag` is 0.
void hardeningStiffness(HardeningBlock* block, const int* formFlag, const int* zeroFlag,
                        const int* n, double* K);

/// Copies the three history values out of the block.
void hardeningSaveHistory(const HardeningBlock* block, double* history);

} // namespace velmora
