/*
 * Finds the stress, tangent and rule number for a trial strain of cyclic concrete. run() first
 * derives plastic strains and moduli from the last envelope points, then picks one of four
 * handlers from the committed direction and the sign of the increment. The two turn handlers
 * switch on the committed rule and record where the direction changed; the two that go on choose
 * mainly by strain. Each path ends in a branch function that writes the trial state, and the rule
 * stored there steers the next step once committed. Working values in w must be renewed when an
 * unloading point changes within a step.
 */
#include "material/uniaxial/concrete/cyclic/Concrete07Rules.h"

#include "material/uniaxial/concrete/cyclic/TransitionCurve.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double unmovedStrain = 2.220446049250313e-16;
// A tiny compression for material that was only pulled so far, which gives the reloading branches
// an end point away from zero.
constexpr double firstUnloadingStrain = -0.00002;

/// From A with slope EA to B with slope EB: A's tangent line, a middle segment between the
/// midpoints of each tangent line up to where the two meet, then B's tangent line.
BranchValue threeLines(const CurvePoint& a, const CurvePoint& b, double strain) {
    // For A = (0, 0) with slope 10000 and B = (0.002, 10) with slope 2000 the tangents meet at
    // 0.00075. The middle segment then runs from 0.000375 to 0.001375, from stress 3.75 to 8.75,
    // with slope 5000.
    const double meet =
        (a.strain * a.slope - b.strain * b.slope - a.stress + b.stress) / (a.slope - b.slope);
    const double m1 = (a.strain + meet) / 2;
    const double m2 = (b.strain + meet) / 2;
    const bool forward = b.strain > a.strain;
    // When the tangents meet at or past B there is no room for a middle segment, so one straight
    // chord replaces all three.
    if ((forward && meet >= b.strain) || (!forward && meet <= b.strain)) {
        const double slope = std::abs((b.stress - a.stress) / (b.strain - a.strain));
        return {a.stress + slope * (strain - a.strain), slope};
    }
    const bool onA = forward ? strain <= m1 : strain >= m1;
    const bool onB = forward ? strain > m2 : strain < m2;
    if (onA)
        return {a.stress + a.slope * (strain - a.strain), a.slope};
    if (onB)
        return {b.stress + b.slope * (strain - b.strain), b.slope};
    const double s1 = a.stress + a.slope * (m1 - a.strain);
    const double s2 = b.stress + b.slope * (m2 - b.strain);
    const double slope = (s2 - s1) / (m2 - m1);
    return {s1 + slope * (strain - m1), slope};
}

/// From zero stress at `origin` to B, as A |ε - ε0|^R (ε - ε0); three lines where that is too
/// steep.
BranchValue powerCurve(double origin, const CurvePoint& b, double strain) {
    const double secant = b.stress / (b.strain - origin);
    // R makes the slope at B, (R + 1) * secant, equal to B's own slope when that is the steeper: a
    // secant of 10000 and a slope of 25000 give R = 1.5.
    double R = std::abs((b.slope - secant) / secant);
    const CurvePoint start{origin, 0, 0.25 * secant};
    if (R > 100)
        return threeLines(start, b, strain);
    // With B almost at the origin strain, R = 0 turns the curve into the plain secant.
    const double ratio = b.strain / origin;
    if (0.9999 < ratio && ratio < 1.0001)
        R = 0;
    const double A = secant / std::pow(std::abs(b.strain - origin), R);
    // Also catches an A that has overflowed to infinity, before it is multiplied by a vanishing h.
    if (A > 1e300)
        return threeLines(start, b, strain);
    const double d = strain - origin;
    const double h = std::pow(std::abs(d), R);
    return {A * h * d, (R + 1) * A * h};
}

} // namespace

Concrete07Rules::Concrete07Rules(Concrete07& material)
    : p(material.parameters), material(material), t(material.trial), c(material.committed) {}

void Concrete07Rules::run() {
    const double strain = t.strain;
    const double increment = strain - c.strain;
    deriveCompression();
    const double unloaded = t.epsUnC / p.epsc0;
    // Compression alone also moves the tension side: its unloading point is put at the same
    // normalised strain. With epsUnC = -0.001, epsc0 = -0.002 and epst0 = 0.0002, epsUnT becomes
    // 0.0001. This must come before deriveTension(), which reads that point.
    if (t.epsUnT == 0 && unloaded <= material.xsp()) {
        t.epsUnT = p.epst0 * unloaded;
        t.sigUnT = material.tensionPoint(t.epsUnT).stress;
    }
    if (unloaded > material.xsp())
        t.crackSpallFlag = true;
    deriveTension();
    if (strain >= 0 && std::abs(strain / p.epst0) > material.xcrk())
        t.crackSpallFlag = true;

    // A step this small has no usable direction, so it repeats the committed answer instead of
    // being taken for a turn.
    if (std::abs(increment) <= unmovedStrain) {
        t.stress = c.stress;
        t.tangent = c.tangent;
        return;
    }
    // Virgin material has no turning points yet, so the sign of the strain alone selects the
    // envelope.
    if (c.loadDir == 0) {
        if (strain < 0) {
            onCompressionEnvelope();
            t.loadDir = 1;
        } else {
            onTensionEnvelope();
            t.loadDir = -1;
        }
        return;
    }
    if (c.loadDir == 1) {
        if (increment > 0)
            turnTowardTension();
        else
            goOnTowardCompression();
    } else {
        if (increment > 0)
            goOnTowardTension();
        else
            turnTowardCompression();
    }
}

// Working values.

void Concrete07Rules::deriveCompression() {
    const double Ec = p.Ec;
    // The secant modulus falls as the unloading strain grows. With Ec = 30000, epsc0 = -0.002 and
    // unloading from the peak at -30, it is 30000 * 1.07 / 1.57, about 20446, which puts the
    // plastic strain at about -0.00053. With no unloading yet it equals Ec and the plastic strain
    // is zero.
    w.EsecC = Ec * (t.sigUnC / (p.epsc0 * Ec) + 0.57) / (t.epsUnC / p.epsc0 + 0.57);
    w.epsPlC = t.epsUnC - t.sigUnC / w.EsecC;
    w.EplC = 0.1 * Ec * std::exp(-2 * t.epsUnC / p.epsc0);
}

void Concrete07Rules::deriveTension() {
    const double Ec = p.Ec;
    w.EsecT = Ec * (t.sigUnT / (p.epst0 * Ec) + 0.67) / (t.epsUnT / p.epst0 + 0.67);
    w.epsPlT = std::max(t.epsUnT - t.sigUnT / w.EsecT, 0.0);
    deriveTensionPlasticSlope();
    // Taken from the plastic strain after it was limited to zero, so this slope always belongs to
    // the chord that reloading has to follow.
    w.EsecT9 = t.sigUnT / (t.epsUnT - w.epsPlT);
}

void Concrete07Rules::deriveTensionPlasticSlope() {
    // Equals Ec at zero strain and half of it when epsUnT equals epst0.
    w.EplT = p.Ec / (std::pow(std::abs(t.epsUnT / p.epst0), 1.1) + 1);
}

/// A material that never reached the compression envelope takes a point of it as the place it
/// unloaded from.
void Concrete07Rules::setStartPoint(double strain) {
    if (t.epsUnC != 0 || t.sigUnC != 0)
        return;
    t.epsUnC = strain;
    t.sigUnC = material.compressionPoint(strain).stress;
    // deriveCompression() ran while the unloading point was still zero, so the secant and plastic
    // strain have to be made again for the new point.
    const double Ec = p.Ec;
    w.EsecC = Ec * (t.sigUnC / (p.epsc0 * Ec) + 0.57) / (t.epsUnC / p.epsc0 + 0.57);
    w.epsPlC = t.epsUnC - t.sigUnC / w.EsecC;
}

double Concrete07Rules::strainX() const {
    // Maps the depth of a partial unloading onto the opposite curve: a reversal at epsUnC gives
    // epsPlC, one at epsPlT gives epsUnT, and those between are scaled linearly. strainY() does
    // the same for the other direction.
    return w.epsPlC + (t.epsUnT - w.epsPlC) * (t.epsUnC - t.epsRev) / (t.epsUnC - w.epsPlT);
}

double Concrete07Rules::strainY() const {
    return t.epsUnC - (t.epsUnC - w.epsPlT) * (t.epsTurn - w.epsPlC) / (t.epsUnT - w.epsPlC);
}

double Concrete07Rules::strain14() const {
    // The strain at which unloading from crack closure, with slope EsecC, reaches zero stress.
    return t.epsRev - t.sigRev / w.EsecC;
}

// Branches.

void Concrete07Rules::onCompressionEnvelope() {
    const TsaiEnvelope::Point point = material.compressionPoint(t.strain);
    t.stress = point.stress;
    t.tangent = point.tangent;
    t.rule = point.beyond ? 5 : 1;
    // Stored at every step on the envelope, so the last point is at hand as the unloading point
    // when the direction changes.
    t.epsUnC = t.strain;
    t.sigUnC = t.stress;
}

void Concrete07Rules::onTensionEnvelope() {
    const TsaiEnvelope::Point point = material.tensionPoint(t.strain);
    t.stress = point.stress;
    t.tangent = point.tangent;
    t.rule = point.beyond ? 6 : 2;
    t.epsUnT = t.strain;
    t.sigUnT = t.stress;
}

void Concrete07Rules::zero(int rule) {
    t.stress = 0;
    t.tangent = 0;
    t.rule = rule;
}

void Concrete07Rules::line(int rule, double strainA, double stressA, double strainB,
                           double stressB) {
    const double slope = (stressB - stressA) / (strainB - strainA);
    t.stress = stressA + slope * (t.strain - strainA);
    t.tangent = slope;
    t.rule = rule;
}

namespace {
void take(Concrete07State& t, int rule, const BranchValue& value) {
    t.stress = value.stress;
    t.tangent = value.tangent;
    t.rule = rule;
}
} // namespace

void Concrete07Rules::unloadFromCompression() {
    take(t, 3, threeLines({t.epsUnC, t.sigUnC, p.Ec}, {w.epsPlC, 0, w.EplC}, t.strain));
}

void Concrete07Rules::unloadFromTension() {
    take(t, 4, threeLines({t.epsUnT, t.sigUnT, p.Ec}, {w.epsPlT, 0, w.EplT}, t.strain));
}

void Concrete07Rules::reloadTowardTension() {
    take(t, 9, threeLines({w.epsPlC, 0, w.EplC}, {t.epsUnT, t.sigUnT, w.EsecT9}, t.strain));
}

void Concrete07Rules::reloadTowardCompression() {
    take(t, 10, threeLines({w.epsPlT, 0, w.EplT}, {t.epsUnC, t.sigUnC, w.EsecC}, t.strain));
}

void Concrete07Rules::returnTowardCompression() {
    const double end = strainY();
    // The target stress is read from the rule 10 curve itself, so the stress does not jump when
    // reloadTowardCompression() takes over at strainY().
    const double endStress =
        threeLines({w.epsPlT, 0, w.EplT}, {t.epsUnC, t.sigUnC, w.EsecC}, end).stress;
    line(11, t.epsTurn, t.sigTurn, end, endStress);
}

void Concrete07Rules::returnTowardTension() {
    const double end = strainX();
    const double endStress =
        threeLines({w.epsPlC, 0, w.EplC}, {t.epsUnT, t.sigUnT, w.EsecT9}, end).stress;
    line(12, t.epsRev, t.sigRev, end, endStress);
}

void Concrete07Rules::closeCrack() {
    take(t, 13, powerCurve(t.epsClose, {t.epsUnC, t.sigUnC, w.EsecC}, t.strain));
}

void Concrete07Rules::unloadFromClosure() {
    line(14, t.epsRev, t.sigRev, strain14(), 0);
}

void Concrete07Rules::returnOntoClosure() {
    line(15, t.epsTurn, t.sigTurn, t.eps15, t.sig15);
}

// Both rule numbers use the same line between the turn and the compression unloading point: 71
// runs toward compression and 711 back toward tension. Rules 81 and 811 pair up likewise on the
// tension side.
void Concrete07Rules::towardCompressionUnloading(int rule) {
    line(rule, t.epsTurn, t.sigTurn, t.epsUnC, t.sigUnC);
}

void Concrete07Rules::towardTensionUnloading(int rule) {
    line(rule, t.epsRev, t.sigRev, t.epsUnT, t.sigUnT);
}

void Concrete07Rules::markReversal() {
    // The turn happened at the last committed point, not at the trial strain, which already lies
    // beyond it.
    t.epsRev = c.strain;
    t.sigRev = c.stress;
    t.tanRev = c.tangent;
}

void Concrete07Rules::markTurn() {
    t.epsTurn = c.strain;
    t.sigTurn = c.stress;
}

// The rules.

void Concrete07Rules::leaveCompressionEnvelope() {
    const double strain = t.strain;
    // The order matters: the unloading curve holds up to the plastic strain even in cracked
    // concrete, and only beyond it does the crack flag remove the stress.
    if (strain <= w.epsPlC)
        return unloadFromCompression();
    if (t.crackSpallFlag)
        return zero(6);
    if (strain >= t.epsUnT)
        return onTensionEnvelope();
    reloadTowardTension();
}

void Concrete07Rules::returnOrReload10() {
    if (t.strain > strainY())
        return returnTowardCompression();
    reloadTowardCompression();
}

void Concrete07Rules::returnOrReload9() {
    if (t.strain < strainX())
        return returnTowardTension();
    reloadTowardTension();
}

void Concrete07Rules::turnTowardTension() {
    const double strain = t.strain;
    t.loadDir = -1;
    switch (c.rule) {
    case 1:
        t.epsUnC = c.strain;
        t.sigUnC = c.stress;
        return leaveCompressionEnvelope();
    case 4:
        t.epsRev = c.strain;
        t.sigRev = c.stress;
        [[fallthrough]];
    // Rule 811 joins below the recording, because it is still on the line of the earlier reversal
    // and must keep that point.
    case 811:
        if (strain >= t.epsUnT)
            return onTensionEnvelope();
        return towardTensionUnloading(81);
    case 71:
        // Short of the turn the point slides back along the same line; beyond it the interrupted
        // unloading goes on.
        if (strain < t.epsTurn)
            return towardCompressionUnloading(711);
        return leaveCompressionEnvelope();
    case 10:
    case 11:
        markReversal();
        if (strain < strainX())
            return returnTowardTension();
        if (strain >= t.epsUnT)
            return onTensionEnvelope();
        return reloadTowardTension();
    case 5: t.crackSpallFlag = true; return zero(6);
    default:
        // strain14() reads the reversal point, so it has to be marked first.
        markReversal();
        if (strain < strain14()) {
            // Only a departure from the closure curve sets the return point. Leaving rule 15 keeps
            // the old one, so nested loops still aim at the place where closure was first left.
            if (c.rule == 13) {
                t.eps15 = c.strain;
                t.sig15 = c.stress;
            }
            return unloadFromClosure();
        }
        return zero(6);
    }
}

void Concrete07Rules::goOnTowardCompression() {
    const double strain = t.strain;
    if (strain <= t.epsUnC)
        return onCompressionEnvelope();
    if (t.crackSpallFlag) {
        if (c.rule == 71)
            return towardCompressionUnloading(71);
        if (c.rule == 15)
            return strain > t.eps15 ? returnOntoClosure() : closeCrack();
        // Cracked concrete can still carry compression through the closing crack, but only while
        // the unloading strain is short of spalling.
        if (t.epsUnC / p.epsc0 < material.xsp())
            return closeCrack();
        t.crackSpallFlag = true;
        return zero(5);
    }
    if (strain < w.epsPlT) {
        if (c.rule == 71)
            return towardCompressionUnloading(71);
        if (c.rule == 11)
            return returnOrReload10();
        setStartPoint(firstUnloadingStrain);
        return reloadTowardCompression();
    }
    // Runs back along the line to the reversal; past it the unloading from tension resumes.
    if (c.rule == 811 && strain > t.epsRev)
        return towardTensionUnloading(811);
    if (c.rule == 11)
        return returnOrReload10();
    unloadFromTension();
}

void Concrete07Rules::goOnTowardTension() {
    const double strain = t.strain;
    if (strain > t.epsUnT && !t.crackSpallFlag)
        return onTensionEnvelope();
    if (strain > w.epsPlC && !t.crackSpallFlag) {
        if (c.rule == 81)
            return towardTensionUnloading(81);
        if (c.rule == 12)
            return returnOrReload9();
        return reloadTowardTension();
    }
    const auto unloadOrOpen = [&] {
        if (strain < strain14())
            return unloadFromClosure();
        zero(6);
    };
    // Past the compression plastic strain a cracked section is open and carries nothing, except
    // while rule 14 is still bringing closure stress down to zero.
    if (strain >= w.epsPlC)
        return c.rule == 14 ? unloadOrOpen() : zero(6);
    if (c.rule == 12)
        return returnOrReload9();
    if (c.rule == 14)
        return unloadOrOpen();
    if (c.rule == 711 && strain < t.epsTurn)
        return towardCompressionUnloading(711);
    unloadFromCompression();
}

/// After a turn from tension: rule 4 down to the tension plastic strain, then rule 10, then the
/// compression envelope.
void Concrete07Rules::reloadOrTurnTowardTension() {
    if (t.strain >= w.epsPlT)
        return unloadFromTension();
    if (t.strain >= t.epsUnC)
        return reloadTowardCompression();
    onCompressionEnvelope();
}

void Concrete07Rules::turnTowardCompression() {
    const double strain = t.strain;
    t.loadDir = 1;
    switch (c.rule) {
    case 2:
        t.epsUnT = c.strain;
        t.sigUnT = c.stress;
        setStartPoint(firstUnloadingStrain);
        deriveTensionPlasticSlope();
        return reloadOrTurnTowardTension();
    // Rule 3 starts a new partial loop here, whereas rule 711 is already on one and keeps its turn
    // point.
    case 3: markTurn(); [[fallthrough]];
    case 711:
        if (strain > t.epsUnC)
            return towardCompressionUnloading(71);
        return onCompressionEnvelope();
    case 81:
        setStartPoint(firstUnloadingStrain);
        if (strain > t.epsRev)
            return towardTensionUnloading(811);
        return reloadOrTurnTowardTension();
    case 9:
    case 12:
        markTurn();
        if (strain > strainY())
            return returnTowardCompression();
        if (strain > t.epsUnC)
            return reloadTowardCompression();
        return onCompressionEnvelope();
    case 14:
        markTurn();
        // Before eps15 the line leads back to the closure curve; a step that passes it goes
        // directly to that curve or to the envelope.
        if (strain > t.eps15)
            return returnOntoClosure();
        if (strain <= t.epsUnC)
            return onCompressionEnvelope();
        return closeCrack();
    default:
        // An open crack with no earlier compression needs a point for the closure curve to aim at:
        // epsc0 = -0.002 gives -0.0001.
        setStartPoint(0.05 * p.epsc0);
        markTurn();
        if (t.epsUnC / p.epsc0 >= material.xsp()) {
            t.crackSpallFlag = true;
            return zero(5);
        }
        if (strain <= t.epsUnC)
            return onCompressionEnvelope();
        // Closure starts from the last committed strain, and closeCrack() reads this value on the
        // later steps too.
        t.epsClose = c.strain;
        return closeCrack();
    }
}

} // namespace velmora
