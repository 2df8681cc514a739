#pragma once

#include "system/ColumnSOE.h"
#include "system/profile/Skyline.h"

namespace velmora {

/// A symmetric system in skyline storage; the default system.
class ProfileSPDLinSOE final : public ColumnSOE<double> {
public:
    static constexpr int classTag = 4;
    static constexpr double defaultMinDiagTol = 1e-12;

    explicit ProfileSPDLinSOE(double minDiagTol = defaultMinDiagTol);

    const char* getClassType() const override { return "ProfileSPDLinSOE"; }
    bool isSymmetric() const override { return true; }

private:
    void layOut(const Graph& graph) override { layOutSkyline(A, graph); }
};

/// L·D·Lᵀ factorisation without pivoting. Only the first pivot must be positive, so that a
/// structure can be followed past a limit point.
class ProfileSPDLinDirectSolver : public SolverOf<ProfileSPDLinSOE> {
public:
    explicit ProfileSPDLinDirectSolver(double minDiagTol)
        : SolverOf(4), factors("ProfileSPDLinDirectSolver", minDiagTol) {}

    int setSize() override;
    int factor() override;
    int substitute(const Vector& b, Vector& x) override;
    int substituteInPlace(Vector& x) override;
    double getDeterminant() const override { return factors.determinant(); }
    bool symmetricPivots(std::vector<double>& pivots) const override;

protected:
    using Factors = SkylineFactors<double>;

    Factors factors;
};

} // namespace velmora
