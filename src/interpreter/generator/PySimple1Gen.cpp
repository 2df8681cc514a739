/*
 * Derives the capacity and y50 of each lateral spring from the soil around its node. The base
 * class calls `writeValues` once per spring; that takes y50 at the node and then integrates
 * `GetPult` along the tributary length by way of `capacityPerLength`. The sand rule
 * `sandResistance` feeds both numbers, so a change to it moves capacity and y50 together.
 */
#include "interpreter/generator/PySimple1Gen.h"

#include "core/Error.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace velmora {

using Kind = SoilLayer::Kind;

PySimple1Gen::PySimple1Gen()
    : PileGenerator({.material = "PySimple1",
                     .prefix = "py",
                     .multiplier = "mp",
                     .patternHeader = "## This file contains either load patterns applied to pile "
                                      "nodes, or displacement\n"
                                      "## patterns applied to the free ends of py elements.  The "
                                      "file was created using\n",
                     .patternFooter = "## End Pattern File\n",
                     .dof = 1,
                     .ignoresTrailingWords = true}) {}

// The order of each list is the order of the columns on a layer line, so it is part of the file
// format.
std::vector<SoilProperty> PySimple1Gen::columnsOf(Kind kind) const {
    using P = SoilProperties;
    if (kind == Kind::Clay)
        return {&P::size, &P::strength, &P::strain50, &P::drag};
    if (kind == Kind::Sand)
        return {&P::size, &P::frictionAngle, &P::drag};
    if (kind == Kind::LiquefiedSand)
        return {&P::size, &P::frictionAngle, &P::strengthRatio, &P::clayWeight, &P::drag};
    return {&P::givenCapacity, &P::givenDisp50, &P::drag};
}

void PySimple1Gen::refuseLayerType(const std::string&) const {
    fatalError("Invalid MatType in PySimple1Gen.");
}

void PySimple1Gen::writeValues(std::ostream& out, double elevation, TributaryRange range,
                               int numSharing) {
    moveTo(elevation);
    // Must come before the integration, which moves `current` away from the node. The soil type,
    // drag and dashpot written below are those of the last integration point.
    const double y50 = GetY50(current);
    const ElevationRange& soil = profile.extent();
    // Clamping drops pile length beyond the soil: with ground at 0, a range from 0.5 to -0.5
    // counts only from 0 to -0.5. A range wholly outside shrinks to nothing, and its zero capacity
    // is then refused.
    const double pult =
        integrateCapacity({soil.nearestTo(range.t0), soil.nearestTo(range.t1)}) / numSharing;
    requireUsableSpring(pult, y50);
    out << current.soilType << " " << pult << " " << y50 << " " << current.drag << " "
        << current.dashpot;
}

double PySimple1Gen::GetPult(const Point& point) {
    constexpr double flowAroundFactor = 9;
    const double b = point.size;
    if (point.kind == Kind::Given)
        return point.givenCapacity;
    if (point.kind == Kind::Clay) {
        const double cu = point.strength;
        // The wedge governs near the surface and the factor 9 caps it deeper down. With cu 20,
        // stress 18, depth 2 and b 0.5 the factor is 3 + 0.9 + 2 = 5.9, so the result is 5.9 * 20
        // * 0.5 = 59.
        const double wedgeFactor = 3 + point.verticalStress / cu + 0.5 * point.depth / b;
        return std::min(flowAroundFactor, wedgeFactor) * cu * b;
    }
    if (point.depth <= 0)
        return atSurface;
    const double intact = sandResistance(point);
    if (point.kind == Kind::Sand)
        return intact;
    const double liquefied = flowAroundFactor * point.strengthRatio * point.verticalStress * b;
    // A clay weight of 0.25 takes three quarters of the intact resistance and one quarter of the
    // liquefied one.
    return Interpolate(0, 1, intact, liquefied, point.clayWeight);
}

/// The lesser of a passive wedge and of flow around the pile, with its empirical factor.
double PySimple1Gen::sandResistance(const Point& point) {
    constexpr double quarterPi = 0.7853981635;
    const double b = point.size;
    const double z = point.depth;
    // The file's angle is in degrees and the trigonometry in radians. For 30 degrees, alpha is 15
    // degrees, beta is 60 and Ka is 1/3.
    const double phi = point.frictionAngle * radiansPerDegree;
    const double alpha = phi / 2;
    const double beta = (45 + point.frictionAngle / 2) * radiansPerDegree;
    const double tanAlpha = std::tan(alpha);
    const double tanBeta = std::tan(beta);
    const double tanPhi = std::tan(phi);
    const double tanGap = std::tan(beta - phi);
    const double Ka = std::pow(std::tan(quarterPi - alpha), 2);

    const double wedge = K0 * z * tanPhi * std::sin(beta) / (tanGap * std::cos(alpha)) +
                         tanBeta / tanGap * (b + z * tanBeta * tanAlpha) +
                         K0 * z * tanBeta * (tanPhi * std::sin(beta) - tanAlpha) - Ka * b;
    const double flow =
        Ka * b * (std::pow(tanBeta, 8) - 1) + K0 * b * tanPhi * std::pow(tanBeta, 4);
    // The factor falls from about 2.98 at the surface to 0.88 at five diameters, passing about
    // 1.07 at three. The condition also keeps a negative base from `pow`, which would return NaN
    // for this fractional exponent.
    const double A = 0.88 + (5 * b > z ? 0.032 * std::pow(5 - z / b, 2.6) : 0);
    return A * std::min(point.verticalStress * wedge, point.verticalStress * flow);
}

/// Liquefied sand keeps the y50 of the intact sand.
double PySimple1Gen::GetY50(const Point& point) {
    if (point.kind == Kind::Given)
        return point.givenDisp50;
    // A size of 0.5 and a strain of 0.01 give 0.0125.
    if (point.kind == Kind::Clay)
        return point.size * 2.5 * point.strain50;
    // Returns before the division by depth at the end.
    if (point.depth <= 0)
        return atSurface;

    constexpr double referenceStress = 50;
    const double phi = point.frictionAngle;
    // The modulus grows with the root of the stress, so 200 doubles the value at 50. At stress 50
    // and 30 degrees the polynomial gives 46.1 and the modulus is about 12514.
    const double modulus = 271.447 * std::sqrt(point.verticalStress / referenceStress) *
                           (((0.3141 * phi - 32.114) * phi + 1109.2) * phi - 12808);
    // The negated test also stops a NaN modulus. A zero stress, as `moveTo` sets outside the
    // layers, ends here as well.
    if (!(modulus > 0))
        fatalError("WARNING PySimple1Gen - the sand at depth ", point.depth,
                   " has no positive modulus: its friction angle ", phi,
                   " must exceed 28.7 degrees, and its vertical stress ", point.verticalStress,
                   " zero\n");
    return 0.549 * sandResistance(point) / modulus / point.depth;
}

} // namespace velmora
