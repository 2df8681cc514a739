#pragma once

namespace velmora {

/// A routine that updates a Morvek material: every argument by address, the committed state in,
/// the trial stress, tangent and history out. Action 1 asks for the tangent of the current branch.
using MorvekRoutine = void (*)(const double* parameters, const double* committedHistory,
                               double* trialHistory, const double* committedStrain,
                               const double* committedStress, const double* strainIncrement,
                               double* stress, double* tangent, const int* action);

/// Menegotto-Pinto steel with Filippou's curvature and isotropic shift; 10 parameters, 8 history.
void steel2Update(const double* parameters, const double* committedHistory, double* trialHistory,
                  const double* committedStrain, const double* committedStress,
                  const double* strainIncrement, double* stress, double* tangent,
                  const int* action);

/// A symmetric trilinear law in the size of the strain; 7 parameters taken by position.
void steel1Update(const double* parameters, const double* committedHistory, double* trialHistory,
                  const double* committedStrain, const double* committedStress,
                  const double* strainIncrement, double* stress, double* tangent,
                  const int* action);

/// Return map of rate-independent plasticity with linear isotropic and kinematic hardening.
void hardeningUpdate(const double* parameters, const double* committedHistory, double* trialHistory,
                     const double* committedStrain, const double* committedStress,
                     const double* strainIncrement, double* stress, double* tangent,
                     const int* action);

/// Kent-Park concrete without tension; 4 parameters, 3 history.
void concr1Update(const double* parameters, const double* committedHistory, double* trialHistory,
                  const double* committedStrain, const double* committedStress,
                  const double* strainIncrement, double* stress, double* tangent,
                  const int* action);

/// Kent-Park concrete with linear tension softening; 7 parameters, 2 history.
void concr2Update(const double* parameters, const double* committedHistory, double* trialHistory,
                  const double* committedStrain, const double* committedStress,
                  const double* strainIncrement, double* stress, double* tangent,
                  const int* action);

/// Kent-Park concrete with nonlinear tension softening; 10 parameters, 2 history.
void concr3Update(const double* parameters, const double* committedHistory, double* trialHistory,
                  const double* committedStrain, const double* committedStress,
                  const double* strainIncrement, double* stress, double* tangent,
                  const int* action);

/// Peak-oriented hysteresis on a bilinear envelope each side, with pinching and damage; 12
/// parameters, 6 history.
void hyster1Update(const double* parameters, const double* committedHistory, double* trialHistory,
                   const double* committedStrain, const double* committedStress,
                   const double* strainIncrement, double* stress, double* tangent,
                   const int* action);

/// The same on a trilinear envelope each side; 16 parameters, 6 history.
void hyster2Update(const double* parameters, const double* committedHistory, double* trialHistory,
                   const double* committedStrain, const double* committedStress,
                   const double* strainIncrement, double* stress, double* tangent,
                   const int* action);

/// A bond stress and its slope against the slip.
struct BondPoint {
    double stress;
    double slope;
};

/// The bond envelopes of one side at the slip `x`; `side` holds u1 q1 u2 u3 q3 of that side.
BondPoint bondPositiveEnvelope(const double* side, double x);
BondPoint bondNegativeEnvelope(const double* side, double x);

/// Bond stress against slip with a frictional level reset at reversals and reloading curves of
/// fourth degree; 12 parameters, 6 history.
void bond1Update(const double* parameters, const double* committedHistory, double* trialHistory,
                 const double* committedStrain, const double* committedStress,
                 const double* strainIncrement, double* stress, double* tangent, const int* action);

/// Bond1 with the peak and residual strengths of each side degraded by the energy dissipated
/// and frictional levels that grow with the slip range; 15 parameters, 27 history.
void bond2Update(const double* parameters, const double* committedHistory, double* trialHistory,
                 const double* committedStrain, const double* committedStress,
                 const double* strainIncrement, double* stress, double* tangent, const int* action);

/// Concrete with plasticity, damage in tension and compression and relaxation; 8 parameters, 11
/// history. Fails the running command when its iteration for the damage variable stalls.
void plasticDamageUpdate(const double* parameters, const double* committedHistory,
                         double* trialHistory, const double* committedStrain,
                         const double* committedStress, const double* strainIncrement,
                         double* stress, double* tangent, const int* action);

} // namespace velmora
