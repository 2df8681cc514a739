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

int BandSPDLinLapackSolver::factor() {
    const int n = theSOE->getNumEqn(), kd = theSOE->halfBand - 1;
    int info = 0;
    dpbtrf_("U", &n, &kd, theSOE->A.data(), &theSOE->halfBand, &info);
    noteFactorisation(info);
    return resultOf(info);
}

int BandSPDLinLapackSolver::substitute(const Vector& b, Vector& x) {
    const int n = b.Size(), kd = theSOE->halfBand - 1, nrhs = 1;
    int info = 0;
    x = b;
    dpbtrs_("U", &n, &kd, &nrhs, theSOE->A.data(), &theSOE->halfBand, x.data(), &n, &info);
    return resultOf(info);
}

} // namespace velmora
