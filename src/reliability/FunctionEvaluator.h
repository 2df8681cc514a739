#pragma once

#include "core/Notice.h"

#include <limits>
#include <string_view>
#include <vector>

namespace velmora {

class GFunEachStepEvaluator;
class Matrix;
class PerformanceFunctionCoeff;

/// Evaluates the active limit-state function: it passes the parameter values to the model's
/// scripting layer, runs the model again and evaluates the limit-state expression, and it keeps
/// the analyses' results where scripts and later analyses find them. It counts the evaluations
/// of g.
///
/// A value that cannot be computed or found is NaN, after a message; every caller tests for it.
class FunctionEvaluator {
public:
    virtual ~FunctionEvaluator() = default;

    int initializeNumberOfEvaluations() {
        numberOfEvaluations = 0;
        return 0;
    }
    int getNumberOfEvaluations() const { return numberOfEvaluations; }

    /// Writes every parameter value where the expressions read it; negative on failure.
    virtual int setVariables() = 0;
    virtual int setExpression(std::string_view expression) = 0;
    virtual int addToExpression(std::string_view text) = 0;
    virtual double evaluateExpression() = 0;
    /// Resets the model and runs its analysis again; negative on failure.
    virtual int runAnalysis() = 0;

    /// Results are named by the limit-state function's tag, or by it and a random variable's.
    virtual int setResponseVariable(const char*, int, double) { return 0; }
    virtual int setResponseVariable(const char*, int, int, double) { return 0; }
    virtual double getResponseVariable(const char*, int) { return 0.0; }
    virtual double getResponseVariable(const char*, int, int) { return 0.0; }
    /// Forgets a result, where an analysis has none to give, so that nothing reads an earlier
    /// one in its place.
    virtual void removeResponseVariable(const char*, int) {}
    virtual void removeResponseVariable(const char*, int, int) {}

    // What the step-by-step analyses ask of an evaluator that can run one.
    /// Whether the runs follow the model through time, so that the evaluator can tell the limit
    /// state a little after the end of a run.
    virtual bool runsThroughTime() const { return false; }
    /// The active limit-state function a time dt after the end of the last run, to first order:
    /// g + dt dg/dt, with the rates at the end of the run. NaN where the runs have no rates.
    virtual double evaluateExpressionAfter(double) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    /// While dt is not 0, `evaluateExpression` gives `evaluateExpressionAfter(dt)`, so that a
    /// search finds the design point of the limit state dt later. For an evaluator that runs
    /// through time.
    virtual void setLookAhead(double) {}
    virtual void set_nsteps(int numSteps);
    virtual double getDt();
    virtual void activateSensitivity() {}
    virtual void inactivateSensitivity() {}
    virtual void setThreshold(double) {}
    virtual double getThreshold() { return 0.0; }
    /// The terms of the linear limit state to evaluate in place of the expression's own;
    /// borrowed, null for the expression's.
    virtual void setPerformFuncCoeffs(const std::vector<PerformanceFunctionCoeff>*) {}
    /// The per-step evaluator that the next runs fill; borrowed.
    virtual void setGFunEachStepEvaluator(GFunEachStepEvaluator*) {}
    virtual void inactivatesetGFunEachStepEvaluator() {}
    /// Null when the evaluator keeps no per-step results.
    virtual const Matrix* getEachStepResult() { return nullptr; }
    virtual const Matrix* getEachStepConvFlag() { return nullptr; }

protected:
    int numberOfEvaluations = 0;

private:
    /// The time-variant analyses ask at every time point: an evaluator without steps says so
    /// once in a run.
    Notice noSteps, noTimeStep;
};

} // namespace velmora
