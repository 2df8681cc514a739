#pragma once

#include "element/joint/BeamColumnJoint.h"

namespace velmora {

/// The joint in a planar model of 3 DOFs a node, whose DOFs are the in-plane values. The height
/// factor g and the width factor f place the bar layers of the side faces at ± gH/2 and of the
/// bottom and top faces at ± fW/2.
class BeamColumnJoint2d final : public BeamColumnJoint {
public:
    static constexpr int classTag = 71;

    BeamColumnJoint2d(int tag, const Parameters& parameters, const Springs& springs);

    const char* getClassType() const override { return "BeamColumnJoint2d"; }
    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;

private:
    void formGlobalTransf() override;
};

} // namespace velmora
