/*
 * Steps a softening hysteretic spring from its committed state to a new trial strain and works out
 * the force and tangent there. determineState derives the starting values on the first trial, lets
 * reverseTo renew the target when the direction flips, takes the force from loadingStress, and
 * then has deteriorate add up energy and endStep store the outcome. These steps share the trial
 * state and pass the tangent along in workTangent, so their order matters. The target is the point
 * where the elastic line from a reversal meets the backbone of the side being loaded. The
 * committed state is only read as the start of the step until commitState overwrites it.
 */
#include "material/uniaxial/hysteretic/imk/Bilin.h"
#include "material/uniaxial/hysteretic/imk/Bilin02.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double flat = ImkBackbone::flatTangent;
constexpr double fractured = ImkBackbone::fracturedForce;
// Used both as a tolerance on deformations and forces and as the slope of nearly horizontal lines
// handed to lineIntersection.
constexpr double tiny = 1e-10;

/// Where the softening branch of the side `sign` meets the post-yield line of the other side,
/// whose yield deformation is brought up to date on the way.
double limitDef(double sign, double kel, double& otherYieldDef, double otherYieldStrength,
                double otherHardeningRatio, double capSlopeRatio, double capIntercept,
                double capDef, double capStrength) {
    // This writes through the reference, so asking for one side's limit also refreshes the other
    // side's yield deformation in the trial state.
    otherYieldDef = otherYieldStrength / kel;
    const double hardening = kel * otherHardeningRatio;
    const double capSlope = kel * capSlopeRatio;
    // The softening branch is given by its force at zero deformation and its slope.
    const LinePoint onCapping =
        lineIntersection(otherYieldDef, otherYieldStrength, hardening, 0, capIntercept, capSlope);
    // The softening branch reaches zero force at capDef - capStrength / capSlope. With a cap at
    // 0.05, a strength of 120 and a slope of -1000, that is 0.05 + 0.12 = 0.17.
    const LinePoint onZero = lineIntersection(otherYieldDef, otherYieldStrength, hardening,
                                              capDef - capStrength / capSlope, 0, tiny);
    // The farther of the two points counts, so the side is held to have collapsed only once both
    // have been passed.
    return sign > 0 ? std::max(onCapping.x, onZero.x) : std::min(onCapping.x, onZero.x);
}

/// Where loading toward the negative side is not the mirror of loading toward the positive.
struct LoadingQuirks {
    bool elasticAtTarget;    ///< a collapsed side steps elastically at its target too
    bool zeroCrossInclusive; ///< a flat side hardens up to its zero-force point inclusive
    double heldTangent;      ///< of a flat side held at its reversal force
    bool snapsBeforeYield;   ///< capping before yield, a force at the elastic line takes its slope
};
// The values follow the field order of LoadingQuirks, so reordering the fields means reordering
// both lists.
constexpr LoadingQuirks positiveQuirks{false, true, 0, false};
constexpr LoadingQuirks negativeQuirks{true, false, flat, true};

} // namespace

template <class Law>
BilinModel<Law>::BilinModel(int tag, const Parameters& parameters) : Base(tag, parameters) {
    // Runs after the base has taken the parameters, because the initial tangent is computed from
    // them.
    revertToStart();
}

template <class Law>
int BilinModel<Law>::commitState() {
    committed = trial;
    // Lets determineState take its shortcut for a step without movement.
    committedOnce = 1;
    return 0;
}

template <class Law>
int BilinModel<Law>::revertToStart() {
    // A fresh state has loadingDirection 0, which makes the next trial run initialise again and
    // rebuild each derived value from the parameters.
    committed = State{};
    committed.tangent = getInitialTangent();
    trial = committed;
    committedOnce = 0;
    return 0;
}

template <class Law>
ImkBackbone BilinModel<Law>::positiveBackbone() const {
    // Yield strength, slopes and capping point come from the trial state and so include
    // deterioration. The original yield strength, residual ratio and ultimate deformation come
    // straight from the parameters.
    const State& t = trial;
    return {1,
            t.yieldStrengthPos,
            t.hardeningRatioPos,
            t.capSlopeRatioPos,
            t.capDefPos,
            t.elasticStiffness,
            parameters.My_pos,
            parameters.KPos,
            parameters.Thetau_pos};
}

template <class Law>
ImkBackbone BilinModel<Law>::negativeBackbone() const {
    const State& t = trial;
    // The ultimate deformation is stored as a magnitude and has to be negated here, while My_neg
    // already carries its sign.
    return {-1,
            t.yieldStrengthNeg,
            t.hardeningRatioNeg,
            t.capSlopeRatioNeg,
            t.capDefNeg,
            t.elasticStiffness,
            parameters.My_neg,
            parameters.KNeg,
            -parameters.Thetau_neg};
}

template <class Law>
double BilinModel<Law>::envelope(const ImkBackbone& backbone, double& def) {
    // Besides returning the force, a call overwrites workTangent and can mark the trial as failed,
    // so it is not a pure query.
    const ImkBackbone::Result result = backbone.at(def);
    if (result.fractured)
        trial.failed = 1;
    trial.workTangent = result.tangent;
    return result.force;
}

template <class Law>
void BilinModel<Law>::determineState() {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    // A working copy, because later steps may move it to another deformation. The trial strain
    // keeps the requested value, and endStep records the moved one in prevDef.
    double x = t.strain;
    const double increment = x - c.strain;
    t.prevDef = c.strain;
    // Without movement the committed answer is restored whole, which also drops what an earlier
    // trial of the same step left behind. Before the first commit there is no such answer, so a
    // zero step must go on and initialise the state.
    if (std::abs(increment) < machineEpsilon && committedOnce == 1) {
        trial = committed;
        return;
    }

    // A side's flags are released once the deformation is back inside its residual point.
    const double kel = t.elasticStiffness;
    const bool onPositive = x > 0;
    const double side = onPositive ? 1 : -1;
    const double capIntercept = onPositive ? t.capInterceptPos : t.capInterceptNeg;
    const double capSlope = kel * (onPositive ? t.capSlopeRatioPos : t.capSlopeRatioNeg);
    const double residual = onPositive ? p.KPos * p.My_pos : p.KNeg * p.My_neg;
    // The residual point is where the softening line falls to the residual strength. With an
    // intercept of 150, a slope of -1000 and a residual of 40 it lies at 0.11, so a deformation of
    // 0.05 releases the flags. Multiplying by the side lets one comparison serve both signs.
    if (side * x < side * lineIntersection(0, capIntercept, capSlope, 0, residual, 0).x) {
        (onPositive ? t.limitFlagPos : t.limitFlagNeg) = 0;
        (onPositive ? t.flatFlagPos : t.flatFlagNeg) = 0;
    }
    t.signChangeFlag = 0;
    // Only a reversal sets this. If it kept its value, deteriorate would reduce the stiffness
    // factor again on each later step.
    betaK = 0;
    if (t.loadingDirection == 0)
        initialise();

    // Loading toward side s; once that side has collapsed, the other side's post-yield line is
    // followed to zero force.
    const bool positive = increment >= 0;
    const double s = positive ? 1 : -1;
    // The point is stored for the opposite side, where loadingStress holds the force at zero until
    // it is reached. For a yield point of (-0.01, -100) and a hardening slope of 200, the line
    // reaches zero force at -0.01 + 0.5 = 0.49.
    if ((positive ? t.limitFlagPos : t.limitFlagNeg) == 1) {
        const double yieldDef = positive ? t.yieldDefNeg : t.yieldDefPos;
        const double yieldStrength = positive ? t.yieldStrengthNeg : t.yieldStrengthPos;
        const double hardening = positive ? t.postYieldStiffnessNeg : t.postYieldStiffnessPos;
        (positive ? t.postYieldZeroDefNeg : t.postYieldZeroDefPos) =
            lineIntersection(yieldDef, yieldStrength, hardening, 0, 0, 0).x;
    }
    // loadingDirection still holds the direction of the previous step here. On the first trial
    // initialise has just set it from this same increment, so no reversal is seen.
    if (t.loadingDirection == (positive ? 2 : 1))
        reverseTo(s, x);
    double stress = loadingStress(s, x);
    deteriorate(increment, x, stress);
    endStep(x, stress);
}

/// Builds the derived values from the parameters at the first trial after the start.
template <class Law>
void BilinModel<Law>::initialise() {
    State& t = trial;
    const Parameters& p = parameters;
    const StiffnessAmplification n = amplification();
    // Set first, because the slopes, yield deformations and intercepts below are all built on it.
    // With nFactor 10 and Ke 100 it is 1100.
    const double kel = t.elasticStiffness = (1 + p.nFactor) * p.Ke;
    t.hardeningRatioPos = n.modify(p.AsPos);
    t.hardeningRatioNeg = n.modify(p.AsNeg);
    t.postYieldStiffnessPos = kel * t.hardeningRatioPos;
    t.postYieldStiffnessNeg = kel * t.hardeningRatioNeg;

    // Divided by the stiffness of the member, not the spring's.
    t.capSlopeRatioPosRaw =
        -(p.Thetap_pos * t.postYieldStiffnessPos + p.My_pos) / (p.Ke * p.Thetapc_pos);
    // My_neg is negative, so subtracting it adds its magnitude, and this ratio comes out negative
    // like the positive side's.
    t.capSlopeRatioNegRaw =
        -(p.Thetap_neg * t.postYieldStiffnessNeg - p.My_neg) / (p.Ke * p.Thetapc_neg);
    t.capSlopeRatioPos = t.capSlopeRatioPos0 = n.modify(t.capSlopeRatioPosRaw);
    t.capSlopeRatioNeg = t.capSlopeRatioNeg0 = n.modify(t.capSlopeRatioNegRaw);

    t.tangent = kel;
    t.stiffnessFactor = 1;
    t.failed = 0;
    t.energyRefS = p.LamdaS * p.My_pos;
    t.energyRefK = 2 * p.LamdaK * p.My_pos;
    t.energyRefD = p.LamdaD * p.My_pos;

    // The peaks start at the yield points. A deformation beyond them therefore goes to the
    // backbone, and reverseTo can tell from a peak past yield that the spring has yielded.
    t.yieldDefPos = t.peakDefPos = p.My_pos / kel;
    t.yieldDefNeg = t.peakDefNeg = p.My_neg / kel;
    t.yieldStrengthPos = t.targetForcePos = p.My_pos;
    t.yieldStrengthNeg = t.targetForceNeg = p.My_neg;
    t.energyTotal = t.energyExcursion = 0;
    t.prevTangent = t.unloadingStiffness = t.savedUnloadingStiffness = kel;

    t.capDefPos = t.yieldDefPos + p.Thetap_pos;
    t.capDefNeg = t.yieldDefNeg - p.Thetap_neg;
    // The cap precedes yield only when Thetap is negative, and its strength is then read off the
    // elastic line instead of the hardening one.
    t.capStrengthPos0 = t.capDefPos < t.yieldDefPos
                            ? p.My_pos * t.capDefPos / t.yieldDefPos
                            : p.My_pos + p.Thetap_pos * t.postYieldStiffnessPos;
    t.capStrengthNeg0 = t.yieldDefNeg < t.capDefNeg
                            ? t.capDefNeg * p.My_neg / t.yieldDefNeg
                            : p.My_neg - p.Thetap_neg * t.postYieldStiffnessNeg;
    t.capStrengthPos = t.capStrengthPos0;
    t.capStrengthNeg = t.capStrengthNeg0;
    // The force of the softening line at zero deformation. A cap at 0.03 with force 110 and slope
    // -550 gives 110 + 16.5 = 126.5. Deterioration later shifts the line by changing this one
    // number.
    t.capInterceptPos = t.capStrengthPos - t.capSlopeRatioPos * kel * t.capDefPos;
    t.capInterceptNeg = t.capStrengthNeg - t.capSlopeRatioNeg * kel * t.capDefNeg;

    t.limitFlagPos = t.limitFlagNeg = t.flatFlagPos = t.flatFlagNeg = 0;
    t.signChangeCounted = t.deteriorationStopped = 0;
    t.reversalDefPos = t.reversalForcePos = t.reversalDefNeg = t.reversalForceNeg = 0;
    t.peakForcePos = t.peakForceNeg = t.elasticEnergy = 0;
    t.loadingDirection = t.strain - committed.strain >= 0 ? 1 : 2;
}

/// The unloading stiffness after the deterioration of a reversal, never below a tenth of the
/// elastic one.
template <class Law>
void BilinModel<Law>::degradeUnloadingStiffness(double cap) {
    State& t = trial;
    const double n = parameters.nFactor;
    const double kel = t.elasticStiffness;
    // Only dissipated energy counts, so the part still stored elastically is taken off first. The
    // cap is the capacity left before this excursion's share is judged.
    betaK = deteriorationParameter(t.energyExcursion - t.elasticEnergy, cap, parameters.Ck);
    // With the capacity used up the factor below becomes zero, and the lower bound at the end
    // decides the stiffness.
    if (t.energyTotal - t.elasticEnergy >= t.energyRefK)
        betaK = 1;
    // After deterioration has stopped, the stiffness kept at the last counted half cycle is used
    // instead of a new reduction.
    if (t.deteriorationStopped == 1) {
        t.unloadingStiffness = t.savedUnloadingStiffness;
    } else {
        // The reduction applies to the spring together with its stiff member in series. For n =
        // 10, a factor of 1 and betaK = 0.2, s is 0.8 and the result is 0.8 / (1 + 2) = 0.267 of
        // kel; for n = 0 it is simply 0.8 of kel.
        const double s = (1 - betaK) * t.stiffnessFactor;
        t.unloadingStiffness = kel * s / (1 + n * (1 - s));
    }
    // The same formula at s = 0.1: a tenth of kel for n = 0, but 0.1 / 10, a hundredth, for n =
    // 10.
    t.unloadingStiffness = std::max(t.unloadingStiffness, kel * 0.1 / (1 + 0.9 * n));
}

/// A reversal toward side `s` (+1 or -1): the unloading stiffness deteriorates and the target on
/// that side is found again.
template <class Law>
void BilinModel<Law>::reverseTo(double s, double x) {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    const bool positive = s > 0;
    const double kel = t.elasticStiffness;
    const double n = p.nFactor;
    double& targetDef = positive ? t.targetDefPos : t.targetDefNeg;
    double& targetForce = positive ? t.targetForcePos : t.targetForceNeg;
    double& peakDef = positive ? t.peakDefPos : t.peakDefNeg;
    const double& otherPeakDef = positive ? t.peakDefNeg : t.peakDefPos;
    const double& otherTargetDef = positive ? t.targetDefNeg : t.targetDefPos;
    t.loadingDirection = positive ? 1 : 2;
    // The point left behind is a reversal of the other side when it lies at its extreme.
    if (s * c.strain <= s * otherPeakDef) {
        (positive ? t.reversalDefNeg : t.reversalDefPos) = c.strain;
        (positive ? t.reversalForceNeg : t.reversalForcePos) = c.stress;
    }
    const double hardeningRatio = positive ? t.hardeningRatioPos : t.hardeningRatioNeg;
    // Computed with the unloading stiffness from before this reversal, so it has to precede the
    // deterioration below. When the target force lies on the side being loaded, this is the
    // triangle under the unloading line: a stress of 100 at a stiffness of 10000 stores 0.5.
    t.elasticEnergy = s * targetForce > 0
                          ? c.stress * c.stress / (2 * t.unloadingStiffness)
                          : (targetForce + c.stress) * 0.5 *
                                    (positive ? targetDef - c.strain : c.strain - targetDef) +
                                targetForce * targetForce * 0.5 / (hardeningRatio * kel);
    const double cap = t.energyRefK - (t.energyTotal - t.elasticEnergy);
    // A reference of zero means this deterioration is switched off, not that its capacity is
    // spent, so it must not count as failure.
    if (cap <= 0 && t.energyRefK != 0)
        t.failed = 1;
    // The conditions differ by side: toward the positive one both post-capping slopes must be
    // steep enough, toward the negative one deterioration must not have stopped.
    const bool mayDeteriorate = positive ? std::abs((1 + n) * t.capSlopeRatioPos) >= 0.001 &&
                                               std::abs((1 + n) * t.capSlopeRatioNeg) >= 0.001
                                         : t.deteriorationStopped == 0;
    // This comes before updateTarget, because the new target lies on a line whose slope is the
    // unloading stiffness.
    if (p.LamdaK != 0 && s * x < s * otherTargetDef && mayDeteriorate)
        degradeUnloadingStiffness(cap);

    const double yield = (positive ? p.My_pos : p.My_neg) / kel;
    // Until one side has gone past its original yield point, the old target is kept. The exact
    // comparison of tangents is meaningful: in that case x also lies past the other side's target,
    // so the stiffness was not reduced just above and still equals the one used in the last step.
    if ((t.peakDefNeg < p.My_neg / kel || t.peakDefPos > p.My_pos / kel) &&
        (s * c.strain < s * otherTargetDef ||
         (s * c.strain > s * otherTargetDef && t.prevTangent == t.unloadingStiffness))) {
        updateTarget(positive);
        // On both sides the target moves below the yield deformation.
        if (std::abs(peakDef - yield) >= tiny && std::abs(targetDef - yield) <= tiny)
            targetDef = yield - 1e-9;
    }
    // The peak may not fall short of the target, since loadingStress switches to the backbone as
    // soon as the peak is passed.
    peakDef = positive ? std::max(peakDef, targetDef) : std::min(peakDef, targetDef);
    const double zeroDef = positive ? t.postYieldZeroDefPos : t.postYieldZeroDefNeg;
    // With the other side collapsed, reloading aims at the point of zero force. The target is set
    // back by 1e-6 toward the reversal, so it is already behind when that point is reached.
    if ((positive ? t.limitFlagNeg : t.limitFlagPos) == 1 && s * zeroDef >= s * c.strain) {
        targetForce = 0;
        targetDef = zeroDef - s * 1e-6;
    }
}

/// The stress of a step loading toward side `s` (+1 or -1); the two sides mirror each other but
/// for the quirks listed beside the rules.
template <class Law>
double BilinModel<Law>::loadingStress(double s, double& x) {
    // The rules below are tried in order and the first that fits returns, so later ones rely on
    // earlier ones having been ruled out. Comparisons are multiplied by s, so that "greater" means
    // farther in the loading direction on both sides.
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    const bool positive = s > 0;
    const LoadingQuirks& q = positive ? positiveQuirks : negativeQuirks;
    int& limitFlag = positive ? t.limitFlagPos : t.limitFlagNeg;
    const int& otherLimitFlag = positive ? t.limitFlagNeg : t.limitFlagPos;
    const int& flatFlag = positive ? t.flatFlagPos : t.flatFlagNeg;
    double& peakDef = positive ? t.peakDefPos : t.peakDefNeg;
    double& peakForce = positive ? t.peakForcePos : t.peakForceNeg;
    const double& targetDef = positive ? t.targetDefPos : t.targetDefNeg;
    const double& targetForce = positive ? t.targetForcePos : t.targetForceNeg;
    const double& targetDef0 = positive ? t.targetDefPos0 : t.targetDefNeg0;
    const double& zeroCrossDef = positive ? t.zeroCrossDefPos : t.zeroCrossDefNeg;
    const double& postYieldZeroDef = positive ? t.postYieldZeroDefPos : t.postYieldZeroDefNeg;
    const double& reversalForce = positive ? t.reversalForcePos : t.reversalForceNeg;
    const double& postYieldStiffness = positive ? t.postYieldStiffnessPos : t.postYieldStiffnessNeg;
    const double& capDef = positive ? t.capDefPos : t.capDefNeg;
    const double& capStrength = positive ? t.capStrengthPos : t.capStrengthNeg;
    const double& yieldDef = positive ? t.yieldDefPos : t.yieldDefNeg;
    const double kel = t.elasticStiffness;
    const double ku = t.unloadingStiffness;
    // The force if the whole step followed the unloading stiffness from the committed point. It
    // also bounds most of the inner branches, so the force cannot run ahead of an elastic step.
    const double elastic = c.stress + ku * (x - c.strain);
    const double hardening = kel * (positive ? t.hardeningRatioPos : t.hardeningRatioNeg);
    const double residual = positive ? p.KPos * p.My_pos : p.KNeg * p.My_neg;
    const double ultimate = positive ? p.Thetau_pos : -p.Thetau_neg;
    // The nearer of two forces to the other side.
    const auto inner = [positive](double a, double b) {
        return positive ? std::min(a, b) : std::max(a, b);
    };
    const auto goElastic = [&] {
        t.workTangent = ku;
        return elastic;
    };
    // The residual strength holds up to the ultimate deformation. Beyond it the force drops to the
    // fractured value and cyclic deterioration ends.
    const auto onResidual = [&] {
        t.workTangent = flat;
        if (s * x < s * ultimate)
            return residual;
        t.deteriorationStopped = 1;
        return s * fractured;
    };

    if (t.limitFlagPos == 1 && t.limitFlagNeg == 1)
        return onResidual();
    if (t.failed == 1) {
        t.deteriorationStopped = 1;
        t.workTangent = flat;
        return s * fractured;
    }
    if (limitFlag == 1 && s * x > s * targetDef)
        return onResidual();
    // Checked before the backbone and the inner branches, which can then take x to be short of the
    // ultimate deformation.
    if (s * x >= s * ultimate) {
        t.failed = t.deteriorationStopped = 1;
        t.workTangent = flat;
        return s * fractured;
    }
    if (limitFlag == 1 && (s * x < s * targetDef || (q.elasticAtTarget && x == targetDef)))
        return goElastic();
    // With the other side collapsed, the spring carries nothing until this side's stored
    // zero-force point is reached.
    if (otherLimitFlag == 1 && s * x < s * postYieldZeroDef) {
        t.workTangent = flat;
        return 0;
    }
    // Past the largest deformation so far the force comes from the backbone, and the peak moves
    // along. The side is marked as collapsed once the limit is passed or the backbone has gone
    // flat.
    if (s * x > s * peakDef) {
        const double stress = envelope(positive ? positiveBackbone() : negativeBackbone(), x);
        peakDef = x;
        peakForce = stress;
        if (s * x > s * (positive ? positiveLimitDef() : negativeLimitDef()) ||
            t.workTangent == flat)
            limitFlag = 1;
        return stress;
    }
    // A target still at zero, as it is before a first target is found, leaves no reloading line to
    // follow. The backbone is then chosen by the sign of the deformation, not by the loading
    // direction.
    if (std::abs(targetDef) <= tiny)
        return envelope(x > 0 ? positiveBackbone() : negativeBackbone(), x);

    // When the elastic bound governs, the tangent must be the unloading stiffness itself, because
    // reverseTo later compares tangents for exact equality.
    const auto closeToElastic = [&](double stress) {
        if (std::abs(stress - elastic) < tiny)
            t.workTangent = ku;
    };
    const auto postYieldFromTarget = [&](bool snap) {
        t.workTangent = hardening;
        const double stress = inner(elastic, targetForce + hardening * (x - targetDef));
        if (snap)
            closeToElastic(stress);
        return stress;
    };
    if (flatFlag == 1) {
        if (s * x <= s * targetDef)
            return goElastic();
        double stress = 0;
        const bool shortOfZero =
            s * x < s * zeroCrossDef || (q.zeroCrossInclusive && x == zeroCrossDef);
        // The target equals its stored twin only if neither the flat-side rules of updateTarget
        // nor the adjustments in reverseTo have moved it. Otherwise hardening continues only while
        // the other side has collapsed, and the force is else held at the reversal force.
        if ((targetDef == targetDef0 && shortOfZero) ||
            (otherLimitFlag == 1 && s * x < s * zeroCrossDef)) {
            t.workTangent = hardening;
            stress = targetForce + hardening * (x - targetDef);
        } else {
            stress = reversalForce;
            t.workTangent = q.heldTangent;
        }
        stress = inner(stress, elastic);
        closeToElastic(stress);
        return stress;
    }

    const double capSlope = kel * (positive ? t.capSlopeRatioPos : t.capSlopeRatioNeg);
    const LinePoint postYield =
        lineIntersection(targetDef, targetForce, postYieldStiffness, capDef, capStrength, capSlope);
    // Here capping comes at or before yield, so the branch goes from the target straight to
    // softening. It starts at the farther of the points where the hardening line and the unloading
    // line through the target meet the softening line.
    if (s * capDef <= s * yieldDef) {
        const LinePoint unloading =
            lineIntersection(targetDef, targetForce, ku, capDef, capStrength, capSlope);
        const LinePoint meet = s * postYield.x > s * unloading.x ? postYield : unloading;
        if (s * x <= s * meet.x) {
            if (s * x <= s * targetDef)
                return goElastic();
            return postYieldFromTarget(q.snapsBeforeYield);
        }
        t.workTangent = capSlope;
        double stress = inner(elastic, meet.y + capSlope * (x - meet.x));
        if (q.snapsBeforeYield)
            closeToElastic(stress);
        // Elastic unloading may pass through zero force, so only a step that is really softening
        // is stopped there.
        if (t.workTangent != ku)
            zeroCrossingGuard(stress);
        return stress;
    }

    if (s * x <= s * targetDef && s * x <= s * postYield.x)
        return goElastic();
    double stress = 0;
    if (s * x > s * targetDef && s * x <= s * capDef && s * x <= s * postYield.x) {
        stress = postYieldFromTarget(true);
    } else if (s * x > s * capDef) {
        // Short of the ultimate deformation, which ended the step above.
        t.workTangent = capSlope;
        stress = inner(elastic, capStrength + capSlope * (x - capDef));
        closeToElastic(stress);
        if (t.workTangent != ku)
            zeroCrossingGuard(stress);
    }
    // Past the point where softening has come down to the residual strength, the force found above
    // is replaced. For a cap at (0.03, 110), a slope of -550 and a residual of 40, this starts at
    // 0.03 + 70 / 550 = 0.157.
    if (s * x > s * (capDef + (residual - capStrength) / capSlope)) {
        t.workTangent = -flat;
        stress = residual;
    }
    if (t.failed == 1)
        stress = fractured;
    return stress;
}

/// Dissipated energy, and the strength deterioration of the side being loaded once an excursion
/// has ended.
template <class Law>
void BilinModel<Law>::deteriorate(double increment, double& x, double& stress) {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    const StiffnessAmplification n = amplification();
    const double kel = t.elasticStiffness;
    t.elasticEnergy = stress * stress / (2 * t.unloadingStiffness);
    const double energy = stepEnergy(c.stress, stress, increment);
    t.energyExcursion += energy;
    t.energyTotal += energy;
    // betaK is nonzero only on a reversal step, so the factor shrinks once per reversal: 0.1 and
    // then 0.2 leave 0.9 * 0.8 = 0.72.
    t.stiffnessFactor *= 1 - betaK;

    // A crossing counts once until the spring is back on a post-yield branch.
    const bool fromPositive = c.stress > 0;
    if (t.signChangeCounted == 0 &&
        endsHalfCycle(c.stress, stress, fromPositive ? t.peakDefPos : t.peakDefNeg,
                      fromPositive ? t.yieldDefPos : t.yieldDefNeg))
        t.signChangeFlag = t.signChangeCounted = 1;
    if (t.deteriorationStopped != 0 || t.signChangeFlag != 1)
        return;

    // Both parameters need the energy of the excursion that has just ended, so they are computed
    // before it is reset.
    const auto [betaS, betaD] =
        halfCycleParameters<2>({{{p.LamdaS, t.energyRefS, p.Cs}, {p.LamdaD, t.energyRefD, p.Cd}}},
                               t.energyTotal, t.energyExcursion, deteriorationParameter);
    // Kept for degradeUnloadingStiffness, which falls back on it once deterioration has stopped.
    t.savedUnloadingStiffness = t.unloadingStiffness;
    t.energyExcursion = 0;

    // The side being loaded; the negative side mirrors the positive one through `sign`.
    const bool positive = increment >= 0;
    const double sign = positive ? 1 : -1;
    const double share = positive ? p.PDPlus : p.PDNeg;
    const double plasticStrength = positive ? p.My_pos : p.My_neg;
    const double residual = (positive ? p.KPos : p.KNeg) * plasticStrength;
    double& yieldStrength = positive ? t.yieldStrengthPos : t.yieldStrengthNeg;
    double& hardeningRatio = positive ? t.hardeningRatioPos : t.hardeningRatioNeg;
    double& capIntercept = positive ? t.capInterceptPos : t.capInterceptNeg;
    double& capSlopeRatio = positive ? t.capSlopeRatioPos : t.capSlopeRatioNeg;
    double& postYieldStiffness = positive ? t.postYieldStiffnessPos : t.postYieldStiffnessNeg;
    double& yieldDef = positive ? t.yieldDefPos : t.yieldDefNeg;
    double& capDef = positive ? t.capDefPos : t.capDefNeg;
    const double capSlopeRatio0 = positive ? t.capSlopeRatioPos0 : t.capSlopeRatioNeg0;

    deteriorateStrength(yieldStrength, hardeningRatio, share * betaS, n);
    deteriorateCapIntercept(capIntercept, share * betaD);
    // The yield strength may not sink below the residual one. On reaching it, the side is left
    // with the residual strength and an almost level softening slope, and deterioration stops for
    // both sides.
    if (sign * yieldStrength <= sign * residual) {
        yieldStrength = capIntercept = residual;
        hardeningRatio = positive ? 1e-4 : -10;
        t.deteriorationStopped = 1;
        capSlopeRatio = -1e-6;
    } else {
        // The softening slope shrinks with the strength left above the residual. With an original
        // yield of 100, a residual of 40 and a current yield of 85, the factor is 45 / 60 = 0.75.
        // It is applied to the ratio without amplification, which is then amplified again.
        capSlopeRatio =
            n.modify(std::abs((residual - yieldStrength) / (residual - plasticStrength)) *
                     n.unmodify(capSlopeRatio0));
        // The ratio has to stay below zero, because other steps divide by the softening slope to
        // find where it reaches a given force.
        if (capSlopeRatio >= 0)
            capSlopeRatio = -1e-6;
    }
    postYieldStiffness = kel * hardeningRatio;
    yieldDef = yieldStrength / kel;
    // The capping point moves along the initial post-capping slope.
    const LinePoint cap =
        deterioratedCap(sign, yieldStrength, yieldDef * postYieldStiffness, postYieldStiffness,
                        capIntercept, kel * capSlopeRatio0, kel);
    capDef = cap.x;
    (positive ? t.capStrengthPos : t.capStrengthNeg) = cap.y;
    // The reversal force is read again from the weakened backbone first, since updateTarget tests
    // it when the side is flat.
    if (positive) {
        t.reversalForcePos = envelope(positiveBackbone(), t.reversalDefPos);
        updatePositiveTarget();
    } else {
        t.reversalForceNeg = envelope(negativeBackbone(), t.reversalDefNeg);
        updateNegativeTarget();
    }
    const double targetForce = positive ? t.targetForcePos : t.targetForceNeg;
    // The weakened side may no longer carry the force just found. The step is then pulled back to
    // the new target, with deformation, force and tangent changed together so that they describe
    // one point.
    if (sign * stress > sign * targetForce) {
        x = positive ? t.targetDefPos : t.targetDefNeg;
        t.workTangent = postYieldStiffness;
        stress = targetForce;
    }
}

template <class Law>
void BilinModel<Law>::endStep(double x, double stress) {
    State& t = trial;
    const double kel = t.elasticStiffness;
    const double tangent = t.workTangent;
    // A level tangent marks the side on which the deformation lies, whatever the loading
    // direction. The flag persists across steps until determineState releases it.
    if (x < 0 && std::abs(tangent) <= flat)
        t.flatFlagNeg = 1;
    if (x > 0 && std::abs(tangent) <= flat)
        t.flatFlagPos = 1;
    t.stress = stress;
    t.prevTangent = t.tangent = tangent;
    t.prevDef = x;
    // Exact equality works because loadingStress sets the tangent from these same products. The
    // sign-change condition guards only the first comparison, which does no harm, as clearing a
    // flag that is already zero changes nothing.
    if ((t.signChangeCounted == 1 && tangent == kel * t.hardeningRatioPos) ||
        tangent == kel * t.hardeningRatioNeg || tangent == kel * t.capSlopeRatioPos ||
        tangent == kel * t.capSlopeRatioNeg)
        t.signChangeCounted = 0;
}

/// The target of reloading towards a side: where the unloading line from the committed point
/// meets that side's backbone. The negative side mirrors the positive one through `sign`.
template <class Law>
void BilinModel<Law>::updateTarget(bool positive) {
    State& t = trial;
    const State& c = committed;
    const double sign = positive ? 1 : -1;
    // Picks the point the unloading line meets first on its way toward the side, which is the
    // smaller one when loading positively.
    const auto outermost = [positive](double a, double b) {
        return positive ? std::min(a, b) : std::max(a, b);
    };
    double& yieldDef = positive ? t.yieldDefPos : t.yieldDefNeg;
    const double yieldStrength = positive ? t.yieldStrengthPos : t.yieldStrengthNeg;
    const double capDef = positive ? t.capDefPos : t.capDefNeg;
    const double capStrength = positive ? t.capStrengthPos : t.capStrengthNeg;
    const double capSlopeRatio = positive ? t.capSlopeRatioPos : t.capSlopeRatioNeg;
    const double reversalDef = positive ? t.reversalDefPos : t.reversalDefNeg;
    double& targetDef = positive ? t.targetDefPos : t.targetDefNeg;
    double& targetForce = positive ? t.targetForcePos : t.targetForceNeg;
    const double kel = t.elasticStiffness;
    const double ku = t.unloadingStiffness;
    // Refreshed here because the strength may have deteriorated since the value was last computed.
    yieldDef = yieldStrength / kel;
    const double hardening = kel * (positive ? t.hardeningRatioPos : t.hardeningRatioNeg);
    // The hardening line passes through the yield point, or through the capping point when capping
    // comes first.
    const LinePoint through = sign * capDef > sign * yieldDef ? LinePoint{yieldDef, yieldStrength}
                                                              : LinePoint{capDef, capStrength};
    // From (-0.02, -50) with an unloading stiffness of 10000, the line through (0.01, 100) with
    // slope 500 is met at about x = -0.0058 and a force of 92.1.
    const LinePoint p1 = lineIntersection(through.x, through.y, hardening, c.strain, c.stress, ku);
    const LinePoint p2 = lineIntersection(0, positive ? t.capInterceptPos : t.capInterceptNeg,
                                          kel * capSlopeRatio, c.strain, c.stress, ku);
    // The second copy keeps the plain intersection, so that loadingStress can tell whether a later
    // rule moved the target.
    targetDef = (positive ? t.targetDefPos0 : t.targetDefNeg0) = outermost(p1.x, p2.x);
    targetForce = (positive ? t.targetForcePos0 : t.targetForceNeg0) = outermost(p1.y, p2.y);
    // A flat side whose reversal force is zero is reloaded only up to the zero-force axis, if that
    // is met earlier. The point where its hardening line crosses the axis is kept for the flat
    // branch of loadingStress.
    if ((positive ? t.flatFlagPos : t.flatFlagNeg) == 1 &&
        (positive ? t.reversalForcePos : t.reversalForceNeg) == 0) {
        const LinePoint p3 = lineIntersection(reversalDef, 0, 0, c.strain, c.stress, ku);
        if (sign * p3.x < sign * targetDef) {
            targetDef = p3.x;
            targetForce = p3.y;
        }
        const LinePoint zero =
            lineIntersection(reversalDef, 0, 0, yieldDef, yieldStrength, hardening);
        (positive ? t.zeroCrossDefPos : t.zeroCrossDefNeg) = zero.x;
        (positive ? t.zeroCrossForcePos : t.zeroCrossForceNeg) = zero.y;
    }
    const double residual = (positive ? parameters.KPos : parameters.KNeg) * yieldStrength;
    const double residualDef = capDef + (residual - capStrength) / (kel * capSlopeRatio);
    // A target beyond the start of the residual branch would lie on a part of the softening line
    // that no longer applies, so the residual line is met instead.
    if (sign * residualDef < sign * targetDef) {
        const LinePoint p = lineIntersection(residualDef, residual, tiny, c.strain, c.stress, ku);
        targetDef = p.x;
        targetForce = p.y;
    }
}

template <class Law>
void BilinModel<Law>::updatePositiveTarget() {
    updateTarget(true);
}

template <class Law>
void BilinModel<Law>::updateNegativeTarget() {
    updateTarget(false);
}

/// Where the positive softening branch meets the negative post-yield line, and the mirror.
template <class Law>
double BilinModel<Law>::positiveLimitDef() {
    // Not a pure query: yieldDefNeg is brought up to date through the reference.
    State& t = trial;
    return limitDef(1, t.elasticStiffness, t.yieldDefNeg, t.yieldStrengthNeg, t.hardeningRatioNeg,
                    t.capSlopeRatioPos, t.capInterceptPos, t.capDefPos, t.capStrengthPos);
}

template <class Law>
double BilinModel<Law>::negativeLimitDef() {
    // Not a pure query either: it refreshes yieldDefPos.
    State& t = trial;
    return limitDef(-1, t.elasticStiffness, t.yieldDefPos, t.yieldStrengthPos, t.hardeningRatioPos,
                    t.capSlopeRatioNeg, t.capInterceptNeg, t.capDefNeg, t.capStrengthNeg);
}

/// A softening branch that would carry the force through zero stops there, and the model fails.
template <class Law>
void BilinModel<Law>::zeroCrossingGuard(double& force) {
    // A negative product means that the force changed sign within the step. A committed stress of
    // zero never triggers this, so loading can start from rest. The side marked as collapsed is
    // the one the committed stress was on.
    const double committedStress = committed.stress;
    if (!(committedStress * force < 0))
        return;
    force = 0;
    if (committedStress > 0)
        trial.limitFlagPos = 1;
    else
        trial.limitFlagNeg = 1;
    trial.failed = 1;
    trial.workTangent = flat;
}

// Positions as documented: trial and committed twins, with a few values twice; last whether a
// commit has happened.
template <class Law>
int BilinModel<Law>::transfer(Transfer& io) {
    State& c = committed;
    State& t = trial;
    Parameters& p = parameters;
    using S = State;
    // The order of the arguments is the layout of the record, and sending and receiving share this
    // one list, so a change affects both. The values listed twice must stay as well, as they hold
    // positions. betaK is left out because each full step resets it.
    const int result = transferRecord(
        io, {}, tagField(), p.fieldsButNFactor(), both(&S::strain), both(&S::tangent),
        both(&S::postYieldZeroDefNeg), both(&S::postYieldZeroDefPos), both(&S::signChangeFlag),
        both(&S::deteriorationStopped), both(&S::signChangeCounted), both(&S::loadingDirection),
        both(&S::limitFlagNeg), both(&S::limitFlagPos), both(&S::flatFlagPos),
        both(&S::flatFlagNeg), both(&S::capSlopeRatioPos), both(&S::peakDefPos),
        both(&S::peakDefNeg), both(&S::energyTotal), both(&S::energyExcursion),
        both(&S::yieldStrengthPos), both(&S::reversalForceNeg), both(&S::yieldStrengthNeg),
        both(&S::prevTangent), both(&S::unloadingStiffness), c.targetDefNeg, both(&S::targetDefPos),
        both(&S::prevDef), both(&S::stress), both(&S::workTangent), both(&S::reversalDefPos),
        both(&S::reversalDefNeg), both(&S::capDefPos), both(&S::capDefNeg),
        both(&S::reversalForcePos), both(&S::savedUnloadingStiffness), both(&S::elasticEnergy),
        both(&S::capStrengthPos0), both(&S::capStrengthNeg0), both(&S::hardeningRatioNeg),
        both(&S::hardeningRatioPos), both(&S::postYieldStiffnessNeg),
        both(&S::postYieldStiffnessPos), both(&S::capInterceptPos), both(&S::capInterceptNeg),
        both(&S::energyRefS), both(&S::energyRefK), both(&S::energyRefD), both(&S::yieldDefPos),
        both(&S::yieldDefNeg), both(&S::zeroCrossForcePos), both(&S::peakForcePos),
        both(&S::peakForceNeg), both(&S::targetForceNeg), both(&S::targetForcePos),
        both(&S::capStrengthPos), both(&S::capStrengthNeg), both(&S::zeroCrossDefPos),
        both(&S::zeroCrossDefNeg), both(&S::zeroCrossForceNeg), both(&S::targetDefPos0),
        both(&S::targetForcePos0), both(&S::targetDefNeg0), both(&S::targetForceNeg0),
        both(&S::capSlopeRatioPos0), both(&S::capSlopeRatioNeg), both(&S::failed), t.targetDefNeg,
        c.capSlopeRatioNeg0, t.capSlopeRatioNeg0, p.nFactor, both(&S::capSlopeRatioPosRaw),
        both(&S::capSlopeRatioNegRaw), c.elasticStiffness, both(&S::stiffnessFactor),
        t.targetDefNeg, t.capSlopeRatioNeg0, c.capSlopeRatioNeg0, t.elasticStiffness,
        committedOnce);
    // A failed receive leaves the tag at zero, whatever part of the record had arrived.
    if (result < 0 && io.receiving())
        setTag(0);
    return result;
}

// The member bodies live in this source file, so each law that uses the model has to be
// instantiated here for its calls to link.
template class BilinModel<Bilin>;
template class BilinModel<Bilin02>;

} // namespace velmora
