#pragma once

#include "domain/loads/drm/GeometricBrickDecorator.h"

namespace velmora {

/// The free-field motion of a brick's nodes: x, y and z of the first node, and so on.
struct BrickMotion {
    using Values = std::array<double, GeometricBrickDecorator::numDOF>;

    Values U{}, V{}, A{};
};

/// The source of the free field on a DRM box.
class DRMInputHandler {
public:
    explicit DRMInputHandler(const DRMBox& box) : box(box) {}
    virtual ~DRMInputHandler() = default;

    const DRMBox& getBox() const { return box; }

    /// Adds the motion of a brick of the boundary layer; none outside the times of the input.
    virtual int getMotions(const Element& brick, double time, BrickMotion& motion) = 0;

private:
    DRMBox box;
};

} // namespace velmora
