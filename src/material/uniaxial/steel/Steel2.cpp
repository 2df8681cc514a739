/*
 * Answers each trial strain with a stress and tangent taken from a curved branch, one running each
 * way. determineState measures the step from the committed point, starts the first branch or
 * reverses when the direction changes, and then evaluates the curve held in trial.current. A
 * reversal either builds a new branch from the committed point or copies back a remembered one.
 * While a step is tried, branch data change in trial alone and committed is only read.
 */
#include "material/uniaxial/steel/Steel2.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

using Branch = Steel2State::Branch;

/// A reversal this close to the start of the branch it leaves, in yield strains, may be short.
constexpr double shortReversal = 0.5;
/// ... if the committed tangent is still at least this share of E0.
constexpr double stillElastic = 0.99;

} // namespace

Steel2::Steel2(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

// The elastic strain that carries sigInit: a stress of 100 with an E0 of 200000 gives 0.0005.
double Steel2::initialStrain() const {
    return parameters.sigInit != 0 ? parameters.sigInit / parameters.E0 : 0;
}

MenegottoPintoShape Steel2::shape() const {
    const Parameters& p = parameters;
    return {p.b, p.R0, p.cR1, p.cR2, yieldStrain()};
}

Steel2::State Steel2::initialState() const {
    const double epsy = yieldStrain();
    State state = UniaxialLaw::initialState();
    state.strain = initialStrain();
    state.stress = parameters.sigInit;
    // Both extremes start one yield strain from zero and later only widen, so the amplitude in
    // shift is never measured from less than that.
    state.maxStrain = epsy;
    state.minStrain = -epsy;
    state.tensionMemory = {epsy, epsy, parameters.fy, 0, 0};
    state.compressionMemory = {-epsy, -epsy, -parameters.fy, 0, 0};
    return state;
}

// A factor of zero shifts nothing, whatever the amplitude (which a zero a2 or a4 makes infinite).
double Steel2::shift(bool increasing) const {
    const Parameters& p = parameters;
    const double factor = increasing ? p.a3 : p.a1;
    if (factor == 0)
        return 1;
    const double ductility = increasing ? p.a4 : p.a2;
    const double amplitude =
        std::max(trial.maxStrain, -trial.minStrain) / (ductility * yieldStrain());
    // Growth begins once the amplitude passes 1: a factor of 0.02 with an amplitude of 5 gives 1 +
    // 0.02 * 4 = 1.08, while an amplitude of 0.8 gives 1.
    return amplitude - 1 > 0 ? 1 + factor * (amplitude - 1) : 1;
}

void Steel2::determineState() {
    const Parameters& p = parameters;
    // The offset goes in before the increment is taken, because the committed strain starts from
    // initialStrain() as well.
    trial.strain += initialStrain();
    const double increment = strainIncrement();
    if (committed.branch == Branch::Virgin || committed.branch == Branch::Prestressed) {
        // Without real movement no direction can be chosen, so the law answers elastically at the
        // initial stress and leaves the choice to a later step.
        if (std::abs(increment) < 10 * machineEpsilon) {
            trial.branch = Branch::Prestressed;
            return respond(p.sigInit, p.E0);
        }
        startFirstBranch(increment > 0);
    }
    // This return also keeps the secant below from being divided by a vanishing increment.
    if (std::abs(increment) < 10 * machineEpsilon)
        return;
    if (trial.branch == Branch::Decreasing && increment > 0)
        reverse(true);
    else if (trial.branch == Branch::Increasing && increment < 0)
        reverse(false);

    const auto [stress, tangent] = shape().at(trial.current, trial.strain);
    // Dividing by the signed increment makes one test serve both directions. With E0 = 200000 and
    // an increment of 0.0001, a curve 30 above the committed stress has a secant of 300000, so the
    // step gives 20 instead.
    if ((stress - committed.stress) / increment > p.E0)
        return respond(committed.stress + p.E0 * increment, p.E0);
    respond(stress, tangent);
}

void Steel2::startFirstBranch(bool increasing) {
    const double epsy = yieldStrain();
    const double sign = increasing ? 1 : -1;
    trial.maxStrain = epsy;
    trial.minStrain = -epsy;
    // The first branch is also entered as the remembered one of its direction, so a short reversal
    // has a curve to resume before a full branch has been completed.
    CurvedBranch& memory = increasing ? trial.tensionMemory : trial.compressionMemory;
    memory = {sign * epsy, sign * epsy, sign * parameters.fy, trial.current.reversalStrain,
              trial.current.reversalStress};
    trial.current.asymptoteStrain = sign * epsy;
    trial.current.extremeStrain = sign * epsy;
    trial.current.asymptoteStress = sign * parameters.fy;
    trial.branch = increasing ? Branch::Increasing : Branch::Decreasing;
}

void Steel2::reverse(bool increasing) {
    trial.branch = increasing ? Branch::Increasing : Branch::Decreasing;
    CurvedBranch& ahead = increasing ? trial.tensionMemory : trial.compressionMemory;
    CurvedBranch& left = increasing ? trial.compressionMemory : trial.tensionMemory;
    // Both conditions must hold. With a yield strain of 0.002 the committed branch may span at
    // most 0.001, and its tangent must still be almost elastic.
    const bool isShort =
        std::abs(trial.strain - trial.current.reversalStrain) <= shortReversal * yieldStrain() &&
        committed.tangent >= stillElastic * parameters.E0;
    if (!isShort) {
        // The branch being left is saved first, since startBranchFromCommitted overwrites
        // trial.current. A short reversal skips this and leaves the older memory in place.
        left = trial.current;
        return startBranchFromCommitted(increasing);
    }
    // A short elastic reversal resumes the branch it interrupted, unless it has crossed it.
    const double remembered = shape().at(ahead, committed.strain).stress;
    const bool belowIt =
        increasing ? committed.stress <= remembered : committed.stress >= remembered;
    if (belowIt)
        trial.current = ahead;
    else
        startBranchFromCommitted(increasing);
}

// The asymptote point is where the elastic line through the committed point meets the shifted
// hardening line. With fy = 400, E0 = 200000, b = 0 and s = 1, an increasing branch from strain
// -0.01 and stress -400 gets strain (400 + 400 - 2000) / 200000 = -0.006 and stress 400.
void Steel2::startBranchFromCommitted(bool increasing) {
    const Parameters& p = parameters;
    const double epsc = committed.strain;
    const double sigc = committed.stress;
    const double epsy = yieldStrain();
    const double Esh = p.b * p.E0;
    CurvedBranch& branch = trial.current;
    branch.reversalStrain = epsc;
    branch.reversalStress = sigc;
    if (increasing) {
        // The extreme is widened before shift reads it, so the reversal happening now already
        // counts towards the amplitude.
        trial.minStrain = std::min(trial.minStrain, epsc);
        const double s = shift(true);
        branch.asymptoteStrain = (p.fy * s - Esh * epsy * s - sigc + p.E0 * epsc) / (p.E0 - Esh);
        branch.asymptoteStress = (branch.asymptoteStrain - epsy * s) * Esh + p.fy * s;
        branch.extremeStrain = trial.maxStrain;
    } else {
        trial.maxStrain = std::max(trial.maxStrain, epsc);
        const double s = shift(false);
        branch.asymptoteStrain = (Esh * epsy * s - p.fy * s - sigc + p.E0 * epsc) / (p.E0 - Esh);
        branch.asymptoteStress = (branch.asymptoteStrain + epsy * s) * Esh - p.fy * s;
        branch.extremeStrain = trial.minStrain;
    }
}

void Steel2::Print(VLM_Stream& stream, int) {
    stream << "Steel2:(strain, stress, tangent) " << trial.strain << " " << trial.stress << " "
           << trial.tangent << "\n";
}

int Steel2::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // Of the state, only committed members are listed; trial has no place in the record.
    return transferRecord(io, {"sendSelf", "recvSelf"}, p.fy, p.E0, p.b, p.R0, p.cR1, p.cR2, p.a1,
                          p.a2, p.a3, p.a4, c.minStrain, c.maxStrain, c.current, c.branch,
                          c.point(), tagField(), p.sigInit, c.tensionMemory, c.compressionMemory,
                          Unused{1});
}

} // namespace velmora
