#pragma once

#include "reliability/designpoint/FindDesignPointAlgorithm.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Domain;
class FunctionEvaluator;
class GradientEvaluator;
class ProbabilityTransformation;
class ReliabilityConvergenceCheck;
class ReliabilityDomain;
class SearchDirection;
class StepSizeRule;

/// The design-point search by steps: from the random variables' start values it evaluates g
/// and its gradient, tests convergence, and moves in the standard normal space by a step size
/// times a search direction, each from its own component. The vectors are indexed by the
/// random variable's position and sized at the start of every search.
class SearchWithStepSizeAndStepDirection final : public FindDesignPointAlgorithm {
public:
    struct Components {
        std::shared_ptr<FunctionEvaluator> functionEvaluator;
        std::shared_ptr<GradientEvaluator> gradientEvaluator;
        std::shared_ptr<StepSizeRule> stepSizeRule;
        std::shared_ptr<SearchDirection> searchDirection;
        std::shared_ptr<ProbabilityTransformation> probabilityTransformation;
        std::shared_ptr<ReliabilityConvergenceCheck> convergenceCheck;
    };

    /// `printFlag` 0 keeps the progress lines quiet; the print-file name is kept, not written.
    SearchWithStepSizeAndStepDirection(int maxNumIter, ReliabilityDomain& reliabilityDomain,
                                       Domain& domain, Components components, int printFlag,
                                       std::string fileNamePrint);
    ~SearchWithStepSizeAndStepDirection() override;

    int gradientStandardNormal(double g) override;
    int findDesignPoint() override;
    const Vector& get_x() const override { return x; }
    const Vector& get_u() const override { return u; }
    const Vector& get_alpha() const override { return alpha; }
    const Vector& get_gamma() const override { return gamma; }
    int getNumberOfSteps() const override { return i - 1; }
    double getCurvature() const override { return curvatureEstimate; }
    const Vector& getLastSearchDirection() const override { return searchDirection; }
    double getFirstGFunValue() const override { return Gfirst; }
    double getLastGFunValue() const override { return gLast; }
    const Vector& getGradientInStandardNormalSpace() const override {
        return gradientInStandardNormalSpace;
    }
    const Vector& getGradientInXSpace() const override { return gradientInXSpace; }
    int getNumberOfEvaluations() const override { return numberOfEvaluations; }
    const GradientEvaluator* getGradientEvaluator() const override {
        return components.gradientEvaluator.get();
    }
    /// Gradients computed by the last search.
    int getNumberOfSensAna() override { return numberOfSensAna; }
    /// The two convergence measures at the start and at the end of the last search.
    double get_check1_init() override { return check1Init; }
    double get_check2_init() override { return check2Init; }
    double get_check1_conv() override { return check1Conv; }
    double get_check2_conv() override { return check2Conv; }
    /// The next search starts from x in place of the start values.
    void set_x(Vector& x) override { startPoint = x; }
    /// dx/du at the last design point.
    Matrix getJacobian_x_u() override { return jacobian_x_u; }

    int getPrintFlag() const { return printFlag; }
    const std::string& getFileNamePrint() const { return fileNamePrint; }

private:
    void resize(int n);
    /// Writes x into the parameters of the random variables; negative where the model refuses a
    /// value, which the model then keeps.
    int updateParameters();
    /// Runs the model at the point reached. Where its analysis fails the step to it is halved, at
    /// most `maxStepBacks` times; negative after a message where that does not help, or where
    /// the start point fails.
    int analyseTrialPoint(FunctionEvaluator& evaluator);
    int accept(double g);

    ReliabilityDomain& theReliabilityDomain;
    Domain& theDomain;
    Components components;
    int maxNumIter;
    Vector x, u, alpha, gamma, gradientInStandardNormalSpace, gradientInXSpace, uOld, alphaOld,
        searchDirection, step;
    Matrix jacobian_u_x, jacobian_x_u;
    /// The parameter position of each random variable, found at the start of each search.
    std::vector<int> parameterPositions;
    /// Where the next search starts, when it is given; used once.
    std::optional<Vector> startPoint;
    int i = 1;
    double Gfirst = 0.0, gLast = 0.0;
    int printFlag;
    std::string fileNamePrint;
    int numberOfEvaluations = 0;
    double curvatureEstimate = 0.0;
    /// The least share of the last step across alpha from which the estimate is taken.
    static constexpr double minimumAcross = 1e-3;
    /// How often a step whose point the model cannot be analysed at is halved: to 1/1024 of it.
    static constexpr int maxStepBacks = 10;
    int numberOfSensAna = 0;
    double check1Init = 0.0, check2Init = 0.0, check1Conv = 0.0, check2Conv = 0.0;
};

} // namespace velmora
