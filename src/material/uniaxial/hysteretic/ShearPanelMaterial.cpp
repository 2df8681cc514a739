/*
 * Turns a strain into a stress and tangent for a pinched shear law with damage. A trial first
 * picks its branch from the strain and its direction relative to the committed state, then reads
 * the damaged envelope or a four-point path, and last adds up energy and computes new damage. That
 * damage does not alter the response that produced it: the reload targets take it at the commit,
 * while stiffnesses and envelopes wait until a later change of branch copies the committed damage
 * into the values in use. The undamaged envelope, built in the constructor, stays the base of each
 * scaling.
 */
#include "material/uniaxial/hysteretic/ShearPanelMaterial.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/hysteretic/PinchedPath.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double unmoved = 1e-12;

using Envelope = std::array<double, 6>;

/// The area under one side's envelope up to its fourth point.
double envelopeArea(const Envelope& s, const Envelope& e) {
    // The triangle up to the added first point, then four trapezoids. On the negative side both
    // factors of each product are negative, so the area still comes out positive. The sixth point
    // is left out, as its strain is a million times the fifth's.
    return 0.5 * (s[1] + s[0]) * (e[1] - e[0]) + 0.5 * e[0] * s[0] +
           0.5 * (s[2] + s[1]) * (e[2] - e[1]) + 0.5 * (s[3] + s[2]) * (e[3] - e[2]) +
           0.5 * (s[3] + s[4]) * (e[4] - e[3]);
}

Envelope scaled(const Envelope& envelope, double factor) {
    Envelope result = envelope;
    for (double& value : result)
        value *= factor;
    return result;
}

} // namespace

ShearPanelMaterial::ShearPanelMaterial(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    for (int i = 0; i < 4; ++i)
        if (!(parameters.positive.strain[i] > 0) || !(parameters.negative.strain[i] < 0))
            fatalError("ERROR: -- input backbone is not unique (one-to-one) , "
                       "ShearPanelMaterial::ShearPanelMaterial\a");
    // Must come first: revertToStart copies the envelope and stiffnesses built here into the
    // state.
    buildEnvelope();
    revertToStart();
}

void ShearPanelMaterial::buildEnvelope() {
    const Parameters& p = parameters;
    const auto& pos = p.positive;
    const auto& neg = p.negative;
    // Both sides share a tiny first segment at the larger of the two initial secant stiffnesses,
    // so the elastic start is symmetric. With first points 50 at 0.002 and -30 at -0.001, u is
    // 2e-7, k0 is the larger of 25000 and 30000, and the added stresses are plus and minus 0.006.
    const double u = 1e-4 * std::max(pos.strain[0], -neg.strain[0]);
    const double k0 = std::max(pos.stress[0] / pos.strain[0], neg.stress[0] / neg.strain[0]);
    posEnvStrain[0] = u;
    posEnvStress[0] = u * k0;
    negEnvStrain[0] = -u;
    negEnvStress[0] = -u * k0;
    for (int i = 0; i < 4; ++i) {
        posEnvStrain[i + 1] = pos.strain[i];
        posEnvStress[i + 1] = pos.stress[i];
        negEnvStrain[i + 1] = neg.strain[i];
        negEnvStress[i + 1] = neg.stress[i];
    }
    // Beyond the fourth point the last branch goes on when it rises, else nearly level.
    const auto extend = [](Envelope& stress, Envelope& strain) {
        // With a fourth point of 100 at 0.05 after a falling branch, the last entry is 110 at
        // 50000: the tangent is about 2e-4, small but not zero, so the envelope lookups accept the
        // segment.
        strain[5] = 1e6 * strain[4];
        const double k = (stress[4] - stress[3]) / (strain[4] - strain[3]);
        stress[5] = k > 0 ? stress[4] + k * (strain[5] - strain[4]) : 1.1 * stress[4];
    };
    extend(posEnvStress, posEnvStrain);
    extend(negEnvStress, negEnvStrain);
    kPos = posEnvStress[1] / posEnvStrain[1];
    kNeg = negEnvStress[1] / negEnvStrain[1];
    energyLimit = p.gammaE * std::max(envelopeArea(posEnvStress, posEnvStrain),
                                      envelopeArea(negEnvStress, negEnvStrain));

    // Interpolates between the first three backbone points, held at indices 1 to 3. With 10 at
    // 0.001, 20 at 0.003 and a yield stress of 15, the strain is 0.001 + 5 / 5000 = 0.002. A
    // result of 0 tells updateDamage to leave the demand out of the strength damage.
    const double y = p.YieldStress;
    const Envelope& s = posEnvStress;
    const Envelope& e = posEnvStrain;
    if (s[1] < y && y < s[2])
        yieldStrain = e[1] + (y - s[1]) / ((s[2] - s[1]) / (e[2] - e[1]));
    else if (s[2] <= y && y <= s[3])
        yieldStrain = e[2] + (y - s[2]) / ((s[3] - s[2]) / (e[3] - e[2]));
    else if (y > s[3])
        yieldStrain = 0;
}

int ShearPanelMaterial::revertToStart() {
    State start;
    start.lowStrain = negEnvStrain[0];
    start.lowStress = negEnvStress[0];
    start.highStrain = posEnvStrain[0];
    start.highStress = posEnvStress[0];
    // The demands start at the first backbone point, not at zero: updateDamage divides by them,
    // and the secants there equal kPos and kNeg, which allows no stiffness damage yet.
    start.minDemand = start.reloadTargetMin = negEnvStrain[1];
    start.maxDemand = start.reloadTargetMax = posEnvStrain[1];
    start.kPosDamaged = kPos;
    start.kNegDamaged = kNeg;
    start.posEnvStressDmg = posEnvStress;
    start.negEnvStressDmg = negEnvStress;
    start.tangent = getInitialTangent();
    committed = trial = start;
    keptIncrement = 0;
    return 0;
}

int ShearPanelMaterial::revertToLastCommit() {
    keptIncrement = committed.increment;
    trial = committed;
    return 0;
}

int ShearPanelMaterial::commitState() {
    State& c = committed;
    const double increment = trial.increment;
    c = trial;
    // selectBranch finds a reversal from the sign of a product with this increment, so a commit
    // that did not move stores the direction kept at the last revert.
    c.increment = std::abs(increment) > unmoved ? increment : keptIncrement;
    // The damage in use goes in here, not the newest damageK and damageF. The reload targets do
    // take the newest damageD: a demand of 0.02 with damageD 0.1 gives a target of 0.022. Both
    // envelopes are rescaled, although a refresh during a trial renews just one.
    c.kPosDamaged = kPos * (1 - c.damageKInUse);
    c.kNegDamaged = kNeg * (1 - c.damageKInUse);
    c.reloadTargetMax = c.maxDemand * (1 + c.damageD);
    c.reloadTargetMin = c.minDemand * (1 + c.damageD);
    c.posEnvStressDmg = scaled(posEnvStress, 1 - c.damageFInUse);
    c.negEnvStressDmg = scaled(negEnvStress, 1 - c.damageFInUse);
    trial = c;
    trial.increment = increment;
    return 0;
}

// A flat segment passes the search on to the next one; beyond the last point the last segment
// goes on.
ShearPanelMaterial::EnvelopeValue ShearPanelMaterial::envelopeP(double x) const {
    const Envelope& s = trial.posEnvStressDmg;
    const Envelope& e = posEnvStrain;
    for (int i = 0; i < 5; ++i)
        if (x <= e[i + 1]) {
            const double k = (s[i + 1] - s[i]) / (e[i + 1] - e[i]);
            if (k != 0)
                return {s[i] + (x - e[i]) * k, k};
        }
    const double k = (s[5] - s[4]) / (e[5] - e[4]);
    return {s[5] + k * (x - e[5]), k};
}

ShearPanelMaterial::EnvelopeValue ShearPanelMaterial::envelopeN(double x) const {
    const Envelope& s = trial.negEnvStressDmg;
    const Envelope& e = negEnvStrain;
    for (int i = 0; i < 5; ++i)
        if (x >= e[i + 1]) {
            const double k = (s[i] - s[i + 1]) / (e[i] - e[i + 1]);
            if (k != 0)
                return {s[i + 1] + (x - e[i + 1]) * k, k};
        }
    const double k = (s[5] - s[4]) / (e[5] - e[4]);
    return {s[5] + k * (x - e[5]), k};
}

void ShearPanelMaterial::determineState() {
    State& t = trial;
    const double x = t.strain;
    t.increment = x - committed.strain;
    if (std::abs(t.increment) < unmoved)
        t.increment = 0;
    selectBranch(x, t.increment);

    switch (t.branch) {
    case 0: respond(getInitialTangent() * x, getInitialTangent()); break;
    case 1: {
        const EnvelopeValue value = envelopeP(x);
        respond(value.stress, value.tangent);
        break;
    }
    case 2: {
        const EnvelopeValue value = envelopeN(x);
        respond(value.stress, value.tangent);
        break;
    }
    default: {
        const bool towardsNegative = t.branch == 3;
        // A path starts at its high end when it runs towards the negative side, else at its low
        // end. The sign of the strain there picks the side whose damaged stiffness governs
        // unloading.
        const double k =
            (towardsNegative ? t.highStrain : t.lowStrain) < 0 ? t.kNegDamaged : t.kPosDamaged;
        PathPoints path;
        path.strain[0] = t.lowStrain;
        path.strain[3] = t.highStrain;
        path.stress[0] = t.lowStress;
        path.stress[3] = t.highStress;
        shapePath(towardsNegative, path, k);
        const PathValue value = pathValue(path.strain, path.stress, x);
        respond(value.stress, value.tangent);
    }
    }
    // dissEnergy adds a trapezoid to the committed total, so repeated trials do not pile up: from
    // stress 10 to 14 over an increment of 0.5 it grows by 6. updateDamage comes last because it
    // compares the two energies.
    elasticEnergy = 0.5 * t.stress * t.stress / (t.strain > 0 ? t.kPosDamaged : t.kNegDamaged);
    t.dissEnergy = committed.dissEnergy + 0.5 * (t.stress + committed.stress) * t.increment;
    updateDamage(t.strain);
}

void ShearPanelMaterial::setEnvelopeBranch(int branch, const Envelope& stresses) {
    State& t = trial;
    t.branch = branch;
    if (branch == 1) {
        t.lowStrain = posEnvStrain[0];
        t.lowStress = stresses[0];
        t.highStrain = posEnvStrain[5];
        t.highStress = stresses[5];
    } else {
        t.lowStrain = negEnvStrain[5];
        t.lowStress = stresses[5];
        t.highStrain = negEnvStrain[0];
        t.highStress = stresses[0];
    }
}

// Reads the committed damage, so the renewed envelope does not depend on the trials made since the
// last commit.
void ShearPanelMaterial::refreshPositive() {
    trial.damageFInUse = committed.damageF;
    trial.posEnvStressDmg = scaled(posEnvStress, 1 - trial.damageFInUse);
}

void ShearPanelMaterial::refreshNegative() {
    trial.damageFInUse = committed.damageF;
    trial.negEnvStressDmg = scaled(negEnvStress, 1 - trial.damageFInUse);
}

/// Unloading from the positive side: a path from the negative reload target to the committed
/// point, with the positive unloading stiffness damaged.
void ShearPanelMaterial::towardsNegativePath() {
    State& t = trial;
    // The refresh must precede envelopeN, which reads the renewed stresses for the low end. The
    // high end is the committed point, so the path begins where the last commit ended.
    refreshNegative();
    t.branch = 3;
    t.lowStrain = t.reloadTargetMin;
    t.lowStress = envelopeN(t.reloadTargetMin).stress;
    t.highStrain = committed.strain;
    t.highStress = committed.stress;
}

void ShearPanelMaterial::towardsPositivePath() {
    State& t = trial;
    refreshPositive();
    t.branch = 4;
    t.lowStrain = committed.strain;
    t.lowStress = committed.stress;
    t.highStrain = t.reloadTargetMax;
    t.highStress = envelopeP(t.reloadTargetMax).stress;
}

void ShearPanelMaterial::selectBranch(double x, double d) {
    State& t = trial;
    const State& c = committed;
    // The branch stays while the strain is inside its range and the movement keeps the committed
    // direction. A zero product, as on the first step or without movement, also goes on to the
    // switch, where the sign of d and the branch ends decide.
    if (!(x < t.lowStrain || x > t.highStrain || d * c.increment <= 0))
        return;
    const auto damagePositiveStiffness = [&] {
        t.damageKInUse = c.damageK;
        t.kPosDamaged = (1 - t.damageKInUse) * kPos;
    };
    const auto damageNegativeStiffness = [&] {
        t.damageKInUse = c.damageK;
        t.kNegDamaged = (1 - t.damageKInUse) * kNeg;
    };
    switch (t.branch) {
    case 0:
        if (x > t.highStrain)
            setEnvelopeBranch(1, posEnvStress);
        else if (x < t.lowStrain)
            setEnvelopeBranch(2, negEnvStress);
        break;
    case 1:
        if (d < 0) {
            // Since d is x minus the committed strain, x - d is the strain at the reversal. The
            // demand is then raised to at least the reload target, so damageD becomes part of it.
            if (c.strain > t.maxDemand)
                t.maxDemand = x - d;
            t.maxDemand = std::max(t.maxDemand, t.reloadTargetMax);
            t.damageFInUse = c.damageF;
            if (x < t.reloadTargetMin) {
                refreshNegative();
                setEnvelopeBranch(2, negEnvStress);
            } else {
                towardsNegativePath();
            }
            damagePositiveStiffness();
        }
        break;
    case 2:
        if (d > 0) {
            t.minDemand = std::min(t.minDemand, c.strain);
            t.minDemand = std::min(t.minDemand, t.reloadTargetMin);
            refreshPositive();
            if (x > t.reloadTargetMax)
                setEnvelopeBranch(1, posEnvStress);
            else
                towardsPositivePath();
            damageNegativeStiffness();
        }
        break;
    case 3:
        // The envelope was damaged when the path was entered and is not refreshed here, so it
        // still passes through the path's low end.
        if (x < t.lowStrain) {
            setEnvelopeBranch(2, t.negEnvStressDmg);
        } else if (x > t.reloadTargetMax && d > 0) {
            setEnvelopeBranch(1, posEnvStress);
        } else if (d > 0) {
            towardsPositivePath();
            damageNegativeStiffness();
        }
        break;
    case 4:
        if (x > t.highStrain) {
            setEnvelopeBranch(1, t.posEnvStressDmg);
        } else if (x < t.reloadTargetMin && d < 0) {
            setEnvelopeBranch(2, t.negEnvStressDmg);
        } else if (d < 0) {
            towardsNegativePath();
            damagePositiveStiffness();
        }
        break;
    default: break;
    }
}

/// The inner points of the path between the two ends (points 0 and 3). Towards the negative side
/// it reloads near its low end and unloads near its high one; towards the positive side it is the
/// mirror, with the two ends exchanged. Only the positive one takes the reloading stress from its
/// end when it does not unload at all.
void ShearPanelMaterial::shapePath(bool towardsNegative, PathPoints& path, double k) const {
    const State& t = trial;
    const bool negative = towardsNegative;
    const Parameters::Pinching& pinch =
        negative ? parameters.towardsNegative : parameters.towardsPositive;
    // The end the path reloads from, its reloading point, its unloading point and the other end.
    const int from = negative ? 0 : 3, reload = negative ? 1 : 2, unload = negative ? 2 : 1,
              to = negative ? 3 : 0;
    // Whether strain a lies beyond b, away from the end the path reloads from.
    const auto beyond = [negative](double a, double b) { return negative ? a > b : b > a; };
    auto& e = path.strain;
    auto& s = path.stress;
    const double kSide = negative ? t.kNegDamaged : t.kPosDamaged;
    const auto& damaged = negative ? t.negEnvStressDmg : t.posEnvStressDmg;
    const double kmax = std::max(k, kSide);
    const bool beyondThird =
        negative ? t.minDemand < negEnvStrain[3] : t.maxDemand > posEnvStrain[3];
    const auto shape = [&] {
        if (e[0] * e[3] >= 0)
            return false;
        e[reload] = pinch.rDisp * e[from];
        if ((!negative && pinch.uForce == 0) || pinch.rForce - pinch.uForce > 1e-8) {
            s[reload] = pinch.rForce * s[from];
        } else {
            const double g = beyondThird ? s[from] : damaged[3];
            const double a = pinch.uForce * g * 1.000001, b = damaged[4] * 1.000001;
            s[reload] = negative ? std::min(a, b) : std::max(a, b);
        }
        // The stretch between the reloading point and its end may not be steeper than the side's
        // stiffness. From -100 at -0.02 to -20 at -0.019 the slope is 80000; with kSide 20000 the
        // reloading strain moves to -0.016.
        if ((s[reload] - s[from]) / (e[reload] - e[from]) > kSide)
            e[reload] = e[from] + (s[reload] - s[from]) / kSide;
        if (beyond(e[reload], e[to]))
            return false;
        // Goes back from the other end along stiffness k until the unloading stress is reached:
        // from 100 at 0.02 down to -5 with k 21000 gives a strain of 0.015.
        s[unload] = pinch.uForce * (beyondThird ? damaged[4] : damaged[3]);
        e[unload] = e[to] - (s[to] - s[unload]) / k;
        if (beyond(e[unload], e[to])) {
            if (negative)
                halvePathToEnd(e, s);
            else
                halvePathFromStart(e, s);
            return true;
        }
        separatePathMiddle(e, s, kmax, negative);
        return true;
    };
    if (!shape())
        splitPath(e, s);
    guardPath(e, s);
}

/// Damage from the strain demand and the dissipated energy, bounded by the limits.
void ShearPanelMaterial::updateDamage(double x) {
    State& t = trial;
    const Parameters& p = parameters;
    const double demand = std::max(t.maxDemand, -t.minDemand);
    const double ultimate = std::max(posEnvStrain[4], -negEnvStrain[4]);
    // At or beyond the outermost fourth backbone point the damage values stay as they were.
    if (x >= ultimate || x <= -ultimate)
        return;
    // Caps the stiffness damage by the secants to the demand points. With secants of 0.3 and 0.4
    // of the initial stiffness, kmin is 0.6, so the damaged stiffness keeps at least 0.4 of it.
    const double kmin =
        std::max(0.0, 1 - std::max(envelopeP(t.maxDemand).stress / t.maxDemand / kPos,
                                   envelopeN(t.minDemand).stress / t.minDemand / kNeg));
    // Once the energy capacity is used up, the damages go straight to their limits, the stiffness
    // one still capped by kmin. A capacity of zero also ends here when dissEnergy is not negative,
    // before the division by it below.
    if (!(t.dissEnergy < energyLimit)) {
        t.damageK = std::min(kmin, p.stiffness.limit);
        t.damageD = p.reloadTarget.limit;
        t.damageF = p.strength.limit;
        return;
    }
    const double ratio = demand / ultimate;
    t.damageK = p.stiffness.gamma1 * std::pow(ratio, p.stiffness.gamma3);
    t.damageD = p.reloadTarget.gamma1 * std::pow(ratio, p.reloadTarget.gamma3);
    const double yield = yieldStrain;
    const double limitF = p.strength.limit;
    if (demand >= yield && yield != 0)
        t.damageF = limitF * ratio * ultimate / (ultimate - yield) -
                    limitF * yield * ultimate / (ultimate - yield);
    else if (yield == 0)
        t.damageF = 0;
    // Only energy beyond the recoverable part counts. This test keeps share above zero, and the
    // capacity test above keeps it below one.
    if (t.dissEnergy > elasticEnergy) {
        const double share = (t.dissEnergy - elasticEnergy) / energyLimit;
        t.damageK += p.stiffness.gamma2 * std::pow(share, p.stiffness.gamma4);
        t.damageD += p.reloadTarget.gamma2 * std::pow(share, p.reloadTarget.gamma4);
        t.damageF += p.strength.gamma2 * std::pow(share, p.strength.gamma4);
    }
    t.damageK = std::min({t.damageK, p.stiffness.limit, kmin});
    t.damageD = std::min(t.damageD, p.reloadTarget.limit);
    t.damageF = std::min(t.damageF, limitF);
}

void ShearPanelMaterial::Print(VLM_Stream& stream, int) {
    stream << "ShearPanelMaterial, tag: " << getTag() << "\n";
    stream << "strain: " << trial.strain << "\n";
    stream << "stress: " << trial.stress << "\n";
    stream << "state: " << trial.branch << "\n";
}

} // namespace velmora
