/*
 * Follows a peak-oriented hysteresis law on a backbone with hardening, a falling branch past a cap
 * and a residual plateau. A step finds the loading direction, lowers the unloading stiffness at a
 * reversal, computes the force with loadToward(), and then books energy and damage in
 * deteriorate(). Damage comes either from dissipated energy or, for CloughDamage, from separate
 * damage models. All steps work on the trial state and read the committed one as the start of the
 * step.
 */
#include "material/uniaxial/hysteretic/Clough.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmora {

namespace {

// Serves both as the tolerance for two deformations being the same and as the small offset that
// keeps two points apart.
constexpr double tiny = 1e-10;
/// The unloading stiffness at and below which the law calls its stiffness lost.
constexpr double totalStiffnessLoss = 1e-7;

/// Reads the parameters. A value out of range fails the command, or, for a law that only reports
/// it, is reported; a hardening ratio equal to the capping one, which leaves the capping point
/// undefined, always fails it.
template <class Law>
CloughParameters checkedParameters(const Vector& values) {
    const char* name = Law::classType;
    if (values.Size() < CloughParameters::count)
        fatalError("Error: ", name, "(): inputParam, size <16\n\a");
    CloughParameters p;
    int index = 0;
    // The comma fold runs left to right, so the order of fields() decides which input value each
    // parameter gets.
    std::apply([&](auto&... field) { ((field = values(index++)), ...); }, p.fields());
    const auto check = [name](bool bad, const char* line) {
        if (!bad)
            return;
        if (Law::refusesBadValues)
            fatalError("Error: ", name, "::", name, "  : ", line, "\n\a");
        report("Error: ", name, "::", name, "  : ", line, "\n\a");
    };
    check(p.gammaS < 0 || p.gammaK < 0 || p.gammaA < 0 || p.gammaD < 0,
          "All gamma values must be >= 0");
    check(p.cS < 0 || p.cK < 0 || p.cA < 0 || p.cD < 0, "All 'c' values must be >= 0");
    check(p.CapSlope > 0, "CapSlope must be < 0");
    check(p.Residual < 0 || p.Residual > 1, "Residual must be > 0 and <= 1");
    check(p.alpha > 0.8 || p.alpha < -0.8, "alpha must be < 0.8 and > -0.8");
    if (p.alpha == p.CapSlope)
        fatalError("Error: ", name, "::", name,
                   "  : Error: alpha Hard. can not be equal to alphaCap\n\a");
    return p;
}

} // namespace

// revertToStart() must run before first use, because it computes the reference energies and yield
// deformations that the law compares against.
template <class Law>
CloughModel<Law>::CloughModel(int tag, const Vector& parameters)
    : Base(tag, checkedParameters<Law>(parameters)) {
    revertToStart();
}

// The reference energies are multiples of yield force times yield deformation on the positive side
// and serve both directions. With fyPos = 100 and Ke = 50 the unit is 200, so a gamma of 10 gives
// a capacity of 2000. A gamma of 0 gives 0, which marks the mode as switched off.
template <class Law>
void CloughModel<Law>::derive() {
    const Parameters& p = parameters;
    derived.yieldDefPos0 = p.fyPos / p.Ke;
    derived.yieldDefNeg0 = p.fyNeg / p.Ke;
    const double energy = p.fyPos * derived.yieldDefPos0;
    derived.energyRefS = p.gammaS * energy;
    derived.energyRefK = p.gammaK * energy;
    derived.energyRefA = p.gammaA * energy;
    derived.energyRefD = p.gammaD * energy;
}

template <class Law>
int CloughModel<Law>::revertToStart() {
    derive();
    const Parameters& p = parameters;
    State start;
    start.tangent = start.unloadingStiffness = start.savedUnloadingStiffness = p.Ke;
    start.peakDefPos = derived.yieldDefPos0;
    start.peakDefNeg = derived.yieldDefNeg0;
    start.yieldStrengthPos = p.fyPos;
    start.yieldStrengthNeg = p.fyNeg;
    start.capDefPos = p.capDispPos;
    start.capDefNeg = p.capDispNeg;
    start.hardeningRatioPos = start.hardeningRatioNeg = p.alpha;
    // The intercept is the force at which the capping line, drawn back, meets zero deformation.
    // With Ke = 100, fyPos = 100, alpha = 0.1, CapSlope = -0.1 and the cap at 5, the cap force is
    // 140 and the intercept 140 + 50 = 190.
    start.capInterceptPos = (p.capDispPos - derived.yieldDefPos0) * p.alpha * p.Ke + p.fyPos -
                            p.Ke * p.CapSlope * p.capDispPos;
    start.capInterceptNeg = (p.capDispNeg - derived.yieldDefNeg0) * p.alpha * p.Ke + p.fyNeg -
                            p.Ke * p.CapSlope * p.capDispNeg;
    committed = trial = start;
    receipt.release();
    return 0;
}

// Goes through the elastic, hardening, capping and residual parts in turn. If the cap comes at or
// before yield, hardening drops out: the cap force lies on the elastic line, and the residual is a
// share of that force instead of the initial yield force.
CappedEnvelopePoint positiveCappedEnvelope(double Ke, double residualRatio, double fyInitial,
                                           double Fy, double a, double ac, double dCap, double d) {
    const double k = Ke;
    const double dy = Fy / k;
    const double kp = a * k;
    const double kc = ac * k;
    if (dCap > dy) {
        const double capForce = Fy + kp * (dCap - dy);
        const double residual = residualRatio * fyInitial;
        if (d < 0)
            return {0, 0};
        if (d <= dy)
            return {k * d, k};
        if (d <= dCap)
            return {Fy + kp * (d - dy), kp};
        // The residual plateau starts where the capping line has fallen to the residual force.
        // With a cap force of 140 at 5, a residual of 20 and kc = -10, that is 5 + 12 = 17.
        if (d <= dCap + (residual - capForce) / kc)
            return {capForce + kc * (d - dCap), kc};
        return {residual, 0};
    }
    const double capForce = k * dCap;
    const double residual = residualRatio * capForce;
    if (d < 0)
        return {0, 0};
    if (d <= dCap)
        return {k * d, k};
    if (d <= dCap + (residual - capForce) / kc)
        return {capForce + kc * (d - dCap), kc};
    return {residual, 0};
}

// The mirror image, for negative strength, cap and deformation: each comparison turns round, while
// the stiffness ratios keep their signs.
CappedEnvelopePoint negativeCappedEnvelope(double Ke, double residualRatio, double fyInitial,
                                           double Fy, double a, double ac, double dCap, double d) {
    const double k = Ke;
    const double dy = Fy / k;
    const double kp = a * k;
    const double kc = ac * k;
    if (dCap < dy) {
        const double capForce = Fy + kp * (dCap - dy);
        const double residual = residualRatio * fyInitial;
        if (d > 0)
            return {0, 0};
        if (d >= dy)
            return {k * d, k};
        if (d >= dCap)
            return {Fy + kp * (d - dy), kp};
        if (d >= dCap + (residual - capForce) / kc)
            return {capForce + kc * (d - dCap), kc};
        return {residual, 0};
    }
    const double capForce = k * dCap;
    const double residual = residualRatio * capForce;
    if (d > 0)
        return {0, 0};
    if (d >= dCap)
        return {k * d, k};
    if (d >= dCap + (residual - capForce) / kc)
        return {capForce + kc * (d - dCap), kc};
    return {residual, 0};
}

// Adds the initial yield strength to the current values, so that with a cap beyond yield the
// residual force does not sink as Fy deteriorates.
template <class Law>
typename CloughModel<Law>::EnvelopePoint
CloughModel<Law>::positiveCappedEnvelope(double Fy, double a, double ac, double dCap,
                                         double d) const {
    return velmora::positiveCappedEnvelope(parameters.Ke, parameters.Residual, parameters.fyPos, Fy,
                                           a, ac, dCap, d);
}

template <class Law>
typename CloughModel<Law>::EnvelopePoint
CloughModel<Law>::negativeCappedEnvelope(double Fy, double a, double ac, double dCap,
                                         double d) const {
    return velmora::negativeCappedEnvelope(parameters.Ke, parameters.Residual, parameters.fyNeg, Fy,
                                           a, ac, dCap, d);
}

/// The backbone of the side that the sign of `x` picks.
template <class Law>
typename CloughModel<Law>::EnvelopePoint CloughModel<Law>::envelopeAt(double x) const {
    const State& t = trial;
    const double capSlope = parameters.CapSlope;
    if (x <= 0)
        return negativeCappedEnvelope(t.yieldStrengthNeg, t.hardeningRatioNeg, capSlope,
                                      t.capDefNeg, x);
    return positiveCappedEnvelope(t.yieldStrengthPos, t.hardeningRatioPos, capSlope, t.capDefPos,
                                  x);
}

/// The factor of a deterioration mode from the energy dissipated since the last event and the
/// capacity left: 0 while that energy is not positive (just after a zero-force crossing), which
/// keeps a fractional exponent away from a negative base; 1 once the capacity is used up; and never
/// above 1, as no mode loses more than all it has. An unloading stiffness past that would be
/// negative, and unloading would raise the force.
double energyDeteriorationFactor(double excursion, double left, double exponent) {
    // Exhausted capacity is tested first and wins even when no energy has been dissipated since
    // the last event. Otherwise an excursion of 50 with 200 left and exponent 1 gives 0.25.
    if (left <= 0)
        return 1;
    if (excursion <= 0)
        return 0;
    return std::min(1.0, std::pow(excursion / left, exponent));
}

template <class Law>
void CloughModel<Law>::determineState() {
    // The history fields of the trial are read and scaled in place, so they must enter this method
    // with their committed values; only the strain may already be new.
    State& t = trial;
    const double increment = t.strain - committed.strain;
    t.tangent = t.unloadingStiffness;
    bool reversal = false;
    // Direction 0 means not yet loaded, 1 positive, 2 negative. A zero increment counts as
    // positive, so after negative loading it is a reversal.
    if (t.loadingDirection == 0) {
        t.loadingDirection = increment >= 0 ? 1 : 2;
    } else if (increment >= 0 && t.loadingDirection == 2) {
        t.loadingDirection = 1;
        reversal = true;
        degradeUnloadingStiffness(true);
    } else if (increment < 0 && t.loadingDirection == 1) {
        t.loadingDirection = 2;
        reversal = true;
        degradeUnloadingStiffness(false);
    }
    // A reversal must have set the new unloading stiffness and reloading start by now, since the
    // force is built from them. Deterioration comes last because it needs this force to see a
    // change of sign.
    loadToward(increment >= 0 ? 1 : -1, t.strain, reversal);
    deteriorate(increment);
}

template <class Law>
void CloughModel<Law>::reportStiffnessCapacity() const {
    notices.stiffnessCapacity.report(
        "Warning: ", Law::classType,
        "::SetTrial  : Maximum energy capacity has been reached for stiffness degradation\n\a");
}

/// At a reversal the unloading stiffness deteriorates with the energy dissipated since the last
/// deterioration event, and reloading towards the other side starts where unloading reaches zero.
template <class Law>
void CloughModel<Law>::degradeUnloadingStiffness(bool warn) {
    // `warn` is true for a turn to positive loading. Besides allowing the notices, it decides
    // below which side's reloading start is set.
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    if constexpr (Law::damageDriven) {
        // A negative value means that there is no stiffness damage model, and the stiffness stays
        // as it is.
        const double damage = static_cast<Law&>(*this).stiffnessDamage();
        if (damage >= 0)
            t.unloadingStiffness = (1 - damage) * t.savedUnloadingStiffness;
    } else {
        const double referenceK = derived.energyRefK;
        // The energy that unloading will give back does not count as dissipated. With a force of
        // 100, a stiffness of 50, excursion and total both 300 and a reference of 1200, 100 is
        // recoverable, 200 is dissipated and 1000 is left. Exponent 1 then gives a factor of 0.2.
        double elastic = c.stress * c.stress * 0.5 / t.unloadingStiffness;
        // The recoverable part is left out where subtracting it would make the excursion zero or
        // negative, or where the capacity is exceeded even with it.
        if (t.energyExcursion - elastic <= 0 || referenceK - (t.energyTotal - elastic) < 0)
            elastic = 0;
        const double left = referenceK - (t.energyTotal - elastic);
        if (warn && left <= 0 && referenceK != 0)
            reportStiffnessCapacity();
        if (p.gammaK != 0) {
            // The loss is taken from the stiffness saved at the last event, not from the present
            // one, so several reversals between two events do not compound it.
            t.unloadingStiffness =
                (1 - energyDeteriorationFactor(t.energyExcursion - elastic, left, p.cK)) *
                t.savedUnloadingStiffness;
            if (warn && t.unloadingStiffness <= t.hardeningRatioNeg * p.Ke)
                reportStiffnessCapacity();
        }
    }
    // A total loss leaves the least stiffness the law still names one, so that unloading keeps a
    // zero-force point and the energy of unloading a bound: with none, both are 0/0 or infinite.
    if (t.unloadingStiffness == 0)
        t.unloadingStiffness = totalStiffnessLoss;
    const double ku = t.unloadingStiffness;
    if (!Law::damageDriven && warn && ku <= totalStiffnessLoss)
        notices.stiffnessLoss.report("Warning: ", Law::classType,
                                     "::SetTrial  : Total stiffness loss\n\a");
    t.tangent = ku;

    // The unloading line reaches zero force here: from strain 3 and force 100 with stiffness 50,
    // at 1.
    const double zero = c.strain - c.stress / ku;
    if (warn) {
        // loadToward() takes a start within `tiny` of zero as none and follows the backbone. If
        // this side already has a peak other than its initial yield point, 1e-9 stands in, just
        // large enough for reloading to head for that peak.
        if (c.stress < 0)
            t.reloadStartPos =
                std::abs(t.peakDefPos - derived.yieldDefPos0) >= tiny && std::abs(zero) <= tiny
                    ? 1e-9
                    : zero;
        // When the reversal leaves the peak of the other side, that side's start is put beside
        // this one. Turning back before the force has changed sign then finds a start that belongs
        // to this unloading.
        if (std::abs(t.peakDefNeg - c.strain) <= tiny)
            t.reloadStartNeg = t.reloadStartPos + tiny;
    } else {
        // The same for a turn to negative loading, with the sides exchanged.
        if (c.stress > 0)
            t.reloadStartNeg =
                std::abs(t.peakDefNeg - derived.yieldDefNeg0) >= tiny && std::abs(zero) <= tiny
                    ? 1e-9
                    : zero;
        if (std::abs(t.peakDefPos - c.strain) <= tiny)
            t.reloadStartPos = t.reloadStartNeg - tiny;
    }
}

/// Loading toward side `sign` (-1 mirrors): along the backbone beyond the peak, elastically back
/// to where reloading starts, then toward the peak, through the break point where unloading last
/// left the other side's backbone.
template <class Law>
void CloughModel<Law>::loadToward(double sign, double x, bool reversal) {
    State& t = trial;
    const State& c = committed;
    const bool positive = sign > 0;
    double& peakDef = positive ? t.peakDefPos : t.peakDefNeg;
    double& breakDef = positive ? t.breakDefPos : t.breakDefNeg;
    double& breakForce = positive ? t.breakForcePos : t.breakForceNeg;
    const auto backbone = [&](double d) {
        return positive ? positiveCappedEnvelope(t.yieldStrengthPos, t.hardeningRatioPos,
                                                 parameters.CapSlope, t.capDefPos, d)
                        : negativeCappedEnvelope(t.yieldStrengthNeg, t.hardeningRatioNeg,
                                                 parameters.CapSlope, t.capDefNeg, d);
    };
    // The force on the unloading line through the committed point. It is the answer before the
    // reloading start and a limit after it.
    const double ku = t.unloadingStiffness;
    const double elastic = c.stress + ku * (x - c.strain);
    if (sign * x >= sign * peakDef) {
        const EnvelopePoint point = backbone(x);
        respond(point.force, point.tangent);
        peakDef = x;
        // Placing the break just beyond the new peak switches it off, because the test further
        // down accepts a break only short of the peak.
        breakDef = x + sign * tiny;
        breakForce = point.force;
        return;
    }
    const double start = positive ? t.reloadStartPos : t.reloadStartNeg;
    // No reloading start has been set yet, so first loading runs on the backbone. Written as a
    // negation, the test also takes this way for a NaN.
    if (!(std::abs(start) > tiny)) {
        const EnvelopePoint point = envelopeAt(x);
        return respond(point.force, point.tangent);
    }
    if (sign * x <= sign * start) {
        respond(elastic, ku);
        // A reversal off the other side's backbone makes the point it left that side's break.
        if (reversal && std::abs(ku - c.tangent) > tiny &&
            c.strain != (positive ? t.peakDefNeg : t.peakDefPos)) {
            (positive ? t.breakDefNeg : t.breakDefPos) = c.strain;
            (positive ? t.breakForceNeg : t.breakForcePos) = c.stress;
        }
        return;
    }
    // The force at the peak is read from the backbone again on each step, since deterioration may
    // have lowered the strength or moved the peak since it was reached.
    const double peakForce = backbone(peakDef).force;
    const double toPeak = peakForce / (peakDef - start);
    if (ku <= toPeak)
        reloadingStiffer.report(positive ? "Unloading stiffness < reloading stiff"
                                         : "Unloading stiffness < reloading stiff\n");
    double tangent = toPeak;
    double stress = toPeak * (x - start);
    // If the break coincides with the start, this division gives no usable slope, but the first
    // comparison below then fails and the value is not used.
    const double toBreak = breakForce / (breakDef - start);
    if (sign * start < sign * breakDef && sign * breakDef < sign * peakDef && toBreak > toPeak &&
        sign * breakForce < sign * peakForce) {
        // With the start at 1, the break at 4 with force 90 and the peak at 6 with force 100, the
        // straight slope is 20 and the slope to the break 30. At 2 the force is 30; at 5, past the
        // break, it is 90 + 5 = 95.
        if (sign * x >= sign * breakDef) {
            tangent = (peakForce - breakForce) / (peakDef - breakDef);
            stress = breakForce + tangent * (x - breakDef);
        } else {
            tangent = toBreak;
            stress = toBreak * (x - start);
        }
    }
    // Reloading may not pass the elastic line from the committed point. Where that line governs,
    // the tangent must be the unloading stiffness to match the force.
    stress = positive ? std::min(stress, elastic) : std::max(stress, elastic);
    respond(stress, std::abs(stress - elastic) < tiny ? ku : tangent);
}

/// The dissipated energy, and at an event (the force changes sign after the side of the previous
/// force went beyond its initial yield deformation) the deterioration of the side being loaded.
template <class Law>
void CloughModel<Law>::deteriorate(double increment) {
    State& t = trial;
    const State& c = committed;
    const double stress = t.stress;
    // A committed force of exactly zero gives no event, since the product must be negative. The
    // yield test looks at the side being left, while the damage goes to the side being entered.
    const bool event =
        stress * c.stress < 0 && ((c.stress > 0 && t.peakDefPos > derived.yieldDefPos0) ||
                                  (c.stress < 0 && t.peakDefNeg < derived.yieldDefNeg0));
    if constexpr (!Law::damageDriven) {
        // Trapezoidal work of the step, added to the committed sums so that repeated trials do not
        // count it twice.
        const double energy = (stress + c.stress) * 0.5 * increment;
        t.energyExcursion = c.energyExcursion + energy;
        t.energyTotal = c.energyTotal + energy;
    }
    if (!event)
        return;

    double betaS = 0, betaA = 0, betaD = 0;
    if constexpr (Law::damageDriven)
        static_cast<Law&>(*this).eventDamage(betaS, betaA, betaD);
    else
        energyDamage(betaS, betaA, betaD);
    // The saved stiffness becomes the base for reversals until the next event. The excursion may
    // be cleared only now, because energyDamage() has just read it. The force of this step is not
    // recomputed; the damage shows from the next step on.
    t.savedUnloadingStiffness = t.unloadingStiffness;
    t.energyExcursion = 0;
    applyDamage(increment, betaS, betaA, betaD);
}

/// The deterioration of an event from the energy dissipated since the last one.
template <class Law>
void CloughModel<Law>::energyDamage(double& betaS, double& betaA, double& betaD) {
    State& t = trial;
    const Parameters& p = parameters;
    const double total = t.energyTotal;
    const double excursion = t.energyExcursion;
    const Derived& d = derived;
    // One exhausted mode is enough for this notice. Modes that are switched off have a reference
    // of 0 and are passed over.
    for (const double reference : {d.energyRefS, d.energyRefK, d.energyRefA, d.energyRefD})
        if (reference != 0 && reference <= total) {
            notices.energyCapacity.report("Total Energy greater than capacity\n");
            break;
        }
    const auto factor = [&](double gamma, double reference, double exponent, const char* loss,
                            const Notice& notice) {
        // This test must come before the factor: a mode that is off has a reference of 0, which
        // would otherwise read as used-up capacity and give a total loss.
        if (gamma == 0)
            return 0.0;
        const double beta = energyDeteriorationFactor(excursion, reference - total, exponent);
        if (beta < 1)
            return beta;
        notice.report("Warning: ", Law::classType, "::SetTrial  : ", loss, "\n\a");
        return 1.0;
    };
    betaS = factor(p.gammaS, d.energyRefS, p.cS, "Total Strength loss", notices.strengthLoss);
    betaA = factor(p.gammaA, d.energyRefA, p.cA, "Total accelerated stiffness loss",
                   notices.acceleratedLoss);
    betaD = factor(p.gammaD, d.energyRefD, p.cD, "Total capping loss", notices.cappingLoss);
}

/// Strength, hardening, reloading target and cap of the side now loaded lose their shares.
template <class Law>
void CloughModel<Law>::applyDamage(double increment, double betaS, double betaA, double betaD) {
    State& t = trial;
    const Parameters& p = parameters;

    // Only the side that the increment points to is changed; the other keeps its values until an
    // event toward it.
    const double capSlope = p.Ke * p.CapSlope;
    if (increment >= 0) {
        t.yieldStrengthPos *= 1 - betaS;
        t.hardeningRatioPos *= 1 - betaS;
        // Moving the target outward softens reloading: with a factor of 0.25 a peak at 4 becomes
        // 5, and the line toward it gets flatter.
        t.peakDefPos *= 1 + betaA;
        t.capInterceptPos *= 1 - betaD;
        // The cap is where the lowered capping line meets the elastic or the hardening line,
        // whichever is farther out; the elastic one governs when the cap falls before yield. With
        // Ke = 100, strength 100, ratio 0.1 and capping slope -10, an intercept of 190 puts it at
        // 100 / 20 = 5, and one of 171 at 81 / 20 = 4.05.
        t.capDefPos = std::max(
            t.capInterceptPos / (p.Ke - capSlope),
            (t.yieldStrengthPos * t.hardeningRatioPos + t.capInterceptPos - t.yieldStrengthPos) /
                (p.Ke * t.hardeningRatioPos - capSlope));
    } else {
        t.yieldStrengthNeg *= 1 - betaS;
        t.hardeningRatioNeg *= 1 - betaS;
        t.peakDefNeg *= 1 + betaA;
        t.capInterceptNeg *= 1 - betaD;
        // On the negative side farther out means smaller, hence the minimum.
        t.capDefNeg = std::min(
            t.capInterceptNeg / (p.Ke - capSlope),
            (t.yieldStrengthNeg * t.hardeningRatioNeg + t.capInterceptNeg - t.yieldStrengthNeg) /
                (p.Ke * t.hardeningRatioNeg - capSlope));
    }
}

template <class Law>
void CloughModel<Law>::Print(VLM_Stream& stream, int) {
    stream << Law::printLabel << getTag() << "\n";
    stream << "D : " << trial.strain << "\n";
    stream << "F : " << trial.stress << "\n";
    stream << "EK: " << trial.tangent << "\n";
    stream << "\n";
}

// The parameters, the committed state and, after the documented positions, the tag.
template <class Law>
int CloughModel<Law>::transfer(Transfer& io) {
    if (const int result = io.vector(getDbTag(), parameters, committed, tagField()); result < 0)
        return io.fail(
            io.sending() ? result : -1,
            (std::string(Law::classType) + "::sendSelf() - failed to send data\n").c_str(),
            (std::string(Law::classType) + "::recvSelf() - failed to receive data\n").c_str());
    // The derived values are not part of the record, so they are computed again from the received
    // parameters, and the trial starts from the received state.
    if (io.receiving()) {
        derive();
        trial = committed;
        receipt.received();
    }
    return 0;
}

// Refuses both directions with -1; the direction only changes the name in the message.
int CloughHenry::transfer(Transfer& io) {
    return fail(-1, "CloughHenry::", io.pick("sendSelf", "recvSelf"),
                "() - its state is not transmitted\n");
}

CloughDamage::CloughDamage(int tag, const Vector& parameters, Models models)
    : CloughModel(tag,
                  [&parameters] {
                      // A short input is reported but still accepted as far as it goes. The copy
                      // stops at 8 values or at the end of the input, and the vector passed on has
                      // the full length that the base class demands.
                      if (parameters.Size() < 8)
                          report("Error: CloughDamage(): inputParam, size <8\n\a");
                      Vector all(CloughParameters::count);
                      for (int i = 0; i < 8 && i < parameters.Size(); ++i)
                          all(i) = parameters(i);
                      return all;
                  }()),
      models(std::move(models)) {
    // While the base class was being constructed, its own revertToStart() ran, not this class's,
    // and the damage models did not exist yet. This call resets them as well.
    revertToStart();
}

void DegradingDamageModels::revertToStart() {
    // Each of the four models is optional, and an empty one is skipped.
    for (DamageModel* model : {strength.get(), stiffness.get(), accelerated.get(), capping.get()})
        if (model)
            model->revertToStart();
}

// Feeds the accepted strain and force to each model and commits it. `data` is a buffer of the
// caller with room for at least three values, and its contents are overwritten.
void DegradingDamageModels::commit(Vector& data, double strain, double stress,
                                   double unloadingStiffness) {
    data(0) = strain;
    data(1) = stress;
    data(2) = unloadingStiffness;
    if (stiffness) {
        stiffness->setTrial(data);
        stiffness->commitState();
    }
    // Only the stiffness model gets the unloading stiffness. The others get 0 in its place, so
    // this must follow the stiffness commit.
    data(2) = 0;
    for (DamageModel* model : {strength.get(), accelerated.get(), capping.get()})
        if (model) {
            model->setTrial(data);
            model->commitState();
        }
}

// -1 tells the caller that no model is present, while 0 would mean a model without damage. At 1
// the caller's stiffness comes out as 0, which it then replaces with its smallest allowed value.
double DegradingDamageModels::stiffnessDamage() {
    if (!stiffness)
        return -1;
    const double damage = stiffness->getDamage();
    if (damage < 1)
        return damage;
    stiffnessLost.report("Total loss for stiffness degradation\n");
    return 1;
}

// The member pointer chooses which measure of the models is read, so one routine can serve laws
// that ask for different ones. A mode without a model loses nothing, and a damage of 1 or more is
// reported and held at 1.
void DegradingDamageModels::eventDamage(double (DamageModel::*damageOf)(), double& strengthLoss,
                                        double& acceleratedLoss, double& cappingLoss) {
    const auto lossOf = [damageOf](DamageModel* model, const char* loss, const Notice& notice) {
        if (!model)
            return 0.0;
        const double damage = (model->*damageOf)();
        if (damage < 1)
            return damage;
        notice.report("Total loss for ", loss, " degradation\n");
        return 1.0;
    };
    strengthLoss = lossOf(strength.get(), "strength", strengthLost);
    acceleratedLoss = lossOf(accelerated.get(), "accelerated stiffness", acceleratedLost);
    cappingLoss = lossOf(capping.get(), "capping", cappingLost);
}

int CloughDamage::revertToStart() {
    CloughModel::revertToStart();
    models.revertToStart();
    return 0;
}

// The damage models advance only here, so the damage read during trial steps is that of the last
// commit, however many trials are made.
int CloughDamage::commitState() {
    committed = trial;
    models.commit(damageData, committed.strain, committed.stress, committed.unloadingStiffness);
    return 0;
}

// An abandoned trial leaves the committed state and the damage models as they are.
int CloughDamage::revertToLastCommit() {
    trial = committed;
    return 0;
}

double CloughDamage::stiffnessDamage() {
    return models.stiffnessDamage();
}

void CloughDamage::eventDamage(double& strength, double& accelerated, double& capping) {
    models.eventDamage(&DamageModel::getDamage, strength, accelerated, capping);
}

// Fails in both directions, since the record of the base class would leave out the damage models.
int CloughDamage::transfer(Transfer& io) {
    return fail(-1, "CloughDamage::", io.pick("sendSelf", "recvSelf"),
                "() - the damage models it holds cannot be transmitted\n");
}

// The template bodies are defined in this source, so other sources can link only against the laws
// instantiated here. A further law needs its own line.
template class CloughModel<Clough>;
template class CloughModel<CloughHenry>;
template class CloughModel<CloughDamage>;

} // namespace velmora
