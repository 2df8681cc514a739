#pragma once

#include "domain/ComponentPtr.h"
#include "domain/loads/drm/DRMInput.h"

#include <set>
#include <vector>

namespace velmora {

class Domain;
class Element;

/// Finds the part of a mesh that a DRM box bounds. The top of the box is no boundary.
class Mesh3DSubdomain {
public:
    explicit Mesh3DSubdomain(Domain& domain) : domain(domain) {}

    /// The tags of the nodes on the sides and the bottom of the box.
    std::set<int> findBoundaryNodes(const DRMBox& box) const;
    /// The standard bricks that line those faces from the inside, by ascending tag.
    std::vector<ComponentPtr<Element>> findBoundaryLayerElements(const DRMBox& box) const;

private:
    Domain& domain;
};

} // namespace velmora
