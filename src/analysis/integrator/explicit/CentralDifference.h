#pragma once

#include "analysis/integrator/stepping/SchemeDamping.h"
#include "analysis/integrator/stepping/SteppingScheme.h"

namespace velmora {

/// The central difference method: equilibrium at the start of the step gives the displacement at
/// its end. It starts from rest whatever the velocity of the nodes, also after a change of the
/// model. The velocity and acceleration that it reports are backward differences.
class CentralDifference final : public SteppingScheme {
public:
    static constexpr int classTag = 5;

    CentralDifference();

    int domainChanged() override;
    const Vector& getVel() const override { return committed.Udot; }
    void formConstraintResidual(FE_Element& constraint) override;
    int transfer(Transfer& io) override;

private:
    int restart() override;
    int predict() override;
    int correct(const Vector& newDisplacement) override;
    void followImposed(int entry, double displacement) override;
    void showMovedSupports() override;
    void advanceHistory() override;
    double constraintFactor() const override { return 1.0; }
    void printDetails(VLM_Stream& stream) const override;

    SchemeDamping damping;
    Vector meanVelocity; ///< of the last committed step; it outlasts a change of the step size
    Vector Utm1;
};

/// Central differences in the leapfrog form: a solve with the mass alone gives the acceleration at
/// the start of the step, and the velocity is the mean velocity of the step.
class LeapfrogScheme : public SteppingScheme {
public:
    int transfer(Transfer&) final { return 0; }

protected:
    LeapfrogScheme(const char* name, int classTag);

    /// The velocity that the elements are updated with.
    virtual const Vector& elementVelocity() const { return trial.Udot; }

    Vector zero;

private:
    int restart() final;
    int predict() final;
    int correct(const Vector& acceleration) final;
    void followImposed(int entry, double displacement) final;
    void showMovedSupports() final;
    int finishStep() final;
    TangentFactors tangentFactors() const final { return {.M = 1.0}; }
    void reportSecondUpdate() const final;
};

/// Leapfrog with the damping forces of the last step's mean velocity.
class CentralDifferenceAlternative final : public LeapfrogScheme {
public:
    static constexpr int classTag = 17;

    CentralDifferenceAlternative() : LeapfrogScheme("CentralDifferenceAlternative", classTag) {}
};

/// Leapfrog without damping of any kind.
class CentralDifferenceNoDamping final : public LeapfrogScheme {
public:
    static constexpr int classTag = 18;

    CentralDifferenceNoDamping() : LeapfrogScheme("CentralDifferenceNoDamping", classTag) {}

    int formEleResidual(FE_Element& element) override;
    int formNodUnbalance(DOF_Group& group) override;

private:
    const Vector& elementVelocity() const override { return zero; }
    double modalForceWeight() const override { return 0.0; }
};

} // namespace velmora
