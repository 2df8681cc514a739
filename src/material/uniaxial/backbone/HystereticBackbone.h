#pragma once

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

#include <memory>
#include <string_view>

namespace velmora {

/// A monotonic stress-strain envelope that backbone-based materials follow.
class HystereticBackbone : public TaggedObject, public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::HystereticBackbone;

    HystereticBackbone(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}

    virtual double getStress(double strain) const = 0;
    virtual double getTangent(double strain) const = 0;
    /// The area under the envelope up to `strain`.
    virtual double getEnergy(double strain) const = 0;
    virtual double getYieldStrain() const = 0;

    virtual std::unique_ptr<HystereticBackbone> getCopy() const = 0;

    using MovableObject::getVariable;
    using MovableObject::setVariable;
    /// The positive id under which `getVariable` gives the quantity `name`, or -1.
    virtual int setVariable(std::string_view /*name*/) { return -1; }
    virtual int getVariable(int /*id*/, double& /*value*/) const { return -1; }

    int updateParameter(int, Information&) override { return -1; }
};

/// The registry of the backbones that scripts define. Users take copies of what they find.
bool addHystereticBackbone(std::unique_ptr<HystereticBackbone>&& backbone);
HystereticBackbone* getHystereticBackbone(int tag);
void clearAllHystereticBackbone();

} // namespace velmora
