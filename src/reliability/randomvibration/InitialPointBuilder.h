#pragma once

#include "core/Vector.h"

#include <fstream>
#include <memory>
#include <ostream>

namespace velmora {

class FindDesignPointAlgorithm;
class FunctionEvaluator;
class OutCrossingResults;
class RandomProcess;
class ReliabilityDomain;

/// A start point for the design-point search of a rising threshold, better than the mean point
/// from which a search of a high threshold converges badly.
class InitialPointBuilder {
public:
    InitialPointBuilder(ReliabilityDomain& reliabilityDomain,
                        std::shared_ptr<FunctionEvaluator> evaluator);
    virtual ~InitialPointBuilder() = default;

    /// A negative step asks for the mean point.
    virtual const Vector& buildInitialPoint(int nstep) = 0;
    virtual void setCompletedResult(int steps, double time, double completedThreshold,
                                    const Vector& x) = 0;
    virtual int getNumEvaluations() const = 0;
    virtual void clearVectors() = 0;
    virtual void setMirrorImageExcitation(int step, const Vector& excitation) = 0;
    /// 1 for the threshold-increment builder.
    virtual int getType() const = 0;
    virtual void setOutCrossingResults(std::ostream& output, OutCrossingResults* results) = 0;

    void setRandomProcess(const RandomProcess& process, double delta);
    void setThreshold(double value) { threshold = value; }
    void setLsf(int value) { lsf = value; }

protected:
    std::shared_ptr<FunctionEvaluator> theGFunEvaluator;
    ReliabilityDomain& theReliabilityDomain;
    int numTotalPulses = 0;
    double dt = 0.0, deltaPulse = 0.0;
    int numRV;
    Vector xmean;
    double threshold = 0.0;
    int lsf = 0;
    Vector theInitialPoint;
};

/// Starts from the design point of the previous, lower threshold and raises the threshold in
/// increments: it scales that point in proportion, checks by an evaluation that the response
/// grows in proportion, halves the increment when it does not, and runs an intermediate search
/// at the response level reached, until one proportional step covers what remains. At most
/// `maxDivide` + 1 intermediate searches are run.
class ThresholdIncInitialPointBuilder final : public InitialPointBuilder {
public:
    ThresholdIncInitialPointBuilder(ReliabilityDomain& reliabilityDomain,
                                    std::shared_ptr<FunctionEvaluator> evaluator,
                                    std::shared_ptr<FindDesignPointAlgorithm> search, int maxDivide,
                                    double eps, bool startFlag, bool printFlag);

    /// Fails the running command when the previous threshold or a level reached is 0, the
    /// model cannot be analysed, or the intermediate searches run out.
    const Vector& buildInitialPoint(int nstep) override;
    void setCompletedResult(int steps, double time, double completedThreshold,
                            const Vector& x) override;
    int getNumEvaluations() const override { return numEvaluations; }
    void clearVectors() override;
    void setMirrorImageExcitation(int step, const Vector& excitation) override;
    int getType() const override { return 1; }
    void setOutCrossingResults(std::ostream&, OutCrossingResults* results) override {
        theOutCrossingResults = results;
    }

    bool getStartFlag() const { return startFlag; }
    int getMaxDivide() const { return maxDivide; }
    double getEps() const { return eps; }

private:
    void write(const std::string& text);
    /// The response at the trial point: -g with the threshold at 0.
    double response();

    bool startFlag;
    std::shared_ptr<FindDesignPointAlgorithm> theFindDesignPointAlgorithm;
    int numEvaluations = 0;
    bool printFlag;
    std::ofstream output;
    Vector lastDesignPoint;
    double eps;
    int completedSteps = 0;
    double completedTime = 0.0, completedThreshold = 0.0;
    Vector trialPoint, designPoint;
    int maxDivide;
    OutCrossingResults* theOutCrossingResults = nullptr;
};

} // namespace velmora
