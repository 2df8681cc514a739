#pragma once

#include <array>

namespace velmora {

class VLM_Stream;

/// A point in the plane of a cross-section.
struct SectionPoint {
    double y = 0;
    double z = 0;
};

using Quadrilateral = std::array<SectionPoint, 4>;

/// They print as a `Vector` of 2 and as a 4 × 2 `Matrix`.
VLM_Stream& operator<<(VLM_Stream& stream, const SectionPoint& point);
VLM_Stream& operator<<(VLM_Stream& stream, const Quadrilateral& vertices);

/// The point at a distance from a centre, at an angle in radians from the y axis towards z.
SectionPoint polarPoint(const SectionPoint& center, double radius, double angle);
double toRadians(double degrees);

/// The piece of a patch that becomes one fiber.
class Cell {
public:
    virtual ~Cell() = default;

    virtual double getArea() const = 0;
    /// For a cell without area, a point on it.
    virtual SectionPoint getCentroidPosition() const = 0;
    virtual void Print(VLM_Stream& stream, int flag) const = 0;
};

/// A quadrilateral. Its area is negative when the vertices run clockwise (y right, z up).
class QuadCell final : public Cell {
public:
    explicit QuadCell(const Quadrilateral& vertices) : vertices(vertices) {}

    double getArea() const override;
    SectionPoint getCentroidPosition() const override;
    void Print(VLM_Stream& stream, int flag) const override;

private:
    /// The signed area of the triangle of the vertices 0, k and k + 1.
    double triangleArea(int k) const;

    Quadrilateral vertices;
};

/// A sector of a ring.
class CircSectionCell final : public Cell {
public:
    struct Sector {
        double r1;    ///< inner radius
        double r2;    ///< outer radius
        double alpha; ///< angular width in radians
        double theta; ///< angle of its middle
        SectionPoint center;
    };

    explicit CircSectionCell(const Sector& sector) : sector(sector) {}

    double getArea() const override;
    SectionPoint getCentroidPosition() const override;
    void Print(VLM_Stream& stream, int flag) const override;

private:
    Sector sector;
};

} // namespace velmora
