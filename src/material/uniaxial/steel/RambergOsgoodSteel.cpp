/*
 * Inverts a law that gives strain as a function of stress, so each step solves for the stress by
 * iteration. The first step that moves fixes the direction and the stress scale, and a later
 * change of direction makes the committed point the new origin of the curve. determineState then
 * solves for the size of the stress change from that origin and adds or subtracts it. A solve that
 * does not settle is reported as an error, with no stress set.
 */
#include "material/uniaxial/steel/RambergOsgoodSteel.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

namespace {

using Branch = RambergOsgoodSteelState::Branch;

// The step limit also ends an iteration that has turned into NaN: comparisons with NaN are false,
// so it never counts as converged.
constexpr int maxNewtonSteps = 999;
// An absolute tolerance, in the units of stress.
constexpr double stressTolerance = 0.0001;

} // namespace

RambergOsgoodSteel::RambergOsgoodSteel(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    revertToStart();
}

RambergOsgoodSteel::State RambergOsgoodSteel::initialState() const {
    State state = UniaxialLaw::initialState();
    // With fy = 60 and E0 = 30000 these start at 0.002 and -0.002.
    state.maxReversalStrain = parameters.fy / parameters.E0;
    state.minReversalStrain = -parameters.fy / parameters.E0;
    return state;
}

int RambergOsgoodSteel::determineState() {
    const Parameters& p = parameters;
    State& t = trial;
    const double increment = strainIncrement();
    // Unmoved is treated like Virgin, so the direction stays open until a step is large enough to
    // have a meaningful sign.
    if (t.branch == Branch::Virgin || t.branch == Branch::Unmoved) {
        if (std::abs(increment) < 10 * machineEpsilon) {
            t.branch = Branch::Unmoved;
            respond(0, p.E0);
            return 0;
        }
        const double yieldStrain = p.fy / p.E0;
        t.maxReversalStrain = yieldStrain;
        t.minReversalStrain = -yieldStrain;
        t.stressScale = p.fy;
        t.firstYieldStrain = t.firstYieldStrainAgain = increment < 0 ? -yieldStrain : yieldStrain;
        t.branch = increment < 0 ? Branch::Decreasing : Branch::Increasing;
    }
    if ((t.branch == Branch::Decreasing && increment > 0) ||
        (t.branch == Branch::Increasing && increment < 0)) {
        t.branch = increment > 0 ? Branch::Increasing : Branch::Decreasing;
        // The branch starts from the last committed point, not from the trial point that revealed
        // the turn.
        t.reversalStrain = committed.strain;
        t.reversalStress = committed.stress;
    }
    // On the first loading the reversal stress is still 0, which keeps the scale at fy. The value
    // is assigned afresh and not multiplied, so repeated steps do not compound it.
    if (t.reversalStress != 0)
        t.stressScale = 2 * p.fy;

    // The stress measured from the reversal point, by Newton's method from 1.
    const double scale = t.stressScale;
    // Taken as a magnitude, so one equation serves both directions; the sign returns with the
    // response.
    const double range = std::abs(t.strain - t.reversalStrain);
    // The derivative of strain by stress. It is the Newton slope, and its inverse at the solution
    // is the tangent.
    const auto compliance = [&](double s) {
        return p.a * p.n / scale * std::pow(s / scale, p.n - 1) + 1 / p.E0;
    };
    double s = 1;
    bool converged = false;
    for (int step = 0; step < maxNewtonSteps && !converged; ++step) {
        // With a = 0, E0 = 200 and a range of 0.01, the first step goes from 1 to 2, and the
        // second stays at 2 and converges.
        const double next = s - (p.a * std::pow(s / scale, p.n) + s / p.E0 - range) / compliance(s);
        converged = std::abs(next - s) < stressTolerance;
        s = next;
    }
    // Only a power beyond the range of doubles keeps the iteration from converging, and its last
    // iterate is no stress.
    if (!converged)
        return fail(-1, "Newton\u0096Raphson method does NOT converge at eps=", t.strain, "\n");
    respond(t.reversalStrain <= t.strain ? t.reversalStress + s : t.reversalStress - s,
            1 / compliance(s));
    return 0;
}

void RambergOsgoodSteel::Print(VLM_Stream& stream, int) {
    stream << "RambergOsgoodSteel:(strain, stress, tangent) " << trial.strain << " " << trial.stress
           << " " << trial.tangent << "\n";
}

// a and n follow the original record.
int RambergOsgoodSteel::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    return transferRecord(io, {"sendSelf", "recvSelf"}, p.fy, p.E0, c.minReversalStrain,
                          c.maxReversalStrain, c.firstYieldStrain, c.firstYieldStrainAgain,
                          c.stressScale, c.reversalStrain, c.reversalStress, c.branch, c.point(),
                          tagField(), Unused{1}, p.a, p.n);
}

} // namespace velmora
