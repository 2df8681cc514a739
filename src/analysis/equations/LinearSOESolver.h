#pragma once

#include "core/MovableObject.h"
#include "core/Vector.h"

#include <cmath>
#include <limits>

namespace velmora {

/// The share of the diagonal that it began with below which a pivot has kept nothing but the
/// round-off of the subtractions that formed it: the matrix is singular there, or one term of it is
/// so much larger than the others that they were lost beside it.
template <class Real>
constexpr Real pivotRoundOff = 64 * std::numeric_limits<Real>::epsilon();

/// Whether a pivot keeps only round-off of the diagonal that it began with.
template <class Real>
bool keepsOnlyRoundOff(Real pivot, Real diagonal) {
    return std::abs(pivot) <= pivotRoundOff<Real> * std::abs(diagonal);
}

/// Says that a pivot of the named solver kept only round-off of its diagonal; -2.
int failRoundOffPivot(const char* solverName, int equation, double pivot, double diagonal);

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
    /// positive definite one, a pivot that is not positive, or one that kept only round-off of its
    /// diagonal); -1 when it met none or cannot tell.
    int getSingularEquation() const { return singularEquation; }
    /// Whether that pivot was not zero but round-off.
    bool isSingularRoundOff() const { return singularRoundOff; }
    /// Whether the next factorisation refuses a pivot that keeps only round-off of its diagonal,
    /// as it refuses a zero one.
    void refuseRoundOffPivots(bool refuse) { refusingRoundOff = refuse; }

    int transfer(Transfer&) override { return 0; }

protected:
    /// Keeps what a factorisation of LAPACK's returns: i > 0 for the pivot i, from 1, that failed.
    void noteFactorisation(int info) { noteSingular(info > 0 ? info - 1 : -1); }
    void noteSingular(int equation, bool roundOff = false) {
        singularEquation = equation;
        singularRoundOff = equation >= 0 && roundOff;
    }
    /// Notes the unknown whose pivot kept only round-off of its diagonal, says so for the solver
    /// named, and returns -2.
    int refuseRoundOffPivot(const char* solverName, int equation, double pivot, double diagonal);
    bool refusesRoundOff() const { return refusingRoundOff; }
    int singularEquation = -1;
    bool singularRoundOff = false;
    bool refusingRoundOff = true;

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
