#pragma once

#include <vector>

namespace velmora {

/// The contact between a rigid strip footing and the soil, at n + 1 evenly spaced points along it.
/// Depths are positive into the soil; pressures are fractions of the ultimate one.
class FootingContact {
public:
    /// One rotation increment of the footing, and what the soil makes of it.
    struct Rocking {
        double rotation;      ///< the increment; a positive one presses the last point down
        double length;        ///< of the footing
        double reboundFactor; ///< the share of its depth by which unloaded soil swells back
        double pressureSlope; ///< pressure per unit of new penetration
        double pressureLimit;
        double firstExponent; ///< of the decay of the pressure towards the first point
        double lastExponent;  ///< the same towards the last
        double meanPressure;  ///< that carries the vertical load
        double cosineOfTilt;
        double tolerance; ///< on the mean pressure
    };

    FootingContact() = default;
    FootingContact(int numSegments, double depth, double pressure);

    /// Beds the footing evenly.
    void setUniform(double depth, double pressure);
    /// Rocks the footing from the state `from`, about the pivot at which the pressures carry its
    /// load, and gives the eccentricity of their resultant.
    double rock(const FootingContact& from, const Rocking& rocking);

    double centerDepth() const { return points[numSegments() / 2].base; }
    /// The share of the length that bears on the soil's deepest surface.
    double bearingShare() const {
        return static_cast<double>(bearing.last - bearing.first) / numSegments();
    }

private:
    struct Point {
        double base;    ///< depth of the footing
        double rebound; ///< depth to which the soil has swollen back
        double surface; ///< the deepest the footing has been
        double pressure;
    };

    struct Span {
        int first = 0;
        int last = 0;
    };

    int numSegments() const { return static_cast<int>(points.size()) - 1; }
    /// The points at which the base reaches the level; `otherwise` when there are none.
    Span reaching(double Point::*level, Span otherwise) const;
    void turnAbout(int pivot, const FootingContact& from, const Rocking& rocking);
    void distributePressure(const FootingContact& from, const Rocking& rocking);

    std::vector<Point> points;
    Span bearing;  ///< where the base reaches the surface
    Span touching; ///< where it reaches the rebound
};

} // namespace velmora
