/*
 * Locates the one uniform excitation driven by a discretized random process and lists its pulses
 * in time order, each linked to a random variable. The constructor scans the load patterns,
 * remembers the tag of the match and then runs AnalyzeProcess, which builds the tables that the
 * queries read. Two numberings exist side by side: the series' own pulse index, used when talking
 * to the series, and the position in time order, used by the pulse tables. Calls that need the
 * series go through series(), which looks the pattern up again.
 */
#include "reliability/randomvibration/RandomProcess.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/loads/motion/GroundMotion.h"
#include "domain/loads/pattern/UniformExcitation.h"
#include "domain/loads/series/NewDiscretizedRandomProcessSeries.h"
#include "domain/parameter/Parameter.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"

#include <algorithm>
#include <numeric>

namespace velmora {

namespace {

/// The series of a uniform excitation driven by a discretized random process, or null.
NewDiscretizedRandomProcessSeries* randomSeries(const LoadPattern& pattern) {
    // Each step passes a null on, so a pattern of another type, an excitation without a motion or
    // a motion with another series all end as null.
    const auto* excitation = dynamic_cast<const UniformExcitation*>(&pattern);
    const GroundMotion* motion = excitation ? excitation->getGroundMotion() : nullptr;
    return motion ? dynamic_cast<NewDiscretizedRandomProcessSeries*>(motion->getAccelSeries())
                  : nullptr;
}

} // namespace

RandomProcess::RandomProcess(Domain& domain, ReliabilityDomain& reliabilityDomain, bool printFlag)
    : theDomain(domain), printFlag(printFlag) {
    if (printFlag) {
        output.open("RandomProcess.txt", std::ios::trunc);
        output << "\n"
               << "RandomProcess::RandomProcess\n"
               << "\n";
    }
    // A later match overwrites the tag and direction of an earlier one, which does no harm because
    // any count other than 1 fails below.
    int found = 0;
    for (const LoadPattern& pattern : domain.getLoadPatterns()) {
        if (!randomSeries(pattern))
            continue;
        report(" Random Excitation Problem \n");
        ++found;
        patternTag = pattern.getTag();
        // The reference cast cannot throw here, since randomSeries has already shown that the
        // pattern is a UniformExcitation. Adding 1 makes the direction count from 1.
        direction = dynamic_cast<const UniformExcitation&>(pattern).getDirection() + 1;
    }
    if (found != 1)
        fatalError(" For Current implementation of outcrossing rate problem \n",
                   " the problem must include only one uniform excitataion \n",
                   " with the acceleration time series defined by \n",
                   " discretized random process \n",
                   " For problems of other types, some adjustment might be required \n",
                   " Get contact with the developer !!\n");
    if (printFlag)
        output << "\n"
               << " Direction " << direction << "\n"
               << std::flush;
    AnalyzeProcess(reliabilityDomain);
}

// Nothing is cached between calls. If the pattern was removed, or its tag now belongs to something
// else, the running command fails instead of following a stale pointer.
NewDiscretizedRandomProcessSeries& RandomProcess::series() const {
    const LoadPattern* pattern = theDomain.getLoadPattern(patternTag);
    NewDiscretizedRandomProcessSeries* found = pattern ? randomSeries(*pattern) : nullptr;
    if (!found)
        fatalError("RandomProcess - the random excitation, load pattern ", patternTag,
                   ", is no longer in the model\n");
    return *found;
}

// Works in the series' pulse order first, linking pulses to variables by parameter tag, then sorts
// both tables by time. It needs patternTag to be set, because series() looks the pattern up by it.
void RandomProcess::AnalyzeProcess(ReliabilityDomain& reliabilityDomain) {
    NewDiscretizedRandomProcessSeries& process = series();
    numTotalPulse = process.getNumRandVar();
    if (printFlag)
        output << "\n"
               << "RandomProcess::AnalyzeProcess\n"
               << "\n"
               << "  numTotalPulse " << numTotalPulse << "\n"
               << std::flush;
    // Variables are numbered from 1, so 0 can mark a pulse that has not been linked yet.
    std::vector<int> variables(static_cast<std::size_t>(numTotalPulse), 0);
    std::vector<double> times(static_cast<std::size_t>(numTotalPulse), 0.0);
    for (int q = 0; q < numTotalPulse; ++q)
        times[static_cast<std::size_t>(q)] = process.getKickInTime(q);
    // Each pulse is driven by the random variable whose parameter added it.
    const int numRV = reliabilityDomain.getNumberOfRandomVariables();
    for (int r = 1; r <= numRV; ++r) {
        const int position = reliabilityDomain.getParameterIndexFromRandomVariableIndex(r - 1);
        if (position < 0)
            continue;
        const int tag = theDomain.getParameterFromIndex(position)->getTag();
        // The scan goes on after a match, so one variable may drive several pulses that carry the
        // same parameter tag.
        for (int q = 0; q < numTotalPulse; ++q)
            if (process.getPulseParameterTag(q) == tag)
                variables[static_cast<std::size_t>(q)] = r;
    }
    for (int q = 0; q < numTotalPulse; ++q)
        if (variables[static_cast<std::size_t>(q)] == 0)
            fatalError("RandomProcess - pulse ", q, " at time ", times[static_cast<std::size_t>(q)],
                       " is driven by no random variable\n");

    // Sorts positions instead of the data, so that times and variables stay paired. Times 0.3,
    // 0.1, 0.2 give the order 1, 2, 0; pulses with equal times keep their series order.
    std::vector<int> order(static_cast<std::size_t>(numTotalPulse));
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&times](int a, int b) {
        return times[static_cast<std::size_t>(a)] < times[static_cast<std::size_t>(b)];
    });
    pulseRandomVariables.clear();
    pulseTimes = Vector(numTotalPulse);
    for (int k = 0; k < numTotalPulse; ++k) {
        const auto q = static_cast<std::size_t>(order[static_cast<std::size_t>(k)]);
        pulseRandomVariables.push_back(variables[q]);
        pulseTimes(k) = times[q];
    }
    // Only the first two pulses are compared, so this is the spacing of the whole process only
    // when the pulses are evenly spaced.
    delta_Pulse = numTotalPulse >= 2 ? pulseTimes(1) - pulseTimes(0) : 0.0;

    if (printFlag) {
        output << "\n"
               << " link pulse to RandomVariable \n"
               << "\n"
               << "  numTotalPulse " << numTotalPulse << "\n"
               << "\n";
        for (int k = 0; k < numTotalPulse; ++k)
            output << " pulse " << k << " randomVariable " << pulseRandomVariables[k] << " time "
                   << pulseTimes(k);
        output.flush();
    }
    // Here q is the series' index again, so the unsorted table must be used; pulseRandomVariables
    // would pair a pulse with the wrong variable whenever sorting moved it.
    for (int q = 0; q < numTotalPulse; ++q) {
        const int r = variables[static_cast<std::size_t>(q)];
        reliabilityDomain.getRandomVariablePtrFromIndex(r - 1)->setStartValue(0.0);
        process.setRandomVariable(q, 0.0);
    }
    process.activateParameter(0);
}

int RandomProcess::getNumberOfActivePulses(double t) const {
    for (int k = 0; k < numTotalPulse; ++k)
        if (t - pulseTimes(k) < -1e-7)
            return k;
    return numTotalPulse;
}

double RandomProcess::getPulseResponse(double t, double tau) const {
    return series().getPulseResponse(t, tau);
}

void RandomProcess::flushExcitation() const {
    series().flushExcitation();
}

Vector RandomProcess::getFactorHistory(int count, double dt) const {
    const NewDiscretizedRandomProcessSeries& process = series();
    // A negative count gives an empty history. Entry 0 belongs to dt and not to time 0: a dt of
    // 0.01 and a count of 3 give the factors at 0.01, 0.02 and 0.03.
    Vector history(std::max(count, 0));
    for (int i = 0; i < history.Size(); ++i)
        history(i) = process.getFactor((i + 1) * dt);
    return history;
}

} // namespace velmora
