#pragma once

#include "core/Vector.h"

#include <fstream>
#include <memory>
#include <ostream>
#include <vector>

namespace velmora {

class FOSeriesSimulation;
class FindDesignPointAlgorithm;
class FunctionEvaluator;
class RandomProcess;
class ReliabilityDomain;
class TimePoints;

/// Turns the design point of an out-crossing at one instant into the probability that the
/// threshold is exceeded at least once up to each time point. Type 0 would integrate up-crossing
/// rates, which is not done; any other type hands a series system of first-order components to
/// the series simulation, which is made with its defaults when none is given.
class FirstPassageAnalyzer {
public:
    FirstPassageAnalyzer(ReliabilityDomain& reliabilityDomain,
                         std::shared_ptr<FindDesignPointAlgorithm> search,
                         std::shared_ptr<FunctionEvaluator> evaluator,
                         std::shared_ptr<FOSeriesSimulation> simulation, int analysisType,
                         bool twoside);
    virtual ~FirstPassageAnalyzer() = default;

    /// Entry j is the probability up to time point j; the last entry is 0.
    virtual Vector componentFisrtPassage(const Vector& u, const Vector& x, const Vector& alpha,
                                         const Vector& hfunc, double beta0, double pf0,
                                         double time0, int step0, const TimePoints& timePoints,
                                         int lsf, int fragility, std::ostream& output) = 0;
    virtual void systemFisrtPassage() = 0;
    virtual bool isStationary() const = 0;

    /// Borrowed until it is replaced; null for none.
    void setRandomProcess(const RandomProcess* process);

    int getAnalysisType() const { return analysisType; }
    bool getTwoSide() const { return twoside; }
    const FOSeriesSimulation* getFOSeriesSimulation() const { return theFOSeriesSimulation.get(); }

protected:
    void setComponentResult(const Vector& u, const Vector& x, const Vector& alpha,
                            const Vector& hfunc, double beta0, double pf0, double time0, int step0,
                            const TimePoints& timePoints);
    /// The heading of the report of a call, to the given stream.
    void writeHeading(std::ostream& output, const char* kind, int dashes, int lsf,
                      int fragility) const;

    ReliabilityDomain& theReliabilityDomain;
    const RandomProcess* theRandomProcess = nullptr;
    std::shared_ptr<FindDesignPointAlgorithm> theFindDesignPointAlgorithm;
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    std::shared_ptr<FOSeriesSimulation> theFOSeriesSimulation;
    const TimePoints* theTimePoints = nullptr;
    int analysisType;
    int numRV;
    int numTotalPulses = 0, numOtherRVs = 0;
    int numTimePoints = 0;
    double deltaPulse = 0.0;
    double delta;
    bool twoside;
    Vector timepoints;
    Vector u, x, alpha, hfunc;
    double beta0 = 0.0, pf0 = 0.0, time0 = 0.0;
    int step0 = 0;
};

/// Stationary response: a design point for every step is made from the one given by shifting
/// the pulses of the excitation in time, each scaled back to the reliability index.
class StatFirstPassageAnalyzer final : public FirstPassageAnalyzer {
public:
    StatFirstPassageAnalyzer(ReliabilityDomain& reliabilityDomain,
                             std::shared_ptr<FindDesignPointAlgorithm> search,
                             std::shared_ptr<FunctionEvaluator> evaluator,
                             std::shared_ptr<FOSeriesSimulation> simulation, int analysisType,
                             bool twoside, bool printFlag);

    /// Fails the running command without a random process, a positive time step and pulse
    /// spacing, or a pulse started at the design point's time.
    Vector componentFisrtPassage(const Vector& u, const Vector& x, const Vector& alpha,
                                 const Vector& hfunc, double beta0, double pf0, double time0,
                                 int step0, const TimePoints& timePoints, int lsf, int fragility,
                                 std::ostream& output) override;
    void systemFisrtPassage() override;
    bool isStationary() const override { return true; }

    /// The pulses moved later by tNew - t0, interpolated on the pulse grid, L entries; the train
    /// is 0 one spacing before its first pulse and one after its last.
    Vector shiftPulse(int N0, double t0, const Vector& Pulse0, const Vector& Tpulse0, int L,
                      double tNew) const;

private:
    void componentFisrtPassage2();

    bool printFlag;
    std::ofstream output;
    Vector FPprob, covres, betares;
    std::vector<int> numSim;
};

/// Non-stationary response: not computed; the probabilities are zeros.
class NonStatFirstPassageAnalyzer final : public FirstPassageAnalyzer {
public:
    NonStatFirstPassageAnalyzer(ReliabilityDomain& reliabilityDomain,
                                std::shared_ptr<FindDesignPointAlgorithm> search,
                                std::shared_ptr<FunctionEvaluator> evaluator,
                                std::shared_ptr<FOSeriesSimulation> simulation, int analysisType,
                                int interpolationType, bool twoside, bool printFlag);

    Vector componentFisrtPassage(const Vector& u, const Vector& x, const Vector& alpha,
                                 const Vector& hfunc, double beta0, double pf0, double time0,
                                 int step0, const TimePoints& timePoints, int lsf, int fragility,
                                 std::ostream& output) override;
    void systemFisrtPassage() override;
    bool isStationary() const override { return false; }
    int getInterpolationType() const { return interpolationType; }

private:
    bool printFlag;
    int interpolationType;
    std::ofstream output;
    Vector FPprob;
};

} // namespace velmora
