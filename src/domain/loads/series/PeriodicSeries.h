#pragma once

#include "domain/loads/series/AnalyticSeries.h"

#include <optional>

namespace velmora {

/// A wave of amplitude `cFactor` about `zeroShift`, from `tStart` to `tFinish`.
class PeriodicSeries : public IntervalSeries {
public:
    struct Parameters {
        double tStart = 0, tFinish = 0, period = 1;
        double phaseShift = 0, cFactor = 1, zeroShift = 0;
    };

    int transfer(Transfer& io) override;

protected:
    PeriodicSeries(int tag, int classTag, const Parameters& parameters);

    void replaceZeroPeriod(double replacement, const char* text);
    void printWave(VLM_Stream& out, const char* name, std::optional<double> pulseWidth = {}) const;
    /// How far into a period a time lies, from 0 up to 1.
    double fractionOfPeriod(double time) const;

    double period, phaseShift, zeroShift;
};

/// A sine wave; its phase shift is an angle.
class TrigSeries final : public PeriodicSeries {
public:
    static constexpr int classTag = 6;

    TrigSeries() : TrigSeries(0, {}) {}
    TrigSeries(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "TrigSeries"; }
    std::unique_ptr<TimeSeries> getCopy() const override;
    void Print(VLM_Stream& out, int) override { printWave(out, "Trig"); }

private:
    double factorInside(double time) const override;
};

/// A train of pulses, each as long as the fraction `pulseWidth` of the period. Its phase shift is a
/// time.
class PulseSeries final : public PeriodicSeries {
public:
    static constexpr int classTag = 9;
    static constexpr double defaultWidth = 0.5;

    PulseSeries() : PulseSeries(0, {}, defaultWidth) {}
    PulseSeries(int tag, const Parameters& parameters, double pulseWidth);

    const char* getClassType() const override { return "PulseSeries"; }
    std::unique_ptr<TimeSeries> getCopy() const override;
    void Print(VLM_Stream& out, int) override { printWave(out, "Pulse", pulseWidth); }
    int transfer(Transfer& io) override;

private:
    double factorInside(double time) const override;

    double pulseWidth;
};

/// A triangular wave that rises from 0, whatever its zero shift. Its phase shift is a time.
class TriangleSeries final : public PeriodicSeries {
public:
    static constexpr int classTag = 10;

    TriangleSeries() : TriangleSeries(0, {}) {}
    TriangleSeries(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "TriangleSeries"; }
    std::unique_ptr<TimeSeries> getCopy() const override;
    void Print(VLM_Stream& out, int) override { printWave(out, "Triangle"); }

private:
    double factorInside(double time) const override;
};

} // namespace velmora
