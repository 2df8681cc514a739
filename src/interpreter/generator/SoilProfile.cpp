/*
 * Describes the soil at an elevation, and the weight resting on it, by linear interpolation
 * between the top and bottom of the layers.
 */
#include "interpreter/generator/SoilProfile.h"

#include <cmath>

namespace velmora {

double Interpolate(double x1, double x2, double y1, double y2, double x) {
    // Equal ends would divide by zero. An x outside the ends is extrapolated, so callers clamp or
    // check it first.
    return x1 == x2 ? y1 : y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

const Distribution* lastContaining(const std::vector<Distribution>& list, double elevation) {
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Distribution& each) {
        return each.range.contains(elevation);
    });
    return found == list.rend() ? nullptr : &*found;
}

SoilProperties SoilLayer::at(double elevation) const {
    using P = SoilProperties;
    SoilProperties soil;
    // A property missing from this list would stay 0 at every elevation, so a new field must be
    // added here too.
    for (const SoilProperty property :
         {&P::size, &P::strength, &P::strain50, &P::frictionAngle, &P::strengthRatio,
          &P::clayWeight, &P::drag, &P::dashpot, &P::givenCapacity, &P::givenDisp50})
        soil.*property = range.valueAt({atTop.*property, atBottom.*property}, elevation);
    return soil;
}

void SoilProfile::add(const SoilLayer& layer) {
    // Without this, the default range at 0 would count: a first layer from -2 to -10 would get its
    // top at 0.
    if (empty())
        whole = layer.range;
    whole.top = std::max(whole.top, layer.range.top);
    whole.bottom = std::min(whole.bottom, layer.range.bottom);
    layers.push_back(layer);
}

const SoilLayer& SoilProfile::nearestLayer(double elevation) const {
    // A layer that holds the elevation has distance 0. On a shared boundary the layer added first
    // wins.
    return *std::ranges::min_element(layers, {}, [&](const SoilLayer& layer) {
        return std::abs(layer.range.nearestTo(elevation) - elevation);
    });
}

double SoilProfile::vstress(double elevation) const {
    double stress = 0;
    for (const SoilLayer& layer : layers) {
        if (layer.range.top <= elevation)
            continue;
        // Only the part above the elevation weighs. With 18 from 0 to -2 and 20 below that, the
        // stress at -3 is 36 + 20 = 56.
        const double base = std::max(layer.range.bottom, elevation);
        const double weightAtBase = layer.range.valueAt(layer.unitWeight, base);
        stress += 0.5 * (layer.unitWeight.top + weightAtBase) * (layer.range.top - base);
    }
    return stress;
}

} // namespace velmora
