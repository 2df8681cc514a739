#pragma once

#include "analysis/integrator/stepping/AlphaScheme.h"

#include <array>

namespace velmora {

/// The schemes that take the element forces at a predicted displacement and solve once a step.
/// Unless a subclass says otherwise the unknown is the acceleration at the end of the step and the
/// tangent holds no stiffness.
///
/// The nodes are committed at the end of the step, but the elements at the displacement that gave
/// their forces, unless `updateElemDisp` is set.
class ExplicitScheme : public AlphaScheme {
public:
    int formEleResidual(FE_Element& element) final;
    int formNodUnbalance(DOF_Group& group) final;

protected:
    ExplicitScheme(const SchemeIdentity& identity, const AlphaParameters& parameters,
                   bool updateElemDisp);

    int restart() override;
    int checkParameters() const override;
    int predict() override;
    int correct(const Vector& deltaU) override;
    int beforeDomainCommit() final;
    int afterDomainCommit() final;
    TangentFactors tangentFactors() const override;
    double trialInertiaWeight() const final { return 0.0; }
    void followImposed(int entry, double displacement) override;
    void advanceHistory() override;

    /// Where forces are weighted: the weight in the unbalance of the moved DOFs' trial inertia.
    virtual double movedInertiaWeight() const { return parameters.alphaI; }

    /// Forms `Bt` from the step that has just been corrected.
    virtual int storeUnbalanceOfStep() { return AlphaScheme::afterDomainCommit(); }

    /// Moves the domain to the predicted displacement and velocity of `trial`.
    int enterPrediction();

    void printUpdateElemDisp(VLM_Stream& stream) const;

    bool updateElemDisp;
    bool elementsSeeCorrection = false;

private:
    /// Where forces are weighted, the unbalance leaves out the trial inertia, whose acceleration
    /// is the unknown; but that of the moved DOFs is known.
    bool addsMovedInertia() const {
        return weightsForces() && !isStoringUnbalance() && movesSupports();
    }

    /// `trial`'s accelerations of the moved DOFs, and zero for the equations.
    const Vector& movedAccelerations();

    /// A moved DOF's displacement at `time` from the committed step, on the parabola of its
    /// committed response.
    double onCommittedParabola(int entry, double time) const;

    /// The displacements one and two steps before the committed one, for the moved DOFs, and the
    /// sizes of the steps that followed them; zero for steps not taken since the restart.
    Vector Utm1, Utm2;
    std::array<double, 2> stepsBefore{};
    Vector movedAccel;
};

} // namespace velmora
