/*
 * Defines an element that adds only its constructors and class identity to what it inherits from
 * the plane base.
 */
#pragma once

#include "element/continuum/PlaneElement.h"

namespace velmora {

/// The bilinear isoparametric quadrilateral, with 2 x 2 Gauss points.
class FourNodeQuad final : public PlaneElement {
public:
    static constexpr int classTag = 31;
    using NodeTags = std::array<int, 4>;

    // Goes through the private constructor, so no material is taken: tag 0, four zero node tags,
    // default parameters.
    FourNodeQuad() : FourNodeQuad(0, {}, {}) {}
    FourNodeQuad(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                 std::string_view type, const PlaneParameters& parameters);

    const char* getClassType() const override { return "FourNodeQuad"; }

private:
    FourNodeQuad(int tag, const NodeTags& nodeTags, const PlaneParameters& parameters);
};

} // namespace velmora
