#pragma once

#include "element/frame/sectioned/ForceBeamColumn2d.h"

namespace velmora {

/// The force-based beam-column of plane frames whose nodes warp, after ux, uy and rz. Its basic
/// system adds a warping force at each end to the axial force and the end moments, in the order
/// N, M_I, Q_I, M_J, Q_J, and the sections take the bimoment and the warping shear from those
/// forces along the hyperbolic shape of non-uniform torsion, with the decay of each section's
/// initial tangent. Its transformation must have the five basic entries of warping.
class ForceBeamColumnWarping2d final : public ForceBeamColumn2d {
public:
    static constexpr int classTag = 731;

    ForceBeamColumnWarping2d() : ForceBeamColumn2d(kind, ownLimits) {}
    /// Abandons the command when no section carries warping.
    ForceBeamColumnWarping2d(int tag, const Member& member, const Parts& parts,
                             const Iteration& iteration);

    /// It draws nothing.
    int displaySelf(Renderer&, int, float, Words) override { return 0; }

    void Print(VLM_Stream& out, int flag) override;

    using Element::addLoad;
    /// A partial uniform load is refused.
    int addLoad(ElementalLoad& load, double loadFactor) override;

    /// The decay of the warping follows the sections' initial tangents, and its gradient their
    /// sensitivities: a section that does not differentiate its initial tangent leaves it out.
    bool formsForceSensitivityThrough(const MovableObject& part, int parameterID) const override;

private:
    static constexpr Kind kind{classTag, "ForceBeamColumnWarping2d", warpingPlaneFrame};
    static constexpr Limits ownLimits{.maxNumSections = 20, .subdivisionLimit = 4};

    void partChanged() override;
    SectionInterpolation::Coefficients coefficientsOf(int section) const override;
    /// Through κ, where the parameter changes the section's initial tangent, too.
    SectionInterpolation::Coefficients coefficientSensitivity(const Gradient& d,
                                                              int section) const override;
    /// κ of a section, from its initial tangent.
    double decayOf(int section) const;
    EndVector localForces() const override;
    EndVector localForcesOf(const Vector& q) const;
    void reportUnknownLoad() const override;
    std::span<const FrameResponse> responses() const override;
};

} // namespace velmora
