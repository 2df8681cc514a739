#include "system/sparse/SparseGenColLinSOE.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/stream/HeldMessages.h"
#include "system/DeterminantSign.h"
#include "system/Equilibration.h"
#include "system/PivotPlaces.h"

#include <superlu/slu_ddefs.h>

#include <numeric>

namespace velmora {
namespace {

/// One of the library's matrix records, with the routine that releases what it holds.
template <void (*release)(SuperMatrix*)>
struct Record : SuperMatrix {
    Record() : SuperMatrix{} {}
    Record(const Record&) = delete;
    ~Record() { reset(); }

    void reset() {
        if (Store)
            release(this);
        Store = nullptr;
    }
};

class SuperLU final : public SolverOf<SparseGenColLinSOE> {
public:
    SuperLU() : SolverOf(11) {
        set_default_options(&options);
        // The pattern is always symmetric: order for that, and keep to the diagonal unless a pivot
        // is ten times larger.
        options.ColPerm = MMD_AT_PLUS_A;
        options.SymmetricMode = YES;
        options.DiagPivotThresh = 0.1;
        options.PrintStat = NO;
        StatInit(&stat);
    }

    ~SuperLU() override {
        reportProgress("SuperLU::~SuperLU - START\n");
        StatFree(&stat);
        reportProgress("SuperLU::~SuperLU - 1\nSuperLU::~SuperLU - 2\nSuperLU::~SuperLU - END\n");
    }

    int setSize() override {
        const int n = theSOE->getNumEqn();
        CompressedSOE::Storage& storage = theSOE->storage();
        permR.resize(n);
        permC.resize(n);
        etree.resize(n);
        A.reset();
        AC.reset();
        dCreate_CompCol_Matrix(&A, n, n, storage.start.back(), storage.values.data(),
                               storage.index.data(), storage.start.data(), SLU_NC, SLU_D, SLU_GE);
        get_perm_c(options.ColPerm, &A, permC.data());
        sp_preorder(&options, &A, permC.data(), etree.data(), &AC);
        columnOf.resize(n);
        for (int column = 0; column < n; ++column)
            columnOf[permC[column]] = column;
        CompressedSOE::findDiagonals(storage, diagonalPlaces);
        return 0;
    }

    int factor() override {
        const int n = theSOE->getNumEqn();
        CompressedSOE::Storage& storage = theSOE->storage();
        equilibration.scaleWhereNeeded(
            n, [&](int k) { return storage.values[diagonalPlaces[k]]; },
            [&](auto visit) {
                for (int column = 0; column < n; ++column) {
                    const int start = storage.start[column], end = storage.start[column + 1];
                    visit(std::span(storage.values.data() + start, end - start),
                          [rows = storage.index.data() + start](std::size_t i) { return rows[i]; });
                }
            });
        int info = factorOnce();
        // info from 1 to n: that column of A·Pc has a zero pivot. The factorisation goes on past
        // it, but with a row of its choice for it, which may leave a later column without its
        // own: where pivots of round-off are raised, the diagonal of that column gets round-off
        // of itself, as a pivot of round-off would have left it, and A is factored again.
        for (int retry = 0; retry < n && info > 0 && info <= n && raisesRoundOffPivots(); ++retry) {
            double& diagonal = storage.values[diagonalPlaces[columnOf[info - 1]]];
            if (diagonal == 0.0)
                break;
            diagonal += raisedPivot(0.0, diagonal);
            info = factorOnce();
        }
        const bool zeroPivot = info > 0 && info <= n;
        if (info == 0)
            findPlaces();
        const auto pivotAt = [&](int k) { return pivotOf(k); };
        if (info == 0 && raisesRoundOffPivots())
            places.raise(pivotAt);
        pivotsNearRoundOff = info == 0 && places.nearRoundOff(pivotAt);
        noteSingular(zeroPivot ? columnOf[info - 1] : -1);
        zeroPivotPlace = zeroPivot ? info - 1 : -1;
        if (info != 0)
            return resultOf(info, "factorization dgstrf");
        DeterminantSign sign;
        sign.permutation(permR);
        sign.permutation(permC);
        for (int k = 0; k < n; ++k)
            sign.pivot(*pivotOf(k));
        determinantSign = sign.value();
        return refusesRoundOff()
                   ? refuseSingularRoundOff("SuperLU", n, roundOff(places, pivotAt, equilibration))
                   : 0;
    }

    /// Its sign, that of the last matrix factored.
    double getDeterminant() const override { return determinantSign; }

    int substitute(const Vector& b, Vector& x) override {
        x = b;
        return substitute(x.data(), 1);
    }

    int substitute(Matrix& vectors) override {
        return substitute(vectors.data(), vectors.noCols());
    }

private:
    int factorOnce() {
        constexpr int relax = 6, panelSize = 6;
        L.reset();
        U.reset();
        GlobalLU_t memory{};
        int info = 0;
        dgstrf(&options, &AC, relax, panelSize, etree.data(), nullptr, 0, permC.data(),
               permR.data(), &L, &U, &memory, &stat, &info);
        return info;
    }

    /// The null vector of the factors in the places of A·Pc, whose columns are the unknowns
    /// `columnOf`.
    bool zeroPivotMode(Vector& mode) override {
        const int n = theSOE->getNumEqn();
        if (zeroPivotPlace < 0 || zeroPivotPlace >= n)
            return false;
        const bool solved = zeroPivotNullVector(
            zeroPivotPlace, n, [&](int k) { return pivotOf(k); }, onPlaces,
            [&](double* z) {
                int info = 0;
                char upper[] = "U", plain[] = "N";
                sp_dtrsv(upper, plain, plain, &L, &U, z, &stat, &info);
                return info == 0;
            });
        if (!solved)
            return false;
        mode.resize(n);
        for (int k = 0; k < n; ++k)
            mode(columnOf[k]) = onPlaces(k);
        return true;
    }

    /// Solves for `count` columns of n values at once.
    int substitute(double* vectors, int count) {
        const int n = theSOE->getNumEqn();
        DNformat columns{n, vectors};
        SuperMatrix X{SLU_DN, SLU_D, SLU_GE, n, count, &columns};
        int info = 0;
        equilibration.scaleLoads(vectors, count);
        dgstrs(NOTRANS, &L, &U, permC.data(), permR.data(), &X, &stat, &info);
        return resultOf(info, "substitution dgstrs");
    }

    /// Pr·A·Pc = L·U with a unit L, whose supernodes also hold the blocks of U on the diagonal
    /// (rows in the order of the places); the rest of U is in columns. The pivot of a place.
    double* pivotOf(int k) const {
        const auto& store = *static_cast<const SCformat*>(L.Store);
        const int first = store.sup_to_col[store.col_to_sup[k]];
        return static_cast<double*>(store.nzval) + store.nzval_colptr[k] + (k - first);
    }

    /// The row and column of A at each place, what was eliminated into each pivot and what became
    /// of each diagonal. For each column j of L, U's row j is laid out, and each row k of the
    /// column takes |L(k, j)|·|U(j, k)| into its pivot and |L(k, j)|·|U(j, c)| into its diagonal,
    /// in the column c of L·U where it stands, until that column is reached.
    void findPlaces() {
        const int n = theSOE->getNumEqn();
        const auto& lower = *static_cast<const SCformat*>(L.Store);
        const auto& upper = *static_cast<const NCformat*>(U.Store);
        const auto* lowerValues = static_cast<const double*>(lower.nzval);
        const auto* upperValues = static_cast<const double*>(upper.nzval);
        places.resize(n);
        for (int row = 0; row < n; ++row)
            places.rows[permR[row]] = row;
        for (int k = 0; k < n; ++k) {
            places.columns[k] = columnOf[k];
            places.eliminated[k] = std::abs(*pivotOf(k));
            // A diagonal whose entry of L the pattern leaves out is zero.
            places.diagonals[k] = places.eliminatedIntoDiagonals[k] = 0.0;
        }
        // The rows of U outside the blocks.
        upperRowStart.assign(n + 1, 0);
        for (int place = 0; place < upper.colptr[n]; ++place)
            ++upperRowStart[upper.rowind[place] + 1];
        std::partial_sum(upperRowStart.begin(), upperRowStart.end(), upperRowStart.begin());
        upperRows.resize(upper.colptr[n]);
        nextInRow.assign(upperRowStart.begin(), upperRowStart.end() - 1);
        for (int column = 0; column < n; ++column)
            for (int place = upper.colptr[column]; place < upper.colptr[column + 1]; ++place)
                upperRows[nextInRow[upper.rowind[place]]++] = {column, upperValues[place]};

        rowOfU.assign(n, 0.0);
        const auto diagonalColumn = [&](int place) { return permC[places.rows[place]]; };
        for (int node = 0; node <= lower.nsuper; ++node) {
            const int first = lower.sup_to_col[node], end = lower.sup_to_col[node + 1];
            const int* rows = lower.rowind + lower.rowind_colptr[first];
            const int numRows = lower.rowind_colptr[first + 1] - lower.rowind_colptr[first];
            for (int j = first; j < end; ++j) {
                const double* column = lowerValues + lower.nzval_colptr[j];
                const double pivot = column[j - first];
                const auto layOut = [&](bool clear) {
                    for (int k = j + 1; k < end; ++k)
                        rowOfU[k] = clear ? 0.0 : lowerValues[lower.nzval_colptr[k] + (j - first)];
                    for (int place = upperRowStart[j]; place < upperRowStart[j + 1]; ++place)
                        rowOfU[upperRows[place].column] = clear ? 0.0 : upperRows[place].value;
                };
                layOut(false);
                if (const int c = diagonalColumn(j); c >= j)
                    places.diagonals[places.rows[j]] = c == j ? pivot : rowOfU[c];
                for (int t = j - first + 1; t < numRows; ++t) {
                    const int k = rows[t], c = diagonalColumn(k);
                    const double l = std::abs(column[t]);
                    places.eliminated[k] += l * std::abs(rowOfU[k]);
                    if (c > j)
                        places.eliminatedIntoDiagonals[places.rows[k]] += l * std::abs(rowOfU[c]);
                    else if (c == j)
                        places.diagonals[places.rows[k]] = column[t] * pivot;
                }
                layOut(true);
            }
        }
        for (int row = 0; row < n; ++row)
            places.eliminatedIntoDiagonals[row] += std::abs(places.diagonals[row]);
    }

    static int resultOf(int info, const char* phase) {
        return info == 0
                   ? 0
                   : fail(-1, "WARNING SuperLU::solve(void)- ", phase, " returned ", info, "\n");
    }

    superlu_options_t options{};
    SuperLUStat_t stat{};
    std::vector<int> permR, permC, etree;
    std::vector<int> columnOf; ///< the column of A at each place of A·Pc
    std::vector<std::size_t> diagonalPlaces;
    Equilibration equilibration; ///< of A, which the factors are of
    PivotPlaces places;
    int zeroPivotPlace = -1; ///< the first, of the last factorisation
    Vector onPlaces;         ///< what `zeroPivotMode` works in: z by places
    // What `findPlaces` works in: the rows of U outside the blocks, and one of them laid out.
    struct UpperEntry {
        int column;
        double value;
    };
    std::vector<int> upperRowStart, nextInRow;
    std::vector<UpperEntry> upperRows;
    std::vector<double> rowOfU;
    double determinantSign = 1.0;
    Record<Destroy_SuperMatrix_Store> A; ///< a view of the system's storage
    Record<Destroy_CompCol_Permuted> AC; ///< the same with its columns permuted
    Record<Destroy_SuperNode_Matrix> L;
    Record<Destroy_CompCol_Matrix> U;
};

} // namespace

SparseGenColLinSOE::SparseGenColLinSOE() : CompressedSOE(classTag, Runs::Columns) {
    setSolver(std::make_unique<SuperLU>());
}

} // namespace velmora
