/*
 * Adapts the joint to nodes of 6 DOFs by projecting their translations and rotations on the
 * panel's axes, and chooses the variant settings that the base class iterates with.
 */
#include "element/joint/BeamColumnJoint3d.h"

#include "core/Error.h"
#include "domain/Node.h"

namespace velmora {

BeamColumnJoint3d::BeamColumnJoint3d(int tag, const Parameters& parameters, const Springs& springs)
    : BeamColumnJoint(tag, classTag, parameters, springs, 6) {
    setVariant({.factorsScaleSprings = true,
                .startFromCommitted = true,
                .absoluteTolerances = true,
                .warnOnShrink = true});
}

void BeamColumnJoint3d::formGlobalTransf() {
    const auto axis = [&](int from, int to, double length) {
        Vector a(3);
        for (int i = 0; i < std::min(3, node(to).getCrds().Size()); ++i)
            a(i) = (node(to).getCrds()(i) - node(from).getCrds()(i)) / length;
        return a;
    };
    // The division needs the panel's width and height to be set and nonzero. With x = (1, 0, 0)
    // and y = (0, 1, 0), z becomes (0, 0, 1).
    const Vector x = axis(3, 1, width);
    const Vector y = axis(0, 2, height);
    // Not normalised again: the two axes are taken as they are.
    const Vector z{x(1) * y(2) - x(2) * y(1), x(2) * y(0) - x(0) * y(2), x(0) * y(1) - x(1) * y(0)};
    globalTransf.Zero();
    for (int n = 0; n < 4; ++n)
        for (int i = 0; i < 3; ++i) {
            // Each node fills a block of three rows and six columns: for n = 1 the rotation row 5
            // takes columns 9 to 11.
            globalTransf(3 * n, 6 * n + i) = x(i);
            globalTransf(3 * n + 1, 6 * n + i) = y(i);
            globalTransf(3 * n + 2, 6 * n + 3 + i) = z(i);
        }
}

void BeamColumnJoint3d::Print(VLM_Stream& stream, int flag) {
    BeamColumnJoint::Print(stream, flag);
    stream << "\nResisting Forces :" << getResistingForce();
}

} // namespace velmora
