/*
 * Follows the end face of a beam as its end node moves, and yields the face's normal, the signed
 * gap and the slave's projection. measure() must come first, since start() and setTrial() build on
 * the points and the normal it stores.
 */
#include "element/contact/BeamEnd3D.h"

#include "element/contact/FiniteRotation.h"

namespace velmora {

bool BeamEnd3D::measure(const Vec3& end, const Vec3& otherEnd, const Vec3& slave) {
    XI = end;
    XS = slave;
    const double length = (end - otherEnd).norm();
    // Rejects zero, subnormal, infinite and NaN lengths before the division.
    if (!std::isnormal(length))
        return false;
    initialNormal = (end - otherEnd) / length;
    return true;
}

void BeamEnd3D::start() {
    xI = XI;
    xS = XS;
    normal = committedNormal = initialNormal;
    setGap((xS - xI).dot(normal));
}

void BeamEnd3D::setTrial(const Vector& endDisplacement, const Vec3& slave) {
    xI = XI + Vec3::leading(endDisplacement);
    xS = slave;
    const Vec3 theta{endDisplacement(3), endDisplacement(4), endDisplacement(5)};
    // The twist about the committed normal is left out.
    const Vec3 bending = theta - theta.dot(committedNormal) * committedNormal;
    // Rotates the undeformed normal by the total rotation, not the last trial's normal, so
    // iterations do not accumulate.
    normal = rotated(bending, initialNormal);
    setGap((xS - xI).dot(normal));
}

// A gap of zero puts the projection on the slave itself, which isInside() then measures.
void BeamEnd3D::setGap(double value) {
    gap = value;
    xc = xS - gap * normal;
}

} // namespace velmora
