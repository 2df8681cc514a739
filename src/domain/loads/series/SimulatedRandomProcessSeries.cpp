/*
 * Builds a random signal as a sum of cosines over the frequency range of a spectrum. The
 * constructor draws all phases and amplitudes, so getFactor is repeatable as long as the spectrum
 * stays the same.
 */
#include "domain/loads/series/SimulatedRandomProcessSeries.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/random/RandomNumberGenerator.h"

#include <cmath>

namespace velmora {

SimulatedRandomProcessSeries::SimulatedRandomProcessSeries(int tag,
                                                           RandomNumberGenerator& generator,
                                                           std::shared_ptr<Spectrum> spectrum,
                                                           int numFreqIntervals, double mean)
    : RandomProcessSeries(tag, classTag), spectrum(std::move(spectrum)), mean(mean) {
    // The upper bound lies just below 2π.
    generator.generateUniformNumbers(numFreqIntervals, 0.0, 6.28318530717958, 0);
    // The phases are stored before the normal numbers are drawn, since the same getter then
    // delivers those.
    theta = *generator.getGeneratedNumbers();
    generator.generateStdNormalNumbers(numFreqIntervals, 0);
    A = *generator.getGeneratedNumbers();
    // The parameter was moved from and is null by now, so the member is read through this->. A
    // range from 0 to 50 in 100 intervals gives 0.5.
    deltaW =
        (this->spectrum->getMaxFrequency() - this->spectrum->getMinFrequency()) / numFreqIntervals;
}

std::unique_ptr<TimeSeries> SimulatedRandomProcessSeries::getCopy() const {
    report("SimulatedRandomProcessSeries::getCopy(void) - not yet implemented\n");
    return nullptr;
}

double SimulatedRandomProcessSeries::getFactor(double pseudoTime) const {
    if (pseudoTime == 0.0)
        return 0.0;
    double sum = 0;
    for (int i = 0; i < theta.Size(); ++i) {
        // The middle of interval i: from 0 with a width of 0.5, the frequencies are 0.25, 0.75 and
        // so on.
        const double w = spectrum->getMinFrequency() + (i + 0.5) * deltaW;
        const double S = spectrum->getAmplitude(w);
        // A(i) has variance 1 and the squared cosine averages 1/2, so each term adds S * deltaW to
        // the variance, and the sum approximates the area under the spectrum.
        sum += std::cos(w * pseudoTime + theta(i)) * (std::sqrt(S * 2 * deltaW) * A(i));
    }
    return sum + mean;
}

} // namespace velmora
