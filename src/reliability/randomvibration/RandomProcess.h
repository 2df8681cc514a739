#pragma once

#include "core/Vector.h"

#include <fstream>
#include <vector>

namespace velmora {

class Domain;
class NewDiscretizedRandomProcessSeries;
class ReliabilityDomain;

/// The random excitation as the time-variant analyses see it: the pulses of the one uniform
/// excitation whose acceleration is a discretized random process, in order of their kick-in
/// times, each with the random variable whose parameter added it. The pattern is found again by
/// its tag whenever the series is needed, so that a removed pattern is never reached.
class RandomProcess {
public:
    /// Fails the running command unless exactly one such excitation exists and every pulse has
    /// a random variable. Sets the start values of the pulse variables and the amplitudes to 0.
    RandomProcess(Domain& domain, ReliabilityDomain& reliabilityDomain, bool printFlag);

    /// The pulses started at t: those whose kick-in time is less than 1e-7 after it.
    int getNumberOfActivePulses(double t) const;
    /// The kick-in time of pulse k, from 1.
    double getPulseTime(int k) const { return pulseTimes(k - 1); }
    /// The number, from 1, of the random variable of the pulse at position k, from 0.
    int getPulseRV(int k) const { return pulseRandomVariables[static_cast<std::size_t>(k)]; }
    /// The response at t to a unit pulse at tau.
    double getPulseResponse(double t, double tau) const;
    /// The factors at (i + 1) dt, i = 0 .. count - 1.
    Vector getFactorHistory(int count, double dt) const;

    /// Writes out the factors that the series has written so far, at the end of an analysis.
    void flushExcitation() const;

    int getNumTotalPulse() const { return numTotalPulse; }
    /// The direction of the excitation, from 1.
    int getDirection() const { return direction; }
    /// The spacing of the first two pulses in time order; 0 with fewer than two.
    double getDeltaPulse() const { return delta_Pulse; }

private:
    NewDiscretizedRandomProcessSeries& series() const;
    void AnalyzeProcess(ReliabilityDomain& reliabilityDomain);

    Domain& theDomain;
    int patternTag = 0;
    int numTotalPulse = 0;
    int direction = 0;
    std::vector<int> pulseRandomVariables;
    Vector pulseTimes;
    double delta_Pulse = 0.0;
    bool printFlag;
    std::ofstream output;
};

} // namespace velmora
