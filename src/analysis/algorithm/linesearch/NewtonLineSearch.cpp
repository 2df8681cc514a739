/*
 * Solves a step by Newton corrections, searching along each one that the copied test does not
 * accept in full. `solveCurrentStep` repeats `iterate` until the main test gives a verdict, and
 * returns `failure` when an iteration breaks off. `setConvergenceTest` has to be called with a
 * test first, because `iterate` relies on the copy made there. Without a line search this is plain
 * Newton iteration.
 */
#include "analysis/algorithm/linesearch/NewtonLineSearch.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/test/ConvergenceTest.h"
#include "core/channel/Transfer.h"

namespace velmora {

NewtonLineSearch::NewtonLineSearch(std::unique_ptr<LineSearch> lineSearch)
    : EquiSolnAlgo(classTag, {"NewtonLineSearch"}), theLineSearch(std::move(lineSearch)) {}

NewtonLineSearch::~NewtonLineSearch() = default;

int NewtonLineSearch::setConvergenceTest(ConvergenceTest* test) {
    constexpr int copyLimit = 10;
    // Trying the full step on a copy leaves the iteration count of the main test alone.
    theOtherTest = test ? test->getCopy(copyLimit) : nullptr;
    return EquiSolnAlgo::setConvergenceTest(test);
}

int NewtonLineSearch::solveCurrentStep() {
    if (!checkLinks() || !formUnbalance() || !startTest())
        return failure;
    theOtherTest->setEquiSolnAlgo(*this);
    if (theLineSearch)
        theLineSearch->newStep(*theSOE);

    int result = ConvergenceTest::keepIterating;
    while (result == ConvergenceTest::keepIterating) {
        if (!iterate())
            return failure;
        record(0);
        result = theTest->test();
    }
    return conclude(result);
}

bool NewtonLineSearch::iterate() {
    if (!formTangent(TangentOption::Current) || !solve())
        return false;
    dU = theSOE->getX();
    // This s0 needs the unbalance from before the correction, and s below the one after it, so it
    // must be computed before `correct`.
    const double s0 = -dU.dot(theSOE->getB());
    if (!correct(dU))
        return false;

    // Started anew for every correction, so that the copy judges each one as a first iteration.
    theOtherTest->start();
    if (theOtherTest->test() >= 1 || !theLineSearch)
        return true;
    const double s = -dU.dot(theSOE->getB());
    const int result = theLineSearch->search(s0, s, dU, *theSOE, *theIntegrator);
    // Translates the code of the search into that of this class; `solveCurrentStep` returns it if
    // the result is negative.
    failure = result == LineSearch::updateFailed ? updateFailed : unbalanceFailed;
    return result >= 0;
}

void NewtonLineSearch::Print(VLM_Stream& stream, int flag) {
    if (flag == 0)
        stream << "NewtonLineSearch\n";
    if (theLineSearch)
        theLineSearch->Print(stream, flag);
}

int NewtonLineSearch::transfer(Transfer& io) {
    const auto failed = [&](const char* whenSending, const char* whenReceiving) {
        return fail(-1, "NewtonLineSearch::", io.pick("sendSelf", "recvSelf"),
                    "(int cTag, Channel &theChannel) ", io.pick("  ", ""), "- failed to ",
                    io.pick(whenSending, whenReceiving), "\n");
    };
    // The class tag goes ahead of the contents, since the receiver must create a search of the
    // right kind before it can fill it.
    MemberKey key = io.keyOf(theLineSearch);
    if (io.id(0, key.classTag) < 0)
        return failed("send date", "recv data");
    if (!io.recreate(theLineSearch, key))
        return failed("send line search", "obtain a LineSerach object");
    if (theLineSearch->transfer(io) < 0)
        return failed("send line search", "recv the LineSerach object");
    return 0;
}

} // namespace velmora
