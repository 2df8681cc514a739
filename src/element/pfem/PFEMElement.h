#pragma once

#include "domain/ComponentPtr.h"
#include "domain/Element.h"

#include <vector>

namespace velmora {

class Pressure_Constraint;

/// What the fluid elements of the particle finite-element method share. Each fluid node has a
/// pressure node, which a `Pressure_Constraint` of the domain owns and which the element makes
/// when it joins the domain; the elements around a fluid node share its constraint. The element's
/// nodes interleave fluid and pressure nodes, (fluid 1, pressure 1, fluid 2, ...), and its vector
/// lists each node's DOFs in that order. A pressure node's first DOF is the pressure; a transient
/// integrator carries it, as it carries the fluid velocities, as a trial velocity. The stiffness
/// is zero: mass, damping and the residual hold the whole flow.
class PFEMElement : public Element {
public:
    ~PFEMElement() override;

    /// Finds or makes the pressure constraint of every fluid node, after looking them all up.
    int setDomain(Domain* domain) override;
    void leaveDomain() override { disconnect(); }

    /// For a fluid node a (from 0) the position of its first DOF, then that of its pressure node,
    /// and last the element's DOF count; empty until the element joins a domain.
    const ID& dofLayout() const { return layout; }

    int revertToLastCommit() override { return 0; }
    /// The damping is the flow's own; Rayleigh factors are ignored.
    bool takesRayleighDamping() const override { return false; }
    int addInertiaLoadToUnbalance(const Vector&) override { return 0; }

    const Matrix& getTangentStiff() const override { return workMatrix(); }
    const Matrix& getInitialStiff() const override { return workMatrix(); }
    const Vector& getResistingForce() const override { return workVector(); }

    void Print(VLM_Stream& out, int flag) override;

protected:
    PFEMElement(int tag, int classTag, std::span<const int> fluidNodes, int pressureDOFs);

    /// For a record received into the element.
    void setDofLayout(const ID& received) { layout = received; }

    int numFluidNodes() const { return static_cast<int>(constraints.size()); }
    /// The element is a simplex: a triangle or a tetrahedron.
    int dimension() const { return numFluidNodes() - 1; }
    int numPressureDOFs() const { return pressureDOFs; }
    /// The positions of the first DOF of fluid node a and of its pressure node.
    int v(int a) const { return layout(2 * a); }
    int p(int a) const { return layout(2 * a + 1); }
    const Node& fluidNode(int a) const { return node(2 * a); }
    const Node& pressureNode(int a) const { return node(2 * a + 1); }
    /// Coordinate k of fluid node a plus its trial displacement.
    double currentCoordinate(int a, int k) const;

    /// False for a class that uses a constraint that it finds as it is.
    virtual bool rejoinsFoundConstraints() const { return true; }

    /// The rates W, `velocityDOFs` of each fluid node's trial velocity and `pressureDOFs` of each
    /// pressure node's, and the accelerations A of the same DOFs: the fluid nodes' trial
    /// accelerations and, with `pressureAccelerations`, the pressure nodes'. Valid until the next
    /// call on any element.
    struct Rates {
        const Vector& W;
        const Vector& A;
    };
    Rates gatherRates(int velocityDOFs, int pressureDOFs, bool pressureAccelerations) const;

    /// Draws the triangle of the first three fluid nodes.
    int drawTriangle(Renderer& renderer, int displayMode, float fact) const;

private:
    void disconnect();

    int pressureDOFs;
    std::vector<ComponentPtr<Pressure_Constraint>> constraints;
    ID layout;
};

} // namespace velmora
