/*
 * Maps the random variables of a reliability domain to standard normal values and back, one
 * variable at a time, with no coupling between them. Values in x space are read from the variables
 * themselves, while points in u space are passed in. The Jacobians first fill the work vectors and
 * then write just the diagonal of the matrix they get, so the caller hands in a zeroed matrix of
 * full size. The sensitivities use closed formulas picked by the variable's type string.
 */
#include "reliability/transformation/AllIndependentTransformation.h"

#include "core/Error.h"
#include "reliability/ReliabilityDomain.h"

#include <cmath>
#include <cstring>

namespace velmora {

AllIndependentTransformation::AllIndependentTransformation(ReliabilityDomain& domain, int printFlag)
    : theReliabilityDomain(domain), printFlag(printFlag) {}

int AllIndependentTransformation::transform_x_to_u(Vector& result) {
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    if (result.Size() != n)
        result.resize(n);
    for (int i = 0; i < n; ++i)
        result(i) = theReliabilityDomain.getRandomVariablePtrFromIndex(i)->transformXtoU();
    return 0;
}

// The variable's own inverse keeps the mirrored lognormal form negative, as its values are.
int AllIndependentTransformation::transform_u_to_x(const Vector& values, Vector& result) {
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    if (values.Size() != n)
        return fail(-1, "AllIndependentTransformation::transform_u_to_x() - ", "\n",
                    " the point has ", values.Size(), " coordinates for ", n,
                    " random variables.\n");
    if (result.Size() != n)
        result.resize(n);
    for (int i = 0; i < n; ++i)
        result(i) = theReliabilityDomain.getRandomVariablePtrFromIndex(i)->transformUtoX(values(i));
    return 0;
}

int AllIndependentTransformation::diagonal(const Vector& at, Vector& result) const {
    const int n = at.Size();
    if (result.Size() != n)
        result.resize(n);
    for (int i = 0; i < n; ++i) {
        RandomVariable* variable = theReliabilityDomain.getRandomVariablePtrFromIndex(i);
        result(i) = variable->gradientUtoX(at(i));
        // A zero or non-finite dx/du is refused here since getJacobian_u_to_x divides by it.
        // Entries before the failing index are already overwritten by then.
        if (result(i) == 0.0 || !std::isfinite(result(i)))
            return fail(-1, "NatafProbabilityTransformation::getJacobian_z_x() -- Error: ",
                        "gradient value ", "\n", "of RV with tag ", variable->getTag(),
                        " is zero. ", "\n");
    }
    return 0;
}

int AllIndependentTransformation::getJacobian_x_to_u(Matrix& J) {
    // The point is not an argument: z is refilled from the values the variables hold now, and the
    // derivatives are then taken at that z.
    if (transform_x_to_u(z) < 0 || diagonal(z, dxdu) < 0)
        return -1;
    for (int i = 0; i < z.Size(); ++i)
        J(i, i) = dxdu(i);
    return 0;
}

int AllIndependentTransformation::getJacobian_u_to_x(const Vector& at, Matrix& J) {
    // The mapping runs first because it compares the size of at with the number of variables,
    // while diagonal goes by at.Size() alone.
    if (transform_u_to_x(at, x) < 0 || diagonal(at, dxdu) < 0)
        return -1;
    for (int i = 0; i < at.Size(); ++i)
        J(i, i) = 1.0 / dxdu(i);
    return 0;
}

Vector AllIndependentTransformation::meanSensitivityOf_x_to_u(const Vector& at, int rvTag) {
    return sensitivity(at, rvTag, true);
}

Vector AllIndependentTransformation::stdvSensitivityOf_x_to_u(const Vector& at, int rvTag) {
    return sensitivity(at, rvTag, false);
}

Vector AllIndependentTransformation::sensitivity(const Vector& at, int rvTag, bool mean) {
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    Vector result(n);
    // u is taken from the values the variables hold, not from at, so at has to be that same point
    // for the uniform branch, which reads up.
    transform_x_to_u(u);
    RandomVariable* variable = theReliabilityDomain.getRandomVariablePtr(rvTag);
    if (!variable)
        return result;
    const int p = theReliabilityDomain.getRandomVariableIndex(rvTag);
    if (p < 0 || p >= at.Size())
        return result;
    const char* type = variable->getType();
    const double xp = at(p), up = u(p);
    const double mu = std::fabs(variable->getMean()), sigma = variable->getStdv();
    if (std::strcmp(type, "NORMAL") == 0) {
        // With mean 10, stdv 2 and x = 14 the mean sensitivity is -1/2 and the stdv sensitivity
        // -4/4 = -1.
        result(p) = mean ? -1.0 / sigma : -(xp - variable->getMean()) / (sigma * sigma);
    } else if (std::strcmp(type, "LOGNORMAL") == 0) {
        const double S = sigma * sigma + mu * mu;
        // The cube of the standard deviation of log|X|, whose square is log(S / mu^2); the stdv
        // must not be 0, or the divisions below have a zero divisor.
        const double zeta3 = std::pow(std::log(S) - 2.0 * std::log(mu), 1.5);
        result(p) =
            mean ? (2.0 * sigma * sigma * std::log(std::fabs(xp)) +
                    4.0 * (mu * mu + sigma * sigma) * std::log(mu) -
                    (2.0 * mu * mu + 3.0 * sigma * sigma) * std::log(S)) /
                       (2.0 * mu * S * zeta3)
                 : (std::log(S) - 2.0 * std::log(std::fabs(xp))) * (sigma / 2.0) / (zeta3 * S);
    } else if (std::strcmp(type, "UNIFORM") == 0) {
        const Vector& parameters = variable->getParameters();
        const double a = parameters(0), b = parameters(1);
        const double phi = 0.39894228048 * std::exp(-up * up / 2.0);
        result(p) = mean ? -1.0 / (phi * (b - a))
                         : (a + b - 2.0 * xp) * 1.732050807 / ((b - a) * (b - a) * phi);
    } else {
        // Other types leave result as it was constructed and only report; no error code reaches
        // the caller.
        report("WARNING: Cannot compute reliability sensitivity results for ", "\n",
               " type of random variable number ", rvTag, "\n");
    }
    return result;
}

} // namespace velmora
