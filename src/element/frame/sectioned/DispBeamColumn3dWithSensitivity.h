#pragma once

#include "element/frame/sectioned/DispBeamColumn.h"

namespace velmora {

/// The displacement-based beam-column of space frames that reliability models name: its mass is
/// lumped, and its "section" parameters choose sections by their tags. It describes its responses
/// as the plain beam does, without the basic forces.
class DispBeamColumn3dWithSensitivity final : public DispBeamColumn {
public:
    static constexpr int classTag = 1110000;

    DispBeamColumn3dWithSensitivity() : DispBeamColumn(kind) {}
    /// A consistent mass is not taken.
    DispBeamColumn3dWithSensitivity(int tag, const Member& member, const Parts& parts)
        : DispBeamColumn(tag, kind, lumped(member), parts) {}

    /// Three lines: the element, its nodes and its mass density.
    void Print(VLM_Stream& out, int flag) override;

private:
    static constexpr Kind kind{classTag, "DispBeamColumn3dWithSensitivity", spaceFrame};

    static Member lumped(Member member) {
        member.cMass = 0;
        return member;
    }

    const char* describedType() const override { return "DispBeamColumn3d"; }
    void reportUnknownLoad() const override;
    std::span<const FrameResponse> responses() const override;
    int setSectionParameter(Words words, Parameter& parameter) override {
        return setTaggedSectionParameter(words, parameter);
    }
};

} // namespace velmora
