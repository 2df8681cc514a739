#pragma once

#include "core/numeric/Vec3.h"

namespace velmora {

/// The local axes of a flat shell element. The third is the normal, on the side from which the
/// nodes appear counter-clockwise.
struct ShellBasis {
    ShellBasis() = default;

    /// The first axis joins the middles of the sides 4-1 and 2-3.
    explicit ShellBasis(const std::array<Vec3, 4>& corners) {
        const Vec3 alongXi = corners[1] + corners[2] - corners[0] - corners[3];
        const Vec3 alongEta = corners[2] + corners[3] - corners[0] - corners[1];
        axis1 = alongXi / alongXi.norm();
        const Vec3 across = alongEta - alongEta.dot(axis1) * axis1;
        axis2 = across / across.norm();
        axis3 = crossProduct(axis1, axis2);
    }

    Vec3 axis1, axis2, axis3;
};

/// Ties a node that lies `offset` off a shell's plane, along its normal, to its projection on the
/// plane by a rigid link: the projection moves by u - offset θ × axis3, so that a rigid rotation
/// of a warped element strains nothing. `columns` are the node's columns of a strain matrix in the
/// local axes, at the positions that `DOF` names.
template <class DOF, class Columns, class Scalar>
void tieToPlane(Columns&& columns, const Scalar& offset) {
    columns.col(DOF::Theta1) += offset * columns.col(DOF::V);
    columns.col(DOF::Theta2) -= offset * columns.col(DOF::U);
}

} // namespace velmora
