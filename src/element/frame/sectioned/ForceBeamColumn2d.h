#pragma once

#include "core/ActiveParameters.h"
#include "element/frame/sectioned/ForceBeamColumn.h"

#include <optional>
#include <utility>

namespace velmora {

/// The force-based beam-column of plane frames. Its response can be differentiated by the
/// parameters of its sections, rule and member loads, by its mass and by the coordinates of its
/// nodes (Scott, Franchin, Fenves and Filippou, 2004).
class ForceBeamColumn2d : public ForceBeamColumn {
public:
    static constexpr int classTag = 73;

    ForceBeamColumn2d() : ForceBeamColumn(kind, ownLimits) {}
    ForceBeamColumn2d(int tag, const Member& member, const Parts& parts, const Iteration& iteration)
        : ForceBeamColumn(tag, kind, ownLimits, member, parts, iteration) {}

    void zeroLoad() override;

    int setParameter(Words words, Parameter& parameter) override;
    int activateParameter(int parameterID) override;
    bool activatesSeveral() const override { return true; }

    int addInertiaLoadSensitivityToUnbalance(const Vector& accel, bool useMass) override;
    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override { return true; }
    const Matrix& getMassSensitivity(int gradIndex) override;
    /// The basic forces' and the sections' forces' gradients are those that the element
    /// committed for the converged state, once it has committed the gradient.
    int getResponseSensitivity(int responseID, int gradIndex, Information& info) override;
    int commitSensitivity(int gradIndex, int numGrads) override;
    int revertToStart() override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    /// The derivatives of the geometry and of the member loads by the active parameter.
    struct Gradient {
        int index = -1;
        double L = 0;
        double inverseL = 0; ///< of 1/L
        /// For each section: of its location, the length that it stands for, and its
        /// interpolation.
        std::vector<double> locations, lengths;
        std::vector<SectionInterpolation> interpolations;
        /// For each member load.
        std::vector<MemberLoad> loads;
    };

    /// For a variant of the element.
    ForceBeamColumn2d(const Kind& kind, Limits limits) : ForceBeamColumn(kind, limits) {}
    ForceBeamColumn2d(int tag, const Kind& kind, Limits limits, const Member& member,
                      const Parts& parts, const Iteration& iteration)
        : ForceBeamColumn(tag, kind, limits, member, parts, iteration) {}

    /// The print of every flag, with the title of the block of flag 2 and the opening of the
    /// heading.
    void printAs(VLM_Stream& out, int flag, const char* hingeTitle, const char* opening);

    /// Valid until the next call.
    const Gradient& gradient(int gradIndex) const;
    /// The derivative of a section's interpolation, for a gradient whose geometry is set.
    virtual SectionInterpolation::Coefficients coefficientSensitivity(const Gradient& d,
                                                                      int section) const;
    /// Of the forces that statics gives at a section, from that of the basic forces.
    virtual SectionVector sectionForceSensitivity(const Gradient& d, int section, const Vector& dq);
    /// Of the deformations of a section, from the same.
    SectionVector sectionDeformationSensitivity(const Gradient& d, int section, const Vector& dq);
    /// Of the basic forces, from that of the basic deformations. The variants find here what
    /// the section forces need.
    virtual BasicVector computeBasicForceSensitivity(const Gradient& d, const Vector& dv);

private:
    static constexpr Kind kind{classTag, "ForceBeamColumn2d", planeFrame};
    static constexpr Limits ownLimits{.maxNumSections = 30, .subdivisionLimit = 4};

    void reportUnknownLoad() const override;
    std::span<const FrameResponse> responses() const override;
    bool answersForceSensitivity(SectionChoice) const override { return true; }

    double totalMassSensitivity() const;
    BasicMatrix getInitialFlexibilitySensitivity(const Gradient& d);

    /// What the resisting-force sensitivity of a gradient formed, for one revision of the
    /// sections: the commit of the gradient follows it in the same state, and takes it from here.
    struct GradientMemo {
        int gradIndex = -1;
        unsigned revision = 0;
        /// For each section once asked, the sensitivity of its stress resultants at fixed
        /// deformations.
        std::vector<std::optional<SectionVector>> fixedDeformationForces;
        /// The basic deformations that the basic forces were found for, and those.
        std::optional<std::pair<BasicVector, BasicVector>> basic;
    };

    /// The memo of a gradient, empty unless it is of the present revision.
    GradientMemo& memoFor(int gradIndex);

    /// What a commit of a gradient found: the basic forces' and each section's forces'. Once the
    /// sections have committed it, what they answer for that gradient belongs to the next step,
    /// and would give other section forces than the converged state's.
    struct CommittedGradient {
        BasicVector basicForces;
        std::vector<SectionVector> sectionForces;
    };
    /// Of the gradient, once committed; null before.
    const CommittedGradient* committedGradient(int gradIndex) const;

    ActiveParameters activeParameterId;
    mutable Gradient gradientWork;
    GradientMemo memo;
    /// By gradient index.
    std::vector<std::optional<CommittedGradient>> committedGradients;
    /// Of the inertia loads of all ground motions, until the gradient is committed.
    EndVector loadSensitivity{layout.numDOF()};
};

} // namespace velmora
