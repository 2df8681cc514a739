#pragma once

#include "element/continuum/up/PoreFluidElement.h"

namespace velmora {

/// The nine-node quad of a saturated soil in plane strain, in the u-p form of `PoreFluidElement`:
/// the biquadratic displacements of `Quad9` at 3 x 3 Gauss points, numbered corners first as the
/// nodes are, and a bilinear pore pressure on the four corners, whose terms take 2 x 2 points. The
/// corners have the two displacements and then the time integral of the pore pressure, the other
/// nodes the displacements alone. The mass is consistent. The materials see the strain from the
/// nodes' displacements less those they had when the element first joined them.
class NineFourNodeQuadUP final : public PoreFluidQuad<ContinuumElement> {
public:
    static constexpr int classTag = 47;
    using NodeTags = std::array<int, 9>;

    NineFourNodeQuadUP();
    /// `fluid.bulk` must be positive.
    NineFourNodeQuadUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                       std::string_view type, double thickness, const PoreFluid& fluid,
                       const Vec3& bodyForce);

    const char* getClassType() const override { return "NineFourNodeQuadUP"; }

    int addLoad(ElementalLoad& load, double loadFactor) override;
    using ContinuumElement::addLoad;

    /// "force" with the pressure DOFs of the corners, "stiff", "mass", "damp" and "material".
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    /// "pressure" is refused: the element has no pressure load to change.
    int setParameter(Words words, Parameter& parameter) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { Forces = 1, Stiffness = 2, Mass = 3, Damping = 4 };

    NineFourNodeQuadUP(int tag, const NodeTags& nodeTags, double thickness, const PoreFluid& fluid,
                       const Vec3& bodyForce);

    int numDOFOfNode(int node) const override { return node < 4 ? 3 : 2; }
    double getThickness() const override { return thickness; }

    double thickness;
};

} // namespace velmora
