/*
 * Supplies the response table and routes parameters, choosing sections by tag.
 */
#include "element/frame/sectioned/DispBeamColumn3d.h"

namespace velmora {

std::span<const FrameResponse> DispBeamColumn3d::responses() const {
    static const std::vector<FrameResponse> rows = FrameResponse::sectionedInSpace();
    return rows;
}

int DispBeamColumn3d::setParameter(Words words, Parameter& parameter) {
    // This word is refused here, before the base class can interpret it; other words pass through
    // unchanged.
    if (wordAt(words, 0) == "updateMaterialStage")
        return -1;
    return DispBeamColumn::setParameter(words, parameter);
}

int DispBeamColumn3d::setSectionParameter(Words words, Parameter& parameter) {
    return setTaggedSectionParameter(words, parameter);
}

} // namespace velmora
