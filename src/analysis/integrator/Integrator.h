#pragma once

#include "core/MovableObject.h"

namespace velmora {

class DOF_Group;
class FE_Element;
class ID;
class Vector;
class VLM_Stream;

/// Decides what the unknowns of a step are. Elements and DOF groups call it back during assembly,
/// and it combines their stiffness, damping, mass and forces with the factors of its scheme.
class Integrator : public MovableObject {
public:
    using MovableObject::MovableObject;

    /// Called after the equations have been numbered and the system sized.
    virtual int domainChanged() { return 0; }

    virtual int formEleTangent(FE_Element& element) = 0;
    virtual int formNodTangent(DOF_Group& group) = 0;
    virtual int formEleResidual(FE_Element& element) = 0;
    virtual int formNodUnbalance(DOF_Group& group) = 0;
    /// The same for an element that enforces a constraint, which has stiffness and force only.
    virtual void formConstraintTangent(FE_Element& constraint) = 0;
    virtual void formConstraintResidual(FE_Element& constraint) = 0;

    /// The entries of the latest solution at the equations `id`; zero at negative ones.
    virtual int getLastResponse(Vector& result, const ID& id) = 0;

    virtual void Print(VLM_Stream& stream, int flag) const = 0;

    // Response sensitivity. After a converged step: formIndependentGradientRHS once, then for each
    // parameter formGradientRHS, a solve, saveGradient with the solution, and commitGradient.
    virtual int formIndependentGradientRHS() { return 0; }
    /// Whether the four operations do their work; where they don't, they only answer 0.
    virtual bool formsSensitivityEquations() const { return false; }
    virtual int formGradientRHS(int /*gradNumber*/) { return 0; }
    virtual int saveGradient(const Vector& /*v*/, int /*gradNumber*/, int /*numGrads*/) {
        return 0;
    }
    virtual int commitGradient(int /*gradNumber*/, int /*numGrads*/) { return 0; }
    /// Whether the nodes hold the gradient of the present state, one that the scheme cannot form
    /// again, as at a restored state before its next step: it is committed as it stands, in place
    /// of the three operations before.
    virtual bool keepsGradient(int /*gradNumber*/) const { return false; }
};

} // namespace velmora
