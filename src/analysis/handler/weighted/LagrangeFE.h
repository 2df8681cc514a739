#pragma once

#include "analysis/handler/weighted/ConstraintFE.h"
#include "analysis/handler/weighted/LagrangeDOF_Group.h"

namespace velmora {

/// Couples the DOFs of a constraint with its multipliers λ: the tangent is alpha [0 Cᵀ; C 0] and
/// the residual -alpha [Cᵀλ; g], g being the violation.
class LagrangeFE : public ConstraintFE {
protected:
    LagrangeFE(int tag, ConstraintEquations equations, const LagrangeDOF_Group& group, double alpha)
        : ConstraintFE(tag, std::move(equations), alpha, &group), theGroup(group) {}

private:
    void addStiffness(Matrix& tangent, double fact) const override;
    void addResidual(Vector& residual, double fact) const override;

    const LagrangeDOF_Group& theGroup;
};

class LagrangeSP_FE final : public LagrangeFE {
public:
    LagrangeSP_FE(int tag, Domain& domain, const SP_Constraint& constraint,
                  const LagrangeDOF_Group& group, double alpha)
        : LagrangeFE(tag, {domain, constraint}, group, alpha) {}
};

class LagrangeMP_FE final : public LagrangeFE {
public:
    LagrangeMP_FE(int tag, Domain& domain, MP_Constraint& constraint,
                  const LagrangeDOF_Group& group, double alpha)
        : LagrangeFE(tag, {domain, constraint}, group, alpha) {}
};

} // namespace velmora
