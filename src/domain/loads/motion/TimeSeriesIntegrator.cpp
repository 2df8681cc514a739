/*
 * Turns a series and a positive step into a running integral, and extends that integral one step
 * at a time by the trapezoidal rule or by Simpson's rule. Both rules find the integral so far and
 * the earlier samples in the `Progress` they are given, and leave it ready for the next step.
 * Steps must therefore be taken in order on the same object.
 */
#include "domain/loads/motion/TimeSeriesIntegrator.h"

#include "core/Error.h"
#include "domain/loads/motion/RunningIntegral.h"

namespace velmora {

std::unique_ptr<RunningIntegral> TimeSeriesIntegrator::integrate(const TimeSeries& series,
                                                                 double delta) const {
    if (delta > 0)
        return std::make_unique<RunningIntegral>(series, *this, delta);
    reportBadStep(delta);
    return nullptr;
}

void TrapezoidalTimeSeriesIntegrator::advance(const TimeSeries& series, double delta,
                                              Progress& progress) const {
    progress.time += delta;
    const double next = series.getFactor(progress.time);
    progress.values.push_back((next + progress.last) * (delta * 0.5) + progress.values.back());
    progress.last = next;
}

void TrapezoidalTimeSeriesIntegrator::reportBadStep(double delta) const {
    report("TrapezoidalTimeSeriesIntegrator::integrate() Attempting to integrate time step", delta,
           "<= 0\n");
}

void SimpsonTimeSeriesIntegrator::advance(const TimeSeries& series, double delta,
                                          Progress& progress) const {
    auto& [values, time, last, beforeLast] = progress;
    const std::size_t step = values.size();
    time = static_cast<double>(step) * delta;
    const double next = series.getFactor(time);
    // The first step has no integral two steps back to build on, so it looks ahead to the sample
    // at 2 * delta. For t * t with delta 1 it gives (8 + 0 - 4) / 12 = 1/3, and step 2 then gives
    // (4 + 0 + 4) / 3 + 0 = 8/3.
    if (step == 1)
        values.push_back((8 * next + 5 * last - series.getFactor(2 * delta)) * (delta / 12));
    else
        values.push_back((4 * last + beforeLast + next) * (delta / 3) + values[step - 2]);
    beforeLast = last;
    last = next;
}

void SimpsonTimeSeriesIntegrator::reportBadStep(double delta) const {
    report("SimpsonTimeSeriesIntegrator::integrate() - attempting to integrate time step ", delta,
           "<= 0.0.\n");
}

} // namespace velmora
