#include "system/eigen/FullGenEigenSOE.h"

#include "core/graph/Graph.h"
#include "core/numeric/Lapack.h"
#include "system/eigen/LapackEigenSolver.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace velmora {
namespace {

constexpr double infiniteEigenvalue = std::numeric_limits<double>::max();

int add(ColumnStorage<double>& target, const char* operation, const Matrix& m, const ID& id,
        double fact) {
    if (fact == 0.0)
        return 0;
    if (id.Size() != m.noRows() || id.Size() != m.noCols())
        return fail(-1, "FullGenEigenSOE::", operation,
                    "() - Matrix and ID not of similar sizes\n");
    target.assemble(m, id, fact);
    return 0;
}

/// The eigenvalue α/β. A complex one counts as minus its magnitude.
double eigenvalueOf(int index, double alphaR, double alphaI, double beta) {
    const double magnitude = std::hypot(alphaR, alphaI);
    if (!(std::abs(beta) > magnitude * std::numeric_limits<double>::epsilon()))
        return infiniteEigenvalue;
    if (alphaI == 0.0)
        return alphaR / beta;
    report("FullGenEigenSolver::solve() - the eigenvalue ", index + 1,
           " is complex with magnitude ", magnitude / beta, "\n");
    return -magnitude / beta;
}

} // namespace

class FullGenEigenSolver final : public LapackEigenSolver {
public:
    explicit FullGenEigenSolver(FullGenEigenSOE* system)
        : LapackEigenSolver(4, "FullGenEigenSolver", "-"), theSOE(system) {}

private:
    int findModes(int numModes, bool generalized, bool findSmallest) override {
        if (!generalized)
            return failToSolve(-1, "only solves generalized problem");
        const int n = theSOE->A.size();
        if (numModes <= 0 || numModes > n)
            return checkNumModes(numModes, n);

        Vector values(n);
        Matrix vectors(n, n);
        if (const int result = solveAll(values, vectors); result < 0)
            return result;
        std::vector<int> sortingID(n);
        std::iota(sortingID.begin(), sortingID.end(), 0);
        std::stable_sort(sortingID.begin(), sortingID.end(),
                         [&](int a, int b) { return values(a) < values(b); });

        // An equation without mass has no mode: it does not count among the largest.
        const int numFinite =
            n - static_cast<int>(std::count(values.begin(), values.end(), infiniteEigenvalue));
        const int first = findSmallest ? 0 : std::max(numFinite - numModes, 0);
        eigenvalues.resize(numModes);
        eigenvectors.resize(n, numModes);
        for (int mode = 0; mode < numModes; ++mode) {
            const int index = sortingID[first + mode];
            eigenvalues(mode) = values(index);
            std::copy_n(vectors.column(index), n, eigenvectors.column(mode));
            if (values(index) == infiniteEigenvalue)
                report("FullGenEigenSolver::solve() - the eigenvalue ", mode + 1,
                       " is numerically undetermined or infinite\n");
        }
        return 0;
    }

    int solveAll(Vector& values, Matrix& vectors) {
        const int n = values.Size(), one = 1, lwork = 72 * n;
        Vector alphaR(n), alphaI(n), beta(n), work(lwork);
        double noLeftVectors = 0;
        int info = 0;
        dggev_("N", "V", &n, theSOE->A.data(), &n, theSOE->M.data(), &n, alphaR.data(),
               alphaI.data(), beta.data(), &noLeftVectors, &one, vectors.data(), &n, work.data(),
               &lwork, &info);
        if (info < 0)
            return failToSolve(info, "invalid argument number ", -info,
                               " passed to LAPACK dggev routine");
        if (info > 0)
            return failToSolve(-info, "the LAPACK dggev routine returned error code ", info);
        for (int j = 0; j < n; ++j)
            values(j) = eigenvalueOf(j, alphaR(j), alphaI(j), beta(j));
        if (work(0) > lwork)
            report("FullGenEigenSolver::solve() - optimal workspace size ", work(0),
                   " is larger than provided workspace size ", lwork,
                   " consider increasing workspace\n");
        return 0;
    }

    FullGenEigenSOE* theSOE;
};

FullGenEigenSOE::FullGenEigenSOE()
    : EigenSOE(classTag, std::make_unique<FullGenEigenSolver>(this)) {}

int FullGenEigenSOE::setSize(const Graph& graph) {
    A.layOutFull(graph.getNumVertex());
    M.layOutFull(graph.getNumVertex());
    return 0;
}

int FullGenEigenSOE::addA(const Matrix& m, const ID& id, double fact) {
    return add(A, "addA", m, id, fact);
}

int FullGenEigenSOE::addM(const Matrix& m, const ID& id, double fact) {
    return add(M, "addM", m, id, fact);
}

} // namespace velmora
