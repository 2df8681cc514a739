/*
 * Declares a series whose equal time steps let a factor be found by one division, without a search
 * or any state kept between calls. Input from outside is to come through the factories, since the
 * public constructors do not check it.
 */
#pragma once

#include "domain/loads/series/TabulatedSeries.h"

namespace velmora {

/// Values at a constant time step: value k applies at `startTime + k timeIncr`.
class PathSeries : public TabulatedSeries {
public:
    static constexpr int classTag = 4;

    struct Parameters {
        // The default serves only an empty series: fromValues refuses a step of 0.
        double timeIncr = 0;
        double cFactor = 1;
        bool useLast = false;
        // Puts one more value in front, so that given value k applies at startTime + (k + 1)
        // timeIncr.
        bool prependZero = false;
        double startTime = 0;
    };

    // An empty series that transfer can fill; until then its factor is 0 at any time.
    PathSeries() : PathSeries(0, {}, {}) {}
    PathSeries(int tag, const Vector& values, const Parameters& parameters)
        : PathSeries(tag, classTag, values, parameters) {}

    /// Null, after a message, without values or a positive step.
    static std::unique_ptr<PathSeries> fromValues(int tag, const Vector& values,
                                                  const Parameters& parameters);
    static std::unique_ptr<PathSeries> fromFile(int tag, const std::string& fileName,
                                                const Parameters& parameters);

    const char* getClassType() const override { return "PathSeries"; }
    std::unique_ptr<TimeSeries> getCopy() const override;
    double getFactor(double pseudoTime) const override;
    double getDuration() const override;
    double getTimeIncr() const override { return timeIncr; }
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    // Lets a derived class pass a class tag of its own.
    PathSeries(int tag, int classTag, const Vector& values, const Parameters& parameters);

    double timeIncr;

private:
    double startTime;
};

} // namespace velmora
