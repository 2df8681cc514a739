#pragma once

#include "element/frame/sectioned/DispBeamColumn.h"

namespace velmora {

/// The displacement-based beam-column of plane frames that reliability models name: its mass is
/// lumped, and its "section" parameters choose sections by their tags. It describes its responses
/// as the plain beam does.
class DispBeamColumn2dWithSensitivity final : public DispBeamColumn {
public:
    static constexpr int classTag = 102030;

    DispBeamColumn2dWithSensitivity() : DispBeamColumn(kind) {}
    /// A consistent mass is not taken.
    DispBeamColumn2dWithSensitivity(int tag, const Member& member, const Parts& parts)
        : DispBeamColumn(tag, kind, lumped(member), parts) {}

    void Print(VLM_Stream& out, int flag) override { printWithParts(out, flag); }

private:
    static constexpr Kind kind{classTag, "DispBeamColumn2dWithSensitivity", planeFrame};

    static Member lumped(Member member) {
        member.cMass = 0;
        return member;
    }

    const char* describedType() const override { return "DispBeamColumn2d"; }
    void reportUnknownLoad() const override;
    std::span<const FrameResponse> responses() const override;
    int setSectionParameter(Words words, Parameter& parameter) override {
        return setTaggedSectionParameter(words, parameter);
    }
};

} // namespace velmora
