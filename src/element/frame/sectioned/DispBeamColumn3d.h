#pragma once

#include "element/frame/sectioned/DispBeamColumn.h"

namespace velmora {

/// The displacement-based beam-column of space frames. Its mass has no torsional inertia.
class DispBeamColumn3d final : public DispBeamColumn {
public:
    static constexpr int classTag = 64;

    DispBeamColumn3d() : DispBeamColumn(kind) {}
    DispBeamColumn3d(int tag, const Member& member, const Parts& parts)
        : DispBeamColumn(tag, kind, member, parts) {}

    int setParameter(Words words, Parameter& parameter) override;

private:
    static constexpr Kind kind{classTag, "DispBeamColumn3d", spaceFrame};

    std::span<const FrameResponse> responses() const override;
    /// Unlike the other beams, this one takes a section's tag here, not its number.
    int setSectionParameter(Words words, Parameter& parameter) override;
};

} // namespace velmora
