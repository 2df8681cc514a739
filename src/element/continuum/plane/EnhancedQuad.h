#pragma once

#include "element/continuum/plane/BareQuad.h"

namespace velmora {

class EnhancedStrain;

/// The bilinear quad with an enhanced strain of four internal parameters, which `update` solves
/// and the stiffness condenses (Simo and Rifai, 1990); it does not lock in bending. 2 x 2 Gauss
/// points; plane strain or plane stress.
class EnhancedQuad final : public BareQuad {
public:
    static constexpr int classTag = 59;
    using NodeTags = std::array<int, 4>;

    EnhancedQuad() : EnhancedQuad(0, {}) {}
    EnhancedQuad(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                 std::string_view type);

    const char* getClassType() const override { return "EnhancedQuad"; }

    int commitState() override;
    int revertToLastCommit() override;
    /// Also zeroes the enhanced parameters.
    int revertToStart() override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    EnhancedQuad(int tag, const NodeTags& nodeTags);
    EnhancedQuad(int tag, const NodeTags& nodeTags, std::unique_ptr<EnhancedStrain> geometry);

    EnhancedStrain& enhanced; ///< the kinematics
};

} // namespace velmora
