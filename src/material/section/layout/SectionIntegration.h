#pragma once

#include "core/MovableObject.h"

#include <memory>
#include <span>

namespace velmora {

class VLM_Stream;

/// A rule that lays the fibers of a planar section over the depth of a standard shape. Locations
/// are heights y, weights are areas; the arrays have one entry for each fiber.
class SectionIntegration : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::SectionIntegration;

    enum class FiberKind { All, Concrete, Steel };

    using MovableObject::MovableObject;

    virtual int getNumFibers(FiberKind kind = FiberKind::All) const = 0;
    virtual void getFiberLocations(std::span<double> y) const = 0;
    virtual void getFiberWeights(std::span<double> areas) const = 0;
    /// Derivatives with respect to the active parameter.
    virtual void getLocationsDeriv(std::span<double> dy) const = 0;
    virtual void getWeightsDeriv(std::span<double> dAreas) const = 0;

    /// The copy has no active parameter.
    virtual std::unique_ptr<SectionIntegration> getCopy() const = 0;
    virtual void Print(VLM_Stream& stream, int flag) = 0;

    /// Moves on whenever a dimension changes, so that a section need not ask for its fibers anew
    /// at every trial.
    unsigned getRevision() const { return revision; }

protected:
    unsigned revision = 0;
};

} // namespace velmora
