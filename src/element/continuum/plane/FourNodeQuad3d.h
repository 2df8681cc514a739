#pragma once

#include "element/continuum/PlaneElement.h"

namespace velmora {

/// The bilinear quad of 2 x 2 Gauss points in a model of three dimensions, in a plane parallel to
/// two of the global axes. It has the three DOFs of its nodes, and nothing but zeros in the one
/// across its plane. Its own directions 1 and 2 are the global ones that vary along its edges, in
/// the order x, y, z; those are found by exact comparison of the coordinates.
class FourNodeQuad3d final : public PlaneElement {
public:
    static constexpr int classTag = 32;
    using NodeTags = std::array<int, 4>;

    FourNodeQuad3d() : FourNodeQuad3d(0, {}, {}) {}
    FourNodeQuad3d(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                   std::string_view type, const PlaneParameters& parameters);

    const char* getClassType() const override { return "FourNodeQuad3d"; }

    /// Answers no strains.
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;

private:
    FourNodeQuad3d(int tag, const NodeTags& nodeTags, const PlaneParameters& parameters);

    int connect() override;
    int numDOFOfNode(int) const override { return 3; }
};

} // namespace velmora
