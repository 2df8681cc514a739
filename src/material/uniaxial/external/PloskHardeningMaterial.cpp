/*
 * Drives the hardening routines as if the material were a two-end element with its first end held
 * at zero. Each update fills a fresh block from the committed state, then calls response,
 * stiffness and history in that order, and reads the trial stress from the second end and the
 * tangent from the stiffness matrix.
 */
#include "material/uniaxial/external/PloskHardeningMaterial.h"

#include "material/uniaxial/external/PloskHardeningRoutines.h"

namespace velmora {

PloskHardeningMaterial::PloskHardeningMaterial(int tag, double E, double sigY, double Hiso,
                                               double Hkin, double beta)
    : UniaxialLaw(tag, Parameters{{E, sigY, Hiso, Hkin}, beta}) {
    revertToStart();
}

int PloskHardeningMaterial::invokeSubroutine() {
    // The second end moves by the strain itself, so the difference of the two ends is the strain
    // and the force on that end is the stress.
    const double displacements[2] = {0, trial.strain};
    const double increments[2] = {0, trial.strain - committed.strain};
    const double velocities[2] = {0, trial.strainRate};
    const double committedTriple[3] = {committed.strain, committed.stress, committed.tangent};

    // The block lives for one call and takes its history from the committed state, so repeated
    // trials within a step do not add up plastic strain.
    HardeningBlock block;
    hardeningLoadBlock(&block, parameters.data.data(), committed.history.data(), committedTriple);
    const int numEnds = 2, c2 = 0, c3 = 0, c4 = 1, c5 = 2, c6 = 1, c7 = 2;
    double work = 0, output9 = 0, output10 = 0;
    double staticForces[2] = {}, dampingForces[2] = {}, output14[2] = {};
    hardeningResponse(&block, &numEnds, &c2, &c3, &c4, &c5, &c6, &c7, &work, &output9, &output10,
                      &parameters.beta, staticForces, dampingForces, output14, increments,
                      displacements, velocities);
    // A nonzero formFlag asks for the full tangent, not its change. This call must follow
    // hardeningResponse(), which leaves the tangent of the new state in the block.
    const int formFlag = 1, zeroFlag = 1, n = 2;
    double K[4] = {};
    hardeningStiffness(&block, &formFlag, &zeroFlag, &n, K);
    hardeningSaveHistory(&block, trial.history.data());
    trial.stress = staticForces[1] + dampingForces[1];
    trial.tangent = K[0];
    return 0;
}

int PloskHardeningMaterial::transfer(Transfer& io) {
    State& c = committed;
    const int result =
        transferRecord(io, {"send Vector data", "receive Vector data", "PloskMaterial"}, c.history,
                       parameters.data, c.strain, c.stress, c.tangent, parameters.beta, tagField());
    // The record holds the committed state, which the routines would answer, for no increment on
    // the yield surface, with the elastic tangent.
    if (result == 0 && io.receiving())
        receipt.received();
    return result;
}

} // namespace velmora
