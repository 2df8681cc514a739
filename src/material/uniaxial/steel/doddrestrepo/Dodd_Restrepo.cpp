/*
 * Wraps the Dodd-Restrepo routine as a material with trial and committed states. The given
 * engineering strains and stresses are turned into the natural and true constants of the routine
 * at each evaluation, while the history carries the values that change under loading. A trial runs
 * the routine on its own copy of the history, and a commit shifts the two remembered steps before
 * the trial becomes the committed state.
 */
#include "material/uniaxial/steel/doddrestrepo/Dodd_Restrepo.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora {

Dodd_Restrepo::Dodd_Restrepo(int tag, const Parameters& given) : UniaxialLaw(tag, given) {
    // Clamped before the start state is built, so an OmegaFac of 2 acts as 1.15.
    parameters.OmegaFac = std::clamp(parameters.OmegaFac, 0.65, 1.15);
    revertToStart();
}

// The hardening power makes the curve pass through the intermediate point.
DoddRestrepoConstants Dodd_Restrepo::constants() const {
    const Parameters& p = parameters;
    // With conv = 100 an ESH of 1 is the strain 0.01, and its natural strain is about 0.00995.
    const double shStrain = std::log(1 + p.ESH / p.conv);
    const double ultStrain = std::log(1 + p.ESU / p.conv);
    const double ultTrueStress = (1 + p.ESU / p.conv) * p.Fsu;
    const double D = ultStrain - std::log(1 + p.ESHI / p.conv);
    const double M = ultStrain - shStrain;
    // Solves ratio^power = (stress - fsu + fsu * D) / S for the power, with ratio = D / M. ESHI
    // has to lie strictly between ESH and ESU: at ESH the divisor log(D / M) is 0, at ESU the
    // logarithm of D has no finite value.
    const double power =
        std::log((D * ultTrueStress + (1 + p.ESHI / p.conv) * p.FSHI - ultTrueStress) /
                 ((1 + p.ESH / p.conv) * p.Fy - ultTrueStress + M * ultTrueStress)) /
        std::log(D / M);
    return {p.Fy / p.Youngs, shStrain, ultStrain, p.Youngs, power, p.OmegaFac};
}

Dodd_Restrepo::State Dodd_Restrepo::initialState() const {
    const Parameters& p = parameters;
    const DoddRestrepoConstants c = constants();
    State state;
    state.tangent = p.Youngs;
    state.trueTangent = p.Youngs;
    state.steps.lastTrueTangent = p.Youngs;
    DoddRestrepoHistory& h = state.history;
    // The limits start at the ultimate strain either side of a zero offset; reversals later move
    // them with the offsets.
    h.ultLimit = {c.ultStrain, -c.ultStrain};
    h.unloadModulus = p.Youngs;
    h.Fy = p.Fy;
    h.ultTrueStress = (1 + p.ESU / p.conv) * p.Fsu;
    return state;
}

// A trial at the committed strain is the committed state.
void Dodd_Restrepo::determineState() {
    if (std::abs(strainIncrement()) <= machineEpsilon) {
        trial = committed;
        return;
    }
    const DoddRestrepoResult r =
        doddRestrepoSteel(trial.strain, trial.steps, constants(), trial.history);
    trial.natStrain = r.natStrain;
    trial.trueStress = r.trueStress;
    trial.trueTangent = r.fractured ? 0 : r.trueTangent;
    // The notice is consulted only for a strain beyond the limit, not for a broken bar that has
    // moved back inside it.
    if (r.beyondLimit && fracture.due())
        std::puts(" The peak strain has been exceeded, REBAR FRACTURE!");
    respond(r.stress, r.tangent);
}

// The routine sees the last two states at which the strain moved.
int Dodd_Restrepo::commitState() {
    // A commit without movement must not shift the steps. After 0.01 committed twice, both would
    // hold 0.01, the last increment would be 0 and a turn to 0.009 would not be seen as a
    // reversal.
    if (trial.strain != committed.strain) {
        DoddRestrepoSteps& s = trial.steps;
        s.prevNatStrain = s.lastNatStrain;
        s.lastNatStrain = trial.natStrain;
        s.lastTrueStress = trial.trueStress;
        s.lastTrueTangent = trial.trueTangent;
    }
    committed = trial;
    return 0;
}

void Dodd_Restrepo::Print(VLM_Stream& stream, int) {
    stream << "Dodd_Restrepo: " << getTag() << "\n";
    stream << "tStrain: " << trial.strain << "  tStress: " << trial.stress
           << " tTangent: " << trial.tangent << "\n";
}

int Dodd_Restrepo::transfer(Transfer& io) {
    // The committed state alone goes into the record, and the order of the arguments is its
    // layout.
    Parameters& p = parameters;
    State& c = committed;
    DoddRestrepoSteps& s = c.steps;
    DoddRestrepoHistory& h = c.history;
    return transferRecord(io, {.name = "Dodd_Restrepo"}, tagField(), p.Fy, p.Fsu, p.ESH, p.ESU,
                          p.Youngs, p.ESHI, p.FSHI, p.OmegaFac, p.conv, s.lastNatStrain,
                          s.lastTrueStress, s.lastTrueTangent, s.prevNatStrain, h.revStrain,
                          h.revStress, h.curveStartStrain, h.curveStartStress, h.offset,
                          h.maxOffset, h.ultLimit, h.unloadModulus, h.curvePower, h.majorCurve,
                          h.lastDirection, h.majorRevStrain, h.majorRevStress, h.majorStartStrain,
                          h.majorStartStress, h.majorRevTangent, h.majorPower, h.Fy,
                          h.ultTrueStress, c.natStrain, c.trueStress, c.trueTangent, c.point());
}

} // namespace velmora
