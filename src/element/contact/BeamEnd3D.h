#pragma once

#include "core/numeric/Vec3.h"

namespace velmora {

/// The end face of a beam in space and a slave node that may touch it. The face passes through the
/// end node, normal to the beam's axis and away from the beam; it turns with the end node's
/// rotation less its twist about the normal. It reaches `radius` from the end node.
///
/// The other end node only gives the axis of the undeformed beam.
class BeamEnd3D {
public:
    /// Takes the undeformed coordinates of the end node, the other end node and the slave; false
    /// when the two beam nodes coincide.
    bool measure(const Vec3& end, const Vec3& otherEnd, const Vec3& slave);
    /// The undeformed state.
    void start();
    /// From the end node's six trial displacements and the slave's trial position.
    void setTrial(const Vector& endDisplacement, const Vec3& slave);
    /// Moves the slave's projection to the face where the gap is taken as zero.
    void setGap(double value);
    /// The twist of the next trials is taken about the normal of this one.
    void commit() { committedNormal = normal; }

    /// Whether the slave's projection on the face lies within it.
    bool isInside() const { return (xc - xI).norm() <= radius; }

    double radius = 0;
    double gap = 0; ///< positive in front of the face
    Vec3 normal;
    Vec3 committedNormal;

private:
    Vec3 XI, XS, initialNormal;
    Vec3 xI, xS, xc;
};

} // namespace velmora
