/*
 * Sums the filtered responses of a train of pulses, weighted by the modulating functions. A series
 * is to call check before filteredSum, which indexes the amplitudes by the count of kick-in times.
 */
#include "domain/loads/series/PulseTrain.h"

#include "core/Error.h"

namespace velmora {

bool PulseTrain::check(const char* operation) const {
    const auto refuse = [this, operation](const char* reason) {
        incomplete.report("ERROR in DiscretizedRandomProcessSeries::", operation, "(): \n ", reason,
                          " \n");
        return false;
    };
    if (randomVariables.empty() || kickInTimes.empty())
        return refuse("random variables or kick-in times vector(s) do not exist.");
    if (randomVariables.size() != kickInTimes.size())
        return refuse("number of random variables is not the same as kick-in times.");
    return true;
}

double PulseTrain::filteredSum(const ModulatingFunctions& functions, double time,
                               bool (*notStarted)(double elapsed)) const {
    double total = 0;
    for (const auto& function : functions) {
        // The amplitude depends on the time alone, so it is taken once per function and multiplies
        // the finished sum.
        const double q = function->getAmplitude(time);
        Filter& filter = *function->getFilter();
        double sum = 0;
        for (std::size_t k = 0; k < kickInTimes.size(); ++k) {
            const double elapsed = time - kickInTimes[k];
            sum += filter.getAmplitude(elapsed) * randomVariables[k];
            // Tested after the pulse is added, so the first one that has not started still counts.
            // Stopping there relies on ascending kick-in times: later pulses have started even
            // less.
            if (notStarted(elapsed))
                break;
        }
        total += sum * q;
    }
    return total;
}

// The sum of filteredSum for one pulse of amplitude 1, hence also its derivative with respect to
// the amplitude of a pulse that it includes.
double pulseResponse(const ModulatingFunctions& functions, double t, double tau) {
    double total = 0;
    for (const auto& function : functions)
        total += function->getAmplitude(t) * function->getFilter()->getAmplitude(t - tau);
    return total;
}

} // namespace velmora
