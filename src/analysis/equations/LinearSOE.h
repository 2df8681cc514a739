#pragma once

#include "analysis/driver/StiffnessRoundOff.h"
#include "analysis/equations/LinearSOESolver.h"
#include "core/Vector.h"

#include <cmath>
#include <memory>
#include <vector>

namespace velmora {

class Graph;

/// A linear system of equations A·x = b. This base holds b, x and the solver, checks what is
/// assembled and knows whether A has been factored; a subclass is a way of storing A.
///
/// Assembly skips equation numbers that are negative or too large, and returns at once for a factor
/// of 0. A symmetric storage reads only the upper triangle of what it is given.
class LinearSOE : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::LinearSOE;

    /// The rows `first` up to, but without, `last`.
    struct Rows {
        int first = 0;
        int last = 0;
    };

    /// Takes the solver, unless it cannot work on this system.
    int setSolver(std::unique_ptr<LinearSOESolver>&& newSolver);
    LinearSOESolver* getSolver() const { return theSolver.get(); }

    /// Lays out and zeroes the storage. The graph has one vertex for each equation, tagged from 0.
    int setSize(const Graph& graph);
    int getNumEqn() const { return X.Size(); }

    void zeroA();
    int addA(const Matrix& m, const ID& id, double fact = 1.0);
    /// Adds the stored rows of a whole column; -1 from a storage that takes no columns.
    int addColA(const Vector& colData, int col, double fact = 1.0);
    /// The rows that `addColA` reads; none for a storage that takes no columns.
    virtual Rows getStoredRows(int /*col*/) const { return {}; }
    /// A, where the storage is a plain matrix. A solution replaces it by its factors.
    virtual const Matrix* getA() const { return nullptr; }
    /// Whether the storage drops all coupling between equations.
    virtual bool isDiagonal() const { return false; }
    /// Whether what was assembled since A was last zeroed coupled equations that the storage keeps
    /// apart.
    virtual bool leftOutCoupling() const { return false; }
    /// Whether the storage keeps only the upper triangle, and so takes A as symmetric.
    virtual bool isSymmetric() const { return false; }
    /// y = A·x and its absolute terms |A|·|x|, with A as it was assembled, where the storage holds
    /// it beside the factors; false, changing nothing, where the factors took its place.
    virtual bool multiply(const Vector& /*x*/, Vector& /*y*/, Vector& /*absolute*/) const {
        return false;
    }
    /// `multiply` of every column of x, into the columns of y and of `absolute`, whose places it
    /// fills; false where the factors took A's place.
    virtual bool multiplyColumns(const Matrix& x, Matrix& y, Matrix& absolute) const;
    /// Changes whenever A is zeroed or laid out anew, and is never the same for two systems.
    /// Whoever keeps a matrix over several steps can tell from it that the matrix is still there.
    long getMatrixStamp() const { return matrixStamp; }

    void zeroB() { B.Zero(); }
    int addB(const Vector& v, const ID& id, double fact = 1.0);
    virtual int setB(const Vector& v, double fact = 1.0);
    const Vector& getB() const { return B; }
    double normRHS() const { return B.Norm(); }

    /// Factors A unless that has been done since it was assembled, and solves for x.
    int solve();
    /// `solve` for the right-hand side x, which its solution replaces. b and x stay as they are.
    int solveInPlace(Vector& x);
    /// Factors A in the same way, and judges it by the growth of a solution for a load that stirs
    /// every unknown: 0 where it grew no more than a matrix regular beyond round-off allows, or
    /// where the growth is not judged; negative, after the solver's message, otherwise. b and x
    /// stay as they are. It serves a caller whose own loads may miss a singular mode, as a
    /// gradient's miss the mechanism of a model that has yielded, which strains nothing that they
    /// load.
    int judgeRegularity();
    /// Judges the last solution by the stiffness that round-off ate in A beside a far stiffer one,
    /// which no pivot shows where the stiff part is eliminated first: -2, after a message naming
    /// the unknown, where the solution moves it so much that its work x·b has lost three digits
    /// by it. It serves a caller that takes the solution as it stands; one that forms the next
    /// unbalance from the elements' own forces takes that error out.
    int judgeLostStiffness();
    /// Factors A in the same way, and solves for several right-hand sides at once: the columns of
    /// `vectors`, which their solutions replace. b and x stay as they are.
    int solve(Matrix& vectors);
    /// Says that A, as it is assembled now, is to be solved for many right-hand sides in turn, so
    /// that the solver may prepare its factors for that. Holds until A is zeroed or laid out anew.
    void expectManySolutions() { manySolutions = true; }
    /// Says that A, as it is assembled now, is to take a pivot that keeps only round-off of its
    /// diagonal, and that its solutions are not judged by their growth (an exactly zero pivot is
    /// still refused). Holds until A is zeroed or laid out anew. Two callers need that:
    /// - the operator of a shift-invert eigen iteration: at a shift on a mode, as the rigid-body
    ///   modes of a free model are at 0, the operator is singular, and the round-off pivot is what
    ///   steers the iteration to that mode. Not so in a symmetric storage whose diagonal has a
    ///   zero, as a Lagrange multiplier's: its factorisation keeps the equations in their order,
    ///   and where the multipliers come after the unknowns that they hold, a pivot of round-off is
    ///   that of the unknowns that nothing else holds, whose factors carry nothing but round-off
    ///   into the multipliers' rows, while the matrix is regular. There the pivot is refused and
    ///   the solutions judged, as in any solution;
    /// - a scheme that borders A with a constraint: where the tangent alone is singular, as at the
    ///   plateau of a mechanism, the bordered system may be regular, and the scheme judges the
    ///   increment that it combines from several solutions instead.
    /// With `raised`, the factorisation raises each pivot of round-off, zero too, to
    /// `pivotRoundOff` of its diagonal, as a scheme that borders A needs: its constraint makes the
    /// system regular at a zero pivot as well, and it sums solutions that grow as 1 over the pivot.
    void takeRoundOffPivots(bool raised = false) {
        roundOffPivotsTaken = true;
        roundOffPivotsRaised = raised;
    }
    double getDeterminant() const { return theSolver ? theSolver->getDeterminant() : 0.0; }
    /// Whether A as it is assembled now is factored, its factors regular, no pivot of them
    /// round-off.
    bool holdsFactors() const {
        return factored && factorResult >= 0 && theSolver &&
               theSolver->getSingularity() == Singularity::None;
    }
    /// x = A⁻¹·x by those factors, unjudged; false where A holds none.
    bool solveByFactors(Vector& x);
    /// The solver's `symmetricPivots` of A as it is assembled now; false where A has not been
    /// factored since, or its factorisation failed.
    bool symmetricPivots(std::vector<double>& pivots) const {
        return factored && factorResult >= 0 && theSolver && theSolver->symmetricPivots(pivots);
    }
    /// How much x grew as a solution of A·x = b, as the solver judges it, with the diagonal of A
    /// that was last factored.
    LinearSOESolver::Growth growthOf(const Vector& b, const Vector& x) const {
        return LinearSOESolver::growthOf(b, x, diagonal);
    }
    /// Whether a solution that grew so much keeps digits.
    bool keepsDigits(double growth) const {
        return !theSolver || growth <= theSolver->largestGrowth();
    }
    /// |D|^½ for an equation, with D the diagonal of A that was last factored; 0 where it is not
    /// known.
    double scaleOf(int equation) const {
        return equation >= 0 && static_cast<std::size_t>(equation) < diagonal.size()
                   ? std::sqrt(std::abs(diagonal[equation]))
                   : 0.0;
    }
    /// D for an equation, with D the diagonal of A that was last factored; 0 where it is not known.
    double diagonalOf(int equation) const {
        return equation >= 0 && static_cast<std::size_t>(equation) < diagonal.size()
                   ? diagonal[equation]
                   : 0.0;
    }
    const Vector& getX() const { return X; }
    void setX(const Vector& x);
    void setX(int loc, double value);

    int transfer(Transfer&) override { return 0; }

protected:
    /// Where the messages of the storages differ, after or before the name of the class.
    struct Texts {
        const char* addA = "::addA()\t- Matrix and ID not of similar sizes\n";
        const char* addB = "::addB()\t- Vector and ID not of similar sizes\n";
        const char* setSizeWarning = "WARNING:";
        const char* nameInAddColA = nullptr;
    };
    static const Texts sparseTexts;

    LinearSOE(int classTag, const Texts& texts) : MovableObject(classTag), texts(texts) {}

    /// Makes the zeroed storage of A.
    virtual void layOut(const Graph& graph) = 0;
    virtual void zeroStorage() = 0;
    /// Adds a square matrix of the size of `id`.
    virtual void assemble(const Matrix& m, const ID& id, double fact) = 0;
    /// Where the first of `getStoredRows(col)` lies; the others follow it.
    virtual double* storedColumn(int /*col*/) { return nullptr; }
    /// Reads the diagonal of A, in equation order, before it is factored; a storage that cannot
    /// tell leaves it empty, and its solutions are not judged by their growth.
    virtual void readDiagonal(std::vector<double>& diagonal) { diagonal.clear(); }

    bool isEquation(int number) const { return number >= 0 && number < getNumEqn(); }

private:
    void forgetFactors();
    /// Factors A unless that is done; its result, or 0. Factors with a pivot near round-off are
    /// judged as `judgeRegularity` judges them.
    int prepareFactors();
    /// Before a solution of `columns` right-hand sides of `rows` rows: 1 where the factors are
    /// ready for it, else what the solution returns, after a message where the rows are not the
    /// equations.
    int readyToSolve(int rows, int columns);
    /// Judges the factors by the growth of a solution for a load that stirs every unknown.
    int judgeStirred();

    Texts texts;
    std::unique_ptr<LinearSOESolver> theSolver;
    Vector B;
    Vector X;
    Vector solutionWork; ///< of `solveByFactors`
    bool factored = false;
    bool manySolutions = false;
    bool roundOffPivotsTaken = false;
    bool roundOffPivotsRaised = false;
    int factorResult = 0; ///< A failed factorisation spoils A, so it fails every later solution.
    std::vector<double> diagonal; ///< of A as it was assembled, in equation order
    /// The smallest share of each diagonal of A as it was assembled, which tells a stiffness that
    /// round-off ate beside a stiffer one: no pivot shows it where the stiff part is eliminated
    /// first.
    SmallestShares smallestShares;
    long matrixStamp = 0;
};

} // namespace velmora
