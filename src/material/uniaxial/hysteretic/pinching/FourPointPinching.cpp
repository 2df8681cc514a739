/*
 * Finds the stress, tangent and damage of a material with pinched hysteresis from a four-point
 * envelope on each side. The constructor extends the envelopes to six points and fixes the
 * stiffnesses and energy capacity; all that changes afterwards lives in the states passed in. For
 * each trial strain, trialStep derives working values from the committed state, determineBranch
 * picks the elastic stretch, a backbone or a path between the two, and the stress is read from
 * that backbone or from the path of buildPath. damage must run after trialStep, whose energy and
 * Working it needs, and its results reach the stress only when that state returns as the committed
 * one.
 */
#include "material/uniaxial/hysteretic/pinching/FourPointPinching.h"

#include "core/Error.h"
#include "material/uniaxial/hysteretic/PinchedPath.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double unmoved = 1e-12;
constexpr double firstPointShare = 1e-4; ///< of the first backbone strain, the elastic point
constexpr double farPointFactor = 1e6;   ///< of the fourth backbone strain, the far point
constexpr double flatFarFactor = 1.1;    ///< of the fourth stress, when the last segment falls
constexpr double forceTolerance = 1e-8;
constexpr double capFactor = 1.000001;
constexpr double nudge = 1.02;

using Points = FourPointPinching::Points;

double slope(double f1, double f0, double s1, double s0) {
    return (f1 - f0) / (s1 - s0);
}

} // namespace

// Rejects backbones that the slope and secant divisions could not handle: a zero strain, a strain
// on the wrong side of zero, two equal neighbours or a value that is not finite. The tests are
// written as !(x > 0) so that a NaN strain fails them as well.
void checkFourPointBackbones(const FourPointDefinition& d, const char* message) {
    for (int i = 0; i < 4; ++i) {
        const bool equalsPrevious = i > 0 && (d.positive.strain[i] == d.positive.strain[i - 1] ||
                                              d.negative.strain[i] == d.negative.strain[i - 1]);
        const bool finite =
            std::isfinite(d.positive.strain[i]) && std::isfinite(d.negative.strain[i]) &&
            std::isfinite(d.positive.stress[i]) && std::isfinite(d.negative.stress[i]);
        if (!(d.positive.strain[i] > 0) || !(d.negative.strain[i] < 0) || equalsPrevious || !finite)
            fatalError(message);
    }
}

FourPointPinching::FourPointPinching(const FourPointDefinition& definition, bool nudgesPaths)
    : defined(definition), nudgesPaths(nudgesPaths) {
    const auto& p = definition.positive;
    const auto& n = definition.negative;
    const double k1p = p.stress[0] / p.strain[0];
    const double k1n = n.stress[0] / n.strain[0];
    // The steeper of the two first segments serves both sides, so the elastic stretch is one
    // straight line through zero. With secants of 200 and 150 both elastic points lie on slope
    // 200.
    const double k0 = k1p > k1n ? k1p : k1n;
    // The wider first strain sets the elastic point: first strains of 0.002 and -0.001 give u0 =
    // 2e-7, mirrored on the negative side.
    const double u0 =
        p.strain[0] > -n.strain[0] ? firstPointShare * p.strain[0] : -firstPointShare * n.strain[0];
    posBackboneStrain[0] = u0;
    posBackboneStress[0] = k0 * u0;
    negBackboneStrain[0] = -u0;
    negBackboneStress[0] = -k0 * u0;
    // Given point i moves to index i + 1, so throughout the class index 0 is the elastic point, 1
    // to 4 are the given points and 5 is the far point.
    for (int i = 0; i < 4; ++i) {
        posBackboneStrain[i + 1] = p.strain[i];
        posBackboneStress[i + 1] = p.stress[i];
        negBackboneStrain[i + 1] = n.strain[i];
        negBackboneStress[i + 1] = n.stress[i];
    }
    const auto farPoint = [](Points& strain, Points& stress) {
        const double k = slope(stress[4], stress[3], strain[4], strain[3]);
        // The far point gives strains beyond the fourth point a segment to lie on. A rising last
        // segment is simply prolonged; a flat or falling one is replaced by a very slight rise to
        // 1.1 times the fourth stress, so the stress does not fall through zero at large strain.
        strain[5] = farPointFactor * strain[4];
        stress[5] = k > 0 ? stress[4] + k * (strain[5] - strain[4]) : flatFarFactor * stress[4];
    };
    farPoint(posBackboneStrain, posBackboneStress);
    farPoint(negBackboneStrain, negBackboneStress);

    secantPosStiffness = posBackboneStress[1] / posBackboneStrain[1];
    secantNegStiffness = negBackboneStress[1] / negBackboneStrain[1];

    // Area under one envelope from zero to the fourth given point; the far segment is left out.
    // Strain and stress share their sign on the negative side, so its area is positive too when
    // its stresses are negative.
    const auto area = [](const Points& strain, const Points& stress) {
        double sum = 0.5 * strain[0] * stress[0];
        for (int i = 0; i < 4; ++i)
            sum += 0.5 * (stress[i] + stress[i + 1]) * (strain[i + 1] - strain[i]);
        return sum;
    };
    // The larger of the two areas counts, scaled by gammaE: areas of 8 and 10 with gammaE = 10
    // give a capacity of 100.
    dissipationCapacity = definition.gammaE * std::max(area(posBackboneStrain, posBackboneStress),
                                                       area(negBackboneStrain, negBackboneStress));
}

FourPointState FourPointPinching::initialState() const {
    FourPointState start;
    start.lowerEndStrain = negBackboneStrain[0];
    start.lowerEndStress = negBackboneStress[0];
    start.upperEndStrain = posBackboneStrain[0];
    start.upperEndStress = posBackboneStress[0];
    // The reversal peaks start at the first given points rather than at zero, so the first path
    // across has a target on the backbone and envelopeLimit does not divide by zero.
    start.minReversalStrain = negBackboneStrain[1];
    start.maxReversalStrain = posBackboneStrain[1];
    start.tangent = initialTangent();
    return start;
}

FourPointPinching::Working FourPointPinching::working(const FourPointState& c) const {
    Working w;
    for (int i = 0; i < 6; ++i) {
        // Stress and stiffness use the damage frozen when the branch was last renewed, so they do
        // not drift while a branch is followed. The reach strains below use the current damageD
        // instead: a peak of 0.010 with damageD = 0.2 gives a target of 0.012.
        w.posReducedStress[i] = (1 - c.branchDamageF) * posBackboneStress[i];
        w.negReducedStress[i] = (1 - c.branchDamageF) * negBackboneStress[i];
    }
    w.unloadPosStiffness = (1 - c.branchDamageK) * secantPosStiffness;
    w.unloadNegStiffness = (1 - c.branchDamageK) * secantNegStiffness;
    w.reachPosStrain = (1 + c.damageD) * c.maxReversalStrain;
    w.reachNegStrain = (1 + c.damageD) * c.minReversalStrain;
    return w;
}

// The first segment from the elastic point on that contains u and is not flat; beyond them the
// line through the last two points.
FourPointPinching::Segment FourPointPinching::posBackboneAt(const Points& f, double u) const {
    const Points& s = posBackboneStrain;
    for (int i = 0; i < 5; ++i) {
        if (u > s[i + 1])
            continue;
        // Strains short of the elastic point lie on the first segment prolonged backwards, because
        // only the upper end of a segment is tested.
        const double k = slope(f[i + 1], f[i], s[i + 1], s[i]);
        if (k != 0)
            return {f[i] + (u - s[i]) * k, k};
    }
    const double k = slope(f[5], f[4], s[5], s[4]);
    return {f[5] + k * (u - s[5]), k};
}

FourPointPinching::Segment FourPointPinching::negBackboneAt(const Points& f, double u) const {
    const Points& s = negBackboneStrain;
    for (int i = 0; i < 5; ++i) {
        if (u < s[i + 1])
            continue;
        // Mirror of the positive search; the stress is measured from the outer point of the
        // segment, which gives the same line.
        const double k = slope(f[i], f[i + 1], s[i], s[i + 1]);
        if (k != 0)
            return {f[i + 1] + (u - s[i + 1]) * k, k};
    }
    const double k = slope(f[4], f[5], s[4], s[5]);
    return {f[5] + k * (u - s[5]), k};
}

double FourPointPinching::posBackboneStressAt(const Working& w, double u) const {
    return posBackboneAt(w.posReducedStress, u).stress;
}

double FourPointPinching::negBackboneStressAt(const Working& w, double u) const {
    return negBackboneAt(w.negReducedStress, u).stress;
}

void FourPointPinching::renewNegativeSide(const FourPointState& c, FourPointState& t,
                                          Working& w) const {
    // Only the negative stresses of this trial change here. branchDamageF is shared, though, so
    // working() applies it to both sides once this state is the committed one.
    t.branchDamageF = c.damageF;
    for (int i = 0; i < 6; ++i)
        w.negReducedStress[i] = (1 - t.branchDamageF) * negBackboneStress[i];
}

void FourPointPinching::renewPositiveSide(const FourPointState& c, FourPointState& t,
                                          Working& w) const {
    t.branchDamageF = c.damageF;
    for (int i = 0; i < 6; ++i)
        w.posReducedStress[i] = (1 - t.branchDamageF) * posBackboneStress[i];
}

// Changes the branch, its ends, the reversal peaks and the branch damage in t, and brings w into
// line with them. It runs before any stress is computed, because both the backbones and the paths
// are read from these values.
void FourPointPinching::determineBranch(const FourPointState& c, FourPointState& t, Working& w,
                                        double du) const {
    const double u = t.strain;
    // A step that stays between the ends and keeps its direction keeps its branch. A zero
    // increment goes on to the switch, but there only a strain beyond the ends can change the
    // branch.
    if (!(u < t.lowerEndStrain || u > t.upperEndStrain || du * c.lastIncrement <= 0))
        return;
    const auto setEnds = [&t](double lowStrain, double lowStress, double highStrain,
                              double highStress) {
        t.lowerEndStrain = lowStrain;
        t.lowerEndStress = lowStress;
        t.upperEndStrain = highStrain;
        t.upperEndStress = highStress;
    };
    // On a backbone branch only the end strains matter, for the test above; the stress comes from
    // the reduced backbone in trialStep and not from these end stresses.
    const auto toPositiveBackbone = [&](const Points& stress) {
        t.branch = 1;
        setEnds(posBackboneStrain[0], stress[0], posBackboneStrain[5], stress[5]);
    };
    const auto toNegativeBackbone = [&](const Points& stress) {
        t.branch = 2;
        setEnds(negBackboneStrain[5], stress[5], negBackboneStrain[0], stress[0]);
    };
    // Each renewal of a side takes the committed damage into its stresses and into the
    // unloading stiffness of the other side.
    const auto towardNegative = [&] {
        // Renewal has to come first, since the lower end is read from the reduced negative
        // backbone. The path then runs from the committed point, its upper end, to the target
        // strain at the lower end.
        renewNegativeSide(c, t, w);
        t.branch = 3;
        setEnds(w.reachNegStrain, negBackboneStressAt(w, w.reachNegStrain), c.strain, c.stress);
        t.branchDamageK = c.damageK;
        w.unloadPosStiffness = (1 - t.branchDamageK) * secantPosStiffness;
    };
    const auto towardPositive = [&] {
        renewPositiveSide(c, t, w);
        t.branch = 4;
        setEnds(c.strain, c.stress, w.reachPosStrain, posBackboneStressAt(w, w.reachPosStrain));
        t.branchDamageK = c.damageK;
        w.unloadNegStiffness = (1 - t.branchDamageK) * secantNegStiffness;
    };

    switch (t.branch) {
    case 0:
        if (u > t.upperEndStrain)
            toPositiveBackbone(posBackboneStress);
        else if (u < t.lowerEndStrain)
            toNegativeBackbone(negBackboneStress);
        break;
    case 1:
        if (du < 0) {
            t.maxReversalStrain = std::max(t.maxReversalStrain, c.strain);
            // The stored peak also takes in the stretched target. With an old peak of 0.010,
            // damageD = 0.2 and a reversal at 0.011, it becomes 0.012.
            if (w.reachPosStrain > t.maxReversalStrain)
                t.maxReversalStrain = w.reachPosStrain;
            // A single step can jump over the whole path; it then lands directly on the negative
            // backbone, with the same renewal of damage that a path would have brought.
            if (u < w.reachNegStrain) {
                toNegativeBackbone(negBackboneStress);
                renewNegativeSide(c, t, w);
                t.branchDamageK = c.damageK;
                w.unloadPosStiffness = (1 - t.branchDamageK) * secantPosStiffness;
            } else {
                towardNegative();
            }
        }
        break;
    case 2:
        if (du > 0) {
            t.minReversalStrain = std::min(t.minReversalStrain, c.strain);
            if (t.minReversalStrain > w.reachNegStrain)
                t.minReversalStrain = w.reachNegStrain;
            if (u > w.reachPosStrain) {
                toPositiveBackbone(posBackboneStress);
                renewPositiveSide(c, t, w);
                t.branchDamageK = c.damageK;
                w.unloadNegStiffness = (1 - t.branchDamageK) * secantNegStiffness;
            } else {
                towardPositive();
            }
        }
        break;
    case 3:
        // Reversals inside a path leave the stored peaks alone. Turning back starts a fresh path
        // from the committed point, unless the step already passes the opposite target.
        if (u < t.lowerEndStrain)
            toNegativeBackbone(w.negReducedStress);
        else if (u > w.reachPosStrain && du > 0)
            toPositiveBackbone(posBackboneStress);
        else if (du > 0)
            towardPositive();
        break;
    default: // 4
        if (u > t.upperEndStrain)
            toPositiveBackbone(w.posReducedStress);
        else if (u < w.reachNegStrain && du < 0)
            toNegativeBackbone(w.negReducedStress);
        else if (du < 0)
            towardNegative();
        break;
    }
}

// A path runs from the lower end (point 0) to the upper one (point 3). The one that unloads
// toward the negative side reloads near its lower end and unloads near its upper one; the one
// toward the positive side is its mirror, with the two ends exchanged. Only the positive one takes
// the reloading stress from its end when it does not unload at all.
FourPointPinching::Path FourPointPinching::buildPath(Side side, const FourPointState& t,
                                                     const Working& w, double kU) const {
    const bool negative = side == Side::Negative;
    const FourPointDefinition::Pinching& pinch =
        negative ? defined.towardsNegative : defined.towardsPositive;
    // The end the path reloads from, its reloading point, its unloading point and the other end.
    const int from = negative ? 0 : 3, reload = negative ? 1 : 2, unload = negative ? 2 : 1,
              to = negative ? 3 : 0;
    // Whether strain a lies beyond strain b, away from the end the path reloads from.
    const auto beyond = [negative](double a, double b) { return negative ? a > b : b > a; };
    Path path;
    auto& s = path.strain;
    auto& f = path.stress;
    s[0] = t.lowerEndStrain;
    f[0] = t.lowerEndStress;
    s[3] = t.upperEndStrain;
    f[3] = t.upperEndStress;
    const Points& red = negative ? w.negReducedStress : w.posReducedStress;
    const double kUnload = negative ? w.unloadNegStiffness : w.unloadPosStiffness;
    const double kMax = std::max(kU, kUnload);
    const bool pastThird = negative ? negBackboneStrain[3] > t.minReversalStrain
                                    : t.maxReversalStrain > posBackboneStrain[3];
    // The early returns leave only this lambda, so guardPath and the nudge below are applied to
    // every path, pinched or not.
    [&] {
        // Ends on the same side of zero leave no crossing to pinch, so such a path skips both
        // pinching points.
        if (s[0] * s[3] >= 0)
            return splitPath(s, f);
        s[reload] = pinch.rDisp * s[from];
        if ((!negative && pinch.uForce == 0) || pinch.rForce - pinch.uForce > forceTolerance) {
            f[reload] = pinch.rForce * f[from];
        } else {
            // The reloading force is not clearly above the unloading force here, so it is built
            // from the unloading force or the fourth point, whichever reaches further toward the
            // target, with a tiny margin to keep the two pinching points from coinciding.
            const double a = capFactor * pinch.uForce * (pastThird ? f[from] : red[3]);
            const double b = capFactor * red[4];
            f[reload] = negative ? std::min(a, b) : std::max(a, b);
        }
        // Moves the reloading point so that the segment to its end is no steeper than the
        // unloading stiffness. From (-0.02, -100) to (-0.005, -25) the slope is 5000; with a limit
        // of 4000 the point moves to -0.02 + 75 / 4000 = -0.00125.
        if (slope(f[reload], f[from], s[reload], s[from]) > kUnload)
            s[reload] = s[from] + (f[reload] - f[from]) / kUnload;
        if (beyond(s[reload], s[to]))
            return splitPath(s, f);
        f[unload] = pinch.uForce * (pastThird ? red[4] : red[3]);
        // The unloading point lies on a line of slope kU through the start of the path. It falls
        // outside the path when the starting stress is already past the unloading stress, and the
        // test below catches that.
        s[unload] = s[to] - (f[to] - f[unload]) / kU;
        if (beyond(s[unload], s[to]))
            return negative ? halvePathToEnd(s, f) : halvePathFromStart(s, f);
        separatePathMiddle(s, f, kMax, negative);
    }();
    guardPath(s, f);
    // Restores a rise between the middle points: toward the negative side, an unloading stress of
    // -10 puts the reloading stress at -10.2.
    if (nudgesPaths && f[1] >= f[2])
        f[reload] = nudge * f[unload];
    return path;
}

// On entry t must hold the trial strain together with the branch, ends and peaks to start from,
// because determineBranch reads those from t and not from c.
FourPointPinching::Working FourPointPinching::trialStep(const FourPointState& c,
                                                        FourPointState& t) const {
    Working w = working(c);
    const double u = t.strain;
    double du = u - c.strain;
    if (-unmoved < du && du < unmoved)
        du = 0;
    determineBranch(c, t, w, du);
    // A zero increment keeps the earlier direction, so a repeated strain does not hide the next
    // reversal.
    if (du != 0)
        t.lastIncrement = du;

    switch (t.branch) {
    case 0:
        t.tangent = initialTangent();
        t.stress = t.tangent * u;
        break;
    case 1: {
        const Segment segment = posBackboneAt(w.posReducedStress, u);
        t.stress = segment.stress;
        t.tangent = segment.tangent;
        break;
    }
    case 2: {
        const Segment segment = negBackboneAt(w.negReducedStress, u);
        t.stress = segment.stress;
        t.tangent = segment.tangent;
        break;
    }
    case 3: {
        // The path starts at its upper end, so the sign of that strain selects the side whose
        // unloading stiffness applies. Branch 4 does the same with its lower end.
        const double kU = t.upperEndStrain < 0 ? w.unloadNegStiffness : w.unloadPosStiffness;
        const Path path = buildPath(Side::Negative, t, w, kU);
        const PathValue result = pathValue(path.strain, path.stress, u);
        t.stress = result.stress;
        t.tangent = result.tangent;
        break;
    }
    default: {
        const double kU = t.lowerEndStrain < 0 ? w.unloadNegStiffness : w.unloadPosStiffness;
        const Path path = buildPath(Side::Positive, t, w, kU);
        const PathValue result = pathValue(path.strain, path.stress, u);
        t.stress = result.stress;
        t.tangent = result.tangent;
        break;
    }
    }
    const double k = u > 0 ? w.unloadPosStiffness : w.unloadNegStiffness;
    w.recoverableEnergy = t.stress * t.stress / (2 * k);
    // Trapezoid work added to the committed energy, so repeated trials do not pile up: going from
    // 100 to 120 over 0.001 adds 0.11.
    t.energy = c.energy + 0.5 * (t.stress + c.stress) * du;
    return w;
}

double FourPointPinching::uLimit() const {
    return std::max(posBackboneStrain[4], -negBackboneStrain[4]);
}

// Largest stiffness damage that keeps the unloading stiffness of both sides from dropping below
// the secant to their peaks. Secant ratios of 0.4 and 0.3 allow 0.6; a ratio above 1 allows none.
double FourPointPinching::envelopeLimit(const FourPointState& t, const Working& w) const {
    const double ratioPos =
        posBackboneStressAt(w, t.maxReversalStrain) / t.maxReversalStrain / secantPosStiffness;
    const double ratioNeg =
        negBackboneStressAt(w, t.minReversalStrain) / t.minReversalStrain / secantNegStiffness;
    return std::max(0.0, 1 - std::max(ratioPos, ratioNeg));
}

void FourPointPinching::damage(FourPointState& trial, const Working& w, DamageRule rule) const {
    const FourPointDefinition& d = defined;
    const double u = trial.strain;
    const double uPeak = std::max(trial.maxReversalStrain, -trial.minReversalStrain);
    const double limit = uLimit();
    // At or beyond the fourth strain of the wider side the damage values stay as they are.
    if (u >= limit || u <= -limit)
        return;
    const double secantLimit = envelopeLimit(trial, w);
    const double capacity = dissipationCapacity;
    // Once the capacity is spent, damage goes straight to its limits, and stiffness damage still
    // respects the secant limit.
    if (trial.energy >= capacity) {
        trial.damageK = std::min(secantLimit, d.stiffness.limit);
        trial.damageD = d.reloadTarget.limit;
        trial.damageF = d.strength.limit;
        return;
    }
    const double r = uPeak / limit;
    double damageK = d.stiffness.gamma1 * std::pow(r, d.stiffness.gamma3);
    double damageD = d.reloadTarget.gamma1 * std::pow(r, d.reloadTarget.gamma3);
    double damageF = trial.damageF;
    if (!rule.strengthFromThirdPoint) {
        damageF = d.strength.gamma1 * std::pow(r, d.strength.gamma3);
    } else {
        const double s3 = posBackboneStrain[3];
        const double s4 = posBackboneStrain[4];
        // When s4 equals limit this grows linearly from 0 at s3 to the strength limit at s4: with
        // s3 = 0.01, s4 = 0.03, a peak of 0.02 and a limit of 0.8 it gives 0.4. Below s3 the value
        // already in the state stands.
        if (uPeak >= s3)
            damageF = d.strength.limit * (uPeak * s4 - limit * s3) / ((s4 - s3) * limit);
    }
    // Without cycle counting, this test also keeps the base of the powers positive, since a
    // negative base with a fractional exponent would give NaN. Energy 30, of which 5 is
    // recoverable, over a capacity of 100 gives h = 0.25.
    if (rule.byCycles || trial.energy > w.recoverableEnergy) {
        const double h =
            rule.byCycles ? trial.cycleCount : (trial.energy - w.recoverableEnergy) / capacity;
        damageK += d.stiffness.gamma2 * std::pow(h, d.stiffness.gamma4);
        damageD += d.reloadTarget.gamma2 * std::pow(h, d.reloadTarget.gamma4);
        damageF += d.strength.gamma2 * std::pow(h, d.strength.gamma4);
    }
    trial.damageK = std::min({damageK, d.stiffness.limit, secantLimit});
    trial.damageD = std::min(damageD, d.reloadTarget.limit);
    trial.damageF = std::min(damageF, d.strength.limit);
}

} // namespace velmora
