/*
 * Turns a time into a load factor by searching a table of ascending times and interpolating
 * between the two values around it. The factories check that the table is usable, and getFactor
 * relies on that order for its search to end within the table. The search starts where the last
 * one stopped, so the remembered index must stay valid whenever the table is replaced or copied.
 */
#include "domain/loads/series/PathTimeSeries.h"

#include "core/channel/Transfer.h"

#include <algorithm>
#include <cmath>

namespace velmora {

PathTimeSeries::PathTimeSeries(int tag, Vector values, Vector times, const Parameters& parameters)
    : TabulatedSeries(tag, classTag, std::move(values), parameters.cFactor, parameters.useLast),
      time(std::move(times)) {}

std::unique_ptr<PathTimeSeries> PathTimeSeries::fromValues(int tag, Vector values, Vector times,
                                                           const Parameters& parameters) {
    constexpr const char* warning = "WARNING PathTimeSeries::PathTimeSeries() - ";
    if (values.Size() != times.Size())
        report(warning,
               "vector containing data points for path and time are not of the same size\n");
    else if (values.Size() == 0)
        report(warning, "no values\n");
    else if (const double* drop = std::is_sorted_until(times.begin(), times.end());
             drop != times.end())
        report(warning, "the times decrease from ", *(drop - 1), " to ", *drop, "\n");
    else
        return std::make_unique<PathTimeSeries>(tag, std::move(values), std::move(times),
                                                parameters);
    return nullptr;
}

std::unique_ptr<PathTimeSeries> PathTimeSeries::fromFile(int tag, const std::string& fileName,
                                                         const Parameters& parameters) {
    const auto numbers = readNumbers(fileName, "PathTimeSeries");
    if (!numbers)
        return nullptr;
    // An odd count only warns: the halving below drops the last number, so 5 numbers give 2 pairs.
    if (numbers->Size() % 2 != 0)
        report("WARNING - PathTimeSeries::PathTimeSeries() - num data entries in file NOT EVEN! ",
               fileName, "\n");
    Vector times(numbers->Size() / 2);
    Vector values(times.Size());
    for (int i = 0; i < times.Size(); ++i) {
        times(i) = (*numbers)(2 * i);
        values(i) = (*numbers)(2 * i + 1);
    }
    return fromValues(tag, std::move(values), std::move(times), parameters);
}

std::unique_ptr<PathTimeSeries> PathTimeSeries::fromFiles(int tag,
                                                          const std::string& valuesFileName,
                                                          const std::string& timesFileName,
                                                          const Parameters& parameters) {
    // Both files are read before either result is tested, so that two bad files give two messages.
    auto values = readNumbers(valuesFileName, "PathTimeSeries");
    auto times = readNumbers(timesFileName, "PathTimeSeries");
    if (!values || !times)
        return nullptr;
    if (values->Size() == times->Size())
        return fromValues(tag, std::move(*values), std::move(*times), parameters);
    report("WARNING PathTimeSeries::PathTimeSeries() - files containing data points for path and "
           "time do not contain same number of points\n");
    return nullptr;
}

std::unique_ptr<TimeSeries> PathTimeSeries::getCopy() const {
    auto copy = std::make_unique<PathTimeSeries>(*this);
    // The copy begins its own search at the first value.
    copy->interval = 0;
    return copy;
}

double PathTimeSeries::getFactor(double pseudoTime) const {
    // Rejecting times before time(0) is what stops the backward search below at index 0. The
    // negated test also catches NaN.
    if (time.Size() == 0 || !(pseudoTime >= time(0)))
        return 0.0;
    const double end = time(time.Size() - 1);
    // The tolerance is relative to the last time: for an end at 20 it is 2e-8.
    if (pseudoTime > end)
        return factorAtEnd(pseudoTime - end > roundOff * std::abs(end));

    // A reference, so that the steps below are kept for the next call.
    int& i = interval;
    while (pseudoTime < time(i))
        --i;
    // This also covers a table of one value, where time(i + 1) below would not exist.
    if (pseudoTime == time(i))
        return path(i) * cFactor;
    // Since pseudoTime is at most the last time, i + 1 stays within the table. Afterwards time(i)
    // < pseudoTime <= time(i + 1), so the divisor is above 0 even where times repeat.
    while (pseudoTime > time(i + 1))
        ++i;
    // With times 0, 2, 5 and values 0, 4, 10, time 3 gives i = 1 and 6 * 1 / 3 + 4 = 6, before
    // cFactor.
    return ((path(i + 1) - path(i)) * (pseudoTime - time(i)) / (time(i + 1) - time(i)) + path(i)) *
           cFactor;
}

double PathTimeSeries::getDuration() const {
    // The last time itself, not the span of the table: times from 2 to 10 give 10.
    return hasValues("getDuration") ? time(time.Size() - 1) : 0.0;
}

void PathTimeSeries::Print(VLM_Stream& out, int flag) {
    out << "Path Time Series: constant factor: " << cFactor;
    if (flag == 1 && path.Size() > 0)
        out << " specified path: " << path << " specified time: " << time;
}

int PathTimeSeries::transfer(Transfer& io) {
    // The received table may be shorter than the present one, so the old index could lie outside
    // it.
    if (io.receiving())
        interval = 0;
    int count = beginTransfer(io);
    // beginTransfer settles only the tag of the path, so that of the times is settled here, before
    // the header carries it.
    const int result = io.vector(getDbTag(), cFactor, count, stored.pathDbTag,
                                 io.ensureDbTag(stored.timeDbTag), stored.commitTag, useLast);
    return finishTransfer(io, result, count,
                          {{"Path", stored.pathDbTag, path}, {"time", stored.timeDbTag, time}});
}

} // namespace velmora
