#pragma once

namespace velmora {

class Matrix;
class Vector;

/// The face of a solver that can condense a substructure onto its external equations, which are
/// numbered after its `numInt` internal ones.
class DomainSolver {
public:
    static constexpr int classTag = 5;

    /// Forms K_ee - K_ei·K_ii⁻¹·K_ie.
    virtual int condenseA(int numInt) = 0;
    /// Forms b_e - K_ei·K_ii⁻¹·b_i.
    virtual int condenseRHS(int numInt) = 0;
    /// Multiplies the condensed matrix with `u`.
    virtual int computeCondensedMatVect(int numInt, const Vector& u) = 0;

    virtual const Matrix& getCondensedA() = 0;
    virtual const Vector& getCondensedRHS() = 0;
    virtual const Vector& getCondensedMatVect() = 0;

    /// Given the external unknowns, `solveXint` leaves the whole solution in the system's x.
    virtual int setComputedxExt(const Vector& xExt) = 0;
    virtual int solveXint() = 0;

protected:
    ~DomainSolver() = default;
};

} // namespace velmora
