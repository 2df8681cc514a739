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
    return pseudoTime != 0 && hasPulses("getFactor") ? parameters.mean : 0.0;
}

double DiscretizedRandomProcessSeries::getFactorSensitivity(double pseudoTime) const {
    if (pseudoTime != 0)
        hasPulses("getFactorSensitivity");
    return 0.0;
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

int DiscretizedRandomProcessSeries::transfer(Transfer& io) {
    return fail(-1, getClassType(), io.pick("::sendSelf()", "::recvSelf()"),
                " - a random process cannot be sent\n");
}

} // namespace velmora
