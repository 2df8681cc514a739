#pragma once

#include "analysis/handler/weighted/ConstraintFE.h"

namespace velmora {

/// A spring of stiffness alpha on the violation g of a constraint: the tangent is alpha CᵀC and
/// the residual -alpha Cᵀg.
class PenaltyFE : public ConstraintFE {
public:
    /// α·Cᵀ(C·u) in extended precision: the tangent rounds each product of two coefficients and
    /// α, and beside the arms of a rigid floor that round-off, ε·α, outweighs the modes' own
    /// stiffness.
    bool multiplyStiffnessExactly(std::span<const long double> displacements,
                                  std::span<long double> forces) override;
    /// α, which is given as it stands, as the coefficients are.
    bool multipliesByOneRigidity() const override { return true; }

protected:
    using ConstraintFE::ConstraintFE;

private:
    void addStiffness(Matrix& tangent, double fact) const override;
    void addResidual(Vector& residual, double fact) const override;
};

class PenaltySP_FE final : public PenaltyFE {
public:
    PenaltySP_FE(int tag, Domain& domain, const SP_Constraint& constraint, double alpha)
        : PenaltyFE(tag, {domain, constraint}, alpha) {}
};

class PenaltyMP_FE final : public PenaltyFE {
public:
    PenaltyMP_FE(int tag, Domain& domain, MP_Constraint& constraint, double alpha)
        : PenaltyFE(tag, {domain, constraint}, alpha) {}
};

} // namespace velmora
