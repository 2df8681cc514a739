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

/// Banded Cholesky factorisation, by LAPACK.
class BandSPDLinLapackSolver final : public SolverOf<BandSPDLinSOE> {
public:
    BandSPDLinLapackSolver() : SolverOf(3) {}

    int setSize() override;
    int factor() override;
    int substitute(const Vector& b, Vector& x) override;

private:
    std::vector<double> diagonal; ///< of A as it was assembled
};

} // namespace velmora
