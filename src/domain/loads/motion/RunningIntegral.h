#pragma once

#include "domain/loads/motion/TimeSeriesIntegrator.h"
#include "domain/loads/series/TimeSeries.h"

namespace velmora {

/// The integral of a series from time 0, linear between its steps and worked out as far as it is
/// asked for. It borrows the integrand and the rule, so it is neither copied nor sent.
class RunningIntegral final : public TimeSeries {
public:
    RunningIntegral(const TimeSeries& integrand, const TimeSeriesIntegrator& rule, double delta);

    std::unique_ptr<TimeSeries> getCopy() const override { return nullptr; }
    double getFactor(double pseudoTime) const override;
    /// The whole steps that cover the integrand's duration.
    double getDuration() const override { return static_cast<double>(numValues()) * delta; }
    /// The largest magnitude within the duration.
    double getPeakFactor() const override;
    double getTimeIncr() const override { return delta; }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }

private:
    std::size_t wholeSteps(double time) const;
    std::size_t numValues() const { return wholeSteps(integrand.getDuration()) + 1; }
    double valueAt(std::size_t step) const;

    const TimeSeries& integrand;
    const TimeSeriesIntegrator& rule;
    double delta;
    mutable TimeSeriesIntegrator::Progress progress;
};

} // namespace velmora
