/*
 * Evaluates a steel law that remembers, for each loading direction, the current branch and the one
 * before it. determineState compares the trial strain with the committed one and then starts the
 * virgin curve, continues the committed branch or reverses onto a new one. These steps reach the
 * fields of a direction through Side, so one piece of code serves both signs: a Side of trial is
 * written, a Side of committed is read. A reversal can fail, in which case trial is put back to
 * committed and -1 is returned.
 */
#include "material/uniaxial/steel/menegotto/SteelMPF.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/steel/MenegottoPinto.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// The branch, curvature and flag members are references into the State given to side(), so
// assigning through them changes that state, and a Side must not outlive it. Strength and yield
// strain are magnitudes; the sign comes from direction.
struct SteelMPF::Side {
    double direction; ///< +1 for the positive-going side
    double fy;        ///< the yield strength of the side, a magnitude
    double b;
    double yieldStrain;
    MPFBranch& current;
    MPFBranch& previous;
    double& R;
    double& prevR;
    int& noRejoin;
};

SteelMPF::SteelMPF(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

SteelMPF::State SteelMPF::initialState() const {
    State state = UniaxialLaw::initialState();
    state.posR = state.negR = parameters.R0;
    return state;
}

SteelMPF::Side SteelMPF::side(State& state, double direction) const {
    const Parameters& p = parameters;
    if (direction > 0)
        return {1,
                p.sigyieldp,
                p.bp,
                p.sigyieldp / p.E0,
                state.pos,
                state.prevPos,
                state.posR,
                state.prevPosR,
                state.posNoRejoin};
    return {-1,
            p.sigyieldn,
            p.bn,
            p.sigyieldn / p.E0,
            state.neg,
            state.prevNeg,
            state.negR,
            state.prevNegR,
            state.negNoRejoin};
}

namespace {

/// Signed ratios as the law has them: a strain behind a branch's start gives no number, and no
/// comparison with it holds.
CurvePoint follow(const MPFBranch& branch, double b, double R, double strain) {
    return menegottoPintoBranch(branch.revStrain, branch.revStress, branch.targetStrain,
                                branch.targetStress, b, R, strain, BehindStart::Undefined);
}

} // namespace

int SteelMPF::determineState() {
    const double x = trial.strain;
    // As long as nothing has been committed the virgin curve is rebuilt from scratch, so trials
    // may switch between tension and compression before the first commit.
    if (committed.loadDir == 0) {
        startVirgin();
        return 0;
    }
    const double epsc = committed.strain;
    if (x > epsc)
        trial.loadDir = 1;
    else if (x < epsc)
        trial.loadDir = -1;
    // A strain equal to the committed one satisfies the continuing test of either direction, so
    // reverse is reached only when the strain has really moved back.
    const double along = x >= epsc ? 1 : -1;
    if (committed.loadDir == 1 && x >= epsc)
        continueBranch(1);
    else if (committed.loadDir == -1 && x <= epsc)
        continueBranch(-1);
    else
        return reverse(along);
    return 0;
}

void SteelMPF::startVirgin() {
    const Parameters& p = parameters;
    State& t = trial;
    const double x = t.strain;
    // There is no earlier branch to rejoin yet, and R starts at R0 because reverse never lets it
    // exceed the committed value of its direction.
    t.posNoRejoin = t.negNoRejoin = 1;
    t.prevPosR = t.prevNegR = t.posR = t.negR = p.R0;
    t.loadDir = x >= 0 ? 1 : -1;
    t.pos = t.neg = t.prevPos = t.prevNeg = {};
    t.strainMin = t.strainMax = 0;
    t.pos.targetStrain = t.prevPos.targetStrain = p.sigyieldp / p.E0;
    t.pos.targetStress = t.prevPos.targetStress = p.sigyieldp;
    t.neg.targetStrain = t.prevNeg.targetStrain = -p.sigyieldn / p.E0;
    t.neg.targetStress = t.prevNeg.targetStress = -p.sigyieldn;
    // A first trial at exactly zero strain takes the positive direction but counts no loading. If
    // that is committed and compression follows, reverse sees a count of 1 and treats the turn as
    // first loading.
    t.reversalCount = x == 0 ? 0 : 1;
    const Side s = side(t, t.loadDir);
    const auto [stress, tangent] = follow(s.current, s.b, p.R0, x);
    respond(stress, tangent);
}

// The branch goes on, unless the previous one of its direction, which began further back, lies
// nearer the origin: then that one is taken up again.
void SteelMPF::continueBranch(double direction) {
    const Side t = side(trial, direction);
    const Side c = side(committed, direction);
    const double x = trial.strain;
    const CurvePoint onCurrent = follow(c.current, c.b, c.R, x);
    const CurvePoint onPrevious = follow(c.previous, c.b, c.prevR, x);
    // Rejoining restores the curvature along with the points. Going up, a current stress of 310
    // against 300 on the previous branch switches to the latter. Afterwards both branches start at
    // the same strain, so the first condition fails and the switch is not repeated.
    if (direction * (c.current.revStrain - c.previous.revStrain) > 0 && c.noRejoin == 0 &&
        direction * (onPrevious.stress - onCurrent.stress) < 0) {
        t.current = c.previous;
        t.R = c.prevR;
        return respond(onPrevious.stress, onPrevious.tangent);
    }
    respond(onCurrent.stress, onCurrent.tangent);
}

// A new branch starts at the committed point, aiming at the asymptote of the new direction,
// shifted by the isotropic hardening from the extreme of the side just left.
int SteelMPF::reverse(double direction) {
    const Parameters& p = parameters;
    const Side t = side(trial, direction);
    const Side c = side(committed, direction);
    const Side other = side(committed, -direction);
    const double epsc = committed.strain;
    const double sigc = committed.stress;

    trial.reversalCount = committed.reversalCount + 1;
    // The branch last followed in this direction and its curvature are saved as a pair before the
    // current one is overwritten.
    t.prevR = c.R;
    t.previous = c.current;
    t.current.revStrain = epsc;
    t.current.revStress = sigc;
    double extreme = 0;
    if (direction < 0)
        extreme = trial.strainMax = std::max(epsc, committed.strainMax);
    else
        extreme = trial.strainMin = std::min(committed.strainMin, epsc);

    // The extreme is measured in yield strains of the side it lies on.
    const double a = direction < 0 ? p.a1 : p.a3;
    const double aLimit = direction < 0 ? p.a2 : p.a4;
    double shift = 0;
    if (std::abs(extreme) >= other.yieldStrain)
        shift = std::max(0.0, a * t.fy * (std::abs(extreme) / other.yieldStrain - aLimit));

    // Solves for where the elastic line from the committed point meets an asymptote of slope b E0.
    // Turning down from strain 0.006 and stress 400 with fy = 400, shift = 40, b = 0.01 and E0 =
    // 200000 gives (-435.6 + 1200 - 400) / 198000 = 0.00184, and a target stress of about -431.9.
    // The ratio b must not be 1.
    t.current.targetStrain =
        (direction * (t.fy + shift) * (1 - t.b) + p.E0 * epsc - sigc) / ((1 - t.b) * p.E0);
    t.current.targetStress = sigc + p.E0 * (t.current.targetStrain - epsc);
    // Where the two asymptotes have crossed, as unequal hardening ratios make them far out, the
    // committed point lies beyond the asymptote of the new direction and the elastic line from
    // it meets that asymptote behind it: there is no branch, and every stress on it would be no
    // number.
    if (!(direction * (t.current.targetStrain - epsc) > 0)) {
        trial = committed;
        return noBranch.fail(-1, "WARNING SteelMPF ", getTag(),
                             " - no branch turns at a strain of ", epsc, " with a stress of ", sigc,
                             ": the point lies beyond the asymptote it would turn toward\n");
    }

    // The excursion is measured from the start of the opposite branch. The first two loadings have
    // no such reversal: the first uses its own target, so q = 0, and the second uses the yield
    // strain of its direction.
    double reference = other.current.revStrain;
    if (trial.reversalCount == 1)
        reference = t.current.targetStrain;
    else if (trial.reversalCount == 2)
        reference = direction * t.yieldStrain;
    const double q = std::abs(reference - t.current.targetStrain) / t.yieldStrain;
    // With R0 = 20, cR1 = 0.925, cR2 = 0.15 and q = 2 the formula gives 20 - 37 / 2.15, about
    // 2.79; a committed 2.5 would stay 2.5.
    t.R = std::min(p.R0 - q * p.R0 * p.cR1 / (q + p.cR2), c.R);

    const double x = trial.strain;
    const CurvePoint onNew = follow(t.current, t.b, t.R, x);
    // The older branch has to be read from committed, because t.current already holds the new one.
    const CurvePoint onCommitted = follow(c.current, c.b, c.R, x);
    const double atReversal = follow(c.current, c.b, c.R, epsc).stress;
    // If the turning point already lies beyond the older branch in the new direction, rejoining is
    // barred for the life of the new branch.
    t.noRejoin = direction * (sigc - atReversal) > 0 ? 1 : 0;
    if (direction * (epsc - c.current.revStrain) > 0 && t.noRejoin == 0 &&
        direction * (onCommitted.stress - onNew.stress) < 0) {
        // A step large enough to pass the older branch goes straight onto it instead of following
        // the new one first.
        t.current = c.current;
        t.R = c.R;
        respond(onCommitted.stress, onCommitted.tangent);
        return 0;
    }
    respond(onNew.stress, onNew.tangent);
    return 0;
}

void SteelMPF::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "SteelMPF tag: " << getTag() << "\n";
    stream << "fyp = " << p.sigyieldp << "\n";
    stream << "fyn = " << p.sigyieldn << "\n";
    stream << " E0 = " << p.E0 << "\n";
    stream << " bp = " << p.bp << "\n";
    stream << " bn = " << p.bn << "\n";
    stream << "  R = " << p.R0 << "\n";
    stream << "cR1 = " << p.cR1 << "\n";
    stream << "cR2 = " << p.cR2 << "\n";
    stream << " a1 = " << p.a1 << "\n";
    stream << " a2 = " << p.a2 << "\n";
    stream << " a3 = " << p.a3 << "\n";
    stream << " a4 = " << p.a4 << "\n\n";
}

int SteelMPF::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // Records the committed state, not the trial. The argument order is the layout of the record,
    // so a new history field has to be added here as well.
    return transferRecord(
        io, {}, tagField(), p.sigyieldp, p.sigyieldn, p.E0, p.bp, p.bn, p.R0, p.cR1, p.cR2, p.a1,
        p.a2, p.a3, p.a4, c.loadDir, c.prevPosR, c.prevNegR, c.posNoRejoin, c.negNoRejoin,
        c.pos.revStrain, c.pos.revStress, c.neg.revStrain, c.neg.revStress, c.strainMin,
        c.strainMax, c.pos.targetStrain, c.pos.targetStress, c.neg.targetStrain, c.neg.targetStress,
        c.prevNeg.revStrain, c.prevNeg.revStress, c.prevNeg.targetStrain, c.prevNeg.targetStress,
        c.prevPos.revStrain, c.prevPos.revStress, c.prevPos.targetStrain, c.prevPos.targetStress,
        c.posR, c.negR, c.reversalCount, c.point());
}

LimitTable<SteelMPF::Parameters> SteelMPF::parameterLimits() {
    // Strengths are entered as positive magnitudes, in compression too. All three values serve as
    // divisors, the strengths through the yield strains.
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::sigyieldp, "sigyieldp", "the yield stress in tension", Sign::Positive},
        {&Parameters::sigyieldn, "sigyieldn", "the yield stress in compression", Sign::Positive},
        {&Parameters::E0, "E0", "the modulus", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
