#pragma once

#include "domain/loads/pattern/LoadPattern.h"
#include "domain/loads/series/TimeSeries.h"

#include <array>

namespace velmora {

/// Hands its elemental loads nine factors at once, one from each of its series. It is copied and
/// sent as a plain pattern, without the series, and so cannot be sent once it has loads.
class FireLoadPattern final : public LoadPattern {
public:
    static constexpr int numSeries = 9;

    /// The factor of a missing series stays 0; without the first, all do.
    using Series = std::array<std::unique_ptr<TimeSeries>, numSeries>;

    explicit FireLoadPattern(int tag) : LoadPattern(tag) {}

    void setFireTimeSeries(Series series) { fireSeries = std::move(series); }

    bool addNodalLoad(std::unique_ptr<NodalLoad>&& load) override;
    bool addSP_Constraint(std::unique_ptr<SP_Constraint>&& sp) override;
    int applyLoad(double pseudoTime) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    Series fireSeries;
    Vector factors = Vector(numSeries);
};

} // namespace velmora
