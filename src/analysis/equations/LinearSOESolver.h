#pragma once

#include "core/MovableObject.h"
#include "core/Vector.h"

#include <cmath>
#include <limits>
#include <span>
#include <vector>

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

/// The pivot raised to `pivotRoundOff` of its diagonal where it keeps no more, with its sign; a
/// zero one is taken as positive.
template <class Real>
Real raisedPivot(Real pivot, Real diagonal) {
    const Real roundOff = pivotRoundOff<Real> * std::abs(diagonal);
    return std::abs(pivot) > roundOff ? pivot : std::signbit(pivot) ? -roundOff : roundOff;
}

/// Says that a pivot of the named solver kept only round-off of its diagonal; -2.
int failRoundOffPivot(const char* solverName, int equation, double pivot, double diagonal);

/// A pivot of a factorisation P·A·Q = L·U that kept only round-off of what was eliminated into
/// it: of Σ|L(k, j)|·|U(j, k)| over j ≤ k, the sizes of the products that its own row and column,
/// as they stood, subtracted from it, and of the pivot itself. Where rows are interchanged, that,
/// not the diagonal of its column, is what the pivot began as: a row of a constraint that takes
/// the place of a stiff diagonal brings its own exact entry, from which nothing was subtracted.
/// Or a diagonal that kept only round-off of what was eliminated into it, where another row took
/// its place as the pivot.
struct RoundOffPivot {
    int row = 0;    ///< of A, in which the pivot stands
    int column = 0; ///< of A, the unknown that it is the pivot of
    double pivot = 0.0;
    double eliminated = 0.0;
    bool isPivot = true; ///< or a diagonal
};

/// What stopped the last solution at an unknown.
enum class Singularity {
    None,
    ZeroPivot,     ///< a pivot that is zero, or, where all must be positive, one that is not
    RoundOffPivot, ///< a pivot that kept only round-off of its diagonal
    Growth,        ///< a solution larger than a matrix that is regular beyond round-off gives
    Refinement,    ///< a solution of factors in single precision that refinement did not settle
    BeyondRange,   ///< an entry of the matrix that the precision of the factors cannot hold
    LostStiffness, ///< a stiffness that round-off ate at assembly, which the solution moves
};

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
    /// `substitute` of x in its own place: x, the right-hand side, becomes the solution, as
    /// `substitute` gives it. This one substitutes from a copy; a solver whose substitution works
    /// in place takes none.
    virtual int substituteInPlace(Vector& x);
    /// Called once A is factored, when its factors are to serve many right-hand sides in turn, as
    /// in an eigen iteration; a solver may lay them out anew for that.
    virtual void prepareForManySubstitutions() {}
    /// Solves for each column of `vectors`, which its solution replaces. This one substitutes one
    /// column after the other; a solver that can read its factors once for all does so.
    virtual int substitute(Matrix& vectors);
    virtual double getDeterminant() const { return 1.0; }
    /// The pivots D of the last factorisation, one an equation in equation order, where it is
    /// P·A·Pᵀ = L·D·Lᵀ of A taken as symmetric, L of unit diagonal and P an order of the
    /// equations (of a Cholesky factor, D is the square of its diagonal): by Sylvester's law of
    /// inertia, as many are negative as A has eigenvalues below 0. False where the factors are not
    /// of that form, as an L·U whose rows were interchanged or of a matrix that is not symmetric.
    virtual bool symmetricPivots(std::vector<double>& /*pivots*/) const { return false; }
    /// The unknown, counted from 0, at which the last factorisation met a zero pivot (or, in a
    /// positive definite one, a pivot that is not positive, or one that kept only round-off of its
    /// diagonal), or at which the last solution grew beyond what the matrix allows; -1 when there
    /// was none or it cannot tell.
    int getSingularEquation() const { return singularEquation; }
    /// What was met there.
    Singularity getSingularity() const { return singularity; }
    /// Whether that pivot was not zero but round-off.
    bool isSingularRoundOff() const { return singularity == Singularity::RoundOffPivot; }
    /// Whether the last factorisation has a pivot so near the round-off of what was eliminated into
    /// it that only the growth of a solution for a load that stirs every unknown can tell a
    /// regular matrix from a singular one.
    bool hasPivotsNearRoundOff() const { return pivotsNearRoundOff; }
    /// For a solution that grew, how many times larger it came out than a sound matrix gives.
    double getGrowth() const { return growth; }
    /// Whether the next factorisation refuses a pivot that keeps only round-off of its diagonal,
    /// as it refuses a zero one.
    void refuseRoundOffPivots(bool refuse) { refusingRoundOff = refuse; }
    /// Whether the next factorisation, taking pivots of round-off, raises each, zero too, to
    /// `pivotRoundOff` of its diagonal. Zero is only where round-off happens to land at a singular
    /// matrix, and a pivot far below round-off makes its solutions grow so much that the round-off
    /// of their sums outgrows what is summed. A solver that cannot go on past a zero pivot
    /// (LAPACK's Cholesky, UMFPACK) still refuses it.
    void raiseRoundOffPivots(bool raise) { raisingRoundOffPivots = raise; }
    /// How much a solution x of A·x = b grew: with D the diagonal of A as it was assembled, the
    /// largest entry of |D|^½·x over the largest of |D|^-½·b, which does not depend on the units
    /// of the unknowns. A matrix that is regular beyond round-off bounds it by its condition, and
    /// a solution that grew further is made of round-off: it is 1e13 and more where nothing holds
    /// a chain of a thousand elements, and 1e12 where one spring is 1e12 times stiffer than the
    /// next. Unknowns whose diagonal is 0 (Lagrange multipliers) are left out, and where one of
    /// them has a value in b, the growth is not known (0); it is 0 for a zero x too, and infinite
    /// where b is zero and x is not.
    struct Growth {
        double times = 0.0;
        int equation = -1; ///< where |D|^½·x is largest
    };
    static Growth growthOf(const Vector& b, const Vector& x, std::span<const double> diagonal);
    /// The largest growth whose solution of factors in double precision keeps digits: three.
    static constexpr double largestDoubleGrowth = 1e-3 / std::numeric_limits<double>::epsilon();
    /// The largest growth whose solution keeps digits, for this solver's factors.
    virtual double largestGrowth() const { return largestDoubleGrowth; }
    /// Judges a solution x of A·x = b by its growth: -2, after a message, for one that grew
    /// beyond `largestGrowth`; 0 otherwise, and where the diagonal is not known.
    int judgeGrowth(const char* systemName, const Vector& b, const Vector& x,
                    std::span<const double> diagonal);

    /// Notes the unknown of a solution that moves a stiffness that round-off ate beside a stiffer
    /// one, with the ratio of the two as its growth, says so for the system named, and returns -2.
    int refuseLostStiffness(const char* systemName, int equation, double ratio);

    /// Where the last factorisation met a zero pivot, names instead the unknown that the null
    /// vector of its factors moves most, |D|^½ times its move, with D the diagonal of A as it was
    /// assembled: rows interchanged for size take a pivot for a column that is singular beside the
    /// others, of round-off of what was eliminated into it, and an exact zero comes up at a later
    /// column, which may be one that the mode does not move, or a multiplier. Unknowns whose
    /// diagonal is 0 are left out; the name stays where the solver has no null vector, or where the
    /// vector moves none of the others.
    void nameZeroPivotMode(std::span<const double> diagonal);

    int transfer(Transfer&) override { return 0; }

protected:
    /// A vector z with U·z = 0, in the order of the unknowns, of factors P·A·Q = L·U that met a
    /// zero pivot: 1 at its place, 0 at the later ones, and at the earlier ones what makes their
    /// rows of U zero. False where the solver does not give one.
    virtual bool zeroPivotMode(Vector&) { return false; }
    /// Keeps what a factorisation of LAPACK's returns: i > 0 for the pivot i, from 1, that failed.
    void noteFactorisation(int info) { noteSingular(info > 0 ? info - 1 : -1); }
    void noteSingular(int equation, bool roundOff = false) {
        noteSingular(equation, roundOff ? Singularity::RoundOffPivot : Singularity::ZeroPivot);
    }
    void noteSingular(int equation, Singularity kind) {
        singularEquation = equation;
        singularity = equation >= 0 ? kind : Singularity::None;
    }
    /// Notes the unknown whose pivot kept only round-off of its diagonal, says so for the solver
    /// named, and returns -2.
    int refuseRoundOffPivot(const char* solverName, int equation, double pivot, double diagonal);
    /// Of the pivots and diagonals that kept only round-off of what was eliminated into them,
    /// refuses the first at which that round-off can make A singular, as `refuseRoundOffPivot`;
    /// 0 where none can. A change δ of A at row r and column c leaves A regular while
    /// |δ·A⁻¹(c, r)| < 1: with δ the round-off, `pivotRoundOff` of what was eliminated, that holds
    /// where the unknown is held by another equation, as a node that a constraint fixes is by its
    /// multiplier, and not where nothing else holds it, as at a mechanism or a soft spring beside
    /// a stiff one. Of a factorisation without interchanges of a positive definite A every such
    /// pivot is refused, for there A⁻¹(k, k) is at least 1 over the pivot. The factors must be
    /// ready for `substitute` of `n` equations.
    int refuseSingularRoundOff(const char* solverName, int n,
                               std::span<const RoundOffPivot> pivots);
    bool refusesRoundOff() const { return refusingRoundOff; }
    bool raisesRoundOffPivots() const { return raisingRoundOffPivots && !refusingRoundOff; }
    int singularEquation = -1;
    Singularity singularity = Singularity::None;
    double growth = 0.0;
    bool refusingRoundOff = true;
    bool raisingRoundOffPivots = false;
    bool pivotsNearRoundOff = false;

private:
    Vector solution;      ///< of one column of several
    Vector rightHandSide; ///< of a solution in place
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
