#include "material/uniaxial/hysteretic/resilience/ResilienceLow.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double unmoved = 1e-14;
constexpr double floorShare = 0.55; ///< of Pmax, where the descending branches stop
constexpr int maxTransitions = 32;

} // namespace

ResilienceLow::ResilienceLow(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

ResilienceLow::State ResilienceLow::initialState() const {
    return startAtPeaks<State>(backbone());
}

// The yield deformation is derived rather than given: PY 60 with Ke 50 yields at 1.2.
ResilienceBackbone ResilienceLow::backbone() const {
    const Parameters& p = parameters;
    return {p.Ke, p.PY / p.Ke, p.PY, p.DPmax, p.Pmax};
}

double ResilienceLow::positivePinch(double x) const {
    const double h = 0.5 * parameters.Pmax;
    return trial.Kpinch * (x - h / parameters.Ke) + h;
}

// Mirror image of positivePinch through the origin; both read the Kpinch that pinchingSlopes last
// stored.
double ResilienceLow::negativePinch(double x) const {
    const double h = 0.5 * parameters.Pmax;
    return trial.Kpinch * (x + h / parameters.Ke) - h;
}

// The pinching lines pass through (+-m, +-h); their slope comes from the strength left at the
// largest descending deformation, and the unloading slope reaches them a quarter of Pmax on.
void ResilienceLow::pinchingSlopes(int state, double x) {
    const Parameters& p = parameters;
    State& s = trial;
    const double h = 0.5 * p.Pmax;
    const double m = h / p.Ke;
    const double l = (s.dSoftMax - p.DPmax) * p.Kd;
    const double A = 1.25 * p.Pmax - l;
    // Where the descent has lost 0.45 Pmax and meets its floor: Pmax 100, Kd 10 and DPmax 5 give
    // 9.5.
    const double reach = 0.45 * p.Pmax / p.Kd + p.DPmax;
    const bool nearPeak = (state == 7 || state == 10) ? x <= reach : x >= -reach;
    // At the floor h - l is itself 0.05 Pmax, so the two choices join without a jump.
    const double N = nearPeak ? h - l : 0.05 * p.Pmax;
    // Aims the pinching line at the descent's force at dSoftMax. With the numbers above, Ke 50 and
    // dSoftMax 7: h is 50, m 1, l 20 and N 30, so the slope is 5 and the line reaches 80 at 7, as
    // the descent does.
    s.Kpinch = N / (s.dSoftMax - m);
    // The choice above looks at x, not at dSoftMax, so N can be negative: dSoftMax 12 gives l 70
    // and N -20 while x is back within reach.
    if (s.Kpinch < 0)
        s.Kpinch = 0.05 * p.Pmax / (s.dSoftMax - m);
    // The line from (dSoftMax, Pmax - l) down to -0.25 Pmax on the negative pinching line.
    // Continuing the example, 105 / (1 - 5 + 7) is 35, and from 80 at 7 it arrives at -25 at 4,
    // where the pinching line is also -25.
    s.Kunl = A / (m - 0.25 * p.Pmax / s.Kpinch + s.dSoftMax);
    if ((state == 7 || state == 9) && (s.Kunl > p.Ke || s.Kunl < 0))
        s.Kunl = p.Ke;
}

// Reversals are recorded at the committed point, where the direction changed, not at x. A next of
// -1 reports that a nested settle failed.
ResilienceRule ResilienceLow::rule(int state, double x) {
    const Parameters& p = parameters;
    State& s = trial;
    const double Uc = committed.strain;
    const double Fc = committed.stress;
    const bool increasing = x - Uc >= 0;
    if (state <= 5)
        return ruleBeforePeak(state, x, Uc, Fc, backbone(), s.reversals, 6, 11);
    // Must precede the cases below, whose force and crossing tests read Kunl and Kpinch.
    if (state >= 7 && state <= 10)
        pinchingSlopes(state, x);
    const auto positiveDescent = [&](double d) { return p.Pmax - (d - p.DPmax) * p.Kd; };
    const auto negativeDescent = [&](double d) { return -p.Pmax - (d + p.DPmax) * p.Kd; };
    switch (state) {
    case 6:
        if (!increasing) {
            s.dPkPos = Uc;
            s.FPkPos = Fc;
            s.fromState = 6;
            return {7};
        }
        // Both descents feed this one maximum, so softening on one side also flattens the pinching
        // line of the other.
        s.dSoftMax = std::max(s.dSoftMax, x);
        return {0, std::max(positiveDescent(x), floorShare * p.Pmax)};
    case 7: {
        const bool fromPeak = s.fromState == 6;
        const double force = fromPeak ? s.FPkPos + s.Kunl * (x - s.dPkPos)
                                      : s.FPinchRevNeg + s.Kunl * (x - s.dPinchRevNeg);
        if (!increasing) {
            // Unloading from the peak ends where it crosses the negative pinching line; a reload
            // that turns back rejoins that line at the deformation where it left it.
            if (fromPeak ? force < negativePinch(x) : x < s.dPinchRevNeg)
                return {8};
            return {0, force};
        }
        if (fromPeak)
            return x > s.dPkPos ? ResilienceRule{6} : ResilienceRule{0, force};
        ResilienceRule result{0, force};
        if (force > positivePinch(x)) {
            // settle writes the state only when a rule names another one, so branch 10 has to be
            // set here for the tangent to match the force.
            s.state = 10;
            double continued = 0;
            if (!settle(10, x, continued))
                return {-1};
            result.force = continued;
        }
        // Refreshes the peak force from the descent at dPkPos: 7 gives 80, while 12 gives the
        // floor of 55 instead of 30. Reaching that force or passing that deformation returns to
        // the descent.
        s.FPkPos = std::max(positiveDescent(s.dPkPos), floorShare * p.Pmax);
        if (x > s.dPkPos || result.force > s.FPkPos)
            return {6};
        return result;
    }
    case 8:
        if (increasing) {
            s.dPinchRevNeg = Uc;
            s.FPinchRevNeg = Fc;
            s.fromState = 8;
            return {7};
        }
        // Leaves the pinching line once the descent is the weaker of the two. In the example, at
        // -6 the line gives -75 against -90 and stays; at -7.5 it gives -82.5 against -75 and
        // moves to 11.
        if (x < -p.DPmax && negativeDescent(x) > negativePinch(x))
            return {11};
        return {0, negativePinch(x)};
    case 9: {
        const bool fromPeak = s.fromState == 11;
        const double force = fromPeak ? s.FPkNeg + s.Kunl * (x - s.dPkNeg)
                                      : s.FPinchRevPos + s.Kunl * (x - s.dPinchRevPos);
        if (increasing) {
            if (fromPeak ? force > positivePinch(x) : x > s.dPinchRevPos)
                return {10};
            return {0, force};
        }
        if (fromPeak)
            return x < s.dPkNeg ? ResilienceRule{11} : ResilienceRule{0, force};
        ResilienceRule result{0, force};
        if (force < negativePinch(x)) {
            s.state = 8;
            double continued = 0;
            if (!settle(8, x, continued))
                return {-1};
            result.force = continued;
        }
        s.FPkNeg = std::min(negativeDescent(s.dPkNeg), -floorShare * p.Pmax);
        if (x < s.dPkNeg || result.force < s.FPkNeg)
            return {11};
        return result;
    }
    case 10:
        if (!increasing) {
            s.dPinchRevPos = Uc;
            s.FPinchRevPos = Fc;
            s.fromState = 10;
            return {9};
        }
        if (x > p.DPmax && positivePinch(x) > positiveDescent(x))
            return {6};
        return {0, positivePinch(x)};
    default: // 11
        if (increasing) {
            s.dPkNeg = Uc;
            s.FPkNeg = Fc;
            s.fromState = 11;
            return {9};
        }
        s.dSoftMax = std::max(s.dSoftMax, std::abs(x));
        return {0, std::min(negativeDescent(x), -floorShare * p.Pmax)};
    }
}

// The bound on transitions turns branches that keep handing over to each other into a failure
// instead of an endless loop.
bool ResilienceLow::settle(int state, double x, double& force) {
    for (int transition = 0; transition < maxTransitions; ++transition) {
        const ResilienceRule result = rule(state, x);
        if (result.next < 0)
            return false;
        if (result.next == 0) {
            force = result.force;
            return true;
        }
        state = trial.state = result.next;
    }
    return false;
}

double ResilienceLow::tangentOf(int state) const {
    const State& s = trial;
    switch (state) {
    case 6:
    case 11: return -parameters.Kd;
    case 7:
    case 9: return s.Kunl;
    case 8:
    case 10: return s.Kpinch;
    default: return tangentBeforePeak(state, backbone(), s.reversals);
    }
}

int ResilienceLow::determineState() {
    const double x = trial.strain;
    // A step without movement has no direction, and rule would count it as increasing, a false
    // reversal on branches 8 and 11.
    if (std::abs(x - committed.strain) < unmoved)
        return 0;
    double force = 0;
    if (!settle(trial.state, x, force))
        return fail(-1, "ResilienceLow::setTrialStrain() - the branches do not settle at ", x,
                    "\n");
    trial.stress = force;
    trial.tangent = tangentOf(trial.state);
    return 0;
}

void ResilienceLow::Print(VLM_Stream& stream, int) {
    stream << "ResilienceLow : " << getTag();
}

} // namespace velmora
