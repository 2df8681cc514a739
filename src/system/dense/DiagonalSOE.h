#pragma once

#include "analysis/equations/LinearSOE.h"

namespace velmora {

/// A system that keeps only the diagonal of what is assembled: the lumped matrix of explicit
/// schemes.
class DiagonalSOE final : public LinearSOE {
public:
    static constexpr int classTag = 19;

    explicit DiagonalSOE(double minDiagTol = 1e-18);

    const char* getClassType() const override { return "DiagonalSOE"; }
    bool isDiagonal() const override { return true; }
    bool leftOutCoupling() const override { return coupled; }

private:
    friend class DiagonalDirectSolver;

    void layOut(const Graph& graph) override;
    void zeroStorage() override {
        A.Zero();
        coupled = false;
    }
    void assemble(const Matrix& m, const ID& id, double fact) override;

    Vector A;
    bool coupled = false;
};

/// Replaces the diagonal by its reciprocals and multiplies.
class DiagonalDirectSolver final : public SolverOf<DiagonalSOE> {
public:
    explicit DiagonalDirectSolver(double minDiagTol) : SolverOf(20), minDiagTol(minDiagTol) {}

    int factor() override;
    int substitute(const Vector& b, Vector& x) override;
    double getDeterminant() const override { return 0.0; }
    int transfer(Transfer& io) override;

private:
    double minDiagTol;
};

} // namespace velmora
