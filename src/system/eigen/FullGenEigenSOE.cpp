#include "system/eigen/FullGenEigenSOE.h"

#include "core/graph/Graph.h"
#include "core/numeric/Lapack.h"
#include "system/eigen/LapackEigenSolver.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <span>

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

/// Whether a square matrix is symmetric but for round-off of its entries or of its diagonal.
bool isSymmetric(const ColumnStorage<double>& storage) {
    constexpr double tolerance = 1e-12;
    const int n = storage.size();
    const auto a = [&storage](int i, int j) { return *storage.at(i, j); };
    for (int j = 0; j < n; ++j)
        for (int i = j + 1; i < n; ++i) {
            const double upper = a(j, i), lower = a(i, j);
            const double scale =
                std::abs(upper) + std::abs(lower) + std::sqrt(std::abs(a(i, i) * a(j, j)));
            if (!(std::abs(upper - lower) <= tolerance * scale))
                return false;
        }
    return true;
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
        if (solveSymmetricDefinite(values, vectors))
            return 0;
        return solveGeneral(values, vectors);
    }

    // The QZ algorithm works on A and M as two general matrices: beside an M that is singular, as
    // where DOFs carry no mass, round-off of the infinite eigenvalues made finite ones of either
    // sign, complex pairs among them, that were taken as the lowest modes (-2e4 twice for a frame
    // whose lowest is 47). A symmetric A that is positive definite makes the pencil definite, with
    // every eigenvalue real: 1/μ of M·x = μ·A·x, whose Cholesky form has them to round-off of the
    // largest μ, the lowest mode. A μ within that round-off of 0 belongs to a DOF without mass.
    // Returns false, with A and M as they were, where A or M is not symmetric or A is not positive
    // definite, as for a free body or beside Lagrange multipliers.
    bool solveSymmetricDefinite(Vector& values, Matrix& vectors) {
        const int n = values.Size(), itype = 1;
        if (!isSymmetric(theSOE->A) || !isSymmetric(theSOE->M))
            return false;
        Matrix stiffness(n, n);
        std::copy_n(theSOE->A.data(), n * n, stiffness.data());
        std::copy_n(theSOE->M.data(), n * n, vectors.data());
        int lwork = -1, info = 0;
        double optimal = 0.0;
        dsygv_(&itype, "V", "L", &n, vectors.data(), &n, stiffness.data(), &n, values.data(),
               &optimal, &lwork, &info);
        lwork = std::max(static_cast<int>(optimal), 3 * n);
        Vector work(lwork);
        dsygv_(&itype, "V", "L", &n, vectors.data(), &n, stiffness.data(), &n, values.data(),
               work.data(), &lwork, &info);
        if (info != 0)
            return false;
        double largest = 0.0;
        for (const double mu : values)
            largest = std::max(largest, std::abs(mu));
        const double roundOff = n * std::numeric_limits<double>::epsilon() * largest;
        for (int j = 0; j < n; ++j) {
            values(j) = std::abs(values(j)) > roundOff ? 1.0 / values(j) : infiniteEigenvalue;
            double* shape = vectors.column(j);
            const double* top = std::max_element(
                shape, shape + n, [](double a, double b) { return std::abs(a) < std::abs(b); });
            for (const double scale = std::abs(*top); double& entry : std::span(shape, n))
                entry /= scale;
        }
        return true;
    }

    int solveGeneral(Vector& values, Matrix& vectors) {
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
