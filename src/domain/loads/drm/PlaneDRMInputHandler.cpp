/*
 * Turns gridded face velocities into the motion of a brick's nodes. The constructor sets up one
 * history per face in the order of `DRMBox::Face`, and `open` loads their first steps and compares
 * their lengths. For each brick, `getMotions` picks the face and the time step, moves that face's
 * history there, finds the grid cell round each outer node and adds the interpolated motion to
 * that node and to the one across the brick. The histories are shared by all bricks, and moving
 * one changes which records can be read.
 */
#include "domain/loads/drm/PlaneDRMInputHandler.h"

#include "core/Error.h"
#include "domain/Element.h"
#include "domain/Node.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using enum DRMBox::Face;

// In units of time, whereas `gridTolerance` is in grid spacings.
constexpr double timeTolerance = 1e-10;
constexpr double gridTolerance = 1e-9;

/// The grid lines on either side of a position along one axis.
struct Interval {
    std::size_t low, high;
    double fraction;
};

/// The position is counted in grid spacings.
std::optional<Interval> intervalAround(double position, int numIntervals) {
    // Written as a negation so that NaN is rejected too.
    if (!(position >= -gridTolerance && position <= numIntervals + gridTolerance))
        return std::nullopt;
    // Removes a slightly negative position before the cast to an unsigned type.
    position = std::clamp<double>(position, 0, numIntervals);
    const auto low = static_cast<std::size_t>(position);
    return Interval{low, std::min<std::size_t>(low + 1, numIntervals), position - low};
}

} // namespace

PlaneDRMInputHandler::PlaneDRMInputHandler(const DRMInput& input)
    : DRMInputHandler(input.box), input(input) {
    // Too small a value is reported but not refused; the histories get 1 instead.
    if (input.stepsCached < 1)
        report(" need steps_to_cache at least >=1 ");
    const auto addFace = [&](std::vector<DRMFaceHistory::Source> sources) {
        faces.emplace_back(std::move(sources), input.dt, input.numSteps,
                           std::max(input.stepsCached, 1));
    };
    constexpr int bottom = static_cast<int>(Bottom);
    // Sides 0 to 3 take the files of the same index. The bottom comes last as one history over two
    // files, which keeps `faces` indexed by face.
    for (int side = 0; side < bottom; ++side)
        addFace({{std::to_string(side + 1), input.fileNames[side], input.grids[side].numPoints()}});
    addFace({{"5a", input.fileNames[bottom], input.numPoints5a},
             {"5b", input.fileNames[bottom + 1], input.numPoints5b}});
}

int PlaneDRMInputHandler::open() {
    // All faces must be opened before the comparison below, since the record counts are unknown
    // until then.
    for (DRMFaceHistory& face : faces)
        if (!face.moveTo(0))
            return -1;
    // Every face holds a record for each step of the same input.
    for (const DRMFaceHistory& face : faces)
        if (face.numRecords() != faces.front().numRecords())
            return fail(-1, " Bad file \n ", face.fileName(), " holds ", face.numRecords(),
                        " records where ", faces.front().fileName(), " holds ",
                        faces.front().numRecords(), "; check the grid counts\n");
    // The steps read no further than three records past the last; files that hold many more were
    // written for other steps or, as often, for grids of fewer points than the counts give.
    const long long recordsRead = input.numSteps + 3LL;
    // With 100 steps the last position is step 100, which reads up to record 102: 103 records,
    // counting from 0. A surplus gives a warning, not a failure.
    if (faces.front().numRecords() > recordsRead)
        report("WARNING DRM pattern - ", faces.front().fileName(),
               " and the other face files hold ", faces.front().numRecords(),
               " records of their grids' points, of which ", recordsRead, " are read for ",
               input.numSteps, " steps; check the grid counts\n");
    return 0;
}

int PlaneDRMInputHandler::getMotions(const Element& brick, double time, BrickMotion& motion) {
    // Also turns away NaN. Outside the input's times `motion` is left as it came, and the call
    // succeeds.
    if (!(time >= -timeTolerance && time <= input.numSteps * input.dt + timeTolerance))
        return 0;
    const auto face = GeometricBrickDecorator(brick).inputFace(getBox());
    if (!face) {
        report(" SHOULDNT SEE THIS \n");
        return 0;
    }

    const Instant instant = findTimeSlot(time);
    DRMFaceHistory& history = faces[static_cast<int>(*face)];
    // Must come before the interpolation, which reads just the four records that this brings in.
    if (!history.moveTo(instant.step))
        return -1;
    // The unsigned 1 keeps the sum from overflowing an `int`. With 10 steps cached, step 25
    // reports 25 % 11 = 3.
    if (*face == YMax && brick.getTag() == 1)
        report(" Index ", static_cast<int>(instant.step % (std::max(input.stepsCached, 1) + 1U)),
               "\n");

    const auto& [outer, inner] = GeometricBrickDecorator::getFace(*face);
    // The inner node reuses the cell of its outer node and so moves identically. The four pairs
    // cover all eight nodes, each once.
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const Node& node = *brick.getNodePtrs()[outer[i]];
        const auto cell = cellAround(node.getCrds(), *face);
        if (!cell)
            return fail(-1, "PlaneDRMInputHandler::getMotions() - node ", node.getTag(),
                        " lies outside the grid of face ", static_cast<int>(*face) + 1, "\n");
        interpolateInTime(history, instant, *cell, outer[i], motion);
        interpolateInTime(history, instant, *cell, inner[i], motion);
    }
    return 0;
}

PlaneDRMInputHandler::Instant PlaneDRMInputHandler::findTimeSlot(double time) const {
    // The tolerance lifts a time that rounding left just short of a step onto that step; `tau`
    // would then be slightly negative and is raised to 0. With dt = 0.01, time 0.025 gives step 2
    // and `tau` 0.5. The upper bound keeps the end time from passing the last step.
    const double step = std::min<double>((time + timeTolerance) / input.dt, input.numSteps);
    const int whole = static_cast<int>(step);
    return {whole, std::max(time / input.dt - whole, 0.0)};
}

std::optional<PlaneDRMInputHandler::Cell>
PlaneDRMInputHandler::cellAround(const Vector& position, DRMBox::Face face) const {
    const auto [N1, N2] = input.grids[static_cast<int>(face)];
    const auto spacings = [&](int axis) { return position(axis) / input.spacing[axis]; };
    const bool isXSide = face == XMax || face == XMin;
    const auto i = intervalAround(isXSide ? spacings(DRMBox::Y) : N1 - spacings(DRMBox::X), N1);
    const auto j = intervalAround(N2 - spacings(face == Bottom ? DRMBox::Y : DRMBox::Z), N2);
    if (!i || !j)
        return std::nullopt;
    const std::size_t row = N1 + 1;
    // The weights add up to 1: fractions 0.25 and 0.5 give 0.375, 0.125, 0.125 and 0.375. On the
    // last grid line a point may occur twice, the second time with weight 0.
    return Cell{{{i->low + row * j->low, (1 - i->fraction) * (1 - j->fraction)},
                 {i->high + row * j->low, i->fraction * (1 - j->fraction)},
                 {i->high + row * j->high, i->fraction * j->fraction},
                 {i->low + row * j->high, (1 - i->fraction) * j->fraction}}};
}

void PlaneDRMInputHandler::interpolateInTime(const DRMFaceHistory& history, const Instant& instant,
                                             const Cell& cell, int node,
                                             BrickMotion& motion) const {
    const auto [step, tau] = instant;
    const double dt = input.dt;
    for (const auto& [point, weight] : cell) {
        for (int axis = 0; axis < 3; ++axis) {
            const std::size_t entry = 3 * point + axis;
            const double v0 = history.record(step - 1).velocity[entry];
            const double v1 = history.record(step).velocity[entry];
            const double v2 = history.record(step + 1).velocity[entry];
            const double v3 = history.record(step + 2).velocity[entry];
            const double u1 = history.record(step).displacement[entry];
            const int dof = 3 * node + axis;
            // U runs linearly between the trapezoidal values at the two steps, and at `tau` = 1
            // reaches the next step's value, so it has no jump there. A blends the central
            // differences at both steps, hence the records on either side. For velocities 0, 1, 3,
            // 4 with dt = 0.1 and `tau` = 0.5, A is (1.5 + 1.5) / 0.2 = 15.
            motion.U[dof] += weight * (u1 + 0.5 * tau * dt * (v1 + v2));
            motion.V[dof] += weight * ((1 - tau) * v1 + tau * v2);
            motion.A[dof] += weight * ((1 - tau) * (v2 - v0) + tau * (v3 - v1)) / (2 * dt);
        }
    }
}

} // namespace velmora
