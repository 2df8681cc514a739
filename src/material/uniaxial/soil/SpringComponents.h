#pragma once

#include <tuple>

namespace velmora {

/// The share of its capacity that a soil spring or one of its components may reach.
inline constexpr double almostAll = 1 - 1e-12;

/// `force`, kept short of `capacity` in both directions.
double belowCapacity(double force, double capacity);

/// Cuts an increment that reverses the previous one to half of that one, so iterations settle.
double dampOscillation(double increment, double previous);

/// Where a soil spring, or one of its components, stands on its force-displacement curve.
struct SpringPoint {
    double disp = 0;
    double force = 0;
    double tangent = 0;

    /// The increment that reaches `target` along the tangent.
    double incrementTo(double target) const { return (target - force) / tangent; }

    void moveElastically(double increment) {
        disp += increment;
        force = tangent * disp;
    }

    auto dispFirst() { return std::tie(disp, force, tangent); }
    auto forceFirst() { return std::tie(force, disp, tangent); }
};

/// The curve on which a component approaches its capacity. After a travel u from the force F0,
///
///     F = capacity - (capacity - F0) (refDisp / (refDisp + u))^exponent.
struct HardeningCurve {
    double capacity = 0;
    double refDisp = 0;
    double exponent = 0;
    double tangentFloor = 0;
    double negligibleForce = 0; ///< a smaller change since the commit is no loading or reversal

    /// Sets the force and tangent of `point` on the curve from an origin, in `direction` +1 or -1.
    void follow(SpringPoint& point, double originForce, double originDisp, double direction) const;
};

/// A component without an elastic range, whose curve starts anew at every reversal: the near
/// field of skin friction, the drag in a lateral gap, the suction under a lifted tip.
struct ReversingComponent : SpringPoint {
    double branchForce = 0; ///< where the current branch starts
    double branchDisp = 0;

    void start(const HardeningCurve& curve);
    /// A negligible move that passes the capacity falls back to the share `fallBack` of it.
    void move(double increment, const ReversingComponent& committed, const HardeningCurve& curve,
              double fallBack);

    auto fields() { return std::tie(branchForce, branchDisp, force, disp, tangent); }
};

/// The `fallBack` of drag and suction.
inline constexpr double gapFallBack = 1 - 1e-8;

/// The range of forces and displacements within which a near field is elastic.
struct ElasticBand {
    double rightForce = 0;
    double leftForce = 0;
    double rightDisp = 0;
    double leftDisp = 0;

    /// The band that has one end at `force` and `disp`, and the other at `otherForce`.
    static ElasticBand from(double force, double disp, double otherForce, double stiffness);

    /// The force at the end that loading in `direction` reaches.
    double end(double direction) const { return direction > 0 ? rightForce : leftForce; }
};

/// A near field that is stiff inside a band and hardens outside it. The band follows each
/// reversal, by a rule of the spring's.
struct BandedComponent : SpringPoint {
    ElasticBand band;

    void start(double yieldForce, double stiffness);

    /// The increment to try: damped, or back to the middle of the band after a swing on the scale
    /// of `disp50`.
    double settle(double increment, double previous, double disp50) const;

    /// Makes the move along the tangent if it ends next to the committed point.
    bool moveIfNegligible(double increment, const BandedComponent& committed,
                          const HardeningCurve& curve);

    /// Whether loading in `direction` turns back from a point beyond the band.
    bool isReversal(double direction) const {
        return direction * (force - band.end(-direction)) < 0;
    }

    void move(double increment, double direction, const HardeningCurve& curve, double stiffness);

    auto fields() {
        return std::tie(band.rightForce, band.leftForce, band.rightDisp, band.leftDisp, force, disp,
                        tangent);
    }
};

/// +1 or -1, for a move from `committed` to an `increment` past `trial`.
inline double loadingDirection(const SpringPoint& trial, double increment,
                               const SpringPoint& committed) {
    return trial.disp + increment < committed.disp ? -1 : 1;
}

} // namespace velmora
