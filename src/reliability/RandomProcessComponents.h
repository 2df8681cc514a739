#pragma once

#include "core/Vector.h"
#include "domain/random/RandomProcess.h"

#include <cmath>
#include <memory>

namespace velmora {

// The filters, modulating functions and spectra of the reliability model. None of them prints
// anything, and every operation is a pure function of the construction values.

/// Writes that a filter of the kind has no such operation and gives 0.
double notProvidedByFilter(const char* operation, const char* kind);

/// The response of a linear oscillator of period T and damping ratio zeta. ω_n is formed with
/// 2π cut to fifteen digits.
class OscillatorFilter : public Filter {
public:
    OscillatorFilter(int tag, double period, double zeta)
        : Filter(tag, 1), omegaN(6.28318530717958 / period), zeta(zeta) {}

protected:
    double omegaD() const { return omegaN * std::sqrt(1 - zeta * zeta); }
    double decay(double t) const { return std::exp(-zeta * omegaN * t); }
    /// The displacement response's peak and its time.
    double peakTime() const;
    double peak() const;
    double omegaN, zeta;
};

class StandardLinearOscillatorDisplacementFilter final : public OscillatorFilter {
public:
    using OscillatorFilter::OscillatorFilter;
    double getAmplitude(double t) override;
    double getMaxAmplitude() override { return peak(); }
    double getTimeOfMaxAmplitude() override { return peakTime(); }
};

class StandardLinearOscillatorVelocityFilter final : public OscillatorFilter {
public:
    using OscillatorFilter::OscillatorFilter;
    double getAmplitude(double t) override;
    double getMaxAmplitude() override { return notProvidedByFilter("getMaxAmplitude", "velocity"); }
    double getTimeOfMaxAmplitude() override {
        return notProvidedByFilter("getTimeOfMaxAmplitude", "velocity");
    }
};

class StandardLinearOscillatorAccelerationFilter final : public OscillatorFilter {
public:
    using OscillatorFilter::OscillatorFilter;
    double getAmplitude(double t) override;
    double getMaxAmplitude() override {
        return notProvidedByFilter("getMaxAmplitude", "acceleration");
    }
    double getTimeOfMaxAmplitude() override {
        return notProvidedByFilter("getTimeOfMaxAmplitude", "acceleration");
    }
};

/// The ground acceleration of the Koo model.
class KooFilter final : public OscillatorFilter {
public:
    using OscillatorFilter::OscillatorFilter;
    double getAmplitude(double t) override;
    double getMaxAmplitude() override { return peak(); }
    double getTimeOfMaxAmplitude() override { return peakTime(); }
};

/// The acceleration of an oscillator under a rectangular pulse of duration dt and unit area, up
/// to the factor -1/ω_d. A period of 0 gives a filter whose response is 0.
class NewStandardLinearOscillatorAccelerationFilter final : public Filter {
public:
    NewStandardLinearOscillatorAccelerationFilter(int tag, double period, double zeta, double dt);
    double getAmplitude(double t) override;
    double getMaxAmplitude() override {
        return notProvidedByFilter("getMaxAmplitude", "acceleration");
    }
    double getTimeOfMaxAmplitude() override {
        return notProvidedByFilter("getTimeOfMaxAmplitude", "acceleration");
    }

private:
    double omegaN = 0, zeta = 0, omegaD = 0, dt;
};

/// A pulse of height 1/dt in a fixed window about 0.
class NewWhitenoiseFilter final : public Filter {
public:
    NewWhitenoiseFilter(int tag, double dt) : Filter(tag, 1), dt(dt), height(1 / dt) {}
    double getAmplitude(double t) override;
    double getMaxAmplitude() override {
        return notProvidedByFilter("getMaxAmplitude", "white noise");
    }
    double getTimeOfMaxAmplitude() override {
        return notProvidedByFilter("getTimeOfMaxAmplitude", "white noise");
    }

private:
    double dt, height;
};

/// t²/25 up to t1, 1 up to t2, then exp(-(t - 10)/2); the 25 and the 10 stay whatever t1 and t2.
class KooModulatingFunction final : public ModulatingFunction {
public:
    KooModulatingFunction(int tag, std::shared_ptr<Filter> filter, double t1, double t2);
    double getAmplitude(double t) override;
    double getMaxAmplitude() override { return 1.0; }

private:
    double t1, t2;
};

class TrapezoidalModulatingFunction final : public ModulatingFunction {
public:
    TrapezoidalModulatingFunction(int tag, std::shared_ptr<Filter> filter, double t1, double t2,
                                  double t3, double t4, double amplitude);
    double getAmplitude(double t) override;
    double getMaxAmplitude() override { return amplitude; }

private:
    double t1, t2, t3, t4, amplitude;
};

class ConstantModulatingFunction final : public ModulatingFunction {
public:
    ConstantModulatingFunction(int tag, std::shared_ptr<Filter> filter, double amplitude)
        : ModulatingFunction(tag, 2, std::move(filter)), amplitude(amplitude) {}
    double getAmplitude(double) override { return amplitude; }
    double getMaxAmplitude() override { return amplitude; }

private:
    double amplitude;
};

/// a·t^b·exp(-c·t).
class GammaModulatingFunction final : public ModulatingFunction {
public:
    GammaModulatingFunction(int tag, std::shared_ptr<Filter> filter, double a, double b, double c)
        : ModulatingFunction(tag, 1, std::move(filter)), a(a), b(b), c(c) {}
    double getAmplitude(double t) override;
    double getMaxAmplitude() override;

private:
    double a, b, c;
};

class JonswapSpectrum final : public Spectrum {
public:
    JonswapSpectrum(int tag, double minFreq, double maxFreq, double alpha, double wp, double gamma)
        : Spectrum(tag, 1), minFreq(minFreq), maxFreq(maxFreq), alpha(alpha), wp(wp), gamma(gamma) {
    }
    double getMinFrequency() override { return minFreq; }
    double getMaxFrequency() override { return maxFreq; }
    double getAmplitude(double omega) override;

private:
    double minFreq, maxFreq, alpha, wp, gamma;
};

class NarrowBandSpectrum final : public Spectrum {
public:
    NarrowBandSpectrum(int tag, double minFreq, double maxFreq, double amplitude)
        : Spectrum(tag, 2), minFreq(minFreq), maxFreq(maxFreq), amplitude(amplitude) {}
    double getMinFrequency() override { return minFreq; }
    double getMaxFrequency() override { return maxFreq; }
    double getAmplitude(double omega) override {
        return minFreq <= omega && omega <= maxFreq ? amplitude : 0.0;
    }

private:
    double minFreq, maxFreq, amplitude;
};

/// Linear between the given points, 0 outside them and without any.
class PointsSpectrum final : public Spectrum {
public:
    PointsSpectrum(int tag, const Vector& frequencies, const Vector& amplitudes);
    double getMinFrequency() override;
    double getMaxFrequency() override;
    double getAmplitude(double omega) override;

private:
    Vector frequencies, amplitudes;
};

} // namespace velmora
