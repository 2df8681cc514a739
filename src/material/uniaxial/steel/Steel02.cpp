/*
 * Follows a smooth curve from the last reversal point towards a hardening asymptote. Each step
 * offsets the strain by the initial one, then either starts the first branch, turns onto a new one
 * or stays on the current one, and followBranch evaluates the curve. The geometry of a branch is
 * worked out once, when it begins, and kept in the state until the next reversal.
 */
#include "material/uniaxial/steel/Steel02.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/steel/IsotropicShift.h"
#include "material/uniaxial/steel/MenegottoPinto.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

using Branch = Steel02State::Branch;

Branch branchTowards(double direction) {
    return direction > 0 ? Branch::Increasing : Branch::Decreasing;
}

} // namespace

Steel02::Steel02(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

double Steel02::initialStrain() const {
    // With sigInit = 30 and E0 = 30000 the offset is 0.001.
    return parameters.sigInit != 0 ? parameters.sigInit / parameters.E0 : 0;
}

Steel02::State Steel02::initialState() const {
    State state = UniaxialLaw::initialState();
    state.strain = initialStrain();
    state.stress = parameters.sigInit;
    // Because the extremes start at the yield strains and only widen, the range at a reversal is
    // at least 2 yield strains.
    state.maxStrain = yieldStrain();
    state.minStrain = -yieldStrain();
    return state;
}

void Steel02::determineState() {
    // Adds to the strain in place, so each call must begin with the strain as imposed, without the
    // offset.
    trial.strain += initialStrain();
    const double increment = strainIncrement();
    // A zero increment counts as upwards, hence the test for 0 before a reversal: without it,
    // repeating a strain on a decreasing branch would turn it round.
    const double direction = increment < 0 ? -1 : 1;
    // A step too small to show a direction returns the initial stress and leaves the choice of
    // branch to a later step.
    if (committed.branch == Branch::Virgin || committed.branch == Branch::Prestressed) {
        if (std::abs(increment) < 10 * machineEpsilon) {
            trial.branch = Branch::Prestressed;
            return respond(parameters.sigInit, parameters.E0);
        }
        startFirstBranch(direction);
    } else if (increment != 0 && committed.branch != branchTowards(direction)) {
        reverse(direction);
    }
    followBranch();
}

void Steel02::startFirstBranch(double direction) {
    trial.branch = branchTowards(direction);
    trial.asymptoteStrain = direction * yieldStrain();
    trial.asymptoteStress = direction * parameters.fy;
    // With the extreme at the asymptote point the plastic excursion is 0, so the first branch has
    // the full sharpness R0.
    trial.extremeStrain = trial.asymptoteStrain;
}

void Steel02::reverse(double direction) {
    const Parameters& p = parameters;
    const bool increasing = direction > 0;
    trial.branch = branchTowards(direction);
    trial.reversalStrain = committed.strain;
    trial.reversalStress = committed.stress;
    if (increasing)
        trial.minStrain = std::min(trial.minStrain, committed.strain);
    else
        trial.maxStrain = std::max(trial.maxStrain, committed.strain);
    // The branch heads for the extreme on the other side, not the one just updated.
    trial.extremeStrain = increasing ? trial.maxStrain : trial.minStrain;

    const double epsy = yieldStrain();
    const double range = trial.maxStrain - trial.minStrain;
    // Negative downwards, which puts the yield point of the asymptote in compression.
    const double shift = increasing ? IsotropicShift{p.a3, p.a4, range, epsy}.factor()
                                    : -IsotropicShift{p.a1, p.a2, range, epsy}.factor();
    const double Esh = p.b * p.E0;
    // Equates the elastic line through the committed point with the shifted asymptote, so b must
    // not be 1. For fy = 60, E0 = 30000, b = 0.01, a1 = 0 and a turn downwards at strain 0.01 and
    // stress 62, the strain is 178.6 / 29700 = 0.00601 and the stress about -57.6.
    trial.asymptoteStrain =
        (p.fy * shift - Esh * epsy * shift - committed.stress + p.E0 * committed.strain) /
        (p.E0 - Esh);
    trial.asymptoteStress = p.fy * shift + Esh * (trial.asymptoteStrain - epsy * shift);
}

void Steel02::followBranch() {
    const Parameters& p = parameters;
    // With the default constants an excursion of 1.35 yield strains lowers the sharpness from 15
    // to 15 (1 - 0.925 * 0.9), about 2.51.
    const MenegottoPintoShape shape{p.b, p.R0, p.cR1, p.cR2, yieldStrain()};
    const auto [stress, tangent] =
        shape.at({trial.extremeStrain, trial.asymptoteStrain, trial.asymptoteStress,
                  trial.reversalStrain, trial.reversalStress},
                 trial.strain);
    respond(stress, tangent);
}

void Steel02::Print(VLM_Stream& stream, int) {
    stream << "Steel02:(strain, stress, tangent) " << trial.strain << " " << trial.stress << " "
           << trial.tangent << "\n";
}

int Steel02::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    return transferRecord(io, {"sendSelf", "recvSelf"}, p.fy, p.E0, p.b, p.R0, p.cR1, p.cR2, p.a1,
                          p.a2, p.a3, p.a4, c.minStrain, c.maxStrain, c.extremeStrain,
                          c.asymptoteStrain, c.asymptoteStress, c.reversalStrain, c.reversalStress,
                          c.branch, c.point(), tagField(), p.sigInit);
}

LimitTable<Steel02::Parameters> Steel02::parameterLimits() {
    // Both enter the yield strain, which divides the plastic excursion and the strain range.
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fy, "fy", "the yield stress", Sign::Positive},
        {&Parameters::E0, "E", "the modulus", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
