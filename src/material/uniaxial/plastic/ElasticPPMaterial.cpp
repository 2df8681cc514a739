/*
 * Finds the stress of a spring from one elastic trial, which is capped at the yield stress of its
 * sign. The constructors turn yield strains into yield stresses and then reset the state. Each
 * trial is measured from the committed plastic strain, and the record for transfer lists the
 * parameters and committed values, not trial ones.
 */
#include "material/uniaxial/plastic/ElasticPPMaterial.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

ElasticPPMaterial::ElasticPPMaterial(int tag, double E, double eyp, double eyn, double eps0)
    : UniaxialLaw(tag, {E, E * std::abs(eyp), -E * std::abs(eyn), eps0}) {
    if (eyp < 0)
        report("ElasticPPMaterial::ElasticPPMaterial() - eyp < 0, setting > 0\n");
    if (eyn > 0)
        report("ElasticPPMaterial::ElasticPPMaterial() - eyn > 0, setting < 0\n");
    revertToStart();
}

ElasticPPMaterial::ElasticPPMaterial(int tag, double E, double eyp)
    : UniaxialLaw(tag, {E, E * eyp, -E * eyp, 0}) {
    revertToStart();
}

void ElasticPPMaterial::determineState() {
    const auto& [E, fyPos, fyNeg, eps0] = parameters;
    const double elasticStress = E * (trial.strain - eps0 - committed.ep);
    const double excess = elasticStress >= 0 ? elasticStress - fyPos : fyNeg - elasticStress;
    // A stress right at yield already counts as plastic and gets a zero tangent.
    if (excess <= -E * machineEpsilon)
        return respond(elasticStress, E);
    // With E = 200 and fyPos = 2, a strain of 0.015 gives an elastic stress of 3 and an excess of
    // 1: the stress stays at 2 and ep grows by 0.005.
    respond(elasticStress > 0 ? fyPos : fyNeg, 0);
    if (E != 0)
        trial.ep += (elasticStress > 0 ? excess : -excess) / E;
}

void ElasticPPMaterial::Print(VLM_Stream& stream, int) {
    stream << "ElasticPP tag: " << getTag() << "\n";
    stream << "  E: " << parameters.E << "\n";
    stream << "  ep: " << committed.ep << "\n";
    stream << "  Otress: " << trial.stress << " tangent: " << trial.tangent << "\n";
}

int ElasticPPMaterial::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    return transferRecord(io, {.receive = "recv data"}, tagField(), c.ep, p.E, p.eps0, p.fyPos,
                          p.fyNeg, c.point());
}

} // namespace velmora
