#pragma once

#include "core/MovableObject.h"

#include <memory>
#include <vector>

namespace velmora {

class RunningIntegral;
class TimeSeries;

/// A rule for the integral of a series from time 0, at multiples of a constant step.
class TimeSeriesIntegrator : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::TimeSeriesIntegrator;

    /// An integral as far as it has been worked out.
    struct Progress {
        std::vector<double> values{0.0};
        double time = 0;
        /// The integrand at the last step and the one before.
        double last = 0, beforeLast = 0;
    };

    using MovableObject::MovableObject;

    /// The result refers to the series and to this rule. Null, after a message, unless the step is
    /// positive.
    std::unique_ptr<RunningIntegral> integrate(const TimeSeries& series, double delta) const;
    /// Appends the integral at the next step.
    virtual void advance(const TimeSeries& series, double delta, Progress& progress) const = 0;

    int transfer(Transfer&) override { return 0; }

private:
    virtual void reportBadStep(double delta) const = 0;
};

class TrapezoidalTimeSeriesIntegrator final : public TimeSeriesIntegrator {
public:
    static constexpr int classTag = 1;

    TrapezoidalTimeSeriesIntegrator() : TimeSeriesIntegrator(classTag) {}

    void advance(const TimeSeries& series, double delta, Progress& progress) const override;

private:
    void reportBadStep(double delta) const override;
};

/// Simpson's rule over two steps at a time. The odd steps start from the integral over the first
/// step of the parabola through the first three samples.
class SimpsonTimeSeriesIntegrator final : public TimeSeriesIntegrator {
public:
    static constexpr int classTag = 2;

    SimpsonTimeSeriesIntegrator() : TimeSeriesIntegrator(classTag) {}

    void advance(const TimeSeries& series, double delta, Progress& progress) const override;

private:
    void reportBadStep(double delta) const override;
};

} // namespace velmora
