#pragma once

#include "element/continuum/ContinuumElement.h"

namespace velmora {

/// The twenty-node serendipity hexahedron of `Hex20`, with 3 x 3 x 3 Gauss points numbered as the
/// nodes of `brickNodes` are, and a consistent mass. Its body force is an acceleration, which acts
/// through the materials' densities. The blank form is the broker's, which its records fill.
class Twenty_Node_Brick final : public ContinuumElement {
public:
    static constexpr int classTag = 49;
    using NodeTags = std::array<int, 20>;

    Twenty_Node_Brick() : Twenty_Node_Brick(0, {}, {}) {}
    Twenty_Node_Brick(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                      const Vec3& bodyForce);

    const char* getClassType() const override { return "Twenty_Node_Brick"; }

    /// Takes `SelfWeight` and `BrickSelfWeight`.
    int addLoad(ElementalLoad& load, double loadFactor) override;
    using ContinuumElement::addLoad;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    Twenty_Node_Brick(int tag, const NodeTags& nodeTags, const Vec3& bodyForce);

    double bodyForceDensity(int point) const override;
    bool ownTermsFollowNodes() const override { return true; }
};

} // namespace velmora
