#pragma once

#include "element/continuum/ContinuumElement.h"

namespace velmora {

/// A quadrilateral of unit thickness without edge pressure or body force, which refuses every
/// elemental load. Its mass is consistent, of its materials' densities.
class BareQuad : public ContinuumElement {
public:
    int addLoad(ElementalLoad& load, double loadFactor) override;
    using ContinuumElement::addLoad;

protected:
    BareQuad(int tag, int classTag, std::span<const int> nodeTags,
             std::unique_ptr<Kinematics> geometry);

    /// Abandons the command, with `message` and the type, unless the material has the form.
    void takeMaterial(const NDMaterial& material, std::string_view type, const char* message);

    /// The title, the tag after `numberLabel`, the nodes and the first material, as every flag
    /// prints them.
    void printSummary(VLM_Stream& stream, int flag, const char* title,
                      const char* numberLabel) const;
    /// Draws the outline through the nodes `outline`, from 0, with the stress component of the
    /// display mode at each corner or `plainValue` everywhere.
    int drawOutline(Renderer& renderer, int displayMode, float fact, std::span<const int> outline,
                    std::optional<double> plainValue) const;

    /// Whether the record carries Rayleigh factors, which go in a `Vector` of their own.
    int hasRayleighFactors() const { return rayleigh.any() ? 1 : 0; }
};

} // namespace velmora
