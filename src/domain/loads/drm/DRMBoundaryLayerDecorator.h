#pragma once

#include "domain/loads/drm/DRMInputHandler.h"

#include <set>

namespace velmora {

/// Turns the free-field motion of a brick of the boundary layer into effective forces. With o the
/// nodes on the box and i the others,
///
///     F_o = K_oi u_i + C_oi v_i + M_oi a_i,   F_i = -(K_io u_o + C_io v_o + M_io a_o).
class DRMBoundaryLayerDecorator {
public:
    DRMBoundaryLayerDecorator(const Element& brick, const std::set<int>& boundaryNodes);

    BrickMotion::Values computeDRMForces(const BrickMotion& motion) const;
    /// Adds the forces, times the factor, to the loads of the nodes.
    int applyDRMLoad(double factor, const BrickMotion& motion) const;

private:
    const Element& brick;
    std::array<bool, GeometricBrickDecorator::numNodes> isOuter{};
};

} // namespace velmora
