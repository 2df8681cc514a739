#pragma once

#include "element/continuum/ContinuumElement.h"
#include "element/continuum/PlaneElement.h"
#include "element/continuum/up/PoreFluid.h"

namespace velmora {

/// A continuum element of a saturated soil in the u-p form of `PoreFluid`: each node has the
/// displacements of the skeleton and then the time integral of the pore pressure, so that the pore
/// pressure is that DOF's velocity. The body force is an acceleration, which acts on the skeleton
/// through the materials' densities and on the fluid through its own. The stiffness has zero rows
/// and columns at the pressure DOFs; the compressibility is in the mass and the coupling and flow
/// in the damping, which act whatever the Rayleigh factors. Rayleigh's mass term damps the skeleton
/// alone.
template <class Base>
class PoreFluidElement : public Base {
public:
    const Matrix& getDamp() const override;
    /// With the forces of the coupling and the flow, whatever the Rayleigh factors.
    const Vector& getResistingForceIncInertia() const override;
    /// Reports as Rayleigh damping what the element applies as such.
    int addResistingForceToNodalReaction(ReactionType type) override;

protected:
    template <class... BaseArguments>
    explicit PoreFluidElement(const PoreFluid& fluid, BaseArguments&&... arguments)
        : Base(std::forward<BaseArguments>(arguments)...), fluid(fluid) {}

    bool hasMass() const override { return true; }
    int numDOFOfNode(int) const override { return this->kinematics->dimension() + 1; }
    double bodyForceDensity(int point) const override;
    void addOwnMass(Matrix& M) const override;
    void addOwnForces(Vector& P) const override;
    /// Adds the fluid's block of the mass, which Rayleigh's mass term leaves out: the
    /// compressibility, and any stabilization of the pressure field.
    virtual void addFluidMass(Matrix& M) const;

    /// Takes, once, the nodes' committed displacements as those that strain nothing, so that an
    /// element made in a deformed model starts unstrained; a received element keeps its own.
    void joinNodes();

    PoreFluid fluid;
    bool joined = false; ///< whether the resting displacements are the element's

private:
    /// The Rayleigh damping forces without the mass term at the pressure DOFs.
    const Vector& rayleighForces() const;
};

extern template class PoreFluidElement<ContinuumElement>;
extern template class PoreFluidElement<PlaneElement>;

} // namespace velmora
