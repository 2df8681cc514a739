#pragma once

#include "analysis/numberer/DOF_Numberer.h"

namespace velmora {

/// Numbers the DOF groups in the order of the model, which is that of the node tags.
class PlainNumberer final : public DOF_Numberer {
public:
    static constexpr int classTag = 2;

    PlainNumberer() : DOF_Numberer(classTag) {}

    int numberDOF(int lastDOF = noGroup) override;
    int numberDOF(const ID& lastDOFs) override;

private:
    int numberInModelOrder(const char* argumentType);
};

} // namespace velmora
