#include "system/sparse/UmfpackGenLinSOE.h"

#include "core/Error.h"

#include <suitesparse/umfpack.h>

namespace velmora {
namespace {

/// Owns one of the library's opaque objects.
template <void (*release)(void**)>
struct Releaser {
    void operator()(void* object) const { release(&object); }
};
using Symbolic = std::unique_ptr<void, Releaser<umfpack_di_free_symbolic>>;
using Numeric = std::unique_ptr<void, Releaser<umfpack_di_free_numeric>>;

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
        numeric.reset();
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
        void* object = nullptr;
        const int status = umfpack_di_numeric(A.start.data(), A.index.data(), A.values.data(),
                                              symbolic.get(), &object, control, nullptr);
        numeric.reset(object);
        return resultOf(status, "numeric analysis");
    }

    /// Its sign, that of the last matrix factored.
    double getDeterminant() const override {
        double mantissa = 1.0, exponent = 0.0;
        if (!numeric ||
            umfpack_di_get_determinant(&mantissa, &exponent, numeric.get(), nullptr) != UMFPACK_OK)
            return 1.0;
        return mantissa < 0 ? -1.0 : 1.0;
    }

    int substitute(const Vector& b, Vector& x) override {
        const CompressedSOE::Storage& A = theSOE->storage();
        return resultOf(umfpack_di_wsolve(UMFPACK_A, A.start.data(), A.index.data(),
                                          A.values.data(), x.data(), b.data(), numeric.get(),
                                          control, nullptr, intWork.data(), work.data()),
                        "solving");
    }

private:
    static int resultOf(int status, const char* phase) {
        return status == UMFPACK_OK ? 0
                                    : fail(-1, "WARNING: ", phase, " returns ", status,
                                           " -- Umfpackgenlinsolver::solve\n");
    }

    double control[UMFPACK_CONTROL];
    Symbolic symbolic;
    Numeric numeric;
    std::vector<int> intWork;
    std::vector<double> work;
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
