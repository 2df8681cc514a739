/*
 * Evaluates the time-domain responses of oscillator filters, the modulating functions that shape a
 * process over time, and the spectral ordinates at a frequency. The oscillator filters build on
 * one decaying sine: its decay and damped frequency come from the shared base, and the velocity
 * and acceleration forms are its derivatives. Constructors report inconsistent input but still
 * build the object, so the evaluation code must cope with it.
 */
#include "reliability/RandomProcessComponents.h"

#include "core/Error.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// The derivative of decay(t)·sin(ω_d·t) vanishes where tan(ω_d·t) = ω_d / (ζ·ω_n), and the
// arctangent picks the first such time. With little damping this nears a quarter period: about
// 0.25 for a period of 1.
double OscillatorFilter::peakTime() const {
    return std::atan(omegaD() / (zeta * omegaN)) / omegaD();
}

// Uses sin(atan(r)) = r / sqrt(1 + r²) with r = ω_d / (ζ·ω_n), so the sine at the peak time needs
// no separate evaluation.
double OscillatorFilter::peak() const {
    const double wd = omegaD();
    return decay(peakTime()) * wd / std::sqrt(wd * wd + zeta * zeta * omegaN * omegaN);
}

double notProvidedByFilter(const char* operation, const char* kind) {
    report("ERROR: The ", operation, "() method is not implemented for ", kind, " filter.", "\n");
    return 0.0;
}

double StandardLinearOscillatorDisplacementFilter::getAmplitude(double t) {
    return t < 0 ? 0.0 : decay(t) * std::sin(omegaD() * t);
}

// First derivative of the displacement response, by the product rule; at t = 0 it equals ω_d.
double StandardLinearOscillatorVelocityFilter::getAmplitude(double t) {
    if (t < 0)
        return 0.0;
    const double wd = omegaD();
    return decay(t) * (wd * std::cos(wd * t) - zeta * omegaN * std::sin(wd * t));
}

// Second derivative of the displacement response; at t = 0 it equals -2·ζ·ω_n·ω_d.
double StandardLinearOscillatorAccelerationFilter::getAmplitude(double t) {
    if (t < 0)
        return 0.0;
    const double wd = omegaD();
    return decay(t) * ((zeta * zeta * omegaN * omegaN - wd * wd) * std::sin(wd * t) -
                       2 * zeta * omegaN * wd * std::cos(wd * t));
}

double KooFilter::getAmplitude(double t) {
    if (t < 0)
        return 0.0;
    const double wd = omegaD();
    return -decay(t) * (2 * zeta * omegaN * std::cos(wd * t) +
                        (omegaN / std::sqrt(1 - zeta * zeta)) * std::sin(wd * t));
}

NewStandardLinearOscillatorAccelerationFilter::NewStandardLinearOscillatorAccelerationFilter(
    int tag, double period, double zeta, double dt)
    : Filter(tag, 1), dt(dt) {
    // With a period of 0 the three members keep their zero initialisers, and getAmplitude takes
    // omegaD == 0 as the sign to return 0 before it divides by it.
    if (period != 0) {
        omegaN = 8 * std::atan(1.0) / period;
        this->zeta = zeta;
        omegaD = omegaN * std::sqrt(1 - zeta * zeta);
    }
}

double NewStandardLinearOscillatorAccelerationFilter::getAmplitude(double t) {
    if (t < -1e-7 || omegaD == 0)
        return 0.0;
    // Times down to 1e-7 below zero pass the test above and are evaluated as exactly 0.
    t = std::max(t, 0.0);
    const double a = zeta * omegaN, b = omegaD;
    // g is an antiderivative of the acceleration response divided by -ω_d, so the difference
    // quotient below is the mean of that response from t to t + dt. dt must not be 0.
    const auto g = [a, b](double s) {
        return std::exp(-a * s) * ((a / b) * std::sin(b * s) - std::cos(b * s));
    };
    return (g(t + dt) - g(t)) / dt;
}

double NewWhitenoiseFilter::getAmplitude(double t) {
    // The window does not scale with dt. With dt = 0.01 the value is 100 at t = 0 and already 0 at
    // t = 0.01.
    return -1e-7 <= t && t < 1e-5 ? height : 0.0;
}

KooModulatingFunction::KooModulatingFunction(int tag, std::shared_ptr<Filter> filter, double t1,
                                             double t2)
    : ModulatingFunction(tag, 3, std::move(filter)), t1(t1), t2(t2) {
    if (t1 > t2)
        report("WARNING: Inconsistent input to Koo Modulating Function", "\n");
}

double KooModulatingFunction::getAmplitude(double t) {
    if (t < 0)
        return 0.0;
    // The parabola reaches 1 at t = 5 and the exponential below starts from 1 at t = 10, so the
    // curve is continuous only for t1 = 5 and t2 = 10.
    if (t < t1)
        return t * t / 25;
    if (t < t2)
        return 1.0;
    return std::exp(-0.5 * (t - 10));
}

TrapezoidalModulatingFunction::TrapezoidalModulatingFunction(int tag,
                                                             std::shared_ptr<Filter> filter,
                                                             double t1, double t2, double t3,
                                                             double t4, double amplitude)
    : ModulatingFunction(tag, 3, std::move(filter)), t1(t1), t2(t2), t3(t3), t4(t4),
      amplitude(amplitude) {
    if (t1 > t2 || t2 > t3 || t3 > t4)
        report("WARNING: Inconsistent input to Trapezoidal Modulating Function", "\n");
}

double TrapezoidalModulatingFunction::getAmplitude(double t) {
    if (t < t1)
        return 0.0;
    // The strict comparisons keep the ramps from dividing by zero: with t1 == t2 no t reaches this
    // branch, and likewise for t3 == t4. For corners 0, 2, 8, 10 and amplitude 3, both t = 1 and t
    // = 9 give 1.5.
    if (t < t2)
        return amplitude * (t - t1) / (t2 - t1);
    if (t < t3)
        return amplitude;
    if (t < t4)
        return amplitude - amplitude * (t - t3) / (t4 - t3);
    return 0.0;
}

double GammaModulatingFunction::getAmplitude(double t) {
    return a * std::pow(t, b) * std::exp(-c * t);
}

// The maximum lies at t = b / c, where the derivative vanishes, which presumes positive b and c.
// For a = 1, b = 2, c = 1 it is 4·exp(-2), about 0.541.
double GammaModulatingFunction::getMaxAmplitude() {
    return a * std::pow(b / c, b) * std::exp(-b);
}

double JonswapSpectrum::getAmplitude(double omega) {
    if (omega < minFreq || omega > maxFreq)
        return 0.0;
    const double sigma = omega < wp ? 0.07 : 0.09;
    // r is 1 at the peak frequency wp, where gamma applies in full, and falls towards 0 away from
    // it, where the factor gamma^r tends to 1. The smaller sigma makes the fall steeper below the
    // peak.
    const double r = std::exp(-(omega - wp) * (omega - wp) / (2 * sigma * sigma * wp * wp));
    return alpha * std::pow(omega, -5) * std::exp(-1.25 * std::pow(omega / wp, -4)) *
           std::pow(gamma, r);
}

PointsSpectrum::PointsSpectrum(int tag, const Vector& frequencies, const Vector& amplitudes)
    : Spectrum(tag, 3), frequencies(frequencies), amplitudes(amplitudes) {
    if (frequencies.Size() != amplitudes.Size())
        report("Number of points to PointsSpectrum is not consistent!", "\n");
    // Equal neighbouring frequencies pass this check; only a decrease is reported.
    for (int i = 1; i < frequencies.Size(); ++i)
        if (frequencies(i - 1) > frequencies(i))
            report("ERROR: The given Spectrum frequencies are not consequtive!", "\n");
}

double PointsSpectrum::getMinFrequency() {
    return frequencies.Size() > 0 ? frequencies(0) : 0.0;
}

double PointsSpectrum::getMaxFrequency() {
    return frequencies.Size() > 0 ? frequencies(frequencies.Size() - 1) : 0.0;
}

double PointsSpectrum::getAmplitude(double omega) {
    // The shorter length bounds the loop, so vectors of unequal size are never read past their
    // end.
    const int n = std::min(frequencies.Size(), amplitudes.Size());
    if (n == 0 || omega < frequencies(0) || omega > frequencies(n - 1))
        return 0.0;
    double result = 0.0;
    // Interpolation needs omega strictly between two neighbours, so a repeated frequency never
    // causes a zero division; on an exact hit the last of the repeated points wins. Points (1, 10)
    // and (3, 20) give 15 at omega = 2.
    for (int i = 0; i < n; ++i) {
        if (omega == frequencies(i))
            result = amplitudes(i);
        else if (i > 0 && frequencies(i - 1) < omega && omega < frequencies(i))
            result = amplitudes(i - 1) + (amplitudes(i) - amplitudes(i - 1)) *
                                             (omega - frequencies(i - 1)) /
                                             (frequencies(i) - frequencies(i - 1));
    }
    return result;
}

} // namespace velmora
