/*
 * Follows a rigid footing that rocks on soil which is pressed down for good and swells back only
 * in part. For each trial pivot, rock() lets turnAbout() derive depths and contact zones from the
 * earlier state and then distributePressure() turn them into pressures. The pivot moves until the
 * mean pressure no longer exceeds the one that carries the load.
 */
#include "material/section/nonlinear/FootingContact.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// Copying bearing relies on its being declared before touching, since members are initialised in
// that order.
FootingContact::FootingContact(int numSegments, double depth, double pressure)
    : points(numSegments + 1), bearing{0, numSegments}, touching(bearing) {
    setUniform(depth, pressure);
}

void FootingContact::setUniform(double depth, double pressure) {
    std::fill(points.begin(), points.end(), Point{depth, depth, depth, pressure});
}

// The span runs from the first to the last point that qualifies, and points between them are not
// checked.
FootingContact::Span FootingContact::reaching(double Point::*level, Span otherwise) const {
    const auto reaches = [level](const Point& point) { return point.base >= point.*level; };
    const auto first = std::find_if(points.begin(), points.end(), reaches);
    if (first == points.end())
        return otherwise;
    const auto last = std::find_if(points.rbegin(), points.rend(), reaches);
    return {static_cast<int>(first - points.begin()), static_cast<int>(points.rend() - last) - 1};
}

void FootingContact::turnAbout(int pivot, const FootingContact& from, const Rocking& rocking) {
    const int n = numSegments();
    const double dropPerSegment = std::tan(rocking.rotation) * (rocking.length / n);
    for (int k = 0; k <= n; ++k) {
        Point& point = points[k];
        // The pivot keeps its old depth; with a positive rotation the points after it sink and
        // those before it rise.
        point.base = dropPerSegment * (k - pivot) + from.points[k].base;
        point.surface = std::max(from.points[k].surface, point.base);
        point.rebound = std::max(from.points[k].rebound, point.base);
    }
    // The surface was just raised to at least the base, so the test holds exactly where the base
    // itself is now the deepest level. If no point qualifies, the pivot alone is taken to bear.
    bearing = reaching(&Point::surface, {pivot, pivot});

    const Span lifted = rocking.rotation > 0 ? Span{0, bearing.first} : Span{bearing.last, n};
    for (int k = lifted.first; k <= lifted.last; ++k) {
        Point& point = points[k];
        // A surface at 10 with a factor of 0.1 swells back to 9. A base at 8 has then lost
        // contact, while one at 9.5 holds the soil down at 9.5.
        point.rebound = std::max(point.surface - point.surface * rocking.reboundFactor, point.base);
    }
    touching = reaching(&Point::rebound, touching);
    if (bearing.first == 0)
        touching.first = 0;
    if (bearing.last == n)
        touching.last = n;
}

void FootingContact::distributePressure(const FootingContact& from, const Rocking& rocking) {
    for (int k = 0; touching.first > 0 && k <= touching.first; ++k)
        points[k].pressure = 0;
    // These come before the fading, which scales the pressure at the edge of this zone.
    for (int k = bearing.first; k <= bearing.last; ++k)
        points[k].pressure = (points[k].surface - from.points[k].rebound) * rocking.pressureSlope +
                             from.points[k].pressure;

    // From the edge of the bearing zone the pressure fades out over the soil that has swollen back.
    const auto fade = [&](int k, int edge, int end, double exponent) {
        // Runs from 1 at the edge to 0 at the end: with edge 6 and end 2, point 4 has the share
        // 0.5. The loops below are empty when edge and end coincide, so the divisor is not zero.
        const double share = static_cast<double>(end - k) / (end - edge);
        points[k].pressure = std::pow(share, exponent) * points[edge].pressure;
    };
    for (int k = touching.first; k < bearing.first; ++k)
        fade(k, bearing.first, touching.first, rocking.firstExponent);
    for (int k = bearing.last + 1; k <= touching.last; ++k)
        fade(k, bearing.last, touching.last, rocking.lastExponent);

    for (int k = touching.last + 1; k <= numSegments(); ++k)
        points[k].pressure = 0;
    // Limited last, so the fading starts from the edge pressure before it is capped.
    for (Point& point : points)
        point.pressure = std::min(std::max(point.pressure, 0.0), rocking.pressureLimit);
}

double FootingContact::rock(const FootingContact& from, const Rocking& rocking) {
    const int n = numSegments();
    const double segment = rocking.length / n;
    const int step = rocking.rotation > 0 ? 1 : -1;
    // The further the pivot lies towards the side that goes down, the less the soil is pressed.
    for (int pivot = step > 0 ? from.bearing.first : from.bearing.last;; pivot += step) {
        // Each trial starts again from the earlier state, so `from` must be another object than
        // this one; otherwise the rotations would add up.
        turnAbout(pivot, from, rocking);
        distributePressure(from, rocking);
        double resultant = 0;
        double moment = 0;
        for (int k = 0; k <= n; ++k) {
            resultant += points[k].pressure * segment;
            // The lever arm counts from point n / 2, the same point that centerDepth() reads; for
            // an odd n that is the one just before the middle.
            moment += points[k].pressure * (k - n / 2) * segment * segment;
        }
        const double excess =
            resultant * rocking.cosineOfTilt / rocking.length - rocking.meanPressure;
        // The pivot is never moved onto an end point, which also bounds the search. If it runs out
        // of room, the last trial stands although the pressure is still too high.
        const bool canMove = pivot + step > 0 && pivot + step < n;
        if (!(excess > rocking.tolerance) || !canMove)
            return resultant != 0 ? moment / resultant : 0;
    }
}

} // namespace velmora
