/*
 * Runs a modified Newton iteration that passes each solved correction through a Krylov subspace
 * before applying it. A step forms the unbalance and the tangent, starts the subspace, then loops
 * until the test gives a result or a stage fails.
 */
#include "analysis/algorithm/accelerator/KrylovNewton.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/test/ConvergenceTest.h"
#include "core/channel/Transfer.h"

namespace velmora {

int KrylovNewton::solveCurrentStep() {
    if (!checkLinks() || !formUnbalance() || !startTest() || !formTangent(tangent))
        return failure;
    subspace.start(theSOE->getNumEqn());

    int result = ConvergenceTest::keepIterating;
    for (int iteration = 1; result == ConvergenceTest::keepIterating; ++iteration) {
        // Checked before the solve and not after the test, so a step that ends with a full
        // subspace forms no further tangent. The subspace restarts first, and the new tangent
        // follows it.
        if (subspace.restartIfFull() && !renewTangent())
            return failure;
        if (!solve() || !leastSquares() || !correct(correction))
            return failure;
        result = theTest->test();
        record(iteration);
    }
    return conclude(result);
}

bool KrylovNewton::renewTangent() {
    return theIntegrator->formTangent(tangent) >= 0 ||
           failStage(tangentFailed, "the Integrator failed to produce new formTangent()\n");
}

bool KrylovNewton::leastSquares() {
    // Copied because the subspace rewrites the correction in place, and correct() then applies the
    // result.
    correction = theSOE->getX();
    return subspace.accelerate(correction, *theIntegrator, "KrylovNewton::leastSquares") >= 0 ||
           failStage(tangentFailed, "the Integrator failed in leastSquares()\n");
}

void KrylovNewton::Print(VLM_Stream& stream, int /*flag*/) {
    stream << "KrylovNewton\n\tMax subspace dimension: " << subspace.getMaxDimension();
    stream << "\n\tNumber of equations: " << subspace.getNumEqns() << "\n";
}

int KrylovNewton::transfer(Transfer& io) {
    if (io.at(0).id(io.commitTag, tangent, subspace) < 0)
        return fail(-1, "KrylovNewton::", io.pick("sendSelf", "recvSelf"), "() - failed\n");
    return 0;
}

} // namespace velmora
