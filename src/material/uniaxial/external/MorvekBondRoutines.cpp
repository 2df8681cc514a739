/*
 * Computes bond stress and tangent from slip for two cyclic laws, each reading committed history
 * and writing trial history, so a step can be repeated from the same start. A step beyond the
 * largest slip so far in either direction goes through the side functions to the envelope; a step
 * in between takes the elastic line from the committed point or a reloading curve, whichever
 * limits the stress. The first law only rescales friction at reversals. The second also lets
 * dissipated energy reduce the strengths and friction, which later steps then read from the
 * history.
 */
#include "material/uniaxial/external/FromOne.h"
#include "material/uniaxial/external/MorvekRoutines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

/// 1.8 and 0.1 as the single-precision constants they are.
constexpr double frictionGrowth = static_cast<double>(1.8f);
constexpr double frictionStart = static_cast<double>(0.1f);

/// What the side functions read of the routine's state.
struct BondStep {
    const FromOne& P;
    double umax, umin, kr, qfp, qfn;
    double sigP, du;
};

} // namespace

// Rises on a parabola to q1 at u1, stays level to u2, falls on a line to q3 at u3 and remains
// there. With u1 = 1, q1 = 10, u2 = 3, u3 = 5 and q3 = 4, a slip of 0.5 gives 7.5 with slope 10,
// and a slip of 4 gives 7 with slope -3. Slips of the other sign give zero stress and slope.
BondPoint bondPositiveEnvelope(const double* side, double x) {
    const double u1 = side[0], q1 = side[1], u2 = side[2], u3 = side[3], q3 = side[4];
    if (x < 0)
        return {0, 0};
    if (x < u1)
        return {q1 * (x / u1) * (2 - x / u1), 2 * (1 - x / u1) * std::abs(q1 / u1)};
    if (x < u2)
        return {q1, 0};
    if (x < u3) {
        const double r = q3 / q1;
        return {q1 * (r + (1 - r) * (u3 - x) / (u3 - u2)), (q3 - q1) / (u3 - u2)};
    }
    return {q3, 0};
}

// Takes its five values with negative signs and works on c = -x, so the comparisons run as on the
// positive side while the stress keeps the sign of q1 and q3. The slope is still with respect to
// x, hence positive on the parabola.
BondPoint bondNegativeEnvelope(const double* side, double x) {
    const double u1 = side[0], q1 = side[1], u2 = side[2], u3 = side[3], q3 = side[4];
    const double c = -x;
    if (c < 0)
        return {0, 0};
    if (c < -u1)
        return {q1 * (c / -u1) * (2 - c / -u1), 2 * (1 - c / -u1) * std::abs(q1 / u1)};
    if (c < -u2)
        return {q1, 0};
    if (c < -u3) {
        const double r = q3 / q1;
        return {q1 * (r + (1 - r) * (-u3 - c) / (u2 - u3)), (q3 - q1) / (u3 - u2)};
    }
    return {q3, 0};
}

namespace {

/// The reloading curve of fourth degree from the level `l` at the slip `w` to (a, σa); either side.
BondPoint reloadCurve(double u, double w, double a, double l, double sigA) {
    // x runs from 0 at w to 1 at a, so the curve leaves l with zero slope and halfway has covered
    // only 1/16 of the rise to sigA.
    const double x = (u - w) / (a - w);
    return {l + std::pow(x, 4) * (sigA - l), 4 * (sigA - l) * std::pow(x, 3) / (a - w)};
}

BondPoint bond1Positive(const BondStep& s, double u) {
    const double* positive = s.P.values;
    const double* negative = s.P.values + 5;
    const double u1p = s.P(1), q1p = s.P(2);
    // The reloading curve aims at the largest slip so far. After negative slip it aims no lower
    // than the slip where the parabola reaches qfp, found by solving q1p x (2 - x) = qfp; a ratio
    // qfp / q1p of 0.75 gives half of u1p.
    double a = s.umax;
    if (s.umin < 0)
        a = std::max(a, u1p * (1 - std::sqrt(1 - s.qfp / q1p)));
    if (u >= a)
        return bondPositiveEnvelope(positive, u);
    const double sigA = bondPositiveEnvelope(positive, a).stress;
    const double sigM = bondNegativeEnvelope(negative, s.umin).stress;
    const double l = std::min(s.qfp, sigA);
    // The line of slope kr from the negative envelope at umin meets the level l here. Up to this
    // slip the response is linear, beyond it the curve applies.
    const double w = s.umin + (l - sigM) / s.kr;
    if (u > w) {
        return reloadCurve(u, w, a, l, sigA);
    }
    return {s.sigP + s.kr * s.du, s.kr};
}

BondPoint bond1Negative(const BondStep& s, double u) {
    const double* positive = s.P.values;
    const double* negative = s.P.values + 5;
    const double u1n = s.P(6), q1n = s.P(7);
    double a = s.umin;
    if (s.umax > 0)
        a = std::min(a, u1n * (1 - std::sqrt(1 - s.qfn / q1n)));
    if (u <= a)
        return bondNegativeEnvelope(negative, u);
    const double sigA = bondNegativeEnvelope(negative, a).stress;
    const double sigM = bondPositiveEnvelope(positive, s.umax).stress;
    const double l = std::max(s.qfn, sigA);
    const double w = s.umax - (sigM - l) / s.kr;
    if (u < w) {
        return reloadCurve(u, w, a, l, sigA);
    }
    return {s.sigP + s.kr * s.du, s.kr};
}

} // namespace

// The history holds, in order, the largest and smallest slip, the unloading stiffness, the last
// increment and the two friction levels. Trial history is written in full on each call.
void bond1Update(const double* parameters, const double* committedHistory, double* trialHistory,
                 const double* committedStrain, const double* committedStress,
                 const double* strainIncrement, double* stress, double* tangent, const int*) {
    const FromOne P{parameters};
    const FromOne H{committedHistory};
    const FromOneOut T{trialHistory};
    const double du = *strainIncrement;
    const double u = *committedStrain + du;
    BondStep s{P, H(1), H(2), H(3), H(5), H(6), *committedStress, du};
    const double lastIncrement = H(4);
    const double s0 = P(11);
    // An untouched history has zero stiffness, and the side functions divide by kr.
    if (s.umax == 0 && s.umin == 0)
        s.kr = s0;
    // Opposite signs of two successive increments mark a reversal, where friction is reset from
    // the slip range covered so far. A range of 0.2 of the span between P(9) and P(4) gives a
    // factor of 0.46; the factor reaches 1 at about half the span.
    if (lastIncrement * du < 0) {
        const double f =
            std::min(1.0, frictionGrowth * (s.umax - s.umin) / (P(4) - P(9)) + frictionStart);
        s.qfp = f * P(5);
        s.qfn = f * P(10);
    }
    BondPoint result{0, 0};
    double newMax = s.umax, newMin = s.umin, newKr = s.kr;
    if (u >= s.umax) {
        result = bond1Positive(s, u);
        newMax = u;
        // The unloading stiffness is the slope from the point reached to the opposite friction
        // level at zero slip, but at least s0. A stress of 8 at slip 0.1 with a level of -2 gives
        // 100. Zero slip would divide by zero, so kr is then kept.
        if (u != 0)
            newKr = std::max(s0, (result.stress - s.qfn) / u);
    } else if (u <= s.umin) {
        result = bond1Negative(s, u);
        newMin = u;
        if (u != 0)
            newKr = std::max(s0, (result.stress - s.qfp) / u);
    } else {
        const double elastic = s.sigP + s.kr * du;
        const BondPoint side = du >= 0 ? bond1Positive(s, u) : bond1Negative(s, u);
        // The side curve caps the elastic stress when slip increases and bounds it from below when
        // slip decreases. The tangent must follow the branch chosen, and a tie counts as elastic.
        const double chosen =
            du >= 0 ? std::min(elastic, side.stress) : std::max(elastic, side.stress);
        result = {chosen, chosen == elastic ? s.kr : side.slope};
    }
    *stress = result.stress;
    *tangent = result.slope;
    T(1) = newMax;
    T(2) = newMin;
    T(3) = newKr;
    T(4) = du;
    T(5) = s.qfp;
    T(6) = s.qfn;
}

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

/// The single-precision constants of the damage law.
constexpr double cycleWeight = static_cast<double>(0.2f);
constexpr double damageScale = static_cast<double>(1.2f);
constexpr double damageExponent = static_cast<double>(1.1f);
constexpr double frictionExponent = static_cast<double>(0.67f);

/// The 27 history values by name, in record order.
struct Bond2History {
    double umax, umin, lastIncrement, rn, rp, kr;
    double qmp, qrp, qfp, qmn, qrn, qfn;
    double envelopeFlag, frictionFlag;
    double Epe, Epc, Ene, Enc, Ef0, Dp, Dn, W, Fp, Fn, ur, fp, fn;

    /// The fields in record order, for reading and writing alike.
    template <class Self>
    static auto fields(Self& h) {
        // The order of these pointers is the layout of the history array, so moving an entry
        // changes what stored values mean. The deduced type lets the same list serve a const
        // object.
        return std::array{&h.umax,
                          &h.umin,
                          &h.lastIncrement,
                          &h.rn,
                          &h.rp,
                          &h.kr,
                          &h.qmp,
                          &h.qrp,
                          &h.qfp,
                          &h.qmn,
                          &h.qrn,
                          &h.qfn,
                          &h.envelopeFlag,
                          &h.frictionFlag,
                          &h.Epe,
                          &h.Epc,
                          &h.Ene,
                          &h.Enc,
                          &h.Ef0,
                          &h.Dp,
                          &h.Dn,
                          &h.W,
                          &h.Fp,
                          &h.Fn,
                          &h.ur,
                          &h.fp,
                          &h.fn};
    }

    void read(const FromOne& H) {
        int i = 1;
        for (double* field : fields(*this))
            *field = H(i++);
    }

    void write(const FromOneOut& T) const {
        int i = 1;
        for (const double* field : fields(*this))
            T(i++) = *field;
    }
};

/// The parameters and the committed state the side functions read.
struct Bond2Step {
    const FromOne& P;
    const Bond2History& h;
    double sigP, du;

    /// The envelopes with the current (damaged) strengths.
    BondPoint positive(double x) const {
        // Only the strengths come from the history; the slips that bound the branches remain the
        // given parameters.
        const std::array<double, 5> side{P(1), h.qmp, P(3), P(4), h.qrp};
        return bondPositiveEnvelope(side.data(), x);
    }
    BondPoint negative(double x) const {
        const std::array<double, 5> side{P(6), h.qmn, P(8), P(9), h.qrn};
        return bondNegativeEnvelope(side.data(), x);
    }
};

/// The ratio of the distance still to go to the span since the reversal, the distance itself
/// dividing when the span is below `tolerance`; 0 where there is no distance to go.
double remainingRatio(double toGo, double span, double tolerance) {
    if (toGo == 0)
        return 0;
    // A tiny span gives 1, meaning no progress yet, instead of a huge quotient. Otherwise 2 to go
    // out of a span of 8 gives 0.25.
    return toGo / (std::abs(span) < tolerance ? toGo : span);
}

BondPoint bond2Positive(const Bond2Step& s, double u) {
    const Bond2History& h = s.h;
    const double u1p = s.P(1);
    double a = h.umax;
    // Damage can bring qmp below the friction level, which makes this negative, so it is tested
    // before the root is taken.
    const double radicand = 1 - h.qfp / h.qmp;
    if (h.umax < u1p * h.qfp / h.qmp && h.umin < 0 && radicand >= 0)
        a = std::max(h.umax, u1p * (1 - std::sqrt(radicand)));
    if (u >= a)
        return s.positive(u);
    const double sigA = s.positive(a).stress;
    const double sigM = s.negative(h.umin).stress;
    const double l = std::min(h.qfp, sigA);
    const double w = h.umin + (l - sigM) / h.kr;
    if (u > w) {
        return reloadCurve(u, w, a, l, sigA);
    }
    return {s.sigP + h.kr * s.du, h.kr};
}

/// The root takes the undamaged peak q1n while the test takes the current one.
BondPoint bond2Negative(const Bond2Step& s, double u) {
    const Bond2History& h = s.h;
    const double u1n = s.P(6), q1n = s.P(7);
    double a = h.umin;
    const double radicand = 1 - h.qfn / q1n;
    if (h.umin > u1n * h.qfn / h.qmn && h.umax > 0 && radicand >= 0)
        a = std::min(h.umin, u1n * (1 - std::sqrt(radicand)));
    if (u <= a)
        return s.negative(u);
    const double sigA = s.negative(a).stress;
    const double sigM = s.positive(h.umax).stress;
    const double l = std::max(h.qfn, sigA);
    const double w = h.umax - (sigM - l) / h.kr;
    if (u < w) {
        return reloadCurve(u, w, a, l, sigA);
    }
    return {s.sigP + h.kr * s.du, h.kr};
}

/// The damage a side reaches at the remaining ratio ρ: towards 1 - exp(-1.2 x^1.1), x the
/// dissipated energy over the envelope energy.
double damageAfter(double damage, double rho, double energy, double Emax) {
    // Energy equal to Emax gives a target of about 0.70. From a damage of 0.2 towards a target of
    // 0.6, a ratio of 0.25 gives 0.5; a ratio of 1 changes nothing and 0 reaches the target.
    const double target = 1 - std::exp(-damageScale * std::pow(energy / Emax, damageExponent));
    return damage + (1 - rho) * (target - damage);
}

/// The share of a residual strength that a damage D leaves.
double residualShare(double D) {
    // Falls from 1 at no damage through 2/3 at D = 0.5 to 0 at D = 1.
    return 1 - D / (2 - D);
}

/// The fields of the history that a step in one direction moves: `positive` for the positive
/// direction, which degrades the negative strengths.
struct Direction {
    double& reversalSlip;
    double& damage; ///< of the opposite side
    double& envelopeEnergy;
    double& cycleEnergy;
    double weight;        ///< alp or aln
    double frictionLevel; ///< qfp or qfn, committed
};

/// The reversal test and the energy of the step, on the envelope or off it; gives t, the
/// frictional degradation a reversal carries over, and the weighted energy.
std::pair<double, double> dissipate(Bond2History& h, Direction d, double uP, double du,
                                    double sigma, double sigP, bool onEnvelope) {
    double t = 0, dE = 0;
    // The references in d write straight into the history. A reversal records where it began,
    // clears both flags and charges friction work alone; a step that goes on charges the trapezoid
    // of the two stresses. Both are floored at zero, so energy handed back is not subtracted.
    if (h.lastIncrement * du < 0) {
        d.reversalSlip = uP;
        h.envelopeFlag = 0;
        h.frictionFlag = 0;
        t = h.W;
        dE = std::max(du * d.frictionLevel, 0.0);
    } else {
        d.damage = 0;
        dE = std::max(0.5 * (sigma + sigP) * du, 0.0);
    }
    // The first step that arrives on the envelope after a reversal still counts as cycle energy,
    // at a fifth of its value, and only sets the flag. The steps that follow on the envelope count
    // in full.
    if (onEnvelope && h.envelopeFlag == 1)
        d.envelopeEnergy += dE * d.weight;
    else {
        if (onEnvelope)
            h.envelopeFlag = 1;
        d.cycleEnergy += cycleWeight * dE * d.weight;
    }
    return {t, dE * d.weight};
}

double dissipatedEnergy(const Bond2History& h) {
    return h.Epe + h.Epc + h.Ene + h.Enc;
}

/// Friction decays with the frictional energy since the last reset, in proportion to the
/// distance covered since the reversal.
void degradeFriction(Bond2History& h, double t, double energy, double g, double Ef, double rho2) {
    h.Ef0 += energy;
    const double e2 = std::exp(-damageScale * std::pow((g + h.Ef0) / Ef, frictionExponent));
    // Moves W from the carried-over t towards 1 - e2 as the remaining ratio falls from 1 to 0.
    // With t = 0.2, e2 = 0.5 and rho2 = 0.5 it becomes 0.35. Fn is stored as a magnitude, hence
    // the minus sign for fn below.
    h.W = (1 - rho2) * (1 - t - e2) + t;
    h.fp = h.Fp * (1 - h.W);
    h.fn = -h.Fn * (1 - h.W);
}

/// Damage, energies and friction after a step in the positive direction, which degrades the
/// negative strengths.
void advancePositive(const FromOne& P, Bond2History& h, double uP, double u, double du,
                     double sigma, double sigP, bool onEnvelope) {
    const double q1n = P(7), q3p = P(5), q3n = P(10), alp = P(13), Emax = P(15);
    const double Ef = std::max(P(5) * P(4), P(10) * P(9));
    const double Bprime = std::max(P(4), -P(9));
    const auto [t, energy] =
        dissipate(h, {h.rp, h.Dn, h.Epe, h.Epc, alp, h.qfp}, uP, du, sigma, sigP, onEnvelope);
    // Friction work still needed to reach the largest slip, so the damage target already allows
    // for the rest of the half cycle. On the envelope it is zero.
    const double g = std::max(0.0, h.qfp * (h.umax - u));
    // The caller has already moved umax to u on the envelope, so the ratio is 0 there and the
    // damage takes its full target.
    const double rho = remainingRatio(h.umax - u, h.umax - h.rp, 1e-12);
    h.Dn = damageAfter(h.Dn, rho, dissipatedEnergy(h) + cycleWeight * g * alp, Emax);
    // The strength must stay strictly negative, because the envelope and the reloading test divide
    // by it.
    h.qmn = std::min(-1e-8, q1n * (1 - h.Dn));
    h.qrn = q3n * residualShare(h.Dn);

    // Friction decays while slip is inside the earlier range, and also on the first step that
    // returns to the envelope, which sets the flag. Only later envelope steps can build friction
    // up again.
    const bool offEnvelope = u + epsilon < h.umax;
    if (offEnvelope || h.frictionFlag == 0) {
        if (!offEnvelope)
            h.frictionFlag = 1;
        degradeFriction(h, t, energy, g, Ef, remainingRatio(h.umax - u, h.umax - h.rp, epsilon));
        h.qfn = h.fn;
    } else if (h.umax >= epsilon - h.umin) {
        // Friction grows only when this side has slipped further than the other and u passes the
        // largest slip recorded in ur. Without damage, a first loading to 0.1 with q3n = -4 and
        // Bprime = 1 gives qfn = -0.4 - 0.72 = -1.12. The limits q3n and c cap the growth, and
        // clearing W and Ef0 restarts the decay. qfp is left for steps in the other direction to
        // change.
        if (u > h.ur) {
            const double a = h.Ef0 > 1e-8 ? h.ur : 0;
            const double c = q3p * residualShare(h.Dn);
            const bool sliding = h.qfp > 1e-8;
            const double bp = sliding ? h.fp : frictionStart * c;
            const double bn = sliding ? h.fn : frictionStart * q3n;
            h.qfn = std::max(q3n, bn + frictionGrowth * h.qrn * (h.umax - a) / Bprime);
            h.Fn = -h.qfn;
            h.Fp = std::min(c, bp + frictionGrowth * c * (h.umax - a) / Bprime);
            h.W = 0;
            h.Ef0 = 0;
        }
        h.ur = u;
    }
}

/// The mirror image for a step in the negative direction, which degrades the positive strengths;
/// its small-divisor test is the machine epsilon throughout.
void advanceNegative(const FromOne& P, Bond2History& h, double uP, double u, double du,
                     double sigma, double sigP, bool onEnvelope) {
    const double q1p = P(2), q3p = P(5), q3n = P(10), aln = P(14), Emax = P(15);
    const double Ef = std::max(P(5) * P(4), P(10) * P(9));
    const double Bprime = std::max(P(4), -P(9));
    const auto [t, energy] =
        dissipate(h, {h.rn, h.Dp, h.Ene, h.Enc, aln, h.qfn}, uP, du, sigma, sigP, onEnvelope);
    const double g = std::max(0.0, -h.qfn * (u - h.umin));
    const double rho = remainingRatio(u - h.umin, h.rn - h.umin, epsilon);
    h.Dp = damageAfter(h.Dp, rho, dissipatedEnergy(h) + cycleWeight * g * aln, Emax);
    h.qmp = std::max(1e-8, q1p * (1 - h.Dp));
    h.qrp = q3p * residualShare(h.Dp);

    const bool offEnvelope = h.umin < u - epsilon;
    if (offEnvelope || h.frictionFlag == 0) {
        if (!offEnvelope)
            h.frictionFlag = 1;
        degradeFriction(h, t, energy, g, Ef, rho);
        h.qfp = h.fp;
    } else if (-h.umin >= h.umax + epsilon) {
        // ur holds a magnitude shared by both directions, so it is negated here. Past it a + umin
        // is negative, and subtracting the product makes both friction levels grow.
        if (u < -h.ur) {
            const double a = h.Ef0 > 1e-8 ? h.ur : 0;
            const double c = -q3n * residualShare(h.Dp);
            const bool sliding = -h.qfn > 1e-8;
            const double bp = sliding ? h.fp : frictionStart * q3p;
            const double bn = sliding ? -h.fn : frictionStart * c;
            h.Fp = std::min(q3p, bp - frictionGrowth * h.qrp * (a + h.umin) / Bprime);
            h.qfp = h.Fp;
            h.Fn = std::min(c, bn - frictionGrowth * c * (a + h.umin) / Bprime);
            h.W = 0;
            h.Ef0 = 0;
        }
        h.ur = -u;
    }
}

} // namespace

void bond2Update(const double* parameters, const double* committedHistory, double* trialHistory,
                 const double* committedStrain, const double* committedStress,
                 const double* strainIncrement, double* stress, double* tangent, const int*) {
    const FromOne P{parameters};
    const double s0 = P(11);
    Bond2History h{};
    h.read(FromOne{committedHistory});
    // A history of zeros is enough to start: strengths and stiffness come from the parameters, and
    // the raised flags make first loading count as envelope loading. This must precede the side
    // functions, which divide by qmp and kr.
    if (h.umax == 0 && h.umin == 0) {
        h.kr = s0;
        h.qmp = P(2);
        h.qrp = P(5);
        h.qfp = 0;
        h.qmn = P(7);
        h.qrn = P(10);
        h.qfn = 0;
        h.envelopeFlag = 1;
        h.frictionFlag = 1;
    }
    const double du = *strainIncrement;
    const double uP = *committedStrain;
    const double u = uP + du;
    const double sigP = *committedStress;
    const Bond2Step s{P, h, sigP, du};

    BondPoint result{0, 0};
    double newMax = h.umax, newMin = h.umin, newKr = h.kr;
    const bool positiveEnvelope = u >= h.umax;
    const bool negativeEnvelope = !positiveEnvelope && u <= h.umin;
    if (positiveEnvelope) {
        result = bond2Positive(s, u);
        if (u != 0)
            newKr = std::max(s0, (result.stress - h.qfn) / u);
        newMax = u;
    } else if (negativeEnvelope) {
        result = bond2Negative(s, u);
        if (u != 0)
            newKr = std::max(s0, (result.stress - h.qfp) / u);
        newMin = u;
    } else {
        const double elastic = sigP + h.kr * du;
        const BondPoint side = du >= 0 ? bond2Positive(s, u) : bond2Negative(s, u);
        const double chosen =
            du >= 0 ? std::min(elastic, side.stress) : std::max(elastic, side.stress);
        result = {chosen, chosen == elastic ? h.kr : side.slope};
    }
    *stress = result.stress;
    *tangent = result.slope;

    // The stress above used the committed strengths; the damage of this step goes into a copy and
    // acts from the next step on. The new extremes must be in place first, since the advance
    // functions measure the remaining distance from them.
    Bond2History next = h;
    next.umax = newMax;
    next.umin = newMin;
    next.kr = newKr;
    // A negligible increment has no direction to degrade, so damage, energies and friction levels
    // stay as they were.
    if (std::abs(du) >= epsilon) {
        if (du > 0)
            advancePositive(P, next, uP, u, du, result.stress, sigP, positiveEnvelope);
        else
            advanceNegative(P, next, uP, u, du, result.stress, sigP, negativeEnvelope);
    }
    next.lastIncrement = du;
    next.write(FromOneOut{trialHistory});
}

} // namespace velmora
