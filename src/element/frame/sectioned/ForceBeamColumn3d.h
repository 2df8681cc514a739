#pragma once

#include "element/frame/sectioned/ForceBeamColumn.h"

namespace velmora {

/// The force-based beam-column of space frames. Without a section that resists torsion it is
/// practically rigid in twist.
class ForceBeamColumn3d final : public ForceBeamColumn {
public:
    static constexpr int classTag = 74;

    ForceBeamColumn3d() : ForceBeamColumn(kind, ownLimits) {}
    ForceBeamColumn3d(int tag, const Member& member, const Parts& parts,
                      const Iteration& iteration);

    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    static constexpr Kind kind{classTag, "ForceBeamColumn3d", spaceFrame};
    static constexpr Limits ownLimits{.maxNumSections = 10, .subdivisionLimit = 10};

    std::span<const FrameResponse> responses() const override;
    std::unique_ptr<Response> newResponse(FrameResponse::Id id,
                                          const ElementOutput& description) override;
    /// Its responses do not find a section by place.
    std::optional<SectionChoice> sectionChoiceOf(std::string_view word) const override;
    /// From -1 at end I to 1 at end J.
    double describedPosition(int section) const override { return 2 * locations[section] - 1; }

    /// The deflections of the sections from the chord, in one plane, from their curvatures.
    Vector deflections(const BendingPlane& plane) const;
    /// Each section with its position and its displacement.
    void printSectionBlocks(VLM_Stream& out);
};

} // namespace velmora
