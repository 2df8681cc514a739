#pragma once

#include <array>
#include <tuple>

namespace velmora {

class VLM_Stream;

/// One side of a trilinear backbone, from the origin through three points whose strains are all
/// positive or all negative. Beyond the third point a rising branch goes on; any other stays level.
class TrilinearEnvelope {
public:
    struct Point {
        double stress = 0;
        double strain = 0;

        auto fields() { return std::tie(stress, strain); }
    };

    /// The tangent of a level stretch, relative to the stiffness next to it.
    static constexpr double residualStiffnessRatio = 1e-9;

    TrilinearEnvelope() = default;
    TrilinearEnvelope(Point first, Point second, Point third);
    /// A bilinear envelope: the middle point lies halfway between the two.
    TrilinearEnvelope(Point first, Point last);

    /// The points as fields of a record; `buildEnvelope` must follow their receipt.
    auto fields() { return std::tie(points); }
    void buildEnvelope();
    /// Moves a point; `buildEnvelope` must follow.
    void setPoint(int index, Point point) { points[index] = point; }
    /// The envelope of the other side: every point negated.
    TrilinearEnvelope mirrored() const;

    /// Points and branches are numbered from 0; a branch ends at the point of its number.
    const Point& point(int index) const { return points[index]; }
    double slope(int branch) const { return slopes[branch]; }
    double largestSlope() const;
    /// The area under the envelope up to the third point.
    double area() const;
    /// Whether the strains grow strictly in the direction `sign`.
    bool isOrdered(double sign) const;

    double stress(double strain) const;
    double tangent(double strain) const;
    /// Where the descending branch that holds `strain` reaches zero stress; far out (1e16) when
    /// it does not descend or the envelope levels off before.
    double limit(double strain) const;

    /// Writes the points and slopes, with `suffix` after each name.
    void print(VLM_Stream& stream, const char* suffix) const;

private:
    static constexpr int numBranches = 3;

    double direction() const { return points[0].strain > 0 ? 1 : -1; }
    Point start(int branch) const { return branch == 0 ? Point{} : points[branch - 1]; }
    int branchOf(double strain) const;
    bool hasLevelledOff(double strain) const;

    std::array<Point, numBranches> points{};
    std::array<double, numBranches> slopes{};
};

} // namespace velmora
