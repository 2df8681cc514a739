#pragma once

#include "domain/loads/series/TimeSeries.h"

namespace velmora {

/// What the series of a random process share: they have no duration, peak or time step of their
/// own, print nothing, and can be neither copied nor sent.
class RandomProcessSeries : public TimeSeries {
public:
    /// Null, after a message: a pattern takes this series by its definition, not by its tag.
    std::unique_ptr<TimeSeries> getCopy() const override;

    double getDuration() const override { return 0.0; }
    double getPeakFactor() const override { return 0.0; }
    double getTimeIncr() const override { return 1.0; }

    void Print(VLM_Stream&, int) override {}
    /// Fails: the series cannot be restored.
    int transfer(Transfer& io) override;

protected:
    using TimeSeries::TimeSeries;
};

} // namespace velmora
