#pragma once

#include "element/continuum/plane/BareQuad.h"

namespace velmora {

/// The biquadratic Lagrangian quad of plane strain whose volume change is projected onto a field
/// linear in ξ and η, with 3 x 3 Gauss points (Zienkiewicz and Taylor). Nodes 1 to 4 are the
/// corners counter-clockwise, 5 to 8 the middles of the sides from the bottom one, 9 the centre.
/// The points work in the four components 11, 22, 33, 12 of the materials' "AxiSymmetric2D" form;
/// ξ varies slowest along them.
class NineNodeMixedQuad final : public BareQuad {
public:
    static constexpr int classTag = 61;
    using NodeTags = std::array<int, 9>;

    NineNodeMixedQuad() : NineNodeMixedQuad(0, {}) {}
    NineNodeMixedQuad(int tag, const NodeTags& nodeTags, const NDMaterial& material);

    const char* getClassType() const override { return "NineNodeMixedQuad"; }

    /// Answers no strains.
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;

    /// Draws the outline through the corner and side nodes in one colour.
    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    NineNodeMixedQuad(int tag, const NodeTags& nodeTags);
};

} // namespace velmora
