#pragma once

#include "analysis/equations/EigenSOE.h"
#include "system/ColumnStorage.h"

namespace velmora {

/// The generalized problem with both matrices stored in full, solved by LAPACK's QZ algorithm. M
/// may be singular. Each eigenvector is scaled so that its largest entry has magnitude 1.
class FullGenEigenSOE final : public EigenSOE {
public:
    static constexpr int classTag = 4;

    FullGenEigenSOE();

    int setSize(const Graph& graph) override;
    void zeroA() override { A.zero(); }
    void zeroM() override { M.zero(); }
    int addA(const Matrix& m, const ID& id, double fact = 1.0) override;
    int addM(const Matrix& m, const ID& id, double fact = 1.0) override;

private:
    friend class FullGenEigenSolver;

    ColumnStorage<double> A, M;
};

} // namespace velmora
