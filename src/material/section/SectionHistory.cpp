#include "material/section/SectionHistory.h"

#include "domain/Element.h"
#include "material/section/SectionForceDeformation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace velmora {

namespace {

/// How far one row of a section's forces stands off the line of its initial tangent, and the size
/// of the force and of the line's there; `key` is the stress resultant that the row holds.
struct Departure {
    int key = 0;
    double gap = 0, scale = 0;
};

/// Each row of the section; none for a section whose forces, deformations and initial tangent do
/// not agree in size.
std::vector<Departure> departures(const SectionForceDeformation& section) {
    const Vector& force = section.getStressResultant();
    const Vector& deformation = section.getSectionDeformation();
    const Matrix& initial = section.getInitialTangent();
    const ID& codes = section.getType();
    const int order = force.Size();
    std::vector<Departure> rows;
    if (deformation.Size() != order || initial.noRows() != order || initial.noCols() != order)
        return rows;
    for (int i = 0; i < order; ++i) {
        double linear = 0;
        for (int j = 0; j < order; ++j)
            linear += initial(i, j) * deformation(j);
        // Rows of a section that names no resultants are told apart by their place alone.
        const int key = codes.Size() == order ? codes(i) : -1 - i;
        rows.push_back(
            {key, std::abs(force(i) - linear), std::max(std::abs(force(i)), std::abs(linear))});
    }
    return rows;
}

} // namespace

void noteSectionsHistory(const Element& element,
                         std::span<const std::unique_ptr<SectionForceDeformation>> sections) {
    // Round-off of the sums over fibres and layers stays far below this share of the forces. It
    // is measured against the largest force of each kind along the member: where the member's
    // forces pass through zero, as at the free end of a cantilever, a section's own are round-off
    // of them, and no line through it is to be told apart.
    constexpr double share = 1e-8;
    std::vector<std::vector<Departure>> all;
    std::map<int, double> scales;
    for (const auto& section : sections) {
        if (!section)
            continue;
        all.push_back(departures(*section));
        for (const Departure& row : all.back())
            scales[row.key] = std::max(scales[row.key], row.scale);
    }
    const auto left = [&](const std::vector<Departure>& rows) {
        return std::ranges::any_of(
            rows, [&](const Departure& row) { return row.gap > share * scales[row.key]; });
    };
    if (std::ranges::any_of(all, left))
        HistoryOmissions::note(HistoryOmissions::Family::Element, typeid(element),
                               element.getClassTag(), element.getClassType());
}

} // namespace velmora
