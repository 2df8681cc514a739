#pragma once

#include "core/Vector.h"

#include <fstream>
#include <ostream>
#include <vector>

namespace velmora {

/// The most results that one time-variant analysis keeps: a design point or a simulation's tally
/// for each limit-state function, level and time point, each of which costs at least one analysis
/// of the structure. More could not be run, and would first exhaust the memory.
constexpr long long maxTimeVariantResults = 1000000;

/// Fails the running command when the results of `who` would be more than
/// `maxTimeVariantResults`, naming the counts that make them.
void checkTimeVariantResults(const char* who, long long limitStates, long long levels,
                             long long timePoints);

/// The analysis steps at which time-variant results are reported: from a start step to an end
/// step in equal intervals, the last point clamped to the end step, so that there are always at
/// least two points. Times are given and turned into steps of the analysis time step.
class TimePoints {
public:
    /// Fails the running command when the time step is not positive, when the interval is
    /// shorter than one step while the end lies beyond the start (the grid would never end), or
    /// when the grid has more than `maxTimeVariantResults` points.
    TimePoints(double startTime, double endTime, double interval, double delta, bool printFlag);

    void printTimePoints(std::ostream& stream) const;

    int getNumTimePoints() const { return static_cast<int>(steps.size()); }
    const Vector& getTimes() const { return times; }
    const std::vector<int>& getSteps() const { return steps; }
    const std::vector<int>& getOrder() const { return order; }
    int getStepsToStart() const { return StepsToStart; }
    int getStepsToEnd() const { return StepsToEnd; }
    int getSamplingFrequency() const { return SamplingFrequency; }

    /// The integer part of (t + 0.01 delta) / delta; fails the running command beyond an int.
    static int stepsOf(double time, double delta);

private:
    void MakeTimePoints();

    int StepsToStart, StepsToEnd, SamplingFrequency;
    double delta;
    bool printFlag;
    Vector times;
    std::vector<int> steps, order;
    std::ofstream output;
};

} // namespace velmora
