#pragma once

#include "core/Vector.h"

#include <functional>
#include <memory>

namespace velmora {

/// How far the design-point search moves along its direction. The search asks again, with the
/// moved point, while `computeStepSize` is positive; 0 ends the step, negative is a failure.
class StepSizeRule {
public:
    virtual ~StepSizeRule() = default;
    /// At the start of every search.
    virtual int initialize() { return 0; }
    virtual int getNumReductions() const { return 0; }
    virtual int computeStepSize(const Vector& u, const Vector& gradG, double g,
                                const Vector& searchDirection, int stepNumber, int reschk) = 0;
    virtual double getStepSize() const = 0;
    virtual double getInitialStepSize() const = 0;

    /// g at a point of the standard normal space, NaN where it cannot be found; the search
    /// gives it to the rules that try their steps before they take them.
    using TrialEvaluation = std::function<double(const Vector& u)>;
    virtual void setTrialEvaluation(TrialEvaluation) {}
};

/// One step of the given size, shortened by factors of 0.75 until it changes the distance from
/// the origin by 15 at most. The shortened size holds for the rest of the search.
class FixedStepSizeRule final : public StepSizeRule {
public:
    explicit FixedStepSizeRule(double stepSize) : givenStepSize(stepSize), stepSize(stepSize) {}

    int initialize() override {
        stepSize = givenStepSize;
        return 0;
    }
    int computeStepSize(const Vector& u, const Vector& gradG, double g,
                        const Vector& searchDirection, int stepNumber, int reschk) override;
    double getStepSize() const override { return stepSize; }
    double getInitialStepSize() const override { return stepSize; }

private:
    static constexpr double maximumChange = 15.0;

    double givenStepSize, stepSize;
    Vector trial;
};

class FunctionEvaluator;
class MeritFunctionCheck;
class ProbabilityTransformation;
class ReliabilityDomain;
class RootFinding;

/// Steps of b0 for the first iterations; in every later one the longest of b0, b0 base,
/// b0 base^2, ... (at most maxNumReductions reductions) whose trial point passes the merit
/// check, a trial point beyond the hypersphere around the origin being shortened without an
/// evaluation of g. The count of reductions starts again at every iteration.
class ArmijoStepSizeRule final : public StepSizeRule {
public:
    struct Parameters {
        double base = 0.5;
        int maxNumReductions = 10;
        double b0 = 1.0;
        int numberOfShortSteps = 2;
        double radius = 50.0, surfaceDistance = 0.1, evolution = 0.5;
        int printFlag = 0;
    };

    ArmijoStepSizeRule(ReliabilityDomain& reliabilityDomain,
                       std::shared_ptr<FunctionEvaluator> functionEvaluator,
                       std::shared_ptr<ProbabilityTransformation> transformation,
                       std::shared_ptr<MeritFunctionCheck> meritFunctionCheck,
                       std::shared_ptr<RootFinding> rootFinding, const Parameters& parameters);

    int initialize() override;
    int getNumReductions() const override { return numReductions; }
    int computeStepSize(const Vector& u, const Vector& gradG, double g,
                        const Vector& searchDirection, int stepNumber, int reschk) override;
    double getStepSize() const override { return stepSize; }
    double getInitialStepSize() const override { return parameters.b0; }
    void setTrialEvaluation(TrialEvaluation evaluation) override {
        trialEvaluation = std::move(evaluation);
    }
    const Parameters& getParameters() const { return parameters; }
    double getRadius() const { return radius; }

private:
    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    std::shared_ptr<MeritFunctionCheck> theMeritFunctionCheck;
    std::shared_ptr<RootFinding> theRootFinding;
    Parameters parameters;
    double stepSize = 0.0, radius;
    int numReductions = 0;
    bool isCloseToSphere = false, isOutsideSphere = false, wasCloseToSphere = false;
    TrialEvaluation trialEvaluation;
    Vector trial;
};

} // namespace velmora
