#pragma once

#include "element/continuum/up/PoreFluidElement.h"

namespace velmora {

/// The bilinear quad of a saturated soil in plane strain, in the u-p form of `PoreFluidElement`:
/// each node has the two displacements of the skeleton and then the time integral of the pore
/// pressure. 2 x 2 Gauss points and a consistent mass of the materials' densities. The materials
/// see the strain from the nodes' displacements less those they had when the element first joined
/// them.
class FourNodeQuadUP : public PoreFluidQuad<PlaneElement> {
public:
    static constexpr int classTag = 40;
    using NodeTags = std::array<int, 4>;

    FourNodeQuadUP();
    /// `parameters.rho` is the density of the fluid.
    FourNodeQuadUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                   std::string_view type, const PlaneParameters& parameters,
                   const PoreFluid& fluid);

    const char* getClassType() const override { return "FourNodeQuadUP"; }

    /// "force" with the pressure DOFs, "stiff" and "material".
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    FourNodeQuadUP(int tag, int classTag, const NodeTags& nodeTags,
                   std::unique_ptr<Kinematics> geometry, const PlaneParameters& parameters,
                   const PoreFluid& fluid);

private:
    enum ResponseID { Forces = 1, Stiffness = 2 };

    double pressureBreadth() const override { return getThickness(); }
};

/// The u-p quad of `FourNodeQuadUP` with the B-bar strain operator: the volume change is the mean
/// over the element, and the flow takes G = (2 ∇N + mean ∇N) / 3. It needs a material whose plane
/// strain copy, once its parameter 20 is set, gives the stress xx, yy, zz, xy and that tangent from
/// the strains xx, yy, xy, as the multi-yield soils do.
class BBarFourNodeQuadUP final : public FourNodeQuadUP {
public:
    static constexpr int classTag = 50;

    BBarFourNodeQuadUP();
    BBarFourNodeQuadUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                       std::string_view type, const PlaneParameters& parameters,
                       const PoreFluid& fluid);

    const char* getClassType() const override { return "BBarFourNodeQuadUP"; }

    /// Also 100 n + k, parameter k of the material at point n.
    int updateParameter(int parameterID, Information& info) override;
};

} // namespace velmora
