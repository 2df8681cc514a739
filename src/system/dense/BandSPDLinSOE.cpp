/*
 * Factors a symmetric positive definite band matrix with LAPACK's Cholesky routine and, where that
 * stops, factors it again as Uᵀ·D·U in a loop of its own that can name, refuse or raise the pivot.
 * Both leave their factors in the upper band of `A`, but in different forms. `holdsPivots` tells
 * which form is there, and `substitute` and `symmetricPivots` choose their arithmetic by it, so
 * they have to follow `factor`.
 */
#include "system/dense/BandSPDLinSOE.h"

#include "core/channel/Transfer.h"
#include "core/graph/Graph.h"
#include "core/numeric/Lapack.h"

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

// The result is negative for either sign of `info`: 4 and -4 both give -4.
int resultOf(int info) {
    return info == 0 ? 0
                     : fail(-std::abs(info), "WARNING BandSPDLinLapackSolver::solve() - the LAPACK",
                            " routines returned ", info, "\n");
}

} // namespace

BandSPDLinSOE::BandSPDLinSOE() : ColumnSOE(classTag, {.nameInAddColA = "BanSPDLinSOE"}) {
    setSolver(std::make_unique<BandSPDLinLapackSolver>());
}

int BandSPDLinSOE::transfer(Transfer& io) {
    return io.fail(-1, "BandSPDLinSOE::sendSelf() - not implemented\n",
                   "BandSPDLinSOE::recvSelf( - not implemented\n");
}

// `halfBand` counts the diagonal as well, and is the leading dimension of the storage; LAPACK's
// `kd` is one less. With 2 diagonals above the main one, `halfBand` is 3 and `kd` is 2.
void BandSPDLinSOE::layOut(const Graph& graph) {
    halfBand = Bandwidths(graph).numSuperD + 1;
    A.layOutBand(graph.getNumVertex(), 0, halfBand - 1, halfBand);
}

int BandSPDLinLapackSolver::setSize() {
    diagonal.resize(theSOE->getNumEqn());
    return 0;
}

int BandSPDLinLapackSolver::factor() {
    const int n = theSOE->getNumEqn(), kd = theSOE->halfBand - 1;
    int info = 0;
    // The factorisation overwrites the diagonal, and the round-off tests need it as it was
    // assembled.
    for (int i = 0; i < n; ++i)
        diagonal[i] = *theSOE->A.at(i, i);
    // `dpbtrf_` leaves a partly factored band when it stops, so the second factorisation needs
    // this copy to start from.
    band.assign(theSOE->A.data(), theSOE->A.data() + std::size_t(n) * theSOE->halfBand);
    holdsPivots = false;
    dpbtrf_("U", &n, &kd, theSOE->A.data(), &theSOE->halfBand, &info);
    if (info > 0) {
        // LAPACK tells only where it stopped: the factors anew say what the pivot there is.
        std::copy(band.begin(), band.end(), theSOE->A.data());
        return factorWithPivots() ? 0 : -2;
    }
    noteFactorisation(info);
    if (info != 0)
        return resultOf(info);
    // A·x = b with A = Uᵀ·U: the pivot of L·D·Lᵀ is the square of U's diagonal.
    for (int i = 0; i < n && refusesRoundOff(); ++i)
        if (const double root = *theSOE->A.at(i, i); keepsOnlyRoundOff(root * root, diagonal[i]))
            return refuseRoundOffPivot("BandSPDLinLapackSolver", i, root * root, diagonal[i]);
    return 0;
}

// U has a unit diagonal that is not stored: the pivots are kept as inverses in `invD`, and the
// diagonal of `A` stays as assembled. For the rows (4, 2) and (2, 3), the first pivot is 4, U's
// entry is 2/4 = 0.5, and the second pivot is 3 - 0.5·2 = 2.
bool BandSPDLinLapackSolver::factorWithPivots() {
    const int n = theSOE->getNumEqn(), kd = theSOE->halfBand - 1;
    ColumnStorage<double>& A = theSOE->A;
    invD.assign(n, 0.0);
    for (int j = 0; j < n; ++j) {
        // The first row of column j within the band: for j = 5 and `kd` = 2 it is 3. Its entry has
        // no earlier product to lose, so the loop starts a row below.
        const int top = std::max(j - kd, 0);
        // Column j of D·U, from the columns of U before it.
        for (int i = top + 1; i < j; ++i) {
            double sum = *A.at(i, j);
            for (int k = std::max(top, i - kd); k < i; ++k)
                sum -= *A.at(k, i) * *A.at(k, j);
            *A.at(i, j) = sum;
        }
        double pivot = *A.at(j, j);
        for (int i = top; i < j; ++i) {
            // The entry is still that of D·U here; the pivot needs it both before and after the
            // division by D.
            const double scaled = *A.at(i, j);
            *A.at(i, j) = scaled * invD[i];
            pivot -= *A.at(i, j) * scaled;
        }
        // A step that takes pivots of round-off takes, as the profile systems do, a tangent that
        // is no longer definite, and judges what it solves by its growth.
        const bool roundOff = keepsOnlyRoundOff(pivot, diagonal[j]) && diagonal[j] != 0.0;
        // While raising, negative pivots are accepted as well. A zero pivot on a zero diagonal
        // still goes to the refusal, which keeps it out of the division below.
        if (raisesRoundOffPivots() && (roundOff || pivot != 0.0))
            pivot = raisedPivot(pivot, diagonal[j]);
        else if (pivot <= 0.0 || (roundOff && refusesRoundOff())) {
            refusePivot(j, pivot);
            return false;
        }
        invD[j] = 1.0 / pivot;
    }
    // This is set only after the last column, so a refused pivot leaves it false.
    holdsPivots = true;
    noteSingular(-1);
    return true;
}

int BandSPDLinLapackSolver::refusePivot(int equation, double pivot) {
    if (keepsOnlyRoundOff(pivot, diagonal[equation]) && diagonal[equation] != 0.0)
        return refuseRoundOffPivot("BandSPDLinLapackSolver", equation, pivot, diagonal[equation]);
    noteSingular(equation);
    return fail(-2, "WARNING BandSPDLinLapackSolver::solve() - the pivot of equation ", equation,
                ", ", pivot, ", is not positive\n");
}

// Both forms give the same D: a Cholesky root of 2 and an inverse pivot of 0.25 each stand for the
// pivot 4.
bool BandSPDLinLapackSolver::symmetricPivots(std::vector<double>& pivots) const {
    const int n = theSOE->getNumEqn();
    pivots.resize(n);
    for (int i = 0; i < n; ++i) {
        const double root = *std::as_const(theSOE->A).at(i, i);
        pivots[i] = holdsPivots ? 1.0 / invD[i] : root * root;
    }
    return true;
}

int BandSPDLinLapackSolver::substitute(const Vector& b, Vector& x) {
    const int n = b.Size(), kd = theSOE->halfBand - 1, nrhs = 1;
    int info = 0;
    x = b;
    if (!holdsPivots) {
        dpbtrs_("U", &n, &kd, &nrhs, theSOE->A.data(), &theSOE->halfBand, x.data(), &n, &info);
        return resultOf(info);
    }
    ColumnStorage<double>& A = theSOE->A;
    // The forward pass with Uᵀ, then D, then the backward pass with U. For the pivots 4 and 2, U's
    // entry 0.5 and b = (6, 5), the passes give (6, 2), (1.5, 1) and (1, 1).
    for (int i = 0; i < n; ++i) {
        for (int k = std::max(i - kd, 0); k < i; ++k)
            x(i) -= *A.at(k, i) * x(k);
    }
    for (int i = 0; i < n; ++i)
        x(i) *= invD[i];
    for (int i = n - 1; i >= 0; --i)
        for (int j = i + 1; j <= std::min(i + kd, n - 1); ++j)
            x(i) -= *A.at(i, j) * x(j);
    return 0;
}

} // namespace velmora
