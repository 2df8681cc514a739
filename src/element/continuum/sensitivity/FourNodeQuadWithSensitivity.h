#pragma once

#include "element/continuum/PlaneElement.h"

namespace velmora {

/// The bilinear quadrilateral of `FourNodeQuad` for response sensitivity by direct
/// differentiation: its resisting force is differentiated through the materials' stress
/// sensitivities, and its points are handed the sensitivities of their strains.
class FourNodeQuadWithSensitivity final : public PlaneElement {
public:
    static constexpr int classTag = 100000011;
    using NodeTags = std::array<int, 4>;

    FourNodeQuadWithSensitivity() : FourNodeQuadWithSensitivity(0, {}, {}) {}
    FourNodeQuadWithSensitivity(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                                std::string_view type, const PlaneParameters& parameters);

    const char* getClassType() const override { return "FourNodeQuadWithSensitivity"; }

    /// "force", "stiff", a point's "material", and "stresses": σxx and σyy of each point.
    /// Nothing is written to the output.
    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    /// "pressure", or every material for a first word that mentions "material".
    int setParameter(Words words, Parameter& parameter) override;
    /// The pressure only.
    int updateParameter(int parameterID, Information& info) override;

private:
    FourNodeQuadWithSensitivity(int tag, const NodeTags& nodeTags,
                                const PlaneParameters& parameters);
};

} // namespace velmora
