/*
 * Answers queries about fibers by walking the list that bands() returns at each call. The four
 * table getters share tabulate(), so entry i of each one concerns the same fiber, and values and
 * slopes are read from the same Dual numbers.
 */
#include "material/section/layout/BandedLayout.h"

namespace velmora {

BandedLayout::Band BandedLayout::rectangle(Role role, int count, Dual start, Dual height,
                                           Dual area) {
    // An empty band adds no fibers, and the division below never meets a count of zero.
    if (count <= 0)
        return {};
    // The spacing keeps the sign of the height: start 5, height -10 and 5 slices give centers at
    // 4, 2, 0, -2 and -4.
    const Dual spacing = height / count;
    return {role, count, start + spacing / 2, area / count, spacing};
}

int BandedLayout::getNumFibers(FiberKind kind) const {
    int count = 0;
    for (const Band& band : bands())
        if (kind == FiberKind::All || (kind == FiberKind::Steel) == (band.role == Steel))
            count += band.count;
    return count;
}

template <class Quantity>
void BandedLayout::tabulate(std::span<double> values, Quantity quantity) const {
    auto value = values.begin();
    // Filling ends with the shorter of the two, so surplus entries of the span keep what they
    // held.
    for (const Band& band : bands())
        for (int k = 0; k < band.count && value != values.end(); ++k)
            *value++ = quantity(band.firstY + k * band.spacing, band.area);
}

void BandedLayout::getFiberLocations(std::span<double> y) const {
    tabulate(y, [](Dual height, Dual) { return height.value; });
}

void BandedLayout::getFiberWeights(std::span<double> areas) const {
    tabulate(areas, [](Dual, Dual area) { return area.value; });
}

void BandedLayout::getLocationsDeriv(std::span<double> dy) const {
    tabulate(dy, [shift = axisDerivative()](Dual height, Dual) { return height.slope - shift; });
}

void BandedLayout::getWeightsDeriv(std::span<double> dAreas) const {
    tabulate(dAreas, [](Dual, Dual area) { return area.slope; });
}

} // namespace velmora
