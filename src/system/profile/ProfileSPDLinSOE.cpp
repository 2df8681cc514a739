/*
 * Solves a symmetric skyline system by L·D·Lᵀ: the system creates its solver on construction, the
 * solver sizes its factors from the system's storage, and each solution is a forward and a
 * backward pass over them. Factoring must come before substitution.
 */
#include "system/profile/ProfileSPDLinSOE.h"

namespace velmora {

ProfileSPDLinSOE::ProfileSPDLinSOE(double minDiagTol)
    : ColumnSOE(classTag, {.addB = "::addB() - Vector and ID not of similar sizes\n",
                           .setSizeWarning = "WARNING "}) {
    setSolver(std::make_unique<ProfileSPDLinDirectSolver>(minDiagTol));
}

int ProfileSPDLinDirectSolver::setSize() {
    factors.setSize(theSOE->storage());
    return 0;
}

int ProfileSPDLinDirectSolver::factor() {
    const int result = factors.factor(theSOE->getNumEqn(), Factors::Pivots::AnySignAfterFirst,
                                      refusesRoundOff(), raisesRoundOffPivots());
    // Recorded on success as well as on failure, so it has to follow the factorisation.
    noteSingular(factors.refusedPivot(), factors.refusedForRoundOff());
    return result;
}

bool ProfileSPDLinDirectSolver::symmetricPivots(std::vector<double>& pivots) const {
    const int n = theSOE->getNumEqn();
    pivots.resize(n);
    // The factors keep D inverted, so a stored 0.25 is handed back as a pivot of 4.
    for (int i = 0; i < n; ++i)
        pivots[i] = 1.0 / factors.inversePivot(i);
    return true;
}

int ProfileSPDLinDirectSolver::substitute(const Vector& b, Vector& x) {
    x = b;
    return substituteInPlace(x);
}

int ProfileSPDLinDirectSolver::substituteInPlace(Vector& x) {
    factors.reduceAndScale(x.data(), x.Size());
    factors.backSubstitute(x.data(), x.Size());
    return 0;
}

} // namespace velmora
