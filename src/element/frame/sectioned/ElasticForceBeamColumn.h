#pragma once

#include "domain/ComponentPtr.h"
#include "element/frame/MemberLoad.h"
#include "element/frame/sectioned/SectionedFrame.h"

namespace velmora {

/// A force-based beam-column that is linear in its basic system: its flexibility is integrated
/// once from the initial flexibilities of its sections, and its basic forces are kb·(v - v0), with
/// v0 what the member loads would deform the member by between fixed ends. Only its transformation
/// can make it nonlinear.
///
/// The sections are given the deformations of the forces that statics gives them, so that their
/// responses match the element's forces; they are never committed or reverted. Its mass is lumped.
class ElasticForceBeamColumn : public SectionedFrame {
public:
    static constexpr int maxNumSections = 20;

    int update() override;
    int commitState() override { return BasicSystemFrame::commitState(); }
    int revertToLastCommit() override { return BasicSystemFrame::revertToLastCommit(); }
    int revertToStart() override { return BasicSystemFrame::revertToStart(); }

    void zeroLoad() override;
    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    /// By the values of its member loads: -kb·dv0, with the reactions' change. It gives none
    /// through its sections, its rule, its density or its geometry.
    const Vector& getResistingForceSensitivity(int gradIndex) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;

    /// It has no record.
    int transfer(Transfer& io) override;

protected:
    ElasticForceBeamColumn(int tag, const Kind& kind, const Member& member, const Parts& parts);

    BasicVector basicForces() const override;
    BasicMatrix basicStiffness() const override { return kb; }
    BasicMatrix initialBasicStiffness() const override { return kb; }

    int connect() override;
    void partChanged() override;
    SectionInterpolation::Coefficients coefficientsAt(double xi) const override;
    int plasticDeformations(Vector& plastic) const override;

    BasicMatrix flexibility() const { return initialFlexibility(hasTorsion); }
    /// The block of print flag 2.
    void printHingeBlock(VLM_Stream& out, const char* title) const;

    /// False when no section resists torsion, which the element then does practically rigidly.
    bool hasTorsion = true;

private:
    /// Forms kb and v0 for the present geometry, parts and loads.
    void formStiffness();
    void addLoadDeformations(const AppliedLoad& load);

    std::vector<AppliedLoad> memberLoads;
    BasicMatrix kb;
    BasicVector v0;
    bool singular = false;
    /// Of the member loads' values, for a gradient; kept for its room.
    std::vector<MemberLoad> loadSensitivities;
};

/// In the plane.
class ElasticForceBeamColumn2d final : public ElasticForceBeamColumn {
public:
    static constexpr int classTag = 75;

    ElasticForceBeamColumn2d(int tag, const Member& member, const Parts& parts)
        : ElasticForceBeamColumn(tag, kind, member, parts) {}

    void Print(VLM_Stream& out, int flag) override;

private:
    static constexpr Kind kind{classTag, "ElasticForceBeamColumn2d", planeFrame};

    std::span<const FrameResponse> responses() const override;
};

/// In space. A section without torsion leaves the twist practically rigid.
class ElasticForceBeamColumn3d final : public ElasticForceBeamColumn {
public:
    static constexpr int classTag = 76;

    ElasticForceBeamColumn3d(int tag, const Member& member, const Parts& parts);

    void Print(VLM_Stream& out, int flag) override;

private:
    static constexpr Kind kind{classTag, "ElasticForceBeamColumn3d", spaceFrame};

    std::span<const FrameResponse> responses() const override;
    std::optional<SectionChoice> sectionChoiceOf(std::string_view word) const override;
    /// From -1 at end I to 1 at end J.
    double describedPosition(int section) const override { return 2 * locations[section] - 1; }
    bool answersForceSensitivity(SectionChoice) const override { return true; }
};

} // namespace velmora
