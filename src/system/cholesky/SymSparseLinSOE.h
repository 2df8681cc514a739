#pragma once

#include "analysis/equations/LinearSOE.h"
#include "system/cholesky/SparseCholesky.h"

namespace velmora {

/// A symmetric sparse system that reorders its equations and assembles straight into the storage of
/// its factor. The reordering stays inside: b and x are in equation order.
class SymSparseLinSOE final : public LinearSOE {
public:
    static constexpr int classTag = 11;

    enum class Ordering { MinimumDegree = 1, Separator, ReverseCuthillMcKee, None };

    explicit SymSparseLinSOE(Ordering orderingMethod = Ordering::MinimumDegree);

    const char* getClassType() const override { return "SymSparseLinSOE"; }
    bool isSymmetric() const override { return true; }

private:
    friend class SymSparseLinSolver;

    void layOut(const Graph& graph) override;
    void zeroStorage() override { A.zero(); }
    void assemble(const Matrix& m, const ID& id, double fact) override;
    void readDiagonal(std::vector<double>& diagonal) override;

    Ordering orderingMethod;
    SparseCholesky A;
    /// Work space of `assemble`: each equation's row in A and in the matrix that is added.
    std::vector<std::pair<int, int>> places;
    /// Work space of `assemble`: the entries of A that are added to, and what each gets.
    std::vector<std::pair<double*, double>> terms;
};

/// Sparse L·D·Lᵀ factorisation without pivoting.
class SymSparseLinSolver final : public SolverOf<SymSparseLinSOE> {
public:
    SymSparseLinSolver() : SolverOf(15) {}

    int factor() override;
    int substitute(const Vector& b, Vector& x) override;
    /// Substitutes all the columns together, reading the factors once.
    int substitute(Matrix& vectors) override;
    /// Its sign, that of the last matrix factored.
    double getDeterminant() const override { return determinantSign; }
    bool symmetricPivots(std::vector<double>& pivots) const override;

private:
    Vector work;
    std::vector<double> vectorsInOrder; ///< position by position, the values of each together
    double determinantSign = 1.0;
};

} // namespace velmora
