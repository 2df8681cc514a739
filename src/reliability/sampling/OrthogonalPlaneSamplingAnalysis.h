#pragma once

#include "core/Notice.h"
#include "core/Vector.h"
#include "reliability/ModelAtPoint.h"
#include "reliability/analysis/ReliabilityAnalysis.h"

#include <array>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

namespace velmora {

class Domain;
class FunctionEvaluator;
class ProbabilityTransformation;
class RandomNumberGenerator;
class ReliabilityDomain;

/// A sampling analysis that searches along a line in standard normal space for every sample;
/// it gives its zero finder the limit-state values on the current line.
class SamplingAnalysis : public ReliabilityAnalysis {
public:
    virtual bool isSearchActive() { return true; }
    virtual double getFailureProbability() { return failureProbability; }
    virtual double getCov() { return cov; }
    virtual int getNumOfSimulations() { return numOfSimulations; }
    /// The limit-state value at distance t on the current line.
    virtual double evaluateOnLine(double t) = 0;

protected:
    int numOfSimulations = 0;
    double cov = 0.0, failureProbability = 0.0;
};

/// A one-dimensional root finder on a bracket [a, b] with Fa > 0 and Fb < 0, keeping the
/// points it evaluated in two tables of 100.
class ZeroFindingAlgorithm {
public:
    virtual ~ZeroFindingAlgorithm() = default;
    virtual int getIterationNumber() { return iterationNumber; }
    /// 1 at a zero, 0 when the bracket became narrow or the owner stopped the search, -1 on
    /// failure.
    virtual int findZeroPoint(double start) = 0;
    virtual double functionValue(double t) = 0;

    void saveXG1(double x, double g);
    void saveXG2(double x, double g);
    /// -999 after a message for an index not stored.
    double getX2(int i) const;
    double getG2(int i) const;

    void setA(double value) { a = value; }
    void setB(double value) { b = value; }
    void setFa(double value) { Fa = value; }
    void setFb(double value) { Fb = value; }
    void setMaxIterNum(int value) { maxIterNum = value; }
    void setFunctionTolerance(double value) { funcTol = value; }
    void setVariableTolerance(double value) { varTol = value; }
    void setWhich(int value) { which = value; }
    void setEvaluationFlag(int value) { evaluationFlag = value; }
    void setCount1(int value) { count1 = value; }
    void setCount2(int value) { count2 = value; }
    double getZeroPoint() const { return zeroPoint; }
    int getWhich() const { return which; }
    int getCount2() const { return count2; }
    int getCount1() const { return count1; }

protected:
    static constexpr int tableSize = 100;
    int count1 = 0, count2 = 0;
    std::array<double, tableSize> x1{}, x2{}, g1{}, g2{};
    double Fb = 0.0, Fa = 0.0;
    int maxIterNum = 20;
    int iterationNumber = 0;
    int which = -1;
    double funcTol = 1e-14, varTol = 1e-7;
    double zeroPoint = 0.0, b = 0.0, a = 0.0;
    int evaluationFlag = 1;
    bool bracketFlag = false;
    /// An iteration limit beyond the tables, said once in a run of many searches.
    Notice tooManyIterations;
};

/// Secant steps through the nearest stored point, with bisection whenever a step would leave
/// the bracket or repeat a point.
class SafeGuardedZeroFindingAlgorithm final : public ZeroFindingAlgorithm {
public:
    explicit SafeGuardedZeroFindingAlgorithm(SamplingAnalysis& owner) : owner(owner) {
        which = 1;
        evaluationFlag = 1;
    }
    int findZeroPoint(double start) override;
    double functionValue(double t) override { return owner.evaluateOnLine(t); }

private:
    SamplingAnalysis& owner;
};

/// Samples the plane through the origin orthogonal to the design-point direction and, along
/// the line through each in-plane point parallel to that direction, finds the distance t* to
/// the limit-state surface; a sample contributes Phi(-t*).
///
/// The out-crossing mode takes as its second function the limit state littleDt after the end of
/// each run, g + littleDt dg/dt, from an evaluator that runs the model through time. On each line
/// it finds the zeros of both and takes Phi(-t2*) - Phi(-t1*) where the second fails first: the
/// estimate is the probability of a crossing out of the safe domain within littleDt, and over
/// littleDt the mean out-crossing rate.
class OrthogonalPlaneSamplingAnalysis final : public SamplingAnalysis {
public:
    enum Type { failureProbabilityMode = 1, outCrossing = 2 };

    OrthogonalPlaneSamplingAnalysis(ReliabilityDomain& reliabilityDomain, Domain& structuralDomain,
                                    std::shared_ptr<ProbabilityTransformation> transformation,
                                    std::shared_ptr<FunctionEvaluator> evaluator,
                                    std::shared_ptr<RandomNumberGenerator> generator,
                                    int numOfSimulations, int maxIter, double targetCOV,
                                    int printFlag, std::string fileName, Vector designPoint,
                                    int mode, double funcTol, double varTol, double littleDt);

    /// 0 after the run; -1 after a message when it cannot start or a draw or transformation
    /// fails.
    int analyze() override;
    bool isSearchActive() override { return searchActive; }
    double evaluateOnLine(double t) override;
    long long getNumberOfEvaluations() const { return evaluations; }

private:
    /// g at u, or -1 after a failed run (the finder's evaluation flag then cleared). In the
    /// out-crossing mode the second function's value is kept as `secondValue`.
    double evaluateAt(const Vector& u);
    bool readRestart(double& E, double& c, int& k0, int& seed, long long& evaluations) const;
    /// The zero finder's search of function `which` in the bracket (a, b), from its middle.
    int searchBracket(double a, double Fa, double b, double Fb, int which);
    /// The zero of the second function on the sample's line, from the points stored for it or a
    /// search; false, with the search flag cleared, when the line gives none beyond the first's.
    bool secondZero(double tStar1, double& tStar2, std::ostream& errorPoints,
                    const std::string& point);
    /// The distance t* along the sample's line to the first function's zero (beta when the
    /// search stops before a bracket is found), with the search flag cleared where the line
    /// gives none.
    double firstZero(std::ostream& errorPoints);
    /// The sample's share of the failure probability: Phi(-t*), or in the out-crossing mode the
    /// second function's share beyond the first's.
    double contribution(double tStar, std::ostream& errorPoints);
    void reportNeedSavePoint() const;
    /// The running estimate, its c.o.v., the sample count, seed and evaluation count.
    void writeRestart(long long samples, int seed) const;
    void reportSample(long long k, int seed, std::FILE* result) const;

    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    ModelAtPoint model;
    std::shared_ptr<RandomNumberGenerator> theRandomNumberGenerator;
    int maxIter;
    double targetCOV;
    int printFlag;
    std::string fileName;
    Vector designPoint;
    int mode;
    double funcTol, varTol, littleDt;
    SafeGuardedZeroFindingAlgorithm zeroFinder{*this};
    Vector uStar, uPrime;
    double beta = 0.0;
    bool searchActive = true;
    /// The lines that need a point they cannot find are written to "error_points.out", one by
    /// one; the console is told once in a run.
    Notice needSavePoint, noFailingPoint;
    /// The second function at the last evaluation, -1 when it failed.
    double secondValue = -1.0;
    bool transformFailed = false;
    /// The last evaluation could not run the model or evaluate the function.
    bool runFailed = false;
    long long evaluations = 0;
    /// The evaluations whose analysis succeeded, and the point x of the first that failed.
    long long analysedPoints = 0;
    std::string firstFailure;
    /// The lines that contribute 0 because the search for their crossing failed.
    long long failedLines = 0;
    void lineSearchFailed() {
        searchActive = false;
        ++failedLines;
    }
};

} // namespace velmora
