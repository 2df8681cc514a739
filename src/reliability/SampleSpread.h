#pragma once

#include <cmath>

namespace velmora {

/// The least number of samples before an error estimate may stop a sampling loop. The spread of
/// a few samples says little of the estimator's: two draws that lie close together give a c.o.v.
/// near 0 of a mean that is far off.
inline constexpr int leastSamples = 400;

/// The counts at which a sampling loop looks at its stopping rule: leastSamples, then each a
/// quarter more than the one before. A rule looked at after every sample stops the first time
/// the measured error dips below its target, and so most often on a dip; looks a quarter apart
/// leave few such chances.
inline bool isStoppingLook(long long count) {
    // Wide enough that the look after the largest int does not overflow.
    long long look = leastSamples;
    while (look < count)
        look += look / 4;
    return look == count;
}

/// The mean and the sum of squared deviations of a stream of samples (Welford), which keeps the
/// spread of samples that nearly agree, where the difference of the mean square and the squared
/// mean would round it to 0; whether every sample so far is the first to the bit; and the sums of
/// third and fourth powers of the deviations, which say how well the samples measure their own
/// spread.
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
        // The higher sums in extended range: the fourth power of a probability of 1e-90 is below
        // the least double.
        const long double n = count, d = delta, dn = d / n, dn2 = dn * dn, term = d * dn * (n - 1);
        fourth += term * dn2 * (n * n - 3 * n + 3) + 6 * dn2 * second - 4 * dn * third;
        third += term * dn * (n - 2) - 3 * dn * second;
        second += term;
    }
    /// The relative standard error of the variance of the samples, sqrt((m4 / m2^2 - 1) / count)
    /// of their central moments m2 and m4; 0 without the higher sums (a restored stream) or
    /// without spread. Where a few large samples carry the variance, as a long tail of rare large
    /// values does, it is large: the variance measured so far is then likely short of the
    /// samples' own, which the rare values not yet drawn would show.
    double varianceRelativeError() const {
        if (!shapeKnown || count < 2 || !(second > 0))
            return 0.0;
        const long double ratio = fourth * count / (second * second) - 1;
        return ratio > 0 ? static_cast<double>(std::sqrt(ratio / count)) : 0.0;
    }
    /// The relative error `error` of the mean, raised for the uncertainty of the variance that it
    /// stands on: the variance is taken three of its own standard errors higher, and the error
    /// is proportional to its square root. What a stopping rule compares with its target.
    double cautiousError(double error) const {
        return error * std::sqrt(1.0 + 3.0 * varianceRelativeError());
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
            spread.shapeKnown = false;
        }
        return spread;
    }

private:
    double first = 0.0;
    long double second = 0, third = 0, fourth = 0;
    bool shapeKnown = true;
};

} // namespace velmora
