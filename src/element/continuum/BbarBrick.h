#pragma once

#include "element/continuum/ContinuumElement.h"

namespace velmora {

/// The eight-node brick of `Brick` with the B-bar strain operator: the volume change is the mean
/// over the element, so that a nearly incompressible material does not lock it (Hughes, 1980).
/// Nodes, points, mass and loads are those of `Brick`.
class BbarBrick : public ContinuumElement {
public:
    static constexpr int classTag = 57;
    using NodeTags = std::array<int, 8>;

    BbarBrick() : BbarBrick(0, classTag, {}, {}) {}
    BbarBrick(int tag, const NodeTags& nodeTags, const NDMaterial& material, const Vec3& bodyForce);

    const char* getClassType() const override { return "BbarBrick"; }

    /// Takes `SelfWeight` and `BrickSelfWeight`.
    int addLoad(ElementalLoad& load, double loadFactor) override;
    using ContinuumElement::addLoad;

    /// Draws the six faces in one colour.
    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    /// The same text for every flag.
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    BbarBrick(int tag, int classTag, const NodeTags& nodeTags, const Vec3& bodyForce);
    /// Gives every point a copy of the material in three dimensions, or abandons the command.
    void takeMaterial(const NDMaterial& material, const char* className);
};

} // namespace velmora
