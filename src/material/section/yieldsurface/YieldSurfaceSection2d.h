#pragma once

#include "core/ID.h"
#include "core/channel/RefusedTransfer.h"
#include "material/section/SectionForceDeformation.h"
#include "material/yieldsurface/YieldSurface_BC.h"

namespace velmora {

/// A plane beam section of axial force P and moment Mz, elastic inside a force-space yield
/// surface and plastic on it. The section drives its own copy of the surface: the surface's x is
/// +Mz and its y is -P.
///
/// A trial from a committed force inside the surface to one beyond it is a split step: the force
/// is corrected by the plastic multiplier and the tangent stays elastic. From a committed force on
/// the surface, the tangent is the elasto-plastic one, unless the algorithm option is 0. Every
/// trial force ends on the surface at its axial force. These sections are not sent over channels.
class YieldSurfaceSection2d : public SectionForceDeformation {
public:
    int setTrialSectionDeformation(const Vector& deformation) override;
    const Vector& getSectionDeformation() const override { return trial.deformation; }
    const Vector& getStressResultant() const override { return trial.force; }
    const Matrix& getSectionTangent() const override { return trial.tangent; }
    const Matrix& getInitialTangent() const override;

    int commitState() override;
    int revertToLastCommit() override;
    /// As made: zero forces and deformations, and a fresh copy of the surface.
    int revertToStart() override;

    /// P, then Mz.
    const ID& getType() const override;
    int getOrder() const override { return 2; }

    void Print(VLM_Stream& stream, int flag) override;

    /// Its plastic history has no sensitivity: it says so.
    int commitSensitivity(const Vector& deformationGradient, int gradIndex,
                          int numGradients) override;

protected:
    /// E, A and I not above zero become 1 after `messages`' line for each, in that order.
    struct Elastic {
        double E, A, I;
    };

    YieldSurfaceSection2d(int tag, int classTag, const YieldSurface_BC& surface, bool use_kr);

    /// The elastic stiffness of the trial.
    virtual void getSectionStiffness(Matrix& K) const = 0;
    virtual Elastic elastic() const = 0;
    /// Gives a new section of the same type the committed state of this one.
    void copyCommittedTo(YieldSurfaceSection2d& copy) const;

    struct State {
        Vector deformation = Vector(2);
        Vector force = Vector(2);
        Matrix tangent = Matrix(2, 2);
        /// Whether the tangent and the force come from the elasto-plastic tangent.
        bool use_Kr = true;
        /// The trial left a committed force inside the surface.
        bool split_step = false;
    };

    std::unique_ptr<YieldSurface_BC> ys;
    bool use_Kr_orig;
    State trial, committed;

private:
    void useNewSurface(const YieldSurface_BC& surface);
    /// The plastic multiplier, with the tangent and the trial force that follow from it.
    void returnToSurface(const Vector& dEps);

    // Work space of one trial.
    Vector dEps = Vector(2);
    Vector fSurface = Vector(2);
    Matrix G = Matrix(2, 1);
    Matrix Kp = Matrix(2, 2);
    mutable Matrix initialTangent = Matrix(2, 2);
};

/// A constant elastic stiffness.
class YS_Section2D01 final : public YieldSurfaceSection2d {
public:
    static constexpr int classTag = 22;

    YS_Section2D01(int tag, double E, double A, double I, const YieldSurface_BC& surface,
                   bool use_kr = true);

    std::unique_ptr<SectionForceDeformation> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override { return refuseTransfer(io, "YS_Section2D01"); }

private:
    void getSectionStiffness(Matrix& K) const override;
    Elastic elastic() const override { return {E, A, I}; }

    double E, A, I;
};

/// A flexural stiffness that degrades with the largest plastic rotation seen, to 2 % at
/// `maxPlstkRot`. Each commit writes the peak rotation and the factor on the error stream.
class YS_Section2D02 final : public YieldSurfaceSection2d {
public:
    static constexpr int classTag = 21;

    YS_Section2D02(int tag, double E, double A, double I, double maxPlstkRot,
                   const YieldSurface_BC& surface, bool use_kr = true);

    std::unique_ptr<SectionForceDeformation> getCopy() const override;
    int commitState() override;
    int revertToStart() override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override { return refuseTransfer(io, "YS_Section2D02"); }

private:
    void getSectionStiffness(Matrix& K) const override;
    Elastic elastic() const override { return {E, A, I}; }

    double E, A, I, maxPlstkRot;
    double peakPlstkRot = 0;
    double iFactor = 1;
};

} // namespace velmora
