/*
 * Carries a reinforcing bar from an engineering strain to its stress and tangent, and keeps,
 * copies, prints and transfers its state. A trial strain is turned into natural strain, the rule
 * of the current branch moves the trial state, failure is checked, and the result is turned back
 * into engineering terms. Rules and effects work on the trial state, which replaces the committed
 * one only at commit. Branch numbers steer the whole path, and each pair of branches shares a
 * memory slot.
 */
#include "material/uniaxial/steel/reinforcing/ReinforcingSteel.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

/// The commit at which the fatigue factor is printed once, as a sign of life in long runs.
constexpr int reportedCommit = 4000;
/// The most shortening an engineering trial strain may have.
constexpr double largestShortening = -0.95;

} // namespace

ReinforcingSteel::ReinforcingSteel(int tag, const ReinforcingSteelDefinition& d)
    : UniaxialLaw(tag, {}) {
    Parameters& p = parameters;
    p.buckling = d.buckling;
    p.lsr = d.lsr;
    p.beta = d.beta;
    p.r = std::clamp(d.r, 0.0, 1.0);
    p.gama = d.gama;
    p.RC1 = d.RC1;
    p.RC2 = d.RC2;
    p.RC3 = d.RC3;
    p.a1 = d.a1;
    p.hardeningLimit = d.hardeningLimit;
    // Without fatigue constants, 1 / alpha is never formed and Kf is 0, so damage up to 1 costs no
    // strength.
    if (d.Cf == 0 || d.alpha == 0) {
        p.inverseAlpha = 1;
        p.Cf = 9.9e30;
        p.Kf = 0;
    } else {
        p.Cf = d.Cf;
        p.inverseAlpha = 1 / d.alpha;
        // With Cf 0.2, Cd 0.4 and alpha 0.5, Kf is 0.5 squared, or 0.25, and a damage of 1 takes a
        // quarter of the strength.
        p.Kf = d.Cd == 0 ? 0 : std::pow(d.Cf / d.Cd, p.inverseAlpha);
    }
    ReinforcingBackbone::Anchors& a = p.anchors;
    a.fy = d.fy * (1 + d.fy / d.Es);
    a.ey = std::log(1 + d.fy / d.Es);
    // Taken from the natural yield point so that the elastic line passes through it. For fy 400
    // and Es 200000, the natural values are 400.8 and about 0.001998, which gives about 200600.
    a.Es = a.fy / a.ey;
    a.esu = std::log(1 + d.eult);
    a.fsu = d.fu * (1 + d.eult);
    a.esh = d.esh;
    a.Esh = d.Esh;
    revertToStart();
}

ReinforcingSteel::State ReinforcingSteel::initialState() const {
    State state;
    state.backbone.shape(parameters.anchors, 1);
    state.natural.tangent = parameters.anchors.Es;
    state.tangent = parameters.anchors.Es;
    return state;
}

double ReinforcingSteel::backbone(double strain) const {
    return trial.backbone.stress(parameters.anchors, strain);
}

double ReinforcingSteel::backboneTangent(double strain) const {
    return trial.backbone.tangent(parameters.anchors, strain);
}

int ReinforcingSteel::determineState() {
    ++counters.iterations;
    // The iteration count restarts at each commit, so only the first trial after that commit can
    // print.
    if (counters.commits == reportedCommit && counters.iterations == 1) {
        if (const double factor = fatigueFactor(committed); factor < 1)
            report(factor, "\n");
    }
    const double strain = trial.strain;
    // The logarithm below needs 1 + strain above zero; this bound keeps it at 0.05 or more.
    if (!std::isfinite(strain) || strain < largestShortening) {
        // A refused strain leaves the bar where it stands.
        trial = committed;
        return fail(-1, std::isfinite(strain) ? "Large trial compressive strain\n"
                                              : "bad trial strain\n");
    }
    trial.natural.strain = std::log(1 + strain);
    if (trial.natural.strain == committed.natural.strain)
        return 0;
    // A bar that has not yet moved starts on the tension backbone (1) or the compression backbone
    // (2).
    if (trial.branch == 0)
        trial.branch = trial.natural.strain > 0 ? 1 : 2;
    // An earlier fit can leave fch infinite or NaN, which would spread into every stress read from
    // the curve.
    if (!std::isfinite(trial.curve.fch))
        return fail(-1, "bad stress or tangent\n");
    const int result = followBranch();
    if (!std::isfinite(trial.natural.stress) || !std::isfinite(trial.natural.tangent))
        return fail(-1, "bad stress or tangent\n");
    if (result != 0)
        return -1;
    // Failure is settled before the conversion, so a bar that fails at this strain already answers
    // with zero stress.
    findFailure();
    respondFromNatural(trial, true);
    if (!std::isfinite(trial.stress))
        return fail(-1, "bad Stress in ReinforcingSteel::getStress\n");
    if (!std::isfinite(trial.tangent))
        return fail(-1, "bad tangent in ReinforcingSteel::getTangentat\n");
    return 0;
}

int ReinforcingSteel::followBranch() {
    State& t = trial;
    switch (t.branch) {
    case 0:
        t.natural.stress = 0;
        t.natural.tangent = parameters.anchors.Es;
        return 0;
    case State::failedBranch:
        t.natural.stress = 0;
        t.natural.tangent = parameters.anchors.Es / 1000000;
        // This small slope stays in the natural point; respondFromNatural() still gives a failed
        // bar a tangent of zero.
        return 0;
    case 1: return rule1();
    case 2: return rule2();
    case 3: return rule3();
    case 4: return rule4();
    case 5: return rule5();
    case 6: return rule6();
    case 7: return rule7();
    case 8: return rule8();
    default:
        // From 9 on, the rules repeat every four branches as loops nest deeper: 9 and 13 share
        // rule9(), while 15 goes to rule11().
        switch (t.branch % 4) {
        case 1: return rule9();
        case 2: return rule10();
        case 3: return rule11();
        default: return rule12();
        }
    }
}

int ReinforcingSteel::commitState() {
    ++counters.commits;
    counters.iterations = 0;
    // Branches 1 and 2 share slot 1, whose start stress holds a reversal stress that must not be
    // overwritten. Branches 3 and 4 use slot 2, and branch 20 uses slot 10, the last one.
    if (trial.branch > 2)
        trial.memory[slotOf(trial.branch)] = trial.curve;
    committed = trial;
    return 0;
}

std::unique_ptr<UniaxialMaterial> ReinforcingSteel::getCopy() const {
    auto copy = UniaxialLaw::getCopy();
    static_cast<ReinforcingSteel&>(*copy).counters = {};
    return copy;
}

void ReinforcingSteel::Print(VLM_Stream& stream, int flag) {
    if (flag == 3) {
        stream << committed.natural.strain << "  " << committed.natural.stress << "  "
               << committed.natural.tangent << "\n";
        return;
    }
    stream << "ReinforcingSteel, tag: " << getTag() << "\n";
    stream << "  N2p: " << committed.damage << "\n";
}

int ReinforcingSteel::transfer(Transfer& io) {
    Parameters& p = parameters;
    ReinforcingBackbone::Anchors& a = p.anchors;
    State& t = trial;
    State& c = committed;
    ReinforcingBackbone& bb = c.backbone;
    struct SlotRecord {
        double& committedCycle;
        double& trialCycle;
        FittedCurve& curve;
        auto fields() { return std::tie(committedCycle, trialCycle, curve); }
    };
    // The records hold references, so the same list serves both sending and receiving. Only the
    // half cycles are sent for both states; the curves come from the committed one.
    auto slotRecords = [&]<std::size_t... k>(std::index_sequence<k...>) {
        return std::array{SlotRecord{c.halfCycles[k], t.halfCycles[k], c.memory[k]}...};
    }
    (std::make_index_sequence<State::numSlots>());

    // The order of the arguments is the layout of the record, so sender and receiver must agree on
    // it.
    const int result = transferRecord(
        io, {}, tagField(), p.r, p.gama, p.beta, c.failed, bb.p, a.Es, bb.eshN, bb.fshN, bb.K,
        a.esu, bb.fsi, a.fsu, bb.Eyp, bb.fint, a.ey, a.fy, a.esh, c.eCum, t.eCum, p.a1,
        p.hardeningLimit, t.hardening, c.hardening, a.Esh, bb.ea, bb.Ea, t.damage, c.damage, p.lsr,
        p.Cf, p.inverseAlpha, p.Kf, p.buckling, t.slot, t.branch, t.shifts, c.branch, c.shifts,
        c.curve, c.savedStart, c.reserved, c.natural, t.natural, c.referenceStress, p.RC1, p.RC2,
        p.RC3, slotRecords);
    if (result < 0 && io.receiving())
        setTag(0);
    if (result < 0 || !io.receiving())
        return result;
    // A received bar stands at its committed point, which the record holds in natural terms.
    c.strain = std::exp(c.natural.strain) - 1;
    // No new reference is sought, because the record has already restored referenceStress.
    respondFromNatural(c, false);
    // This replaces the trial values just received, so the bar resumes from the committed ones.
    trial = committed;
    return result;
}

LimitTable<ReinforcingSteelDefinition> ReinforcingSteel::definitionLimits() {
    using D = ReinforcingSteelDefinition;
    // The constructor divides by Es, and a zero fy would make its natural modulus zero over zero.
    static constexpr ParameterLimit<D> limits[] = {
        {&D::fy, "fy", "the yield stress", Sign::Positive},
        {&D::fu, "fu", "the ultimate stress", Sign::Positive},
        {&D::Es, "Es", "the modulus", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
