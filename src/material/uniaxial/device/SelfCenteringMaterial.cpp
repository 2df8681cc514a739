/*
 * Follows a flag-shaped loop by moving points: on each side an activation point on the outer k2
 * line and a return point on the inner one, joined by a k1 line. The constructor derives the
 * forces the branches use, then resets the state. determineState handles the elastic core itself
 * and passes larger strains to loadPositive or loadNegative, which move the points in the trial
 * state.
 */
#include "material/uniaxial/device/SelfCenteringMaterial.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

namespace {

const SelfCenteringParameters& checked(const SelfCenteringParameters& p) {
    if (p.k1 == 0)
        fatalError("SelfCenteringMaterial::SelfCenteringMaterial -- k1 must not be 0\n");
    return p;
}

} // namespace

SelfCenteringMaterial::SelfCenteringMaterial(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, checked(parameters)) {
    const auto& p = this->parameters;
    uAct = p.ActF / p.k1;
    fSlip = p.ActF + p.k2 * (p.SlipDef - uAct);
    // When slip comes before bearing, bearing starts from the plateau force. For k1 = 100, k2 =
    // 10, ActF = 10 and SlipDef = 0.5, uAct is 0.1 and fSlip 14; BearDef = 0.8 then gives fBear
    // 14, or 17 without slip.
    if (p.BearDef != 0)
        fBear =
            p.SlipDef != 0 && p.SlipDef < p.BearDef ? fSlip : p.ActF + p.k2 * (p.BearDef - uAct);
    // uAct must be set first, as initialState builds the points from it.
    revertToStart();
}

SelfCenteringMaterial::State SelfCenteringMaterial::initialState() const {
    const auto& p = parameters;
    State state;
    state.tangent = p.k1;
    state.actPos = {uAct, p.ActF};
    state.retPos = {(1 - p.beta) * uAct, (1 - p.beta) * p.ActF};
    state.actNeg = {-uAct, -p.ActF};
    state.retNeg = {-(1 - p.beta) * uAct, -(1 - p.beta) * p.ActF};
    return state;
}

void SelfCenteringMaterial::determineState() {
    if (restoreIfUnmoved())
        return;
    const auto& p = parameters;
    const double c = trial.strain - committed.slipStrain;
    // Up to the lowest return force, loading and unloading share the k1 line through c = 0. The
    // points stay put here; the next strain outside the core moves them if needed.
    if (std::abs(c) <= (1 - p.beta) * p.ActF / p.k1)
        respond(p.k1 * c, p.k1);
    else if (c >= 0)
        loadPositive(c);
    else
        loadNegative(c);
}

void SelfCenteringMaterial::loadPositive(double c) {
    const auto& p = parameters;
    const double dropStress = p.beta * p.ActF;
    const double dropStrain = dropStress / p.k1;
    const double x = trial.strain;
    // Bearing is tested first and on the total strain, so slip does not put it off; the other
    // cases use c, the strain without slip.
    if (p.BearDef != 0 && x > p.BearDef) {
        respond(fBear + p.rBear * p.k1 * (x - p.BearDef), p.rBear * p.k1);
    } else if (p.SlipDef != 0 && c > p.SlipDef) {
        // The whole increment becomes slip, so once committed, c is back at its value before the
        // step.
        trial.slipStrain = committed.slipStrain + strainIncrement();
        trial.stress = fSlip;
    } else if (trial.retPos.strain <= c && c <= trial.actPos.strain) {
        respond(p.k1 * (c - trial.zeroStrainPos), p.k1);
    } else if (c > trial.actPos.strain) {
        // Needs the old point, so it comes before the overwrite. With k1 = 100, k2 = 10, ActF = 10
        // and beta = 0.5, a first c = 0.3 gives stress 12, a return point of 7 at 0.25 and a zero
        // strain of 0.18, all on one k1 line.
        const double stress = trial.actPos.stress + p.k2 * (c - trial.actPos.strain);
        trial.actPos = {c, stress};
        trial.retPos = {c - dropStrain, stress - dropStress};
        trial.zeroStrainPos = c - stress / p.k1;
        respond(stress, p.k2);
    } else {
        // Sliding down the return line drags the activation point along, so reloading climbs at k1
        // from here. Continuing the example, c = 0.1 gives 7 - 1.5 = 5.5 and puts actPos at strain
        // 0.15, stress 10.5.
        const double stress = trial.retPos.stress + p.k2 * (c - trial.retPos.strain);
        trial.retPos = {c, stress};
        trial.actPos = {c + dropStrain, stress + dropStress};
        trial.zeroStrainPos = c - stress / p.k1;
        respond(stress, p.k2);
    }
}

void SelfCenteringMaterial::loadNegative(double c) {
    const auto& p = parameters;
    const double dropStress = p.beta * p.ActF;
    const double dropStrain = dropStress / p.k1;
    const double x = trial.strain;
    if (p.BearDef != 0 && x < -p.BearDef) {
        // x + BearDef is negative here, so both terms push the stress below zero.
        respond(p.rBear * p.k1 * (x + p.BearDef) - fBear, p.rBear * p.k1);
    } else if (p.SlipDef != 0 && c < -p.SlipDef) {
        trial.slipStrain = committed.slipStrain + strainIncrement();
        trial.stress = -fSlip;
    } else if (trial.actNeg.strain <= c && c <= trial.retNeg.strain) {
        respond(p.k1 * (c - trial.zeroStrainNeg), p.k1);
    } else if (c < trial.actNeg.strain) {
        const double stress = trial.actNeg.stress + p.k2 * (c - trial.actNeg.strain);
        trial.actNeg = {c, stress};
        trial.retNeg = {c + dropStrain, stress + dropStress};
        trial.zeroStrainNeg = c - stress / p.k1;
        respond(stress, p.k2);
    } else {
        const double stress = trial.retNeg.stress + p.k2 * (c - trial.retNeg.strain);
        trial.retNeg = {c, stress};
        trial.actNeg = {c - dropStrain, stress - dropStress};
        trial.zeroStrainNeg = c - stress / p.k1;
        respond(stress, p.k2);
    }
}

void SelfCenteringMaterial::Print(VLM_Stream& stream, int) {
    const auto& p = parameters;
    stream << "SelfCenteringMaterial, tag: " << getTag() << "\n";
    stream << "  k1: " << p.k1 << "\n";
    stream << "  k2: " << p.k2 << "\n";
    stream << "  ActF: " << p.ActF << "\n";
    stream << "  beta: " << p.beta << "\n";
    stream << "  rBear: " << p.rBear << "\n";
    stream << "  SlipDef: " << p.SlipDef << "\n";
    stream << "  BearDef: " << p.BearDef << "\n";
}

int SelfCenteringMaterial::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The trial values are sent as the committed ones, which they are at a commit; the committed
    // strain follows once more at the end of the record.
    return transferRecord(io, {}, tagField(), p.k1, p.k2, p.ActF, p.beta, p.rBear, p.SlipDef,
                          p.BearDef, fSlip, uAct, fBear, c.zeroStrainPos, c.zeroStrainNeg,
                          c.slipStrain, c.actPos.strain, c.retPos.strain, c.actPos.stress,
                          c.retPos.stress, c.actNeg.strain, c.retNeg.strain, c.actNeg.stress,
                          c.retNeg.stress, c.strain, c.stress, c.tangent, double{c.strain});
}

} // namespace velmora
