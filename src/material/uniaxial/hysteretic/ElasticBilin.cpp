/*
 * Computes a path-independent stress from the strain alone: each side of zero has a first line up
 * to its break strain and a second line beyond it. Since no loading history enters the stress, the
 * committed strain is enough to rebuild the stress and tangent of a step.
 */
#include "material/uniaxial/hysteretic/ElasticBilin.h"

#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

ElasticBilin::ElasticBilin(int tag, const Parameters& parameters)
    : UniaxialMaterial(tag, classTag), parameters(parameters), tangent(parameters.E1P) {
    // Forcing the signs here lets the branch tests compare strains directly, whichever sign the
    // caller gave.
    this->parameters.eps2P = std::abs(parameters.eps2P);
    this->parameters.eps2N = -std::abs(parameters.eps2N);
}

int ElasticBilin::setTrialStrain(double x, double) {
    const Parameters& p = parameters;
    strain = x;
    if (x >= 0 && x < p.eps2P) {
        tangent = p.E1P;
        // Zero strain belongs to the positive side, while a strain exactly at either break already
        // takes the second stiffness.
        stress = p.E1P * x;
    } else if (x >= 0) {
        tangent = p.E2P;
        // Starting from the stress at the break keeps the curve continuous: with E1P 100, E2P 10
        // and eps2P 0.02, a strain of 0.05 gives 2 + 0.3 = 2.3.
        stress = p.E1P * p.eps2P + p.E2P * (x - p.eps2P);
    } else if (x > p.eps2N) {
        tangent = p.E1N;
        stress = p.E1N * x;
    } else {
        tangent = p.E2N;
        stress = p.E1N * p.eps2N + p.E2N * (x - p.eps2N);
    }
    return 0;
}

int ElasticBilin::commitState() {
    committedStrain = strain;
    return 0;
}

int ElasticBilin::revertToLastCommit() {
    return setTrialStrain(committedStrain);
}

// The start is the unstrained state, with its stiffness.
int ElasticBilin::revertToStart() {
    strain = stress = committedStrain = 0;
    tangent = parameters.E1P;
    return 0;
}

void ElasticBilin::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "ElasticBilin tag: " << getTag() << "\n";
    stream << "Input Parameters: E1P: " << p.E1P << " E2P: " << p.E2P << " eps2P: " << p.eps2P;
    stream << "  E1N: " << p.E1N << " E2N: " << p.E2N << " eps2N: " << p.eps2N << "\n";
    stream << "Current State: strain: " << strain << " stress: " << stress
           << " tangent: " << tangent << "\n";
}

int ElasticBilin::transfer(Transfer& io) {
    Parameters& p = parameters;
    if (const int result =
            io.vector(getDbTag(), tagField(), p.E1P, p.E1N, p.E2P, p.E2N, p.eps2P, p.eps2N);
        result < 0)
        return io.fail(result, "ElasticBilin::sendSelf() - failed to send data\n",
                       "ElasticBilin::recvSelf() - failed to recv data\n");
    return 0;
}

} // namespace velmora
