#pragma once

#include <array>

namespace velmora {

/// The strains or the stresses of the four points of a pinched path between two reversals, from
/// the lower end (point 0) to the upper one (point 3); the two middle points pinch it.
using PinchedPathPoints = std::array<double, 4>;

/// The middle points at 0.33 and 0.67 of the way from point 0 to point 3.
void splitPath(PinchedPathPoints& s, PinchedPathPoints& f);
/// Point 2 halfway from point 1 to point 3.
void halvePathToEnd(PinchedPathPoints& s, PinchedPathPoints& f);
/// Point 1 halfway from point 0 to point 2.
void halvePathFromStart(PinchedPathPoints& s, PinchedPathPoints& f);
/// The middle points 1 % to either side of their mean stress, on the slopes the outer segments
/// had.
void spreadPathMiddle(PinchedPathPoints& s, PinchedPathPoints& f);
/// A middle segment steeper than `kMax` is split; middle points that cross, or a middle segment
/// that falls, are moved apart: on a path toward the negative side at the upper end first, toward
/// the positive side at the lower end.
void separatePathMiddle(PinchedPathPoints& s, PinchedPathPoints& f, double kMax,
                        bool towardNegative);
/// A path that turns back on itself in strain or stress is split; one that would start stiffer
/// than its own secant passes through the origin instead.
void guardPath(PinchedPathPoints& s, PinchedPathPoints& f);

struct PathValue {
    double stress = 0;
    double tangent = 0;
};

/// The stress and tangent of the straight segments at `u`: the last segment that `u` has passed
/// the start of, or, before the first or on a flat one, the first or the last segment extended.
PathValue pathValue(const PinchedPathPoints& s, const PinchedPathPoints& f, double u);

} // namespace velmora
