#pragma once

#include "core/Vector.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class Domain;
class GFunEachStepEvaluator;
class IncrementalAnalysis;
class InitialStaticAnalysis;
class Matrix;
class ReliabilityDirectIntegrationAnalysis;
class ReliabilityDomain;
class ReliabilityStaticAnalysis;
class SensitivityAlgorithm;

/// Runs the finite-element analysis of one realisation of a time-variant reliability run: it
/// brings the model to its initial state, by the initial static analysis or by reverting the
/// domain to its start, then runs the response analysis through the reliability driver that the
/// script built. It switches the driver's sensitivity algorithm on and off and, for a transient
/// analysis, carries a per-step limit-state evaluator.
///
/// The driver and the sensitivity algorithm belong to the analysis commands and are followed,
/// not kept: once they are replaced or wiped, a run fails with a message. The realisation is not
/// put into the model here; whatever sets the random variables does so before a run.
class Analyzer {
public:
    struct Parameters {
        int numSteps = 0;
        double delta = 0.0;
        /// Echoed to the report only.
        std::vector<int> loadPatternIDs;
        bool printFlag = false;
    };

    virtual ~Analyzer() = default;

    /// The response analysis of `numSteps` steps; the driver's result.
    int analyzeX(const Vector& x) { return analyzeX(x, parameters.numSteps); }
    int analyzeX(const Vector& x, int numSteps);
    /// As `analyzeX`, from the mean realisation of the initial phase and time 0.
    int analyzeMean();
    int activateSensitivity();
    int inactivateSensitivity();

    virtual void setGFunEachStepEvaluator(GFunEachStepEvaluator* evaluator);
    virtual void inactivatesetGFunEachStepEvaluator();
    virtual const Matrix* getEachStepResult();
    virtual const Matrix* getEachStepConvFlag();

    int getNumSteps() const { return parameters.numSteps; }
    double getDelta() const { return parameters.delta; }
    bool isDynamic() const { return name == "Dynamic"; }

protected:
    Analyzer(std::string name, ReliabilityDomain& reliabilityDomain, Domain& domain,
             std::shared_ptr<InitialStaticAnalysis> initialStaticAnalysis,
             std::weak_ptr<SensitivityAlgorithm> sensitivityAlgorithm, bool hasSensitivity,
             Parameters parameters);

    /// The driver, or a failure of the running command when it is gone.
    virtual IncrementalAnalysis& analysis() const = 0;
    virtual int runAnalysis(int numSteps) = 0;
    /// "StaticAnalyzer" or "DynamicAnalyzer".
    std::string className() const { return name + "Analyzer"; }

    Domain& theDomain;

private:
    int analyze(const Vector* x, int numSteps);
    /// The sensitivity algorithm that the analyzer was given, or a failure when it is gone.
    SensitivityAlgorithm* sensitivityAlgorithm(bool required) const;
    bool analysisHasSensitivity() const;
    void saveLoads();
    void printResult();
    void write(const std::string& text);

    std::string name;
    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<InitialStaticAnalysis> theInitialStaticAnalysis;
    std::weak_ptr<SensitivityAlgorithm> theSensitivityAlgorithm;
    bool givenSensitivityAlgorithm;
    bool activeSensitivity = false;
    Parameters parameters;
    std::ofstream output;
    /// The tags of the load patterns of the domain at construction.
    std::vector<int> theOrgPatterns;
};

/// An analyzer that follows the reliability driver of its kind, and is named after it.
template <class Driver>
class DrivingAnalyzer : public Analyzer {
public:
    DrivingAnalyzer(ReliabilityDomain& reliabilityDomain, Domain& domain,
                    std::shared_ptr<InitialStaticAnalysis> initialStaticAnalysis,
                    std::weak_ptr<Driver> analysis,
                    std::weak_ptr<SensitivityAlgorithm> sensitivityAlgorithm,
                    Parameters parameters);

protected:
    /// The driver, or a failure of the running command when it is gone.
    Driver& driver() const;

private:
    IncrementalAnalysis& analysis() const override;

    std::weak_ptr<Driver> theAnalysis;
};

extern template class DrivingAnalyzer<ReliabilityStaticAnalysis>;
extern template class DrivingAnalyzer<ReliabilityDirectIntegrationAnalysis>;

class StaticAnalyzer final : public DrivingAnalyzer<ReliabilityStaticAnalysis> {
public:
    using DrivingAnalyzer::DrivingAnalyzer;

    /// A static analysis has no steps in time: these fail the running command.
    void setGFunEachStepEvaluator(GFunEachStepEvaluator* evaluator) override;
    void inactivatesetGFunEachStepEvaluator() override;
    const Matrix* getEachStepResult() override;
    const Matrix* getEachStepConvFlag() override;

private:
    int runAnalysis(int numSteps) override;
};

class DynamicAnalyzer final : public DrivingAnalyzer<ReliabilityDirectIntegrationAnalysis> {
public:
    using DrivingAnalyzer::DrivingAnalyzer;

    void setGFunEachStepEvaluator(GFunEachStepEvaluator* evaluator) override;
    void inactivatesetGFunEachStepEvaluator() override;
    const Matrix* getEachStepResult() override;
    const Matrix* getEachStepConvFlag() override;

private:
    int runAnalysis(int numSteps) override;
};

} // namespace velmora
