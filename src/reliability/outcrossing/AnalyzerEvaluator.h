#pragma once

#include "reliability/FunctionEvaluator.h"
#include "reliability/randomvibration/LinearLimitState.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora {

class Analyzer;
class Domain;
class ReliabilityDomain;

/// Evaluates a limit-state function that is linear in nodal displacements by a time-history
/// run of the analyzer: the model carries the parameter values, `runAnalysis` runs the analyzer
/// for the set number of steps of its time step, and g = threshold - response, with the response
/// the displacement part of the linear form at the end of the run. Without a threshold of its
/// own the threshold is the expression's constant, so that g is the expression itself.
class AnalyzerEvaluator final : public FunctionEvaluator {
public:
    /// The results of the analyses are kept by `results`.
    AnalyzerEvaluator(std::shared_ptr<Analyzer> analyzer, ReliabilityDomain& reliabilityDomain,
                      Domain& domain, std::shared_ptr<ExpressionScope> scope,
                      std::unique_ptr<FunctionEvaluator> results);

    /// The parameters are already in the model; nothing is to be written.
    int setVariables() override { return 0; }
    int setExpression(std::string_view expression) override;
    int addToExpression(std::string_view) override { return 0; }
    double evaluateExpression() override;
    int runAnalysis() override;

    int setResponseVariable(const char* name, int lsfTag, double value) override {
        return results->setResponseVariable(name, lsfTag, value);
    }
    int setResponseVariable(const char* name, int lsfTag, int rvTag, double value) override {
        return results->setResponseVariable(name, lsfTag, rvTag, value);
    }
    double getResponseVariable(const char* name, int lsfTag) override {
        return results->getResponseVariable(name, lsfTag);
    }
    double getResponseVariable(const char* name, int lsfTag, int rvTag) override {
        return results->getResponseVariable(name, lsfTag, rvTag);
    }
    void removeResponseVariable(const char* name, int lsfTag) override {
        results->removeResponseVariable(name, lsfTag);
    }
    void removeResponseVariable(const char* name, int lsfTag, int rvTag) override {
        results->removeResponseVariable(name, lsfTag, rvTag);
    }

    /// A dynamic analyzer's runs; the rates are the committed velocities at the end of a run.
    bool runsThroughTime() const override;
    double evaluateExpressionAfter(double dt) override;
    void setLookAhead(double dt) override { lookAhead = dt; }
    void set_nsteps(int numSteps) override { nsteps = numSteps; }
    double getDt() override;
    void activateSensitivity() override;
    void inactivateSensitivity() override;
    void setThreshold(double value) override { threshold = value; }
    double getThreshold() override;
    void setPerformFuncCoeffs(const std::vector<PerformanceFunctionCoeff>* terms) override {
        coefficients = terms;
    }
    void setGFunEachStepEvaluator(GFunEachStepEvaluator* evaluator) override;
    void inactivatesetGFunEachStepEvaluator() override;
    const Matrix* getEachStepResult() override;
    const Matrix* getEachStepConvFlag() override;

    Analyzer& getAnalyzer() const { return *theAnalyzer; }

private:
    const LinearLimitState& linearForm();
    /// The terms given to the evaluator, else those of the expression.
    const std::vector<PerformanceFunctionCoeff>& terms();

    std::shared_ptr<Analyzer> theAnalyzer;
    ReliabilityDomain& theReliabilityDomain;
    Domain& theDomain;
    std::shared_ptr<ExpressionScope> scope;
    std::unique_ptr<FunctionEvaluator> results;
    std::optional<int> nsteps;
    double lookAhead = 0.0;
    std::optional<double> threshold;
    const std::vector<PerformanceFunctionCoeff>* coefficients = nullptr;
    std::optional<std::string> expression;
    /// The linear form of the expression, made when first wanted.
    std::optional<LinearLimitState> linear;
};

} // namespace velmora
