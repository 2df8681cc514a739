#pragma once

#include "domain/constraint/MP_Constraint.h"

namespace velmora {

class Domain;

/// Ties a node of 3 DOFs (x, y, rotation) to the centre node of a planar joint (x, y and two
/// rotations) by a rigid arm that turns with the centre's `mainDOF` (2 or 3). With a fixed end the
/// node's rotation is also the centre's other rotation. Uc = C Ur, with Δ = constrained − retained:
///     ux = Ux − Δy θ,  uy = Uy + Δx θ.
/// A large-displacement flag other than 0 makes C follow the committed positions; with 2 the
/// constrained node is also kept at the arm's initial length from the centre.
class MP_Joint2D final : public MP_Constraint {
public:
    static constexpr int classTag = 5;

    MP_Joint2D();
    /// Both nodes must be in the domain, with 4 DOFs at the retained and 3 at the constrained node.
    MP_Joint2D(Domain& domain, int nodeRetained, int nodeConstrained, int mainDOF, bool fixedEnd,
               int largeDispFlag);

    const Matrix& getConstraint() override;
    int applyConstraint(double time) override;
    bool isTimeVarying() const override { return largeDispFlag != 0; }

    int getMainDOF() const { return mainDOF; }
    bool hasFixedEnd() const { return fixedEnd; }

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    /// The matrix for an arm of (dx, dy).
    void fill(double dx, double dy);

    int mainDOF = 0;
    int auxiliaryDOF = 0;
    bool fixedEnd = false;
    int largeDispFlag = 0;
    double armLength = 0;
    int constrainedDbTag = 0;
    int retainedDbTag = 0;
    int matrixDbTag = 0;
};

} // namespace velmora
