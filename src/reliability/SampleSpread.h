#pragma once

#include <cmath>

namespace velmora {

/// The least number of samples before an error estimate may stop a sampling loop. The spread of
/// a few samples says little of the estimator's: two draws that lie close together give a c.o.v.
/// near 0 of a mean that is far off.
inline constexpr int leastSamples = 400;

/// The mean and the sum of squared deviations of a stream of samples (Welford), which keeps the
/// spread of samples that nearly agree, where the difference of the mean square and the squared
/// mean would round it to 0; and whether every sample so far is the first to the bit.
struct SampleSpread {
    int count = 0;
    double mean = 0.0, squares = 0.0;
    bool agree = true;

    void add(double value) {
        if (count > 0 && value != first)
            agree = false;
        if (count == 0)
            first = value;
        ++count;
        const double delta = value - mean;
        mean += delta / count;
        squares += delta * (value - mean);
    }
    /// The standard deviation of the mean.
    double standardError() const { return count > 0 ? std::sqrt(squares) / count : 0.0; }
    /// The sample variance, of divisor count - 1.
    double variance() const { return count > 1 ? squares / (count - 1) : 0.0; }
    /// Enough samples that agree to the bit: the estimate is exact, of no spread to measure.
    bool exact() const { return count >= leastSamples && agree; }
    /// The stream of `samples` samples of the mean and the sum of squared deviations that a
    /// restart file gives. Whether they agreed is not kept: they are taken not to.
    static SampleSpread restored(int samples, double mean, double squares) {
        SampleSpread spread;
        if (samples > 0) {
            spread.count = samples;
            spread.mean = mean;
            spread.squares = squares;
            spread.agree = false;
        }
        return spread;
    }

private:
    double first = 0.0;
};

} // namespace velmora
