/*
 * Moves the parts of a soil spring along their force-displacement curves, one trial increment at a
 * time. A ReversingComponent first tries creep(); failing that, it picks a branch origin from the
 * committed state and lets HardeningCurve::follow() set force and tangent. A BandedComponent
 * offers similar steps as separate calls and leaves updating its band to the caller.
 */
#include "material/uniaxial/soil/SpringComponents.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// Follows the tangent if that ends so close to `committed` that the direction is round-off.
bool creep(SpringPoint& point, double increment, const SpringPoint& committed,
           const HardeningCurve& curve, double fallBack) {
    const double travel = point.disp + increment - committed.disp;
    // Negated so that a NaN travel also leaves this shortcut.
    if (!(std::abs(point.tangent * travel) < curve.negligibleForce))
        return false;
    point.disp += increment;
    point.force += point.tangent * increment;
    if (std::abs(point.force) >= curve.capacity)
        point.force = std::copysign(fallBack * curve.capacity, point.force);
    return true;
}

} // namespace

double belowCapacity(double force, double capacity) {
    return std::clamp(force, -almostAll * capacity, almostAll * capacity);
}

// After a previous increment of 4, -3 becomes -2 while -1 stays. A previous increment of zero
// makes the product zero, so the division is not reached.
double dampOscillation(double increment, double previous) {
    const bool swings = increment * previous < 0 && std::abs(increment / previous) > 0.5;
    return swings ? -0.5 * previous : increment;
}

void HardeningCurve::follow(SpringPoint& point, double originForce, double originDisp,
                            double direction) const {
    // The point must not lie behind the origin in `direction`, which keeps reach at refDisp or
    // more. At the origin the curve gives back originForce: with capacity 10, a reversal at 8 has
    // direction -1, reserve 18 and force -(10 - 18) = 8.
    const double reach = refDisp + direction * (point.disp - originDisp);
    const double reserve =
        (capacity - direction * originForce) * std::pow(refDisp / reach, exponent);
    point.force = belowCapacity(direction * (capacity - reserve), capacity);
    point.tangent = std::max(exponent * reserve / reach, tangentFloor);
}

void ReversingComponent::start(const HardeningCurve& curve) {
    *this = {};
    tangent = curve.exponent * curve.capacity / curve.refDisp;
}

void ReversingComponent::move(double increment, const ReversingComponent& committed,
                              const HardeningCurve& curve, double fallBack) {
    if (creep(*this, increment, committed, curve, fallBack))
        return;
    const double direction = loadingDirection(*this, increment, committed);
    // Judged from the committed state, so repeated trials of one step cannot pile up reversals.
    // Starting the new branch at the committed point keeps the trial ahead of its origin, as
    // follow() needs.
    const bool reverses = direction * (committed.disp - committed.branchDisp) < 0;
    branchForce = reverses ? committed.force : committed.branchForce;
    branchDisp = reverses ? committed.disp : committed.branchDisp;
    disp += increment;
    curve.follow(*this, branchForce, branchDisp, direction);
}

ElasticBand ElasticBand::from(double force, double disp, double otherForce, double stiffness) {
    const double otherDisp = disp + (otherForce - force) / stiffness;
    if (force > otherForce)
        return {force, otherForce, disp, otherDisp};
    return {otherForce, force, otherDisp, disp};
}

void BandedComponent::start(double yieldForce, double stiffness) {
    *this = {};
    band = {yieldForce, -yieldForce, yieldForce / stiffness, -yieldForce / stiffness};
    tangent = stiffness;
}

double BandedComponent::settle(double increment, double previous, double disp50) const {
    const double damped = dampOscillation(increment, previous);
    // With disp50 1, a previous increment of 2 and a new one of -3 are damped to -1; the product
    // -2 is below -1, so the point returns to mid-band.
    if (damped * previous < -disp50 * disp50)
        return (band.rightDisp + band.leftDisp) / 2 - disp;
    return damped;
}

bool BandedComponent::moveIfNegligible(double increment, const BandedComponent& committed,
                                       const HardeningCurve& curve) {
    return creep(*this, increment, committed, curve, almostAll);
}

void BandedComponent::move(double increment, double direction, const HardeningCurve& curve,
                           double stiffness) {
    disp += increment;
    const double endDisp = direction > 0 ? band.rightDisp : band.leftDisp;
    const double startDisp = direction > 0 ? band.leftDisp : band.rightDisp;
    if (direction * (disp - endDisp) > 0) {
        curve.follow(*this, band.end(direction), endDisp, direction);
        return;
    }
    force = belowCapacity(band.end(-direction) + (disp - startDisp) * stiffness, curve.capacity);
    tangent = stiffness;
}

} // namespace velmora
