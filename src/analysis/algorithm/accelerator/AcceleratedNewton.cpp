/*
 * Runs a modified Newton iteration in which an accelerator may change each solved correction and
 * decide on new tangents. A step forms the unbalance and a tangent, then solves, accelerates,
 * corrects and tests until the test gives a result other than keepIterating. Without an
 * accelerator the step keeps its first tangent.
 */
#include "analysis/algorithm/accelerator/AcceleratedNewton.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/test/ConvergenceTest.h"
#include "core/channel/Transfer.h"

namespace velmora {

AcceleratedNewton::AcceleratedNewton(std::unique_ptr<Accelerator> accelerator,
                                     TangentOption tangent)
    : EquiSolnAlgo(classTag, {.name = "AcceleratedNewton",
                              .testFailure = "The ConvergenceTest object failed in test()\n"}),
      tangent(tangent), theAccelerator(std::move(accelerator)) {}

int AcceleratedNewton::solveCurrentStep() {
    if (!checkLinks())
        return failure;
    if (theAccelerator)
        theAccelerator->newStep(*theSOE);
    if (!formUnbalance() || !formTangent(tangent))
        return failure;
    // Counts the tangent formed at the start of the step; updateTangent adds its own, so a step
    // with two counted renewals adds 3.
    ++numFactorizations;
    if (!startTest())
        return failure;

    int result = ConvergenceTest::keepIterating;
    for (int iteration = 1; result == ConvergenceTest::keepIterating; ++iteration) {
        if (!solve() || !accelerate() || !correct(vAccel))
            return failure;
        ++numIterations;
        result = theTest->test();
        // The tangent is renewed only if another solve follows, so none is formed for a step that
        // has ended.
        if (result == ConvergenceTest::keepIterating && !updateTangent())
            return failure;
        record(iteration);
    }
    return conclude(result);
}

bool AcceleratedNewton::accelerate() {
    // A copy, since the accelerator rewrites the correction in place; without one it goes to
    // correct() as solved.
    vAccel = theSOE->getX();
    return !theAccelerator || theAccelerator->accelerate(vAccel, *theSOE, *theIntegrator) >= 0 ||
           failStage(tangentFailed, "the Accelerator failed in accelerate()\n");
}

bool AcceleratedNewton::updateTangent() {
    const int result = theAccelerator ? theAccelerator->updateTangent(*theIntegrator) : 0;
    if (result > 0)
        ++numFactorizations;
    return result >= 0 || failStage(tangentFailed, "the Accelerator failed in updateTangent()\n");
}

void AcceleratedNewton::Print(VLM_Stream& stream, int flag) {
    const int numEqn = theSOE ? theSOE->getNumEqn() : 0;
    stream << "AcceleratedNewton\n\tNumber of equations: " << numEqn << "\n";
    if (theAccelerator)
        theAccelerator->Print(stream, flag);
    else
        stream << "\tNo accelerator --> Modified Newton\n";
}

int AcceleratedNewton::transfer(Transfer& io) {
    constexpr const char* prefix = "AcceleratedNewton::recvSelf() - ";
    MemberKey key = io.keyOf(theAccelerator);
    // In a datastore the accelerator's record, which has the same size, needs a tag of its own.
    const int result =
        io.channel.isDatastore() ? io.id(0, tangent, key) : io.id(0, tangent, key.classTag);
    if (result < 0)
        return fail(-1, prefix, "failed to ", io.pick("send", "recv"), " data\n");
    // A missing accelerator is sent as noMember, and both sides stop here, as no second record
    // follows.
    if (key.classTag == MemberKey::noMember)
        return 0;

    // The old accelerator goes first, so that recreate starts from an empty pointer when
    // receiving.
    if (io.receiving())
        theAccelerator.reset();
    if (!io.recreate(theAccelerator, key))
        return fail(-1, prefix, "no acccelerator of classTag ", key.classTag, " exists\n");
    if (theAccelerator->transfer(io) < 0)
        return fail(-1, prefix, "accelerator ", io.pick("to send", "failed to recvSelf"), "\n");
    return 0;
}

} // namespace velmora
