/*
 * Places the bars of a layer: `getReinfBars` asks the layer's `positionOf` for each index and adds
 * the common bar area. Positions are derived on each call, so a changed bar count spreads the bars
 * anew between the same ends.
 */
#include "material/section/geometry/ReinfLayers.h"

#include "core/stream/VLM_Stream.h"

#include <cmath>
#include <numbers>

namespace velmora {

void ReinfBar::Print(VLM_Stream& stream, int) const {
    stream << "\nReinforcing Bar area: " << area;
    stream << "\nMaterial ID: " << materialID;
    stream << "\nDiameter: " << diameter;
    stream << "\nArea: " << area;
    stream << "\nPosition: " << position;
}

// A diameter of 20 gives an area of about 314.16. `setReinfBarArea` leaves the diameter alone, so
// the later of the two calls decides the area.
void ReinfLayer::setReinfBarDiameter(double barDiameter) {
    diameter = barDiameter;
    bars.area = std::numbers::pi * diameter * diameter / 4;
}

std::vector<ReinfBar> ReinfLayer::getReinfBars() const {
    std::vector<ReinfBar> result;
    // A count of zero or less gives an empty list.
    for (int bar = 0; bar < bars.count; ++bar)
        result.push_back({positionOf(bar), bars.area});
    return result;
}

void ReinfLayer::printBars(VLM_Stream& stream, const char* type) const {
    stream << "\nReinforcing Layer type:  " << type;
    stream << "\nMaterial ID: " << bars.materialID;
    stream << "\nReinf. bar diameter: " << diameter;
    stream << "\nReinf. bar area: " << bars.area;
}

SectionPoint StraightReinfLayer::positionOf(int bar) const {
    // n bars leave n − 1 gaps: of 5 bars from 0 to 8, bar 1 has share 0.25 and lies at 2. A single
    // bar would divide by zero.
    const double share = bars.count > 1 ? bar / (bars.count - 1.0) : 0.5;
    return {std::lerp(start.y, end.y, share), std::lerp(start.z, end.z, share)};
}

std::unique_ptr<ReinfLayer> StraightReinfLayer::getCopy() const {
    return std::make_unique<StraightReinfLayer>(bars, start, end);
}

void StraightReinfLayer::Print(VLM_Stream& stream, int) const {
    printBars(stream, "Straight");
    stream << "\nInitial Position: " << start;
    stream << "\nFinal Position: " << end;
}

SectionPoint CircReinfLayer::positionOf(int bar) const {
    const double share = bars.count > 1 ? bar / (bars.count - 1.0) : 0;
    // Interpolates in degrees and converts last. Four bars around the whole circle run from 0 to
    // 270 and so lie at 0, 90, 180 and 270, with none doubled at 360.
    return polarPoint(center, radius, toRadians(std::lerp(initialAngle, finalAngle, share)));
}

std::unique_ptr<ReinfLayer> CircReinfLayer::getCopy() const {
    return std::make_unique<CircReinfLayer>(bars, center, radius, initialAngle, finalAngle);
}

void CircReinfLayer::Print(VLM_Stream& stream, int) const {
    printBars(stream, "Circ");
    stream << "\nCenter Position: " << center;
    stream << "\nArc Radius: " << radius;
    stream << "\nInitial angle: " << initialAngle;
    stream << "\nFinal angle: " << finalAngle;
}

} // namespace velmora
