#pragma once

#include "element/joint/BeamColumnJoint.h"

namespace velmora {

/// The joint in a model of 6 DOFs a node, acting in the plane of its nodes: x̂ along node 4 to
/// node 2, ŷ along node 1 to node 3, ẑ = x̂ × ŷ. A node enters by its translations along x̂ and
/// ŷ and its rotation about ẑ; its other DOFs take neither stiffness nor force. The factors
/// scale the bar-slip springs, f those of the bottom and top faces and g those of the sides.
class BeamColumnJoint3d final : public BeamColumnJoint {
public:
    static constexpr int classTag = 72;

    BeamColumnJoint3d(int tag, const Parameters& parameters, const Springs& springs);

    const char* getClassType() const override { return "BeamColumnJoint3d"; }
    /// Draws nothing.
    int displaySelf(Renderer&, int, float, Words) override { return -1; }
    void Print(VLM_Stream& stream, int flag) override;

private:
    void formGlobalTransf() override;
};

} // namespace velmora
