#pragma once

#include "domain/parameter/HistoryOmissions.h"

#include <memory>
#include <span>

namespace velmora {

class Element;
class SectionForceDeformation;

/// For an element that follows no sensitivity of its sections' state: notes its type, while the
/// gradients are committed, once a section's forces have left the line of its initial tangent
/// through the origin of its deformations by more than round-off, so that the analysis names the
/// element as losing how that history moves with every parameter. A section of laws that keep a
/// history leaves it once they have yielded, and does not come back to it on unloading.
void noteSectionsHistory(const Element& element,
                         std::span<const std::unique_ptr<SectionForceDeformation>> sections);

} // namespace velmora
