/*
 * Answers a strain with a stress on a straight line through the origin as long as the strain stays
 * inside the recorded extreme of its side, and with a tri-linear backbone beyond it.
 * determineState picks the line from the committed state alone, then writes new extremes and their
 * stresses into the trial state. Those pairs set the secant slopes of later steps.
 */
#include "material/uniaxial/steel/OriginCentered.h"

#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

OriginCentered::OriginCentered(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    revertToStart();
}

// Odd in the strain; flat beyond e3.
void OriginCentered::followBackbone(double strain) {
    const Parameters& p = parameters;
    const double sign = strain < 0 ? -1 : 1;
    const double x = std::abs(strain);
    // Each slope divides by a strain difference, so e1 must not be 0 and neighbouring points must
    // differ in strain. With points (1, 10) and (2, 15), a strain of -1.5 gives x = 1.5, E2 = 5
    // and a stress of -(0.5 * 5 + 10) = -12.5.
    const double E1 = p.f1 / p.e1;
    const double E2 = (p.f2 - p.f1) / (p.e2 - p.e1);
    const double E3 = (p.f3 - p.f2) / (p.e3 - p.e2);
    if (x < p.e1)
        respond(E1 * strain, E1);
    else if (x < p.e2)
        respond(sign * ((x - p.e1) * E2 + p.f1), E2);
    else if (x < p.e3)
        respond(sign * ((x - p.e2) * E3 + p.f2), E3);
    else
        respond(sign * p.f3, 0);
}

void OriginCentered::determineState() {
    State& t = trial;
    const State& c = committed;
    const double strain = t.strain;
    const auto onSecant = [&](double slope) { respond(slope * strain, slope); };
    // While unloading towards zero the committed strain lies farther out than the new one, so it
    // is not 0 and can divide. Past zero the secant aims at the opposite extreme.
    if (strain < c.strain) {
        if (strain > 0)
            onSecant(c.stress / c.strain);
        else if (strain > c.minStrain)
            onSecant(c.minStress / c.minStrain);
        else
            followBackbone(strain);
    } else if (strain > c.strain) {
        if (strain < 0)
            onSecant(c.stress / c.strain);
        else if (strain < c.maxStrain)
            onSecant(c.maxStress / c.maxStrain);
        else
            followBackbone(strain);
    }
    // This must follow the choice of line, since the stress stored with a new extreme is the one
    // just found.
    if (strain > t.maxStrain) {
        t.maxStrain = strain;
        t.maxStress = t.stress;
    } else if (strain < t.minStrain) {
        t.minStrain = strain;
        t.minStress = t.stress;
    }
}

void OriginCentered::Print(VLM_Stream& stream, int) {
    stream << "OriginCentered:(strain, stress, tangent) " << committed.strain << " "
           << committed.stress << " " << committed.tangent << "\n";
}

int OriginCentered::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    return transferRecord(io, {"sendSelf", "recvSelf"}, p.f1, p.e1, p.f2, p.e2, p.f3, p.e3,
                          c.maxStrain, c.minStrain, c.maxStress, c.minStress, c.stress, c.strain,
                          c.tangent, tagField(), Unused{1});
}

} // namespace velmora
