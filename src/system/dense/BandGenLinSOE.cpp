#include "system/dense/BandGenLinSOE.h"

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
                     : fail(-std::abs(info), "WARNING BandGenLinLapackSolver::solve() -",
                            "LAPACK routine returned ", info, "\n");
}

} // namespace

BandGenLinSOE::BandGenLinSOE() : ColumnSOE(classTag, {}) {
    setSolver(std::make_unique<BandGenLinLapackSolver>());
}

void BandGenLinSOE::layOut(const Graph& graph) {
    const Bandwidths band(graph);
    numSubD = band.numSubD;
    numSuperD = band.numSuperD;
    ldA = 2 * numSubD + numSuperD + 1;
    A.layOutBand(graph.getNumVertex(), numSubD, numSuperD, ldA);
}

int BandGenLinLapackSolver::setSize() {
    const int n = theSOE->getNumEqn();
    iPiv.resize(n);
    places.resize(n);
    placeOf.resize(n);
    placeNow.resize(n);
    return 0;
}

void BandGenLinLapackSolver::findPlaces(const double* LU) {
    const int n = places.size(), numSubD = theSOE->numSubD, ldA = theSOE->ldA;
    // U has numSubD + numSuperD diagonals above its own, which is that row of the band storage;
    // the multipliers of each step lie below it, for the rows in the places that they held then:
    // L is the product of the steps, and a later interchange does not reach them.
    const int diagonal = numSubD + theSOE->numSuperD;
    const auto entry = [&](int row, int column) {
        return LU[diagonal + row - column + static_cast<std::size_t>(column) * ldA];
    };
    // Where each row ends, and then, step after step, what each step takes from the rows below
    // its pivot in the column of their pivot and in that of their diagonal.
    std::vector<int>& rowAt = places.rows;
    const auto interchange = [&](int k) {
        std::swap(rowAt[k], rowAt[iPiv[k] - 1]);
        placeNow[rowAt[k]] = k;
        placeNow[rowAt[iPiv[k] - 1]] = iPiv[k] - 1;
    };
    std::iota(rowAt.begin(), rowAt.end(), 0);
    std::iota(placeNow.begin(), placeNow.end(), 0);
    for (int k = 0; k < n; ++k) {
        interchange(k);
        placeOf[rowAt[k]] = k;
    }
    std::iota(rowAt.begin(), rowAt.end(), 0);
    std::iota(placeNow.begin(), placeNow.end(), 0);
    for (int k = 0; k < n; ++k) {
        places.columns[k] = k;
        places.eliminated[k] = std::abs(entry(k, k));
        places.eliminatedIntoDiagonals[k] = 0.0;
    }
    for (int j = 0; j < n; ++j) {
        interchange(j);
        if (placeOf[j] > j)
            places.diagonals[j] = entry(placeNow[j], j) * entry(j, j);
        for (int k = j + 1; k < std::min(j + numSubD + 1, n); ++k) {
            const double multiplier = std::abs(entry(k, j));
            if (multiplier == 0.0)
                continue;
            const int row = rowAt[k], place = placeOf[row];
            if (place - j <= diagonal)
                places.eliminated[place] += multiplier * std::abs(entry(j, place));
            if (row > j && row - j <= diagonal)
                places.eliminatedIntoDiagonals[row] += multiplier * std::abs(entry(j, row));
        }
    }
    for (int row = 0; row < n; ++row) {
        if (placeOf[row] <= row)
            places.diagonals[row] = entry(placeOf[row], row);
        places.eliminatedIntoDiagonals[row] += std::abs(places.diagonals[row]);
    }
}

int BandGenLinLapackSolver::factor() {
    const int n = theSOE->getNumEqn();
    int info = 0;
    equilibration.scaleWhereNeeded(theSOE->A);
    double* LU = theSOE->A.data();
    dgbtrf_(&n, &n, &theSOE->numSubD, &theSOE->numSuperD, LU, &theSOE->ldA, iPiv.data(), &info);
    findPlaces(LU);
    const auto pivotAt = [&](int k) { return theSOE->A.at(k, k); };
    // As for the full matrix, the row interchanges bound L by 1, and the factors go on past a zero.
    if (info >= 0 && raisesRoundOffPivots() && places.raise(pivotAt))
        info = 0;
    noteFactorisation(info);
    zeroPivotPlace = info > 0 ? info - 1 : -1;
    DeterminantSign sign;
    sign.interchanges(iPiv);
    for (int i = 0; i < n; ++i)
        sign.pivot(*pivotAt(i));
    determinantSign = sign.value();
    pivotsNearRoundOff = info == 0 && places.nearRoundOff(pivotAt);
    if (info != 0)
        return resultOf(info);
    return refusesRoundOff() ? refuseSingularRoundOff("BandGenLinLapackSolver", n,
                                                      roundOff(places, pivotAt, equilibration))
                             : 0;
}

bool BandGenLinLapackSolver::zeroPivotMode(Vector& mode) {
    const int n = theSOE->getNumEqn(), one = 1;
    if (zeroPivotPlace < 0 || zeroPivotPlace >= n)
        return false;
    // As for the full matrix, U having numSubD + numSuperD diagonals above its own.
    const int aboveDiagonal = theSOE->numSubD + theSOE->numSuperD;
    const bool found = zeroPivotNullVector(
        zeroPivotPlace, n, [&](int k) { return theSOE->A.at(k, k); }, mode,
        [&](double* z) {
            dtbsv_("U", "N", "N", &n, &aboveDiagonal, theSOE->A.data(), &theSOE->ldA, z, &one);
            return true;
        });
    return found;
}

int BandGenLinLapackSolver::substitute(const Vector& b, Vector& x) {
    x = b;
    return substitute(x.data(), 1);
}

int BandGenLinLapackSolver::substitute(Matrix& vectors) {
    return substitute(vectors.data(), vectors.noCols());
}

int BandGenLinLapackSolver::substitute(double* vectors, int count) {
    const int n = theSOE->getNumEqn();
    int info = 0;
    equilibration.scaleLoads(vectors, count);
    dgbtrs_("N", &n, &theSOE->numSubD, &theSOE->numSuperD, &count, theSOE->A.data(), &theSOE->ldA,
            iPiv.data(), vectors, &n, &info);
    return resultOf(info);
}

} // namespace velmora
