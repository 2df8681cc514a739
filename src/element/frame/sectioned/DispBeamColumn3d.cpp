#include "element/frame/sectioned/DispBeamColumn3d.h"

namespace velmora {

std::span<const FrameResponse> DispBeamColumn3d::responses() const {
    static const std::vector<FrameResponse> rows = FrameResponse::sectionedInSpace();
    return rows;
}

int DispBeamColumn3d::setParameter(Words words, Parameter& parameter) {
    if (wordAt(words, 0) == "updateMaterialStage")
        return -1;
    return DispBeamColumn::setParameter(words, parameter);
}

int DispBeamColumn3d::setSectionParameter(Words words, Parameter& parameter) {
    const int sectionTag = leadingInteger(wordAt(words, 0));
    int result = -1;
    for (const auto& section : sections)
        if (section->getTag() == sectionTag)
            result = std::max(result, section->setParameter(wordsAfter(words, 1), parameter));
    return result;
}

} // namespace velmora
