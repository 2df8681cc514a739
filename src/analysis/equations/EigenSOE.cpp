#include "analysis/equations/EigenSOE.h"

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

const Vector& EigenSolver::getEigenvector(int mode) {
    eigenV.resize(eigenvectors.noRows());
    if (mode < 1 || mode > eigenvalues.Size()) {
        reportMissingMode(mode, Query::Vector);
        eigenV.Zero();
    } else {
        std::copy_n(eigenvectors.column(mode - 1), eigenV.Size(), eigenV.begin());
    }
    return eigenV;
}

} // namespace velmora
