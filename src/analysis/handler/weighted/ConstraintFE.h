#pragma once

#include "analysis/handler/weighted/ConstraintEquations.h"
#include "analysis/model/FE_Element.h"
#include "analysis/model/SharedWork.h"

namespace velmora {

class DOF_Group;

/// Base of the FE elements that enforce a constraint, weighted by a factor alpha. Their unknowns
/// are the constraint's DOFs and then its multipliers, if any. They have no mass or damping, and
/// every integrator gets the same tangent and residual from them.
class ConstraintFE : public FE_Element {
public:
    int setID() override;

    const Matrix& getTangent(Integrator* integrator) override;
    const Vector& getResidual(Integrator* integrator) override;
    void addKToTang(double fact) override { addStiffness(work.matrix, fact); }
    void addKiToTang(double fact) override { addStiffness(work.matrix, fact); }

    /// Zero, with a warning: the schemes that split the stiffness off do not see constraints.
    const Vector& getKForce(const Vector& x, double fact) override;
    const Vector& getKiForce(const Vector& x, double fact) override;

protected:
    ConstraintFE(int tag, const char* name, ConstraintEquations equations, double alpha,
                 const DOF_Group* multipliers = nullptr);

    virtual void addStiffness(Matrix& tangent, double fact) const = 0;
    virtual void addResidual(Vector& residual) const = 0;

    ConstraintEquations equations;
    double alpha;

private:
    const char* name;
    const DOF_Group* multipliers;
};

} // namespace velmora
