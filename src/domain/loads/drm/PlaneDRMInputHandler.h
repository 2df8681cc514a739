#pragma once

#include "domain/loads/drm/DRMFaceHistory.h"
#include "domain/loads/drm/DRMInputHandler.h"

namespace velmora {

class Vector;

/// Takes the free field from velocities on plane grids: bilinear in space, linear in time, with
/// central differences for the acceleration and the trapezoidal rule for the displacement. An inner
/// node moves as the outer node across the brick.
///
/// Grid point (i, j) has the number i + (N1 + 1) j and lies, measured from the origin, at
/// y = i hy, z = (N2 - j) hz on the x sides; x = (N1 - i) hx, z = (N2 - j) hz on the y sides; and
/// x = (N1 - i) hx, y = (N2 - j) hy on the bottom.
class PlaneDRMInputHandler final : public DRMInputHandler {
public:
    explicit PlaneDRMInputHandler(const DRMInput& input);

    /// Loads the first steps of every face; negative when a file cannot be read.
    int open();
    int getMotions(const Element& brick, double time, BrickMotion& motion) override;

private:
    struct WeightedPoint {
        std::size_t point;
        double weight;
    };
    using Cell = std::array<WeightedPoint, 4>;

    /// A time as the step before it and the fraction of a step since.
    struct Instant {
        int step;
        double tau;
    };

    Instant findTimeSlot(double time) const;
    std::optional<Cell> cellAround(const Vector& position, DRMBox::Face face) const;
    void interpolateInTime(const DRMFaceHistory& history, const Instant& instant, const Cell& cell,
                           int node, BrickMotion& motion) const;

    DRMInput input;
    std::deque<DRMFaceHistory> faces;
};

} // namespace velmora
