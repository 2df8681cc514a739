#pragma once

#include "element/continuum/up/PoreFluidElement.h"

namespace velmora {

/// The trilinear hexahedron of a saturated soil, in the u-p form of `PoreFluidElement`: each node
/// has the three displacements of the skeleton and then the time integral of the pore pressure.
/// 2 x 2 x 2 Gauss points, a consistent mass of the materials' densities, and the nodes of
/// `Brick`. The permeabilities are taken as they are given, as k/γw.
class BrickUP : public PoreFluidBrick {
public:
    static constexpr int classTag = 46;
    using NodeTags = std::array<int, 8>;

    BrickUP();
    BrickUP(int tag, const NodeTags& nodeTags, const NDMaterial& material, const PoreFluid& fluid,
            const Vec3& bodyForce);

    const char* getClassType() const override { return "BrickUP"; }

    /// "force" with the pressure DOFs, "stiff", "mass", "damp", "material" and "stresses".
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;

    /// Draws the six faces, coloured at each corner by the stress of the point there.
    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    BrickUP(int tag, int classTag, const NodeTags& nodeTags, std::unique_ptr<Kinematics> geometry,
            const PoreFluid& fluid, const Vec3& bodyForce);

    /// Abandons the command unless the fluid and the material will do.
    void takeMaterial(const NDMaterial& material);
};

/// The u-p brick of `BrickUP` with the B-bar strain operator: the volume change is the mean over
/// the element (Hughes, 1980). The coupling takes the mean gradients, which the volume change
/// sees; the flow takes G = (2 ∇N + mean ∇N) / 3, exact for linear pressure fields.
class BBarBrickUP final : public BrickUP {
public:
    static constexpr int classTag = 51;

    BBarBrickUP();
    BBarBrickUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                const PoreFluid& fluid, const Vec3& bodyForce);

    const char* getClassType() const override { return "BBarBrickUP"; }
};

} // namespace velmora
