#pragma once

#include "analysis/equations/EigenSOE.h"
#include "system/ColumnStorage.h"

namespace velmora {

/// The standard problem A·φ = λ·φ with the upper band of a symmetric A, solved by LAPACK, the
/// lowest modes of a positive definite A refined by subspace iteration with its Cholesky factor. It
/// refuses a generalized request, and so has no use for a mass.
class SymBandEigenSOE final : public EigenSOE {
public:
    static constexpr int classTag = 3;

    SymBandEigenSOE();

    const char* getClassType() const override { return "SymBandEigenSOE"; }

    int setSize(const Graph& graph) override;
    void zeroA() override { A.zero(); }
    void zeroM() override {}
    int addA(const Matrix& m, const ID& id, double fact = 1.0) override;
    int addM(const Matrix&, const ID&, double = 1.0) override { return 0; }
    bool lowerShiftOfRefusedModes() override;
    bool solveRefusedHighestAnew() override;
    bool solvesRoundedGraded() const override { return scaledGraded; }
    bool solveRefusedLowestAnew() override;
    std::unique_ptr<EigenSOE> makeDenseStandardSystem() const override;
    void restoreShift() override {
        belowRoundOff = graded = bisected = scaledGraded = gradedBeyondScale = false;
    }

private:
    friend class SymBandEigenSolver;

    ColumnStorage<double> A;
    int numSuperD = 0;
    /// Whether the last solution refined the lowest modes by a factor at 0 of A singular to its
    /// round-off, and whether the next takes it below 0 instead.
    bool singularAtZero = false, belowRoundOff = false;
    /// Whether the next solution takes the modes of the dense matrix ordered by its
    /// diagonals first, and whether it finds them by bisection rather than the QR algorithm.
    bool graded = false, bisected = false;
    /// Whether the last bisection's matrix reached beyond the size that LAPACK solves to the
    /// tolerance of its entries, and whether the next is scaled below it, as a further route.
    bool gradedBeyondScale = false, scaledGraded = false;
};

} // namespace velmora
