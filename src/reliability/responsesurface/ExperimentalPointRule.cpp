/*
 * Computes equally spaced coordinates on one axis from the begin, end and point count held by the
 * base class. Each coordinate is worked out on request, so a changed range needs no rebuild.
 */
#include "reliability/responsesurface/ExperimentalPointRule.h"

#include "core/Error.h"

#include <cmath>
#include <limits>

namespace velmora {

UniformExperimentalPointRule1D::UniformExperimentalPointRule1D(
    const ExperimentalPointRule1D& other) {
    setGrid(other.getNumberOfPoints(), other.getBegin(), other.getEnd());
}

// Both ends are included: 11 points from -1 to 1 give a step of 0.2, so point 5 lies at 0.
double UniformExperimentalPointRule1D::getPointCoord(int i) const {
    if (i < 0 || i >= numberOfPoints)
        fatalError("error in UniformExperimentalPointRule1D::getPointCoord, i is:", i, "\n");
    return (end - begin) / (numberOfPoints - 1) * i + begin;
}

const Vector& UniformExperimentalPointRule1D::getPointCoordinates() {
    if (coordinates.Size() != numberOfPoints)
        coordinates = Vector(numberOfPoints);
    for (int i = 0; i < numberOfPoints; ++i)
        coordinates(i) = getPointCoord(i);
    return coordinates;
}

int UniformExperimentalPointRule1D::getPositionOfZero() const {
    // From +infinity, so that a grid whose points all lie at |x| >= 1 still finds its nearest.
    double best = std::numeric_limits<double>::infinity();
    int index = 0;
    // The strict comparison keeps the first of two equally near points: for just -1 and 1 the
    // index is 0.
    for (int i = 0; i < numberOfPoints; ++i)
        if (const double magnitude = std::abs(getPointCoord(i)); magnitude < best) {
            best = magnitude;
            index = i;
        }
    return index;
}

} // namespace velmora
