#pragma once

namespace velmora {

class Domain;
class ID;

// Builders of multi-point constraints from the geometry of the nodes, for small rotations.
// Each returns 0, or -1 after a message when the link cannot be made.

/// Gives two nodes equal translations.
[[nodiscard]] int RigidRod(Domain& domain, int retainedNode, int constrainedNode);

/// Makes the constrained node follow the translations and rotations of the retained one.
[[nodiscard]] int RigidBeam(Domain& domain, int retainedNode, int constrainedNode);

/// Makes nodes move as a body that is rigid in the plane normal to the axis `perpDirn` (0, 1 or
/// 2). A constrained node that is missing, unsuitable or off the plane is skipped with a message.
[[nodiscard]] int RigidDiaphragm(Domain& domain, int retainedNode, const ID& constrainedNodes,
                                 int perpDirn);

} // namespace velmora
