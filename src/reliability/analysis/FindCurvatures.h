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
class GradientEvaluator;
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

    /// An orthonormal R whose last row is alpha / |alpha|: Gram-Schmidt, upwards, from the rows
    /// of the identity but the one most parallel to alpha.
    static void computeRotationMatrix(const Vector& alpha, Matrix& R);

    /// The FORM analysis whose design points and gradients the curvatures start from: the one
    /// that the finder was made after, until an analysis gives it the one it runs after, as SORM
    /// does; a later FORM analysis replaces the earlier and its results.
    void useFORMAnalysis(std::shared_ptr<FORMAnalysis> formAnalysis) {
        theFORMAnalysis = std::move(formAnalysis);
    }

protected:
    explicit FindCurvatures(std::shared_ptr<FORMAnalysis> formAnalysis)
        : theFORMAnalysis(std::move(formAnalysis)) {}

    std::shared_ptr<FORMAnalysis> theFORMAnalysis;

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
    Vector curvatures{0.0}, principalAxes;
};

/// The principal curvatures that matter most to the second-order probability, found one after
/// another by searches in the tangent plane of the design point, from g and its gradient alone.
///
/// Curvature k is the largest change of ln pf in the improved Breitung formula, |ln(1 + psi
/// kappa)| with psi = phi(beta) / Phi(-beta), among the directions orthogonal to alpha and to
/// axes 1 ... k-1; a curvature with 1 + psi kappa <= 0 comes first. Each search is a
/// Rayleigh-Ritz (Lanczos) iteration on A = P H_u P / |grad_u g|, P the projection on the tangent
/// plane, with A v = P (grad_u g(u* + h v) - grad_u g(u*)) / (h |grad_u g|); the directions and
/// products of one search start the next, and a pair is taken once its residual |A y - kappa y|
/// is below the tolerance or the space is exhausted. A start with almost nothing of an axis would
/// hide it, so the search then goes on from fresh directions orthogonal to all that it holds, and
/// its pairs stand once a further pair matters no more than the least of them. The curvature of
/// each axis d kept is then
/// (g(u* + h d) + g(u* - h d) - 2 g(u*)) / (h^2 |grad_u g|), which the error of the axis changes
/// only to second order. The axes are unit vectors in u-space, their largest component positive,
/// one after another in `getPrincipalAxes`.
class CurvaturesBySearchAlgorithm final : public FindCurvatures {
public:
    /// Step in the standard normal space of the gradient differences and the second differences.
    static constexpr double step = 0.05;
    /// Residual |A y - kappa y| at which a principal pair is taken, in curvature units.
    static constexpr double tolerance = 0.001;
    /// The residual at which a further pair is judged against those taken.
    static constexpr double screening = 0.01;

    CurvaturesBySearchAlgorithm(ReliabilityDomain& reliabilityDomain,
                                std::shared_ptr<FunctionEvaluator> functionEvaluator,
                                std::shared_ptr<FORMAnalysis> formAnalysis,
                                std::shared_ptr<GradientEvaluator> gradientEvaluator,
                                std::shared_ptr<ProbabilityTransformation> transformation,
                                int numberOfCurvatures);

    /// Fails, after a message, for a count outside 0 ... n - 1, without FORM results, and when g
    /// or its gradient cannot be formed; after a search, failed or not, the random variables and
    /// their parameters are back at the design point.
    int computeCurvatures() override;
    const Vector& getCurvatures() const override { return curvatures; }
    const Vector& getPrincipalAxes() const override { return principalAxes; }
    int getNumberOfCurvatures() const { return numberOfCurvatures; }

private:
    class Search;

    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::shared_ptr<GradientEvaluator> theGradientEvaluator;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    int numberOfCurvatures;
    Vector curvatures, principalAxes;
};

} // namespace velmora
