/*
 * Supplies the PileGenerator base with what is particular to tz springs: the texts and direction,
 * the soil columns of a layer kind, and the numbers written for a spring. writeValues integrates
 * the capacity over a stretch of pile, and GetTult gives the capacity per unit length at one
 * point. The z50 and the soil type come from the inherited current point.
 */
#include "interpreter/generator/TzSimple1Gen.h"

#include "core/Error.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace velmora {

using Kind = SoilLayer::Kind;

TzSimple1Gen::TzSimple1Gen()
    : PileGenerator({.material = "TzSimple1",
                     .prefix = "tz",
                     .multiplier = "mt",
                     .patternHeader = "## This file contains load patterns applied to pile nodes, "
                                      "and/or displacement\n"
                                      "## patterns applied to the free ends of tz elements.  The "
                                      "file was created using\n",
                     .patternFooter = "## End Tz Pattern File\n",
                     .dof = 2,
                     .ignoresTrailingWords = false}) {}

// A Given layer has no size column, so GetTult and DeriveZ50 must settle that kind before they
// make use of size.
std::vector<SoilProperty> TzSimple1Gen::columnsOf(Kind kind) const {
    using P = SoilProperties;
    if (kind == Kind::Clay)
        return {&P::size, &P::strength};
    if (kind == Kind::Sand)
        return {&P::size, &P::frictionAngle};
    if (kind == Kind::LiquefiedSand)
        return {&P::size, &P::frictionAngle, &P::strengthRatio, &P::clayWeight};
    return {&P::givenCapacity, &P::givenDisp50};
}

void TzSimple1Gen::refuseLayerType(const std::string& word) const {
    fatalError("MatType ", word, "Is not supported in TzSimple1Gen.");
}

void TzSimple1Gen::writeValues(std::ostream& out, double /*elevation*/, TributaryRange range,
                               int numSharing) {
    const double surface = profile.extent().top;
    // Pile above the ground surface adds no friction, so both ends are clamped to it: with the
    // surface at 0, a range from 1 to -1 becomes 0 to -1. The springs that share the stretch take
    // equal parts.
    const double tult =
        integrateCapacity({std::min(range.t0, surface), std::min(range.t1, surface)}) / numSharing;
    const double z50 = DeriveZ50(current);
    requireUsableSpring(tult, z50);
    out << current.soilType << " " << tult << " " << z50 << " " << current.dashpot;
}

double TzSimple1Gen::GetTult(const Point& point) {
    const double perimeter = point.size;
    if (point.kind == Kind::Given)
        return point.givenCapacity;
    if (point.kind == Kind::Clay)
        return point.strength * perimeter;
    const double intact =
        K0 * point.verticalStress * std::tan(point.frictionAngle * radiansPerDegree) * perimeter;
    if (point.kind == Kind::Sand)
        return point.depth == 0 ? atSurface : intact;
    const double liquefied = perimeter * point.strengthRatio * point.verticalStress;
    // A clayWeight of 0 keeps the intact friction, and 1 gives the strength ratio times the
    // vertical stress.
    return Interpolate(0, 1, intact, liquefied, point.clayWeight);
}

/// Friction peaks at a slip of 0.005 diameters, and is half mobilised at an eighth of that.
double TzSimple1Gen::DeriveZ50(const Point& point) {
    // The size is a perimeter, and the division by pi makes it a diameter: 3.14159 becomes 1, and
    // z50 is 0.005 * 0.125 = 0.000625.
    return point.kind == Kind::Given ? point.givenDisp50 : point.size * 0.005 / 3.14159 * 0.125;
}

} // namespace velmora
