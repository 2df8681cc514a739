#include "material/uniaxial/hysteretic/resilience/ResilienceMaterialHR.h"

#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double unmoved = 1e-14;
constexpr double pinchShare = 0.85; ///< of Pmax, where pinched reloading ends
/// More changes of state in one step than the machine can make.
constexpr int maxTransitions = 32;

} // namespace

ResilienceMaterialHR::ResilienceMaterialHR(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    committed = trial = initialState();
}

ResilienceMaterialHR::State ResilienceMaterialHR::initialState() const {
    return startAtPeaks<State>(backbone());
}

ResilienceBackbone ResilienceMaterialHR::backbone() const {
    const Parameters& p = parameters;
    return {p.Ke, p.DY, p.PY, p.DPmax, p.Pmax};
}

ResilienceRule ResilienceMaterialHR::rule(int state, double x) {
    const Parameters& p = parameters;
    State& s = trial;
    const double Uc = committed.strain;
    const double Fc = committed.stress;
    const bool increasing = x - Uc > 0;
    const double Kr = p.coefficient * p.Ke;
    // Stores the committed point twice: as the peak or break point to return to, and as the anchor
    // of the elastic unloading line.
    const auto unloadFrom = [&](double& d, double& f, double& dUnl, double& fUnl, int next) {
        d = dUnl = Uc;
        f = fUnl = Fc;
        return ResilienceRule{next};
    };
    switch (state) {
    // The start state gives no force; it only sorts the first strain into the elastic, hardening
    // or descending state of its side.
    case 0: {
        if (std::abs(x) <= p.DY)
            return {1};
        if (x > p.DPmax)
            return {6};
        if (x > p.DY)
            return {2};
        return {x >= -p.DPmax ? 4 : 13};
    }
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: return ruleBeforePeak(state, x, Uc, Fc, backbone(), s.reversals, 6, 13);
    case 6:
        if (!increasing)
            return unloadFrom(s.dPkPos, s.FPkPos, s.dUnlPos, s.FUnlPos, 7);
        return {0, p.Pmax - (x - p.DPmax) * p.Kd};
    case 7:
        if (increasing) {
            if (s.dPkPos <= s.dUnlPos) {
                if (x > s.dPkPos)
                    return {6};
            } else if (x > s.dBrkPos) {
                return {12};
            }
        } else {
            // Where the elastic line reaches zero force: unloading from 80 at 7 with Ke 50 gives
            // 5.4.
            s.dZeroPos = s.dUnlPos - s.FUnlPos / p.Ke;
            if (x <= s.dZeroPos)
                return {8};
        }
        return {0, s.FUnlPos + (x - s.dUnlPos) * p.Ke};
    case 8:
        if (increasing) {
            if (x > s.dZeroPos)
                return {7};
        } else {
            // Where the soft line reaches -0.85 Pmax. With Pmax 100 and a coefficient of 0.2, Kr
            // is 10 and the point is 5.4 - 8.5, or -3.1.
            s.dPinchNeg = s.dZeroPos - pinchShare * p.Pmax / Kr;
            if (x <= s.dPinchNeg)
                return {9};
        }
        return {0, (x - s.dZeroPos) * Kr};
    case 9:
        if (increasing)
            return unloadFrom(s.dBrkNeg, s.FBrkNeg, s.dUnlNeg, s.FUnlNeg, 10);
        // Tested before the line is used: if the pinch point already lies at or beyond the peak,
        // control goes straight to 13 and lineThrough never sees a zero or reversed span.
        if (x <= s.dPkNeg)
            return {13};
        // From (-3.1, -85) to a peak at (-5, -100), the force at -4.05 is -92.5.
        return {0, lineThrough(s.dPinchNeg, -pinchShare * p.Pmax, s.dPkNeg, s.FPkNeg, x)};
    case 10:
        if (increasing) {
            // The positive-going half mirrors states 7 to 9, with its zero crossing found from the
            // negative anchor.
            s.dZeroNeg = s.dUnlNeg - s.FUnlNeg / p.Ke;
            if (x > s.dZeroNeg)
                return {11};
        } else if (s.dPkNeg < s.dUnlNeg) {
            if (x < s.dBrkNeg)
                return {9};
        } else if (x < s.dPkNeg) {
            return {13};
        }
        return {0, s.FUnlNeg + (x - s.dUnlNeg) * p.Ke};
    case 11:
        if (increasing) {
            s.dPinchPos = s.dZeroNeg + pinchShare * p.Pmax / Kr;
            if (x > s.dPinchPos)
                return {12};
        } else if (x <= s.dZeroNeg) {
            return {10};
        }
        return {0, (x - s.dZeroNeg) * Kr};
    case 12:
        if (!increasing)
            return unloadFrom(s.dBrkPos, s.FBrkPos, s.dUnlPos, s.FUnlPos, 7);
        if (x > s.dPkPos)
            return {6};
        return {0, lineThrough(s.dPinchPos, pinchShare * p.Pmax, s.dPkPos, s.FPkPos, x)};
    default: // 13
        // The point where the descent is left becomes the new negative peak, the target of later
        // reloading in state 9.
        if (increasing)
            return unloadFrom(s.dPkNeg, s.FPkNeg, s.dUnlNeg, s.FUnlNeg, 10);
        return {0, -(x + p.DPmax) * p.Kd - p.Pmax};
    }
}

double ResilienceMaterialHR::tangentOf(int state) const {
    const Parameters& p = parameters;
    const State& s = trial;
    switch (state) {
    case 0: return s.tangent;
    case 6:
    case 13: return -p.Kd;
    case 7:
    case 10: return p.Ke;
    case 8:
    case 11: return p.coefficient * p.Ke;
    // Slope of the same line that rule uses in state 9: 15 / 1.9, about 7.9, in the example.
    case 9: return (-pinchShare * p.Pmax - s.FPkNeg) / (s.dPinchNeg - s.dPkNeg);
    case 12: return (pinchShare * p.Pmax - s.FPkPos) / (s.dPinchPos - s.dPkPos);
    default: return tangentBeforePeak(state, backbone(), s.reversals);
    }
}

// Stress and tangent are written only once a rule gives a force, so a step that does not settle
// leaves both as they were, though the state may have moved on.
int ResilienceMaterialHR::determineState() {
    const double x = trial.strain;
    if (std::abs(x - committed.strain) < unmoved)
        return 0;
    for (int transition = 0; transition < maxTransitions; ++transition) {
        const ResilienceRule result = rule(trial.state, x);
        if (result.next == 0) {
            trial.stress = result.force;
            trial.tangent = tangentOf(trial.state);
            return 0;
        }
        trial.state = result.next;
    }
    return fail(-1, "ResilienceMaterialHR::setTrialStrain() - the branches do not settle at ", x,
                "\n");
}

void ResilienceMaterialHR::Print(VLM_Stream& stream, int) {
    stream << "ResilienceMaterialHR : " << getTag();
}

int ResilienceMaterialHR::transfer(Transfer& io) {
    // Receiving also fails with -1, but without a message.
    if (io.sending())
        return fail(-1, "ResilienceMaterialHR::sendSelf() - does not send self\n");
    return -1;
}

} // namespace velmora
