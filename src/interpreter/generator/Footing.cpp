/*
 * Reads the description of a shallow footing and derives from it the springs under its base.
 * Footing::read gathers the keyword lines and, where the file gives no capacities, computes them
 * from soil and block. FootingMesh then divides the length into a middle zone and two end zones,
 * and spreads capacity and vertical stiffness over it. Its constructor fixes the counts and
 * spacings on which x(), zoneOf() and springOf() depend. Nodes are numbered from 1, and x is
 * measured from the middle of the footing.
 */
#include "interpreter/generator/Footing.h"

#include "core/Error.h"
#include "interpreter/generator/DataFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

constexpr double roundedPi = 3.14159265;

double squared(double value) {
    return value * value;
}

double radians(double degrees) {
    return degrees * roundedPi / 180;
}

// The squared tangent of 45 degrees plus half the friction angle: 30 degrees gives tan(60)^2,
// about 3.
double passiveCoefficient(const Footing::Soil& soil) {
    return squared(std::tan(radians(soil.frictionAngle) / 2 + roundedPi / 4));
}

/// The ultimate pressure, with factors for shape, depth and inclination.
double bearingPressure(const Footing::Soil& soil, const Footing::Block& block) {
    const double B = block.footWidth;
    const double aspect = B / block.footLength;
    const double embedment = block.embedDepth / B;
    const double surcharge = block.embedDepth * soil.unitWeight;
    const double inclination = squared(1 - block.loadInclination / 90);
    const double phi = radians(soil.frictionAngle);
    const double Kp = passiveCoefficient(soil);
    const double Nq = std::exp(roundedPi * std::tan(phi)) * Kp;
    // Without friction the general formulas below would divide by zero, in Nc by tan(phi) and in
    // igamma by the angle itself. Here Nq is about 1.
    if (soil.frictionAngle == 0) {
        constexpr double Nc = 5.7;
        return (Nq * surcharge + Nc * soil.cohesion * (1 + 0.2 * aspect) * (1 + 0.2 * embedment)) *
               inclination;
    }

    // With aspect 0.5, Kp 3 and no embedment, a weight of 0.2 gives 1 + 0.2 * 0.5 * 3 = 1.3.
    const auto shapeAndDepth = [&](double weight) {
        return (1 + weight * aspect * Kp) * (1 + weight * embedment * std::sqrt(Kp));
    };
    const double Nc = (Nq - 1) / std::tan(phi);
    const double Ngamma = (Nq - 1) * std::tan(1.4 * phi);
    // The clamp has to come before the squaring. A load at 40 degrees on soil of 30 gives 1 - 1.33
    // = -0.33, which squared would count as 0.11 instead of 0.
    const double igamma = squared(std::max(1 - block.loadInclination / soil.frictionAngle, 0.0));
    return Nq * surcharge * shapeAndDepth(0.1) * inclination +
           Nc * soil.cohesion * shapeAndDepth(0.2) * inclination +
           0.5 * soil.unitWeight * B * Ngamma * shapeAndDepth(0.1) * igamma;
}

Footing::Capacities computeCapacities(const Footing::Soil& soil, const Footing::Block& block) {
    const double L = block.footLength;
    const double B = block.footWidth;
    const double Df = block.embedDepth;
    const double c = soil.cohesion;
    const double G = soil.shearModulus;
    const double Kp = passiveCoefficient(soil);
    const double baseFriction = std::tan(0.667 * radians(soil.frictionAngle));
    return {.Qult = bearingPressure(soil, block) * L * B,
            .Pp = (2 * c * std::sqrt(Kp) * Df + 0.5 * Kp * soil.unitWeight * Df * Df) * L,
            .Tult = (block.basePressure * baseFriction + c) * L * B,
            .Kv = (0.73 + 1.54 * std::pow(B / L, 0.75)) * L * G / (1 - soil.poissonRatio),
            .Kx = (2 + 2.5 * std::pow(B / L, 0.85)) * L * G / (2 - soil.poissonRatio)};
}

} // namespace

// A later line of the same keyword replaces the earlier one, and lines with other keywords are
// ignored. SoilProp is required even when CapSoil gives the capacities.
Footing Footing::read(const std::string& fileName) {
    std::optional<Soil> soil;
    std::optional<Capacities> given;
    std::optional<Block> block;
    std::optional<Meshing> meshing;
    DataFile file(fileName, DataFile::Values::AcrossLines);
    const auto real = [&] { return file.real(); };
    while (file.nextLine()) {
        const std::string keyword = file.word();
        if (keyword == "SoilProp") {
            // The braces make the calls run from left to right, so the fields fill in the order of
            // the file.
            soil = Soil{file.integer(), real(), real(), real(), real(), real(), real(), real()};
            // Capacities given earlier are dropped with the old soil, so CapSoil counts only after
            // the last SoilProp.
            given.reset();
        } else if (keyword == "CapSoil") {
            given = Capacities{real(), real(), real(), real(), real()};
        } else if (keyword == "FootProp") {
            block = Block{real(), real(), real(), real(), real(), real(), real()};
        } else if (keyword == "MeshProp") {
            meshing = Meshing{real(), real(), real()};
        }
    }

    const auto require = [&](bool present, const char* keyword) {
        if (!present)
            fatalError("WARNING ShallowFoundationGen - ", fileName, " has no ", keyword, " line\n");
    };
    require(soil.has_value(), "SoilProp");
    require(block.has_value(), "FootProp");
    require(meshing.has_value(), "MeshProp");
    // Computed only now, because FootProp may come after SoilProp in the file.
    return {*soil, given ? *given : computeCapacities(*soil, *block), *block, *meshing};
}

FootingMesh::FootingMesh(const Footing& footing, int mostNodes)
    : length(footing.block.footLength), endStiffRatio(footing.meshing.endStiffRatio) {
    const Footing::Meshing& ratios = footing.meshing;
    const double middleLength = (1 - 2 * ratios.endLengthRatio) * length;
    // Rounds to an even count. With length 10, endLengthRatio 0.1 and elemLengthRatio 0.02, the
    // middle is 8 long and gets 2 * trunc(20.5) = 40 elements of 0.2, and either end gets 2 *
    // trunc(5.5) = 10 of 0.1.
    const double middle =
        2 * std::trunc(middleLength / (2 * ratios.elemLengthRatio * length) + 0.5);
    const double end = 2 * std::trunc(ratios.endLengthRatio / ratios.elemLengthRatio + 0.5);
    // Tested as doubles before the casts, and negated so that NaN fails too. A zero
    // elemLengthRatio, for example, gives infinite or NaN counts, which could not be converted to
    // int.
    if (!(middle > 0 && end > 0 && middle + 2 * end < mostNodes))
        fatalError("WARNING ShallowFoundationGen - MeshProp gives ", middle,
                   " elements to the middle zone and ", end,
                   " to each end zone; every zone needs some, and all fewer than ", mostNodes,
                   "\n");

    numMiddle = static_cast<int>(middle);
    numEnd = static_cast<int>(end);
    middleSpacing = middleLength / numMiddle;
    endSpacing = ratios.endLengthRatio * length / numEnd;
    // The end zones count endStiffRatio times their length. In the example above, a ratio of 5
    // gives 2 * 5 + 8 = 18, so the middle stiffness per length is Kv / 18.
    const double weightedLength = (length - middleLength) * endStiffRatio + middleLength;
    perLength = {footing.capacities.Qult / length, footing.capacities.Kv / weightedLength};
}

double FootingMesh::x(int node) const {
    if (node <= numEnd + 1)
        return -length / 2 + (node - 1) * endSpacing;
    if (node < numNodes() - numEnd)
        return -length / 2 + numEnd * endSpacing + (node - 1 - numEnd) * middleSpacing;
    // Counts back from the far end, so the last node lies exactly at length / 2.
    return length / 2 + (node - numNodes()) * endSpacing;
}

/// The two nodes between the zones belong to the middle one.
FootingMesh::Zone FootingMesh::zoneOf(int node) const {
    // Tested first, as the end nodes would otherwise fall into Zone::End. With 10 end and 40
    // middle elements, nodes 2 to 10 are End and 11 to 51 are Middle.
    if (node == 1 || node == numNodes())
        return Zone::Outermost;
    return numEnd < node && node <= numEnd + 1 + numMiddle ? Zone::Middle : Zone::End;
}

FootingMesh::Spring FootingMesh::springOf(Zone zone) const {
    if (zone == Zone::Middle)
        return {perLength.capacity * middleSpacing, perLength.stiffness * middleSpacing};
    // An outermost node has an element on one side only, so it carries half a spacing.
    // endStiffRatio raises the stiffness of the end springs but not their capacity.
    const double tributary = zone == Zone::End ? endSpacing : endSpacing / 2;
    return {perLength.capacity * tributary, perLength.stiffness * endStiffRatio * tributary};
}

} // namespace velmora
