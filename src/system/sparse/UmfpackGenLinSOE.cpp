#include "system/sparse/UmfpackGenLinSOE.h"

#include "core/Error.h"
#include "system/sparse/TriangleRuns.h"

#include <suitesparse/umfpack.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora {
namespace {

/// Owns one of the library's opaque objects.
template <void (*release)(void**)>
struct Releaser {
    void operator()(void* object) const { release(&object); }
};
using Symbolic = std::unique_ptr<void, Releaser<umfpack_di_free_symbolic>>;
using Numeric = std::unique_ptr<void, Releaser<umfpack_di_free_numeric>>;

/// P·R·A·Q = L·U, copied out of the library: R scales the rows, P and Q order the rows and columns.
///
/// Where A is symmetric and every pivot is on its diagonal, P = Q, and with S = P·R·Pᵀ and the
/// diagonal D of U, U = D·S·Lᵀ·S⁻¹ by the uniqueness of L·D·U; L then serves for both
/// triangles, and U is not copied.
struct CopiedFactors {
    /// x = A⁻¹·b, with n values of work space.
    void solve(const Vector& b, Vector& x, std::vector<double>& work) const {
        const int n = lower.size();
        for (int k = 0; k < n; ++k)
            work[k] = b(rowOrder[k]) * rowFactor[k];
        lower.solve(work.data());
        if (upper.size() == 0) {
            // U·x = z as Lᵀ·(S⁻¹·x) = (D·S)⁻¹·z
            for (int k = 0; k < n; ++k)
                work[k] /= pivots[k] * rowFactor[k];
            lower.solveTransposed(work.data());
            for (int k = 0; k < n; ++k)
                work[k] *= rowFactor[k];
        } else
            upper.solve(work.data());
        for (int k = 0; k < n; ++k)
            x(columnOrder[k]) = work[k];
    }

    TriangleRuns lower, upper;
    std::vector<int> rowOrder, columnOrder;
    std::vector<double> rowFactor; ///< what R multiplies each of the rows of P·A by
    std::vector<double> pivots;    ///< the diagonal of U
    double determinantSign = 1.0;
};

/// Whether A, whose pattern is symmetric, is so but for round-off: each pair of entries agrees to
/// a thousand times the precision of the geometric mean of their diagonals. `mirrored` tells
/// whether each pair is equal to the bit as well.
bool isSymmetric(const CompressedSOE::Storage& A, bool& mirrored) {
    constexpr double tolerance = 1000 * std::numeric_limits<double>::epsilon();
    const int n = static_cast<int>(A.start.size()) - 1;
    std::vector<double> diagonal(n);
    for (int column = 0; column < n; ++column)
        for (int place = A.start[column]; place < A.start[column + 1]; ++place)
            if (A.index[place] == column)
                diagonal[column] = std::abs(A.values[place]);
    // Taken column after column, the entries above the diagonal of each column come in the order
    // of their rows, as do those below it.
    std::vector<int> nextAbove(A.start.begin(), A.start.end() - 1);
    mirrored = false;
    bool equal = true;
    for (int column = 0; column < n; ++column)
        for (int place = A.start[column]; place < A.start[column + 1]; ++place) {
            const int row = A.index[place];
            if (row <= column)
                continue;
            const int mirror = nextAbove[row]++;
            if (mirror == A.start[row + 1] || A.index[mirror] != column ||
                std::abs(A.values[mirror] - A.values[place]) >
                    tolerance * std::sqrt(diagonal[row] * diagonal[column]))
                return false;
            equal = equal && std::bit_cast<std::uint64_t>(A.values[mirror]) ==
                                 std::bit_cast<std::uint64_t>(A.values[place]);
        }
    // Every entry above a diagonal matched, up to the diagonal itself.
    for (int row = 0; row < n && equal; ++row)
        equal = nextAbove[row] < A.start[row + 1] && A.index[nextAbove[row]] == row;
    mirrored = equal;
    return true;
}

class UmfpackGenLinSolver final : public SolverOf<UmfpackGenLinSOE> {
public:
    UmfpackGenLinSolver() : SolverOf(14) {
        umfpack_di_defaults(control);
        // The pattern is always symmetric. This ordering tries minimum degree, and nested
        // dissection as well when that leaves much fill.
        control[UMFPACK_STRATEGY] = UMFPACK_STRATEGY_SYMMETRIC;
        control[UMFPACK_ORDERING] = UMFPACK_ORDERING_CHOLMOD;
        // Refinement would triple the cost of a substitution, and no other system refines.
        control[UMFPACK_IRSTEP] = 0;
    }

    int setSize() override {
        const int n = theSOE->getNumEqn();
        const CompressedSOE::Storage& A = theSOE->storage();
        intWork.resize(n);
        work.resize(n);
        rowOrder.resize(n);
        columnOrder.resize(n);
        pivots.resize(n);
        rowScale.resize(n);
        CompressedSOE::findDiagonals(A, diagonalPlaces);
        numeric.reset();
        copied.reset();
        void* object = nullptr;
        const int status = umfpack_di_symbolic(n, n, A.start.data(), A.index.data(), nullptr,
                                               &object, control, nullptr);
        symbolic.reset(object);
        if (status == UMFPACK_OK)
            return 0;
        symbolic.reset();
        return fail(-1, "WARNING: symbolic analysis returns ", status,
                    " -- Umfpackgenlinsolver::setsize\n");
    }

    int factor() override {
        if (!symbolic)
            return fail(-1, "WARNING: setSize has not been called -- Umfpackgenlinsolver::solve\n");
        const CompressedSOE::Storage& A = theSOE->storage();
        numeric.reset();
        copied.reset();
        void* object = nullptr;
        const int status = umfpack_di_numeric(A.start.data(), A.index.data(), A.values.data(),
                                              symbolic.get(), &object, control, nullptr);
        numeric.reset(object);
        noteSingular(-1);
        zeroPivotPlace = -1;
        if (status != UMFPACK_OK && status != UMFPACK_WARNING_singular_matrix)
            return resultOf(status, "numeric analysis");
        const bool singular = status == UMFPACK_WARNING_singular_matrix;
        pivotsRead = false;
        const int result = checkPivots(singular);
        return singular ? resultOf(status, "numeric analysis") : result;
    }

    /// Its sign, that of the last matrix factored.
    double getDeterminant() const override {
        if (copied)
            return copied->determinantSign;
        double mantissa = 1.0, exponent = 0.0;
        if (!numeric ||
            umfpack_di_get_determinant(&mantissa, &exponent, numeric.get(), nullptr) != UMFPACK_OK)
            return 1.0;
        return mantissa < 0 ? -1.0 : 1.0;
    }

    // The library's own substitution follows its fronts one pivot at a time and reads the factors
    // at a third of the speed that they stream at. Copied into runs, they substitute in a third of
    // the time; the copy costs about as much as ten of the library's substitutions.
    void prepareForManySubstitutions() override {
        if (!numeric)
            return;
        const int n = theSOE->getNumEqn();
        int lnz = 0, unz = 0, numRows = 0, numColumns = 0, numDiagonal = 0;
        if (umfpack_di_get_lunz(&lnz, &unz, &numRows, &numColumns, &numDiagonal, numeric.get()) !=
                UMFPACK_OK ||
            numDiagonal != n)
            return;
        auto copy = std::make_unique<CopiedFactors>();
        copy->rowOrder.resize(n);
        copy->columnOrder.resize(n);
        copy->pivots.resize(n);
        copy->determinantSign = getDeterminant();
        std::vector<double> rowScale(n);
        int multipliesRows = 0;
        TriangleRuns::Lines lines{std::vector<int>(n + 1), FactorArray<int>(lnz),
                                  FactorArray<double>(lnz)};
        if (umfpack_di_get_numeric(lines.start.data(), lines.index.data(), lines.values.data(),
                                   nullptr, nullptr, nullptr, copy->rowOrder.data(),
                                   copy->columnOrder.data(), copy->pivots.data(), &multipliesRows,
                                   rowScale.data(), numeric.get()) != UMFPACK_OK)
            return;
        copy->rowFactor.resize(n);
        for (int k = 0; k < n; ++k) {
            const double scale = rowScale[copy->rowOrder[k]];
            copy->rowFactor[k] = multipliesRows ? scale : 1.0 / scale;
        }
        copy->lower = TriangleRuns(lines, TriangleRuns::Kind::UnitLowerByRows);
        bool mirrored = false;
        const bool orderedAlike = copy->rowOrder == copy->columnOrder;
        const bool symmetric = orderedAlike && isSymmetric(theSOE->storage(), mirrored);
        if (orderedAlike)
            theSOE->noteMirrored(mirrored);
        if (!symmetric) {
            // One triangle after the other, so that only one is held twice.
            lines.index.resize(unz);
            lines.values.resize(unz);
            if (umfpack_di_get_numeric(nullptr, nullptr, nullptr, lines.start.data(),
                                       lines.index.data(), lines.values.data(), nullptr, nullptr,
                                       nullptr, nullptr, nullptr, numeric.get()) != UMFPACK_OK)
                return;
            copy->upper = TriangleRuns(lines, TriangleRuns::Kind::UpperByColumns);
        }
        copied = std::move(copy);
        numeric.reset();
    }

    // With P = Q, P·R·A·Pᵀ = L·U is an L·U of P·A·Pᵀ without interchanges, whose rows R scales
    // by positive factors: of A symmetric, the pivots of its L·D·Lᵀ are U's over R's.
    bool symmetricPivots(std::vector<double>& symmetric) const override {
        bool mirrored = false;
        if (!pivotsRead || rowOrder != columnOrder ||
            !(copied ? copied->upper.size() == 0 : isSymmetric(theSOE->storage(), mirrored)))
            return false;
        symmetric.resize(pivots.size());
        for (std::size_t k = 0; k < pivots.size(); ++k) {
            const int equation = rowOrder[k];
            const double scale = multipliesRows ? rowScale[equation] : 1.0 / rowScale[equation];
            symmetric[equation] = pivots[k] / scale;
        }
        return true;
    }

    int substitute(const Vector& b, Vector& x) override {
        if (copied) {
            copied->solve(b, x, work);
            return 0;
        }
        const CompressedSOE::Storage& A = theSOE->storage();
        return resultOf(umfpack_di_wsolve(UMFPACK_A, A.start.data(), A.index.data(),
                                          A.values.data(), x.data(), b.data(), numeric.get(),
                                          control, nullptr, intWork.data(), work.data()),
                        "solving");
    }

private:
    /// Notes the first pivot that is zero of a singular matrix, or refuses the first pivot of
    /// another that kept only round-off of its diagonal. P·R·A·Q = L·U: the pivot of place k stands
    /// in the row P[k] and the column Q[k] of A with its rows scaled.
    int checkPivots(bool singular) {
        if (!numeric ||
            umfpack_di_get_numeric(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   rowOrder.data(), columnOrder.data(), pivots.data(),
                                   &multipliesRows, rowScale.data(), numeric.get()) != UMFPACK_OK)
            return 0;
        pivotsRead = true;
        const double* assembled = theSOE->storage().values.data();
        for (std::size_t k = 0; k < pivots.size(); ++k) {
            const int equation = columnOrder[k];
            const double scale = multipliesRows ? rowScale[equation] : 1.0 / rowScale[equation];
            const double diagonal = assembled[diagonalPlaces[equation]] * scale;
            if (singular && pivots[k] == 0.0) {
                noteSingular(equation);
                zeroPivotPlace = static_cast<int>(k);
                return 0;
            }
            if (!singular && refusesRoundOff() && keepsOnlyRoundOff(pivots[k], diagonal))
                return refuseRoundOffPivot("UmfpackGenLinSolver", equation, pivots[k], diagonal);
        }
        return 0;
    }

    /// U·z = 0 solved by the columns of U from the place p of the zero pivot up, z being 1 there
    /// and 0 at the later places, with the pivots and the column of A at each place that
    /// `checkPivots` read.
    bool zeroPivotMode(Vector& mode) override {
        const int n = theSOE->getNumEqn(), p = zeroPivotPlace;
        int lnz = 0, unz = 0, numRows = 0, numColumns = 0, numDiagonal = 0;
        if (p < 0 || p >= n || !numeric ||
            umfpack_di_get_lunz(&lnz, &unz, &numRows, &numColumns, &numDiagonal, numeric.get()) !=
                UMFPACK_OK)
            return false;
        std::vector<int> start(n + 1), rows(unz);
        std::vector<double> values(unz), onPlaces(n, 0.0);
        if (umfpack_di_get_numeric(nullptr, nullptr, nullptr, start.data(), rows.data(),
                                   values.data(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                   numeric.get()) != UMFPACK_OK)
            return false;
        // Column j of U, once z(j) is known, is taken from the places above it.
        onPlaces[p] = 1.0;
        for (int j = p; j >= 0; --j) {
            if (j < p)
                onPlaces[j] /= pivots[j];
            for (int place = start[j]; place < start[j + 1]; ++place)
                if (rows[place] < j)
                    onPlaces[rows[place]] -= values[place] * onPlaces[j];
        }
        mode.resize(n);
        for (int k = 0; k < n; ++k)
            mode(columnOrder[k]) = onPlaces[k];
        return true;
    }

    static int resultOf(int status, const char* phase) {
        return status == UMFPACK_OK ? 0
                                    : fail(-1, "WARNING: ", phase, " returns ", status,
                                           " -- Umfpackgenlinsolver::solve\n");
    }

    double control[UMFPACK_CONTROL];
    Symbolic symbolic;
    Numeric numeric;
    /// Made of `numeric`, which it replaces, for many substitutions.
    std::unique_ptr<CopiedFactors> copied;
    std::vector<int> intWork;
    std::vector<double> work;
    // What the pivots are read into, from the factors
    std::vector<int> rowOrder, columnOrder;
    std::vector<double> pivots, rowScale;
    int multipliesRows = 0;
    bool pivotsRead = false; ///< of the last factorisation, into the four above
    std::vector<std::size_t> diagonalPlaces;
    int zeroPivotPlace = -1; ///< the first, of the last factorisation
};

} // namespace

UmfpackGenLinSOE::UmfpackGenLinSOE() : CompressedSOE(classTag, Runs::Columns) {
    setSolver(std::make_unique<UmfpackGenLinSolver>());
}

int UmfpackGenLinSOE::setB(const Vector& v, double fact) {
    if (fact == 0.0)
        zeroB();
    return LinearSOE::setB(v, fact);
}

} // namespace velmora
