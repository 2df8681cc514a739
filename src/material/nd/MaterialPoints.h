#pragma once

#include <memory>
#include <span>

namespace velmora {

class NDMaterial;

/// An element as a material that reads the stress of its neighbours sees it: the materials at its
/// integration points.
class MaterialPoints {
public:
    virtual std::span<const std::unique_ptr<NDMaterial>> getPointMaterials() const = 0;

protected:
    ~MaterialPoints() = default;
};

} // namespace velmora
