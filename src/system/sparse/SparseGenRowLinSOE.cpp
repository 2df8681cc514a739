/*
 * Hands a system in compressed rows to a function looked up in a shared library: factoring does
 * nothing, and each substitution passes the whole matrix with the right-hand side and turns the
 * returned code into a result.
 */
#include "system/sparse/SparseGenRowLinSOE.h"

#include "core/Error.h"
#include "core/platform/SharedLibrary.h"

namespace velmora {
namespace {

class CuSPSolver final : public SolverOf<SparseGenRowLinSOE> {
public:
    explicit CuSPSolver(const CuSPSettings& settings) : SolverOf(31), settings(settings) {}

    /// An iterative method has nothing to factor.
    int factor() override { return 0; }

    int substitute(const Vector& b, Vector& x) override {
        // The constructor does not test for the library, so its absence is reported by each
        // substitution.
        if (!library.isLoaded())
            return fail(-1, "DLL Load Error!\n");
        // The cast checks nothing: `Entry` must match the library's function argument for
        // argument.
        const auto entry = reinterpret_cast<Entry>(library.find("CuSPSolve"));
        if (!entry)
            return fail(-1, "Function Load Error!The version of DLL maybe incorrect.\n");

        CompressedSOE::Storage& A = theSOE->storage();
        // The last row start is the number of values: rows of 2, 3 and 1 entries give starts 0, 2,
        // 5, 6, hence 6. The choices go over as their enumerators' positions, `Diagonal` as 1 and
        // `BiCG` as 0, so reordering those changes what is requested.
        switch (entry(A.values.data(), b.data(), x.data(), b.Size(), A.start.back(), A.start.data(),
                      A.index.data(), settings.maxIterations, settings.relTol,
                      static_cast<int>(settings.preconditioner),
                      static_cast<int>(settings.solverType))) {
        case 0: return 0;
        case -1: return fail(-1, "Wrong Preconditioner! Please check the TCL file.\n");
        case -2: return fail(-1, "Wrong Solver! Please check the TCL file.\n");
        default: return -1;
        }
    }

private:
    using Entry = int (*)(const double* A, const double* b, double* x, int n, int nnz,
                          const int* rowStart, const int* columns, int maxIterations, double relTol,
                          int preconditioner, int solverType);

    CuSPSettings settings;
    SharedLibrary library{"CuSPSolver"};
};

} // namespace

SparseGenRowLinSOE::SparseGenRowLinSOE(const CuSPSettings& settings)
    : CompressedSOE(classTag, Runs::Rows) {
    setSolver(std::make_unique<CuSPSolver>(settings));
}

} // namespace velmora
