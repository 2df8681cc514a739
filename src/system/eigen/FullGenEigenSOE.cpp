#include "system/eigen/FullGenEigenSOE.h"

#include "core/graph/Graph.h"
#include "core/numeric/Lapack.h"
#include "system/eigen/LapackEigenSolver.h"

#include <algorithm>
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

/// The eigenvalues λ of K·x = λ·M·x, K symmetric and positive definite and M symmetric, in
/// `values`, and their vectors in place of M: 1/μ of M·x = μ·K·x, whose Cholesky form has them to
/// round-off of the largest μ, the lowest mode. A μ within that round-off of 0 belongs to a DOF
/// without mass, whose eigenvalue is infinite. False where K is not positive definite; both
/// matrices are spoilt.
bool solveDefinite(Matrix& stiffness, Matrix& mass, Vector& values) {
    const int n = values.Size(), itype = 1;
    int lwork = -1, info = 0;
    double optimal = 0.0;
    dsygv_(&itype, "V", "L", &n, mass.data(), &n, stiffness.data(), &n, values.data(), &optimal,
           &lwork, &info);
    lwork = std::max(static_cast<int>(optimal), 3 * n);
    Vector work(lwork);
    dsygv_(&itype, "V", "L", &n, mass.data(), &n, stiffness.data(), &n, values.data(), work.data(),
           &lwork, &info);
    if (info != 0)
        return false;
    double largest = 0.0;
    for (const double mu : values)
        largest = std::max(largest, std::abs(mu));
    const double roundOff = n * std::numeric_limits<double>::epsilon() * largest;
    for (double& value : values)
        value = std::abs(value) > roundOff ? 1.0 / value : infiniteEigenvalue;
    return true;
}

/// An orthonormal basis of the vectors x with C·x = 0, one column each, from the singular values
/// of C that round-off of the largest leaves 0: constraints that repeat one another count once.
Matrix nullSpace(Matrix C) {
    const int m = C.noRows(), n = C.noCols(), one = 1;
    Vector singular(std::min(m, n));
    Matrix right(n, n);
    double noLeftVectors = 0.0, optimal = 0.0;
    int lwork = -1, info = 0;
    dgesvd_("N", "A", &m, &n, C.data(), &m, singular.data(), &noLeftVectors, &one, right.data(), &n,
            &optimal, &lwork, &info);
    lwork = std::max(static_cast<int>(optimal), 5 * std::max(m, n));
    Vector work(lwork);
    dgesvd_("N", "A", &m, &n, C.data(), &m, singular.data(), &noLeftVectors, &one, right.data(), &n,
            work.data(), &lwork, &info);
    if (info != 0)
        return Matrix(n, 0);
    const double roundOff = std::max(m, n) * std::numeric_limits<double>::epsilon() *
                            (singular.Size() > 0 ? singular(0) : 0.0);
    const int rank = static_cast<int>(std::count_if(singular.begin(), singular.end(),
                                                    [roundOff](double s) { return s > roundOff; }));
    // The rows of Vᵀ past the rank.
    Matrix basis(n, n - rank);
    for (int j = 0; j < n - rank; ++j)
        for (int i = 0; i < n; ++i)
            basis(i, j) = right(rank + j, i);
    return basis;
}

/// Scales each vector so that its largest entry has magnitude 1.
void scaleToLargestEntry(Matrix& vectors) {
    const int n = vectors.noRows();
    for (int j = 0; j < vectors.noCols(); ++j) {
        const std::span shape(vectors.column(j), n);
        const auto top = std::ranges::max_element(
            shape, [](double a, double b) { return std::abs(a) < std::abs(b); });
        if (top == shape.end() || *top == 0.0)
            continue;
        for (const double scale = std::abs(*top); double& entry : shape)
            entry /= scale;
    }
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
        const bool bordered = theSOE->multipliers.Size() > 0;
        if (isSymmetric(theSOE->A) && isSymmetric(theSOE->M) &&
            (bordered ? solveConstrainedDefinite(values, vectors)
                      : solveSymmetricDefinite(values, vectors))) {
            scaleToLargestEntry(vectors);
            return 0;
        }
        return solveGeneral(values, vectors);
    }

    // The QZ algorithm works on A and M as two general matrices: beside an M that is singular, as
    // where DOFs carry no mass, round-off of the infinite eigenvalues made finite ones of either
    // sign, complex pairs among them, that were taken as the lowest modes (-2e4 twice for a frame
    // whose lowest is 47). A symmetric A that is positive definite makes the pencil definite, with
    // every eigenvalue real. Returns false, with A and M as they were, where A is not positive
    // definite, as for a free body.
    bool solveSymmetricDefinite(Vector& values, Matrix& vectors) {
        const int n = values.Size();
        Matrix stiffness(n, n);
        std::copy_n(theSOE->A.data(), n * n, stiffness.data());
        std::copy_n(theSOE->M.data(), n * n, vectors.data());
        return solveDefinite(stiffness, vectors, values);
    }

    // Lagrange multipliers border the stiffness K of the unknowns with their constraints C,
    // A = [K Cᵀ; C 0], and have no mass: A is indefinite, and the QZ algorithm split a repeated
    // pair of real eigenvalues into a complex one, given as minus its magnitude (-1721 twice for
    // 1721). The modes are those of the constrained problem, x = Z·y with Z a basis of the null
    // space of C: Zᵀ·K·Z·y = λ·Zᵀ·M·Z·y, which is definite where the constraints hold the model.
    // The multipliers are no unknowns of a mode, and their entries are 0; the other eigenvalues of
    // the bordered problem are infinite. The analysis names the multipliers: an unknown without
    // stiffness or mass of its own, as a fixed DOF of a diaphragm's master, looks like one. Returns
    // false, with A and M as they were, where the constrained stiffness is not positive definite
    // beyond its round-off, as for a free body.
    bool solveConstrainedDefinite(Vector& values, Matrix& vectors) {
        const ColumnStorage<double>& A = theSOE->A;
        const ColumnStorage<double>& M = theSOE->M;
        const int n = values.Size();
        std::vector<bool> isMultiplier(n, false);
        for (const int equation : theSOE->multipliers)
            if (equation >= 0 && equation < n)
                isMultiplier[equation] = true;
        std::vector<int> multipliers, unknowns;
        for (int j = 0; j < n; ++j)
            (isMultiplier[j] ? multipliers : unknowns).push_back(j);
        if (multipliers.empty() || unknowns.empty())
            return false;

        const auto block = [](const ColumnStorage<double>& from, const std::vector<int>& rows,
                              const std::vector<int>& columns) {
            Matrix to(static_cast<int>(rows.size()), static_cast<int>(columns.size()));
            for (std::size_t j = 0; j < columns.size(); ++j)
                for (std::size_t i = 0; i < rows.size(); ++i)
                    to(static_cast<int>(i), static_cast<int>(j)) = *from.at(rows[i], columns[j]);
            return to;
        };
        const Matrix basis = nullSpace(block(A, multipliers, unknowns));
        const int numFree = basis.noCols();
        if (numFree == 0)
            return false;
        Matrix stiffness(numFree, numFree), shapes(numFree, numFree);
        stiffness.addMatrixTripleProduct(0.0, basis, block(A, unknowns, unknowns), 1.0);
        shapes.addMatrixTripleProduct(0.0, basis, block(M, unknowns, unknowns), 1.0);
        double stiffnessSize = 0.0;
        for (const double entry : stiffness)
            stiffnessSize = std::max(stiffnessSize, std::abs(entry));
        Vector freeValues(numFree);
        if (!solveDefinite(stiffness, shapes, freeValues))
            return false;
        // The vectors have xᵀ·K·x = 1, and the lowest mode's stiffness is 1/xᵀ·x. Where the
        // constraints leave a rigid-body motion, round-off of K may make it positive definite,
        // with a lowest mode of that round-off, beside which the others came out infinite.
        const int lowest =
            static_cast<int>(std::ranges::min_element(freeValues) - freeValues.begin());
        double squaredNorm = 0.0;
        for (const double entry : std::span(shapes.column(lowest), numFree))
            squaredNorm += entry * entry;
        if (1.0 / squaredNorm <= numFree * std::numeric_limits<double>::epsilon() * stiffnessSize)
            return false;

        const Matrix freeVectors = basis * shapes;
        vectors.Zero();
        for (int j = 0; j < n; ++j) {
            values(j) = j < numFree ? freeValues(j) : infiniteEigenvalue;
            for (std::size_t i = 0; j < numFree && i < unknowns.size(); ++i)
                vectors(unknowns[i], j) = freeVectors(static_cast<int>(i), j);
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
