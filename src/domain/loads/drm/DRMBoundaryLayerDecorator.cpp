/*
 * Forms forces from the parts of the brick's stiffness, damping and mass matrices that couple
 * nodes on the box with the others, then adds them to the nodes. Terms between two nodes of the
 * same kind are left out, so a brick whose nodes are all of one kind gives zero forces.
 */
#include "domain/loads/drm/DRMBoundaryLayerDecorator.h"

#include "domain/Element.h"
#include "domain/Node.h"

namespace velmora {
namespace {

constexpr int numNodes = GeometricBrickDecorator::numNodes;
constexpr int numDOF = GeometricBrickDecorator::numDOF;

} // namespace

// The brick is held by reference and must outlive this object.
DRMBoundaryLayerDecorator::DRMBoundaryLayerDecorator(const Element& brick,
                                                     const std::set<int>& boundaryNodes)
    : brick(brick) {
    for (int node = 0; node < numNodes; ++node)
        isOuter[node] = boundaryNodes.contains(brick.getExternalNodes()(node));
}

BrickMotion::Values DRMBoundaryLayerDecorator::computeDRMForces(const BrickMotion& motion) const {
    BrickMotion::Values forces{};
    // DOF 7 belongs to node 2, as 7 / 3 is 2. The row of an outer node adds its product, and that
    // of an inner one subtracts it.
    const auto addCoupling = [&](const Matrix& matrix, const BrickMotion::Values& values) {
        for (int column = 0; column < numDOF; ++column)
            for (int row = 0; row < numDOF; ++row)
                if (isOuter[row / 3] != isOuter[column / 3])
                    forces[row] +=
                        (isOuter[row / 3] ? 1 : -1) * matrix(row, column) * values[column];
    };
    addCoupling(brick.getTangentStiff(), motion.U);
    addCoupling(brick.getDamp(), motion.V);
    addCoupling(brick.getMass(), motion.A);
    return forces;
}

int DRMBoundaryLayerDecorator::applyDRMLoad(double factor, const BrickMotion& motion) const {
    BrickMotion::Values forces = computeDRMForces(motion);
    // A failure stops the loop, and the nodes before it keep what was added.
    for (int node = 0; node < numNodes; ++node)
        if (brick.getNodePtrs()[node]->addunbalLoad(Vector(&forces[3 * node], 3), factor) < 0)
            return -1;
    return 0;
}

} // namespace velmora
