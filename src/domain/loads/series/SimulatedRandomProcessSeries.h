#pragma once

#include "core/Vector.h"
#include "domain/loads/series/RandomProcessSeries.h"
#include "domain/random/RandomProcess.h"

#include <memory>

namespace velmora {

class RandomNumberGenerator;

/// A realisation of a random process by its spectral representation: cosines at N equally spaced
/// frequencies of a power spectrum, with phases and amplitudes drawn once when the series is made.
/// The spectrum is shared with the reliability domain and asked again at every call.
class SimulatedRandomProcessSeries final : public RandomProcessSeries {
public:
    static constexpr int classTag = 8;

    /// Draws N uniform phases and then N standard normal amplitudes from the generator.
    SimulatedRandomProcessSeries(int tag, RandomNumberGenerator& generator,
                                 std::shared_ptr<Spectrum> spectrum, int numFreqIntervals,
                                 double mean);

    const char* getClassType() const override { return "SimulatedRandomProcessSeries"; }
    /// Null, after a message: a pattern takes this series by its definition, not by its tag.
    std::unique_ptr<TimeSeries> getCopy() const override;

    double getFactor(double pseudoTime) const override;
    double getFactorSensitivity(double) const override { return 0.0; }
    double getIntervalWidth() const { return deltaW; }

private:
    std::shared_ptr<Spectrum> spectrum;
    double mean;
    double deltaW;
    Vector theta, A;
};

} // namespace velmora
