#pragma once

#include "system/ColumnSOE.h"

namespace velmora {

/// A symmetric positive definite system that stores the upper band of its matrix.
class BandSPDLinSOE final : public ColumnSOE<double> {
public:
    static constexpr int classTag = 3;

    BandSPDLinSOE();

    const char* getClassType() const override { return "BandSPDLinSOE"; }
    bool isSymmetric() const override { return true; }
    int transfer(Transfer& io) override;

private:
    friend class BandSPDLinLapackSolver;

    void layOut(const Graph& graph) override;

    int halfBand = 1; ///< the diagonal and those above it
};

/// Banded Cholesky factorisation, by LAPACK. Where LAPACK stops at a pivot that is not positive,
/// the band is factored anew as Uᵀ·D·U, which finds that pivot and, where pivots of round-off are
/// taken, carries on past one as the profile systems do.
class BandSPDLinLapackSolver final : public SolverOf<BandSPDLinSOE> {
public:
    BandSPDLinLapackSolver() : SolverOf(3) {}

    int setSize() override;
    int factor() override;
    int substitute(const Vector& b, Vector& x) override;
    bool symmetricPivots(std::vector<double>& pivots) const override;

private:
    /// Factors the band as it was assembled into Uᵀ·D·U, U of unit diagonal; false, after noting
    /// it, at a pivot that it cannot take.
    bool factorWithPivots();
    /// Fails at a pivot that is not positive, or that keeps only round-off where that is refused.
    int refusePivot(int equation, double pivot);

    std::vector<double> diagonal; ///< of A as it was assembled
    std::vector<double> band;     ///< A as it was assembled, for a factorisation anew
    std::vector<double> invD;     ///< of the Uᵀ·D·U factors, when A holds them
    bool holdsPivots = false;     ///< A holds Uᵀ·D·U, not LAPACK's Uᵀ·U
};

} // namespace velmora
