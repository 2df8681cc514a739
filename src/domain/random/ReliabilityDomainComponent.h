#pragma once

#include "core/TaggedObject.h"

namespace velmora {

/// A tagged part of the probabilistic model. The user datum is an opaque value that the
/// component keeps for whoever sets it.
class ReliabilityDomainComponent : public TaggedObject {
public:
    ReliabilityDomainComponent(int tag, int classTag) : TaggedObject(tag), classTag(classTag) {}

    virtual void setUserData(void* data) { userData = data; }
    virtual void* getUserData() const { return userData; }
    int getClassTag() const { return classTag; }

private:
    int classTag;
    void* userData = nullptr;
};

} // namespace velmora
