#pragma once

#include "core/ActiveParameters.h"
#include "element/frame/BasicSystemFrame.h"

namespace velmora {

/// A linear elastic beam-column whose basic stiffness is known in closed form.
class ElasticFrame : public BasicSystemFrame {
public:
    /// Zero for a negative mass per length.
    const Matrix& getMass() const override;

protected:
    /// The end moments under unit end rotations, in units of EI / L.
    struct StiffnessFactors {
        double K11 = 4; ///< at I, under a rotation at I
        double K33 = 4; ///< at J, under a rotation at J
        double K44 = 2; ///< at either end, under a rotation at the other
    };

    explicit ElasticFrame(const Kind& kind) : BasicSystemFrame(0, kind, {}) {}
    ElasticFrame(int tag, const Kind& kind, const Member& member, const CrdTransf& transformation);

    BasicVector basicForces() const override;
    BasicMatrix initialBasicStiffness() const override { return basicStiffness(); }
    void setBendingStiffness(Matrix& kb, const BendingPlane& plane, double EI,
                             const StiffnessFactors& factors) const;

    /// A lumped mass has its inertia forces even when it is negative.
    const Matrix& inertiaMatrix() const override;
    void reportUnknownLoad() const override;

    void printState(VLM_Stream& out) const;

    // For the quantities that `displaySelf` can be asked to show.
    /// The drawn ends of the member.
    using Ends = std::array<Vector, 2>;
    Ends displayedEnds(int displayMode, double fact) const;
    int drawAxis(Renderer& renderer, const Ends& ends, double value, int modeIndex) const;
    /// A point near each end, the fraction `inset` of the length from it, with that end's entry
    /// about z of the basic vector.
    int drawEndMarks(Renderer& renderer, const Ends& ends, double inset, const Vector& basic,
                     int modeIndex) const;

    /// Reports a data record that failed, or goes on with the transformation.
    int finishTransfer(Transfer& io, int dataResult, const MemberKey& key);

    /// The derivative of the resisting force at fixed displacements with respect to the
    /// properties that `activeProperties` number as `properties` does, and through the member
    /// loads. The basic stiffness is affine in each property, so its derivative by one is
    /// kb(p = 1) - kb(p = 0), the others held.
    const Vector& stiffnessForceSensitivity(int gradIndex);
    /// The derivative of the initial stiffness in the same way.
    const Matrix& initialStiffnessSensitivity();

    ActiveParameters activeProperties;

private:
    BasicMatrix basicStiffnessSensitivity();
};

} // namespace velmora
