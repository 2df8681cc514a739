#pragma once

#include "element/continuum/up/PoreFluidElement.h"

namespace velmora {

/// The bilinear quad of a saturated soil in plane strain, in the u-p form of `PoreFluidElement`:
/// each node has the two displacements of the skeleton and then the time integral of the pore
/// pressure. 2 x 2 Gauss points and a consistent mass of the materials' densities. The materials
/// see the strain from the nodes' displacements less those they had when the element first joined
/// them.
class FourNodeQuadUP final : public PoreFluidElement<PlaneElement> {
public:
    static constexpr int classTag = 40;
    using NodeTags = std::array<int, 4>;

    FourNodeQuadUP() : FourNodeQuadUP(0, {}, {}, {}) {}
    /// `parameters.rho` is the density of the fluid.
    FourNodeQuadUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                   std::string_view type, const PlaneParameters& parameters,
                   const PoreFluid& fluid);

    const char* getClassType() const override { return "FourNodeQuadUP"; }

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
    double pressureBreadth() const override { return getThickness(); }
};

} // namespace velmora
