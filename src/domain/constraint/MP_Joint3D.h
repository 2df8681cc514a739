#pragma once

#include "domain/constraint/MP_Constraint.h"

namespace velmora {

class Domain;
class Node;

/// Ties a node of 6 DOFs to the centre node of a joint in space (6 DOFs and three distortions
/// 6-8) by a rigid arm Δ = constrained − retained, with two further modes: the node turns by
/// u(`rotationDOF`) about the unit axis r towards a rotation node, and its arm turns by
/// u(`displacementDOF`) about the unit axis n towards a displacement node:
///     u = U + θ × Δ + (n × Δ) u(displacementDOF),  θc = θ + r u(rotationDOF).
/// A large-displacement flag other than 0 makes the matrix follow the committed positions; with 2
/// the constrained node is also kept at the arm's initial length. It cannot be saved.
class MP_Joint3D final : public MP_Constraint {
public:
    static constexpr int classTag = 7;

    struct Parameters {
        int nodeRetained = 0, nodeConstrained = 0, nodeRotation = 0, rotationDOF = 0,
            nodeDisplacement = 0, displacementDOF = 0, largeDispFlag = 0;
    };

    /// The four nodes must be in the domain, with 9 DOFs at the retained and 6 at the
    /// constrained node; the two DOFs are distinct, from 6 to 8.
    MP_Joint3D(Domain& domain, const Parameters& parameters);

    const Matrix& getConstraint() override;
    int applyConstraint(double time) override;
    bool isTimeVarying() const override { return parameters.largeDispFlag != 0; }

    void Print(VLM_Stream& out, int flag) override;
    /// Refused: the constraint belongs to its joint, which cannot be saved either.
    int transfer(Transfer& io) override;

private:
    /// The matrix from the positions, coordinates plus `motion`.
    void fill(Domain& domain, const Vector& (Node::*motion)() const);

    Parameters parameters;
    double armLength = 0;
};

} // namespace velmora
