#include "domain/loads/series/DiscretizedRandomProcessSeries.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"

namespace velmora {

std::unique_ptr<TimeSeries> DiscretizedRandomProcessSeries::getCopy() const {
    report("DiscretizedRandomProcessSeries::getCopy() - not yet implemented\n");
    return nullptr;
}

bool DiscretizedRandomProcessSeries::hasPulses(const char* operation) const {
    const auto refuse = [operation](const char* reason) {
        report("ERROR in DiscretizedRandomProcessSeries::", operation, "(): \n ", reason, " \n");
        return false;
    };
    if (randomVariables.empty() || kickInTimes.empty())
        return refuse("random variables or kick-in times vector(s) do not exist.");
    if (randomVariables.size() != kickInTimes.size())
        return refuse("number of random variables is not the same as kick-in times.");
    return true;
}

double DiscretizedRandomProcessSeries::getFactor(double pseudoTime) const {
    if (pseudoTime == 0 || !hasPulses("getFactor"))
        return 0.0;
    double total = 0;
    for (const auto& function : functions) {
        const double q = function->getAmplitude(pseudoTime);
        Filter& filter = *function->getFilter();
        double sum = 0;
        for (std::size_t k = 0; k < kickInTimes.size(); ++k) {
            const double elapsed = pseudoTime - kickInTimes[k];
            sum += filter.getAmplitude(elapsed) * randomVariables[k];
            // The pulses are in the order of their kick-in times: later ones have not started.
            if (elapsed < 0)
                break;
        }
        total += sum * q;
    }
    return total * scale + parameters.mean;
}

double DiscretizedRandomProcessSeries::getFactorSensitivity(double pseudoTime) const {
    if (pseudoTime == 0 || !hasPulses("getFactorSensitivity"))
        return 0.0;
    if (activeParameter < 1 || activeParameter > std::ssize(kickInTimes))
        return 0.0;
    double total = 0;
    for (const auto& function : functions)
        total += function->getAmplitude(pseudoTime) *
                 function->getFilter()->getAmplitude(pseudoTime - kickInTimes[activeParameter - 1]);
    return total * scale;
}

int DiscretizedRandomProcessSeries::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    kickInTimes.assign(1, toDouble(words.front()).value_or(0.0));
    return parameter.addObject(1, *this);
}

int DiscretizedRandomProcessSeries::updateParameter(int id, Information& info) {
    if (id < 1)
        return -1;
    if (std::ssize(randomVariables) < id)
        randomVariables.resize(id);
    randomVariables[id - 1] = info.doubleValue;
    return 0;
}

int DiscretizedRandomProcessSeries::activateParameter(int id) {
    activeParameter = id;
    return 0;
}

int DiscretizedRandomProcessSeries::transfer(Transfer& io) {
    return fail(-1, getClassType(), io.pick("::sendSelf()", "::recvSelf()"),
                " - a random process cannot be sent\n");
}

} // namespace velmora
