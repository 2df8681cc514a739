/*
 * Integrates a series step by step on demand, keeps the value at each step, and interpolates
 * linearly between steps.
 */
#include "domain/loads/motion/RunningIntegral.h"

#include "core/Error.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr int noClassTag = 0;
constexpr double mostSteps = 1 << 26;

} // namespace

RunningIntegral::RunningIntegral(const TimeSeries& integrand, const TimeSeriesIntegrator& rule,
                                 double delta)
    : TimeSeries(0, noClassTag), integrand(integrand), rule(rule),
      delta(delta), progress{.last = integrand.getFactor(0.0)} {}

std::size_t RunningIntegral::wholeSteps(double time) const {
    // Written as a negated comparison so that a NaN quotient is refused too.
    if (!(time / delta <= mostSteps))
        fatalError("WARNING too many steps of ", delta, " to integrate a series up to time ", time,
                   "\n");
    return static_cast<std::size_t>(std::max(time / delta, 0.0));
}

// The values are extended only as far as asked, and each advance has to append to them for the
// loop to end.
double RunningIntegral::valueAt(std::size_t step) const {
    while (progress.values.size() <= step)
        rule.advance(integrand, delta, progress);
    return progress.values[step];
}

double RunningIntegral::getFactor(double pseudoTime) const {
    if (pseudoTime <= 0)
        return 0.0;
    const std::size_t step = wholeSteps(pseudoTime);
    // With a delta of 0.5, time 1.25 gives step 2 and fraction 0.5, halfway between values 2 and
    // 3.
    const double fraction = pseudoTime / delta - static_cast<double>(step);
    return fraction * (valueAt(step + 1) - valueAt(step)) + valueAt(step);
}

double RunningIntegral::getPeakFactor() const {
    double peak = 0;
    // Testing before the decrement keeps the unsigned step from wrapping when there are no values.
    for (std::size_t step = numValues(); step-- > 0;)
        peak = std::max(peak, std::abs(valueAt(step)));
    return peak;
}

} // namespace velmora
