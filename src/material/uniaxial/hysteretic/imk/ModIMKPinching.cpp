/*
 * Follows a deteriorating spring whose reloading is pinched: from the point of zero force it heads
 * for the earlier peak by way of a break point. The template serves two laws, which supply their
 * class name and their test for an unmoved strain. In a step, a reversal updates the unloading
 * stiffness and reloading start, the stress comes from the backbone or the pinched path, and the
 * energy booked afterwards may end a half cycle and weaken the loaded side. Strengths and peaks
 * are filled in by the first computed step, not by a revert.
 */
#include "material/uniaxial/hysteretic/imk/ModIMKPinching.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

constexpr double tiny = 1e-10;

} // namespace

template <class Law>
ModIMKPinchingModel<Law>::ModIMKPinchingModel(int tag, const Parameters& parameters)
    : Base(tag, parameters) {
    revertToStart();
}

template <class Law>
int ModIMKPinchingModel<Law>::revertToStart() {
    State s;
    // Only the stiffnesses are set here, so that a tangent is available before the first step;
    // initialise derives the rest from the parameters.
    const double kel = (1 + parameters.nFactor) * parameters.Ke;
    s.tangent = s.tangentWork = s.tangentLast = s.Kunload = s.KunloadPrev = s.KeMod = kel;
    s.kFactor = 1;
    committed = trial = s;
    lastCommit = {};
    return 0;
}

template <class Law>
int ModIMKPinchingModel<Law>::commitState() {
    committed = trial;
    lastCommit.record(trial);
    return 0;
}

template <class Law>
ImkBackbone ModIMKPinchingModel<Law>::backbone(double sign) const {
    const State& t = trial;
    const Parameters& p = parameters;
    if (sign > 0)
        return {1,       t.Fy_pos, t.alpha_pos, t.alphaCap_pos, t.dcap_pos,
                t.KeMod, p.My_pos, p.ResfacPos, p.FracDispPos};
    return {-1,      t.Fy_neg, t.alpha_neg, t.alphaCap_neg, t.dcap_neg,
            t.KeMod, p.My_neg, p.ResfacNeg, -p.FracDispNeg};
}

template <class Law>
double ModIMKPinchingModel<Law>::envelope(const ImkBackbone& backbone, double& def) {
    const ImkBackbone::Result result = backbone.at(def);
    if (result.fractured)
        trial.failed = 1;
    trial.tangentWork = result.tangent;
    return result.force;
}

template <class Law>
void ModIMKPinchingModel<Law>::initialise() {
    State& t = trial;
    const Parameters& p = parameters;
    const StiffnessAmplification n = amplification();
    // KeMod exceeds Ke only for a positive nFactor, which is how pinchedStress later recognises a
    // stiffened spring.
    const double kel = t.KeMod = (1 + p.nFactor) * p.Ke;
    t.alpha_pos = n.modify(p.AlfaPos);
    t.alpha_neg = n.modify(p.AlfaNeg);
    t.Ks_pos = t.alpha_pos * kel;
    t.Ks_neg = t.alpha_neg * kel;
    // The plastic deformation is counted from yield: My_pos 100, kel 1000 and ThetaPpos 0.02 put
    // the cap at 0.12. The negative side subtracts because its theta is a magnitude.
    t.dcap_pos = p.ThetaPpos + p.My_pos / kel;
    t.dcap_neg = -p.ThetaPneg + p.My_neg / kel;
    t.Fcap_pos = p.My_pos + p.ThetaPpos * t.Ks_pos;
    t.Fcap_neg = p.My_neg - p.ThetaPneg * t.Ks_neg;
    // Divided by the stiffness of the member, not the spring's.
    t.alphaCap_pos = n.modify(-t.Fcap_pos / (p.Ke * p.ThetaPCpos));
    t.alphaCap_neg = n.modify(t.Fcap_neg / (p.Ke * p.ThetaPCneg));
    t.FcapAt0_pos = t.Fcap_pos - kel * t.alphaCap_pos * t.dcap_pos;
    t.FcapAt0_neg = t.Fcap_neg - kel * t.alphaCap_neg * t.dcap_neg;
    t.EtS = p.Ls * p.My_pos;
    t.EtD = p.Ld * p.My_pos;
    t.EtA = p.La * p.My_pos;
    t.EtK = 2 * p.Lk * p.My_pos;
    t.Fy_pos = t.Fmax_pos = p.My_pos;
    t.Fy_neg = t.Fmin_neg = p.My_neg;
    t.dmax_pos = p.My_pos / kel;
    t.dmin_neg = p.My_neg / kel;
    t.Fpinch_pos = p.FprPos * p.My_pos;
    t.Fpinch_neg = p.FprNeg * p.My_neg;
    t.Kunload = t.KunloadPrev = kel;
    t.kFactor = 1;
    // A reloading start of zero means there is none, and determineState then stays on the
    // backbone.
    t.Etotal = t.Eexc = t.dReload_pos = t.dReload_neg = 0;
    t.tangentWork = t.tangentLast = t.stress = 0;
    t.failed = t.halfCycle = 0;
}

template <class Law>
void ModIMKPinchingModel<Law>::determineState() {
    State& t = trial;
    const State& c = committed;
    double x = t.strain;
    const double increment = x - c.strain;
    // Each law has its own test for an unmoved strain. Restoring the committed state keeps such a
    // step from being taken for a reversal.
    if (lastCommit.happened && Law::unmoved(increment, x)) {
        trial = committed;
        return;
    }
    if (t.direction == 0) {
        initialise();
        t.direction = increment < 0 ? 2 : 1;
    }

    double stress = 0;
    if (t.failed == 1) {
        t.tangentWork = 0;
    } else {
        const double s = increment >= 0 ? 1 : -1;
        const bool positive = s > 0;
        double& peakDef = positive ? t.dmax_pos : t.dmin_neg;
        if (t.direction == (positive ? 2 : 1))
            reverseTo(s);
        if (s * x >= s * peakDef) {
            // Evaluated before the peak is stored, since fracture may move x and the peak has to
            // follow it.
            stress = envelope(backbone(s), x);
            peakDef = x;
            (positive ? t.Fmax_pos : t.Fmin_neg) = stress;
        } else if (std::abs(positive ? t.dReload_pos : t.dReload_neg) > tiny) {
            stress = pinchedStress(s, x);
        } else {
            stress = envelope(backbone(x > 0 ? 1 : -1), x);
        }
        deteriorate(increment, stress);
    }
    t.strain = x;
    t.stress = stress;
    t.tangent = t.tangentLast = t.tangentWork;
}

template <class Law>
void ModIMKPinchingModel<Law>::degradeUnloading(double cap, double opposite) {
    State& t = trial;
    const Parameters& p = parameters;
    // Uses the unloading stiffness from before this reversal, so it has to be computed ahead of
    // the update below.
    const double elastic = committed.stress * committed.stress / (2 * t.Kunload);
    const double dissipated = t.Etotal - elastic;
    const double betaK = unloadingParameter(t.Eexc - elastic, cap, p.Ck, dissipated >= t.EtK);
    t.Kunload = deteriorateUnloading(t.kFactor, betaK, t.KeMod, amplification());
    // Unloading is kept at least as steep as the line joining the two peaks: forces of 100 and
    // -100 at 0.1 and -0.1 give a floor of 200 / 0.2 = 1000. The failure test then sees the raised
    // value.
    const double peakToPeak = (t.Fmax_pos - t.Fmin_neg) / (t.dmax_pos - t.dmin_neg);
    if (t.Kunload <= peakToPeak)
        t.Kunload = peakToPeak;
    if (t.Kunload <= opposite)
        t.failed = 1;
}

/// A reversal toward side `s` (+1 or -1): the unloading stiffness deteriorates and reloading will
/// start where the unloading line reaches zero force.
template <class Law>
void ModIMKPinchingModel<Law>::reverseTo(double s) {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    const bool positive = s > 0;
    t.direction = positive ? 1 : 2;
    const double elastic = c.stress * c.stress / (2 * t.Kunload);
    const double cap = t.EtK - (t.Etotal - elastic);
    // The sides differ, as the model has it: toward the positive side an exhausted capacity is a
    // negative one and the unloading stiffness always deteriorates; toward the negative side a
    // capacity of zero is exhausted too, and the stiffness deteriorates only once the positive
    // side has yielded.
    if (positive ? cap < 0 && t.EtK != 0 : cap <= 0 && p.Lk != 0)
        t.failed = 1;
    if (p.Lk != 0 && (positive || t.dmax_pos > p.My_pos / t.KeMod))
        degradeUnloading(cap, positive ? t.Ks_neg : t.Ks_pos);
    // This holds for an Lk of zero as well, when the stiffness has not been deteriorated at all.
    if (t.Kunload <= 1e-7)
        t.failed = 1;
    // Where the unloading line reaches zero force: strain 0.15, stress 50 and Kunload 1000 give
    // 0.1.
    const double zero = c.strain - c.stress / t.Kunload;
    double& reloadDef = positive ? t.dReload_pos : t.dReload_neg;
    // Toward the positive side from zero force too.
    if (positive ? c.stress <= 0 : c.stress > 0) {
        const double peakDef = positive ? t.dmax_pos : t.dmin_neg;
        const double yieldDef = (positive ? p.My_pos : p.My_neg) / t.KeMod;
        // A crossing at the origin would read as no reloading start, so it becomes 1e-9, which is
        // above the tolerance. While the peak is still the yield point the zero is kept, and the
        // spring stays on its backbone.
        reloadDef = std::abs(peakDef - yieldDef) >= tiny && std::abs(zero) <= tiny ? 1e-9 : zero;
    }
    // A reversal from the other side's peak gives that side a start too, needed if loading turns
    // back before the force changes sign and the assignment above is skipped.
    if (std::abs((positive ? t.dmin_neg : t.dmax_pos) - c.strain) <= tiny)
        (positive ? t.dReload_neg : t.dReload_pos) = reloadDef + s * tiny;
}

/// Reloading toward the peak of side `s` through the pinching point.
template <class Law>
double ModIMKPinchingModel<Law>::pinchedStress(double s, double x) {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    const bool positive = s > 0;
    double& dP = positive ? t.dmax_pos : t.dmin_neg;
    double& FP = positive ? t.Fmax_pos : t.Fmin_neg;
    double& pinch = positive ? t.Fpinch_pos : t.Fpinch_neg;
    // The backbone may have deteriorated since the peak was stored, so the peak force is read
    // again, and the pinching force has to be derived after it.
    FP = envelope(backbone(s), dP);
    pinch = (positive ? p.FprPos : p.FprNeg) * FP;
    const double u0 = positive ? t.dReload_pos : t.dReload_neg;
    const double ku = t.Kunload;
    double dB = 0, FB = 0, Kp = 0;
    if (t.KeMod <= p.Ke) {
        // The break point lies at the share A_pinch of the deformation left when the peak unloads
        // to zero. With dP 0.1, FP 100, ku 2000 and A_pinch 0.6 it is 0.03; from u0 -0.02, a
        // pinching force of 30 gives slope 30 / 0.12 = 250 and force 250 * 0.05 = 12.5.
        dB = p.A_pinch * (dP - FP / ku);
        Kp = pinch / (dP - u0);
        FB = Kp * (dB - u0);
    } else {
        // A stiffened spring finds its break point in the member's deformations, which differ from
        // its own by force / Ke: dP 0.1, FP 100 and Ke 1000 give ds 0.2. Taking FB / Ke off at the
        // end returns to the spring's deformation.
        const double ds = dP + FP / p.Ke;
        const double dBm = p.A_pinch * (ds - FP / (p.Ke * t.kFactor));
        FB = pinch / (ds - u0) * (dBm - u0);
        Kp = pinch / (ds - pinch / p.Ke - u0);
        dB = dBm - FB / p.Ke;
    }
    const double fe = c.stress + ku * (x - c.strain);
    double k = 0, fr = 0;
    // A break point that lies before the reloading start cannot be passed on the way, so the path
    // runs straight to the peak.
    if (s * dB < s * u0) {
        if (!(s * x > s * u0)) {
            t.tangentWork = ku;
            return fe;
        }
        k = FP / (dP - u0);
        fr = k * (x - u0);
    } else if (s * x <= s * u0) {
        t.tangentWork = ku;
        return fe;
    } else if (s * x >= s * dB) {
        k = (FP - FB) / (dP - dB);
        fr = FB + k * (x - dB);
    } else {
        k = Kp;
        fr = Kp * (x - u0);
    }
    const double f = positive ? std::min(fr, fe) : std::max(fr, fe);
    t.tangentWork = k;
    if (k > ku)
        t.failed = 1;
    // Follows the slope test on purpose: a path steeper than unloading fails the spring even where
    // the elastic line limits the stress, and only then does the tangent become that line's.
    if (std::abs(f - fe) < tiny)
        t.tangentWork = ku;
    return f;
}

template <class Law>
void ModIMKPinchingModel<Law>::deteriorate(double increment, double stress) {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    const StiffnessAmplification n = amplification();
    const double kel = t.KeMod;
    t.halfCycle = 0;
    const double energy = stepEnergy(c.stress, stress, increment);
    t.Etotal += energy;
    t.Eexc += energy;
    const bool fromPositive = c.stress > 0;
    // The energies above are booked in each step that gets here, but the properties change only
    // when a half cycle ends.
    if (!endsHalfCycle(c.stress, stress, fromPositive ? t.dmax_pos : t.dmin_neg,
                       (fromPositive ? t.Fy_pos : t.Fy_neg) / kel))
        return;
    t.halfCycle = 1;

    // A parameter of 1 or more fails the spring.
    const auto parameter = [&t](double energy, double capacityLeft, double exponent) {
        // The comparison is written so that a NaN fails the spring too. The 1 returned in its
        // place keeps the formulas below finite.
        const double beta = uncappedDeteriorationParameter(energy, capacityLeft, exponent);
        if (std::abs(beta) < 1)
            return beta;
        t.failed = 1;
        return 1.0;
    };
    const auto [betaS, betaA, betaD] =
        halfCycleParameters<3>({{{p.Ls, t.EtS, p.Cs}, {p.La, t.EtA, p.Ca}, {p.Ld, t.EtD, p.Cd}}},
                               t.Etotal, t.Eexc, parameter);
    t.Eexc = 0;
    t.KunloadPrev = t.Kunload;

    const double s = increment >= 0 ? 1 : -1;
    const bool positive = s > 0;
    const double D = positive ? p.DPos : p.DNeg;
    double& fy = positive ? t.Fy_pos : t.Fy_neg;
    double& intercept = positive ? t.FcapAt0_pos : t.FcapAt0_neg;
    double& pinch = positive ? t.Fpinch_pos : t.Fpinch_neg;
    double& alpha = positive ? t.alpha_pos : t.alpha_neg;
    double& peak = positive ? t.dmax_pos : t.dmin_neg;
    const double peakForce = positive ? t.Fmax_pos : t.Fmin_neg;
    const double alphaCap = positive ? t.alphaCap_pos : t.alphaCap_neg;
    // The peak is moved along the weakened backbone, so strength and intercept come first. The cap
    // needs the new alpha through ks and is placed last.
    deteriorateStrength(fy, alpha, D * betaS, n);
    deteriorateCapIntercept(intercept, D * betaD);
    // With betaS 0.1 and a side factor of 0.5, a pinching force of 40 drops to 38. The next
    // pinched step derives it anew from the peak force.
    pinch *= 1 - D * betaS;
    const auto member =
        accelerateReloading(peak, peakForce, betaA, backbone(s), intercept, p.Ke, n);
    if (member && member->fractured)
        t.failed = 1;
    double& ks = positive ? t.Ks_pos : t.Ks_neg;
    double& dcap = positive ? t.dcap_pos : t.dcap_neg;
    ks = kel * alpha;
    // The third argument is what the hardening line gains up to yield: fy 90 and kel 1000 give a
    // yield deformation of 0.09, and a slope of 50 makes that 4.5.
    const LinePoint cap = deterioratedCap(s, fy, fy / kel * ks, ks, intercept, kel * alphaCap, kel);
    dcap = cap.x;
    (positive ? t.Fcap_pos : t.Fcap_neg) = cap.y;
}

template <class Law>
void ModIMKPinchingModel<Law>::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << Law::classType << " tag: " << getTag() << "\n";
    const std::pair<const char*, double> lines[] = {
        {"  Ke: ", p.Ke},
        {"  AlfaPos: ", p.AlfaPos},
        {"  AlfaNeg: ", p.AlfaNeg},
        {"  My_pos: ", p.My_pos},
        {"  My_neg: ", p.My_neg},
        {"  FprPos: ", p.FprPos},
        {"  FprNeg: ", p.FprNeg},
        {"  A_Pinch: ", p.A_pinch},
        {"  Ls: ", p.Ls},
        {"  Ld: ", p.Ld},
        {"  La: ", p.La},
        {"  Lk: ", p.Lk},
        {"  Cs: ", p.Cs},
        {"  Cd: ", p.Cd},
        {"  Ca: ", p.Ca},
        {"  Ck: ", p.Ck},
        {"  ThetaPpos: ", p.ThetaPpos},
        {"  ThetaPneg: ", p.ThetaPneg},
        {"  ThetaPCpos: ", p.ThetaPCpos},
        {"  ThetaPCneg: ", p.ThetaPCneg},
        {"  ResfacPos: ", p.ResfacPos},
        {"  ResfacNeg: ", p.ResfacNeg},
        {"  FracDispPos: ", p.FracDispPos},
        {"  FracDispNeg: ", p.FracDispNeg},
        {"  DPos: ", p.DPos},
        {"  DNeg: ", p.DNeg},
        {"  nFactor: ", p.nFactor},
    };
    for (const auto& [label, value] : lines)
        stream << label << value << "\n";
}

// Positions as documented; the committed values but for the trial twins sent beside them, and
// last whether a commit has happened.
template <class Law>
int ModIMKPinchingModel<Law>::transfer(Transfer& io) {
    State& c = committed;
    State& t = trial;
    Parameters& p = parameters;
    // The same list is used for sending and receiving, so a field added or moved here changes the
    // format for both ends.
    const int result = transferRecord(
        io, {}, tagField(), p.commandFields(), lastCommit.strain, lastCommit.stress, c.tangent,
        c.strain, c.stress, c.tangentWork, c.direction, c.failed, c.dmax_pos, c.dmin_neg,
        c.Fmax_pos, c.Fmin_neg, c.Fy_pos, c.Fy_neg, c.dReload_pos, c.dReload_neg, c.Eexc, c.Etotal,
        c.EtS, c.EtD, c.EtK, c.EtA, c.alphaCap_pos, c.alphaCap_neg, c.FcapAt0_pos, c.FcapAt0_neg,
        c.Fcap_pos, c.Fcap_neg, c.Fpinch_pos, c.Fpinch_neg, c.Kunload, c.dcap_neg, c.dcap_pos,
        c.Ks_pos, c.Ks_neg, c.KunloadPrev, c.tangentLast, c.halfCycle, p.nFactor, t.KeMod, c.KeMod,
        t.alpha_neg, c.alpha_neg, t.alpha_pos, c.alpha_pos, t.kFactor, c.kFactor,
        lastCommit.happened);
    // Only a failed receive clears the tag; a failed send leaves the object as it was.
    if (result < 0 && io.receiving())
        setTag(0);
    return result;
}

// The member functions are defined in this source file, so a law built on the template needs its
// instantiation here or its users will not link.
template class ModIMKPinchingModel<ModIMKPinching>;
template class ModIMKPinchingModel<ModIMKPinching02>;

} // namespace velmora
