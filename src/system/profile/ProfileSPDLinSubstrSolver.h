#pragma once

#include "analysis/equations/DomainSolver.h"
#include "system/profile/ProfileSPDLinSOE.h"

namespace velmora {

/// Static condensation within the skyline. After `condenseA` the internal columns hold L, the
/// coupling block L⁻¹·K_ie and the external block the condensed matrix.
class ProfileSPDLinSubstrSolver final : public ProfileSPDLinDirectSolver, public DomainSolver {
public:
    explicit ProfileSPDLinSubstrSolver(double minDiagTol = ProfileSPDLinSOE::defaultMinDiagTol)
        : ProfileSPDLinDirectSolver(minDiagTol) {}

    int condenseA(int numInt) override;
    int condenseRHS(int numInt) override;
    int computeCondensedMatVect(int numInt, const Vector& u) override;
    const Matrix& getCondensedA() override;
    const Vector& getCondensedRHS() override;
    const Vector& getCondensedMatVect() override;
    int setComputedxExt(const Vector& xExt) override;
    int solveXint() override;
    /// Condensing factors the internal equations alone, in the same storage.
    bool symmetricPivots(std::vector<double>& /*pivots*/) const override { return false; }

    int transfer(Transfer& io) override;

private:
    bool isCondensed() const { return condensedStamp == theSOE->getMatrixStamp(); }
    int numExternal() const { return theSOE->getNumEqn() - numInternal; }
    void condenseColumn(int column);

    long condensedStamp = -1; ///< the matrix that has been condensed
    int numInternal = 0;
    Vector work;
    Vector reducedB; ///< D⁻¹·L⁻¹·b_i, then the condensed right-hand side
    Matrix condensedA;
    Vector condensedRHS;
};

} // namespace velmora
