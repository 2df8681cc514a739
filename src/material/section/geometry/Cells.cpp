/*
 * Computes area and centroid of the two cell shapes and converts polar positions to y and z. Areas
 * keep their sign, and the centroids treat zero area apart so that they never divide by it.
 */
#include "material/section/geometry/Cells.h"

#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>
#include <numbers>

namespace velmora {

VLM_Stream& operator<<(VLM_Stream& stream, const SectionPoint& point) {
    return stream << Vector{point.y, point.z};
}

VLM_Stream& operator<<(VLM_Stream& stream, const Quadrilateral& vertices) {
    const auto& [I, J, K, L] = vertices;
    return stream << Matrix{{I.y, I.z}, {J.y, J.z}, {K.y, K.z}, {L.y, L.z}};
}

SectionPoint polarPoint(const SectionPoint& center, double radius, double angle) {
    return {center.y + radius * std::cos(angle), center.z + radius * std::sin(angle)};
}

double toRadians(double degrees) {
    return std::numbers::pi * degrees / 180;
}

// Half the cross product of the edges from vertex 0; `k` must be 1 or 2. The points (0,0), (2,0),
// (2,1) give (2·1 − 2·0)/2 = 1.
double QuadCell::triangleArea(int k) const {
    const SectionPoint& a = vertices[0];
    const SectionPoint& b = vertices[k];
    const SectionPoint& c = vertices[k + 1];
    return ((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z)) / 2;
}

double QuadCell::getArea() const {
    return triangleArea(1) + triangleArea(2);
}

SectionPoint QuadCell::getCentroidPosition() const {
    const auto& [a, b, c, d] = vertices;
    const double area = getArea();
    // The diagonal a–c is common to both triangles, so only b and d need weighting by area.
    // Triangles of 3 and 1 weight b by 0.75 and d by 0.25.
    const double share = area != 0 ? triangleArea(1) / area : 0.5;
    return {(a.y + c.y + std::lerp(d.y, b.y, share)) / 3,
            (a.z + c.z + std::lerp(d.z, b.z, share)) / 3};
}

void QuadCell::Print(VLM_Stream& stream, int) const {
    stream << "\nCell Type: QuadCell\nVertex Coordinates: " << vertices;
}

double CircSectionCell::getArea() const {
    return sector.alpha / 2 * (sector.r2 * sector.r2 - sector.r1 * sector.r1);
}

SectionPoint CircSectionCell::getCentroidPosition() const {
    const auto& [r1, r2, alpha, theta, center] = sector;
    // Returns early because a zero width or zero radii would make a divisor below zero.
    if (getArea() == 0)
        return polarPoint(center, r1, theta);
    const double beta = alpha / 2;
    // The factor r2 − r1 is already cancelled, so thin rings lose no precision. A half disc with
    // r1 = 0 and r2 = 3 gives 4/π ≈ 1.27.
    const double radius =
        2 * std::sin(beta) / (3 * beta) * (r1 * r1 + r1 * r2 + r2 * r2) / (r1 + r2);
    return polarPoint(center, radius, theta);
}

void CircSectionCell::Print(VLM_Stream& stream, int) const {
    stream << "\nCell Type: CircSectionCell\n\tr1: " << sector.r1 << " r2: " << sector.r2
           << " alpha: " << sector.alpha << " theta: " << sector.theta << "\n";
}

} // namespace velmora
