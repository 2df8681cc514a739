#pragma once

#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/integrator/ModalDamping.h"

namespace velmora {

/// Base of the schemes that advance time. It adds inertia and damping to the unbalance, the nodes
/// to the tangent, and modal damping to both.
class TransientIntegrator : public IncrementalIntegrator {
public:
    static constexpr ClassFamily family = ClassFamily::TransientIntegrator;

    using IncrementalIntegrator::IncrementalIntegrator;

    virtual int newStep(double deltaT) = 0;

    /// A scheme that overrides this calls it too.
    int domainChanged() override;

    int formTangent(TangentOption option = TangentOption::Current) override;
    int formUnbalance() override;
    /// True when the scheme wants the modal damping matrix in its tangent but the tangent lacks
    /// part of it: `modalDampingQ` leaves it out, or the system has no place for all its entries.
    bool tangentIsPartial() const override { return partialTangent; }
    int formEleResidual(FE_Element& element) override;
    int formNodUnbalance(DOF_Group& group) override;

    /// The velocity, by equation, at which the modal damping force is taken.
    virtual const Vector& getVel() const = 0;

    /// The factor on the modal damping matrix in the tangent; zero leaves the matrix out.
    virtual double getStepCoefficient() const { return 0.0; }

protected:
    /// The factor on the modal damping force in the unbalance.
    virtual double modalForceWeight() const { return 1.0; }

    /// Adds the modal damping force to the system's right-hand side, if the domain has any.
    int addModalDampingForce();

    /// The element's tangent as the system takes it, less its entries that cancel within an
    /// equation (`FE_Element::withoutCancelledEntries`), its stiffness's apart from its damping's
    /// and mass's. Valid until the next element is asked.
    const Matrix& tangentOf(FE_Element& element);

private:
    int addModalDampingMatrix();

    ModalDamping modalDamping;
    bool partialTangent = false;
};

} // namespace velmora
