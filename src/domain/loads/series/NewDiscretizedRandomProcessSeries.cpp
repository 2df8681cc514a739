/*
 * Computes a random load factor as a mean plus the scaled sum of filtered pulses, and logs each
 * sum to a file. Every successful setParameter adds one pulse and hands out its index, which
 * updateParameter later uses to set the pulse's amplitude. Since the sum ends at the first pulse
 * that has not started, parameters must be added in ascending order of kick-in time. All of them
 * should be added before amplitudes are set, because each addition sets the amplitudes back to 0.
 */
#include "domain/loads/series/NewDiscretizedRandomProcessSeries.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"

namespace velmora {

namespace {
/// A pulse counts from this much before its kick-in time.
constexpr double startTolerance = 1e-7;
/// Kick-in times are stored this much later than given.
constexpr double kickInDelay = 1e-8;
} // namespace

// Opening the log empties an earlier excitation.txt in the working directory. The scale c starts
// as maxStdv.
NewDiscretizedRandomProcessSeries::NewDiscretizedRandomProcessSeries(
    int tag, std::vector<std::shared_ptr<ModulatingFunction>> functions, double mean,
    double maxStdv)
    : RandomProcessSeries(tag, classTag), theModFuncs(std::move(functions)), c(maxStdv), mean(mean),
      maxStdv(maxStdv), excitation("excitation.txt", std::ios::trunc) {}

NewDiscretizedRandomProcessSeries::~NewDiscretizedRandomProcessSeries() = default;

double NewDiscretizedRandomProcessSeries::getFactor(double time) const {
    // At time 0 the factor is 0, not the mean, and nothing is logged.
    if (time == 0.0 || !pulses.check("getFactor"))
        return 0.0;
    // The first pulse that has not started ends the sum.
    const double S = pulses.filteredSum(theModFuncs, time,
                                        [](double elapsed) { return elapsed <= -startTolerance; });
    excitation << "time... ," << time << ","
               << "value.. ," << S << "\n";
    return c * S + mean;
}

double NewDiscretizedRandomProcessSeries::getFactorSensitivity(double time) const {
    if (time == 0.0 || parameterID < 0 || !pulses.check("getFactorSensitivity"))
        return 0.0;
    // parameterID counts from 0, so it is used as an index without a shift.
    return getPulseResponse(time, pulses.kickInTimes[static_cast<std::size_t>(parameterID)]);
}

double NewDiscretizedRandomProcessSeries::getPulseResponse(double t, double tau) const {
    if (t == 0.0 || !pulses.check("getFactorSensitivity"))
        return 0.0;
    // The derivative of c * S + mean with respect to one amplitude: the mean drops out.
    return c * pulseResponse(theModFuncs, t, tau);
}

int NewDiscretizedRandomProcessSeries::setParameter(Words words, Parameter& parameter) {
    if (words.size() < 2 || words[0] != "-randomProcessDiscretizer")
        return -1;
    // The number of variables so far is the new index: the first parameter gets 0, the second 1.
    const int id = getNumRandVar();
    // Every amplitude starts again from 0 below.
    if (parameter.addObject(id, *this, 0.0) < 0)
        return fail(-1, "NewDiscretizedRandomProcessSeries::setParameter() - failed to add this ",
                    "to parameter\n");
    // Done only after addObject succeeds, so a failure leaves the pulses unchanged. A time of 2 is
    // stored as 2.00000001; at time 2 the elapsed time is -1e-8, which is above -startTolerance,
    // so the pulse already counts.
    pulses.kickInTimes.push_back(toDouble(words[1]).value_or(0.0) + kickInDelay);
    parameterTags.push_back(parameter.getTag());
    // Every amplitude starts again from 0; the parameters set them afterwards.
    pulses.randomVariables.assign(pulses.kickInTimes.size(), 0.0);
    return id;
}

int NewDiscretizedRandomProcessSeries::setRandomVariable(int j, double value) {
    // Unlike setParameter, this never adds a pulse: with three variables, only 0 to 2 are
    // accepted.
    if (j < 0 || j >= getNumRandVar())
        return fail(-1, "DiscretizedRandomProcessSeries::updateParameter - out of range error\n");
    pulses.randomVariables[static_cast<std::size_t>(j)] = value;
    return 0;
}

int NewDiscretizedRandomProcessSeries::updateParameter(int id, Information& info) {
    return setRandomVariable(id, info.doubleValue);
}

int NewDiscretizedRandomProcessSeries::activateParameter(int id) {
    return cannotActivate.fail(
        -1, "NewDiscretizedRandomProcessSeries::activateParameter() - parameter ", id,
        " cannot be activated: the pulses carry no sensitivity\n");
}

} // namespace velmora
