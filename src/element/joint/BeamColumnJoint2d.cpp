/*
 * Supplies what the joint needs in a planar model: an identity map from the nodes' twelve DOFs to
 * the in-plane values, and a drawing of the displaced panel as a parallelogram.
 */
#include "element/joint/BeamColumnJoint2d.h"

#include "domain/Node.h"
#include "domain/display/Renderer.h"

namespace velmora {

BeamColumnJoint2d::BeamColumnJoint2d(int tag, const Parameters& parameters, const Springs& springs)
    : BeamColumnJoint(tag, classTag, parameters, springs, 3) {}

void BeamColumnJoint2d::formGlobalTransf() {
    globalTransf.Zero();
    for (int i = 0; i < numExternal; ++i)
        globalTransf(i, i) = 1;
}

int BeamColumnJoint2d::displaySelf(Renderer& renderer, int /*displayMode*/, float fact,
                                   Words /*modes*/) {
    std::array<Vector, 4> p;
    for (int n = 0; n < 4; ++n) {
        p[n] = Vector(3);
        for (int i = 0; i < 2; ++i)
            p[n](i) = node(n).getCrds()(i) + fact * node(n).getDisp()(i);
    }
    // The vector from node 4 to node 2. Half of it to either side of node 1 gives the lower
    // corners: with node 1 at (0, 0) and Bv = (4, 0) they are (-2, 0) and (2, 0).
    const Vector Bv = p[1] - p[3];
    const Vector c1 = p[0] - Bv / 2;
    const Vector c2 = c1 + Bv;
    // The upper corners lie about node 3 as the lower ones about node 1.
    const Vector c3 = p[2] - Bv / 2;
    const Vector c4 = c3 + Bv;
    renderer.drawLine(c1, c2, 1.0F, 1.0F, 0, 0, 1);
    renderer.drawLine(c2, c4, 1.0F, 1.0F, 0, 0, 1);
    renderer.drawLine(c4, c3, 1.0F, 1.0F, 0, 0, 1);
    renderer.drawLine(c3, c1, 1.0F, 1.0F, 0, 0, 1);
    return 0;
}

} // namespace velmora
