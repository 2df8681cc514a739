#pragma once

#include "analysis/equations/LinearSOESolver.h"
#include "core/Vector.h"

#include <memory>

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
    /// Whether the storage keeps only the upper triangle, and so takes A as symmetric.
    virtual bool isSymmetric() const { return false; }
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
    /// Factors A in the same way, and solves for several right-hand sides at once: the columns of
    /// `vectors`, which their solutions replace. b and x stay as they are.
    int solve(Matrix& vectors);
    /// Says that A, as it is assembled now, is to be solved for many right-hand sides in turn, so
    /// that the solver may prepare its factors for that. Holds until A is zeroed or laid out anew.
    void expectManySolutions() { manySolutions = true; }
    /// Says that A, as it is assembled now, is the operator of a shift-invert eigen iteration, so
    /// that its factorisation takes a pivot that keeps only round-off of its diagonal: at a shift
    /// on a mode, as the rigid-body modes of a free model are at 0, the operator is singular, and
    /// the round-off pivot is what steers the iteration to that mode. An exactly zero pivot is
    /// still refused. Holds until A is zeroed or laid out anew.
    void takeRoundOffPivots() { roundOffPivotsTaken = true; }
    double getDeterminant() const { return theSolver ? theSolver->getDeterminant() : 0.0; }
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

    bool isEquation(int number) const { return number >= 0 && number < getNumEqn(); }

private:
    void forgetFactors();
    /// Factors A unless that is done; its result, or 0.
    int prepareFactors();

    Texts texts;
    std::unique_ptr<LinearSOESolver> theSolver;
    Vector B;
    Vector X;
    bool factored = false;
    bool manySolutions = false;
    bool roundOffPivotsTaken = false;
    int factorResult = 0; ///< A failed factorisation spoils A, so it fails every later solution.
    long matrixStamp = 0;
};

} // namespace velmora
