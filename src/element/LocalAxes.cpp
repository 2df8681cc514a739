/*
 * Builds three perpendicular unit axes from two given vectors and turns them into the matrices
 * that take nodal DOFs from global to local directions. `component` supplies the entries for both
 * kinds of matrix.
 */
#include "element/LocalAxes.h"

#include "core/channel/Transfer.h"

namespace velmora {

namespace {

/// Below this sine the plane of two vectors is decided by round-off.
constexpr double smallestSine = 1e-14;

} // namespace

std::optional<LocalAxes> LocalAxes::from(const Orientation& orientation) {
    // A zero vector divides to NaN here, which carries through to `sine` and is caught by the
    // finiteness test.
    const Vec3 x = orientation.x / orientation.x.norm();
    const Vec3 normal = crossProduct(x, orientation.yp / orientation.yp.norm());
    const double sine = normal.norm();
    if (!std::isfinite(sine) || sine < smallestSine)
        return std::nullopt;
    const Vec3 z = normal / sine;
    LocalAxes local;
    // `z` and `x` are perpendicular unit vectors, so their product needs no scaling. For x = (1,
    // 0, 0) and yp = (1, 1, 0), z is (0, 0, 1) and y becomes (0, 1, 0).
    local.axes = {x, crossProduct(z, x), z};
    return local;
}

double LocalAxes::component(int direction, NodeLayout layout, int dof) const {
    const int global = layout.directionOf(dof);
    // Directions 0 to 2 are translations and 3 to 5 rotations; the two never mix.
    const bool areOfOneKind = direction / 3 == global / 3;
    return areOfOneKind ? axes[direction % 3][global % 3] : 0;
}

Matrix LocalAxes::globalToLocal(NodeLayout layout) const {
    const int j = layout.numDOF;
    Matrix matrix(2 * j, 2 * j);
    for (int row = 0; row < j; ++row)
        for (int dof = 0; dof < j; ++dof)
            matrix(row, dof) = matrix(j + row, j + dof) =
                component(layout.directionOf(row), layout, dof);
    return matrix;
}

void LocalAxes::setRelativeMotion(Matrix& matrix, int row, int direction, NodeLayout layout) const {
    for (int dof = 0; dof < layout.numDOF; ++dof) {
        const double share = component(direction, layout, dof);
        matrix(row, dof) = -share;
        matrix(row, layout.numDOF + dof) = share;
    }
}

int LocalAxes::transfer(Transfer& io, int dbTag) {
    Matrix rows(3, 3);
    for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < 3; ++k)
            rows(axis, k) = axes[axis][k];
    if (const int result = io.matrix(dbTag, rows); result < 0)
        return result;
    // When sending, this writes the same values back.
    for (int axis = 0; axis < 3; ++axis)
        axes[axis] = {rows(axis, 0), rows(axis, 1), rows(axis, 2)};
    return 0;
}

} // namespace velmora
