#pragma once

#include "analysis/handler/weighted/ConstraintEquations.h"
#include "analysis/model/FE_Element.h"
#include "analysis/model/SharedWork.h"

namespace velmora {

class DOF_Group;

/// Base of the FE elements that enforce a constraint, weighted by a factor alpha. Their unknowns
/// are the constraint's DOFs and then its multipliers, if any. They have no mass or damping; the
/// integrator says how their stiffness and force enter its equations.
class ConstraintFE : public FE_Element {
public:
    int setID() override;

    const Matrix& getTangent(Integrator* integrator) override;
    const Vector& getResidual(Integrator* integrator) override;
    void addKToTang(double fact) override { addStiffness(work.matrix, fact); }
    void addKiToTang(double fact) override { addStiffness(work.matrix, fact); }

    void addRtoResidual(double fact) override { addResidual(work.vector, fact); }
    void addK_Force(const Vector& disp, double fact) override;
    const Vector& getKiForce(const Vector& x, double fact) override { return getKForce(x, fact); }

protected:
    ConstraintFE(int tag, ConstraintEquations equations, double alpha,
                 const DOF_Group* multipliers = nullptr);

    virtual void addStiffness(Matrix& tangent, double fact) const = 0;
    virtual void addResidual(Vector& residual, double fact) const = 0;

    ConstraintEquations equations;
    double alpha;

private:
    const DOF_Group* multipliers;
};

} // namespace velmora
