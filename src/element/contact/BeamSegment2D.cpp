/*
 * Holds a slave node's projection on a curved beam segment fixed between commits and measures gap
 * and slip against it. measure() comes before start(), which divides by the length it stores and
 * finds the first projection. setTrial() reads the fixed shape functions, normal, tangent and
 * offset, and stores the positions from which commit() projects anew. project() leaves its last
 * shape functions in the object and computeFrame() builds on them, so the two run in that order.
 */
#include "element/contact/BeamSegment2D.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int maxProjectionIterations = 50;

} // namespace

bool BeamSegment2D::measure(const Vec3& node1, const Vec3& node2, const Vec3& slave) {
    X1 = node1;
    X2 = node2;
    Xs = slave;
    L = (X2 - X1).norm();
    // Besides zero, this refuses a subnormal, infinite or NaN length.
    return std::isnormal(L);
}

void BeamSegment2D::start(const EndRotations& rotations, double tolerance) {
    x1 = X1;
    x2 = X2;
    xs = Xs;
    previous = {};
    t1 = t2 = (x2 - x1) / L;
    // A slave exactly on the centre line gives project() no direction, so this side then stays: a
    // chord along (1, 0) has the normal (0, 1).
    normal = quarterTurn(t1);
    rotateEndTangents(rotations);
    xi = project((x2 - xs).dot(x2 - x1) / L, tolerance);
    computeFrame();
}

void BeamSegment2D::rotateEndTangents(const EndRotations& rotations) {
    const auto [turned1, turned2] = trialTangents(rotations);
    t1 = turned1;
    t2 = turned2;
    // Moves along with the tangents, so that passing the same rotations again turns them no
    // further.
    previous = rotations;
}

// First order in the increment and not rescaled, which keeps gap and slip linear in the rotations:
// (1, 0) with an increment of 0.1 becomes (1, 0.1).
std::pair<Vec3, Vec3> BeamSegment2D::trialTangents(const EndRotations& rotations) const {
    return {t1 + (rotations[0] - previous[0]) * quarterTurn(t1),
            t2 + (rotations[1] - previous[1]) * quarterTurn(t2)};
}

double BeamSegment2D::project(double start, double tolerance) {
    double parameter = start;
    Vec3 separation, slope;
    const auto evaluate = [&] {
        shape = Hermite::at(parameter);
        separation = xs - Hermite::combine(shape.value, x1, t1, x2, t2, L);
        slope = Hermite::combine(shape.slope, x1, t1, x2, t2, L);
        return separation.dot(slope);
    };
    double residual = evaluate();
    for (int iteration = 0;
         std::abs(residual / L) > tolerance && iteration < maxProjectionIterations; ++iteration) {
        const Vec3 curvature = Hermite::combine(shape.curvature, x1, t1, x2, t2, L);
        // Newton's step for separation . slope = 0. The slope enters the derivative with a minus
        // because the separation changes by minus the slope as the parameter grows.
        parameter -= residual / (separation.dot(curvature) - slope.dot(slope));
        residual = evaluate();
    }
    // A slave on the centre line keeps the normal it had.
    if (const double distance = separation.norm(); distance > 0)
        normal = separation / distance;
    return parameter;
}

void BeamSegment2D::computeFrame() {
    const Vec3 slope = Hermite::combine(shape.slope, x1, t1, x2, t2, L);
    const Vec3 curvature = Hermite::combine(shape.curvature, x1, t1, x2, t2, L);
    const double speed = slope.norm();
    const Vec3 c = slope / speed;
    // The derivative of the unit tangent c by the parameter. It is zero on a straight segment,
    // where `tangent` reduces to slope / L.
    const Vec3 turn = (curvature - c.dot(curvature) * c) / speed;
    const Vec3 side = quarterTurn(c);
    rho = radius * normal.dot(side);
    // The surface's tangent, per unit length of the segment.
    tangent = (slope - rho * turn.dot(side) * c) / L;

    // The gap and the slip follow the centre-line point and, through the offset rho of the
    // surface, the turn of the centre line there.
    const Vec3 across = quarterTurn(tangent);
    const auto& H = shape.value;
    const auto& dH = shape.slope;
    const double offset = rho / L;
    const Vec3 r1 = quarterTurn(t1);
    const Vec3 r2 = quarterTurn(t2);
    const std::array<double, numDOF> gapGradient{
        -H[0] * normal[0], -H[0] * normal[1], -H[1] * L * r1.dot(normal),
        -H[2] * normal[0], -H[2] * normal[1], -H[3] * L * r2.dot(normal),
        normal[0],         normal[1]};
    // The offset term is positive because a . quarterTurn(b) = -quarterTurn(a) . b moves the
    // quarter turn in setTrial()'s slip from the slope onto the tangent.
    const auto slipOf = [&](int k, int component) {
        return -H[k] * tangent[component] + offset * dH[k] * across[component];
    };
    const auto slipOfTurn = [&](int k, const Vec3& turned) {
        return L * (-H[k] * tangent.dot(turned) + offset * dH[k] * across.dot(turned));
    };
    const std::array<double, numDOF> slipGradient{slipOf(0, 0), slipOf(0, 1), slipOfTurn(1, r1),
                                                  slipOf(2, 0), slipOf(2, 1), slipOfTurn(3, r2),
                                                  tangent[0],   tangent[1]};
    for (int dof = 0; dof < numDOF; ++dof) {
        Bn(dof) = gapGradient[dof];
        Bs(dof) = slipGradient[dof];
    }
}

void BeamSegment2D::setTrial(const Vec3& node1, const Vec3& node2, const Vec3& slave,
                             const EndRotations& rotations) {
    x1 = node1;
    x2 = node2;
    xs = slave;
    const auto [turned1, turned2] = trialTangents(rotations);
    const Vec3 separation = xs - Hermite::combine(shape.value, x1, turned1, x2, turned2, L);
    gap = normal.dot(separation) - radius;
    const Vec3 slope = Hermite::combine(shape.slope, x1, turned1, x2, turned2, L);
    // At a converged projection the separation and the turned slope are both perpendicular to the
    // tangent, so the slip restarts from zero there.
    slip = tangent.dot(separation - (rho / L) * quarterTurn(slope));
}

bool BeamSegment2D::commit(const EndRotations& rotations, double tolerance) {
    rotateEndTangents(rotations);
    xi = project(xi, tolerance);
    computeFrame();
    return isInside();
}

void BeamSegment2D::save(std::span<double, recordSize> record) const {
    const auto fields = recordFields(*this);
    for (int k = 0; k < recordSize; ++k)
        record[k] = *fields[k];
}

// The record lacks the radius, shape functions, tangent, offset and gradients. The radius must be
// set and resume() called before the next setTrial().
void BeamSegment2D::load(std::span<const double, recordSize> record) {
    const auto fields = recordFields(*this);
    for (int k = 0; k < recordSize; ++k)
        *fields[k] = record[k];
}

void BeamSegment2D::resume() {
    shape = Hermite::at(xi);
    computeFrame();
}

} // namespace velmora
