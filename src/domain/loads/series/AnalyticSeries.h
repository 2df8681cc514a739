/*
 * Defines time series whose factor is computed from a few stored numbers instead of a table. The
 * base holds the multiplier and the answers that suit a series without an end; the interval branch
 * adds two time limits and tests them in one place. A new interval series therefore supplies just
 * its value inside the limits, and extends the transfer if it has numbers of its own.
 */
#pragma once

#include "domain/loads/series/TimeSeries.h"

namespace velmora {

/// A series that is a closed formula times `cFactor`.
class AnalyticSeries : public TimeSeries {
public:
    double getDuration() const override { return 0.0; }
    // The multiplier itself, sign included: a cFactor of -2 gives -2, not 2.
    double getPeakFactor() const override { return cFactor; }
    double getTimeIncr() const override { return 1.0; }
    int transfer(Transfer& io) override;

protected:
    AnalyticSeries(int tag, int classTag, double cFactor)
        : TimeSeries(tag, classTag), cFactor(cFactor) {}

    /// Turns the result of a record into that of `transfer`, with the class's message.
    int checked(const Transfer& io, int result, const char* receiver = "sendSelf") const;

    double cFactor;
};

/// cFactor at every time.
class ConstantSeries final : public AnalyticSeries {
public:
    static constexpr int classTag = 5;

    explicit ConstantSeries(int tag = 0, double cFactor = 1.0)
        : AnalyticSeries(tag, classTag, cFactor) {}

    const char* getClassType() const override { return "ConstantSeries"; }
    std::unique_ptr<TimeSeries> getCopy() const override;
    double getFactor(double) const override { return cFactor; }
    void Print(VLM_Stream& out, int flag) override;
};

/// cFactor times the time.
class LinearSeries final : public AnalyticSeries {
public:
    static constexpr int classTag = 1;

    explicit LinearSeries(int tag = 0, double cFactor = 1.0)
        : AnalyticSeries(tag, classTag, cFactor) {}

    const char* getClassType() const override { return "LinearSeries"; }
    std::unique_ptr<TimeSeries> getCopy() const override;
    double getFactor(double pseudoTime) const override { return pseudoTime * cFactor; }
    void Print(VLM_Stream& out, int flag) override;
};

/// A series that is 0 before `tStart` and after `tFinish`.
class IntervalSeries : public AnalyticSeries {
public:
    // Final, so that a derived class cannot bypass the test of the limits.
    double getFactor(double pseudoTime) const final;
    // The limits are not compared on construction. With tStart after tFinish this is negative, and
    // no time lies inside.
    double getDuration() const override { return tFinish - tStart; }
    // The whole interval counts as one step: limits 2 and 5 give 3.
    double getTimeIncr() const override { return tFinish - tStart; }

protected:
    IntervalSeries(int tag, int classTag, double tStart, double tFinish, double cFactor)
        : AnalyticSeries(tag, classTag, cFactor), tStart(tStart), tFinish(tFinish) {}

    // Called by getFactor only for times from tStart to tFinish, so it need not test them again.
    virtual double factorInside(double time) const = 0;

    double tStart, tFinish;
};

/// cFactor throughout its interval.
class RectangularSeries final : public IntervalSeries {
public:
    static constexpr int classTag = 2;

    // With all numbers 0 the factor is 0 at every time, until transfer reads the real ones.
    RectangularSeries() : RectangularSeries(0, 0, 0, 0) {}
    RectangularSeries(int tag, double tStart, double tFinish, double cFactor)
        : IntervalSeries(tag, classTag, tStart, tFinish, cFactor) {}

    const char* getClassType() const override { return "RectangularSeries"; }
    std::unique_ptr<TimeSeries> getCopy() const override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    double factorInside(double) const override { return cFactor; }
};

} // namespace velmora
