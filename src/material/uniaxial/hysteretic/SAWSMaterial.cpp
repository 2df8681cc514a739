/*
 * Computes the force of a pinched hysteretic material by moving between fourteen numbered path
 * rules: the envelope and its falling branch, unloading, pinching lines, reloading and small inner
 * cycles. determineState starts from the rule held in the trial state and follows moves from rule
 * to rule until one gives a force, or repeats the last response when the passes run out. The rules
 * share the peaks, pinching points, previous rule and last strain kept in the state. They also
 * need the limits from derive, which therefore runs at construction and again after parameters are
 * received.
 */
#include "material/uniaxial/hysteretic/SAWSMaterial.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// A tolerance on force, not strain: the bisection compares the envelope with the pinching line.
constexpr double rootTol = 1e-6;
constexpr int maxPasses = 10;
// Leaves a small slope after failure in place of a zero stiffness.
constexpr double failedStiffness = 1e-8;

} // namespace

SAWSMaterial::SAWSMaterial(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    derive();
    revertToStart();
}

// An odd function of u that rises from 0 toward the line F0 + R1 * S0 * a. With F0 10, S0 100, R1
// 0.1 and a strain of 0.1 it gives 11 * (1 - exp(-1)), about 6.95. It does not fall beyond dU by
// itself; rule 3 handles that branch.
double SAWSMaterial::envForce(double u) const {
    const Parameters& p = parameters;
    const double a = std::abs(u);
    const double sign = u < 0 ? -1 : u > 0 ? 1 : 0;
    return sign * (p.F0 + p.R1 * p.S0 * a) * (1 - std::exp(-p.S0 * a / p.F0));
}

// The derivative of envForce, the same for both signs of u. At 0 it equals S0, which matches the
// initial tangent.
double SAWSMaterial::envSlope(double u) const {
    const Parameters& p = parameters;
    const double a = std::abs(u);
    const double decay = std::exp(-p.S0 * a / p.F0);
    return p.S0 / p.F0 * (p.F0 + p.R1 * p.S0 * a) * decay + p.R1 * p.S0 * (1 - decay);
}

// The meeting of the envelope and the positive pinching line depends on the parameters alone, so
// it is found once; a bisection over [0, 2 dU] that does not settle within its tolerance refuses
// the parameters.
void SAWSMaterial::derive() {
    const Parameters& p = parameters;
    const double k2 = p.R2 * p.S0;
    const double k4 = p.R4 * p.S0;
    peakForce = envForce(p.dU);
    // The usable strain ends where the falling branch reaches zero force or meets the lower
    // pinching line, whichever comes first. With dU 1, a peak of 12, k2 -5, k4 2 and FI 3 these
    // are 1 + 12 / 5 = 3.4 and 20 / 7 = 2.86, so uLimit is 2.86.
    const double uZeroForce = p.dU - peakForce / k2;
    const double uPinchCross = (p.FI + peakForce - k2 * p.dU) / ((p.R4 - p.R2) * p.S0);
    uLimit = std::min(uZeroForce, uPinchCross);

    constexpr int maxBisections = 200;
    double lo = 0;
    double hi = 2 * p.dU;
    for (int i = 0; i < maxBisections; ++i) {
        const double mid = (lo + hi) / 2;
        // At zero strain the envelope is 0 and the line is at FI, so for a positive FI the
        // envelope starts below. A negative g thus means the meeting lies further out, and the
        // lower bound moves up.
        const double g = std::abs(envForce(mid)) - (p.FI + k4 * mid);
        (g < 0 ? lo : hi) = mid;
        if (std::abs(g) <= rootTol) {
            uEnvPinch = mid;
            return;
        }
    }
    fatalError("SAWSMaterial::SAWSMaterial - the pinching line does not meet the envelope "
               "between 0 and 2 dU\n");
}

int SAWSMaterial::revertToStart() {
    committed = trial = initialState();
    // The last response is kept outside the state, so it needs its own reset; a trial that finds
    // no path would otherwise repeat a force from before the restart.
    lastStress = 0;
    lastTangent = parameters.S0;
    return 0;
}

SAWSMaterial::State SAWSMaterial::initialState() const {
    State start;
    start.tangent = parameters.S0;
    return start;
}

std::unique_ptr<UniaxialMaterial> SAWSMaterial::getCopy() const {
    auto copy = std::make_unique<SAWSMaterial>(*this);
    // The copy starts from the last committed state and drops an uncommitted trial.
    copy->trial = committed;
    return copy;
}

/// How a path rule ends: with a result, a cycle result, or a move to another path now or at the
/// next pass.
struct SAWSMaterial::Step {
    // Result moves uLast to the present strain, while CycleResult leaves it where the inner cycle
    // began, because rules 9 to 12 measure their lines from that point. MoveNow stays within the
    // pass; MoveNextPass uses up one of maxPasses.
    enum class Kind { Result, CycleResult, MoveNow, MoveNextPass } kind;
    int state = 0;
    double stress = 0;
    double tangent = 0;

    static Step result(double stress, double tangent) { return {Kind::Result, 0, stress, tangent}; }
    static Step cycle(double stress, double tangent) {
        return {Kind::CycleResult, 0, stress, tangent};
    }
    static Step now(int state) { return {Kind::MoveNow, state}; }
    static Step nextPass(int state) { return {Kind::MoveNextPass, state}; }
};

void SAWSMaterial::determineState() {
    using Kind = Step::Kind;
    State& t = trial;
    const Parameters& p = parameters;
    const double x = t.strain;
    const double ax = std::abs(x);
    // The strain of the last committed path point. It stays fixed during the trial, so the rules
    // can tell from it whether loading has turned back.
    const double uL = committed.uLast;
    const double k2 = p.R2 * p.S0;
    const double k3 = p.R3 * p.S0;
    const double k4 = p.R4 * p.S0;
    const double uRef = p.F0 / p.S0;
    // The difference of the pinching and unloading slopes, by which the rules divide to find where
    // lines of these two slopes meet.
    const double pinchSpan = (p.R4 - p.R3) * p.S0;

    // A committed state of 0 keeps the material failed even if the strain shrinks again; a trial
    // that was not committed can still recover.
    if (ax >= uLimit || committed.state == 0) {
        t.state = 0;
        respond(failedStiffness * x, failedStiffness);
        lastStress = t.stress;
        lastTangent = t.tangent;
        tooLarge.report("Strain too large", "\n");
        return;
    }
    double envPinch = committed.state == 5 ? -uEnvPinch : uEnvPinch;

    // Sets kReload as a side effect, which rule 6 then uses, and returns the strain where the
    // reloading line through the negative pinching point meets the lower pinching line. The
    // stiffness falls as that point moves out: with S0 100, uRef 0.1, uPinchNeg -0.4 and alpha 0.5
    // it is 100 * sqrt(0.25) = 50. A pinching point at 0 leaves it unchanged and avoids the
    // division.
    const auto reloadTowardsNegative = [&] {
        if (t.negReached == 0)
            t.kReload = p.S0;
        else if (t.uPinchNeg != 0)
            t.kReload = p.S0 * std::pow(uRef / std::abs(t.uPinchNeg), p.alpha);
        return (t.kReload * t.uPinchNeg - (p.FI + t.fPinchNeg)) / (t.kReload - k4);
    };
    // The mirror image for rule 8, meeting the upper pinching line.
    const auto reloadTowardsPositive = [&] {
        if (t.posReached == 0)
            t.kReload = p.S0;
        else if (t.uPinchPos != 0)
            t.kReload = p.S0 * std::pow(uRef / t.uPinchPos, p.alpha);
        return (t.kReload * t.uPinchPos + (p.FI - t.fPinchPos)) / (t.kReload - k4);
    };

    // Rules write to the trial state as they go, and a move does not undo this, so the order of
    // tests and assignments within a case matters.
    const auto rule = [&](int state) -> Step {
        switch (state) {
        // Up to 5 % past the meeting with the pinching line the envelope is retraced both ways
        // without recording a peak, so small first cycles dissipate nothing. With uEnvPinch 0.2
        // the limit is 0.21.
        case 1: {
            const double lim = 1.05 * std::abs(envPinch);
            if (-lim <= x && x <= lim)
                return Step::result(envForce(x), envSlope(x));
            t.prevState = 1;
            return Step::now(2);
        }
        // Loading on the rising envelope. Each result records the peak and the pinching point at
        // beta times its strain, from which unloading and later reloading are built. A strain
        // smaller than the last one means unloading.
        case 2:
            if (ax > p.dU)
                return Step::now(3);
            if (ax < std::abs(uL))
                return Step::now(4);
            if (x >= 0) {
                t.uMaxPos = x;
                t.fMaxPos = envForce(x);
                t.posReached = 1;
                t.uPinchPos = p.beta * x;
                // With beta above 1 the pinching point can lie beyond dU, where envForce keeps
                // rising, so its force is held to the peak's.
                t.fPinchPos = std::min(envForce(p.beta * x), peakForce);
            } else {
                t.uMaxNeg = x;
                t.fMaxNeg = envForce(x);
                t.negReached = 1;
                t.uPinchNeg = p.beta * x;
                t.fPinchNeg = std::max(envForce(p.beta * x), -peakForce);
            }
            t.prevState = 2;
            return Step::result(envForce(x), envSlope(x));
        // The falling branch, a line of slope k2 from the peak at dU. With dU 1, peakForce 12 and
        // k2 -5 a strain of 1.4 gives 10; with beta 1.1 the pinching point is 1.54 at 9.3.
        case 3:
            if (ax < std::abs(uL))
                return Step::now(4);
            if (x > 0) {
                t.posReached = 1;
                t.prevState = 3;
                t.uMaxPos = x;
                t.fMaxPos = peakForce + k2 * (x - p.dU);
                t.uPinchPos = p.beta * x;
                t.fPinchPos = peakForce + k2 * (p.beta * x - p.dU);
                return Step::result(t.fMaxPos, k2);
            }
            if (x < 0) {
                t.negReached = 1;
                t.prevState = 3;
                t.uMaxNeg = x;
                t.fMaxNeg = k2 * (p.dU + x) - peakForce;
                t.uPinchNeg = p.beta * x;
                t.fPinchNeg = k2 * (p.dU + p.beta * x) - peakForce;
                return Step::result(t.fMaxNeg, k2);
            }
            return Step::nextPass(3);
        case 4: {
            // Once the strain has changed sign, the side of x no longer tells which peak the
            // unloading came from, so rules 13 and 14 continue the line from the peak of the side
            // just left.
            if (uL < 0 && x >= 0) {
                t.prevState = 4;
                return Step::nextPass(13);
            }
            if (uL > 0 && x <= 0) {
                t.prevState = 4;
                return Step::nextPass(14);
            }
            if (x >= 0) {
                // Unloading runs at k3 from the recorded peak, with u0 at zero force, until it
                // meets the lower pinching line at uT. From 12 at 0.5 with k3 150, k4 2 and FI 3,
                // u0 is 0.42 and uT is (3 - 63) / -148, about 0.405.
                const double u0 = t.uMaxPos - t.fMaxPos / k3;
                const double uT = (p.FI - k3 * u0) / pinchSpan;
                if (x < uT)
                    return Step::now(5);
                const double stress = k3 * (x - u0);
                // Reloading along this line has passed the old peak force. The result still lies
                // on the line, but the state is set so that the next step starts on the envelope.
                if (stress > t.fMaxPos) {
                    t.prevState = 4;
                    t.state = 2;
                }
                return Step::result(stress, k3);
            }
            const double u0 = t.uMaxNeg - t.fMaxNeg / k3;
            const double uT = (-p.FI - k3 * u0) / pinchSpan;
            if (x > uT)
                return Step::now(7);
            const double stress = k3 * (x - u0);
            if (stress < t.fMaxNeg) {
                t.prevState = 4;
                t.state = 2;
            }
            return Step::result(stress, k3);
        }
        // The lower pinching line, followed toward the negative side. Turning back opens an inner
        // cycle in rule 9. If the negative side was never loaded, the line ends at the envelope;
        // otherwise it can run on to the reloading line of rule 6.
        case 5: {
            envPinch = -std::abs(envPinch);
            if (t.prevState == 5 && x > uL)
                return Step::now(9);
            // Called before the tests below, as rule 6 relies on the kReload it sets.
            const double uX = reloadTowardsNegative();
            if (x >= envPinch || (t.negReached != 0 && x >= uX)) {
                t.prevState = 5;
                return Step::result(k4 * x - p.FI, k4);
            }
            if (t.negReached == 0) {
                t.prevState = 5;
                return Step::nextPass(1);
            }
            return Step::now(6);
        }
        // Reloading on a line through the negative pinching point; past that point the envelope
        // takes over, and turning back leads to rule 11.
        case 6:
            if (t.prevState == 6 && x > uL)
                return Step::now(11);
            if (x >= t.uPinchNeg) {
                t.prevState = 6;
                return Step::result(t.fPinchNeg + t.kReload * (x - t.uPinchNeg), t.kReload);
            }
            return Step::nextPass(2);
        // The upper pinching line, the mirror of rule 5, with rule 10 for turning back and rule 8
        // for reloading.
        case 7: {
            if (t.prevState == 7 && x < uL)
                return Step::now(10);
            const double uX = reloadTowardsPositive();
            if (x <= envPinch || (t.posReached != 0 && x <= uX)) {
                t.prevState = 7;
                return Step::result(k4 * x + p.FI, k4);
            }
            t.prevState = 7;
            if (t.posReached == 0)
                return Step::nextPass(1);
            return Step::now(8);
        }
        case 8:
            if (t.prevState == 8 && x < uL)
                return Step::now(12);
            if (x <= t.uPinchPos) {
                t.prevState = 8;
                return Step::result(t.fPinchPos + t.kReload * (x - t.uPinchPos), t.kReload);
            }
            return Step::nextPass(2);
        // An inner cycle that leaves the lower pinching line at uL and climbs at k3 to the upper
        // one. With uL -0.1, k4 2, k3 150 and FI 3 it starts at -3.2 and arrives at u9 = 8.8 /
        // -148, about -0.059. Returning past uL resumes rule 5.
        case 9: {
            const double f = k4 * uL - p.FI;
            const double u9 = ((f - p.FI) - k3 * uL) / pinchSpan;
            if (x <= uL) {
                t.prevState = 9;
                return Step::nextPass(5);
            }
            if (x < u9)
                return Step::cycle(f + k3 * (x - uL), k3);
            t.prevState = 9;
            return Step::nextPass(7);
        }
        // The inner cycle from the upper line down to the lower one at uA. As f lies on the upper
        // line, uB works out to uL itself: with uL 0.1, k4 2, k3 150 and FI 3 it is (0.2 - 15) /
        // -148 = 0.1.
        case 10: {
            const double f = k4 * uL + p.FI;
            const double uA = ((p.FI + f) - k3 * uL) / pinchSpan;
            const double uB = ((f - p.FI) - k3 * uL) / pinchSpan;
            if (x < uB && x > uA)
                return Step::cycle(f + k3 * (x - uB), k3);
            t.prevState = 10;
            return Step::nextPass(x <= uA ? 5 : 7);
        }
        case 11: {
            // The stiffness is computed again here, because a step can begin in this rule without
            // passing through rule 5 or 6.
            t.kReload = p.S0 * std::pow(uRef / std::abs(t.uPinchNeg), p.alpha);
            const double uX = (t.kReload * t.uPinchNeg - (p.FI + t.fPinchNeg)) / (t.kReload - k4);
            if (t.prevState == 4 && x <= uX) {
                t.prevState = 11;
                return Step::nextPass(6);
            }
            // The force on the reloading line where it was left; from there the cycle climbs at k3
            // to the upper pinching line at u11. Going back below uL resumes reloading, or the
            // envelope if the pinching point has been passed.
            const double f = t.fPinchNeg + t.kReload * (uL - t.uPinchNeg);
            const double u11 = ((f - p.FI) - k3 * uL) / pinchSpan;
            if (x > uL) {
                if (x < u11)
                    return Step::cycle(f + k3 * (x - uL), k3);
                t.prevState = 11;
                return Step::nextPass(7);
            }
            t.prevState = 11;
            return Step::nextPass(x > t.uPinchNeg ? 6 : 2);
        }
        // The mirror of rule 11: from the reloading line of rule 8 down at k3 to the lower
        // pinching line at u12.
        case 12: {
            t.kReload = p.S0 * std::pow(uRef / t.uPinchPos, p.alpha);
            const double uX = (t.kReload * t.uPinchPos + (p.FI - t.fPinchPos)) / (t.kReload - k4);
            if (t.prevState == 7 && x >= uX) {
                t.prevState = 12;
                return Step::nextPass(8);
            }
            const double f = t.fPinchPos + t.kReload * (uL - t.uPinchPos);
            const double u12 = ((p.FI + f) - k3 * uL) / pinchSpan;
            if (x <= u12) {
                t.prevState = 12;
                return Step::nextPass(5);
            }
            if (x < uL)
                return Step::cycle(f + k3 * (x - uL), k3);
            t.prevState = 12;
            return Step::nextPass(8);
        }
        // Unloading from the negative peak after the strain has turned positive: the line of rule
        // 4 goes on until it meets the upper pinching line.
        case 13: {
            const double u0 = t.uMaxNeg - t.fMaxNeg / k3;
            t.prevState = 13;
            const double uT = (-p.FI - k3 * u0) / pinchSpan;
            if (x < uT) {
                const double stress = k3 * (x - u0);
                if (t.fPinchNeg > stress)
                    t.state = 1;
                return Step::result(stress, k3);
            }
            return Step::nextPass(7);
        }
        // The same from the positive peak into negative strain, ending on the lower pinching line.
        case 14: {
            const double u0 = t.uMaxPos - t.fMaxPos / k3;
            t.prevState = 14;
            const double uT = (p.FI - k3 * u0) / pinchSpan;
            if (x > uT) {
                const double stress = k3 * (x - u0);
                if (stress > t.fPinchPos)
                    t.state = 1;
                return Step::result(stress, k3);
            }
            return Step::nextPass(5);
        }
        default: return Step::nextPass(state);
        }
    };

    // No path moves on at once more than a handful of times.
    constexpr int maxMovesInAPass = 20;
    int state = t.state;
    for (int pass = 0, moves = 0; pass < maxPasses && 1 <= state && state <= 14;) {
        // Set before the rule runs, because rules 4, 13 and 14 may replace it with the state for
        // the next step.
        t.state = state;
        const Step step = rule(state);
        switch (step.kind) {
        case Kind::Result:
            respond(step.stress, step.tangent);
            // Moving the reference strain here lets the next step detect a turn back from this
            // point.
            t.uLast = x;
            lastStress = t.stress;
            lastTangent = t.tangent;
            return;
        case Kind::CycleResult:
            respond(step.stress, step.tangent);
            lastStress = t.stress;
            lastTangent = t.tangent;
            return;
        case Kind::MoveNow:
            state = step.state;
            // Moves that keep circling within a pass are charged as a pass, so the loop ends even
            // if rules send control back and forth.
            if (++moves > maxMovesInAPass) {
                ++pass;
                moves = 0;
            }
            break;
        case Kind::MoveNextPass:
            state = step.state;
            ++pass;
            moves = 0;
            break;
        }
    }
    // No rule gave a force within the passes. The last rule reached is kept, and the last response
    // is repeated so that the caller still gets a stress and a tangent.
    t.state = state;
    respond(lastStress, lastTangent);
}

void SAWSMaterial::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "SAWSMaterial, tag: " << getTag() << "\n";
    stream << "F0: " << p.F0 << "\n";
    stream << "FI: " << p.FI << "\n";
    stream << "DU: " << p.dU << "\n";
    stream << "S0: " << p.S0 << "\n";
    stream << "R1: " << p.R1 << "\n";
    stream << "R2: " << p.R2 << "\n";
    stream << "R3: " << p.R3 << "\n";
    stream << "R4: " << p.R4 << "\n";
    stream << "ALPHA: " << p.alpha << "\n";
    stream << "BETA: " << p.beta << "\n";
}

int SAWSMaterial::transfer(Transfer& io) {
    State& c = committed;
    const int result = transferRecord(io, {}, tagField(), parameters, c.strain, c.tangent, c.stress,
                                      c.state, c.prevState, c.posReached, c.negReached, c.block());
    // The limits depend on the parameters alone and are not part of the record, so the receiver
    // derives them again; the last response is taken from the committed state.
    if (result == 0 && io.receiving()) {
        derive();
        lastStress = c.stress;
        lastTangent = c.tangent;
    }
    return result;
}

} // namespace velmora
