#pragma once

#include "element/shell/ShellElement.h"

#include <array>

namespace velmora {

template <class Scalar>
class BasicKirchhoffQuad;
using DiscreteKirchhoffQuad = BasicKirchhoffQuad<double>;

/// The DKGQ shell of `ShellDKGQ`, with its drilling penalty, and a frame that follows the nodes.
/// Each step adds the deformation of the nodal displacements since the last commit, less the rigid
/// motion of the frame and taken in the current frame on the committed shape turned with it, to the
/// committed deformation of each point; the tangent has the geometric stiffness of the membrane
/// forces on the slopes of the plate.
///
/// The nodes' increment less the frame's is free of any rigid motion, however large, so that no
/// rigid rotation strains the element; the increment of the nodes alone would leave a membrane
/// strain of about Δφ²/2 for a rigid rotation Δφ within a step. The resisting force has no
/// geometric term.
///
/// The whole derivative of the force, frame turning included, is far from symmetric: as the frame
/// turns, the drilling penalty meets the nodes' rotations relative to it, and the membrane the
/// committed shape seen in the turned axes. A system that keeps only one triangle would take
/// nonsense from it, so the tangent is the symmetric one above, and the whole derivative is given
/// only where the gradients ask for it.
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
    /// Only where the nodes stand where they were committed and no point carries a membrane
    /// force: the tangent is then that of the discrete Kirchhoff quadrilateral of the committed
    /// positions alone.
    bool formExtendedStrains(std::vector<ExtendedStrains>& points) const override;
    bool extendedStrainsOfCoordinates() const override { return false; }

    struct Positions;
    struct Step;

    Positions positions() const;
    /// The element in the frame of the trial positions, on the committed shape turned as the frame
    /// turned in the step: the shape from which the step's deformation is measured. Projected on
    /// the turned axes, the committed positions themselves would look shorter and tilted, and the
    /// tilt would tie the nodes to the plane by links that strain the membrane as the nodes turn.
    DiscreteKirchhoffQuad currentQuad(const Step& step) const;
    DiscreteKirchhoffQuad currentQuad() const;
    /// The nodes' displacements since the last commit less the rigid motion of the frame, and how
    /// the frame turned.
    Step deformationIncrement(const Positions& at) const;
    /// The derivative of the resisting force as the nodes move, the frame turning with them.
    void addTurningStiffness(Matrix& K) const;

    /// The section deformations of the points, eight each, and their drilling strains.
    struct State {
        std::array<double, numStrains> strains{};
        std::array<double, 4> drillings{};
    };
    State trial, committed;
};

} // namespace velmora
