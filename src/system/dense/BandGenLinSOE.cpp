#include "system/dense/BandGenLinSOE.h"

#include "core/Error.h"
#include "core/graph/Graph.h"
#include "core/numeric/Lapack.h"
#include "system/DeterminantSign.h"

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
    iPiv.resize(theSOE->getNumEqn());
    diagonal.resize(theSOE->getNumEqn());
    return 0;
}

int BandGenLinLapackSolver::factor() {
    const int n = theSOE->getNumEqn();
    int info = 0;
    double* LU = theSOE->A.data();
    for (int i = 0; i < n; ++i)
        diagonal[i] = *theSOE->A.at(i, i);
    dgbtrf_(&n, &n, &theSOE->numSubD, &theSOE->numSuperD, LU, &theSOE->ldA, iPiv.data(), &info);
    // As for the full matrix, the row interchanges bound L by 1, and the factors go on past a zero.
    if (info >= 0 && raisesRoundOffPivots() &&
        raisePivots(
            n, [&](int i) { return theSOE->A.at(i, i); }, diagonal))
        info = 0;
    noteFactorisation(info);
    // The diagonal of U is row numSubD + numSuperD of the band storage.
    DeterminantSign sign;
    sign.interchanges(iPiv);
    for (int i = 0; i < n; ++i)
        sign.pivot(LU[theSOE->numSubD + theSOE->numSuperD + i * theSOE->ldA]);
    determinantSign = sign.value();
    if (info != 0)
        return resultOf(info);
    for (int i = 0; i < n && refusesRoundOff(); ++i)
        if (const double pivot = *theSOE->A.at(i, i); keepsOnlyRoundOff(pivot, diagonal[i]))
            return refuseRoundOffPivot("BandGenLinLapackSolver", i, pivot, diagonal[i]);
    return 0;
}

int BandGenLinLapackSolver::substitute(const Vector& b, Vector& x) {
    const int n = b.Size(), nrhs = 1;
    int info = 0;
    x = b;
    dgbtrs_("N", &n, &theSOE->numSubD, &theSOE->numSuperD, &nrhs, theSOE->A.data(), &theSOE->ldA,
            iPiv.data(), x.data(), &n, &info);
    return resultOf(info);
}

} // namespace velmora
