#include "system/sparse/SparseGenColLinSOE.h"

#include "core/Error.h"
#include "system/DeterminantSign.h"

#include <superlu/slu_ddefs.h>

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
        report("SuperLU::~SuperLU - START\n");
        StatFree(&stat);
        report("SuperLU::~SuperLU - 1\nSuperLU::~SuperLU - 2\nSuperLU::~SuperLU - END\n");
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
        int info = factorOnce();
        // info from 1 to n: that column of A·Pc has a zero pivot. The factorisation goes on past
        // it, but with a row of its choice for it, which may leave a later column without its
        // own: where pivots of round-off are raised, the diagonal of that column gets round-off
        // of itself, as a pivot of round-off would have left it, and A is factored again.
        for (int retry = 0; retry < n && info > 0 && info <= n && raisesRoundOffPivots(); ++retry) {
            double& diagonal = theSOE->storage().values[diagonalPlaces[columnOf[info - 1]]];
            if (diagonal == 0.0)
                break;
            diagonal += raisedPivot(0.0, diagonal);
            info = factorOnce();
        }
        const bool zeroPivot = info > 0 && info <= n;
        if (info == 0 && raisesRoundOffPivots())
            raisePivots();
        noteSingular(zeroPivot ? columnOf[info - 1] : -1);
        if (info != 0)
            return resultOf(info, "factorization dgstrf");
        return checkPivots();
    }

    /// Its sign, that of the last matrix factored.
    double getDeterminant() const override { return determinantSign; }

    int substitute(const Vector& b, Vector& x) override {
        x = b;
        DNformat column{x.Size(), x.data()};
        SuperMatrix X{SLU_DN, SLU_D, SLU_GE, x.Size(), 1, &column};
        int info = 0;
        dgstrs(NOTRANS, &L, &U, permC.data(), permR.data(), &X, &stat, &info);
        return resultOf(info, "substitution dgstrs");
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

    /// Raises each pivot that keeps only round-off of its diagonal to that, as in LAPACK: the
    /// threshold of the row interchanges bounds L by 10. False, changing nothing, where a zero
    /// pivot has a zero diagonal.
    bool raisePivots() {
        const auto& store = *static_cast<const SCformat*>(L.Store);
        auto* values = static_cast<double*>(store.nzval);
        const double* assembled = theSOE->storage().values.data();
        std::vector<std::pair<double*, double>> replaced;
        for (int node = 0; node <= store.nsuper; ++node) {
            const int first = store.sup_to_col[node];
            for (int column = first; column < store.sup_to_col[node + 1]; ++column) {
                double& pivot = values[store.nzval_colptr[column] + column - first];
                const double diagonal = assembled[diagonalPlaces[columnOf[column]]];
                if (pivot == 0.0 && diagonal == 0.0)
                    return false;
                if (diagonal != 0.0)
                    replaced.emplace_back(&pivot, raisedPivot(pivot, diagonal));
            }
        }
        for (const auto& [pivot, value] : replaced)
            *pivot = value;
        return true;
    }

    /// Pr A Pc = L U with a unit L; the diagonal of U is kept in the supernodes of L. Finds the
    /// sign of the determinant, and refuses a pivot that kept only round-off of its diagonal in A
    /// (which the factorisation leaves as it was).
    int checkPivots() {
        DeterminantSign sign;
        sign.permutation(permR);
        sign.permutation(permC);
        const auto& store = *static_cast<const SCformat*>(L.Store);
        const auto* values = static_cast<const double*>(store.nzval);
        const double* assembled = theSOE->storage().values.data();
        for (int node = 0; node <= store.nsuper; ++node) {
            const int first = store.sup_to_col[node];
            for (int column = first; column < store.sup_to_col[node + 1]; ++column) {
                const double pivot = values[store.nzval_colptr[column] + column - first];
                const int equation = columnOf[column];
                if (const double diagonal = assembled[diagonalPlaces[equation]];
                    refusesRoundOff() && keepsOnlyRoundOff(pivot, diagonal))
                    return refuseRoundOffPivot("SuperLU", equation, pivot, diagonal);
                sign.pivot(pivot);
            }
        }
        determinantSign = sign.value();
        return 0;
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
