#include "system/eigen/SymBandEigenSOE.h"

#include "core/graph/Graph.h"
#include "core/numeric/Lapack.h"
#include "system/eigen/LapackEigenSolver.h"

namespace velmora {

class SymBandEigenSolver final : public LapackEigenSolver {
public:
    explicit SymBandEigenSolver(SymBandEigenSOE* system)
        : LapackEigenSolver(3, "SymBandEigenSolver", "--"), theSOE(system) {}

private:
    int findModes(int numModes, bool generalized, bool findSmallest) override {
        if (generalized)
            return fail(-1, "SymBandEigenSolver::solve() - only does standard problem\n");
        const int n = theSOE->A.size();
        if (numModes <= 0 || numModes > n)
            return checkNumModes(numModes, n);

        const int kd = theSOE->numSuperD, ldab = kd + 1;
        const int first = findSmallest ? 1 : n - numModes + 1, last = first + numModes - 1;
        const double unusedBound = 0.0, defaultTolerance = -1.0;
        Matrix q(n, n);
        Vector work(7 * n);
        ID iwork(5 * n), ifail(n);
        eigenvalues.resize(n);
        eigenvectors.resize(n, numModes);
        int numFound = 0, info = 0;
        dsbevx_("V", "I", "U", &n, &kd, theSOE->A.data(), &ldab, q.data(), &n, &unusedBound,
                &unusedBound, &first, &last, &defaultTolerance, &numFound, eigenvalues.data(),
                eigenvectors.data(), &n, work.data(), iwork.data(), ifail.data(), &info);
        if (info < 0)
            return failToSolve(info, "invalid argument number ", -info, " passed to LAPACK dsbevx");
        if (info > 0)
            return failToSolve(-info, "LAPACK dsbevx returned error code ", info);
        if (numFound < numModes)
            return failToSolve(-1, "LAPACK dsbevx only computed ", numFound, " eigenvalues, ",
                               numModes, "were requested");
        return eigenvalues.resize(numModes);
    }

    SymBandEigenSOE* theSOE;
};

SymBandEigenSOE::SymBandEigenSOE()
    : EigenSOE(classTag, std::make_unique<SymBandEigenSolver>(this)) {}

int SymBandEigenSOE::setSize(const Graph& graph) {
    numSuperD = Bandwidths(graph).numSuperD;
    A.layOutBand(graph.getNumVertex(), 0, numSuperD, numSuperD + 1);
    return 0;
}

int SymBandEigenSOE::addA(const Matrix& m, const ID& id, double fact) {
    if (fact == 0.0)
        return 0;
    if (id.Size() != m.noRows() || id.Size() != m.noCols())
        return fail(-1, "SymBandEigenSOE::addA() -- Matrix and ID not of similar sizes,\n");
    A.assemble(m, id, fact);
    return 0;
}

} // namespace velmora
