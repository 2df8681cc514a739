#include "system/dense/FullGenLinSOE.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/graph/Graph.h"
#include "core/numeric/Lapack.h"
#include "system/DeterminantSign.h"

#include <numeric>

namespace velmora {
namespace {

int resultOf(int info) {
    return info == 0 ? 0
                     : fail(-std::abs(info), "WARNING FullGenLinLapackSolver::solve()",
                            " - lapack solver failed - ", info, " returned\n");
}

} // namespace

FullGenLinSOE::FullGenLinSOE() : ColumnSOE(classTag, {}) {
    setSolver(std::make_unique<FullGenLinLapackSolver>());
}

void FullGenLinSOE::layOut(const Graph& graph) {
    A.layOutFull(graph.getNumVertex());
    matA.setData(A.data(), A.size(), A.size());
}

int FullGenLinLapackSolver::setSize() {
    iPiv.resize(theSOE->getNumEqn());
    places.resize(theSOE->getNumEqn());
    return 0;
}

void FullGenLinLapackSolver::findPlaces(const double* LU) {
    const int n = places.size();
    const auto l = [&](int row, int column) {
        return LU[row + static_cast<std::size_t>(column) * n];
    };
    // The interchanges are applied to the whole of L: row k of P·A is row k of L times U.
    std::iota(places.rows.begin(), places.rows.end(), 0);
    for (int k = 0; k < n; ++k) {
        std::swap(places.rows[k], places.rows[iPiv[k] - 1]);
        places.columns[k] = k;
    }
    // What was eliminated into the entry of the row at place k in column j before it left.
    const auto eliminatedInto = [&](int k, int j) {
        double sum = 0.0;
        for (int m = 0; m < std::min(k, j); ++m)
            sum += std::abs(l(k, m)) * std::abs(l(m, j));
        return sum;
    };
    for (int k = 0; k < n; ++k) {
        places.eliminated[k] = std::abs(l(k, k)) + eliminatedInto(k, k);
        const int row = places.rows[k];
        const double diagonal = k <= row ? l(k, row) : l(k, row) * l(row, row);
        places.diagonals[row] = diagonal;
        places.eliminatedIntoDiagonals[row] = std::abs(diagonal) + eliminatedInto(k, row);
    }
}

int FullGenLinLapackSolver::factor() {
    const int n = theSOE->getNumEqn();
    int info = 0;
    equilibration.scaleWhereNeeded(theSOE->storage());
    double* LU = theSOE->storage().data();
    dgetrf_(&n, &n, LU, &n, iPiv.data(), &info);
    findPlaces(LU);
    const auto pivotAt = [&](int k) { return &LU[k * (n + 1)]; };
    // The rows are interchanged for the largest pivot, which bounds L by 1: a zero pivot leaves its
    // column of L zero, and the factors go on past it.
    if (info >= 0 && raisesRoundOffPivots() && places.raise(pivotAt))
        info = 0;
    noteFactorisation(info);
    zeroPivotPlace = info > 0 ? info - 1 : -1;
    DeterminantSign sign;
    sign.interchanges(iPiv);
    for (int i = 0; i < n; ++i)
        sign.pivot(LU[i * (n + 1)]);
    determinantSign = sign.value();
    pivotsNearRoundOff = info == 0 && places.nearRoundOff(pivotAt);
    if (info != 0)
        return resultOf(info);
    return refusesRoundOff() ? refuseSingularRoundOff("FullGenLinLapackSolver", n,
                                                      roundOff(places, pivotAt, equilibration))
                             : 0;
}

bool FullGenLinLapackSolver::zeroPivotMode(Vector& mode) {
    const int n = theSOE->getNumEqn(), one = 1;
    if (zeroPivotPlace < 0 || zeroPivotPlace >= n)
        return false;
    // The columns are not interchanged: the places are the unknowns.
    double* LU = theSOE->storage().data();
    const bool found = zeroPivotNullVector(
        zeroPivotPlace, n, [&](int k) { return LU + k * (n + 1); }, mode,
        [&](double* z) {
            dtrsv_("U", "N", "N", &n, LU, &n, z, &one);
            return true;
        });
    return found;
}

int FullGenLinLapackSolver::substitute(const Vector& b, Vector& x) {
    const int n = b.Size(), nrhs = 1;
    int info = 0;
    x = b;
    equilibration.scaleLoads(x.data(), nrhs);
    dgetrs_("N", &n, &nrhs, theSOE->storage().data(), &n, iPiv.data(), x.data(), &n, &info);
    return resultOf(info);
}

int FullGenLinLapackSolver::substitute(Matrix& vectors) {
    const int n = vectors.noRows(), nrhs = vectors.noCols();
    int info = 0;
    equilibration.scaleLoads(vectors.data(), nrhs);
    dgetrs_("N", &n, &nrhs, theSOE->storage().data(), &n, iPiv.data(), vectors.data(), &n, &info);
    return resultOf(info);
}

} // namespace velmora
