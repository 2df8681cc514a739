/*
 * Eliminates the first equations of a skyline system in place and recovers their solution once the
 * rest is known. Condensing the matrix leaves the factors and the coupling block in the system's
 * storage, which condensing the right-hand side and the final recovery both read. The order is
 * therefore condenseA, condenseRHS, setComputedxExt, solveXint, with the condensed matrix and load
 * fetched after the second step. The internal equations must be numbered first, from 0 to numInt -
 * 1.
 */
#include "system/profile/ProfileSPDLinSubstrSolver.h"

#include "core/channel/Transfer.h"
#include "system/Kernels.h"

namespace velmora {
namespace {

constexpr const char* noProduct =
    "ProfileSPDLinSubstrSolver::computeCondensedMatVect() - not implemented yet\n";

} // namespace

int ProfileSPDLinSubstrSolver::condenseA(int numInt) {
    if (!theSOE)
        return -1;
    // Condensing the same matrix twice would spoil it.
    if (isCondensed())
        return numInt == numInternal ? 0 : -1;
    const int n = theSOE->getNumEqn();
    // Equality passes: every equation is then internal and no external block remains.
    if (numInt < 0 || numInt > n)
        return fail(-1, "ProfileSPDLinDirectSolver::factor:  - n ", numInt,
                    " greater than size of system", n, "\n");
    numInternal = numInt;
    if (numInt == 0)
        return 0;

    // Internal pivots must all be positive here, stricter than the base solver, which asks it of
    // the first alone.
    if (const int result = factors.factor(numInt, Factors::Pivots::Positive); result < 0)
        return result;
    work.resize(numInt);
    // Columns go in ascending order, since each one uses the reduced coupling entries of those
    // before it.
    for (int column = numInt; column < n; ++column)
        condenseColumn(column);
    // Set only after every column is reduced, so a failed factorisation is not taken for a
    // condensed matrix.
    condensedStamp = theSOE->getMatrixStamp();
    report("ProfileSPDLinSubstrSolver::condenseA  numDOF: ", n, "  numInt: ", numInt,
           "  numExt: ", n - numInt, "\n");
    return 0;
}

// Turns the column's internal part into L⁻¹·K_ie, then subtracts its products with the columns up
// to itself from the external part. For the matrix [4 2; 2 3] with one internal equation, work(0)
// = 2 / 4 = 0.5 and the external entry becomes 3 - 2·0.5 = 2.
void ProfileSPDLinSubstrSolver::condenseColumn(int column) {
    ColumnStorage<double>& A = theSOE->storage();
    const int top = A.run(column).first;
    factors.reduceColumn(column, numInternal);
    for (int k = top; k < numInternal; ++k)
        work(k) = *A.at(k, column) * factors.inversePivot(k);
    // The product starts at the lower of the two column tops, as entries above either are zero:
    // with tops 2 and 3 and five internal equations it covers rows 3 and 4.
    for (int j = std::max(top, numInternal); j <= column; ++j)
        if (const int first = std::max(top, A.run(j).first); first < numInternal)
            *A.at(j, column) -= dotProduct(A.at(first, j), &work(first), numInternal - first);
}

int ProfileSPDLinSubstrSolver::condenseRHS(int numInt) {
    if (!theSOE)
        return -1;
    if (!isCondensed())
        if (const int result = condenseA(numInt); result < 0)
            return fail(result, "ProfileSPDLinSubstrSolver::condenseRHS() - failed to condenseA\n");
    if (numInt != numInternal)
        return fail(-1, "ProfileSPDLinSubstrSolver::condenseRHS() - numInt ", numInt,
                    "does not agree with condensedA numInt ", numInternal, "\n");

    ColumnStorage<double>& A = theSOE->storage();
    // Works on a copy, so the system's own right-hand side stays as assembled.
    reducedB = theSOE->getB();
    factors.reduceAndScale(reducedB.data(), numInt);
    // With b = (4, 5) in the example above, the internal entry becomes 4 / 4 = 1 and the external
    // one 5 - 2·1 = 3.
    for (int i = numInt; i < A.size(); ++i)
        if (const int top = A.run(i).first; top < numInt)
            reducedB(i) -= dotProduct(A.at(top, i), &reducedB(top), numInt - top);
    return 0;
}

int ProfileSPDLinSubstrSolver::computeCondensedMatVect(int, const Vector&) {
    return fail(-1, noProduct);
}

const Vector& ProfileSPDLinSubstrSolver::getCondensedMatVect() {
    fatalError(noProduct);
}

const Matrix& ProfileSPDLinSubstrSolver::getCondensedA() {
    if (numExternal() <= 0)
        fatalError("ProfileSPDLinSubstrSolver::getCondensedA- ran out of memory for matSize ",
                   numExternal(), " \n");
    ColumnStorage<double>& A = theSOE->storage();
    condensedA.resize(numExternal(), numExternal());
    condensedA.Zero();
    // Only the upper triangle within the skyline is stored; each entry is mirrored, and those
    // above a column's top keep the zero set before.
    for (int i = numInternal; i < A.size(); ++i)
        for (int j = std::max(A.run(i).first, numInternal); j <= i; ++j)
            condensedA(j - numInternal, i - numInternal) =
                condensedA(i - numInternal, j - numInternal) = *A.at(j, i);
    return condensedA;
}

const Vector& ProfileSPDLinSubstrSolver::getCondensedRHS() {
    if (numExternal() <= 0)
        fatalError("ProfileSPDLinSubstrSolver::getCondensedRHS- ran out of memory for vector Size ",
                   numExternal(), " \n");
    reducedB.resize(theSOE->getNumEqn());
    condensedRHS.resize(numExternal());
    condensedRHS.Extract(reducedB, numInternal);
    return condensedRHS;
}

int ProfileSPDLinSubstrSolver::setComputedxExt(const Vector& xExt) {
    if (xExt.Size() != numExternal())
        return fail(-1, "ProfileSPDLinSubstrSolver::setComputedxExt() : - size mismatch ",
                    xExt.Size(), " and ", numExternal(), "\n");
    // The external values go into the system's solution, from which solveXint reads them.
    for (int k = 0; k < xExt.Size(); ++k)
        theSOE->setX(numInternal + k, xExt(k));
    return 0;
}

int ProfileSPDLinSubstrSolver::solveXint() {
    // x_i = L⁻ᵀ·(D⁻¹·L⁻¹·b_i - D⁻¹·L⁻¹·K_ie·x_e)
    ColumnStorage<double>& A = theSOE->storage();
    reducedB.resize(A.size());
    work.Zero();
    // Gathers -L⁻¹·K_ie·x_e; D⁻¹ is applied in the next loop, because reducedB already carries it.
    // In the example x_e = 3 / 2 = 1.5, so work(0) = -3 and x_i = 1 - 3·0.25 = 0.25.
    for (int i = numInternal; i < A.size(); ++i)
        if (const int top = A.run(i).first; top < numInternal)
            subtractMultiple(&work(top), theSOE->getX()(i), A.at(top, i), numInternal - top);
    for (int i = 0; i < numInternal; ++i)
        work(i) = reducedB(i) + work(i) * factors.inversePivot(i);
    factors.backSubstitute(work.data(), numInternal);
    for (int i = 0; i < numInternal; ++i)
        theSOE->setX(i, work(i));
    return 0;
}

int ProfileSPDLinSubstrSolver::transfer(Transfer& io) {
    if (io.sending() && theSOE && theSOE->getNumEqn() > 0)
        report("ProfileSPDLinSubstrSolver::sendSelf - does not send itself YET\n");
    return 0;
}

} // namespace velmora
