#pragma once

#include <algorithm>
#include <vector>

namespace velmora {

/// The value at `x` on the line through (x1, y1) and (x2, y2); y1 when x1 and x2 coincide.
double Interpolate(double x1, double x2, double y1, double y2, double x);

/// A quantity that varies linearly over a range of elevations.
struct TopAndBottom {
    double top = 0;
    double bottom = 0;
};

struct ElevationRange : TopAndBottom {
    bool contains(double elevation) const { return top >= elevation && elevation >= bottom; }
    double nearestTo(double elevation) const { return std::max(std::min(elevation, top), bottom); }
    double valueAt(TopAndBottom values, double elevation) const {
        return Interpolate(top, bottom, values.top, values.bottom, elevation);
    }
};

/// A load, a displacement or a multiplier along part of the pile.
struct Distribution {
    ElevationRange range;
    TopAndBottom values;

    double at(double elevation) const { return range.valueAt(values, elevation); }
};

/// The last of the distributions that reaches an elevation, or null.
const Distribution* lastContaining(const std::vector<Distribution>& list, double elevation);

/// The soil at one elevation, and the pile in it. What a kind of layer does not give is 0.
struct SoilProperties {
    double size = 0;     ///< the pile's diameter for lateral springs, its perimeter for friction
    double strength = 0; ///< shear strength, or unit skin friction
    double strain50 = 0;
    double frictionAngle = 0; ///< of the soil or of the interface, in degrees
    double strengthRatio = 0; ///< residual strength over vertical stress
    double clayWeight = 0;    ///< 0 for intact sand, 1 for liquefied sand
    double drag = 0;
    double dashpot = 0;
    double givenCapacity = 0;
    double givenDisp50 = 0;
};

using SoilProperty = double SoilProperties::*;

struct SoilLayer {
    /// Numbered as in the type words of a soil file.
    enum class Kind { Clay = 1, Sand, LiquefiedSand, Given };

    Kind kind = Kind::Clay;
    int soilType = 1; ///< of the springs in it
    ElevationRange range;
    TopAndBottom unitWeight;
    SoilProperties atTop;
    SoilProperties atBottom;

    SoilProperties at(double elevation) const;
};

/// The layers around a pile, in any order. Elevations increase upwards.
class SoilProfile {
public:
    void add(const SoilLayer& layer);

    bool empty() const { return layers.empty(); }
    /// From the ground surface to the lowest bottom.
    const ElevationRange& extent() const { return whole; }
    /// The first layer that holds the elevation, or else the closest.
    const SoilLayer& nearestLayer(double elevation) const;
    /// The weight of the soil above an elevation.
    double vstress(double elevation) const;

private:
    std::vector<SoilLayer> layers;
    ElevationRange whole;
};

} // namespace velmora
