#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/RandomGenerators.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Domain;
class ExpressionScope;
class FunctionEvaluator;
class ProbabilityTransformation;
class RandomProcess;
class ReliabilityDomain;

/// The sums of the samples of one limit-state function (or of the series system of all), per
/// time point and threshold level, with the estimates of the last check and the first estimate
/// that reached the target coefficient of variation.
class SimulationResultTable {
public:
    SimulationResultTable(int lsf, int numTimePoints, int numFragility, double eps);

    void add(int j, int l, double value);
    /// 1 when the estimate at (j, l) after m trials, at least the least number of samples, has a
    /// c.o.v. above 0 and below eps.
    int check(int j, int l, int m);
    void printProgress(std::ostream& out) const;
    void printFinal(std::ostream& out) const;

    double getProb(int j, int l) const { return prob(j, l); }
    double getCov(int j, int l) const { return cov(j, l); }

private:
    void printTable(std::ostream& out, bool final) const;

    int lsf, numTimePoints, numFragility;
    Matrix sum, sumSquares, prob, cov, convProb;
    std::vector<int> converged, convNum;
    double eps;
};

/// Crude Monte Carlo estimates, per limit-state function, threshold level and time point, of
/// the instantaneous or the first-passage failure probability under random pulses. Each trial
/// draws every random variable, puts it into the model, runs the time history once and reads
/// the response of every step from a per-step evaluator. A limit state fails at a level when
/// its response exceeds the level times its constant, or, two-sided, lies below its negative.
class RandomVibrationSimulation {
public:
    struct Settings {
        double startTime = 1.0, endTime = 20.0, interval = 1.0;
        double fragMin = 1.0, fragInt = 0.0;
        int numFragility = 1;
        bool twoside = false, system = false;
        int maxSim = 100000, checkinterval = 200;
        double eps = 0.05;
        int instantaneous = 0, firstpassage = 0;
        /// The stationary kind only.
        double stationaryTime = 0.0, sampleAmplitude = 0.0, sampleTime = 0.0;
        std::string outputFileName;
        /// Kept; no operation uses it.
        std::optional<std::string> binaryFileName;
        bool printFlag = false;
    };

    virtual ~RandomVibrationSimulation();

    int analyze();

    /// The table of a limit-state function, from 0, or the system's after them; null before a
    /// run.
    const SimulationResultTable* getTable(int k) const;
    int getNumTimePoints() const { return numTimePoints; }
    const std::vector<int>& getSteps() const { return steps; }

protected:
    /// Fails the running command without a positive time step or a random process.
    RandomVibrationSimulation(ReliabilityDomain& reliabilityDomain, Domain& domain,
                              std::shared_ptr<FunctionEvaluator> evaluator,
                              std::shared_ptr<ProbabilityTransformation> transformation,
                              Settings settings, std::shared_ptr<ExpressionScope> scope,
                              const char* reportName, bool stationary);

    virtual void instantaneousSimulation() = 0;
    virtual void firstpassageSimulation() = 0;
    virtual int getNumSteps() = 0;

    void generateSample();
    void writeCounts(std::ostream& out, const char* lsfLabel) const;
    /// What both simulations do around their trials.
    struct Run;
    Run start(bool firstPassage);
    void finish(Run& run);
    /// Checks every table after m trials; true when every estimate has converged.
    bool checkTables(int m);
    bool crosses(double value, double threshold) const {
        return value > threshold || (settings.twoside && value < -threshold);
    }

    ReliabilityDomain& theReliabilityDomain;
    Domain& theDomain;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    Settings settings;
    std::shared_ptr<ExpressionScope> scope;
    std::unique_ptr<RandomProcess> theRandomProcess;
    GeneralRandGenerator theRandomNumberGenerator{1, 0};
    int numTotalPulses = 0;
    double deltaPulse = 0.0, delta = 0.0;
    Vector fragility;
    int numRV, numRVPos = 0, numLSF;
    Vector u, x;
    bool stationary;
    int numTimePoints = 0;
    Vector timepoints;
    std::vector<int> steps;
    std::ofstream reportFile, output;
    std::vector<std::unique_ptr<SimulationResultTable>> tables;
    /// The thresholds T(k, l) of the current run.
    Matrix thresholds;
};

class NonStatRandomVibrationSimulation final : public RandomVibrationSimulation {
public:
    NonStatRandomVibrationSimulation(ReliabilityDomain& reliabilityDomain, Domain& domain,
                                     std::shared_ptr<FunctionEvaluator> evaluator,
                                     std::shared_ptr<ProbabilityTransformation> transformation,
                                     Settings settings, std::shared_ptr<ExpressionScope> scope);

private:
    void instantaneousSimulation() override;
    void firstpassageSimulation() override;
    /// Fails the running command when the pulses end before the last time point.
    int getNumSteps() override;
};

/// Counts first passages from a stationary time on, optionally of the series system of all
/// limit-state functions, and can keep sample histories of the response and the excitation.
class StatRandomVibrationSimulation final : public RandomVibrationSimulation {
public:
    StatRandomVibrationSimulation(ReliabilityDomain& reliabilityDomain, Domain& domain,
                                  std::shared_ptr<FunctionEvaluator> evaluator,
                                  std::shared_ptr<ProbabilityTransformation> transformation,
                                  Settings settings, std::shared_ptr<ExpressionScope> scope);

private:
    /// Runs nothing: the stationary kind counts first passages only.
    void instantaneousSimulation() override {}
    void firstpassageSimulation() override;
    int getNumSteps() override;
    void keepSample(int n, const Matrix& values);
    void readSamples(int n);

    int startIndex = 0;
    bool sampleFlag = false;
    int sampleFragility = 0, sampleSteps = 0, numSamples = 0;
    Vector sampleExcitation, sampleResponse;
};

} // namespace velmora
