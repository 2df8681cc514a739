#pragma once

#include "reliability/transformation/ProbabilityTransformation.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace velmora {

class CorrelationCoefficient;
class RandomVariable;
class ReliabilityDomain;

/// The Nataf model of correlated random variables: each variable maps to a standard normal z
/// through its own distribution, and the z are correlated by R0 = L L^T, fitted from the
/// correlation coefficients of the domain; u = L^-1 z. R0 and L are made once, when the
/// transformation is made.
class NatafProbabilityTransformation final : public ProbabilityTransformation {
public:
    /// Null, after a message, when a coefficient names no random variable or asks for a
    /// correlation that the two distributions cannot have, or R0 is not positive definite.
    static std::unique_ptr<NatafProbabilityTransformation> create(ReliabilityDomain& domain,
                                                                  int printFlag);

    int transform_x_to_u(Vector& u) override;
    int transform_u_to_x(const Vector& u, Vector& x) override;
    int getJacobian_x_to_u(Matrix& J) override;
    int getJacobian_u_to_x(const Vector& u, Matrix& J) override;
    Vector meanSensitivityOf_x_to_u(const Vector& x, int rvTag) override;
    Vector stdvSensitivityOf_x_to_u(const Vector& x, int rvTag) override;

    const Matrix& getCorrelationMatrix() const { return correlationMatrix; }
    const Matrix& getLowerCholesky() const { return lowerCholesky; }

    /// The correlation of the standard normal variates of two variables, from their type,
    /// coefficient of variation and, for a beta variable, its normalised mean and standard
    /// deviation; none for a pair of distributions that the fitted table does not cover.
    struct Marginal {
        const char* type;
        double delta, m, s;
    };
    static std::optional<double> fittedCorrelation(double rho, const Marginal& first,
                                                   const Marginal& second);

    /// The least and the greatest correlation that two variables of these distributions can
    /// have, whatever joins them: that of x1 and x2 whose standard normal variates are opposite
    /// (z2 = -z1), and that of the two whose variates are the same. Not finite where a quantile
    /// is not.
    static std::pair<double, double> reachableCorrelations(RandomVariable& first,
                                                           RandomVariable& second);

    /// The correlation of the standard normal variates that gives two variables the correlation
    /// rho, solved from the quadrature of their joint moment; none where a quantile is not
    /// finite.
    static std::optional<double> solvedCorrelation(RandomVariable& first, RandomVariable& second,
                                                   double rho);

private:
    NatafProbabilityTransformation(ReliabilityDomain& domain, int printFlag);

    /// R0 of the domain's coefficients, with one variable's mean or standard deviation moved by
    /// `perturbation` (tag 0: none). -1 after a message when a coefficient names no variable.
    int setCorrelationMatrix(int rvTagPerturbedMean, int rvTagPerturbedStdv, double perturbation,
                             Matrix& R0);
    /// Which variable's mean, or else standard deviation, is moved, and by how much (tag 0: none).
    struct Perturbation {
        int meanTag, stdvTag;
        double size;
    };
    /// The solved rho0 of a coefficient between two variables, one of them perhaps moved; the
    /// unmoved ones are kept by the coefficient's tag.
    std::optional<double> solvedFor(const CorrelationCoefficient& coefficient,
                                    RandomVariable& first, RandomVariable& second,
                                    const Perturbation& moved);
    /// Whether every coefficient lies in the range that its two distributions can have; false
    /// after a message naming the first that does not.
    bool correlationsReachable() const;
    int marginalValues(Vector& values) const;
    /// dz/dx of each variable at z; negative, after a message, where dx/dz is zero.
    int getJacobian_z_x(const Vector& values, Vector& d) const;
    /// z = L u.
    void lowerTimes(const Vector& values, Vector& result) const;
    Vector sensitivity(int rvTag, bool mean);

    ReliabilityDomain& theReliabilityDomain;
    int nrv;
    Matrix correlationMatrix, lowerCholesky, inverseLowerCholesky;
    int printFlag;
    Vector z, d, perturbedZ;
    std::map<int, std::optional<double>> solvedCorrelations;
};

} // namespace velmora
