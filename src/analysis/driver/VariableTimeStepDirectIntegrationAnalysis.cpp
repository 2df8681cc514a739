#include "analysis/driver/VariableTimeStepDirectIntegrationAnalysis.h"

#include "analysis/test/ConvergenceTest.h"
#include "core/Error.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

constexpr const char* prefix = "VariableTimeStepDirectIntegrationAnalysis::analyze() - ";
constexpr double epsilon = std::numeric_limits<double>::epsilon();

} // namespace

int VariableTimeStepDirectIntegrationAnalysis::analyze(int numSteps, double dT, double dtMin,
                                                       double dtMax, int Jd) {
    const double totalTime = numSteps * dT;
    // What adding up the steps may have lost so far.
    double roundOff = 0.0;
    for (double currentTime = 0.0; totalTime - currentTime > roundOff;) {
        if (!newStepDomain(dT, " in newStepDomain"))
            return newStepFailed;
        if (checkDomainChange() != 0)
            return fail(setUpFailed, prefix, "failed checkDomainChange\n");

        // A step too small to advance the time would be repeated for ever.
        const bool advances = totalTime + dT > totalTime;
        const int result = advances ? takeStep(dT, false) : newStepFailed;
        const double proposed = determineDt(dT, dtMin, dtMax, Jd, getConvergenceTest());
        if (result == 0) {
            if (checkRecorders() < 0)
                return commitFailed;
            currentTime += dT;
            // The smallest step falls short of dtMin by one epsilon.
            roundOff += epsilon * (currentTime + (dT < dtMin ? 2.0 : 0.0));
            dT = proposed;
            continue;
        }

        revertStep();
        if (dT <= dtMin || !advances) {
            report(prefix, " failed");
            reportTime();
            return result;
        }
        dT = proposed < dT ? proposed : std::max(0.5 * dT, dtMin);
    }
    return 0;
}

double VariableTimeStepDirectIntegrationAnalysis::determineDt(double dT, double dtMin, double dtMax,
                                                              int Jd, const ConvergenceTest* test) {
    // The linear algorithm never starts the test; its count of 0 leads to dtMax.
    const double numIter = test ? test->getNumTests() : 1.0;
    const double newDt = Jd / numIter * dT;
    if (newDt < dtMin)
        return dtMin - epsilon;
    return newDt <= dtMax ? newDt : dtMax;
}

} // namespace velmora
