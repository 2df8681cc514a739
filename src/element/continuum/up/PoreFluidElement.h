#pragma once

#include "domain/response/ElementOutput.h"
#include "element/continuum/ContinuumElement.h"
#include "element/continuum/PlaneElement.h"
#include "element/continuum/up/PoreFluid.h"

#include <optional>
#include <string>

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
    bool isPorePressure(int node, int dof) const override {
        return dof == this->kinematics->dimension() && dof < numDOFOfNode(node);
    }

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
    /// Has the fluid's matrices formed again, as after a record that may change what
    /// `addFluidMass` adds beyond the fluid's constants.
    void fluidChanged() const { storage.measurements = damping.measurements = -1; }

    PoreFluid fluid;
    bool joined = false; ///< whether the resting displacements are the element's

private:
    /// A matrix of the fluid, as formed for one geometry and one fluid.
    struct FluidMatrix {
        int measurements = -1;
        PoreFluid fluid;
        std::optional<Matrix> matrix;
    };

    /// The Rayleigh damping forces without the mass term at the pressure DOFs.
    const Vector& rayleighForces() const;
    /// The matrix that `form` adds to zeros, formed again only when the geometry or the fluid
    /// has changed.
    template <class Form>
    const Matrix& formed(FluidMatrix& cache, Form form) const;
    /// What `addFluidMass` adds.
    const Matrix& fluidMass() const;
    /// The coupling and the flow of the damping.
    const Matrix& couplingAndFlow() const;

    mutable FluidMatrix storage, damping;
};

extern template class PoreFluidElement<ContinuumElement>;
extern template class PoreFluidElement<PlaneElement>;

/// A u-p quadrilateral in plane strain. It takes the nodes' displacements as those that strain
/// nothing when it joins them, and has the parameters "rho", of the fluid, and the permeabilities
/// "hPerm", of x, and "vPerm", of y.
template <class Base>
class PoreFluidQuad : public PoreFluidElement<Base> {
public:
    /// Also "rho" of the fluid, and the permeabilities "hPerm" and "vPerm".
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

protected:
    using PoreFluidElement<Base>::PoreFluidElement;

    enum ParameterID { FluidDensity = 1, HorizontalPermeability = 3, VerticalPermeability = 4 };

    int connect() override;
    /// The class, the tag, the nodes, the thickness, the fluid's density, the surface `pressure`
    /// where the element has one, the body force, the first material and the stress at each
    /// point.
    void printQuad(VLM_Stream& stream, int flag, std::optional<double> pressure);
};

extern template class PoreFluidQuad<ContinuumElement>;
extern template class PoreFluidQuad<PlaneElement>;

/// A u-p brick: `SelfWeight` and `BrickSelfWeight` loads, the responses "force", "stiff", "mass"
/// and "damp" besides those of the materials, and the permeabilities "hPerm", of x, and "vPerm",
/// of y and z.
class PoreFluidBrick : public PoreFluidElement<ContinuumElement> {
public:
    /// Takes `SelfWeight` and `BrickSelfWeight`.
    int addLoad(ElementalLoad& load, double loadFactor) override;
    using ContinuumElement::addLoad;

    int getResponse(int responseID, Information& info) override;

    /// Also the permeabilities "hPerm", of x, and "vPerm", of y and z.
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

protected:
    using PoreFluidElement::PoreFluidElement;

    enum ResponseID { Forces = 1, Stiffness = 2, Mass = 5, Damping = 6 };

    /// The response of the materials for "material", "integrPoint" and "stresses"; else, once
    /// `forces` has named the columns of the nodal forces, that of "force", "stiff", "mass" or
    /// "damp", or none.
    template <class ForceColumns>
    std::unique_ptr<Response> brickResponse(Words words, VLM_Stream& output, const char* name,
                                            ForceColumns forces);

    /// The fluid, the body force and the Rayleigh factors, then the keys of the laws and the node
    /// tags; `receiveFailure` is the warning when the first record does not arrive.
    int transferBrick(Transfer& io, const char* receiveFailure);

private:
    enum ParameterID { HorizontalPermeability = 3, VerticalPermeability = 4 };
};

template <class ForceColumns>
std::unique_ptr<Response> PoreFluidBrick::brickResponse(Words words, VLM_Stream& output,
                                                        const char* name, ForceColumns forces) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "material", "integrPoint", "stresses"))
        return ContinuumElement::setResponse(words, output);
    ElementOutput description(*this, output, name);
    const int size = getNumDOF();
    if (isOneOf(word, "force", "forces"))
        return forces(description, size);
    if (isOneOf(word, "stiff", "stiffness"))
        return description.matrix(Stiffness, size, size);
    if (word == "mass")
        return description.matrix(Mass, size, size);
    if (word == "damp")
        return description.matrix(Damping, size, size);
    return nullptr;
}

} // namespace velmora
