#include "analysis/equations/EigenSOE.h"

#include "analysis/equations/LinearSOE.h"

namespace velmora {

int EigenSolver::solve(int numModes, bool generalized, bool findSmallest) {
    eigenvalues = Vector();
    const int result = findModes(numModes, generalized, findSmallest);
    if (result < 0)
        eigenvalues = Vector();
    return result;
}

double EigenSolver::getEigenvalue(int mode) const {
    if (mode < 1 || mode > eigenvalues.Size())
        return reportMissingMode(mode, Query::Value);
    return eigenvalues(mode - 1);
}

// The shape is read where the solver keeps it, without a copy, until the next query or solution.
const Vector& EigenSolver::getEigenvector(int mode) {
    const int n = eigenvectors.noRows();
    if (mode < 1 || mode > eigenvalues.Size() || n == 0) {
        if (mode < 1 || mode > eigenvalues.Size())
            reportMissingMode(mode, Query::Vector);
        // Zeros of its own, the tie to the solver's shapes broken first.
        eigenV.resize(0);
        eigenV.resize(n);
    } else {
        eigenV.setData(eigenvectors.column(mode - 1), n);
    }
    return eigenV;
}

std::unique_ptr<LinearSOE> EigenSOE::makeSystemInDouble() const {
    return nullptr;
}

} // namespace velmora
