/*
 * Finds a starting point for a design point search at a new threshold by scaling the design point
 * of the previous one. buildInitialPoint() tries the whole increment first, measures the real
 * response with response(), and halves the increment while the response does not follow the
 * scaling. When a part of the increment is accepted, a design point search there gives a new base
 * for the rest. setCompletedResult() has to supply the previous threshold and point beforehand.
 */
#include "reliability/randomvibration/InitialPointBuilder.h"

#include "core/Error.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/Realisation.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/designpoint/FindDesignPointAlgorithm.h"
#include "reliability/randomvibration/RandomProcess.h"

#include <cmath>
#include <sstream>

namespace velmora {

// The mean point is computed once here, so later changes to the random variables do not reach
// xmean.
InitialPointBuilder::InitialPointBuilder(ReliabilityDomain& reliabilityDomain,
                                         std::shared_ptr<FunctionEvaluator> evaluator)
    : theGFunEvaluator(std::move(evaluator)), theReliabilityDomain(reliabilityDomain),
      numRV(reliabilityDomain.getNumberOfRandomVariables()),
      xmean(meanRealisation(reliabilityDomain)) {}

void InitialPointBuilder::setRandomProcess(const RandomProcess& process, double delta) {
    numTotalPulses = process.getNumTotalPulse();
    deltaPulse = process.getDeltaPulse();
    dt = delta;
}

ThresholdIncInitialPointBuilder::ThresholdIncInitialPointBuilder(
    ReliabilityDomain& reliabilityDomain, std::shared_ptr<FunctionEvaluator> evaluator,
    std::shared_ptr<FindDesignPointAlgorithm> search, int maxDivide, double eps, bool startFlag,
    bool printFlag)
    : InitialPointBuilder(reliabilityDomain, std::move(evaluator)), startFlag(startFlag),
      theFindDesignPointAlgorithm(std::move(search)), printFlag(printFlag), eps(eps),
      maxDivide(maxDivide) {
    if (printFlag)
        output.open("ThresholdIncInitialPointBuilder.txt", std::ios::trunc);
}

void ThresholdIncInitialPointBuilder::write(const std::string& text) {
    if (printFlag)
        output << text << std::flush;
}

namespace {
template <class... Parts>
std::string text(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}
} // namespace

// The threshold and x must belong together, since buildInitialPoint() scales x by ratios to this
// threshold.
void ThresholdIncInitialPointBuilder::setCompletedResult(int steps, double time, double threshold,
                                                         const Vector& x) {
    completedSteps = steps;
    completedTime = time;
    completedThreshold = threshold;
    lastDesignPoint = x;
}

// After this buildInitialPoint() stops at its size check until setCompletedResult() is called
// again, unless nstep is negative.
void ThresholdIncInitialPointBuilder::clearVectors() {
    lastDesignPoint = Vector();
    trialPoint = Vector();
    designPoint = Vector();
}

void ThresholdIncInitialPointBuilder::setMirrorImageExcitation(int, const Vector&) {
    report("ThresholdIncInitialPointBuilder::setMirrorImageExcitation", "\n",
           "This function should not be called", "\n");
}

// For a limit state of the form threshold minus response, a threshold of 0 makes the negated value
// the response itself. The evaluator is left at threshold 0, so buildInitialPoint() sets it again
// before a search or a return.
double ThresholdIncInitialPointBuilder::response() {
    FunctionEvaluator& evaluator = *theGFunEvaluator;
    evaluator.inactivateSensitivity();
    evaluator.setThreshold(0.0);
    applyRealisation(theReliabilityDomain, trialPoint);
    const int result = evaluator.runAnalysis();
    ++numEvaluations;
    if (result < 0)
        fatalError("GFuncError OutCrossingAnalysis::MakeInitialPoint", result, "\n");
    return -evaluator.evaluateExpression();
}

const Vector& ThresholdIncInitialPointBuilder::buildInitialPoint(int nstep) {
    theInitialPoint = xmean;
    const std::string heading =
        text("\n", "ThresholdIncInitialPointBuilder::buildInitialPoint\n", "nstep  ", nstep, "\n");
    // A negative step asks for no scaling: the mean point is returned and no analysis is run.
    if (nstep < 0) {
        write(heading);
        return theInitialPoint;
    }
    numEvaluations = 0;
    write(heading);
    FunctionEvaluator& evaluator = *theGFunEvaluator;
    FindDesignPointAlgorithm& search = *theFindDesignPointAlgorithm;
    evaluator.set_nsteps(nstep);
    trialPoint = xmean;
    designPoint = lastDesignPoint;
    if (designPoint.Size() != numRV)
        fatalError("ThresholdIncInitialPointBuilder::buildInitialPoint - no design point of the ",
                   "previous threshold was given\n");

    // The point is scaled by ratios of thresholds, so none of them can be 0.
    auto refuseZero = [](double level) {
        if (level == 0.0)
            fatalError("ThresholdIncInitialPointBuilder::buildInitialPoint - the reference ",
                       "threshold is 0; the design point cannot be scaled from it\n");
    };
    double Tref = completedThreshold;
    refuseZero(Tref);
    double R = threshold - Tref;
    const double lower = 1.0 - eps, upper = 1.0 + eps;
    double a = 1.0;
    int d = 0, k = 0, searches = 0;
    write(text("\n", "before loop\n", "threshold  ", threshold, "\n", "completedThreshold  ",
               completedThreshold, "\n", "tmpcompletedThreshold  ", Tref, "\n", "drespremain  ", R,
               "\n", "ampdresp  ", 1, "\n", "lower  ", lower, "\n", "upper  ", upper, "\n"));
    // With Tref = 10, threshold = 14 and eps = 0.05, the first trial scales by 1.4. A response of
    // 13 gives p = 1.3 / 1.4 = 0.93, so the increment is halved. Scaling by 1.2 with a response of
    // 11.9 gives p = 0.99, which is accepted; a search at 11.9 follows, and 2.1 remains.
    for (;;) {
        ++k;
        const double r = a * R;
        const double Tt = r + Tref;
        const double f = Tt / Tref;
        trialPoint = f * designPoint;
        const double X = response();
        const double q = X / Tref;
        write(text("\n", "loop ", k, "\n", "dresptrial  ", r, "\n", "thresholdtrial  ", Tt, "\n",
                   "ampf  ", f, "\n", "xresp  ", X, "\n", "ampresp  ", q, "\n"));
        // The response fell short of the reference level, so the step is halved. With maxDivide =
        // 3 this can bring d to 4, after which the trial is taken as it stands.
        if (d <= maxDivide && q < 1.0) {
            ++d;
            a *= 0.5;
            write(text("\n", "idivide<=maxDivide&&ampresp<1.0\n", "ampdresp  ", a, "\n",
                       "idivide  ", d, "\n"));
            continue;
        }
        // Measured growth over applied scaling; it is 1 when the response is proportional to the
        // point.
        const double p = q / f;
        write(text("\n", "ampratio  ", p, "\n"));
        if ((p < lower || p > upper) && d < maxDivide) {
            ++d;
            a *= 0.5;
            write(text("\n", "divide\n", "ampdresp ", a, "\n"));
            continue;
        }
        const double m = std::fabs(R - r);
        write(text("\n", "idivide  ", d, "\n", "drespremain  ", R, "\n", "dresptrial  ", r, "\n",
                   "ddd  ", m, "\n"));
        // m is (1 - a) * |R|, so even a single halving leaves at least half of R. The test
        // therefore passes when the whole remainder was taken in one step, or when R is 0.
        if (m <= 0.001 * std::fabs(R)) {
            theInitialPoint = trialPoint;
            write(text("\n", "ddd/drespremain  ", R != 0.0 ? m / R : 0.0, "\n", "return\n"));
            evaluator.setThreshold(threshold);
            return theInitialPoint;
        }
        if (++searches > maxDivide + 1)
            fatalError("ThresholdIncInitialPointBuilder::buildInitialPoint - ", maxDivide + 1,
                       " intermediate searches did not reach the threshold ", threshold, "\n");
        write(text("\n", "try to find des point\n", "threshold  ", X, "\n"));
        // The search uses the response actually reached, not the level aimed at, so trialPoint
        // already lies on the limit-state surface it starts from.
        evaluator.setThreshold(X);
        search.set_x(trialPoint);
        const int result = search.findDesignPoint();
        numEvaluations = 0;
        // A failed search is reported but does not stop the loop; the point the search holds
        // becomes the next base.
        if (result < 0)
            report("Warning!! FORMAnalysis::analyze() - failed while finding the", "\n");
        designPoint = search.get_x();
        R = threshold - X;
        Tref = X;
        refuseZero(Tref);
        // Each new base gets the full remainder and a fresh count of halvings, while searches
        // keeps counting and bounds the loop.
        d = 0;
        a = 1.0;
        write(text("\n", "try to find des point\n", "threshold ", X, "\n", "iresult ", result, "\n",
                   "tmpcompletedThreshold ", X, "\n", "ampdresp ", 1, "\n", "drespremain ", R,
                   "\n"));
    }
}

} // namespace velmora
