/*
 * Turns a time range and a sampling interval, all given as times, into whole analysis steps and
 * builds the grid of report points from them. The constructor converts the three times with
 * stepsOf, refuses counts that cannot form a grid and then runs MakeTimePoints, which fills steps,
 * times and order with one entry per point. printTimePoints only reads that result.
 * checkTimeVariantResults applies the same upper limit to a product of several counts.
 */
#include "reliability/outcrossing/TimePoints.h"

#include "core/Error.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>

namespace velmora {

// Adds a hundredth of a step before truncating, so that a quotient which rounding leaves just
// under a whole number still counts in full: 0.3 in steps of 0.1 becomes 0.301 / 0.1 = 3.01, hence
// 3.
int TimePoints::stepsOf(double time, double delta) {
    const double steps = (time + 0.01 * delta) / delta;
    // The negated comparison also catches NaN. It must come before the cast, because converting a
    // double that does not fit an int is undefined.
    if (!(std::fabs(steps) < std::numeric_limits<int>::max()))
        fatalError("TimePoints - the time ", time, " is not a count of steps of ", delta, "\n");
    return static_cast<int>(steps);
}

TimePoints::TimePoints(double startTime, double endTime, double interval, double delta,
                       bool printFlag)
    : delta(delta), printFlag(printFlag) {
    // Tested before the first stepsOf, which divides by delta; the negated form refuses NaN as
    // well.
    if (!(delta > 0.0))
        fatalError("TimePoints::TimePoints - the analysis time step ", delta,
                   " must be positive\n");
    StepsToStart = stepsOf(startTime, delta);
    StepsToEnd = stepsOf(endTime, delta);
    SamplingFrequency = stepsOf(interval, delta);
    // A zero count passes when the end is not beyond the start, since MakeTimePoints then does not
    // divide by it.
    if (SamplingFrequency <= 0 && StepsToStart < StepsToEnd)
        fatalError("TimePoints::TimePoints - the interval ", interval,
                   " is shorter than one analysis step\n");
    if (printFlag) {
        output.open("TimePoints.txt", std::ios::trunc);
        output << "\n"
               << "TimePoints::TimePoints\n"
               << "\n"
               << "StepsToStart " << StepsToStart << "\n"
               << "StepsToEnd " << StepsToEnd << "\n"
               << "SamplingFrequency " << SamplingFrequency << "\n"
               << "delta " << delta << "\n";
        output.flush();
    }
    MakeTimePoints();
}

void checkTimeVariantResults(const char* who, long long limitStates, long long levels,
                             long long timePoints) {
    // The limit itself is allowed: 10 functions at 5 levels and 20000 time points make exactly
    // 1000000 and pass.
    if (limitStates * levels * timePoints > maxTimeVariantResults)
        fatalError(who, " - ", limitStates, " limit-state functions at ", levels, " levels and ",
                   timePoints, " time points make more than the ", maxTimeVariantResults,
                   " results that one analysis can find\n");
}

void TimePoints::MakeTimePoints() {
    // The start, then a point each interval until the end is reached or passed; a grid that ends
    // at its start has two points all the same.
    const long long span = static_cast<long long>(StepsToEnd) - StepsToStart;
    // Division rounded up, so a last partial interval gets its own point: steps 0 to 10 every 4
    // give (10 + 3) / 4 = 3 intervals and the points 0, 4, 8, 10.
    const long long intervals = span > 0 ? (span + SamplingFrequency - 1) / SamplingFrequency : 1;
    // Compared in long long, before the count is narrowed to int and the arrays are sized by it.
    if (intervals + 1 > maxTimeVariantResults)
        fatalError("TimePoints::TimePoints - ", intervals + 1, " time points every ",
                   SamplingFrequency, " steps from step ", StepsToStart, " to step ", StepsToEnd,
                   " are more than the ", maxTimeVariantResults, " that one analysis can find\n");
    const int numPoints = static_cast<int>(intervals + 1);
    times = Vector(numPoints);
    steps.assign(static_cast<std::size_t>(numPoints), 0);
    order.assign(static_cast<std::size_t>(numPoints), 0);
    for (int i = 0; i < numPoints; ++i) {
        const auto k = static_cast<std::size_t>(i);
        steps[k] = static_cast<int>(std::min<long long>(
            StepsToEnd, StepsToStart + static_cast<long long>(i) * SamplingFrequency));
        // Taken from the whole step, so a time between steps is reported at the step below: 0.35
        // in steps of 0.1 appears as 0.3.
        times(i) = steps[k] * delta;
        order[k] = i;
    }
    if (!printFlag)
        return;
    output << "\n\n"
           << " numPoints............................." << numPoints << "\n"
           << " dt...................................." << delta << "\n"
           << "\n\n"
           << "   ID        Time     Steps     Order\n"
           << std::fixed;
    for (int i = 0; i < numPoints; ++i) {
        const auto k = static_cast<std::size_t>(i);
        output << std::setw(5) << i << std::setw(12) << std::setprecision(3) << times(i)
               << std::setw(10) << steps[k] << std::setw(10) << order[k] << "\n";
    }
    output.flush();
}

void TimePoints::printTimePoints(std::ostream& stream) const {
    stream << "\n"
           << "number of time points......" << getNumTimePoints() << "\n"
           << "\n"
           << "      seq.      step        time\n";
    // Unlike setw, setprecision stays on the stream, so the caller's precision is put back at the
    // end.
    const std::streamsize precision = stream.precision();
    for (int i = 0; i < getNumTimePoints(); ++i)
        stream << std::setw(10) << i << std::setw(10) << steps[static_cast<std::size_t>(i)]
               << std::setw(12) << std::setprecision(5) << times(i) << "\n";
    stream.precision(precision);
    stream.flush();
}

} // namespace velmora
