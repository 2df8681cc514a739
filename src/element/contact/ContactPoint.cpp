/*
 * Spreads a contact force, or its stiffness, over the weighted node DOFs, adding to what is there.
 */
#include "element/contact/ContactPoint.h"

#include "core/Matrix.h"

namespace velmora {

void ContactPoint::addForce(Vector& forces, const Vec3& force) const {
    forEachGradient(force, [&](int dof, double value) { forces(dof) += value; });
}

// With weights -0.5 and 1, unit force and direction add -0.5 between those nodes.
void ContactPoint::addStiffness(Matrix& stiffness, const Vec3& force, const Vec3& direction) const {
    forEachGradient(direction, [&](int col, double motion) {
        forEachGradient(force,
                        [&](int row, double value) { stiffness(row, col) += value * motion; });
    });
}

} // namespace velmora
