#pragma once

namespace velmora {

/// The symmetric backbone that both resilience laws share up to the peak: elastic at Ke to
/// (DY, PY), hardening at Kh to (DPmax, Pmax), and the lines that unloading from a hardening
/// branch follows toward the opposite yield point.
struct ResilienceBackbone {
    double Ke = 0, DY = 0, PY = 0, DPmax = 0, Pmax = 0;

    double Kh() const { return (Pmax - PY) / (DPmax - DY); }
};

/// The state of a resilience law before its first step: the last peak of either side is the
/// backbone's peak point.
template <class State>
State startAtPeaks(const ResilienceBackbone& backbone) {
    State start;
    start.dPkPos = backbone.DPmax;
    start.FPkPos = backbone.Pmax;
    start.dPkNeg = -backbone.DPmax;
    start.FPkNeg = -backbone.Pmax;
    return start;
}

/// Where unloading from the positive (state 2) and the negative (state 4) hardening branch began.
struct ResilienceReversals {
    double dRevPos = 0, FRevPos = 0, dRevNeg = 0, FRevNeg = 0;
};

/// The force at x of the straight line through (x0, f0) and (x1, f1).
inline double lineThrough(double x0, double f0, double x1, double f1, double x) {
    return f0 + (x - x0) * (f1 - f0) / (x1 - x0);
}

/// What the rule of a state before the peak gives: the force, or the state to go to.
struct ResilienceRule {
    int next = 0; ///< 0 when `force` holds the answer
    double force = 0;
};

/// The rules of states 1 (elastic), 2 and 4 (positive and negative hardening) and 3 and 5 (lines
/// from a reversal on a hardening branch to the opposite yield point), from the committed point
/// (Uc, Fc). Beyond the peak the positive side goes to `positiveSoftening`, the negative one to
/// `negativeSoftening`.
inline ResilienceRule ruleBeforePeak(int state, double x, double Uc, double Fc,
                                     const ResilienceBackbone& b, ResilienceReversals& r,
                                     int positiveSoftening, int negativeSoftening) {
    const bool increasing = x - Uc > 0;
    switch (state) {
    case 1:
        if (increasing ? x > b.DY : x < -b.DY)
            return {increasing ? 2 : 4};
        return {0, b.Ke * x};
    case 2:
        if (!increasing) {
            r.dRevPos = Uc;
            r.FRevPos = Fc;
            return {3};
        }
        if (x > b.DPmax)
            return {positiveSoftening};
        return {0, b.PY + b.Kh() * (x - b.DY)};
    case 3:
        if (increasing ? x > r.dRevPos : x < -b.DY)
            return {increasing ? 2 : 4};
        return {0, lineThrough(r.dRevPos, r.FRevPos, -b.DY, -b.PY, x)};
    case 4:
        if (increasing) {
            r.dRevNeg = Uc;
            r.FRevNeg = Fc;
            return {5};
        }
        if (x < -b.DPmax)
            return {negativeSoftening};
        return {0, b.Kh() * (b.DPmax + x) - b.Pmax};
    default: // 5
        if (increasing ? x > b.DY : x < r.dRevNeg)
            return {increasing ? 2 : 4};
        return {0, lineThrough(b.DY, b.PY, r.dRevNeg, r.FRevNeg, x)};
    }
}

/// The tangents of states 1 to 5.
inline double tangentBeforePeak(int state, const ResilienceBackbone& b,
                                const ResilienceReversals& r) {
    switch (state) {
    case 1: return b.Ke;
    case 3: return (r.FRevPos + b.PY) / (r.dRevPos + b.DY);
    case 5: return (r.FRevNeg - b.PY) / (r.dRevNeg - b.DY);
    default: // 2 and 4
        return b.Kh();
    }
}

} // namespace velmora
