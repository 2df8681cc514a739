#pragma once

#include "reliability/transformation/ProbabilityTransformation.h"

namespace velmora {

class ReliabilityDomain;
class RandomVariable;

/// The transformation of independent random variables: each u_i depends on x_i alone, through
/// the variable's own distribution, and both Jacobians are diagonal.
class AllIndependentTransformation final : public ProbabilityTransformation {
public:
    AllIndependentTransformation(ReliabilityDomain& domain, int printFlag);

    int transform_x_to_u(Vector& u) override;
    int transform_u_to_x(const Vector& u, Vector& x) override;
    int getJacobian_x_to_u(Matrix& J) override;
    int getJacobian_u_to_x(const Vector& u, Matrix& J) override;
    Vector meanSensitivityOf_x_to_u(const Vector& x, int rvTag) override;
    Vector stdvSensitivityOf_x_to_u(const Vector& x, int rvTag) override;
    /// Kept; nothing is printed by this transformation.
    int getPrintFlag() const { return printFlag; }

private:
    /// dx/du of each variable at z; negative, after a message, where it is zero.
    int diagonal(const Vector& z, Vector& dxdu) const;
    Vector sensitivity(const Vector& x, int rvTag, bool mean);

    ReliabilityDomain& theReliabilityDomain;
    int printFlag;
    Vector x, u, z, dxdu;
};

} // namespace velmora
