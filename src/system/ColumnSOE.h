#pragma once

#include "analysis/equations/LinearSOE.h"
#include "system/ColumnStorage.h"

#include <type_traits>

namespace velmora {

/// A linear system whose matrix lies in a `ColumnStorage`; a subclass only lays that out.
template <class Real>
class ColumnSOE : public LinearSOE {
public:
    /// The matrix, for the solver.
    ColumnStorage<Real>& storage() { return A; }

    Rows getStoredRows(int col) const override {
        return takesColumns ? Rows{A.run(col).first, A.run(col).last} : Rows{};
    }

protected:
    using LinearSOE::LinearSOE;

    ColumnStorage<Real> A;

private:
    static constexpr bool takesColumns = std::is_same_v<Real, double>;

    void zeroStorage() override { A.zero(); }
    void readDiagonal(std::vector<double>& diagonal) override {
        diagonal.resize(A.size());
        for (int i = 0; i < A.size(); ++i)
            diagonal[i] = *A.at(i, i);
    }
    void assemble(const Matrix& m, const ID& id, double fact) override { A.assemble(m, id, fact); }
    double* storedColumn([[maybe_unused]] int col) override {
        if constexpr (takesColumns)
            return A.at(A.run(col).first, col);
        return nullptr;
    }
};

} // namespace velmora
