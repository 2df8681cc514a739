#pragma once

#include "element/continuum/up/PoreFluidElement.h"

namespace velmora {

/// The twenty-node brick of a saturated soil in the u-p form of `PoreFluidElement`: the
/// serendipity displacements of `Hex20` at 3 x 3 x 3 Gauss points numbered as the nodes are, and a
/// trilinear pore pressure on the eight corners, whose terms take 2 x 2 x 2 points. The corners
/// have the three displacements and then the time integral of the pore pressure, the mid-edge
/// nodes the displacements alone. The mass is consistent. The permeabilities are taken as they are
/// given, as k/γw.
class TwentyEightNodeBrickUP final : public PoreFluidBrick {
public:
    static constexpr int classTag = 48;
    using NodeTags = std::array<int, 20>;

    TwentyEightNodeBrickUP();
    /// `fluid.bulk` must be positive.
    TwentyEightNodeBrickUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                           const PoreFluid& fluid, const Vec3& bodyForce);

    const char* getClassType() const override { return "TwentyEightNodeBrickUP"; }

    /// "force" with the pressure DOFs of the corners, "stiff", "mass", "damp", "material" and
    /// "stresses".
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    TwentyEightNodeBrickUP(int tag, const NodeTags& nodeTags, const PoreFluid& fluid,
                           const Vec3& bodyForce);

    int numDOFOfNode(int node) const override { return node < 8 ? 4 : 3; }
};

} // namespace velmora
