/*
 * Gives the force of a compression-only spring with an initial gap, where closing means a falling
 * strain. The least strain reached so far decides the branch: at or beyond it the hyperbolic
 * backbone rules, and above it a straight line of slope Kur. Leaving the backbone fixes where that
 * line meets zero force, and reloading relies on that point. An unchanged strain above the least
 * one sets no new response.
 */
#include "material/uniaxial/plastic/HyperbolicGapMaterial.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

namespace {

HyperbolicGapParameters corrected(HyperbolicGapParameters p) {
    constexpr const char* where = "HyperbolicGapMaterial::HyperbolicGapMaterial -- ";
    if (p.gap >= 0)
        fatalError(where, "Initial gap size must be negative for compression-only material\n");
    if (p.Fult > 0)
        fatalError(where, "Fult must be negative for compression-only material\n");
    if (p.Kmax == 0) {
        report(where, "Kmax is zero, continuing with Kmax = Fult/0.002\n");
        if (p.Fult == 0)
            fatalError(where, "Kmax and Fult are zero\n");
        // An Fult of -100 gives a Kmax of 50000.
        p.Kmax = std::abs(p.Fult) / 0.002;
    }
    return p;
}

} // namespace

HyperbolicGapMaterial::HyperbolicGapMaterial(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, corrected(parameters)) {
    revertToStart();
}

void HyperbolicGapMaterial::determineState() {
    if (trial.strain <= committed.minStrain)
        followBackbone();
    else if (strainIncrement() < 0)
        reload();
    else if (strainIncrement() > 0)
        unload();
}

void HyperbolicGapMaterial::followBackbone() {
    const Parameters& p = parameters;
    trial.minStrain = trial.strain;
    const double closure = trial.strain - p.gap;
    if (closure > 0)
        return respond(0, 0);
    // With Kmax = 1000, Rf = 1, Fult = -10 and gap = -0.01, a strain of -0.02 has a closure of
    // -0.01 and a flexibility of 0.002, so the force is -5 and the tangent 250. At first contact
    // the tangent is Kmax.
    const double secantFlexibility = closure * p.Rf / p.Fult + 1 / p.Kmax;
    respond(closure / secantFlexibility, 1 / (p.Kmax * secantFlexibility * secantFlexibility));
}

void HyperbolicGapMaterial::reload() {
    const double Kur = parameters.Kur;
    const double closure = trial.strain - committed.zeroForceStrain;
    if (closure > 0)
        respond(0, 0);
    else if (closure < 0 && committed.stress == 0)
        respond(Kur * closure, Kur);
    else
        respond(committed.stress + Kur * strainIncrement(), Kur);
}

void HyperbolicGapMaterial::unload() {
    const double Kur = parameters.Kur;
    // The exact comparison holds because the backbone copies minStrain from the strain itself. A
    // stress of -5 at -0.02 with Kur = 1000 puts zero force at -0.015.
    if (committed.strain == committed.minStrain) {
        trial.unloadingStrain = committed.minStrain;
        trial.zeroForceStrain = committed.minStrain - committed.stress / Kur;
    }
    respond(committed.stress + Kur * strainIncrement(), Kur);
    if (trial.stress > 0)
        respond(0, 0);
}

void HyperbolicGapMaterial::Print(VLM_Stream& stream, int) {
    stream << "Hyperbolic tag: " << getTag() << "\n";
    stream << "  Kmax: " << parameters.Kmax << "\n";
    stream << "  Kur: " << parameters.Kur << "\n";
    stream << "  Rf: " << parameters.Rf << "\n";
    stream << "  Fult: " << parameters.Fult << "\n";
    stream << "  initial gap: " << parameters.gap << "\n";
}

int HyperbolicGapMaterial::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    return transferRecord(io, {.receive = "recv data"}, tagField(), c.strain, p.Kmax, p.Kur, p.Rf,
                          p.Fult, p.gap, c.unloadingStrain, c.zeroForceStrain, Unused{}, c.stress,
                          c.strain, c.tangent, c.minStrain, c.minStrain);
}

} // namespace velmora
