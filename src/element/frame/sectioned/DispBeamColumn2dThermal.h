#pragma once

#include "element/frame/sectioned/DispBeamColumn.h"

#include <array>

namespace velmora {

/// The displacement-based beam-column of plane frames in a fire. A thermal action gives the
/// temperatures at nine points across the depth; the element hands them to its sections with every
/// trial deformation, and the sections take the thermal elongation out of the strains of their
/// fibers. What the member cannot elongate or bend freely then shows in the resisting force.
///
/// A thermal action scales each of its nine temperatures by a factor of its own; with one factor,
/// all nine take it. The last temperatures stay until the next thermal action, or until the element
/// goes back to its start. The mass is lumped.
class DispBeamColumn2dThermal final : public DispBeamColumn {
public:
    static constexpr int classTag = 128;

    DispBeamColumn2dThermal() : DispBeamColumn(kind) {}
    /// A consistent mass is not taken.
    DispBeamColumn2dThermal(int tag, const Member& member, const Parts& parts)
        : DispBeamColumn(tag, kind, lumped(member), parts) {}

    /// Back to the start, as built: no temperatures.
    int revertToStart() override;
    int addLoad(ElementalLoad& load, double loadFactor) override;
    int addLoad(ElementalLoad& load, const Vector& loadFactors) override;

    void Print(VLM_Stream& out, int flag) override { printWithParts(out, flag); }

private:
    static constexpr Kind kind{classTag, "DispBeamColumn2dThermal", planeFrame};
    static constexpr int numPoints = 9;

    static Member lumped(Member member) {
        member.cMass = 0;
        return member;
    }

    /// The section receives the temperatures with its deformations.
    int deformSection(int section, const Vector& deformation) override;
    std::span<double> ownState() override { return state.values; }
    void reportUnknownLoad() const override;
    void reportUnknownAction(const ElementalLoad& load) const;
    std::span<const FrameResponse> responses() const override;

    struct ThermalState {
        /// (factor·T, y) at each point from the bottom, then each T as given. Then the factors of
        /// the points after the first, which are kept for the record.
        std::array<double, 3 * numPoints + numPoints - 1> values{};

        std::span<double> temperatures() { return std::span(values).first(3 * numPoints); }
    };
    ThermalState state;
};

} // namespace velmora
