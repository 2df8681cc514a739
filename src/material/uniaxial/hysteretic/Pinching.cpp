/*
 * Computes the force and tangent of a peak-oriented pinching law from the strain increment since
 * the last commit, with deterioration driven by energy or by damage models. A trial runs in a
 * fixed order: determineState detects a reversal and resets the unloading stiffness and the
 * reloading start, loadToward finds the force, and deteriorate then weakens the side being loaded
 * if the force has just changed sign. These steps share the trial state, whose current yield
 * forces, hardening ratios and cap points feed the envelopes. They also rely on the yield
 * deformations and energy capacities from derive, which therefore has to run first.
 */
#include "material/uniaxial/hysteretic/Pinching.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/hysteretic/Clough.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Tells a real reloading start from 0, which means there is none, and serves as the closeness
// tolerance for strains and forces.
constexpr double tiny = 1e-10;

/// Reads the first `count` parameters, the others staying 0, and reports each value out of range;
/// a hardening ratio equal to the capping one, which leaves the capping point undefined, fails
/// the command.
template <class Law>
PinchingParameters checkedParameters(const Vector& values, int count) {
    const char* name = Law::classType;
    PinchingParameters p;
    int index = 0;
    // The fields are filled in the order fields() ties them. The assignment precedes the increment
    // in the comma expression, so the first field takes values(0); with a count of 11 the last one
    // read is kappad, and the gammas and exponents stay 0.
    std::apply(
        [&](auto&... field) {
            ((field = index < count && index < values.Size() ? values(index) : 0, ++index), ...);
        },
        p.fields());
    const auto check = [name](bool bad, const char* line) {
        if (bad)
            report("Error: ", name, "::", name, "  : ", line, "\n\a");
    };
    // The damage-driven law stops reading before the gammas and exponents, so it has none to
    // check.
    if (!Law::damageDriven) {
        check(p.gammaS < 0 || p.gammaK < 0 || p.gammaA < 0 || p.gammaD < 0,
              "All gamma values must be >= 0");
        check(p.cS < 0 || p.cK < 0 || p.cA < 0 || p.cD < 0, "All 'c' values must be >= 0");
    }
    check(p.alfaCap > 0, "CapSlope must be < 0");
    check(p.Resfac < 0 || p.Resfac > 1, "Residual must be > 0 and <= 1");
    check(p.kappad < 0 || p.kappad > 1, "kappad (dev. point)must be > 0 and <= 1");
    check(p.alfa > 0.8 || p.alfa < -0.8, "alpha must be < 0.8 and > -0.8");
    // Equal ratios make the hardening and capping lines parallel, and the divisor that locates
    // their meeting in deteriorate would be zero.
    if (p.alfa == p.alfaCap)
        fatalError("Error: ", name, "::", name,
                   "  : Error: alpha Hard. can not be equal to alphaCap\n\a");
    return p;
}

} // namespace

template <class Law>
PinchingModel<Law>::PinchingModel(int tag, PinchingParameters parameters)
    : Base(tag, std::move(parameters)) {
    // The qualified call stays within this class: the members of a derived law, such as the damage
    // models, are not constructed yet.
    PinchingModel::revertToStart();
}

template <class Law>
void PinchingModel<Law>::derive() {
    const Parameters& p = parameters;
    dyPos = p.fyieldPos / p.elstk;
    dyNeg = p.fyieldNeg / p.elstk;
    // The capacities are multiples of the yield force times the yield deformation, taken from the
    // positive side for both directions. With elstk 100, fyieldPos 10 and gammaS 50, dyPos is 0.1,
    // the energy 1 and EtS 50.
    const double energy = p.fyieldPos * dyPos;
    EtS = p.gammaS * energy;
    EtK = p.gammaK * energy;
    EtA = p.gammaA * energy;
    EtD = p.gammaD * energy;
    // The force at which the capping line, extended back, crosses zero deformation. With elstk
    // 100, yield at 10, alfa 0.1, alfaCap -0.1 and capDispPos 0.5, the hardening line reaches 14
    // at the cap, and 14 + 10 * 0.5 gives 19. Lowering this one number shifts the whole capping
    // line.
    capRefPos0 = (p.capDispPos - dyPos) * p.alfa * p.elstk + p.fyieldPos -
                 p.elstk * p.alfaCap * p.capDispPos;
    capRefNeg0 = (p.capDispNeg - dyNeg) * p.alfa * p.elstk + p.fyieldNeg -
                 p.elstk * p.alfaCap * p.capDispNeg;
}

template <class Law>
int PinchingModel<Law>::revertToStart() {
    // The yield deformations have to be derived first, because the starting peaks are set from
    // them.
    derive();
    const Parameters& p = parameters;
    State start;
    start.tangent = start.kUnload = start.kUnloadRef = p.elstk;
    // The peaks start at yield, not at 0, so the stiffness from peak to peak starts as elstk: from
    // -10 at -0.1 to 10 at 0.1 it is 20 / 0.2 = 100. The reloading starts stay 0, which keeps
    // loading on the backbone until a reversal sets them.
    start.dMax = start.dMaxTarget = dyPos;
    start.dMin = start.dMinTarget = dyNeg;
    start.fyPos = start.fMax = p.fyieldPos;
    start.fyNeg = start.fMin = p.fyieldNeg;
    start.capPos = p.capDispPos;
    start.capNeg = p.capDispNeg;
    start.alfaPos = start.alfaNeg = p.alfa;
    start.capRefPos = capRefPos0;
    start.capRefNeg = capRefNeg0;
    committed = trial = start;
    return 0;
}

// Takes the deteriorated yield force, hardening ratio and cap point from the trial state, so a
// call after an event sees the weakened backbone. The tangent pointer may be null where the force
// alone is wanted.
template <class Law>
double PinchingModel<Law>::positiveEnvelope(double d, double* tangent) const {
    const Parameters& p = parameters;
    const CappedEnvelopePoint point = positiveCappedEnvelope(
        p.elstk, p.Resfac, p.fyieldPos, trial.fyPos, trial.alfaPos, p.alfaCap, trial.capPos, d);
    if (tangent)
        *tangent = point.tangent;
    return point.force;
}

// Reads the negative side's own deteriorated values, so the two sides can weaken by different
// amounts.
template <class Law>
double PinchingModel<Law>::negativeEnvelope(double d, double* tangent) const {
    const Parameters& p = parameters;
    const CappedEnvelopePoint point = negativeCappedEnvelope(
        p.elstk, p.Resfac, p.fyieldNeg, trial.fyNeg, trial.alfaNeg, p.alfaCap, trial.capNeg, d);
    if (tangent)
        *tangent = point.tangent;
    return point.force;
}

template <class Law>
int PinchingModel<Law>::determineState() {
    State& t = trial;
    const double increment = t.strain - committed.strain;
    t.tangent = t.kUnload;
    // This member lies outside the state that a commit or revert copies, so it is cleared here;
    // otherwise energyDamage could report the reversal of an earlier trial.
    betaK = 0;
    // The first trial just picks a direction, as there is no reversal to degrade for. A zero
    // increment counts as positive loading.
    if (t.loadDir == 0) {
        t.loadDir = increment >= 0 ? 1 : 2;
    } else if (increment >= 0 && t.loadDir == 2) {
        t.loadDir = 1;
        degradeUnloadingStiffness();
    } else if (increment < 0 && t.loadDir == 1) {
        t.loadDir = 2;
        degradeUnloadingStiffness();
        // With the unloading stiffness all lost the step ends where the last one did.
        if (t.kUnload <= 1e-7) {
            trial = committed;
            return 0;
        }
    }
    loadToward(increment >= 0 ? 1 : -1, t.strain);
    // Has to follow loadToward, since it compares the new force with the committed one. What it
    // weakens leaves the force already set for this trial alone.
    deteriorate(increment);
    return 0;
}

/// At a reversal the unloading stiffness deteriorates, but not below the stiffness from peak to
/// peak, and reloading towards the other side starts where unloading reaches zero force.
template <class Law>
void PinchingModel<Law>::degradeUnloadingStiffness() {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    const double peakToPeak = (t.fMax - t.fMin) / (t.dMaxTarget - t.dMinTarget);
    if constexpr (Law::damageDriven) {
        // The damage reduces the initial stiffness, not the current one: 0.3 on an elstk of 100
        // leaves 70, or peakToPeak if that is larger. A negative value means there is no stiffness
        // model, and kUnload stays as it is.
        const double damage = static_cast<Law&>(*this).stiffnessDamage();
        if (damage >= 0)
            t.kUnload = std::max((1 - damage) * p.elstk, peakToPeak);
    } else {
        // The elastic energy still to be recovered at the reversal, which is not dissipated: a
        // force of 10 at a stiffness of 100 holds 0.5. It uses kUnload before the reduction below.
        double elastic = c.stress * 0.5 * c.stress / t.kUnload;
        // Where taking off the elastic part would make the ratio of spent to remaining energy
        // negative, as with 0.3 - 0.5 against a positive remainder, the full energies are used.
        if ((t.energyExcursion - elastic) / (EtK - (t.energyTotal - elastic)) < 0)
            elastic = 0;
        if (p.gammaK != 0) {
            betaK = energyDeteriorationFactor(t.energyExcursion - elastic,
                                              EtK - (t.energyTotal - elastic), p.cK);
            // The reduction starts from the stiffness recorded at the last event, so several
            // reversals within one excursion do not compound.
            t.kUnload = std::max((1 - betaK) * t.kUnloadRef, peakToPeak);
        }
    }
    const double ku = t.kUnload;
    t.tangent = ku;
    // Where the unloading line meets zero force: from 14 at strain 0.5 with a stiffness of 100, at
    // 0.36.
    const double zero = c.strain - c.stress / ku;
    if (t.loadDir == 1) {
        // The start moves only if the reversal leaves a force of the opposite side; a turn during
        // unloading keeps the earlier one. Once the target is beyond yield, a start that falls on
        // 0 becomes 1e-9, just above tiny, because loadToward would read 0 as no start and return
        // to the backbone.
        if (c.stress < 0)
            t.zeroPos =
                std::abs(t.dMaxTarget - dyPos) >= tiny && std::abs(zero) <= tiny ? 1e-9 : zero;
        // For a reversal at the target peak itself, the start back toward that peak is put right
        // beside the one for the new direction.
        if (std::abs(t.dMinTarget - c.strain) <= tiny)
            t.zeroNeg = t.zeroPos + tiny;
    } else {
        if (c.stress > 0)
            t.zeroNeg =
                std::abs(t.dMinTarget - dyNeg) >= tiny && std::abs(zero) <= tiny ? 1e-9 : zero;
        if (std::abs(t.dMaxTarget - c.strain) <= tiny)
            t.zeroPos = t.zeroNeg - tiny;
    }
}

/// Loading toward side `sign` (-1 mirrors): along the backbone beyond the target peak,
/// elastically back to where reloading starts, then pinched toward the peak through the break
/// point.
template <class Law>
void PinchingModel<Law>::loadToward(double sign, double x) {
    State& t = trial;
    const State& c = committed;
    const bool positive = sign > 0;
    const auto envelope = [&](double d, double* tangent) {
        return positive ? positiveEnvelope(d, tangent) : negativeEnvelope(d, tangent);
    };
    // These references write through to the trial state, so the mirrored side needs no second copy
    // of the logic. Multiplying both sides of a comparison by sign turns it round for negative
    // loading.
    double& peakDef = positive ? t.dMax : t.dMin;
    double& target = positive ? t.dMaxTarget : t.dMinTarget;
    double& peakForce = positive ? t.fMax : t.fMin;
    const double ku = t.kUnload;
    const double unloading = c.stress + ku * (x - c.strain);
    double k = 0;
    // At or beyond the target the backbone governs, and the point reached becomes both the peak
    // and the target, dropping any enlargement between them.
    if (sign * x >= sign * target) {
        const double f = envelope(x, &k);
        respond(f, k);
        peakDef = target = x;
        peakForce = f;
        return;
    }
    const double zero = positive ? t.zeroPos : t.zeroNeg;
    // Without a reloading start there has been no unloading to pinch from, so the backbone of the
    // side on which x lies is followed.
    if (!(std::abs(zero) > tiny)) {
        const double f = x > 0 ? positiveEnvelope(x, &k) : negativeEnvelope(x, &k);
        return respond(f, k);
    }
    if (sign * x < sign * zero)
        return respond(unloading, ku);
    const double peak = target;
    // The peak force is evaluated anew, because the backbone may have weakened since the peak was
    // reached.
    peakForce = envelope(peak, nullptr);
    // The pinching line aims from the reloading start at a fraction of the peak force. With a
    // start of -0.2, a peak of 14 at 0.5 and fpPos 0.5, the slope is 7 / 0.7 = 10. With kappad 0.5
    // and ku 100 the break lies at 0.5 * (0.5 - 0.14) = 0.18, where the force is 3.8; from there
    // the slope to the peak is 10.2 / 0.32, about 31.9.
    const double kPinch =
        peakForce * (positive ? parameters.fpPos : parameters.fpNeg) / (peak - zero);
    const double dBreak = parameters.kappad * (peak - peakForce / ku);
    const double fBreak = (dBreak - zero) * kPinch;
    double f = 0;
    // A break point that lies before the reloading start cannot be reached, so a single line runs
    // from the start to the peak.
    if (sign * dBreak >= sign * zero) {
        if (sign * x < sign * dBreak) {
            k = kPinch;
            f = (x - zero) * kPinch;
        } else {
            k = (peakForce - fBreak) / (peak - dBreak);
            f = fBreak + (x - dBreak) * k;
        }
    } else {
        k = peakForce / (peak - zero);
        f = (x - zero) * k;
    }
    // The elastic line from the committed point bounds the force, so a turn back in the middle of
    // reloading climbs at ku until it meets the reloading path. The tangent is ku while that bound
    // governs.
    f = positive ? std::min(f, unloading) : std::max(f, unloading);
    respond(f, std::abs(f - unloading) < tiny ? ku : k);
}

/// The deterioration of an event from the energy dissipated since the last one.
template <class Law>
void PinchingModel<Law>::energyDamage(double& betaS, double& betaA, double& betaD) {
    const State& t = trial;
    const Parameters& p = parameters;
    // A zero capacity means that kind of deterioration is switched off, so it cannot be exhausted.
    // One report covers the four capacities.
    for (const double capacity : {EtS, EtK, EtA, EtD})
        if (capacity != 0 && capacity <= t.energyTotal) {
            energyCapacity.report("Total Energy greater than capacity\n");
            break;
        }
    // A zero gamma returns before the capacity is used. The total already contains the current
    // excursion, because deteriorate updates both energies first.
    const auto beta = [&](double gamma, double capacity, double exponent) {
        return gamma == 0 ? 0.0
                          : energyDeteriorationFactor(t.energyExcursion, capacity - t.energyTotal,
                                                      exponent);
    };
    betaS = beta(p.gammaS, EtS, p.cS);
    betaA = beta(p.gammaA, EtA, p.cA);
    betaD = beta(p.gammaD, EtD, p.cD);
    if (betaS >= 1 || betaK >= 1 || betaA >= 1)
        betaOverOne.report("Beta greater than one\n");
}

/// The dissipated energy, and at an event (the force changes sign after the side of the previous
/// force went beyond its initial yield deformation) the deterioration of the side being loaded:
/// of its current values for the energy-driven law, of its initial ones for the damage-driven one.
template <class Law>
void PinchingModel<Law>::deteriorate(double increment) {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    if constexpr (!Law::damageDriven) {
        // The trapezoid under the step: forces of 4 and 6 over an increment of 0.1 add 0.5. Adding
        // to the committed energies, not the trial ones, keeps repeated trials of a step from
        // piling up.
        const double energy = (t.stress + c.stress) * 0.5 * increment;
        t.energyExcursion = c.energyExcursion + energy;
        t.energyTotal = c.energyTotal + energy;
    }
    const bool event = t.stress * c.stress < 0 && ((c.stress > 0 && t.dMaxTarget > dyPos) ||
                                                   (c.stress < 0 && t.dMinTarget < dyNeg));
    if (!event)
        return;

    const bool positive = increment >= 0;
    double betaS = 0, betaA = 0, betaD = 0;
    if constexpr (Law::damageDriven)
        static_cast<Law&>(*this).eventDamage(positive, betaS, betaA, betaD);
    else
        energyDamage(betaS, betaA, betaD);
    // The next excursion starts here: its stiffness reductions are measured from the present
    // kUnload and its energy from zero.
    t.kUnloadRef = t.kUnload;
    t.energyExcursion = 0;

    const double capSlope = p.elstk * p.alfaCap;
    if (positive) {
        // Damage is cumulative and applies to the initial values: 0.1 and then 0.2 take a yield
        // force of 10 to 9 and then 8. Energy factors belong to single excursions and compound:
        // 0.1 twice gives 9 and then 8.1. For the same reason the damage-driven law leaves dMax
        // alone and enlarges just the target.
        if constexpr (Law::damageDriven) {
            t.fyPos = p.fyieldPos * (1 - betaS);
            t.alfaPos = p.alfa * (1 - betaS);
            t.capRefPos = capRefPos0 * (1 - betaD);
            t.dMaxTarget = (1 + betaA) * t.dMax;
        } else {
            t.fyPos *= 1 - betaS;
            t.alfaPos *= 1 - betaS;
            t.capRefPos *= 1 - betaD;
            t.dMax = t.dMaxTarget = t.dMax * (1 + betaA);
        }
        // The capping line is intersected with the elastic line and with the hardening line, and
        // the farther point is the cap. With capRefPos 19, capSlope -10, elstk 100, fyPos 10 and
        // alfaPos 0.1 these are 19 / 110 = 0.17 and 10 / 20 = 0.5, so the cap is at 0.5; lowering
        // capRefPos to 17.1 brings it to 8.1 / 20 = 0.405.
        t.capPos = std::max(t.capRefPos / (p.elstk - capSlope),
                            (t.fyPos * t.alfaPos + t.capRefPos - t.fyPos) /
                                (p.elstk * t.alfaPos - capSlope));
    } else {
        if constexpr (Law::damageDriven) {
            t.fyNeg = p.fyieldNeg * (1 - betaS);
            t.alfaNeg = p.alfa * (1 - betaS);
            t.capRefNeg = capRefNeg0 * (1 - betaD);
            t.dMinTarget = (1 + betaA) * t.dMin;
        } else {
            t.fyNeg *= 1 - betaS;
            t.alfaNeg *= 1 - betaS;
            t.capRefNeg *= 1 - betaD;
            t.dMin = t.dMinTarget = t.dMin * (1 + betaA);
        }
        // On the negative side the farther meeting point is the smaller number, hence the minimum.
        t.capNeg = std::min(t.capRefNeg / (p.elstk - capSlope),
                            (t.fyNeg * t.alfaNeg + t.capRefNeg - t.fyNeg) /
                                (p.elstk * t.alfaNeg - capSlope));
    }
}

template <class Law>
void PinchingModel<Law>::Print(VLM_Stream& stream, int) {
    stream << Law::classType << " Tag: " << getTag() << "\n";
    stream << "D : " << trial.strain << "\n";
    stream << "F : " << trial.stress << "\n";
    stream << "EK: " << trial.tangent << "\n";
    stream << "Input Parameters:\n";
    stream << "\n";
}

// Sending and receiving both end in the failure; the direction just selects the function name in
// the message.
template <class Law>
int PinchingModel<Law>::transfer(Transfer& io) {
    return fail(-1, Law::classType, io.pick("::sendSelf", "::recvSelf"),
                "() - its state is not transmitted\n");
}

// The check sits in a lambda within the base initializer, so it runs before the vector is read.
// Entries past the nineteenth are ignored.
Pinching::Pinching(int tag, const Vector& parameters)
    : PinchingModel(tag, [&parameters] {
          if (parameters.Size() < PinchingParameters::count)
              fatalError("Error: Pinching(): inputParam, size <19\n");
          return checkedParameters<Pinching>(parameters, PinchingParameters::count);
      }()) {}

PinchingDamage::PinchingDamage(int tag, const Vector& parameters, Models models)
    : PinchingModel(tag,
                    [&parameters] {
                        if (parameters.Size() < 11)
                            report("Error: PinchingDamage(): inputParam, size <11\n\a");
                        return checkedParameters<PinchingDamage>(parameters, 11);
                    }()),
      models(std::move(models)) {
    // The base constructor has reset the law's own state alone; this call also reaches the models,
    // which exist by now.
    revertToStart();
}

int PinchingDamage::revertToStart() {
    PinchingModel::revertToStart();
    models.revertToStart();
    return 0;
}

// The trial is committed first, because the models are handed the committed strain, force and
// unloading stiffness. Trials that are not committed hand them nothing.
int PinchingDamage::commitState() {
    committed = trial;
    models.commit(damageData, committed.strain, committed.stress, committed.kUnload);
    return 0;
}

double PinchingDamage::stiffnessDamage() {
    return models.stiffnessDamage();
}

// The side is chosen by passing the matching member function of DamageModel, so one call serves
// both directions.
void PinchingDamage::eventDamage(bool positive, double& strength, double& accelerated,
                                 double& capping) {
    models.eventDamage(positive ? &DamageModel::getPositiveDamage : &DamageModel::getNegativeDamage,
                       strength, accelerated, capping);
}

// The template's member functions are defined in this file, so both laws are instantiated here for
// other code to link against. A further law class would need its own line.
template class PinchingModel<Pinching>;
template class PinchingModel<PinchingDamage>;

} // namespace velmora
