#pragma once

namespace velmora {

// Three material routines in the outside-routine convention: every argument by address, plain
// arrays, and a small shared block set before each call. Their arguments are the strain (11, 22,
// 33, 12, 23, 31, engineering shears), its volumetric part, a temperature, a parameter block,
// the constants, the committed and the trial history and its length, the stress (added into)
// and the column-major 6 x 6 tangent (added into), and the task.

/// Hands the routines the time step of the call and whether plasticity is on.
void setMaterialCommon(double* timeStep, int* plasticitySwitch);

/// Linear isotropic elasticity: constants E, nu.
void matl01(double* strain, double* volumetricStrain, double* temperature, double* parameters,
            double* ud, double* committedHistory, double* trialHistory, int* numHistory,
            double* stress, double* tangent, int* task);

/// Linear viscoelasticity with one relaxation term for the volume and one for the deviator, by
/// the generalized midpoint rule: constants K, G, muK, muG, lamK, lamG, theta.
void matl02(double* strain, double* volumetricStrain, double* temperature, double* parameters,
            double* ud, double* committedHistory, double* trialHistory, int* numHistory,
            double* stress, double* tangent, int* task);

/// J2 plasticity with linear isotropic hardening by radial return: constants K, G, sigY, Hiso.
void matl03(double* strain, double* volumetricStrain, double* temperature, double* parameters,
            double* ud, double* committedHistory, double* trialHistory, int* numHistory,
            double* stress, double* tangent, int* task);

} // namespace velmora
