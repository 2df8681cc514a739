#pragma once

#include "element/frame/sectioned/ElasticForceBeamColumn.h"

namespace velmora {

/// The elastic force-based beam-column of plane frames whose nodes warp, after ux, uy and rz. Its
/// basic system is N, M_I, Q_I, M_J, Q_J, with a warping force at each end, and its sections take
/// the bimoment and the warping shear along the hyperbolic shape of non-uniform torsion. The decay
/// of each section follows its current tangent: the flexibility is formed again when that
/// changes. Its transformation must have the five basic entries of warping.
class ElasticForceBeamColumnWarping2d final : public ElasticForceBeamColumn {
public:
    static constexpr int classTag = 751;

    /// Abandons the command when no section carries warping.
    ElasticForceBeamColumnWarping2d(int tag, const Member& member, const Parts& parts);

    int update() override;
    /// Commits the sections at the deformations that the last update gave them.
    int commitState() override;

    /// It draws nothing.
    int displaySelf(Renderer&, int, float, Words) override { return 0; }

    void Print(VLM_Stream& out, int flag) override;

private:
    static constexpr Kind kind{classTag, "ElasticForceBeamColumnWarping2d", warpingPlaneFrame};

    int connect() override;
    void partChanged() override;
    SectionInterpolation::Coefficients coefficientsOf(int section) const override;
    /// Takes κ of each section from its current tangent; true when one has changed.
    bool readDecays();
    EndVector localForces() const override;
    std::span<const FrameResponse> responses() const override;

    std::vector<double> decays;
};

} // namespace velmora
