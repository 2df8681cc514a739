/*
 * Computes the stress and tangent of a deteriorating spring one strain step at a time, writing the
 * trial state while measuring the step from the committed one. A reversal first weakens the
 * unloading stiffness and sets where reloading starts; the stress then comes from the backbone,
 * the unloading line or the reloading path; the energy is booked last. When a half cycle ends,
 * that last stage weakens the side being loaded, which shows in later steps. A sign of +1 or -1
 * lets the same formulas serve both sides, hence comparisons such as s * x >= s * peakDef.
 */
#include "material/uniaxial/hysteretic/imk/ModIMKPeakOriented02.h"

#include "core/Information.h"
#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double tiny = 1e-10;

} // namespace

ModIMKPeakOriented02::ModIMKPeakOriented02(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    revertToStart();
}

/// The values of an unstarted spring, rebuilt by its first step.
void ModIMKPeakOriented02::start(State& s) const {
    const Parameters& p = parameters;
    const StiffnessAmplification n = amplification();
    const double kel = s.KeMod = (1 + p.nFactor) * p.Ke;
    s.Etotal = s.Eexc = s.Eel = 0;
    // The capacities of both sides are based on the positive yield strength, and the one for the
    // unloading stiffness is doubled.
    s.EtK = 2 * p.Lk * p.My_pos;
    s.EtS = p.Ls * p.My_pos;
    s.EtD = p.Ld * p.My_pos;
    s.EtA = p.La * p.My_pos;
    // Peaks start at the yield point, so the first step past yield goes to the backbone. The local
    // peaks coincide with them, which reload treats as having none.
    s.Fy_pos = s.Fmax_pos = s.FLocal_pos = p.My_pos;
    s.Fy_neg = s.Fmin_neg = s.FLocal_neg = p.My_neg;
    s.alpha_pos = n.modify(p.alfaPos);
    s.alpha_neg = n.modify(p.alfaNeg);
    s.tangentLast = s.Kunload = s.KunloadPrev = s.tangent = kel;
    s.Ks_pos = s.alpha_pos * kel;
    s.Ks_neg = s.alpha_neg * kel;
    s.dmax_pos = s.dLocal_pos = p.My_pos / kel;
    s.dmin_neg = s.dLocal_neg = p.My_neg / kel;
    s.dcap_pos = p.My_pos / kel + p.thetaPpos;
    s.dcap_neg = p.My_neg / kel - p.thetaPneg;
    s.Fcap0_pos = p.My_pos + p.thetaPpos * s.Ks_pos;
    s.Fcap0_neg = p.My_neg - p.thetaPneg * s.Ks_neg;
    // Divided by the stiffness of the member, not the spring's.
    s.alphaCap_pos = n.modify(-s.Fcap0_pos / (p.Ke * p.thetaPCpos));
    s.alphaCap_neg = n.modify(s.Fcap0_neg / (p.Ke * p.thetaPCneg));
    // The force where the post-capping line meets zero deformation: a cap of 101 at 0.12 with
    // slope -200 gives 125. Deterioration acts on this intercept and leaves the slope alone.
    s.FcapAt0_pos = s.Fcap0_pos - kel * s.alphaCap_pos * s.dcap_pos;
    s.FcapAt0_neg = s.Fcap0_neg - kel * s.alphaCap_neg * s.dcap_neg;
    s.halfCycle = s.failed = 0;
    s.tangentWork = s.stress = 0;
    s.dReload_pos = s.dReload_neg = 0;
    s.kFactor = 1;
    s.noReversal = 1;
}

int ModIMKPeakOriented02::revertToStart() {
    State s;
    start(s);
    s.strain = 0;
    s.tangentLast = 0;
    // Direction 0 makes the next computed step call start again, which replaces the zero
    // tangentLast by kel; until then getDampTangent reports zero.
    s.direction = 0;
    committed = trial = s;
    lastCommit = {};
    return 0;
}

int ModIMKPeakOriented02::commitState() {
    committed = trial;
    lastCommit.record(trial);
    return 0;
}

ImkBackbone ModIMKPeakOriented02::backbone(double sign) const {
    // Read from the trial state, so the backbone carries the deterioration so far. The braces fill
    // the fields by position, and the negative fracture deformation, a magnitude, gets its sign
    // here.
    const State& t = trial;
    const Parameters& p = parameters;
    if (sign > 0)
        return {1,       t.Fy_pos, t.alpha_pos, t.alphaCap_pos, t.dcap_pos,
                t.KeMod, p.My_pos, p.ResfacPos, p.fracDispPos};
    return {-1,      t.Fy_neg, t.alpha_neg, t.alphaCap_neg, t.dcap_neg,
            t.KeMod, p.My_neg, p.ResfacNeg, -p.fracDispNeg};
}

// Besides returning the force, this stores the residual deformation and the working tangent and,
// on fracture, sets the failed flag, which it never clears. A caller that needs another tangent
// has to write it afterwards.
double ModIMKPeakOriented02::envelope(const ImkBackbone& backbone, double& def) {
    const ImkBackbone::Result result = backbone.at(def);
    dres = result.residualDef;
    if (result.fractured)
        trial.failed = 1;
    trial.tangentWork = result.tangent;
    return result.force;
}

void ModIMKPeakOriented02::determineState() {
    State& t = trial;
    const State& c = committed;
    double x = t.strain;
    const double increment = x - c.strain;
    t.halfCycle = 0;
    // An unmoved strain restores the whole committed state, so a step of no length cannot count as
    // a reversal. Zero strain is exempt and goes through the computation.
    if (std::abs(increment) < 1e-18 && x != 0 && lastCommit.happened) {
        trial = committed;
        return;
    }
    if (t.direction == 0) {
        start(t);
        t.direction = increment >= 0 ? 1 : 2;
    }

    double stress = 0;
    // The flag is read before the step is computed, so a failure found further down keeps that
    // step's stress and gives zero stress and tangent in later steps.
    if (t.failed == 1) {
        t.tangentWork = 0;
    } else {
        const double s = increment >= 0 ? 1 : -1;
        if (t.direction == (s > 0 ? 2 : 1))
            reverseTo(s);
        stress = loadingStress(s, x);
        deteriorate(increment, stress);
    }
    t.stress = stress;
    t.strain = x;
    t.tangent = t.tangentLast = t.tangentWork;
}

/// A reversal toward side `s` (+1 or -1): the unloading stiffness deteriorates and reloading will
/// start where the unloading line reaches a share of the peak force.
void ModIMKPeakOriented02::reverseTo(double s) {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    const bool positive = s > 0;
    double& reloadDef = positive ? t.dReload_pos : t.dReload_neg;
    t.direction = positive ? 1 : 2;
    t.noReversal = 0;
    // Elastic energy held at the committed stress, taken before the stiffness deteriorates: stress
    // 100 and Kunload 1000 give 5. With EtK 50 and Etotal 20, 15 is dissipated and a capacity of
    // 35 is left.
    t.Eel = c.stress * c.stress / (2 * t.Kunload);
    const double cap = t.EtK - (t.Etotal - t.Eel);
    // Only a reversal toward the positive side tests the energy capacity.
    if (positive && cap < 0 && t.EtK != 0)
        t.failed = 1;
    if (p.Lk != 0) {
        const double betaK =
            unloadingParameter(t.Eexc - t.Eel, cap, p.Ck, t.EtK <= t.Etotal - t.Eel);
        // The side being unloaded is the opposite one, so the new stiffness is compared with that
        // side's hardening stiffness; the spring fails once unloading is no steeper.
        t.Kunload = deteriorateUnloading(t.kFactor, betaK, t.KeMod, amplification());
        if (t.Kunload <= (positive ? t.Ks_neg : t.Ks_pos))
            t.failed = 1;
    }
    const double ku = t.Kunload;
    if (s * c.stress < 0) {
        const double peakDef = positive ? t.dmax_pos : t.dmin_neg;
        const double yieldDef = (positive ? p.My_pos : p.My_neg) / t.KeMod;
        if (std::abs(peakDef - yieldDef) < tiny || std::abs(c.strain - c.stress / ku) > tiny) {
            const double share = positive ? p.C_Fp : p.C_Fn;
            const double peakForce = positive ? t.Fmax_pos : t.Fmin_neg;
            // The unloading line's zero crossing, moved on by a share of the peak force. Toward
            // the negative side, strain 0.08, stress 50, ku 1000, C_Fn 0.2 and peak force -100
            // give 0.08 - 0.05 - 0.02 = 0.01.
            reloadDef = c.strain - c.stress / ku + share * peakForce / ku;
            // Kept as the model has it: toward the positive side the test holds whenever
            // C_Fp < 1; toward the negative one it compares with the positive peak force.
            if (positive ? t.Fmax_pos > p.C_Fp * t.Fmax_pos : p.C_Fn * t.Fmin_neg > t.Fmax_pos)
                reloadDef = c.strain;
        } else {
            // The line crosses at the origin, but zero would read as no reloading start, so a
            // value just above the tolerance stands in for it.
            reloadDef = 1e-9;
        }
    }
    // Leaving from the other side's peak gives that side a start too. It is used if loading turns
    // back before the force changes sign, when the block above is skipped.
    if (std::abs((positive ? t.dmin_neg : t.dmax_pos) - c.strain) <= tiny)
        (positive ? t.dReload_neg : t.dReload_pos) = reloadDef + s * tiny;
}

double ModIMKPeakOriented02::reload(double s, double x, double R0, double FR, double dP, double FP,
                                    double dL, double FL, double fraction) {
    State& t = trial;
    const State& c = committed;
    const double ku = t.Kunload;
    const double elastic = c.stress + ku * (x - c.strain);
    // Slope from the reloading start to the peak, which relies on FR being fraction * FP: FP 100,
    // fraction 0.2, R0 0.01 and dP 0.05 give 80 / 0.04 = 2000.
    double k = (1 - fraction) * FP / (dP - R0);
    double f = FR + k * (x - R0);
    const double k2 = (FP - c.stress) / (dP - c.strain);
    if (k2 < k) {
        k = k2;
        f = c.stress + k2 * (x - c.strain);
    }
    if (s * R0 < s * dL && s * dL < s * dP) {
        double kL = (1 - fraction) * FL / (dL - R0);
        const double kU = (FL - c.stress) / (dL - c.strain);
        if (kU < k) {
            f = c.stress + k * (x - c.strain);
            kL = kU;
        }
        // The path goes through the local peak only if the way there is steeper than the direct
        // line and its force is short of the peak force; beyond it the path heads on for the peak.
        if (k < kL && s * FL < s * FP) {
            if (s * x >= s * dL) {
                k = (FP - FL) / (dP - dL);
                f = FL + k * (x - dL);
            } else {
                k = (FL - FR) / (dL - R0);
                f = FR + k * (x - R0);
                if (kU < k) {
                    k = kU;
                    f = c.stress + kU * (x - c.strain);
                }
            }
        }
    }
    f = s > 0 ? std::min(f, elastic) : std::max(f, elastic);
    t.tangentWork = std::abs(f - elastic) < tiny ? ku : k;
    return f;
}

double ModIMKPeakOriented02::loadingStress(double s, double& x) {
    State& t = trial;
    const State& c = committed;
    const bool positive = s > 0;
    double& peakDef = positive ? t.dmax_pos : t.dmin_neg;
    double& peakForce = positive ? t.Fmax_pos : t.Fmin_neg;
    double& localDef = positive ? t.dLocal_pos : t.dLocal_neg;
    double& localForce = positive ? t.FLocal_pos : t.FLocal_neg;
    const double reloadDef = positive ? t.dReload_pos : t.dReload_neg;
    if (s * x >= s * peakDef) {
        // Evaluated before the peak is stored, since fracture may move x. The local peak is then
        // put just past the new peak, which cancels an older one.
        const double f = envelope(backbone(s), x);
        peakDef = x;
        peakForce = localForce = f;
        localDef = x + s * tiny;
        return f;
    }
    if (std::abs(reloadDef) <= tiny)
        return envelope(backbone(x > 0 ? 1 : -1), x);
    // The backbone may have deteriorated since the peak was stored, so its force is read again.
    // The tangent this sets is replaced below.
    peakForce = envelope(backbone(s), peakDef);
    if (s * x <= s * reloadDef) {
        // Unloading short of where reloading starts leaves a local peak on the other side.
        if (t.noReversal == 0 && std::abs(t.Kunload - c.tangentLast) > tiny &&
            c.strain != (positive ? t.dmin_neg : t.dmax_pos)) {
            (positive ? t.dLocal_neg : t.dLocal_pos) = c.strain;
            (positive ? t.FLocal_neg : t.FLocal_pos) = c.stress;
        }
        t.tangentWork = t.Kunload;
        return c.stress + t.Kunload * (x - c.strain);
    }
    const double share = positive ? parameters.C_Fp : parameters.C_Fn;
    return reload(s, x, reloadDef, share * peakForce, peakDef, peakForce, localDef, localForce,
                  share);
}

/// Moves the peak of side `sign` by accelerated reloading, on the member's own backbone when the
/// spring is stiffened.
void ModIMKPeakOriented02::moveMemberPeak(double s, double betaA) {
    // The backbone used here must already carry the strength lowered by deteriorate. An empty
    // result means there is no fracture or residual deformation to take over.
    State& t = trial;
    const bool positive = s > 0;
    const auto member = accelerateReloading(
        positive ? t.dmax_pos : t.dmin_neg, positive ? t.Fmax_pos : t.Fmin_neg, betaA, backbone(s),
        positive ? t.FcapAt0_pos : t.FcapAt0_neg, parameters.Ke, amplification());
    if (!member)
        return;
    dres = member->residualDef;
    if (member->fractured)
        t.failed = 1;
}

void ModIMKPeakOriented02::deteriorate(double increment, double stress) {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    const StiffnessAmplification n = amplification();
    const double kel = t.KeMod;
    t.Eel = stress * stress / (2 * t.Kunload);
    const double energy = stepEnergy(c.stress, stress, increment);
    t.Etotal += energy;
    t.Eexc += energy;
    const bool fromPositive = c.stress > 0;
    if (endsHalfCycle(c.stress, stress, fromPositive ? t.dmax_pos : t.dmin_neg,
                      (fromPositive ? t.Fy_pos : t.Fy_neg) / kel))
        t.halfCycle = 1;
    if (t.halfCycle != 1)
        return;

    // Each triple holds rate, capacity and exponent, and the results are bound in the same order:
    // strength, reloading, capping. Both energies have to be read before Eexc is cleared.
    const auto [betaS, betaA, betaD] =
        halfCycleParameters<3>({{{p.Ls, t.EtS, p.Cs}, {p.La, t.EtA, p.Ca}, {p.Ld, t.EtD, p.Cd}}},
                               t.Etotal, t.Eexc, deteriorationParameter);
    t.Eexc = 0;
    t.KunloadPrev = t.Kunload;

    // The side being loaded; the capping point moves along the current post-capping slope.
    const double s = increment >= 0 ? 1 : -1;
    const bool positive = s > 0;
    // The side's factor scales the strength and capping parameters, while betaA is applied whole.
    const double D = positive ? p.DPos : p.DNeg;
    double& fy = positive ? t.Fy_pos : t.Fy_neg;
    double& intercept = positive ? t.FcapAt0_pos : t.FcapAt0_neg;
    double& alpha = positive ? t.alpha_pos : t.alpha_neg;
    double& ks = positive ? t.Ks_pos : t.Ks_neg;
    deteriorateCapIntercept(intercept, D * betaD);
    deteriorateStrength(fy, alpha, D * betaS, n);
    moveMemberPeak(s, betaA);
    ks = kel * alpha;
    (positive ? t.dcap_pos : t.dcap_neg) =
        deterioratedCap(s, fy, fy / kel * ks, ks, intercept,
                        kel * (positive ? t.alphaCap_pos : t.alphaCap_neg), kel)
            .x;
}

std::unique_ptr<Response> ModIMKPeakOriented02::setResponse(Words words, VLM_Stream& output) {
    if (auto response = UniaxialMaterial::setResponse(words, output))
        return response;
    if (words.empty() || words[0] != "dres")
        return nullptr;
    return describeResponse(*this, output, {"dres"}, residualDefResponse, dres);
}

int ModIMKPeakOriented02::getResponse(int responseID, Information& info) {
    // dres lies outside the state, so a revert does not restore it; it belongs to the last
    // evaluation that set it, on either side.
    if (responseID == residualDefResponse)
        return info.setDouble(dres);
    return UniaxialMaterial::getResponse(responseID, info);
}

void ModIMKPeakOriented02::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "ModIMKPeakOriented02 tag: " << getTag() << "\n";
    printPeakOrientedFields(stream, parameters.commandFields());
    const std::pair<const char*, double> lines[] = {
        {"  C_Fp: ", p.C_Fp},
        {"  C_Fn: ", p.C_Fn},
        {"  nFactor: ", p.nFactor},
    };
    for (const auto& [label, value] : lines)
        stream << label << value << "\n";
}

// Positions as documented; the committed values but for the trial twins sent beside them, and
// last whether a commit has happened.
int ModIMKPeakOriented02::transfer(Transfer& io) {
    State& c = committed;
    State& t = trial;
    Parameters& p = parameters;
    // One list serves sending and receiving, so its order is the format and both ends have to
    // agree on it.
    const int result = transferRecord(
        io, {}, tagField(), p.commandFields(), lastCommit.strain, lastCommit.stress, c.tangent,
        c.strain, c.stress, c.tangentWork, c.noReversal, c.direction, c.failed, c.dmax_pos,
        c.dmin_neg, c.Fmax_pos, c.Fmin_neg, c.Fy_pos, c.Fy_neg, c.dLocal_pos, c.dLocal_neg,
        c.dReload_pos, c.dReload_neg, c.Eexc, c.Etotal, c.EtS, c.EtD, c.EtK, c.EtA, c.Fcap0_pos,
        c.Fcap0_neg, c.alphaCap_pos, c.alphaCap_neg, c.FcapAt0_pos, c.FcapAt0_neg, c.Kunload,
        c.dcap_neg, c.dcap_pos, c.Ks_pos, c.Ks_neg, c.KunloadPrev, c.tangentLast, c.FLocal_pos,
        c.FLocal_neg, c.halfCycle, t.Eel, c.Eel, p.nFactor, t.KeMod, c.KeMod, t.alpha_neg,
        c.alpha_neg, t.alpha_pos, c.alpha_pos, t.kFactor, c.kFactor, p.C_Fp, p.C_Fn,
        lastCommit.happened);
    if (result < 0 && io.receiving())
        setTag(0);
    return result;
}

} // namespace velmora
