/*
 * Computes a random load factor, and its derivative, from a train of pulses. setParameter and
 * updateParameter fill the kick-in times and weights that getFactor sums, while activateParameter
 * picks the pulse for the derivative.
 */
#include "domain/loads/series/DiscretizedRandomProcessSeries.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"

namespace velmora {

double DiscretizedRandomProcessSeries::getFactor(double pseudoTime) const {
    if (pseudoTime == 0 || !pulses.check("getFactor"))
        return 0.0;
    // The pulses are in the order of their kick-in times: later ones have not started.
    return pulses.filteredSum(functions, pseudoTime, [](double elapsed) { return elapsed < 0; }) *
               scale +
           parameters.mean;
}

double DiscretizedRandomProcessSeries::getFactorSensitivity(double pseudoTime) const {
    if (pseudoTime == 0 || !pulses.check("getFactorSensitivity"))
        return 0.0;
    if (activeParameter < 1 || activeParameter > std::ssize(pulses.kickInTimes))
        return 0.0;
    // The factor is linear in each weight, so its derivative is the scaled response to that one
    // pulse; the mean drops out.
    return pulseResponse(functions, pseudoTime, pulses.kickInTimes[activeParameter - 1]) * scale;
}

int DiscretizedRandomProcessSeries::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    // Replaces all earlier kick-in times by this one. A word that is no number counts as 0.
    pulses.kickInTimes.assign(1, toDouble(words.front()).value_or(0.0));
    return parameter.addObject(1, *this,
                               pulses.randomVariables.empty() ? 0.0 : pulses.randomVariables[0]);
}

int DiscretizedRandomProcessSeries::updateParameter(int id, Information& info) {
    if (id < 1)
        return -1;
    // The list grows on demand: id 3 with one variable stored makes three, the second being 0.
    if (std::ssize(pulses.randomVariables) < id)
        pulses.randomVariables.resize(id);
    pulses.randomVariables[id - 1] = info.doubleValue;
    return 0;
}

int DiscretizedRandomProcessSeries::activateParameter(int id) {
    // Any id is accepted here; getFactorSensitivity returns 0 for one without a pulse.
    activeParameter = id;
    return 0;
}

} // namespace velmora
