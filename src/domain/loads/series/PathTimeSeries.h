#pragma once

#include "domain/loads/series/TabulatedSeries.h"

namespace velmora {

/// Values at times of their own. A time may repeat, which makes a jump.
class PathTimeSeries final : public TabulatedSeries {
public:
    static constexpr int classTag = 3;

    struct Parameters {
        double cFactor = 1;
        bool useLast = false;
    };

    PathTimeSeries() : PathTimeSeries(0, {}, {}, {}) {}
    /// There must be a time for each value.
    PathTimeSeries(int tag, Vector values, Vector times, const Parameters& parameters);

    /// Null, after a message, without values, with unequal counts or with decreasing times.
    static std::unique_ptr<PathTimeSeries> fromValues(int tag, Vector values, Vector times,
                                                      const Parameters& parameters);
    /// The file holds time, value, time, value ...
    static std::unique_ptr<PathTimeSeries> fromFile(int tag, const std::string& fileName,
                                                    const Parameters& parameters);
    static std::unique_ptr<PathTimeSeries> fromFiles(int tag, const std::string& valuesFileName,
                                                     const std::string& timesFileName,
                                                     const Parameters& parameters);

    const char* getClassType() const override { return "PathTimeSeries"; }
    std::unique_ptr<TimeSeries> getCopy() const override;
    double getFactor(double pseudoTime) const override;
    double getDuration() const override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    Vector time;
    /// Where the last search ended, so that marching in time costs a comparison or two.
    mutable int interval = 0;
};

} // namespace velmora
