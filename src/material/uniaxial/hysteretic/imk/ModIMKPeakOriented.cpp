/*
 * Follows a peak-oriented hysteretic spring one strain step at a time, working on a trial state
 * that `commitState` copies to the committed one. `determineState` drives each step in a fixed
 * order: `reverse` handles a change of direction, `loadingStress` finds the force and tangent, and
 * `deteriorate` books the energy and weakens the side being loaded once a half cycle ends. Each
 * stage reads what the earlier ones left in the trial state, while the committed state supplies
 * the point the step starts from. The backbone itself is evaluated by `ImkBackbone`, rebuilt from
 * the trial state whenever it is needed.
 */
#include "material/uniaxial/hysteretic/imk/ModIMKPeakOriented.h"

#include "core/Information.h"
#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// An absolute tolerance, used alike for deformations, stiffnesses and stresses, and also as the
// small offset that keeps two deformations apart.
constexpr double tiny = 1e-10;

} // namespace

ModIMKPeakOriented::ModIMKPeakOriented(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    revertToStart();
}

// Derives every starting quantity from the parameters, in dependency order: stiffness, hardening,
// capping point, cap slope, then intercept. It leaves the strain, the loading direction and
// `tangentCopy` alone, because `determineState` also calls it on a trial state in use and sets the
// last two itself.
void ModIMKPeakOriented::setStartValues(State& s) const {
    const Parameters& p = parameters;
    const StiffnessAmplification n = amplification();
    // The spring is stiffer than the member, so ratios must be converted too. With `Ke` 100,
    // `nFactor` 10 and `alfaPos` 0.05, the stiffness is 1100, the ratio 0.05 / 10.5 = 0.00476 and
    // the post-yield stiffness 5.24.
    const double kel = (1 + p.nFactor) * p.Ke;
    s.elasticStiffness = s.unloadingStiffness = s.savedUnloadingStiffness = s.tangent = kel;
    s.stiffnessFactor = 1;
    s.hardeningRatioPos = n.modify(p.alfaPos);
    s.hardeningRatioNeg = n.modify(p.alfaNeg);
    s.postYieldStiffnessPos = kel * s.hardeningRatioPos;
    s.postYieldStiffnessNeg = kel * s.hardeningRatioNeg;
    s.yieldStrengthPos = s.peakForcePos = s.breakForcePos = p.My_pos;
    s.yieldStrengthNeg = s.peakForceNeg = s.breakForceNeg = p.My_neg;
    s.peakDefPos = s.breakDefPos = p.My_pos / kel;
    s.peakDefNeg = s.breakDefNeg = p.My_neg / kel;
    // Both sides draw on the same references, all scaled by the positive yield strength. A zero
    // capacity makes its reference 0, which the later tests read as that mode being off.
    s.energyRefS = p.My_pos * p.Ls;
    s.energyRefD = p.My_pos * p.Ld;
    s.energyRefA = p.My_pos * p.La;
    s.energyRefK = 2 * p.Lk * p.My_pos;
    s.capDefPos = p.My_pos / kel + p.thetaPpos;
    s.capStrengthPos = p.My_pos + s.postYieldStiffnessPos * p.thetaPpos;
    s.capDefNeg = p.My_neg / kel - p.thetaPneg;
    s.capStrengthNeg = p.My_neg - s.postYieldStiffnessNeg * p.thetaPneg;
    // Divided by the stiffness of the member, not the spring's.
    s.capSlopeRatioPos = n.modify(-s.capStrengthPos / (p.Ke * p.thetaPCpos));
    s.capSlopeRatioNeg = n.modify(s.capStrengthNeg / (p.Ke * p.thetaPCneg));
    // Extends the post-capping line back to zero deformation: strength 12 at 0.3 with slope -20
    // gives 12 + 6 = 18. Deterioration later scales this intercept and leaves the slope as it is.
    s.capInterceptPos = s.capStrengthPos - kel * s.capSlopeRatioPos * s.capDefPos;
    s.capInterceptNeg = s.capStrengthNeg - kel * s.capSlopeRatioNeg * s.capDefNeg;
    s.stress = s.workTangent = 0;
    s.energyExcursion = s.energyTotal = s.elasticEnergy = 0;
    s.reloadStartPos = s.reloadStartNeg = 0;
    s.failed = s.excursionFlag = 0;
    s.firstExcursion = 1;
}

// Clearing `lastCommit` disables the repeated-strain shortcut in `determineState`, and a loading
// direction of 0 marks the next step as the first.
int ModIMKPeakOriented::revertToStart() {
    State start;
    setStartValues(start);
    start.tangentCopy = 0;
    start.strain = 0;
    start.loadingDirection = 0;
    committed = trial = start;
    lastCommit = {};
    return 0;
}

int ModIMKPeakOriented::commitState() {
    committed = trial;
    lastCommit.record(trial);
    return 0;
}

// The values follow the field order of `ImkBackbone`. Strength, hardening and cap are the
// deteriorated trial values, but the residual strength is a fraction of the original `My_pos`, so
// it does not shrink as the yield strength does.
ImkBackbone ModIMKPeakOriented::positiveBackbone() const {
    const State& t = trial;
    return {1,
            t.yieldStrengthPos,
            t.hardeningRatioPos,
            t.capSlopeRatioPos,
            t.capDefPos,
            t.elasticStiffness,
            parameters.My_pos,
            parameters.ResfacPos,
            parameters.fracDispPos};
}

// `My_neg` already carries its minus sign, whereas `fracDispNeg` is a magnitude and is negated
// here.
ImkBackbone ModIMKPeakOriented::negativeBackbone() const {
    const State& t = trial;
    return {-1,
            t.yieldStrengthNeg,
            t.hardeningRatioNeg,
            t.capSlopeRatioNeg,
            t.capDefNeg,
            t.elasticStiffness,
            parameters.My_neg,
            parameters.ResfacNeg,
            -parameters.fracDispNeg};
}

// Leaves `workTangent` untouched, so `deteriorate` can evaluate a backbone after the step's
// tangent has been settled. `failed` is only ever set here, not cleared.
double ModIMKPeakOriented::envelopeForce(const ImkBackbone& backbone, double& def) {
    const ImkBackbone::Result result = backbone.at(def);
    residualDef = result.residualDef;
    if (result.fractured)
        trial.failed = 1;
    return result.force;
}

double ModIMKPeakOriented::envelope(const ImkBackbone& backbone, double& def) {
    const ImkBackbone::Result result = backbone.at(def);
    residualDef = result.residualDef;
    if (result.fractured)
        trial.failed = 1;
    trial.workTangent = result.tangent;
    return result.force;
}

void ModIMKPeakOriented::determineState() {
    State& t = trial;
    const State& c = committed;
    double x = t.strain;
    const double increment = x - c.strain;
    t.excursionFlag = 0;
    // A repeat of the committed strain returns the committed state. Otherwise a zero increment
    // would count as positive loading and, after a negative step, pass for a reversal that
    // deteriorates the stiffness.
    if (std::abs(increment) < 1e-18 && x != 0 && lastCommit.happened) {
        trial = committed;
        return;
    }
    // On the first step the direction is set to that of the increment, so `reverse` returns at
    // once and no reversal is counted.
    if (t.loadingDirection == 0) {
        setStartValues(t);
        t.tangentCopy = t.elasticStiffness;
        t.loadingDirection = increment >= 0 ? 1 : 2;
    }

    double stress = 0;
    // Failure found during a step does not cut that step short; the steps after it carry no
    // stress.
    if (t.failed == 1) {
        t.workTangent = 0;
    } else {
        reverse(increment);
        stress = loadingStress(increment >= 0 ? 1 : -1, x);
        deteriorate(increment, stress);
    }
    // Stored last because `loadingStress` still needs the previous tangent in `tangentCopy`. The
    // strain is `x`, not the requested value, since fracture may have moved it.
    t.stress = stress;
    t.strain = x;
    t.tangent = t.tangentCopy = t.workTangent;
}

/// A reversal of the loading direction deteriorates the unloading stiffness and fixes where
/// reloading towards the other side starts.
void ModIMKPeakOriented::reverse(double increment) {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    const bool positive = increment >= 0;
    if (t.loadingDirection == (positive ? 1 : 2))
        return;
    t.loadingDirection = positive ? 1 : 2;
    t.firstExcursion = 0;
    const double kel = t.elasticStiffness;
    // The recoverable energy uses the stiffness from before this reversal's deterioration: stress
    // 10 and stiffness 100 give 0.5. It is taken off the total below, since only dissipated energy
    // consumes the capacity.
    t.elasticEnergy = c.stress * c.stress * 0.5 / t.unloadingStiffness;
    const double cap = t.energyRefK - (t.energyTotal - t.elasticEnergy);
    if (positive && cap < 0 && t.energyRefK != 0)
        t.failed = 1;
    if (p.Lk != 0) {
        const double betaK = unloadingParameter(t.energyExcursion - t.elasticEnergy, cap, p.Ck,
                                                t.energyRefK <= t.energyTotal - t.elasticEnergy);
        // The factor accumulates over reversals: two losses of 0.1 leave 0.81. It belongs to the
        // member, so with `nFactor` 10 a factor of 0.9 becomes 0.9 / 2 = 0.45 of the spring's
        // stiffness.
        t.unloadingStiffness = deteriorateUnloading(t.stiffnessFactor, betaK, kel, amplification());
        if (t.unloadingStiffness <= (positive ? t.postYieldStiffnessNeg : t.postYieldStiffnessPos))
            t.failed = 1;
    }
    const double ku = t.unloadingStiffness;
    // Where the unloading line from the committed point meets zero force: strain 0.03, stress 10
    // and stiffness 1000 give 0.02.
    const double zero = c.strain - c.stress / ku;
    const double s = positive ? 1 : -1;
    double& start = positive ? t.reloadStartPos : t.reloadStartNeg;
    // Only a force still on the far side has a zero crossing ahead; otherwise the earlier start
    // stays. `loadingStress` reads a start within `tiny` of 0 as not yet set, so once the peak has
    // left the yield point a crossing at the origin is stored as 1e-9, just above that tolerance.
    if (s * c.stress < 0) {
        const double peakDef = positive ? t.peakDefPos : t.peakDefNeg;
        const double yieldDef = (positive ? p.My_pos : p.My_neg) / kel;
        start = std::abs(peakDef - yieldDef) >= tiny && std::abs(zero) <= tiny ? 1e-9 : zero;
    }
    // Leaving exactly from the far side's peak gives that side a start as well. It survives a turn
    // back made before the force changes sign.
    if (std::abs((positive ? t.peakDefNeg : t.peakDefPos) - c.strain) <= tiny)
        (positive ? t.reloadStartNeg : t.reloadStartPos) = start + s * tiny;
}

double ModIMKPeakOriented::loadingStress(double s, double& x) {
    State& t = trial;
    const State& c = committed;
    const bool positive = s > 0;
    double& peakDef = positive ? t.peakDefPos : t.peakDefNeg;
    double& peakForce = positive ? t.peakForcePos : t.peakForceNeg;
    double& breakDef = positive ? t.breakDefPos : t.breakDefNeg;
    double& breakForce = positive ? t.breakForcePos : t.breakForceNeg;
    const double ku = t.unloadingStiffness;
    const double elastic = c.stress + ku * (x - c.strain);
    // At or past the old peak the backbone governs and the peak moves along. The envelope must run
    // first, as it may pull `x` back to fracture. The break point is put just beyond the peak,
    // which switches off the two-part reloading path below until a new one is stored.
    if (s * x >= s * peakDef) {
        const double stress = envelope(positive ? positiveBackbone() : negativeBackbone(), x);
        peakDef = x;
        peakForce = breakForce = stress;
        breakDef = x + s * tiny;
        return stress;
    }
    // With no start fixed, the step stays on the backbone of the side where `x` lies, which may
    // not be the side it is heading for.
    const double start = positive ? t.reloadStartPos : t.reloadStartNeg;
    if (std::abs(start) <= tiny)
        return envelope(x > 0 ? positiveBackbone() : negativeBackbone(), x);

    // Deterioration may have moved the backbone or the peak since the last step, so the peak force
    // is found afresh. The tangent this writes is replaced on each path below.
    peakForce = envelope(positive ? positiveBackbone() : negativeBackbone(), peakDef);
    // `tangentCopy` differs from the unloading stiffness only on the first step off another
    // branch, so the break point is the turning point and not a later point on the unloading line.
    if (s * x <= s * start) {
        // Unloading short of where reloading starts leaves a break point on the other side.
        if (t.firstExcursion == 0 && std::abs(ku - t.tangentCopy) > tiny &&
            c.strain != (positive ? t.peakDefNeg : t.peakDefPos)) {
            (positive ? t.breakDefNeg : t.breakDefPos) = c.strain;
            (positive ? t.breakForceNeg : t.breakForcePos) = c.stress;
        }
        t.workTangent = ku;
        return elastic;
    }
    // Reloading aims straight at the peak: from 0.02 to a peak of 12 at 0.10 the slope is 150, so
    // `x` = 0.06 gives 6.
    const double toPeak = peakForce / (peakDef - start);
    double stress = toPeak * (x - start);
    t.workTangent = toPeak;
    // A break point between start and peak bends the path if it lies above the straight line. In
    // the same example, a break of 9 at 0.05 gives slope 300 up to it and 60 after it, so `x` =
    // 0.06 gives 9.6.
    if (s * start < s * breakDef && s * breakDef < s * peakDef) {
        const double toBreak = breakForce / (breakDef - start);
        if (toPeak < toBreak && s * peakForce > s * breakForce) {
            if (s * x < s * breakDef) {
                t.workTangent = toBreak;
                stress = toBreak * (x - start);
            } else {
                t.workTangent = (peakForce - breakForce) / (peakDef - breakDef);
                stress = breakForce + t.workTangent * (x - breakDef);
            }
        }
    }
    // Reloading may not outrun the unloading line from the committed point; where that line
    // governs, the tangent is its stiffness.
    stress = positive ? std::min(stress, elastic) : std::max(stress, elastic);
    if (std::abs(stress - elastic) < tiny)
        t.workTangent = ku;
    return stress;
}

/// Dissipated energy, and the deterioration of the side being loaded once an excursion beyond
/// yield has ended.
void ModIMKPeakOriented::deteriorate(double increment, double stress) {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    const StiffnessAmplification n = amplification();
    const double kel = t.elasticStiffness;
    t.elasticEnergy = stress * stress * 0.5 / t.unloadingStiffness;
    const double energy = stepEnergy(c.stress, stress, increment);
    t.energyTotal += energy;
    t.energyExcursion += energy;
    const bool fromPositive = c.stress > 0;
    if (!endsHalfCycle(c.stress, stress, fromPositive ? t.peakDefPos : t.peakDefNeg,
                       (fromPositive ? t.yieldStrengthPos : t.yieldStrengthNeg) / kel))
        return;
    t.excursionFlag = 1;

    // The names must match the order of the modes, which also decides which one takes the 1 when
    // several references are reached. The total already includes this excursion: excursion 2,
    // total 6 and reference 10 give 2 / 4 = 0.5 at exponent 1.
    const auto [betaS, betaA, betaD] = halfCycleParameters<3>(
        {{{p.Ls, t.energyRefS, p.Cs}, {p.La, t.energyRefA, p.Ca}, {p.Ld, t.energyRefD, p.Cd}}},
        t.energyTotal, t.energyExcursion, deteriorationParameter);
    // Reset only after the parameters have used it, so that the next excursion counts its own
    // energy alone.
    t.energyExcursion = 0;
    t.savedUnloadingStiffness = t.unloadingStiffness;

    // The side that deteriorates is the one being entered, not the one whose excursion just ended.
    const bool positive = increment >= 0;
    const double share = positive ? p.DPos : p.DNeg;
    double& yieldStrength = positive ? t.yieldStrengthPos : t.yieldStrengthNeg;
    double& capIntercept = positive ? t.capInterceptPos : t.capInterceptNeg;
    double& hardeningRatio = positive ? t.hardeningRatioPos : t.hardeningRatioNeg;
    double& peakDef = positive ? t.peakDefPos : t.peakDefNeg;
    double& postYieldStiffness = positive ? t.postYieldStiffnessPos : t.postYieldStiffnessNeg;
    const double capSlopeRatio = positive ? t.capSlopeRatioPos : t.capSlopeRatioNeg;
    const double peakForce = positive ? t.peakForcePos : t.peakForceNeg;
    const auto outermost = [positive](double a, double b) {
        return positive ? std::max(a, b) : std::min(a, b);
    };

    capIntercept *= 1 - share * betaD;
    deteriorateStrength(yieldStrength, hardeningRatio, share * betaS, n);

    if (p.Ke < kel) {
        // The peak is pushed out in terms of the member's deformation.
        peakDef = (peakForce / p.Ke + peakDef) * (1 + betaA);
        // Taken after `deteriorateStrength`, so the member's backbone has the reduced hardening.
        // Its capping point is rebuilt too, because the one copied from the trial state belongs to
        // the spring.
        const double memberRatio = n.unmodify(hardeningRatio);
        const double memberCapRatio = n.unmodify(capSlopeRatio);
        ImkBackbone member = positive ? positiveBackbone() : negativeBackbone();
        member.hardeningRatio = memberRatio;
        member.capSlopeRatio = memberCapRatio;
        member.elasticStiffness = p.Ke;
        member.capDef = outermost(capIntercept / (p.Ke - p.Ke * memberCapRatio),
                                  (memberRatio * yieldStrength + capIntercept - yieldStrength) /
                                      (p.Ke * memberRatio - p.Ke * memberCapRatio));
        // The right side is evaluated first, so if the peak is moved to fracture, the elastic part
        // comes off the moved value.
        peakDef -= envelopeForce(member, peakDef) / p.Ke;
    } else {
        peakDef *= 1 + betaA;
    }
    // Refreshed from the weakened strength, ratio and intercept, so that the next step's backbone
    // has a matching capping point.
    postYieldStiffness = kel * hardeningRatio;
    const double capSlope = kel * capSlopeRatio;
    (positive ? t.capDefPos : t.capDefNeg) =
        outermost(capIntercept / (kel - capSlope),
                  (yieldStrength / kel * postYieldStiffness + capIntercept - yieldStrength) /
                      (postYieldStiffness - capSlope));
}

// The base class is asked first, so "dres" is reached only if it offers no response of its own.
std::unique_ptr<Response> ModIMKPeakOriented::setResponse(Words words, VLM_Stream& output) {
    if (auto response = UniaxialMaterial::setResponse(words, output))
        return response;
    if (words.empty() || words[0] != "dres")
        return nullptr;
    return describeResponse(*this, output, {"dres"}, residualDefResponse, residualDef);
}

// `residualDef` is that of the backbone evaluated last, on either side and in trial steps too.
int ModIMKPeakOriented::getResponse(int responseID, Information& info) {
    if (responseID == residualDefResponse)
        return info.setDouble(residualDef);
    return UniaxialMaterial::getResponse(responseID, info);
}

void ModIMKPeakOriented::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "ModIMKPeakOriented tag: " << getTag() << "\n";
    printPeakOrientedFields(stream, parameters.fieldsButNFactor());
    const std::pair<const char*, double> lines[] = {
        {"  nFactor: ", p.nFactor},
    };
    for (const auto& [label, value] : lines)
        stream << label << value << "\n";
}

// Positions as documented; mostly the committed values. Whether a commit has happened comes
// last: a restored law meets its committed strain again as the repeat that it is.
int ModIMKPeakOriented::transfer(Transfer& io) {
    State& c = committed;
    State& t = trial;
    Parameters& p = parameters;
    // Sending and receiving share this one list, so its order is the record's layout; inserting or
    // moving a field shifts those after it.
    const int result = transferRecord(
        io, {}, tagField(), p.fieldsButNFactor(), lastCommit.strain, lastCommit.stress, c.tangent,
        c.strain, c.stress, c.workTangent, c.firstExcursion, c.loadingDirection, c.failed,
        c.peakDefPos, c.peakDefNeg, c.peakForcePos, c.peakForceNeg, c.yieldStrengthPos,
        c.yieldStrengthNeg, c.breakDefPos, c.breakDefNeg, c.reloadStartPos, c.reloadStartNeg,
        c.energyExcursion, c.energyTotal, c.energyRefS, c.energyRefD, c.energyRefK, c.energyRefA,
        c.capStrengthPos, c.capStrengthNeg, c.capSlopeRatioPos, c.capSlopeRatioNeg,
        c.capInterceptPos, c.capInterceptNeg, c.unloadingStiffness, c.capDefNeg, c.capDefPos,
        c.postYieldStiffnessPos, c.postYieldStiffnessNeg, c.savedUnloadingStiffness, c.tangentCopy,
        c.breakForcePos, c.breakForceNeg, c.excursionFlag, t.elasticEnergy, c.elasticEnergy,
        p.nFactor, t.elasticStiffness, c.elasticStiffness, t.hardeningRatioNeg, c.hardeningRatioNeg,
        t.hardeningRatioPos, c.hardeningRatioPos, t.stiffnessFactor, c.stiffnessFactor,
        lastCommit.happened);
    // A failed receive may leave the fields partly filled, and the tag of 0 marks that.
    if (result < 0 && io.receiving())
        setTag(0);
    return result;
}

} // namespace velmora
