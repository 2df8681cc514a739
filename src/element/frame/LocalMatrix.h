#pragma once

#include "element/frame/FrameLayout.h"

namespace velmora {

// The blocks of a prismatic member's symmetric matrices, over the local DOFs of both ends.

/// The terms that tie a translation or a rotation at end I to one at the same end, and to one at
/// the far end, for bending about z. The member's symmetry gives the rest.
struct BendingTerms {
    double translation, translationFar;
    double coupling, couplingFar;
    double rotation, rotationFar;
};

/// Adds the block of a DOF that is tied only to itself, as elongation and twist are.
void addUncoupledTerms(Matrix& local, int dof, double near, double far);
/// Adds the consistent mass of such a DOF, which varies linearly along the member.
void addLinearInertia(Matrix& local, int dof, double total);
void addBendingTerms(Matrix& local, const BendingPlane& plane, double factor,
                     const BendingTerms& terms);

} // namespace velmora
