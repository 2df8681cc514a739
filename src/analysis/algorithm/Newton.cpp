/*
 * Iterates a step to equilibrium by Newton's method, with a new tangent in each iteration or one
 * for the whole step. Both loops begin with the unbalance formed, then solve, correct the state,
 * form the unbalance there and ask the convergence test, whose last result conclude() turns into
 * the step's.
 */
#include "analysis/algorithm/Newton.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/test/ConvergenceTest.h"
#include "core/channel/Transfer.h"
#include "domain/AlgorithmTangentFlag.h"

namespace velmora {

bool NewtonIteration::announceAndFormTangent(TangentOption option) {
    // Set before the tangent is formed, so that the flag already holds the option while the
    // integrator works.
    theAlgorithmTangentFlag = static_cast<int>(option);
    return formTangent(option);
}

int NewtonIteration::transfer(Transfer& io) {
    return io.id(getDbTag(), tangent);
}

int NewtonRaphson::solveCurrentStep() {
    if (!checkLinks() || !formUnbalance() || !startTest())
        return failure;

    numIterations = 0;
    int result = ConvergenceTest::keepIterating;
    while (result == ConvergenceTest::keepIterating) {
        // The first solve uses the unbalance formed before the loop, each later one that which
        // correct() left behind.
        if (!announceAndFormTangent(tangentOfIteration()) || !solve() || !correct(theSOE->getX()))
            return failure;
        result = theTest->test();
        record(++numIterations);
    }
    return conclude(result);
}

TangentOption NewtonRaphson::tangentOfIteration() const {
    if (tangent != TangentOption::InitialThenCurrent)
        return tangent;
    // The count is raised only after the test, so it is still 0 while the first tangent is chosen.
    return numIterations == 0 ? TangentOption::Initial : TangentOption::Current;
}

void NewtonRaphson::Print(VLM_Stream& stream, int flag) {
    if (flag == 0)
        stream << "NewtonRaphson\n";
}

int ModifiedNewton::solveCurrentStep() {
    // The only tangent of the step, formed at the state where the step begins; the loop solves
    // with it again and again.
    if (!checkLinks() || !formUnbalance() || !announceAndFormTangent(tangent) || !startTest())
        return failure;

    numIterations = 0;
    int result = ConvergenceTest::keepIterating;
    while (result == ConvergenceTest::keepIterating) {
        if (!solve() || !correct(theSOE->getX()))
            return failure;
        record(numIterations++);
        result = theTest->test();
    }
    return conclude(result);
}

void ModifiedNewton::Print(VLM_Stream& stream, int flag) {
    if (flag == 0)
        stream << "ModifiedNewton";
}

} // namespace velmora
