/*
 * Supplies what a flat surface decides for the sliding base: a constant elastic stiffness before
 * slip, and the speed of slip. The rest of the law is set by the options in `flat`.
 */
#include "element/bearing/FlatSlider.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

/// In tension the stiffness all but vanishes.
constexpr SlidingBearing::Sliding flat{
    .rotationEnd = 0, .extraPass = true, .kFactUplift = std::numeric_limits<double>::epsilon()};

} // namespace

FlatSlider::FlatSlider(int tag, int classTag, const Variant& variant, Geometry geometry,
                       const FrictionModel& frictionModel, double kInit,
                       std::span<const UniaxialMaterial* const> materials, Iteration iteration)
    : SlidingBearing(tag, classTag, variant, flat, std::move(geometry), frictionModel, kInit,
                     materials, iteration) {
    start();
}

FlatSlider::FlatSlider(int classTag, const Variant& variant)
    : SlidingBearing(classTag, variant, flat) {}

// Rates of 3 and 4 in space give a speed of 5; in the plane there is one shear rate, so only its
// sign is dropped.
double FlatSlider::slidingSpeed() const {
    return dimension() == 3 ? std::hypot(ubRate(1), ubRate(2)) : std::abs(ubRate(1));
}

// A flat surface has no curvature to recentre it, so direction and normal force are ignored.
int FlatSlider::springsOf(int, double, Springs& springs) const {
    springs = {.slider = kInit};
    return 0;
}

void FlatSlider::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    printSlidingHead(out);
    out << "  kInit: " << kInit << "\n";
    printSlidingRest(out);
}

int FlatSlider::transfer(Transfer& io) {
    return transferSliding(io, kInit, std::tuple<>{}, std::tuple<>{});
}

} // namespace velmora
