/*
 * Scans all nodes and elements of the domain for those on the sides and bottom of the DRM box.
 * Nodes are judged by their own coordinates, bricks by `GeometricBrickDecorator`.
 */
#include "domain/loads/drm/Mesh3DSubdomain.h"

#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/loads/drm/GeometricBrickDecorator.h"

namespace velmora {
namespace {

constexpr int brickClassTag = 56;

bool isOnBoundary(const Vector& point, const DRMBox& box) {
    // Guards the three reads below.
    if (point.Size() != 3)
        return false;
    const auto& [x, y, z] = box.along;
    // Being level with a side is not enough: a point at x max but beyond y max lies off the box. A
    // point on the top counts only where it also lies on a side.
    return x.contains(point(0)) && y.contains(point(1)) && z.contains(point(2)) &&
           (x.endsAt(point(0)) || y.endsAt(point(1)) || point(2) == z.min);
}

} // namespace

std::set<int> Mesh3DSubdomain::findBoundaryNodes(const DRMBox& box) const {
    std::set<int> tags;
    for (const Node& node : domain.getNodes())
        if (isOnBoundary(node.getCrds(), box))
            tags.insert(node.getTag());
    return tags;
}

std::vector<ComponentPtr<Element>>
Mesh3DSubdomain::findBoundaryLayerElements(const DRMBox& box) const {
    std::vector<ComponentPtr<Element>> layer;
    for (Element& element : domain.getElements())
        if (element.getClassTag() == brickClassTag &&
            GeometricBrickDecorator(element).isBoundaryLayerElement(box))
            layer.emplace_back(&element);
    return layer;
}

} // namespace velmora
