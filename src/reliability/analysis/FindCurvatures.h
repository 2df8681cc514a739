#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class Domain;
class FORMAnalysis;
class FunctionEvaluator;
class HessianEvaluator;
class ProbabilityTransformation;
class ReliabilityDomain;

/// The principal curvatures of the active limit-state surface at its FORM design point, for
/// SORM; positive where the surface bends away from the origin.
class FindCurvatures {
public:
    virtual ~FindCurvatures() = default;
    /// 0, or negative after a message.
    virtual int computeCurvatures() = 0;
    virtual const Vector& getCurvatures() const = 0;
    virtual const Vector& getPrincipalAxes() const = 0;

    /// An orthonormal R whose last row is alpha (Gram-Schmidt from the identity, upwards).
    static void computeRotationMatrix(const Vector& alpha, Matrix& R);

protected:
    /// The FORM results of the active limit-state function that a finder starts from, by
    /// random-variable position.
    struct DesignPoint {
        int lsfTag = 0;
        Vector alpha, x, u, gradientX, gradientU;
        /// The parameter position of each random variable.
        std::vector<int> positions;
    };

    /// Reads the design point of the active limit-state function and puts the random variables
    /// and their parameters there; nullopt after a message that starts with `prefix`.
    static std::optional<DesignPoint> readDesignPoint(ReliabilityDomain& reliabilityDomain,
                                                      Domain& domain, FunctionEvaluator& evaluator,
                                                      FORMAnalysis& formAnalysis,
                                                      const char* prefix);
    /// Puts the random variables and their parameters back at the design point, and the
    /// evaluator's copy of the parameter values.
    static void returnToDesignPoint(ReliabilityDomain& reliabilityDomain, Domain& domain,
                                    FunctionEvaluator& evaluator, const DesignPoint& point);
};

/// All n - 1 curvatures, from the Hessian of g in the standard normal space turned into the
/// tangent plane of the design point: A = R H_u R^T / |grad_u g|.
class CurvatureFitting final : public FindCurvatures {
public:
    CurvatureFitting(ReliabilityDomain& reliabilityDomain, Domain& domain,
                     std::shared_ptr<FunctionEvaluator> functionEvaluator,
                     std::shared_ptr<FORMAnalysis> formAnalysis,
                     std::shared_ptr<HessianEvaluator> hessianEvaluator,
                     std::shared_ptr<ProbabilityTransformation> transformation);

    int computeCurvatures() override;
    const Vector& getCurvatures() const override { return curvatures; }
    const Vector& getPrincipalAxes() const override { return principalAxes; }
    /// Column k is the principal direction of curvature k, in the rotated tangent plane.
    const Matrix& getEigenvectors() const { return eigenvectors; }

private:
    ReliabilityDomain& theReliabilityDomain;
    Domain& theDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::shared_ptr<FORMAnalysis> theFORMAnalysis;
    std::shared_ptr<HessianEvaluator> theHessianEvaluator;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    Vector curvatures, principalAxes;
    Matrix eigenvectors;
};

/// The one curvature that the FORM search estimated from the turn of alpha over its last step.
class FirstPrincipalCurvature final : public FindCurvatures {
public:
    FirstPrincipalCurvature(ReliabilityDomain& reliabilityDomain,
                            std::shared_ptr<FunctionEvaluator> functionEvaluator,
                            std::shared_ptr<FORMAnalysis> formAnalysis);

    int computeCurvatures() override;
    const Vector& getCurvatures() const override { return curvatures; }
    const Vector& getPrincipalAxes() const override { return principalAxes; }

private:
    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::shared_ptr<FORMAnalysis> theFORMAnalysis;
    Vector curvatures{0.0}, principalAxes;
};

/// Curvatures by successive searches, which are not made: it fails with a message and keeps
/// no curvatures.
class CurvaturesBySearchAlgorithm final : public FindCurvatures {
public:
    CurvaturesBySearchAlgorithm(ReliabilityDomain& reliabilityDomain,
                                std::shared_ptr<FunctionEvaluator> functionEvaluator,
                                std::shared_ptr<FORMAnalysis> formAnalysis, int numberOfCurvatures);

    int computeCurvatures() override;
    const Vector& getCurvatures() const override { return curvatures; }
    const Vector& getPrincipalAxes() const override { return principalAxes; }
    int getNumberOfCurvatures() const { return numberOfCurvatures; }

private:
    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::shared_ptr<FORMAnalysis> theFORMAnalysis;
    int numberOfCurvatures;
    Vector curvatures, principalAxes;
};

} // namespace velmora
