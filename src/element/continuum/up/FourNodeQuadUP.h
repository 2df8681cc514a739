#pragma once

#include "element/continuum/PlaneElement.h"
#include "element/continuum/up/PoreFluid.h"

namespace velmora {

/// The bilinear quad of a saturated soil in plane strain, in the u-p form of `PoreFluid`: each
/// node has the two displacements of the skeleton and then the time integral of the pore
/// pressure, so that the pore pressure is that DOF's velocity. 2 x 2 Gauss points and a
/// consistent mass of the materials' densities; its body force is an acceleration, which acts on
/// the skeleton through the materials' densities and on the fluid through its own. The materials
/// see the strain from the nodes' displacements less those they had when the element first joined
/// them. The coupling and flow damp always; Rayleigh's mass term damps the skeleton alone.
class FourNodeQuadUP final : public PlaneElement {
public:
    static constexpr int classTag = 40;
    using NodeTags = std::array<int, 4>;

    FourNodeQuadUP() : FourNodeQuadUP(0, {}, {}, {}) {}
    /// `parameters.rho` is the density of the fluid.
    FourNodeQuadUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                   std::string_view type, const PlaneParameters& parameters,
                   const PoreFluid& fluid);

    const char* getClassType() const override { return "FourNodeQuadUP"; }

    const Matrix& getDamp() const override;
    /// With the forces of the coupling and the flow, whatever the Rayleigh factors.
    const Vector& getResistingForceIncInertia() const override;
    /// Reports as Rayleigh damping what the element applies as such.
    int addResistingForceToNodalReaction(ReactionType type) override;

    /// "force" with the pressure DOFs, "stiff" and "material".
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    /// Also "rho" of the fluid, and the permeabilities "hPerm" and "vPerm".
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ParameterID { FluidDensity = 1, HorizontalPermeability = 3, VerticalPermeability = 4 };
    enum ResponseID { Forces = 1, Stiffness = 2 };

    FourNodeQuadUP(int tag, const NodeTags& nodeTags, const PlaneParameters& parameters,
                   const PoreFluid& fluid);

    int connect() override;
    /// The Rayleigh damping forces without the mass term at the pressure DOFs.
    const Vector& rayleighForces() const;
    bool hasMass() const override { return true; }
    int numDOFOfNode(int) const override { return 3; }
    double bodyForceDensity(int point) const override;
    double pressureBreadth() const override { return getThickness(); }
    void addOwnMass(Matrix& M) const override;
    void addOwnForces(Vector& P) const override;

    PoreFluid fluid;
    bool joined = false; ///< whether the resting displacements have been taken from the nodes
};

} // namespace velmora
