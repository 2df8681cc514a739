#pragma once

#include "system/ColumnSOE.h"
#include "system/Equilibration.h"
#include "system/PivotPlaces.h"

namespace velmora {

/// A general system in LAPACK's band storage, with room above the band for the fill of pivoting.
class BandGenLinSOE final : public ColumnSOE<double> {
public:
    static constexpr int classTag = 2;

    BandGenLinSOE();

    const char* getClassType() const override { return "BandGenLinSOE"; }

private:
    friend class BandGenLinLapackSolver;

    void layOut(const Graph& graph) override;

    int numSubD = 0;
    int numSuperD = 0;
    int ldA = 1;
};

/// Banded LU factorisation with row pivoting, by LAPACK, of the matrix with its rows scaled where
/// its diagonal holds a zero.
class BandGenLinLapackSolver final : public SolverOf<BandGenLinSOE> {
public:
    BandGenLinLapackSolver() : SolverOf(2) {}

    int setSize() override;
    int factor() override;
    int substitute(const Vector& b, Vector& x) override;
    int substitute(Matrix& vectors) override;
    /// Its sign, that of the last matrix factored.
    double getDeterminant() const override { return determinantSign; }

private:
    void findPlaces(const double* LU);
    bool zeroPivotMode(Vector& mode) override;
    /// Solves for `count` columns of n values at once.
    int substitute(double* vectors, int count);

    std::vector<int> iPiv;
    Equilibration equilibration;
    PivotPlaces places;
    int zeroPivotPlace = -1;   ///< the first, of the last factorisation
    std::vector<int> placeOf;  ///< the place of each row of A in the factors
    std::vector<int> placeNow; ///< and where it stands at a step of the factorisation
    double determinantSign = 1.0;
};

} // namespace velmora
