/*
 * Computes sine, pulse and triangle waves from a common set of parameters. The base class holds
 * these and offers the helpers; each wave replaces a zero period in its constructor and gives its
 * shape in factorInside. The pulse and the triangle work on the fraction of the current period,
 * the sine on an angle.
 */
#include "domain/loads/series/PeriodicSeries.h"

#include "core/channel/Transfer.h"

#include <cmath>
#include <numbers>

namespace velmora {

PeriodicSeries::PeriodicSeries(int tag, int classTag, const Parameters& parameters)
    : IntervalSeries(tag, classTag, parameters.tStart, parameters.tFinish, parameters.cFactor),
      period(parameters.period), phaseShift(parameters.phaseShift),
      zeroShift(parameters.zeroShift) {}

// Called in the bodies of the derived constructors, where getClassType already gives the derived
// name; in the constructor of this base it would not. The period must not be 0 because the waves
// divide by it.
void PeriodicSeries::replaceZeroPeriod(double replacement, const char* text) {
    if (period != 0)
        return;
    report(getClassType(), "::", getClassType(), " -- input period is zero, setting period to ",
           text, "\n");
    period = replacement;
}

double PeriodicSeries::fractionOfPeriod(double time) const {
    const double periods = time / period;
    // floor rounds towards minus infinity, so times before the origin also give a fraction from 0
    // up: -0.25 periods become 0.75.
    return periods - std::floor(periods);
}

void PeriodicSeries::printWave(VLM_Stream& out, const char* name,
                               std::optional<double> pulseWidth) const {
    out << name << " Series\n";
    out << "\tFactor: " << cFactor << "\n";
    out << "\ttStart: " << tStart << "\n";
    out << "\ttFinish: " << tFinish << "\n";
    out << "\tPeriod: " << period << "\n";
    if (pulseWidth)
        out << "\tPulse Width: " << *pulseWidth << "\n";
    out << "\tPhase Shift: " << phaseShift << "\n";
    out << "\tZero Shift: " << zeroShift << "\n";
}

int PeriodicSeries::transfer(Transfer& io) {
    const int result =
        io.vector(getDbTag(), cFactor, tStart, tFinish, period, phaseShift, zeroShift);
    return checked(io, result, "recvSelf");
}

TrigSeries::TrigSeries(int tag, const Parameters& parameters)
    : PeriodicSeries(tag, classTag, parameters) {
    replaceZeroPeriod(std::numbers::pi, "PI");
}

std::unique_ptr<TimeSeries> TrigSeries::getCopy() const {
    return std::make_unique<TrigSeries>(*this);
}

double TrigSeries::factorInside(double time) const {
    constexpr double twoPi = 2 * std::numbers::pi;
    // The phase is corrected for the zero shift only where asin is defined. With a period of 2 pi,
    // cFactor 2, zeroShift 1 and no phase shift, asin(0.5) = pi/6 is taken off, and the factor at
    // tStart is 2 * (-0.5) + 1 = 0.
    double phase = phaseShift;
    // The scaling brings the wave to 0 at tStart only for a period of 2 pi; scripts rely on it.
    if (cFactor != 0 && std::abs(zeroShift) <= std::abs(cFactor))
        phase -= std::asin(zeroShift / cFactor) * (period / twoPi);
    return std::sin(phase + (time - tStart) * twoPi / period) * cFactor + zeroShift;
}

PulseSeries::PulseSeries(int tag, const Parameters& parameters, double pulseWidth)
    : PeriodicSeries(tag, classTag, parameters), pulseWidth(pulseWidth) {
    replaceZeroPeriod(1.0, "1");
}

std::unique_ptr<TimeSeries> PulseSeries::getCopy() const {
    return std::make_unique<PulseSeries>(*this);
}

double PulseSeries::factorInside(double time) const {
    // With a period of 2, a width of 0.5 and no shifts, time 2.5 gives the fraction 0.25, inside
    // the pulse, and time 3.5 gives 0.75, after it.
    const double fraction = fractionOfPeriod(time + phaseShift - tStart);
    if (fraction < pulseWidth)
        return cFactor + zeroShift;
    return fraction < 1.0 ? zeroShift : 0.0;
}

int PulseSeries::transfer(Transfer& io) {
    // Takes the place of the base transfer, because the single record must hold pulseWidth too.
    return checked(io, io.vector(getDbTag(), cFactor, tStart, tFinish, period, pulseWidth,
                                 phaseShift, zeroShift));
}

TriangleSeries::TriangleSeries(int tag, const Parameters& parameters)
    : PeriodicSeries(tag, classTag, parameters) {
    replaceZeroPeriod(1.0, "1");
}

std::unique_ptr<TimeSeries> TriangleSeries::getCopy() const {
    return std::make_unique<TriangleSeries>(*this);
}

double TriangleSeries::factorInside(double time) const {
    // The wave climbs cFactor in a quarter of a period, so slope * period below is 4 cFactor.
    const double slope = cFactor / (period * 0.25);
    // Taking off zeroShift / slope starts the wave where it crosses 0. With cFactor 2, period 4
    // and zeroShift 1 the slope is 2 and the offset -0.5, a fraction of 0.875 at tStart; the last
    // rising branch gives 0.125 * 8 - 2 + 1 = 0.
    const double fraction = fractionOfPeriod(phaseShift - zeroShift / slope + time - tStart);
    if (fraction < 0.25)
        return fraction * slope * period + zeroShift;
    if (fraction < 0.75)
        return cFactor - (fraction - 0.25) * slope * period + zeroShift;
    if (fraction < 1.0)
        return (fraction - 0.75) * slope * period - cFactor + zeroShift;
    return 0.0;
}

} // namespace velmora
