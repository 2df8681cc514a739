#include "system/dense/FullGenLinSOE.h"

#include "core/Error.h"
#include "core/graph/Graph.h"
#include "core/numeric/Lapack.h"
#include "system/DeterminantSign.h"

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
    diagonal.resize(theSOE->getNumEqn());
    return 0;
}

int FullGenLinLapackSolver::factor() {
    const int n = theSOE->getNumEqn();
    int info = 0;
    double* LU = theSOE->storage().data();
    for (int i = 0; i < n; ++i)
        diagonal[i] = LU[i * (n + 1)];
    dgetrf_(&n, &n, LU, &n, iPiv.data(), &info);
    // The rows are interchanged for the largest pivot, which bounds L by 1: a zero pivot leaves its
    // column of L zero, and the factors go on past it.
    if (info >= 0 && raisesRoundOffPivots() &&
        raisePivots(
            n, [&](int i) { return &LU[i * (n + 1)]; }, diagonal))
        info = 0;
    noteFactorisation(info);
    DeterminantSign sign;
    sign.interchanges(iPiv);
    for (int i = 0; i < n; ++i)
        sign.pivot(LU[i * (n + 1)]);
    determinantSign = sign.value();
    if (info != 0)
        return resultOf(info);
    for (int i = 0; i < n && refusesRoundOff(); ++i)
        if (keepsOnlyRoundOff(LU[i * (n + 1)], diagonal[i]))
            return refuseRoundOffPivot("FullGenLinLapackSolver", i, LU[i * (n + 1)], diagonal[i]);
    return 0;
}

int FullGenLinLapackSolver::substitute(const Vector& b, Vector& x) {
    const int n = b.Size(), nrhs = 1;
    int info = 0;
    x = b;
    dgetrs_("N", &n, &nrhs, theSOE->storage().data(), &n, iPiv.data(), x.data(), &n, &info);
    return resultOf(info);
}

} // namespace velmora
