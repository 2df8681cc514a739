#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

namespace velmora {

/// Maps the values x of the random variables to independent standard normal variables u and
/// back. Vectors are indexed by the random variable's position in the reliability domain.
class ProbabilityTransformation {
public:
    virtual ~ProbabilityTransformation() = default;

    /// u from the random variables' current values.
    virtual int transform_x_to_u(Vector& u) = 0;
    virtual int transform_u_to_x(const Vector& u, Vector& x) = 0;
    /// J(i, j) = dx_i/du_j at the current values.
    virtual int getJacobian_x_to_u(Matrix& J) = 0;
    /// J(i, j) = du_i/dx_j at u.
    virtual int getJacobian_u_to_x(const Vector& u, Matrix& J) = 0;
    /// du/d(mean) and du/d(standard deviation) of one random variable; zero for an absent tag.
    virtual Vector meanSensitivityOf_x_to_u(const Vector& x, int rvTag) = 0;
    virtual Vector stdvSensitivityOf_x_to_u(const Vector& x, int rvTag) = 0;
};

} // namespace velmora
