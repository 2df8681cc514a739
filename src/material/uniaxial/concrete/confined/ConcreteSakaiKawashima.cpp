/*
 * Computes the stress and tangent of confined concrete under cyclic strain as a state machine. A
 * strain increase goes to the unloading step and a decrease to the loading step, which choose a
 * branch from the trial's state and end in one of the curves or in zero stress. The branches share
 * the turning points, the plastic strain and the reloading stress, so these must be updated before
 * a curve is evaluated. New turning points come from the committed state, since the trial already
 * holds the new strain.
 */
#include "material/uniaxial/concrete/confined/ConcreteSakaiKawashima.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/concrete/ConcreteCompression.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// The model's constants are single-precision numbers.
constexpr double single(float value) {
    // Widening keeps the float's rounding: 0.1f becomes about 0.1000000015. Plain double literals
    // would shift the results and the branch limits slightly.
    return static_cast<double>(value);
}

} // namespace

ConcreteSakaiKawashima::ConcreteSakaiKawashima(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    revertToStart();
}

void ConcreteSakaiKawashima::determineState() {
    const double increment = strainIncrement();
    // A zero increment enters neither step and leaves the trial as it stands.
    if (increment > 0)
        unloadStep();
    else if (increment < 0)
        loadStep();
}

void ConcreteSakaiKawashima::unloadStep() {
    State& t = trial;
    const double strain = t.strain;
    // Remembers the branch left, so that a small reversal can resume it in `loadStep`.
    const auto unloadFrom = [&](int from) {
        t.state = State::Unloading;
        t.prevState = from;
        unloadingCurve();
    };
    switch (t.state) {
    case State::Envelope:
        startUnloadingFromEnvelope();
        if (strain < t.epsPl)
            return unloadFrom(State::Envelope);
        return stopAtPlasticStrain();
    case State::Unloading: return strain < t.epsPl ? unloadingCurve() : stopAtPlasticStrain();
    case State::Reloading:
    case State::Overshoot: {
        const int from = t.state;
        // Must precede the test below, because a repeated cycle moves `epsPl`.
        startUnloading(from);
        if (strain < t.epsPl)
            return unloadFrom(from);
        return stopAtPlasticStrain();
    }
    // The foot is retraced along its own parabola, with no new turning point, until it reaches
    // zero stress.
    case State::ReloadingFoot:
        if (strain < t.epsPl)
            return reloadingFoot();
        t.state = State::Zero;
        return zero();
    case State::Retracing:
        if (strain < t.epsPl) {
            t.state = State::Unloading;
            return unloadingCurve();
        }
        return stopAtPlasticStrain();
    default: return zero();
    }
}

/// The plastic strain and the reloading stress grow with the strain unloaded from.
void ConcreteSakaiKawashima::startUnloadingFromEnvelope() {
    State& t = trial;
    const double from = committed.strain;
    const double stress = committed.stress;
    t.cycleCount = t.cycleSaved = 1;
    t.epsUn = t.epsRe = t.epsStart = from;
    t.sigUn = t.sigRe = t.sigStart = t.sigRef = stress;
    t.ampRatio = 0;
    // Unloading from -0.002 gives a plastic strain of 0.43 * -0.001 = -0.00043 and a reloading
    // stress of 0.968 times the stress left. At -0.0035 both formulas for that factor give 0.92,
    // so it does not jump between the ranges.
    if (from > single(-0.001f)) {
        t.epsPl = 0;
        t.sigNew = stress;
    } else if (from > single(-0.0035f)) {
        t.epsPl = single(0.43f) * (from + single(0.001f));
        t.sigNew = (32 * (from + single(0.001f)) + 1) * stress;
    } else {
        t.epsPl = single(0.94f) * (from + single(0.00235f));
        t.sigNew = single(0.92f) * stress;
    }
    t.epsPlSaved = t.epsPl;
}

void ConcreteSakaiKawashima::stopAtPlasticStrain() {
    trial.state = State::Zero;
    trial.prevState = State::Unloading;
    zero();
}

/// From a reloading line at the committed point.
void ConcreteSakaiKawashima::startUnloading(int from) {
    State& t = trial;
    // Past the old unloading strain the turning point becomes the new target. It lies on the
    // current line, so `Erel` still fits, and the amplitude below comes out as 1.
    if (from == State::Overshoot) {
        t.epsUn = committed.strain;
        t.sigUn = t.sigNew = committed.stress;
    }
    t.epsRe = committed.strain;
    t.sigRe = committed.stress;
    const double amplitude = (committed.strain - t.epsPl) / (t.epsUn - t.epsPl);
    // `sigStart` is 0 only for a reloading that began at zero stress; partial cycles record their
    // ratio but degrade nothing.
    if (t.sigStart == 0 && amplitude >= single(0.7f))
        degradeForRepeatedCycle(amplitude);
    else
        t.ampRatio = amplitude;
}

/// A full cycle of at least 70 % of the last amplitude moves the plastic strain towards the
/// unloading strain and lowers the reloading stress.
void ConcreteSakaiKawashima::degradeForRepeatedCycle(double amplitude) {
    State& t = trial;
    const int k = t.cycleCount;
    const double u = t.epsUn;
    // The old values are saved before they change, for `undoDegradation` to restore.
    t.cycleSaved = k;
    t.cycleCount = k + 1;
    t.ampRatio = std::min(amplitude, 1.0);
    t.epsPlSaved = t.epsPl;
    t.sigRef = t.sigNew;
    const double E = single(0.2f) * (1 - t.ampRatio);
    const bool early = k + 1 <= 2;
    // Starts at 0.965 for k = 2 and gains 0.005 a cycle, reaching about 1 at k = 9; the caps at 1
    // then end the degradation.
    const double cycleFactor = single(static_cast<float>(k - 2) * 0.005f + 0.965f);
    const double F = early ? single(0.945f) + E : cycleFactor + E;
    // G weights the old plastic strain: a first repeat at full amplitude has G = 0.945 and moves
    // it 5.5 % of the way to `u`. At ratio 0.7, E = 0.06 lifts F to 1.005, capped at 1, and
    // nothing moves.
    const double G = u > single(-0.001f) ? 1 : std::min(F, 1.0);
    t.epsPl = (1 - G) * u + G * t.epsPl;
    // The shallow formulas meet the deep values at -0.0035: for k = 1, 22 * -0.0025 + 1 = 0.945,
    // and for k = 2, 14 * -0.0025 + 1 = 0.965.
    const bool deep = u <= single(-0.0035f);
    double S;
    if (early)
        S = deep ? single(0.945f)
                 : single(static_cast<float>(42 - 10 * (k + 1))) * (u + single(0.001f)) + 1;
    else
        S = deep ? cycleFactor
                 : single(static_cast<float>(20 - 2 * (k + 1))) * (u + single(0.001f)) + 1;
    t.sigNew *= std::min(1.0, S + E);
}

/// A reversal back past the start of the unloading undoes the degradation it brought.
void ConcreteSakaiKawashima::undoDegradation() {
    State& t = trial;
    // The same two conditions that decide on degradation in `startUnloading`; without them a
    // partial cycle would restore stale values.
    if (t.sigStart != 0 || t.ampRatio < single(0.7f))
        return;
    t.epsPl = t.epsPlSaved;
    t.sigNew = t.sigRef;
    t.cycleCount = t.cycleSaved;
}

void ConcreteSakaiKawashima::loadStep() {
    State& t = trial;
    const double strain = t.strain;
    switch (t.state) {
    case State::Envelope: return envelope();
    case State::Zero:
        if (strain >= t.epsPl)
            return zero();
        return startReloadingFromZero();
    case State::Unloading:
        // With `sigUn` = -40, the stress must have dropped by at least 10 since the parabola
        // began. Smaller reversals retrace the parabola up to `epsRe` and then resume the branch
        // left.
        if (std::abs(0.25 * t.sigUn) <= std::abs(committed.stress - t.sigRe)) {
            // A reversal after unloading by a quarter of the unloading stress or more.
            t.state = State::Reloading;
            t.epsStart = committed.strain;
            t.sigStart = committed.stress;
            t.Erel = (t.sigNew - committed.stress) / (t.epsUn - committed.strain);
            t.prevState = State::Unloading;
            return reloadToUnloadingStrain();
        }
        [[fallthrough]];
    case State::Retracing:
        if (strain > t.epsRe) {
            t.state = State::Retracing;
            return unloadingCurve();
        }
        if (t.prevState == State::Overshoot || t.prevState == State::Reloading) {
            t.state = t.prevState;
            t.prevState = State::Unloading;
            // Comes before the line is evaluated, which passes through `sigNew` at `epsUn`.
            undoDegradation();
            return t.state == State::Overshoot ? reloadPastUnloadingStrain()
                                               : reloadToUnloadingStrain();
        }
        t.state = State::Envelope;
        t.prevState = State::Unloading;
        return envelope();
    case State::Reloading: return reloadToUnloadingStrain();
    case State::ReloadingFoot:
        // Tested first, since a large step past `epsUn` also satisfies the next condition.
        if (strain < t.epsUn) {
            t.state = State::Overshoot;
            return reloadPastUnloadingStrain();
        }
        if (strain <= single(0.2f) * t.epsUn + single(0.8f) * t.epsPl) {
            t.state = State::Reloading;
            return reloadingLine();
        }
        return reloadingFoot();
    case State::Overshoot: return reloadPastUnloadingStrain();
    default:
        if (strain >= 0)
            return zero();
        t.state = State::Envelope;
        t.prevState = 8;
        return envelope();
    }
}

void ConcreteSakaiKawashima::startReloadingFromZero() {
    State& t = trial;
    // Only a material never compressed has its unloading point at its plastic strain: it loads
    // on the envelope.
    if (t.epsUn == t.epsPl) {
        t.state = State::Envelope;
        return envelope();
    }
    // The line starts a fifth of the way from `epsPl` to `epsUn`, where the foot has reached 2.5 *
    // 0.2 * 0.2 = 0.1 of `sigRef`, so the stress is continuous there.
    t.Erel = (t.sigNew - single(0.1f) * t.sigRef) /
             (t.epsUn - single(0.2f) * t.epsUn - single(0.8f) * t.epsPl);
    t.prevState = State::Zero;
    t.sigStart = 0;
    t.epsStart = t.epsPl;
    if (t.strain < t.epsUn) {
        t.state = State::Overshoot;
        return reloadPastUnloadingStrain();
    }
    if (t.strain <= single(0.2f) * t.epsUn + single(0.8f) * t.epsPl) {
        t.state = State::Reloading;
        return reloadingLine();
    }
    t.state = State::ReloadingFoot;
    reloadingFoot();
}

void ConcreteSakaiKawashima::reloadToUnloadingStrain() {
    State& t = trial;
    if (t.strain < t.epsUn) {
        t.state = State::Overshoot;
        return reloadPastUnloadingStrain();
    }
    reloadingLine();
}

/// On the reloading line until it is no longer above the envelope.
void ConcreteSakaiKawashima::reloadPastUnloadingStrain() {
    State& t = trial;
    // The envelope is evaluated last, so its response is already in the trial if it governs. With
    // the line at -30 and the envelope at -35 the line holds; at -36 the envelope takes over.
    reloadingLine();
    const double line = t.stress;
    envelope();
    if (t.stress < line) {
        respond(line, t.Erel);
        return;
    }
    t.state = State::Envelope;
    t.prevState = State::Overshoot;
}

/// Popovics' curve with n = E0 epsCC / (E0 epsCC - sigCC).
void ConcreteSakaiKawashima::envelope() {
    const Parameters& p = parameters;
    // For E0 = 30000, sigCC = -30 and epsCC = -0.002, n = 2, and half the peak strain gives a
    // stress of -24. At the peak x = 1, so the stress is sigCC and the tangent 0.
    const double n = p.E0 * p.epsCC / (p.E0 * p.epsCC - p.sigCC);
    const double x = trial.strain / p.epsCC;
    const double xn = std::pow(x, n);
    const double denominator = n - 1 + xn;
    respond(p.sigCC * x * n / denominator,
            p.sigCC / p.epsCC * n * (n - 1) * (1 - xn) / (denominator * denominator));
}

void ConcreteSakaiKawashima::unloadingCurve() {
    const State& t = trial;
    // Stress and slope both vanish at `epsPl`. Beyond it the square would bring compression back,
    // so callers switch to zero stress there.
    const double span = t.epsRe - t.epsPl;
    const double x = t.strain - t.epsPl;
    respond(t.sigRe * (x / span) * (x / span), 2 * t.sigRe * x / (span * span));
}

void ConcreteSakaiKawashima::reloadingFoot() {
    const State& t = trial;
    const double span = t.epsUn - t.epsPl;
    const double x = t.strain - t.epsPl;
    respond(2.5 * t.sigRef * (x / span) * (x / span), 5 * t.sigRef * x / (span * span));
}

void ConcreteSakaiKawashima::reloadingLine() {
    const State& t = trial;
    respond(t.sigNew + (t.strain - t.epsUn) * t.Erel, t.Erel);
}

LimitTable<ConcreteSakaiKawashima::Parameters> ConcreteSakaiKawashima::parameterLimits() {
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::E0, "E0", "the initial modulus", Sign::Positive},
    };
    return limits;
}

// With sigCC = -30 and epsCC = -0.002, E0 must exceed 15000; at equality the denominator of n in
// `envelope` is zero.
RuleTable<ConcreteSakaiKawashima::Parameters> ConcreteSakaiKawashima::parameterRules() {
    static constexpr ParameterRule<Parameters> rules[] = {
        {&Parameters::E0, "E0", "the initial modulus", "above sigCC/epsCC, which have one sign",
         [](const Parameters& p) { return risesToPeak(p.E0, p.sigCC, p.epsCC); }},
    };
    return rules;
}

void ConcreteSakaiKawashima::Print(VLM_Stream&, int) {}

int ConcreteSakaiKawashima::transfer(Transfer& io) {
    Parameters& p = parameters;
    const int result = transferRecord(io, {}, tagField(), p.E0, p.sigCC, p.epsCC,
                                      committed.history(), committed.point());
    // A failed receive leaves the tag at 0, while a failed send keeps it.
    if (io.receiving() && result < 0)
        setTag(0);
    return result;
}

} // namespace velmora
