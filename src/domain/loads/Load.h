#pragma once

#include "domain/DomainComponent.h"

namespace velmora {

/// Something that a load pattern applies, scaled by its load factor.
class Load : public DomainComponent {
public:
    using DomainComponent::DomainComponent;

    virtual int applyLoad(double loadFactor) = 0;

    void setLoadPatternTag(int tag) { loadPatternTag = tag; }
    int getLoadPatternTag() const { return loadPatternTag; }

protected:
    int loadPatternTag = -1;
};

} // namespace velmora
