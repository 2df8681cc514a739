#pragma once

#include "core/Matrix.h"
#include "core/MovableObject.h"
#include "core/Vector.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

class Graph;
class LinearSOE;

/// Finds the modes of the one `EigenSOE` that owns it, and keeps them in ascending order of their
/// eigenvalues, numbered from 1.
class EigenSolver : public MovableObject {
public:
    using MovableObject::MovableObject;

    /// Finds all of the `numModes` modes, or fails and keeps none.
    int solve(int numModes, bool generalized, bool findSmallest);
    double getEigenvalue(int mode) const;
    const Vector& getEigenvector(int mode);
    /// Begins a request for modes, which may solve several times: what a solver draws at random is
    /// drawn from here on as in a request alone.
    virtual void startRequest() {}

    int transfer(Transfer&) override { return 0; }

protected:
    enum class Query { Value, Vector };

    virtual int findModes(int numModes, bool generalized, bool findSmallest) = 0;
    /// Reports a query for a mode that is not there, and gives the eigenvalue to answer with.
    virtual double reportMissingMode(int mode, Query query) const = 0;

    Vector eigenvalues;
    Matrix eigenvectors; ///< one column a mode

private:
    Vector eigenV;
};

/// The eigenvalue problem A·φ = λ·M·φ, assembled as a `LinearSOE` is. A solution spoils both
/// matrices.
class EigenSOE : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::EigenSOE;

    /// For a system that keeps and factors A in the analysis's linear system.
    virtual int setLinearSOE(LinearSOE&) { return -1; }

    virtual int setSize(const Graph& graph) = 0;
    /// The equations of Lagrange multipliers, which are no unknowns of a mode, after each
    /// numbering.
    virtual void setMultipliers(const ID& /*equations*/) {}
    virtual void zeroA() = 0;
    virtual void zeroM() = 0;
    /// The most entries that the stiffness matrices of the assembly to come hold, for a system
    /// that keeps them to take room for all at once.
    virtual void expectStiffnessEntries(std::size_t /*count*/) {}
    virtual int addA(const Matrix& m, const ID& id, double fact = 1.0) = 0;
    virtual int addM(const Matrix& m, const ID& id, double fact = 1.0) = 0;
    /// Whether the system takes the axis of each bar across the axes from its element, formed in
    /// extended precision, beside the stiffness that `addA` adds.
    virtual bool takesBarAxes() const { return false; }
    /// Of the stiffness that the last `addA` added, a bar's, K·u of its element in extended
    /// precision for u a unit motion of the DOF of its largest diagonal: its axis, times k.
    virtual void addBarAxis(std::span<const long double> /*column*/) {}

    /// The standard problem takes M as the identity.
    int solve(int numModes, bool generalized, bool findSmallest = true) {
        return theSolver->solve(numModes, generalized, findSmallest);
    }
    void startRequest() { theSolver->startRequest(); }
    /// Where the last solution failed because A - σ·M was singular at a shift σ of 0, as a free
    /// model's stiffness is, moves σ a little below 0, for the next assembly and solution, and says
    /// so: for A positive semi-definite the modes nearest it are still the lowest, and the
    /// rigid-body modes come out first, near 0. False, changing nothing, for a system that has no
    /// shift or that failed otherwise.
    virtual bool lowerSingularShift() { return false; }
    /// Where the modes that the last solution found at a shift of 0 were refused, moves the shift
    /// below 0 as `lowerSingularShift` does, for a solution again; false, changing nothing, where
    /// the last solution was at another shift or the system has none.
    virtual bool lowerShiftOfRefusedModes() { return false; }
    /// Where the modes that the last solution's iteration found within machine precision were
    /// refused, or the model by them, takes that iteration and those of the rest of the request on
    /// until every estimate vanishes, and says so; false, changing nothing, where the system has
    /// no such iteration or takes it so already.
    virtual bool iterateToTheEnd() { return false; }
    /// Where the last solution refined its lowest modes in one block from a shift below the
    /// round-off of the largest, and those modes or the model by them were refused, refines each at
    /// a shift of its own in the next solution, and says so; false, changing nothing, otherwise.
    virtual bool refineRefusedModesAlone() { return false; }
    /// Where the highest modes that the last solution found were refused, takes them in the next
    /// solution by another route, and says so; false, changing nothing, where the system has
    /// none or took it already.
    virtual bool solveRefusedHighestAnew() { return false; }
    /// Where the highest modes of every route were refused, keeps in the next solution the modes
    /// as solved where their refinement kept a value and took another mode's shape, and says so;
    /// false, changing nothing, where the system refines no such modes or keeps them already.
    virtual bool keepSolvedHighestAnew() { return false; }
    /// Whether the route that `solveRefusedHighestAnew` took last keeps the digits of the modes
    /// far below the highest only as the rounded matrix has them, where round-off of a stiffness
    /// ate a motion whose eigenvalue the route before left at round-off of the largest.
    virtual bool solvesRoundedGraded() const { return false; }
    /// Where the lowest modes that the last solution found were refused, or the model by them,
    /// takes them in the next solution by another route, and says so; false, changing nothing,
    /// where the system has none or took it already.
    virtual bool solveRefusedLowestAnew() { return false; }
    /// Where the lowest modes of every route were refused, takes them once more by the routes of
    /// `solveRefusedLowestAnew` that hold the stiff pairs apart, where those were passed over as
    /// a part left in the sums lay so far above the stiffness beside it that the sums kept only
    /// some digits of it, and says so; false, changing nothing, where none was passed over so.
    virtual bool solveRefusedLowestBesideKeptAnew() { return false; }
    /// Puts back the shift that `lowerSingularShift` or `lowerShiftOfRefusedModes` moved, the
    /// block that `refineRefusedModesAlone` left out, and the route that `solveRefusedHighestAnew`
    /// or `solveRefusedLowestAnew` took.
    virtual void restoreShift() {}
    /// The shift σ of A - σ·M about which the last solution sought the modes nearest it; 0 for a
    /// system that takes none.
    virtual double getSolvedShift() const { return 0.0; }
    /// Whether the system measures its vectors by M, which must then be positive semi-definite.
    virtual bool needsSemiDefiniteMass() const { return false; }
    /// The linear system that factors A, where the system keeps A there.
    virtual const LinearSOE* getLinearSOE() const { return nullptr; }
    /// K·x and |K|·|x| for each column of `x`, where the system still holds K after a solution;
    /// false, changing nothing, where it does not.
    virtual bool multiplyByStiffness(const Matrix& /*x*/, Matrix& /*product*/,
                                     Matrix& /*absolute*/) {
        return false;
    }
    /// M·x for each column of `x`, where the system still holds M after a solution; false,
    /// changing nothing, where it does not.
    virtual bool multiplyByMass(const Matrix& /*x*/, Matrix& /*product*/) { return false; }
    /// The diagonal of M, where the system still holds M after a solution; false, changing
    /// nothing, where it does not.
    virtual bool diagonalOfMass(Vector& /*diagonal*/) { return false; }
    /// Whether the system still holds M after a solution and M has no entry off its diagonal, as a
    /// lumped mass's.
    virtual bool holdsDiagonalMass() { return false; }
    /// Of each row k of M, the sizes of its entries m_ki off the diagonal, each times
    /// √(m_kk/m_ii), summed, infinite where a term lies beside a diagonal that is not positive;
    /// false, changing nothing, where the system does not still hold all of M after a solution.
    virtual bool massBesideDiagonal(Vector& /*beside*/) { return false; }
    /// Whether the system still holds the factors of K alone after a solution, unshifted and
    /// without multipliers, as of the K that the elements added: an L·D·Lᵀ of a K positive to
    /// within its digits, each pivot some 1e-12 of its diagonal or more.
    virtual bool holdsFactorsOfStiffness() const { return false; }
    /// x = K⁻¹·x by those factors, in double precision; false where the system holds none.
    virtual bool solveByStiffness(Vector& /*x*/) { return false; }
    /// A dense system that solves the same problem directly, where this one's `numModes` modes
    /// fail their check: an iteration can stall or miss a mode that a symmetric-definite solution
    /// of the whole pencil gives. Null for a system that is dense itself, a model too large for
    /// one or that processes share, and a request beyond what this system takes.
    virtual std::unique_ptr<EigenSOE> makeDenseSystem(int /*numModes*/) const { return nullptr; }
    /// Where the last solution failed as the linear system cannot hold K - σ·M, as a diagonal
    /// one, or cannot factor it, as one factored in single precision beyond that range: a system
    /// that factors it in double precision, for the same solution once more in its place. Null
    /// otherwise, and for a system that works in no linear system.
    virtual std::unique_ptr<LinearSOE> makeSystemInDouble() const;
    /// Of a system of the standard problem, a dense one of the standard problem, M the identity:
    /// its lowest modes it solves with each stiff pair held apart, as `solveRefusedLowestAnew` of
    /// a dense system does, and by no other route, its highest by every route of a dense system's
    /// highest, the stiff pairs held apart among them; null where it has none, or the model is too
    /// large for one.
    virtual std::unique_ptr<EigenSOE> makeDenseStandardSystem() const { return nullptr; }
    /// Whether the last solution held some pair of equations apart, as the motion of their centre
    /// of mass and their difference: see `heldDifference`.
    virtual bool heldPairsApart() const { return false; }
    /// Of mode `mode` (from 1) of the last solution, u_first - u_second as the solution held it,
    /// where it held the two equations apart so: beside a stiff part between them, the two
    /// entries of the shape in double precision keep no digit of their difference, whose force
    /// in the part may still be of the size of the mode's. None where the solution held them
    /// together.
    virtual std::optional<double> heldDifference(int /*first*/, int /*second*/,
                                                 int /*mode*/) const {
        return std::nullopt;
    }
    /// Whether the last solution held some bar across the axes apart in its own axis: see
    /// `heldStretch`.
    virtual bool heldBarsApart() const { return false; }
    /// Of mode `mode` (from 1) of the last solution, the stretch of a bar across the axes whose
    /// ends' `equations` are given, n·(u_a - u_b) as the solution held it, where it held the bar
    /// apart in its own axis n; `along` takes the bar's w = (n, -n) at the equations as given.
    /// None where the solution held no such bar on exactly those equations.
    virtual std::optional<double> heldStretch(std::span<const int> /*equations*/, int /*mode*/,
                                              std::vector<double>& /*along*/) const {
        return std::nullopt;
    }
    /// Whether the shapes have a modal mass of 1; they have a largest entry of 1 otherwise.
    virtual bool givesUnitModalMass() const { return true; }
    /// Whether the modes are those of a solution of the whole pencil, whose eigenvalue and shape
    /// are each as far off as the same error of K moves them; an iteration's eigenvalue keeps
    /// more of its digits than its shape.
    virtual bool solvesWholePencil() const { return false; }
    double getEigenvalue(int mode) const { return theSolver->getEigenvalue(mode); }
    const Vector& getEigenvector(int mode) { return theSolver->getEigenvector(mode); }

    int transfer(Transfer&) override { return 0; }

protected:
    EigenSOE(int classTag, std::unique_ptr<EigenSolver> solver)
        : MovableObject(classTag), theSolver(std::move(solver)) {}

private:
    std::unique_ptr<EigenSolver> theSolver;
};

} // namespace velmora
