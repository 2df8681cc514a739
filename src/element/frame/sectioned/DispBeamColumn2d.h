/*
 * Fixes the displacement-based beam-column to plane frames: both constructors pass the plane kind
 * to the base, and the overrides give the plane responses, messages and print.
 */
#pragma once

#include "element/frame/sectioned/DispBeamColumn.h"

namespace velmora {

/// The displacement-based beam-column of plane frames.
class DispBeamColumn2d final : public DispBeamColumn {
public:
    static constexpr int classTag = 62;

    // Leaves the element without nodes, sections or transformation until transfer() fills them in.
    DispBeamColumn2d() : DispBeamColumn(kind) {}
    DispBeamColumn2d(int tag, const Member& member, const Parts& parts)
        : DispBeamColumn(tag, kind, member, parts) {}

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponseSensitivity(int responseID, int gradIndex, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;

private:
    static constexpr Kind kind{classTag, "DispBeamColumn2d", planeFrame};

    void reportUnknownLoad() const override;
    std::span<const FrameResponse> responses() const override;
};

} // namespace velmora
