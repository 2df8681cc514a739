#pragma once

#include "element/continuum/ContinuumElement.h"

namespace velmora {

/// The trilinear isoparametric hexahedron, with 2 x 2 x 2 Gauss points and a consistent mass. Nodes
/// 1 to 4 run counter-clockwise as seen from nodes 5 to 8, which stand above them in that order.
class Brick final : public ContinuumElement {
public:
    static constexpr int classTag = 56;
    using NodeTags = std::array<int, 8>;

    Brick() : Brick(0, {}, {}) {}
    Brick(int tag, const NodeTags& nodeTags, const NDMaterial& material, const Vec3& bodyForce);

    const char* getClassType() const override { return "Brick"; }

    /// Takes `SelfWeight` and `BrickSelfWeight`.
    int addLoad(ElementalLoad& load, double loadFactor) override;
    using ContinuumElement::addLoad;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    Brick(int tag, const NodeTags& nodeTags, const Vec3& bodyForce);

    bool ownTermsFollowNodes() const override { return true; }

    void printForPostProcessing(VLM_Stream& stream) const;
};

} // namespace velmora
