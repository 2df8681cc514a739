/*
 * Follows a steel with different hardening in tension and compression through curved branches that
 * aim at a moving target point. determineState picks or reverses the branch, onReversal finds the
 * new elastic centre and shifts, and branchStress evaluates the curve with targetPoint and
 * isoHardening. resumeRemembered may then replace the result with an earlier branch from memory.
 * Records are written in commitState only, while trials read them and change just the count in
 * trial, so an abandoned trial leaves the memory as it was.
 */
#include "material/uniaxial/steel/asymmetric/Steel4.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr double smallTolerance = 10 * machineEpsilon;
constexpr double recordTolerance = machineEpsilon;
// Stands for an ultimate strain that is never reached; it is finite, so differences and ratios
// formed with it stay ordinary numbers.
constexpr double halfMax = 0.5 * std::numeric_limits<double>::max();
constexpr double tangentStep = 1e-7;

} // namespace

Steel4::Steel4(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

Steel4::State Steel4::initialState() const {
    State state = UniaxialLaw::initialState();
    if (parameters.sigInit != 0) {
        state.stress = parameters.sigInit;
        state.strain = parameters.sigInit / parameters.E0;
    }
    return state;
}

// The memory grows as records come, with room made ahead for a step of them; however large the
// step a script asks for, the room made at once is bounded.
int Steel4::revertToStart() {
    constexpr int largestStep = 1000;
    if (parameters.memCycles != 0) {
        // Record 0 is a placeholder with a Virgin branch: it ends the backward search in
        // resumeRemembered and gives commitState something to compare with when the count is 0.
        memory.assign(1, Record{});
        // A memCycles of 50 makes room for 52 records, and one of 5000 makes room for 1002.
        memory.room = static_cast<std::size_t>(std::min(parameters.memCycles, largestStep)) + 2;
        memory.reserve(memory.room);
    }
    return UniaxialLaw::revertToStart();
}

// Returns the growth of the yield stress as a fraction of fy. It rises with slope isoInitRatio at
// first and bends towards slope isoFinalRatio around x = isoTransition / isoInitRatio; ratios of
// 0.02 and 0.002 with a transition of 0.1 bend near x = 5.
double Steel4::isoHardening(double accumulated, const Steel4Side& set) const {
    // Plastic strain is counted in yield strains, less the plateau: 0.02 with a yield strain of
    // 0.002 and a plateau of 4 leaves x = 6. Up to the end of the plateau there is no growth.
    const double x = accumulated / (parameters.fy / parameters.E0) - parameters.plateauLength;
    if (!(x > smallTolerance))
        return 0;
    const double b = set.isoInitRatio;
    const double c = set.isoFinalRatio;
    const double d = set.isoTransition;
    const double e = set.isoShape;
    return x * (c + (b - c) / std::pow(1 + std::pow(x * b / d, e), 1 / e));
}

// The target is reached elastically from the centre, by a stress g that holds the hardened yield
// stress and both shifts.
Steel4::Target Steel4::targetPoint(Branch branch, double epsC, double sigC, double accumulated,
                                   double isoShift, double kinShift) const {
    const Parameters& p = parameters;
    const Steel4Side& set = side(branch);
    const double g = p.fy * (1 + isoHardening(accumulated, set)) + isoShift + kinShift;
    const double kinSlope = p.E0 * set.kinSlopeRatio;
    if (branch == Branch::Positive) {
        Target t{epsC + g / p.E0, sigC + g, halfMax};
        // Capping slides the target back along the elastic line, so it stays in line with the
        // centre. With E0 = 200000, a stress of 520 capped at 500 lowers the strain by 0.0001.
        if (t.sig > set.fUlt) {
            t.eps -= (t.sig - set.fUlt) / p.E0;
            t.sig = set.fUlt;
        }
        // The hardening asymptote is followed from the target to fUlt: 100 of stress left at a
        // slope of 2000 puts epsUlt 0.05 further on. Without a slope it never gets there and
        // halfMax remains.
        if (kinSlope > smallTolerance)
            t.epsUlt = (set.fUlt - t.sig) / kinSlope + t.eps;
        return t;
    }
    Target t{epsC - g / p.E0, sigC - g, -halfMax};
    if (t.sig < -set.fUlt) {
        t.eps -= (set.fUlt + t.sig) / p.E0;
        t.sig = -set.fUlt;
    }
    if (kinSlope > smallTolerance)
        t.epsUlt = (-set.fUlt - t.sig) / kinSlope + t.eps;
    return t;
}

// The Menegotto-Pinto curve towards the target, with a second transition to the ultimate
// strength on the hardening asymptote.
double Steel4::branchStress(Branch branch, double e, const Steel4Reversal& start, double isoShift,
                            double kinShift, bool record) {
    const Parameters& p = parameters;
    State& t = trial;
    const Steel4Side& set = side(branch);
    const bool positive = branch == Branch::Positive;
    // Plastic strain counts only beyond the branch's yield strain. It feeds the target, so the
    // target keeps moving as the branch advances.
    const double plastic = std::max(positive ? e - t.epsYieldBranch : t.epsYieldBranch - e, 0.0);
    const Target target = targetPoint(branch, start.epsCenter, start.sigCenter,
                                      t.epsPlAcc + plastic, isoShift, kinShift);
    // xi is 0 at the start of the branch and 1 at its target; xiU does the same for the ultimate
    // strain.
    const double xi = (e - start.eps0) / (target.eps - start.eps0);
    const double xiU = (e - start.eps0) / (target.epsUlt - start.eps0);
    const double excursion =
        std::abs(positive ? t.epsRevMax - t.epsYieldBranch : t.epsYieldBranch - t.epsRevMin) /
        (p.fy / p.E0);
    // A longer excursion lowers R and rounds the curve. With 50, 0.1 and 0.15, an excursion of
    // 0.85 gives 50 * (1 - 0.085) = 45.75, and the limit is 45.
    const double R = set.kinR0 * (1 - set.kinCR1 * excursion / (excursion + set.kinCR2));
    const double b = set.kinSlopeRatio;
    // Both ratios enter pow by magnitude because the tangent's probe can step back past the start,
    // where a negative base with a fractional exponent would give NaN.
    const double stress =
        start.sig0 + (target.sig - start.sig0) * xi *
                         ((1 - b) / std::pow(1 + std::pow(std::abs(xi), R), 1 / R) +
                          b / std::pow(1 + std::pow(std::abs(xiU), set.RUlt), 1 / set.RUlt));
    if (record) {
        t.epsTarget = target.eps;
        t.epsUlt = target.epsUlt;
        t.sigTarget = target.sig;
        t.epsPlBranch = plastic;
    }
    return stress;
}

// Everything is derived from the committed point, which becomes the start of the new branch. The
// order matters: the plastic strain of the finished branch is added before the shifts are computed
// from it, and the centre before the kinematic shift.
void Steel4::onReversal(Branch newBranch) {
    const Parameters& p = parameters;
    const State& c = committed;
    State& t = trial;
    const bool positive = newBranch == Branch::Positive;
    if (positive ? c.strain <= c.epsUlt : c.strain >= c.epsUlt)
        t.epsBeyondUlt += c.strain - c.epsUlt;
    t.epsPlBranch = 0;
    t.branch = newBranch;
    t.epsPlAcc += c.epsPlBranch;
    t.eps0 = c.strain;
    t.sig0 = c.stress;

    // How far the new branch reaches elastically from its start, on the side it leaves.
    const Steel4Side& leaving = side(positive ? Branch::Negative : Branch::Positive);
    const double sense = positive ? 1 : -1;
    // v is the elastic strain from the reversal to the line bounding the branch being left: the
    // target stress, the hardening asymptote or the ultimate strength, depending on how far the
    // branch had gone.
    double v = 0;
    if (sense * (t.eps0 - c.epsTarget) > 0)
        v = (c.sigTarget - t.sig0) / p.E0;
    else if (sense * (t.eps0 - c.epsUlt) > 0)
        v = ((t.eps0 - c.epsTarget) * p.E0 * leaving.kinSlopeRatio + c.sigTarget - t.sig0) /
            ((1 - leaving.kinSlopeRatio) * p.E0);
    else
        v = (-sense * leaving.fUlt - t.sig0) / p.E0;
    // B is the half range of the old branch, taken back from the bounding line to find the centre.
    // Without hardening, with fy = 400 and E0 = 200000, leaving tension at strain 0.01 and stress
    // 390 gives v = 0.00005, B = 400 and a centre at strain 0.00805 and stress 0.
    const double B = c.sigTarget - c.sigCenter + sense * c.sigKinShift;
    t.sigCenter = p.E0 * v + t.sig0 - B;
    t.epsCenter = t.eps0 + v - B / p.E0;

    // The shift makes up for the two sides' different isotropic curves, so the yield range does
    // not jump when the side changes. Equal curves leave it unchanged.
    t.sigIsoShift =
        (isoHardening(t.epsPlAcc, leaving) - isoHardening(t.epsPlAcc, side(newBranch))) * p.fy +
        c.sigIsoShift;
    const double kp = p.tension.kinSlopeRatio;
    const double kn = p.compression.kinSlopeRatio;
    // Equal slopes on both sides make this shift zero. Neither slope ratio may be 1, which would
    // make the divisor zero.
    t.sigKinShift = (t.epsCenter - t.sigCenter / p.E0 - t.epsBeyondUlt) * p.E0 * (kp - kn) /
                    ((1 - kp) * (1 - kn));
    // The extremes must include this reversal before branchStress reads them for the curvature.
    t.epsRevMin = std::min(t.epsRevMin, t.eps0);
    t.epsRevMax = std::max(t.epsRevMax, t.eps0);
    (positive ? t.lastPosRev : t.lastNegRev) = {t.eps0, t.sig0, t.epsCenter, t.sigCenter};
}

void Steel4::determineState() {
    const Parameters& p = parameters;
    State& t = trial;
    if (p.sigInit != 0)
        t.strain += p.sigInit / p.E0;
    const double d = t.strain - committed.strain;
    const double epsY0 = p.fy / p.E0;
    if (t.branch == Branch::Virgin || t.branch == Branch::Initial) {
        if (std::abs(d) < smallTolerance) {
            t.stress = p.sigInit;
            t.branch = Branch::Initial;
            t.tangent = p.E0;
            return;
        }
        const double sense = d < 0 ? -1 : 1;
        t.branch = d < 0 ? Branch::Negative : Branch::Positive;
        // A first branch yields one yield strain from the origin, and its centre is the origin.
        t.epsTarget = t.epsYieldBranch = sense * epsY0;
        t.sigTarget = sense * p.fy;
        (d < 0 ? t.epsRevMin : t.epsRevMax) = sense * epsY0;
        t.epsCenter = t.sigCenter = 0;
    }
    bool reversed = false;
    if (t.branch == Branch::Negative && d > 0) {
        onReversal(Branch::Positive);
        reversed = true;
    } else if (t.branch == Branch::Positive && d < 0) {
        onReversal(Branch::Negative);
        reversed = true;
    }
    // The yield strain depends on the new centre and shifts, so it follows onReversal;
    // branchStress needs it for both the plastic strain and the excursion.
    if (reversed)
        t.epsYieldBranch = targetPoint(t.branch, t.epsCenter, t.sigCenter, t.epsPlAcc,
                                       t.sigIsoShift, t.sigKinShift)
                               .eps;
    const Steel4Reversal start{t.eps0, t.sig0, t.epsCenter, t.sigCenter};
    t.stress = branchStress(t.branch, t.strain, start, t.sigIsoShift, t.sigKinShift, true);
    // The probe does not record, so the target and plastic strain stored for the trial strain
    // survive.
    const double below =
        branchStress(t.branch, t.strain - tangentStep, start, t.sigIsoShift, t.sigKinShift, false);
    t.tangent = (t.stress - below) / tangentStep;
    if (p.memCycles != 0)
        resumeRemembered();
}

// Only the newest record of the branch's direction is examined.
void Steel4::resumeRemembered() {
    const Parameters& p = parameters;
    State& t = trial;
    int index = t.memCount;
    while (index > 0 && memory[static_cast<std::size_t>(index)].branch != t.branch)
        --index;
    if (index == 0)
        return;
    const Record& record = memory[static_cast<std::size_t>(index)];
    const bool positive = t.branch == Branch::Positive;
    const Steel4Reversal& start = positive ? record.pos : record.neg;
    // Compares the two starts at the same stress by sliding the current one along its elastic
    // line. With E0 = 200000, a current start at -0.006 and -200 slides to -0.007 at stress -400;
    // a remembered start at -0.01 and -400 then gives -0.003. After a resume the starts coincide,
    // the value is 0 and the search ends here.
    const double behind = positive ? start.eps0 - (t.eps0 - (t.sig0 - start.sig0) / p.E0)
                                   : (start.sig0 - t.sig0) / p.E0 + t.eps0 - start.eps0;
    if (!(behind < -smallTolerance))
        return;
    const double remembered =
        branchStress(t.branch, t.strain, start, record.isoShift, record.kinShift, false);
    // The remembered branch takes over once the current curve has passed it: above it in tension,
    // below it in compression.
    if (!(positive ? t.stress > remembered : remembered > t.stress))
        return;
    t.eps0 = start.eps0;
    t.sig0 = start.sig0;
    t.epsCenter = start.epsCenter;
    t.sigCenter = start.sigCenter;
    t.sigIsoShift = record.isoShift;
    t.sigKinShift = record.kinShift;
    t.stress = branchStress(t.branch, t.strain, start, t.sigIsoShift, t.sigKinShift, true);
    const double below =
        branchStress(t.branch, t.strain - tangentStep, start, t.sigIsoShift, t.sigKinShift, true);
    // Lowering the count drops the records of the inner cycles; their slots are overwritten by
    // later commits.
    t.memCount = index;
    t.tangent = (t.stress - below) / tangentStep;
}

// A long enough excursion on a branch that began at its direction's latest reversal is
// remembered.
int Steel4::commitState() {
    const Parameters& p = parameters;
    State& t = trial;
    if (p.memCycles != 0) {
        const Record& last = memory[static_cast<std::size_t>(t.memCount)];
        // Prevents a second record for the same branch while it goes on, since its reversals and
        // direction then match the last record.
        const bool changed = std::abs(t.lastPosRev.eps0 - last.pos.eps0) > recordTolerance ||
                             std::abs(t.lastNegRev.eps0 - last.neg.eps0) > recordTolerance ||
                             t.branch != last.branch;
        const bool long_ = std::abs(t.strain - t.eps0) > 2 * p.fy / p.E0;
        // Exact comparison works because these strains are copies of one value. A resumed branch
        // starts at an older reversal than the latest one, so it is not stored again.
        const bool latest = (t.branch == Branch::Positive && t.eps0 == t.lastPosRev.eps0) ||
                            (t.branch == Branch::Negative && t.eps0 == t.lastNegRev.eps0);
        if (changed && long_ && latest) {
            // The count is raised in trial before trial is copied to committed, so both agree with
            // the records.
            ++t.memCount;
            const auto index = static_cast<std::size_t>(t.memCount);
            const Record stored{t.branch, t.sigIsoShift, t.sigKinShift, t.lastPosRev, t.lastNegRev};
            if (index >= memory.size())
                memory.push_back(stored);
            else
                memory[index] = stored;
        }
    }
    committed = trial;
    return 0;
}

void Steel4::Print(VLM_Stream& stream, int) {
    stream << "Steel4:(strain, stress, tangent) " << trial.strain << " " << trial.stress << " "
           << trial.tangent << "\n";
}

LimitTable<Steel4::Parameters> Steel4::parameterLimits() {
    // Both constants end up in divisors, E0 directly and fy through the yield strain fy / E0, so
    // zero is ruled out.
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fy, "fy", "the yield stress", Sign::Positive},
        {&Parameters::E0, "E0", "the modulus", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
