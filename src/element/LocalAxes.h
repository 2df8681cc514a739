#pragma once

#include "core/Matrix.h"
#include "core/numeric/Vec3.h"
#include "element/NodeLayout.h"

#include <optional>

namespace velmora {

class Transfer;

/// The right-handed unit axes of a spring, link or bearing; the global ones by default.
///
/// Local directions are numbered 0 to 2 along the axes x, y and z, and 3 to 5 about them.
class LocalAxes {
public:
    static constexpr int numDirections = 6;

    /// The two vectors of an `-orient` option, in global components.
    struct Orientation {
        Vec3 x{1, 0, 0};  ///< along local x
        Vec3 yp{0, 1, 0}; ///< in the local x-y plane, on the side of local y
    };

    /// z = x × yp and y = z × x. None when a vector is zero or not finite, or the two are parallel.
    static std::optional<LocalAxes> from(const Orientation& orientation);

    const Vec3& operator[](int axis) const { return axes[static_cast<std::size_t>(axis)]; }

    /// The motion in a local direction under a unit value of one of a node's DOFs.
    double component(int direction, NodeLayout layout, int dof) const;

    /// The matrix that turns the DOFs of two nodes from global to local axes.
    Matrix globalToLocal(NodeLayout layout) const;

    /// Fills one row of `matrix` so that it maps the DOFs of two nodes to the motion of the second
    /// against the first in a local direction. It is zero for a direction that the nodes lack.
    void setRelativeMotion(Matrix& matrix, int row, int direction, NodeLayout layout) const;

    /// Sends or receives a 3 by 3 matrix whose rows are the axes.
    int transfer(Transfer& io, int dbTag);

private:
    std::array<Vec3, 3> axes{Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
};

} // namespace velmora
