#include "material/section/SectionHistory.h"

#include "domain/Element.h"
#include "material/section/SectionForceDeformation.h"

#include <algorithm>
#include <cmath>

namespace velmora {

bool leftInitialLine(const SectionForceDeformation& section) {
    // Round-off of the sums over fibres and layers stays far below this share.
    constexpr double share = 1e-8;
    const Vector& force = section.getStressResultant();
    const Vector& deformation = section.getSectionDeformation();
    const Matrix& initial = section.getInitialTangent();
    const int order = force.Size();
    if (deformation.Size() != order || initial.noRows() != order || initial.noCols() != order)
        return false;
    double gap = 0, scale = 0;
    for (int i = 0; i < order; ++i) {
        double linear = 0;
        for (int j = 0; j < order; ++j)
            linear += initial(i, j) * deformation(j);
        gap = std::max(gap, std::abs(force(i) - linear));
        scale = std::max({scale, std::abs(force(i)), std::abs(linear)});
    }
    return gap > share * scale;
}

void noteSectionsHistory(const Element& element,
                         std::span<const std::unique_ptr<SectionForceDeformation>> sections) {
    const auto left = [](const std::unique_ptr<SectionForceDeformation>& section) {
        return section && leftInitialLine(*section);
    };
    if (std::ranges::any_of(sections, left))
        HistoryOmissions::note(HistoryOmissions::Family::Element, typeid(element),
                               element.getClassTag(), element.getClassType());
}

} // namespace velmora
