#pragma once

#include "element/shell/ShellElement.h"

#include <array>

namespace velmora {

class DiscreteKirchhoffQuad;

/// The DKGQ shell of `ShellDKGQ` with a frame that follows the nodes. Each step adds the
/// deformation of the nodal displacements since the last commit, taken in the current frame on the
/// committed positions, to the committed deformation of each point; the tangent has the geometric
/// stiffness of the membrane forces on the slopes of the plate.
///
/// The resisting force has no geometric term, and a rigid rotation Δφ within a step leaves a
/// membrane strain of about Δφ²/2, so large rotations need many steps.
class ShellNLDKGQ final : public ShellElement {
public:
    static constexpr int classTag = 157;
    using NodeTags = std::array<int, 4>;

    ShellNLDKGQ() : ShellElement(0, classTag, NodeTags{}, quadrature::gauss2x2) {}
    ShellNLDKGQ(int tag, const NodeTags& nodeTags, const SectionForceDeformation& section);

    const char* getClassType() const override { return "ShellNLDKGQ"; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;

private:
    static constexpr int numStrains = 8 * 4;

    int connect() override;
    void addStiffness(Stiffness which, Matrix& K) const override;
    const char* title() const override { return "NLDKGQ Non-Locking Four Node Shell "; }
    int transferValues(Transfer& io, bool& hasInitialStiffness) override;

    /// The element in the frame of the trial positions, on the committed ones.
    DiscreteKirchhoffQuad currentQuad() const;

    /// The section deformations of the points, eight each.
    struct State {
        std::array<double, numStrains> strains{};
    };
    State trial, committed;
};

} // namespace velmora
