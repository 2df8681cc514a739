#pragma once

#include "element/continuum/PlaneElement.h"

namespace velmora {

/// The linear triangle of constant strain, with one material point. Its nodes may carry a third
/// DOF, which it passes over. It takes no elemental load, not even its weight.
class Tri31 final : public PlaneElement {
public:
    static constexpr int classTag = 33;
    using NodeTags = std::array<int, 3>;

    Tri31() : Tri31(0, {}, {}) {}
    Tri31(int tag, const NodeTags& nodeTags, const NDMaterial& material, std::string_view type,
          const PlaneParameters& parameters);

    const char* getClassType() const override { return "Tri31"; }

    int addLoad(ElementalLoad& load, double loadFactor) override;
    using PlaneElement::addLoad;

    /// Answers no strains.
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;

    /// Draws the triangle without stresses.
    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    int transfer(Transfer& io) override;

private:
    Tri31(int tag, const NodeTags& nodeTags, const PlaneParameters& parameters);

    int connect() override;
    int numDOFOfNode(int index) const override;
};

} // namespace velmora
