#pragma once

#include "system/ColumnSOE.h"
#include "system/Equilibration.h"
#include "system/PivotPlaces.h"

namespace velmora {

/// A general system that stores every entry of its matrix.
class FullGenLinSOE final : public ColumnSOE<double> {
public:
    static constexpr int classTag = 1;

    FullGenLinSOE();

    const char* getClassType() const override { return "FullGenLinSOE"; }
    const Matrix* getA() const override { return &matA; }

private:
    void layOut(const Graph& graph) override;

    Matrix matA; ///< a view of the storage
};

/// LU factorisation with row pivoting, by LAPACK, of the matrix with its rows scaled where its
/// diagonal holds a zero.
class FullGenLinLapackSolver final : public SolverOf<FullGenLinSOE> {
public:
    FullGenLinLapackSolver() : SolverOf(1) {}

    int setSize() override;
    int factor() override;
    int substitute(const Vector& b, Vector& x) override;
    int substitute(Matrix& vectors) override;
    /// Its sign, that of the last matrix factored.
    double getDeterminant() const override { return determinantSign; }

private:
    void findPlaces(const double* LU);
    bool zeroPivotMode(Vector& mode) override;

    std::vector<int> iPiv;
    Equilibration equilibration;
    PivotPlaces places;
    int zeroPivotPlace = -1; ///< the first, of the last factorisation
    double determinantSign = 1.0;
};

} // namespace velmora
