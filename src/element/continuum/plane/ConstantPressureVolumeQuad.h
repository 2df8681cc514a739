#pragma once

#include "element/continuum/plane/BareQuad.h"

namespace velmora {

/// The bilinear quad of plane strain with a constant pressure and a constant volume change over
/// the element, which are their means: mean dilatation (Nagtegaal, Parks and Rice, 1974). Its
/// 2 x 2 points work in the four components 11, 22, 33, 12 of the materials' "AxiSymmetric2D"
/// form, whose third is the normal across the plane.
class ConstantPressureVolumeQuad final : public BareQuad {
public:
    static constexpr int classTag = 60;
    using NodeTags = std::array<int, 4>;

    ConstantPressureVolumeQuad() : ConstantPressureVolumeQuad(0, {}) {}
    ConstantPressureVolumeQuad(int tag, const NodeTags& nodeTags, const NDMaterial& material);

    const char* getClassType() const override { return "ConstantPressureVolumeQuad"; }

    /// Draws the quad in one colour.
    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    ConstantPressureVolumeQuad(int tag, const NodeTags& nodeTags);
};

} // namespace velmora
