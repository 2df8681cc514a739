#pragma once

#include "domain/loads/drm/DRMInput.h"

#include <optional>

namespace velmora {

class Element;

/// Tells how an axis-aligned eight-node brick lies against the DRM box. Node 0 is the corner with
/// the smallest coordinates, 0 to 3 go anticlockwise round the bottom and 4 to 7 lie above them.
/// Coordinates are compared exactly.
class GeometricBrickDecorator {
public:
    static constexpr int numNodes = 8;
    static constexpr int numDOF = 3 * numNodes;

    /// The brick's nodes on one of its faces, and for each the node across the brick.
    struct FaceNodes {
        std::array<int, 4> outer, inner;
    };

    explicit GeometricBrickDecorator(const Element& brick) : brick(brick) {}

    static const FaceNodes& getFace(DRMBox::Face face);

    /// True when the brick is inside the box with its own such face on that face of the box.
    bool isOn(DRMBox::Face face, const DRMBox& box) const;
    /// The face whose input moves a brick of the boundary layer. At an edge the bottom comes
    /// before the y sides, and those before the x sides.
    std::optional<DRMBox::Face> inputFace(const DRMBox& box) const;
    bool isBoundaryLayerElement(const DRMBox& box) const { return inputFace(box).has_value(); }

private:
    double coordinate(int node, int axis) const;
    DRMBox::Range getExtent(int axis) const;

    const Element& brick;
};

} // namespace velmora
