#pragma once

#include "core/numeric/Vec3.h"

namespace velmora {

class Kinematics;
class Matrix;
class Vector;

/// What a pore fluid adds to a continuum element in the displacement-pressure (u-p) form. Each
/// node has, after the displacements of the skeleton, one DOF whose rate is the pore pressure p:
/// the DOF is its time integral. The materials see only the skeleton's strain. The fluid's
/// equations are then those of a mass, a damping and a load, with the element's `Kinematics`:
/// - compressibility, in the mass: M_pp = -∫ N Nᵀ n / K_f dV, n the porosity or 1 for a combined
///   bulk modulus;
/// - coupling, in the damping: C_up = C_puᵀ = -∫ ∇N Nᵀ dV, so that p pushes on the skeleton and
///   the skeleton's volume change drives the fluid;
/// - flow, in the damping: C_pp = -∫ Σ_k k_k ∂N/∂x_k ∂Nᵀ/∂x_k dV, with the permeabilities k taken
///   as they are given, as k/γw;
/// - the weight of the fluid, in the load: P_p = ∫ ρ_f Σ_k b_k k_k ∂N/∂x_k dV.
/// N are the kinematics' `pressureShapeValues`; the coupling takes its `couplingGradients` for ∇N,
/// the flow and the weight its `flowGradients`.
struct PoreFluid {
    double bulk = 0; ///< of the fluid
    double rho = 0;  ///< of the fluid
    double porosity = 1;
    Vec3 permeability;

    bool operator==(const PoreFluid&) const = default;

    void addCompressibility(const Kinematics& kinematics, Matrix& M) const;
    void addCouplingAndFlow(const Kinematics& kinematics, Matrix& C) const;
    /// Adds the body acceleration's drive of the flow to the resisting force.
    void addWeight(const Kinematics& kinematics, const Vec3& acceleration, Vector& P) const;

    /// The position of a node's pressure DOF.
    static int pressureDOF(const Kinematics& kinematics, int node);
};

} // namespace velmora
