#include "system/profile/SProfileSPDLinSOE.h"

#include "core/Timer.h"

namespace velmora {

SProfileSPDLinSOE::SProfileSPDLinSOE(double minDiagTol)
    : ColumnSOE(classTag, {.addB = "::addB() - Vector and ID not of similar sizes\n",
                           .setSizeWarning = "WARNING "}) {
    setSolver(std::make_unique<SProfileSPDLinSolver>(minDiagTol));
}

int SProfileSPDLinSolver::setSize() {
    factors.setSize(theSOE->storage());
    work.resize(theSOE->getNumEqn());
    return 0;
}

int SProfileSPDLinSolver::factor() {
    Timer().start();
    const int result =
        factors.factor(theSOE->getNumEqn(), SkylineFactors<float>::Pivots::AnySignAfterFirst,
                       refusesRoundOff(), raisesRoundOffPivots());
    noteSingular(factors.refusedPivot(), factors.refusedForRoundOff());
    timerStarted = result == 0;
    return result;
}

int SProfileSPDLinSolver::substitute(const Vector& b, Vector& x) {
    if (!std::exchange(timerStarted, false))
        Timer().start();
    std::copy(b.begin(), b.end(), work.begin());
    factors.reduceAndScale(work.data(), b.Size());
    factors.backSubstitute(work.data(), b.Size());
    std::copy(work.begin(), work.end(), x.begin());
    Timer().stop();
    return 0;
}

} // namespace velmora
