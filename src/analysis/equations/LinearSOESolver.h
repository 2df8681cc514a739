#pragma once

#include "core/MovableObject.h"
#include "core/Vector.h"

namespace velmora {

class LinearSOE;
class Matrix;

/// Solves the one `LinearSOE` that owns it, working in that system's own storage. The system calls
/// `factor` once for each matrix and `substitute` for each right-hand side, and neither when it has
/// no equations.
class LinearSOESolver : public MovableObject {
public:
    using MovableObject::MovableObject;

    /// Negative for a system whose storage this solver does not know.
    virtual int setLinearSOE(LinearSOE& system) = 0;
    /// Makes the work areas for the system's present layout.
    virtual int setSize() { return 0; }
    virtual int factor() = 0;
    virtual int substitute(const Vector& b, Vector& x) = 0;
    /// Called once A is factored, when its factors are to serve many right-hand sides in turn, as
    /// in an eigen iteration; a solver may lay them out anew for that.
    virtual void prepareForManySubstitutions() {}
    /// Solves for each column of `vectors`, which its solution replaces. This one substitutes one
    /// column after the other; a solver that can read its factors once for all does so.
    virtual int substitute(Matrix& vectors);
    virtual double getDeterminant() const { return 1.0; }
    /// The unknown, counted from 0, at which the last factorisation met a zero pivot (or, in a
    /// positive definite one, a pivot that is not positive); -1 when it met none or cannot tell.
    int getSingularEquation() const { return singularEquation; }

    int transfer(Transfer&) override { return 0; }

protected:
    /// Keeps what a factorisation of LAPACK's returns: i > 0 for the pivot i, from 1, that failed.
    void noteFactorisation(int info) { singularEquation = info > 0 ? info - 1 : -1; }
    int singularEquation = -1;

private:
    Vector solution; ///< of one column of several
};

/// The base of the solvers of one kind of system.
template <class System>
class SolverOf : public LinearSOESolver {
public:
    using LinearSOESolver::LinearSOESolver;

    int setLinearSOE(LinearSOE& system) final {
        theSOE = dynamic_cast<System*>(&system);
        return theSOE ? 0 : -1;
    }

protected:
    System* theSOE = nullptr;
};

} // namespace velmora
