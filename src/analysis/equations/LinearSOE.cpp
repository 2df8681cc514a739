/*
 * Holds the right-hand side, the solution and the state of the factors of a linear system, and
 * drives its solver. Assembly adds to the matrix and to `smallestShares`; the first solution
 * afterwards factors through `prepareFactors`, and later ones reuse the factors or the recorded
 * failure until `zeroA` or `setSize` forgets them. Unless round-off pivots are taken, the main
 * solving routes then compare the solution with its load, both scaled by the diagonal read before
 * factoring, to refuse a matrix that is singular to within round-off.
 */
#include "analysis/equations/LinearSOE.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/graph/Graph.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace velmora {

constinit const LinearSOE::Texts LinearSOE::sparseTexts = {
    .addA = "::addA()  - Matrix and ID not of similar sizes\n",
    .addB = "::addB()  - Vector and ID not of similar sizes\n",
};

// The new solver, which must not be null, is bound and sized before the old one is let go. On
// failure nothing has been moved, so the caller still owns the new solver and the old one stays in
// place. Where A was factored already, solutions fail after the change until `zeroA` or `setSize`
// is called.
int LinearSOE::setSolver(std::unique_ptr<LinearSOESolver>&& newSolver) {
    if (newSolver->setLinearSOE(*this) < 0 || (getNumEqn() > 0 && newSolver->setSize() < 0))
        return fail(-1, "WARNING:", getClassType(),
                    "::setSolver :", "the new solver could not setSeize() - staying with old\n");
    theSolver = std::move(newSolver);
    // A may hold the old solver's factors, which the new one cannot read.
    if (factored)
        factorResult = -1;
    return 0;
}

int LinearSOE::setSize(const Graph& graph) {
    // Until the storage stands, there are no equations.
    B = X = Vector();
    forgetFactors();
    // The vertices must be numbered from 0 without a gap, as each number is an equation. A gap
    // returns before `layOut`, with B and X left empty.
    const int size = graph.getNumVertex();
    for (int equation = 0; equation < size; ++equation)
        if (!graph.getVertex(equation))
            return fail(-1, "WARNING:", getClassType(), "::setSize : vertex ", equation,
                        " not in graph! - size set to 0\n");
    layOut(graph);
    B = X = Vector(size);
    smallestShares.reset(size);

    // Having no solver yet is no failure: `setSolver` sizes the one that comes later.
    const int result = theSolver && size > 0 ? theSolver->setSize() : 0;
    if (result < 0)
        report(texts.setSizeWarning, getClassType(), "::setSize : solver failed setSize()\n");
    return result;
}

void LinearSOE::zeroA() {
    zeroStorage();
    // The shares belong to the matrix being cleared; kept, they would be judged against the
    // diagonal of the next one.
    smallestShares.reset(getNumEqn());
    forgetFactors();
}

void LinearSOE::forgetFactors() {
    // One counter serves all systems, so two matrices do not share a stamp even where they belong
    // to different systems.
    static long lastStamp = 0;
    matrixStamp = ++lastStamp;
    factored = false;
    // These requests hold for one matrix and must be made again after each `zeroA` or `setSize`.
    manySolutions = false;
    roundOffPivotsTaken = false;
    roundOffPivotsRaised = false;
}

int LinearSOE::addA(const Matrix& m, const ID& id, double fact) {
    if (fact == 0.0)
        return 0;
    if (id.Size() != m.noRows() || id.Size() != m.noCols())
        return fail(-1, getClassType(), texts.addA);
    assemble(m, id, fact);
    // Noted beside the assembled sum, which no longer shows how small a single contribution was;
    // `judgeLostStiffness` needs that to tell whether round-off ate one.
    smallestShares.addDiagonal(m, id, fact);
    return 0;
}

int LinearSOE::addColA(const Vector& colData, int col, double fact) {
    if (fact == 0.0)
        return 0;
    if (colData.Size() != getNumEqn())
        return fail(-1, texts.nameInAddColA ? texts.nameInAddColA : getClassType(),
                    "::addColA() - colData size not equal to n\n");
    if (!isEquation(col))
        return fail(-1, getClassType(), "::addColA() - col ", col, "outside range 0 to ",
                    getNumEqn(), "\n");
    double* column = storedColumn(col);
    if (!column)
        return -1;
    const auto [first, last] = getStoredRows(col);
    // The pointer stands at the first stored row: with rows 3 to 6 stored, row 5 lies at
    // `column[2]`. Entries of `colData` outside the stored rows are not added.
    for (int row = first; row < last; ++row)
        column[row - first] += fact * colData(row);
    if (first <= col && col < last)
        smallestShares.add(col, fact * colData(col));
    return 0;
}

int LinearSOE::addB(const Vector& v, const ID& id, double fact) {
    if (fact == 0.0)
        return 0;
    if (id.Size() != v.Size())
        return fail(-1, getClassType(), texts.addB);
    // Entries whose number is no equation are skipped without an error, and entries that share an
    // equation add up.
    for (int i = 0; i < id.Size(); ++i)
        if (isEquation(id(i)))
            B(id(i)) += fact * v(i);
    return 0;
}

// `y` and `absolute` must already have the shape of `x`, as the products are written straight into
// their columns. A failure stops at that column, with the earlier ones already written.
bool LinearSOE::multiplyColumns(const Matrix& x, Matrix& y, Matrix& absolute) const {
    const int n = x.noRows();
    // Each column is taken and written where it lies: `multiply` only reads x.
    for (int j = 0; j < x.noCols(); ++j) {
        Vector column, product, terms;
        if (n > 0) {
            column.setData(const_cast<double*>(x.column(j)), n);
            product.setData(y.column(j), n);
            terms.setData(absolute.column(j), n);
        }
        if (!multiply(column, product, terms))
            return false;
    }
    return true;
}

int LinearSOE::setB(const Vector& v, double fact) {
    if (fact == 0.0)
        return 0;
    if (v.Size() != getNumEqn())
        return fail(-1, "WARNING ", getClassType(), "::setB() - incomptable sizes ", getNumEqn(),
                    " and ", v.Size(), "\n");
    return B.addVector(0.0, v, fact);
}

// B stays as the load, and X is already overwritten when the growth is judged, so a negative
// result can leave a refused solution in X.
int LinearSOE::solve() {
    if (!theSolver)
        return -1;
    if (getNumEqn() == 0)
        return 0;
    if (const int result = prepareFactors(); result < 0)
        return result;
    const int result = theSolver->substitute(B, X);
    return result < 0 || roundOffPivotsTaken
               ? result
               : theSolver->judgeGrowth(getClassType(), B, X, diagonal);
}

int LinearSOE::solveInPlace(Vector& x) {
    if (const int ready = readyToSolve(x.Size(), 1); ready <= 0)
        return ready;
    if (roundOffPivotsTaken)
        return theSolver->substituteInPlace(x);
    // The substitution overwrites `x`, while the judgement still needs the load. The copy is
    // spared above, where nothing is judged.
    const Vector load = x;
    const int result = theSolver->substituteInPlace(x);
    return result < 0 ? result : theSolver->judgeGrowth(getClassType(), load, x, diagonal);
}

// Looks at the X and B of the last `solve()` and at the diagonal read when the matrix was
// factored, so it belongs after a solution.
int LinearSOE::judgeLostStiffness() {
    if (!theSolver || roundOffPivotsTaken)
        return 0;
    const std::optional<StiffnessRoundOff::Loss> loss =
        StiffnessRoundOff::lossInSolution(diagonal, smallestShares, X, B);
    return loss ? theSolver->refuseLostStiffness(getClassType(), loss->equation, loss->ratio) : 0;
}

// Judges the matrix without a load from the caller, leaving B and X untouched.
int LinearSOE::judgeRegularity() {
    if (!theSolver)
        return -1;
    const int n = getNumEqn();
    if (n == 0)
        return 0;
    if (const int result = prepareFactors(); result < 0)
        return result;
    return judgeStirred();
}

// `prepareFactors` calls this before it marks the matrix as factored, so it has to substitute
// through the solver directly; going through `solve` would start the factorisation again.
int LinearSOE::judgeStirred() {
    const int n = getNumEqn();
    if (roundOffPivotsTaken || diagonal.size() != static_cast<std::size_t>(n))
        return 0;
    // Entries of both signs and of sizes from 1/2 to 1 in the units of each unknown, which no mode
    // of a model is orthogonal to but by chance; the same at every call.
    std::minstd_rand draws;
    Vector load(n), solution(n);
    for (int i = 0; i < n; ++i) {
        const double draw = static_cast<double>(draws() - draws.min()) /
                            static_cast<double>(draws.max() - draws.min());
        // A draw of 0.2 becomes -0.7 and one of 0.8 stays 0.8. For a diagonal of 4 the first gives
        // a load of -1.4, which `growthOf` scales back to 0.7. An unknown with a zero diagonal
        // gets no load, which `growthOf` would otherwise take for a constraint's and judge
        // nothing.
        const double share = draw < 0.5 ? -0.5 - draw : draw;
        load(i) = share * std::sqrt(std::abs(diagonal[static_cast<std::size_t>(i)]));
    }
    if (const int result = theSolver->substitute(load, solution); result < 0)
        return result;
    return theSolver->judgeGrowth(getClassType(), load, solution, diagonal);
}

// Negative for an error, 0 where there is nothing to solve, and 1 once the factors are ready;
// callers return at once on 0 or less.
int LinearSOE::readyToSolve(int rows, int columns) {
    if (rows != getNumEqn())
        return fail(-1, "WARNING ", getClassType(), "::solve() - ", rows, " rows for ", getNumEqn(),
                    " equations\n");
    if (!theSolver)
        return -1;
    if (getNumEqn() == 0 || columns == 0)
        return 0;
    const int result = prepareFactors();
    return result < 0 ? result : 1;
}

int LinearSOE::solve(Matrix& vectors) {
    if (const int ready = readyToSolve(vectors.noRows(), vectors.noCols()); ready <= 0)
        return ready;
    if (roundOffPivotsTaken)
        return theSolver->substitute(vectors);
    // Each column is judged against its own right-hand side.
    Matrix loads = vectors;
    const int n = getNumEqn();
    // All columns are solved before the first is judged, so a refusal leaves solutions, not loads,
    // in `vectors`.
    if (const int result = theSolver->substitute(vectors); result < 0)
        return result;
    for (int j = 0; j < vectors.noCols(); ++j)
        if (const int result = theSolver->judgeGrowth(getClassType(), Vector(loads.column(j), n),
                                                      Vector(vectors.column(j), n), diagonal);
            result < 0)
            return result;
    return 0;
}

bool LinearSOE::solveByFactors(Vector& x) {
    if (!holdsFactors() || x.Size() != getNumEqn() || prepareFactors() < 0)
        return false;
    // Solved beside `x`, which therefore keeps its values where the substitution fails or gives
    // something not finite. The growth of this solution is not judged here.
    solutionWork.resize(x.Size());
    if (theSolver->substitute(x, solutionWork) < 0 || !solutionWork.isFinite())
        return false;
    x = solutionWork;
    return true;
}

// Factors once for each matrix and remembers the outcome, a failure too, so that repeated
// solutions of a singular system give the same result without another factorisation.
int LinearSOE::prepareFactors() {
    if (!factored) {
        // Has to come before `factor`, which may leave the factors where A was. The later
        // judgements scale by this diagonal of the unfactored matrix.
        readDiagonal(diagonal);
        // Beside a multiplier, a symmetric factorisation's pivot of round-off is no mode at the
        // shift (see `takeRoundOffPivots`).
        if (roundOffPivotsTaken && !roundOffPivotsRaised && isSymmetric() &&
            std::ranges::find(diagonal, 0.0) != diagonal.end())
            roundOffPivotsTaken = false;
        // Both settings are passed before each factorisation, so the solver does not carry over
        // those of an earlier matrix.
        theSolver->refuseRoundOffPivots(!roundOffPivotsTaken);
        theSolver->raiseRoundOffPivots(roundOffPivotsRaised);
        factorResult = theSolver->factor();
        // A load of its own, for one that the caller's may miss, as the vertical loads of a
        // column miss its sideways mechanism.
        if (factorResult >= 0 && theSolver->hasPivotsNearRoundOff())
            factorResult = judgeStirred();
        if (factorResult < 0)
            theSolver->nameZeroPivotMode(diagonal);
        factored = true;
    }
    if (factorResult < 0)
        return factorResult;
    // Stands outside the branch above, as many solutions may be announced after the matrix was
    // factored. Clearing the flag keeps the preparation to once a request.
    if (manySolutions) {
        theSolver->prepareForManySubstitutions();
        manySolutions = false;
    }
    return 0;
}

int LinearSOESolver::refuseRoundOffPivot(const char* solverName, int equation, double pivot,
                                         double diagonal) {
    noteSingular(equation, true);
    return failRoundOffPivot(solverName, equation, pivot, diagonal);
}

// For each pivot in doubt, solves for a unit load at its row; the entry at its column is then that
// of the inverse. Changing the matrix entry by d can make the matrix singular once d times this
// inverse entry reaches 1 in size. With round-off of 1e-10, an inverse entry of 1e9 gives 0.1 and
// passes, while 1e11 gives 10 and is refused.
int LinearSOESolver::refuseSingularRoundOff(const char* solverName, int n,
                                            std::span<const RoundOffPivot> pivots) {
    if (pivots.empty())
        return 0;
    // The columns of the identity at the pivots' rows, a few at a time.
    constexpr int perRound = 16;
    Matrix columns(n, std::min<int>(perRound, pivots.size()));
    for (std::size_t first = 0; first < pivots.size(); first += columns.noCols()) {
        const std::span<const RoundOffPivot> round =
            pivots.subspan(first, std::min<std::size_t>(columns.noCols(), pivots.size() - first));
        // The last round left its solutions here. Twenty pivots take a round of 16 and one of 4,
        // whose spare columns stay zero.
        columns.Zero();
        for (std::size_t j = 0; j < round.size(); ++j)
            columns(round[j].row, static_cast<int>(j)) = 1.0;
        if (const int result = substitute(columns); result < 0)
            return result;
        for (std::size_t j = 0; j < round.size(); ++j) {
            const auto& [row, column, pivot, eliminated, isPivot] = round[j];
            const double change = pivotRoundOff<double> * eliminated;
            // Not finite where the factors are not.
            if (!(change * std::abs(columns(column, static_cast<int>(j))) < 1.0)) {
                noteSingular(column, true);
                return fail(-2, "WARNING ", solverName, "::solve() - the ",
                            isPivot ? "pivot" : "diagonal", " of equation ", column, ", ", pivot,
                            ", keeps only round-off of the ", eliminated,
                            " that was eliminated into it\n");
            }
        }
    }
    return 0;
}

// Gives -2, the same code as the other refusals of a singular matrix by the solver here.
int failRoundOffPivot(const char* solverName, int equation, double pivot, double diagonal) {
    return fail(-2, "WARNING ", solverName, "::solve() - the pivot of equation ", equation, ", ",
                pivot, ", keeps only round-off of its diagonal ", diagonal, "\n");
}

// Measures the load as |b|/√k and the response as |x|·√k, with k the size of the diagonal, so that
// unknowns of different units compare. For k = 4, b = 2 and x = 0.5 both are 1, and so is the
// growth. Where the sizes differ or a load acts on a zero diagonal, nothing is measured.
LinearSOESolver::Growth LinearSOESolver::growthOf(const Vector& b, const Vector& x,
                                                  std::span<const double> diagonal) {
    Growth growth;
    if (diagonal.size() != static_cast<std::size_t>(x.Size()))
        return growth;
    double largestLoad = 0.0, largestResponse = 0.0;
    for (std::size_t i = 0; i < diagonal.size(); ++i) {
        const double scale = std::sqrt(std::abs(diagonal[i]));
        // What a constraint imposes drives the solution as much as a load, in other units.
        if (scale == 0.0 && b(i) != 0.0)
            return {};
        if (scale == 0.0)
            continue;
        largestLoad = std::max(largestLoad, std::abs(b(i)) / scale);
        if (const double response = std::abs(x(i)) * scale; response > largestResponse) {
            largestResponse = response;
            growth.equation = static_cast<int>(i);
        }
    }
    // A response without any load gives infinity here, which `judgeGrowth` passes over as not
    // finite.
    if (largestResponse > 0.0)
        growth.times = largestResponse / largestLoad;
    return growth;
}

int LinearSOESolver::judgeGrowth(const char* systemName, const Vector& b, const Vector& x,
                                 std::span<const double> diagonal) {
    const Growth found = growthOf(b, x, diagonal);
    // A solution that is not finite is left to its caller, which says so.
    if (found.times <= largestGrowth() || !std::isfinite(found.times) || !x.isFinite())
        return 0;
    // Kept with the equation, so that both can still be read after the refusal.
    growth = found.times;
    noteSingular(found.equation, Singularity::Growth);
    return fail(-2, "WARNING ", systemName, "::solve() - the solution at equation ", found.equation,
                " is ", growth,
                " times the load, more than a matrix that is regular beyond round-off gives\n");
}

int LinearSOESolver::refuseLostStiffness(const char* systemName, int equation, double ratio) {
    growth = ratio;
    noteSingular(equation, Singularity::LostStiffness);
    report("WARNING ", systemName, "::solve() - the solution moves equation ", equation,
           ", at which round-off has eaten a stiffness");
    reportBeside(ratio);
    // Ends the line that the reports above began, and supplies the result.
    return fail(-2, "\n");
}

// After a zero pivot, the equation where elimination stopped need not be the one that moves. This
// names instead the one that moves most in the mode, scaled by the root of its diagonal: a move of
// 0.2 at a diagonal of 100 counts 2 and outweighs a move of 1 at a diagonal of 1. Without a usable
// mode the pivot's equation stays.
void LinearSOESolver::nameZeroPivotMode(std::span<const double> diagonal) {
    if (singularity != Singularity::ZeroPivot || singularEquation < 0)
        return;
    Vector mode;
    if (!zeroPivotMode(mode) || diagonal.size() != static_cast<std::size_t>(mode.Size()) ||
        !mode.isFinite())
        return;
    double largest = 0.0;
    int equation = -1;
    for (std::size_t i = 0; i < diagonal.size(); ++i)
        if (const double move = std::sqrt(std::abs(diagonal[i])) * std::abs(mode(i));
            move > largest) {
            largest = move;
            equation = static_cast<int>(i);
        }
    if (equation >= 0 && std::isfinite(largest))
        singularEquation = equation;
}

int LinearSOESolver::substituteInPlace(Vector& x) {
    // The load needs a place of its own, as `substitute` would otherwise read and write the same
    // vector.
    rightHandSide = x;
    return substitute(rightHandSide, x);
}

// Solves column by column through a work vector, each solution replacing its load once it is
// complete. A failure leaves the earlier columns solved and the rest as they were.
int LinearSOESolver::substitute(Matrix& vectors) {
    solution.resize(vectors.noRows());
    for (int j = 0; j < vectors.noCols(); ++j) {
        const Vector column(vectors.column(j), vectors.noRows());
        if (const int result = substitute(column, solution); result < 0)
            return result;
        std::copy(solution.begin(), solution.end(), vectors.column(j));
    }
    return 0;
}

// A vector of another size is ignored without a report, and X keeps its values.
void LinearSOE::setX(const Vector& x) {
    if (x.Size() == getNumEqn())
        X = x;
}

// Likewise, a `loc` that is no equation changes nothing.
void LinearSOE::setX(int loc, double value) {
    if (isEquation(loc))
        X(loc) = value;
}

} // namespace velmora
