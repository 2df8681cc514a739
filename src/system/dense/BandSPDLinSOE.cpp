#include "system/dense/BandSPDLinSOE.h"

#include "core/channel/Transfer.h"
#include "core/graph/Graph.h"
#include "core/numeric/Lapack.h"

namespace velmora {
namespace {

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
    for (int i = 0; i < n; ++i)
        diagonal[i] = *theSOE->A.at(i, i);
    dpbtrf_("U", &n, &kd, theSOE->A.data(), &theSOE->halfBand, &info);
    noteFactorisation(info);
    if (info != 0)
        return resultOf(info);
    // A·x = b with A = Uᵀ·U: the pivot of L·D·Lᵀ is the square of U's diagonal.
    for (int i = 0; i < n && refusesRoundOff(); ++i)
        if (const double root = *theSOE->A.at(i, i); keepsOnlyRoundOff(root * root, diagonal[i]))
            return refuseRoundOffPivot("BandSPDLinLapackSolver", i, root * root, diagonal[i]);
    return 0;
}

int BandSPDLinLapackSolver::substitute(const Vector& b, Vector& x) {
    const int n = b.Size(), kd = theSOE->halfBand - 1, nrhs = 1;
    int info = 0;
    x = b;
    dpbtrs_("U", &n, &kd, &nrhs, theSOE->A.data(), &theSOE->halfBand, x.data(), &n, &info);
    return resultOf(info);
}

} // namespace velmora
